// Device front end on the GUI thread: every value reaches the unit through it.
//
// QKxDevice keeps the last value set for each mixer parameter with a pending
// mark, and a pending mark for each request. It sends only while the unit has
// reported ready and no message is in flight, packing pending items in one fixed
// order into a single 64-byte message (what does not fit waits for the next
// one). The USB transfers run on a worker thread (QKxDeviceUnit); the two meet
// only through queued signals. Replies come back as the sig_recv_ signals.
//
// Built during static initialisation as the only member of the global store
// `dm`, so the constructor works before any QCoreApplication exists: the worker
// thread then starts once the main event loop runs, and everything queued for
// it meanwhile waits. stop() (the store's end, while the application object
// lives) stops and joins the worker thread, then closes the device group
// (the USB event thread joined, the unit's handle closed); the destructor
// does the same for a program that never ended its store.
#pragma once

#include "kxitems.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QKxDeviceUnit;
class WorkerThread;
struct kxmsg_t;

Q_DECLARE_METATYPE(kxmsg_data_ch_t)
Q_DECLARE_METATYPE(kxmsg_data_clocksource_t)
Q_DECLARE_METATYPE(kxmsg_data_dspmode_t)
Q_DECLARE_METATYPE(kxmsg_data_aescbit_t)

class QKxDevice : public QObject
{
    Q_OBJECT

public:
    QKxDevice();
    ~QKxDevice() override;
    QKxDevice(const QKxDevice &) = delete;
    QKxDevice &operator=(const QKxDevice &) = delete;

    // Test seam, null in the panel. When set, every public set_ and request_
    // operation and initializeParameter() calls it first with one line: the
    // operation's name, then each argument in order, each preceded by one
    // blank, as a decimal number: bools as 0/1, enumerations as their number,
    // unsigned char 0..255, signed char -128..127. Examples:
    //   "set_fader 4 3 246", "set_return 1 -10", "set_config_save",
    //   "request_grmeter 4 7", "initializeParameter".
    static std::function<void(const std::string &call)> callLog;

    // Interface settings: always stored, marked and sent, also when unchanged.
    void set_config_save();
    void set_clocksource(kxmsg_data_clocksource_t source);
    void set_aescbit(kxmsg_data_aescbit_t format);
    void set_adat_x4mode(bool on);
    void set_digital_in_type(kxmsg_data_digital_type_t type);
    void set_micpre_mode(kxmsg_data_micpre_mode_t mode);
    void set_hz(unsigned int hz); // internal sample rate in Hz
    void set_reverb(kxmsg_data_reverb_type_t type, unsigned char pre_delay, unsigned char time,
                    unsigned char diffusion);    // pre-delay 0..250, time and diffusion 0..100
    void set_return(bool on, signed char level); // level in dB, -127 minus infinity
    void set_send_stereobus(bool on);
    void set_truebypass(bool on);

    // Table operations: false (nothing stored or sent) for an address the table
    // does not know; true and nothing else when the entry already holds exactly
    // these values; otherwise stored, marked and sent.
    // Destination: line output (type 1) 1..20; any source.
    bool set_assign_ch(kxmsg_data_ch_t source_type, unsigned char source_number,
                       kxmsg_data_ch_t destination_type, unsigned char destination_number);
    // Source: input 1..20 or stereo bus 1; destination: aux bus (type 5) 1..4.
    bool set_send_ch(kxmsg_data_ch_t source_type, unsigned char source_number,
                     kxmsg_data_ch_t destination_type, unsigned char destination_number,
                     kxmsg_data_send_pos_t point, signed char level);
    // Input 1..20, band 1..4.
    bool set_eq(kxmsg_data_ch_t type, unsigned char number, unsigned char on,
                kxmsg_data_eq_band_t band, unsigned char gain, unsigned char frequency,
                unsigned char q);
    // Input 1..20; threshold is the signed dB byte.
    bool set_comp(kxmsg_data_ch_t type, unsigned char number, unsigned char on,
                  unsigned char threshold, unsigned char ratio, unsigned char attack,
                  unsigned char release, unsigned char gain, kxmsg_data_ch_type_t link_kind);
    // Input 1..20 or stereo bus 1..2; level is the signed dB byte (0x81 minus infinity).
    bool set_fader(kxmsg_data_ch_t type, unsigned char number, unsigned char level);
    // Input 1..20; pan is the signed byte -127..127.
    bool set_pan(kxmsg_data_ch_t type, unsigned char number, unsigned char pan);
    // Input 1..20 or stereo bus 1..2.
    bool set_mute(kxmsg_data_ch_t type, unsigned char number, bool on);
    // Input 1..20.
    bool set_solo(kxmsg_data_ch_t type, unsigned char number, bool on);
    bool set_phase(kxmsg_data_ch_t type, unsigned char number, bool on);

    // Requests: the answers arrive as sig_recv_ signals.
    void request_version();
    void request_hz();
    void request_clocksource();
    void request_clocklock();
    void request_dspmode();
    void request_aescbit();
    void request_adat_x4mode();
    void request_meter();
    // Replaces a gain-reduction request not sent yet; the channel is not checked.
    void request_grmeter(kxmsg_data_ch_t type, unsigned char number);

    // The scheduler: sends pending items when the unit is ready and no message is
    // in flight, otherwise asks for a read or notes that another send is wanted.
    void kx_send();
    // Asks the worker for one read (or notes that another one is wanted).
    void kx_recv();

    // Forgets what was sent to the channel tables (routing, sends, EQ,
    // compressor, fader, pan, mute, solo, phase), the gain-reduction request
    // and both caches, so that the next setter call for any of them is sent.
    // Interface settings, reverb, return, stereo-bus send, true bypass, the
    // request marks and the flow control stay.
    void initializeParameter();

    // Always false: the name arrives only through sig_recv_productname.
    bool get_product_name(std::string &name);

    // Cached reads that no reply fills (kept for the direct interface).
    unsigned char get_meter(kxctl_meter_info_t *out, unsigned char count, unsigned char *got);
    bool get_grmeter(kxmsg_data_ch_t type, unsigned char number, unsigned short *value);
    bool get_debugprint(std::string &text);

    // Worker selection. deselect() drops the worker's selection so that the next
    // transfer or presence check searches USB again; it returns the stored
    // answer, which is false. is_selected() asks the worker and returns the
    // answer to the previous question: presence is seen one call late.
    bool deselect();
    bool is_selected();
    bool select_default(); // does nothing, true

    // True when no message or read is in flight and nothing waits to be sent
    // (for tests and tools that wait for the unit to have everything).
    bool idle();

    // Ends the worker thread for good: a transfer in progress finishes (with
    // its pauses), the thread is joined, and nothing later reaches the unit.
    // Call it while the application object lives; the destructor calls it too.
    void stop();
    // True when every setting made so far has reached the unit: none waits
    // to be sent and the message in flight, if any, carries questions only.
    // Unlike idle() it holds while the meters are read, whose every answer
    // asks for the next one at once.
    bool settingsDelivered();
    // Presence answers received from the worker so far, so that a caller that
    // steps the presence poll can wait for the answer to its own question.
    uint32_t presenceAnswers() const { return m_presenceAnswers; }
    // Which opening of the unit the answer is_selected() returned last was
    // about (usbdevs_dev_generation; 0 for none). A new number while the unit
    // was never seen absent means it was unplugged and plugged back quickly:
    // it has been reset and needs every value again.
    uint32_t presentGeneration() const { return m_presentGeneration; }

    // Last values received (0 / empty until a reply carried them).
    uint16_t firmwareVersion() const { return m_version; }
    uint16_t firmwareBuild() const { return m_build; }
    QString buildDate() const { return m_buildDate; }
    QString buildTime() const { return m_buildTime; }

signals:
    void sig_deselect();
    void sig_is_selected();
    void sig_kx_send(QByteArray message);
    void sig_kx_recv();
    void sig_recv_debug(QString text);
    void sig_recv_hz(uint32_t hz);
    void sig_recv_clocksource(kxmsg_data_clocksource_t source);
    void sig_recv_clocklock(bool locked);
    void sig_recv_dspmode(kxmsg_data_dspmode_t mode);
    void sig_recv_aescbit(kxmsg_data_aescbit_t format);
    void sig_recv_adat_x4mode(bool on);
    void sig_recv_version(uint16_t version);
    void sig_recv_build(uint16_t build);
    void sig_recv_productname(QString name);
    void sig_recv_builddate(QString date);
    void sig_recv_buildtime(QString time);
    void sig_recv_meter(kxmsg_data_ch_t type, uint8_t number, uint32_t level);
    void sig_recv_grmeter(kxmsg_data_ch_t type, uint8_t number, uint32_t gain);
    // Declared for the direct interface; only the noted ones are ever emitted.
    void sig_get_version();
    void sig_get_build();
    void sig_get_product_name();
    void sig_get_debugprint(); // by get_debugprint
    void sig_set_assign_ch(int, uchar, int, uchar);
    void sig_set_eq(int, uchar, uchar, int, uchar, uchar, uchar);
    void sig_set_comp(int, uchar, uchar, uchar, uchar, uchar, uchar, uchar, int);
    void sig_set_fader(int, uchar, uchar);
    void sig_set_pan(int, uchar, uchar);
    void sig_set_mute(int, uchar, bool);
    void sig_set_solo(int, uchar, bool);
    void sig_set_phase(int, uchar, bool);
    void sig_get_meter();             // by get_meter
    void sig_get_grmeter(int, uchar); // by get_grmeter

public slots:
    void recv_deselect(bool ok);
    void recv_is_selected(bool present, uint32_t generation);
    void recv_kx_send_result(bool ok);
    void recv_kx_recv_result(bool ok, QByteArray reply);

private:
    // Version 0, build 0 and empty texts: how the window learns the unit is gone.
    void notify_kx_failed();
    void handleItem(uint32_t id, uint32_t type, uint64_t value, uint8_t length,
                    kxmsg_data_ch_t &contextType, uint8_t &contextNumber);
    template <typename Visit>
    bool visitPending(kxmsg_t *msg, Visit &&visit);
    void packMessage(kxmsg_t *msg);

    // Flow control. Send and receive state: 0 idle, 2 in flight,
    // 1 in flight and another one asked for meanwhile.
    int32_t m_sendState = 0;
    int32_t m_recvState = 0;
    bool m_ready = false;

    // Request marks.
    struct Requests {
        bool version = false;
        bool hz = false;
        bool clocksource = false;
        bool clocklock = false;
        bool dspmode = false;
        bool aescbit = false;
        bool adatX4mode = false;
        bool meter = false;
    } m_requests;

    uint16_t m_version = 0;
    uint16_t m_build = 0;
    QString m_buildDate;
    QString m_buildTime;

    QKxDeviceUnit *m_unit = nullptr;  // owned; lives on m_thread
    WorkerThread *m_thread = nullptr; // owned

    QString m_debugText;
    int32_t m_debugState = 0;
    bool m_debugAnswer = false;

    bool m_deselectAnswer = false;
    bool m_presentAnswer = false;
    uint32_t m_presenceAnswers = 0;
    uint32_t m_presentGeneration = 0; // comes with m_presentAnswer

    // Interface settings: value and pending mark each.
    struct Interface {
        bool configSave = false;
        kxmsg_data_clocksource_t clocksource{};
        bool clocksourcePending = false;
        kxmsg_data_aescbit_t aescbit{};
        bool aescbitPending = false;
        bool adatX4mode = false;
        bool adatX4modePending = false;
        kxmsg_data_digital_type_t digitalInType{};
        bool digitalInTypePending = false;
        kxmsg_data_micpre_mode_t micpreMode{};
        bool micpreModePending = false;
        uint32_t hz = 0;
        bool hzPending = false;
        kxmsg_data_reverb_type_t reverbType{};
        uint8_t reverbPreDelay = 0;
        uint8_t reverbTime = 0;
        uint8_t reverbDiffusion = 0;
        bool reverbPending = false;
        uint8_t returnOn = 0;
        int8_t returnLevel = 0;
        bool returnPending = false;
        bool sendStereobus = false;
        bool sendStereobusPending = false;
        bool truebypass = false;
        bool truebypassPending = false;
    } m_interface;

    // Routing and channel tables. Input channel n is row n-1; the stereo bus is
    // row 20 of the send table and rows 20 (left) and 21 (right) of the fader
    // and mute tables. Everything here is what initializeParameter() forgets.
    struct Assignment { // index: line output - 1
        kxmsg_data_ch_t dstType{};
        uint8_t dstNumber = 0;
        kxmsg_data_ch_t srcType{};
        uint8_t srcNumber = 0;
        bool pending = false;
    };
    struct Send { // [source row][aux bus - 1]
        kxmsg_data_ch_t dstType{};
        uint8_t dstNumber = 0;
        kxmsg_data_ch_t srcType{};
        uint8_t srcNumber = 0;
        kxmsg_data_send_pos_t point{};
        int8_t level = 0;
        bool pending = false;
    };
    struct Eq { // [input - 1][band - 1]
        kxmsg_data_ch_t type{};
        uint8_t number = 0;
        uint8_t on = 0;
        kxmsg_data_eq_band_t band{};
        uint8_t gain = 0;
        uint8_t frequency = 0;
        uint8_t q = 0;
        bool pending = false;
    };
    struct Comp { // [input - 1]
        kxmsg_data_ch_t type{};
        uint8_t number = 0;
        uint8_t on = 0;
        uint8_t threshold = 0;
        uint8_t ratio = 0;
        uint8_t attack = 0;
        uint8_t release = 0;
        uint8_t gain = 0;
        kxmsg_data_ch_type_t linkKind{};
        bool pending = false;
    };
    // The five channel parameters share one table layout; kChannelParams in
    // the .cpp names their items and which rows each accepts.
    enum ChannelParam { Fader, Pan, Mute, Solo, Phase, ChannelParamCount };
    struct ChannelValue {
        kxmsg_data_ch_t type{};
        uint8_t number = 0;
        uint8_t value = 0;
        bool pending = false;
    };
    struct GrEntry {
        kxmsg_data_ch_t type{};
        uint8_t number = 0;
        uint16_t value = 0;
        int32_t state = 0; // request state, as the send state
        bool answer = false;
    };
    struct Channels {
        kxmsg_data_ch_t grType{}; // gain-reduction request
        uint8_t grNumber = 0;
        bool grPending = false;
        Assignment assign[20];
        Send send[21][4];
        Eq eq[20][4];
        Comp comp[20];
        ChannelValue param[ChannelParamCount][22]; // [ChannelParam][row]
        kxctl_meter_info_t meter[18] = {};
        bool meterFilled = false;
        uint8_t meterAnswer = 0;
        int32_t meterState = 0;
        GrEntry gr[20];
        bool grFilled = false;
    } m_channels;

    // Pending marks cleared by the message in flight: a failed send marks them
    // pending again, so that the unit ends with what the panel shows.
    std::vector<bool *> m_inFlight;

    bool isChannelMark(const bool *mark) const;
    bool isQuestionMark(const bool *mark) const; // a request mark or the gain-reduction one
    // Logs the call, sets the mark and runs the scheduler.
    void request(const char *name, bool &mark);
    // The same, storing value in field first (interface settings).
    template <typename T>
    void setAlways(const char *name, T &field, T value, bool &pending);
    bool setChannelValue(ChannelParam param, kxmsg_data_ch_t type, unsigned char number,
                         unsigned char value);
};
