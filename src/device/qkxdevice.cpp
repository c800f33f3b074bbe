/*
 * Runs on the main thread and turns settings, table changes and questions into pending marks,
 * which a worker object on its own thread carries to the unit through queued signals. Each set_ or
 * request_ call stores its values, sets a mark and calls kx_send. Once the unit has reported ready
 * and no message is out, kx_send packs as many pending marks as fit, in a fixed order, into one
 * message and lists them in m_inFlight. The send result either drops that list or, on failure,
 * sets those marks again, and it sends again if a send was wanted meanwhile. Replies come back
 * through recv_kx_recv_result, which parses them item by item and re-emits the values as signals.
 * The get_ readers answer from caches and emit their question only when its asking state is idle.
 */
#include "qkxdevice.h"

#include "kxctl.h"
#include "kxmsg.h"
#include "qkxdeviceunit.h"
#include "workerthread.h"

#include <QCoreApplication>
#include <QMetaType>

#include <algorithm>
#include <cstring>
#include <functional>

// Optional hook that receives one text line per public call; while it is empty, logCall returns
// before building any text.
std::function<void(const std::string &call)> QKxDevice::callLog;

namespace {

// The five channel parameters, in packing order.
// Columns: item id, rows used (input channels 1..20 are rows 0..19, the stereo
// bus left/right rows 20/21), whether the stereo bus is accepted.
struct ChannelParamRow {
    uint8_t item;
    int rows;
    bool stereoBus;
};
// Indexed by the ChannelParam value (setChannelValue looks up kChannelParams[param] with Fader,
// Pan and so on), so the entries must stay in that enum's order. Fader and mute use 22 rows to
// reach stereo bus rows 20 and 21; the others stop at input 20.
const ChannelParamRow kChannelParams[] = {
    {ITEM_FADER, 22, true}, {ITEM_PAN, 20, false},   {ITEM_MUTE, 22, true},
    {ITEM_SOLO, 20, false}, {ITEM_PHASE, 20, false},
};

constexpr int kInputs = 20;   // input channels 1..20
constexpr int kLineOuts = 20; // line outputs 1..20
constexpr int kAuxBuses = 4;  // aux send buses 1..4
constexpr int kSendRows = 21; // inputs, then the stereo bus
constexpr int kEqBands = 4;   // bands 1..4
// Meter slots as get_meter labels them: inputs 1..16, then stereo bus 1..2.
constexpr int kMeterEntries = 18;

// Appends each argument as a space-separated integer, each first cast to long long, so enums,
// bools and signed chars print as numbers; for example logCall("set_return", true, -6) passes
// "set_return 1 -6".
template <typename... Args>
void logCall(const char *name, Args... args)
{
    if (!QKxDevice::callLog)
        return;
    std::string line(name);
    ((line += ' ', line += std::to_string(static_cast<long long>(args))), ...);
    QKxDevice::callLog(line);
}

// Row of an input channel (type 4, 1..20), or with stereoBus of the stereo bus
// (type 2, 1..2) after them; -1 for any other address.
int channelRow(kxmsg_data_ch_t type, unsigned number, bool stereoBus)
{
    if (type == KXMSG_CH_INPUT && number >= 1 && number <= kInputs)
        return int(number) - 1;
    // The stereo bus follows the twenty inputs: number 1 gives 19 + 1 = row 20, number 2 gives row
    // 21.
    if (stereoBus && type == KXMSG_CH_STEREOBUS && number >= 1 && number <= 2)
        return kInputs - 1 + int(number);
    return -1;
}

// One asking step of the request states (0 idle, 2 asked, 1 asked again
// meanwhile): true when the question is to be put now.
bool askNow(int32_t &state)
{
    // From idle the question goes out and the state becomes 2. A further call while it is
    // outstanding only records 1, so recv_kx_recv_result asks once more when the answer comes;
    // more calls change nothing.
    if (state == 0) {
        state = 2;
        return true;
    }
    state = 1;
    return false;
}

void registerMetaTypes()
{
    // The static local runs the registrations only on the first construction; the names let queued
    // connections carry these types between threads.
    static const bool done = [] {
        qRegisterMetaType<kxmsg_data_ch_t>("kxmsg_data_ch_t");
        qRegisterMetaType<kxmsg_data_clocksource_t>("kxmsg_data_clocksource_t");
        qRegisterMetaType<kxmsg_data_dspmode_t>("kxmsg_data_dspmode_t");
        qRegisterMetaType<kxmsg_data_aescbit_t>("kxmsg_data_aescbit_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        return true;
    }();
    (void)done;
}

// Whether mark is one of object's members.
template <typename T>
bool holdsMark(const T &object, const bool *mark)
{
    // Compares through std::less, which gives a total order even for pointers that are not into
    // object. The mark is inside when it lies in [begin, begin + sizeof object).
    const auto *begin = reinterpret_cast<const char *>(&object);
    const auto *p = reinterpret_cast<const char *>(mark);
    return !std::less<const char *>()(p, begin) &&
           std::less<const char *>()(p, begin + sizeof object);
}

} // namespace

QKxDevice::QKxDevice()
{
    // Done before any signal below can be queued with these argument types.
    registerMetaTypes();
    // The worker's device handle registers for arrivals on this (the main)
    // thread; everything else it does runs on its own thread.
    m_unit = new QKxDeviceUnit;
    m_thread = new WorkerThread;
    // From here the unit's slots run on the worker thread, so the connections below cross threads
    // and their signals are queued to it.
    m_unit->moveToThread(m_thread);

    connect(this, &QKxDevice::sig_deselect, m_unit, &QKxDeviceUnit::deselect);
    connect(m_unit, &QKxDeviceUnit::ret_deselect, this, &QKxDevice::recv_deselect);
    connect(this, &QKxDevice::sig_is_selected, m_unit, &QKxDeviceUnit::is_selected);
    connect(m_unit, &QKxDeviceUnit::ret_is_selected, this, &QKxDevice::recv_is_selected);
    connect(this, &QKxDevice::sig_kx_send, m_unit, &QKxDeviceUnit::kx_send);
    connect(m_unit, &QKxDeviceUnit::kx_send_result, this, &QKxDevice::recv_kx_send_result);
    connect(this, &QKxDevice::sig_kx_recv, m_unit, &QKxDeviceUnit::kx_recv);
    connect(m_unit, &QKxDeviceUnit::kx_recv_result, this, &QKxDevice::recv_kx_recv_result);

    // Built during static initialisation, before the application object: an
    // event loop started now would run without it (Qt warns, and the warning
    // itself leaks). The start then waits for the main event loop; what is
    // queued for the worker meanwhile is kept and handled once it runs.
    if (QCoreApplication::instance())
        m_thread->start();
    else
        QMetaObject::invokeMethod(this, [this] { m_thread->start(); }, Qt::QueuedConnection);
}

QKxDevice::~QKxDevice()
{
    // The unit is deleted only after the worker has ended and its group has been closed on this
    // thread.
    stop();
    delete m_unit;
    delete m_thread;
}

void QKxDevice::stop()
{
    // A transfer in progress finishes (with its pauses) before the thread ends.
    m_thread->stop();
    // The worker has ended: its device handle is this thread's now.
    m_unit->closeGroup();
}

// --- Interface settings: always sent ---------------------------------------

void QKxDevice::request(const char *name, bool &mark)
{
    // Shared by the requests and config save: their flag items carry no value, so only the mark is
    // set before sending.
    logCall(name);
    mark = true;
    kx_send();
}

template <typename T>
void QKxDevice::setAlways(const char *name, T &field, T value, bool &pending)
{
    // Unlike the table setters, this makes no comparison with the stored value: the setting is
    // marked and sent even when it is unchanged.
    logCall(name, value);
    field = value;
    pending = true;
    kx_send();
}

void QKxDevice::set_config_save()
{
    request("set_config_save", m_interface.configSave);
}

void QKxDevice::set_clocksource(kxmsg_data_clocksource_t source)
{
    setAlways("set_clocksource", m_interface.clocksource, source, m_interface.clocksourcePending);
}

void QKxDevice::set_aescbit(kxmsg_data_aescbit_t format)
{
    setAlways("set_aescbit", m_interface.aescbit, format, m_interface.aescbitPending);
}

void QKxDevice::set_adat_x4mode(bool on)
{
    setAlways("set_adat_x4mode", m_interface.adatX4mode, on, m_interface.adatX4modePending);
}

void QKxDevice::set_digital_in_type(kxmsg_data_digital_type_t type)
{
    setAlways("set_digital_in_type", m_interface.digitalInType, type,
              m_interface.digitalInTypePending);
}

void QKxDevice::set_micpre_mode(kxmsg_data_micpre_mode_t mode)
{
    setAlways("set_micpre_mode", m_interface.micpreMode, mode, m_interface.micpreModePending);
}

void QKxDevice::set_hz(unsigned int hz)
{
    setAlways("set_hz", m_interface.hz, hz, m_interface.hzPending);
}

void QKxDevice::set_reverb(kxmsg_data_reverb_type_t type, unsigned char pre_delay,
                           unsigned char time, unsigned char diffusion)
{
    logCall("set_reverb", type, pre_delay, time, diffusion);
    // All four values travel together as one reverb run under a single mark, so changing any one
    // of them resends them all.
    m_interface.reverbType = type;
    m_interface.reverbPreDelay = pre_delay;
    m_interface.reverbTime = time;
    m_interface.reverbDiffusion = diffusion;
    m_interface.reverbPending = true;
    kx_send();
}

void QKxDevice::set_return(bool on, signed char level)
{
    logCall("set_return", on, level);
    // Stored as 1 or 0 for the return run's encoder.
    m_interface.returnOn = on ? 1 : 0;
    m_interface.returnLevel = level;
    m_interface.returnPending = true;
    kx_send();
}

void QKxDevice::set_send_stereobus(bool on)
{
    setAlways("set_send_stereobus", m_interface.sendStereobus, on,
              m_interface.sendStereobusPending);
}

void QKxDevice::set_truebypass(bool on)
{
    setAlways("set_truebypass", m_interface.truebypass, on, m_interface.truebypassPending);
}

// --- Table operations: sent only when changed ------------------------------

bool QKxDevice::set_assign_ch(kxmsg_data_ch_t source_type, unsigned char source_number,
                              kxmsg_data_ch_t destination_type, unsigned char destination_number)
{
    logCall("set_assign_ch", source_type, source_number, destination_type, destination_number);
    // Only line outputs 1..20 are accepted. The entry is indexed by destination, so a new source
    // replaces the old one for that output, and an identical entry returns true without sending.
    if (destination_type != KXMSG_CH_LINEOUT || destination_number < 1 ||
        destination_number > kLineOuts)
        return false;
    Assignment &e = m_channels.assign[destination_number - 1];
    if (e.srcType == source_type && e.srcNumber == source_number && e.dstType == destination_type &&
        e.dstNumber == destination_number)
        return true;
    e = {destination_type, destination_number, source_type, source_number, true};
    kx_send();
    return true;
}

bool QKxDevice::set_send_ch(kxmsg_data_ch_t source_type, unsigned char source_number,
                            kxmsg_data_ch_t destination_type, unsigned char destination_number,
                            kxmsg_data_send_pos_t point, signed char level)
{
    logCall("set_send_ch", source_type, source_number, destination_type, destination_number, point,
            level);
    // Sends keep 21 rows: inputs 1..20 from channelRow, plus stereo bus 1 on row 20. Stereo bus 2
    // and any other source are refused. Example: stereo bus 1 to aux 3 lands in send[20][2].
    int row = channelRow(source_type, source_number, false);
    if (row < 0 && source_type == KXMSG_CH_STEREOBUS && source_number == 1)
        row = kSendRows - 1;
    if (row < 0 || destination_type != KXMSG_CH_AUX || destination_number < 1 ||
        destination_number > kAuxBuses)
        return false;
    Send &e = m_channels.send[row][destination_number - 1];
    if (e.srcType == source_type && e.srcNumber == source_number && e.dstType == destination_type &&
        e.dstNumber == destination_number && e.point == point && e.level == level)
        return true;
    e = {destination_type, destination_number, source_type, source_number, point, level, true};
    kx_send();
    return true;
}

bool QKxDevice::set_eq(kxmsg_data_ch_t type, unsigned char number, unsigned char on,
                       kxmsg_data_eq_band_t band, unsigned char gain, unsigned char frequency,
                       unsigned char q)
{
    logCall("set_eq", type, number, on, band, gain, frequency, q);
    const int row = channelRow(type, number, false);
    // EQ is kept for inputs only, one entry per band 1..4; input 5, band 2 is eq[4][1].
    if (row < 0 || band < 1 || band > kEqBands)
        return false;
    Eq &e = m_channels.eq[row][band - 1];
    if (e.type == type && e.number == number && e.on == on && e.band == band && e.gain == gain &&
        e.frequency == frequency && e.q == q)
        return true;
    e = {type, number, on, band, gain, frequency, q, true};
    kx_send();
    return true;
}

bool QKxDevice::set_comp(kxmsg_data_ch_t type, unsigned char number, unsigned char on,
                         unsigned char threshold, unsigned char ratio, unsigned char attack,
                         unsigned char release, unsigned char gain, kxmsg_data_ch_type_t link_kind)
{
    logCall("set_comp", type, number, on, threshold, ratio, attack, release, gain, link_kind);
    // Inputs only. The stored threshold is unsigned and is reinterpreted as int8_t when
    // visitPending encodes it.
    const int row = channelRow(type, number, false);
    if (row < 0)
        return false;
    Comp &e = m_channels.comp[row];
    if (e.type == type && e.number == number && e.on == on && e.threshold == threshold &&
        e.ratio == ratio && e.attack == attack && e.release == release && e.gain == gain &&
        e.linkKind == link_kind)
        return true;
    e = {type, number, on, threshold, ratio, attack, release, gain, link_kind, true};
    kx_send();
    return true;
}

bool QKxDevice::setChannelValue(ChannelParam param, kxmsg_data_ch_t type, unsigned char number,
                                unsigned char value)
{
    // Whether the stereo bus is allowed comes from this parameter's entry in kChannelParams: a
    // fader on stereo bus 2 is row 21, while a pan on the stereo bus is refused.
    const int row = channelRow(type, number, kChannelParams[param].stereoBus);
    if (row < 0)
        return false;
    ChannelValue &e = m_channels.param[param][row];
    // An unchanged value returns true without sending; false only means the address was refused.
    if (e.type == type && e.number == number && e.value == value)
        return true;
    e = {type, number, value, true};
    kx_send();
    return true;
}

bool QKxDevice::set_fader(kxmsg_data_ch_t type, unsigned char number, unsigned char level)
{
    logCall("set_fader", type, number, level);
    return setChannelValue(Fader, type, number, level);
}

bool QKxDevice::set_pan(kxmsg_data_ch_t type, unsigned char number, unsigned char pan)
{
    logCall("set_pan", type, number, pan);
    return setChannelValue(Pan, type, number, pan);
}

bool QKxDevice::set_mute(kxmsg_data_ch_t type, unsigned char number, bool on)
{
    logCall("set_mute", type, number, on);
    // Mute, solo and phase store their flag as 1 or 0 in the same byte tables as fader and pan.
    return setChannelValue(Mute, type, number, on ? 1 : 0);
}

bool QKxDevice::set_solo(kxmsg_data_ch_t type, unsigned char number, bool on)
{
    logCall("set_solo", type, number, on);
    return setChannelValue(Solo, type, number, on ? 1 : 0);
}

bool QKxDevice::set_phase(kxmsg_data_ch_t type, unsigned char number, bool on)
{
    logCall("set_phase", type, number, on);
    return setChannelValue(Phase, type, number, on ? 1 : 0);
}

// --- Requests ----------------------------------------------------------------

void QKxDevice::request_version()
{
    request("request_version", m_requests.version);
}

void QKxDevice::request_hz()
{
    request("request_hz", m_requests.hz);
}

void QKxDevice::request_clocksource()
{
    request("request_clocksource", m_requests.clocksource);
}

void QKxDevice::request_clocklock()
{
    request("request_clocklock", m_requests.clocklock);
}

void QKxDevice::request_dspmode()
{
    request("request_dspmode", m_requests.dspmode);
}

void QKxDevice::request_aescbit()
{
    request("request_aescbit", m_requests.aescbit);
}

void QKxDevice::request_adat_x4mode()
{
    request("request_adat_x4mode", m_requests.adatX4mode);
}

void QKxDevice::request_meter()
{
    request("request_meter", m_requests.meter);
}

void QKxDevice::request_grmeter(kxmsg_data_ch_t type, unsigned char number)
{
    logCall("request_grmeter", type, number);
    // One slot only: a second request before the next message is packed replaces the address, so
    // only the latest is asked.
    m_channels.grType = type;
    m_channels.grNumber = number;
    m_channels.grPending = true;
    kx_send();
}

// --- Scheduler -----------------------------------------------------------------

void QKxDevice::kx_send()
{
    // Polling here is what fetches the ready report; handleItem then calls kx_send again.
    if (!m_ready) {
        // The unit's next ready report releases what is pending.
        kx_recv();
        return;
    }
    // A message is already out. Setting 1 makes recv_kx_send_result send again once it completes,
    // instead of packing now.
    if (m_sendState != 0) {
        m_sendState = 1;
        return;
    }
    // The buffer only needs to last until the QByteArray below copies it.
    uint8_t bytes[KXMSG_MAX_LENGTH] = {};
    kxmsg_t msg;
    kxmsg_init(&msg, bytes, KXMSG_MAX_LENGTH);
    // packMessage refills m_inFlight with the marks this message carries.
    m_inFlight.clear();
    packMessage(&msg);
    // Nothing is pending, so no message is sent and the state stays idle.
    if (msg.position == 0)
        return;
    // The next message waits for both this send's result and a fresh ready report.
    m_sendState = 2;
    m_ready = false;
    emit sig_kx_send(QByteArray(reinterpret_cast<const char *>(bytes), msg.position));
}

void QKxDevice::kx_recv()
{
    if (askNow(m_recvState))
        emit sig_kx_recv();
}

// Walks the pending marks in the fixed packing order, handing each pending
// one with the bytes its item or run takes and its encoder (which appends it
// to msg, 0 when it went in) to visit; stops, returning false, as soon as
// visit does. Requests and interface settings come before the bulk tables.
template <typename Visit>
bool QKxDevice::visitPending(kxmsg_t *msg, Visit &&visit)
{
    // Sizes are worked out for pending marks only: nearly every mark is clear
    // on each of the meters' many exchanges a second.
    auto run = [&](bool &pending, kxctl_run_t kind, auto &&encode) {
        // A clear mark returns true so the walk moves on; only pending marks reach visit.
        return !pending || visit(pending, kxctl_run_size(kind), encode);
    };
    auto item = [&](bool &pending, uint8_t id, uint8_t type, uint32_t value) {
        // Plain items are sized by kxmsg_item_size and encoded by kxmsg_put; flag and u8 only fix
        // the type and value.
        return !pending || visit(pending, kxmsg_item_size(type, 0), [&] {
                   return kxmsg_put(msg, id, type, value, 0);
               });
    };
    auto flag = [&](bool &pending, uint8_t id) { return item(pending, id, KXMSG_TYPE_FLAG, 0); };
    auto u8 = [&](bool &pending, uint8_t id, uint8_t value) {
        return item(pending, id, KXMSG_TYPE_U8, value);
    };
    Requests &r = m_requests;
    Interface &i = m_interface;
    Channels &c = m_channels;
    // Questions and the gain-reduction run come first, so they still go out when many table
    // entries are pending behind them.
    if (!flag(r.version, ITEM_GET_VERSION) || !flag(r.hz, ITEM_GET_HZ) ||
        !flag(r.clocksource, ITEM_GET_CLOCKSOURCE) || !flag(r.clocklock, ITEM_GET_CLOCKLOCK) ||
        !flag(r.meter, ITEM_GET_METER) ||
        !run(c.grPending, KXCTL_RUN_GRMETER,
             [&] { return kxctl_put_grmeter(msg, c.grType, c.grNumber); }) ||
        !flag(r.dspmode, ITEM_GET_DSPMODE) || !flag(r.aescbit, ITEM_GET_AESCBIT) ||
        !flag(r.adatX4mode, ITEM_GET_ADAT_X4MODE) || !flag(i.configSave, ITEM_CONFIG_SAVE) ||
        !u8(i.clocksourcePending, ITEM_SET_CLOCKSOURCE, uint8_t(i.clocksource)) ||
        !u8(i.aescbitPending, ITEM_SET_AESCBIT, uint8_t(i.aescbit)) ||
        !u8(i.adatX4modePending, ITEM_SET_ADAT_X4MODE, i.adatX4mode ? 1 : 0) ||
        !u8(i.digitalInTypePending, ITEM_SET_DIGITAL_IN_TYPE, uint8_t(i.digitalInType)) ||
        !u8(i.micpreModePending, ITEM_SET_MICPRE_MODE, uint8_t(i.micpreMode)) ||
        !item(i.hzPending, ITEM_SET_HZ, KXMSG_TYPE_U32, i.hz))
        return false;

    // Tables are walked in row order. The first run that does not fit stops the whole walk, so
    // later rows wait for the next message even when they alone would fit.
    for (Assignment &e : c.assign) {
        if (!run(e.pending, KXCTL_RUN_ASSIGN_CH, [&] {
                return kxctl_put_assign_ch(msg, e.srcType, e.srcNumber, e.dstType, e.dstNumber);
            }))
            return false;
    }
    for (auto &row : c.send) {
        for (Send &e : row) {
            if (!run(e.pending, KXCTL_RUN_SEND, [&] {
                    return kxctl_put_send(msg, e.srcType, e.srcNumber, e.dstType, e.dstNumber,
                                          e.point, e.level);
                }))
                return false;
        }
    }
    for (auto &row : c.eq) {
        for (Eq &e : row) {
            if (!run(e.pending, KXCTL_RUN_EQ, [&] {
                    return kxctl_put_eq(msg, e.type, e.number, e.on, e.band, e.gain, e.frequency,
                                        e.q);
                }))
                return false;
        }
    }
    for (Comp &e : c.comp) {
        if (!run(e.pending, KXCTL_RUN_COMP, [&] {
                return kxctl_put_comp(msg, e.type, e.number, e.on, int8_t(e.threshold), e.ratio,
                                      e.attack, e.release, e.gain, e.linkKind);
            }))
            return false;
    }
    // Reverb, return and the two interface bytes come after the tables, so a burst of table
    // changes can delay them by several messages.
    if (!run(i.reverbPending, KXCTL_RUN_REVERB,
             [&] {
                 return kxctl_put_reverb(msg, i.reverbType, i.reverbPreDelay, i.reverbTime,
                                         i.reverbDiffusion);
             }) ||
        !run(i.returnPending, KXCTL_RUN_RETURN,
             [&] { return kxctl_put_return(msg, i.returnOn, i.returnLevel); }) ||
        !u8(i.sendStereobusPending, ITEM_SEND_STEREOBUS, i.sendStereobus ? 1 : 0) ||
        !u8(i.truebypassPending, ITEM_TRUEBYPASS, i.truebypass ? 1 : 0))
        return false;

    // Only the first rows entries of each parameter are visited, matching the rows setChannelValue
    // can write.
    for (int p = 0; p < ChannelParamCount; ++p) {
        for (int row = 0; row < kChannelParams[p].rows; ++row) {
            ChannelValue &e = c.param[p][row];
            if (!run(e.pending, KXCTL_RUN_CH_COMMON_U8, [&] {
                    return kxctl_put_ch_common_u8(msg, e.type, e.number, kChannelParams[p].item,
                                                  e.value);
                }))
                return false;
        }
    }
    return true;
}

// Appends pending items until one does not fit: it and everything after it
// stay pending for a later message. Whether it fits is asked before encoding,
// so a full message is no error (an encoder's error line means misuse).
void QKxDevice::packMessage(kxmsg_t *msg)
{
    visitPending(msg, [this, msg](bool &pending, int size, auto &&encode) {
        // Example: with 4 bytes left and a run of size 6, nothing is encoded and the walk stops,
        // leaving it and all later marks pending. A non-zero encode also stops the walk with the
        // mark still set.
        if (int(msg->capacity) - int(msg->position) < size || encode() != 0)
            return false;
        // The mark is cleared only after the item went in, and it is recorded so that a failed
        // send can set it again.
        pending = false;
        m_inFlight.push_back(&pending);
        return true;
    });
}

bool QKxDevice::idle()
{
    // Idle also requires that no mark is pending. The walk stops at the first pending mark and
    // never calls encode, which is why msg may be null.
    if (m_sendState != 0 || m_recvState != 0)
        return false;
    bool pending = false;
    visitPending(nullptr, [&](bool &, int, auto &&) {
        pending = true;
        return false;
    });
    return !pending;
}

bool QKxDevice::settingsDelivered()
{
    // True when neither the message in flight nor the pending marks hold anything but questions,
    // so every setting and table change has had its send result reported.
    const auto question = [this](const bool *mark) { return isQuestionMark(mark); };
    if (!std::all_of(m_inFlight.begin(), m_inFlight.end(), question))
        return false;
    bool pending = false;
    visitPending(nullptr, [&](bool &mark, int, auto &&) {
        // The walk goes on past pending questions and stops at the first pending setting.
        pending = !question(&mark);
        return !pending;
    });
    return !pending;
}

void QKxDevice::initializeParameter()
{
    logCall("initializeParameter");
    // Changes of the forgotten tables still riding on the message in flight are
    // dropped with them: a failed send must not revive a cleared entry.
    m_inFlight.erase(std::remove_if(m_inFlight.begin(), m_inFlight.end(),
                                    [this](bool *mark) { return isChannelMark(mark); }),
                     m_inFlight.end());
    // Resets every table, along with the meter and gain-reduction caches, their fill flags,
    // answers and asking states, and the gain-reduction request slot.
    m_channels = Channels{};
}

bool QKxDevice::isChannelMark(const bool *mark) const
{
    return holdsMark(m_channels, mark);
}

bool QKxDevice::isQuestionMark(const bool *mark) const
{
    // Questions are the request flags plus the gain-reduction run, which lives in m_channels;
    // config save sits in m_interface and so counts as a setting.
    return holdsMark(m_requests, mark) || mark == &m_channels.grPending;
}

// --- Replies -------------------------------------------------------------------

void QKxDevice::recv_kx_send_result(bool ok)
{
    if (!ok) {
        // A failed send also clears the cached identity and announces it as empty.
        notify_kx_failed();
        // The message did not arrive: what it carried is pending again.
        for (bool *mark : m_inFlight)
            *mark = true;
    }
    m_inFlight.clear();
    // The state is read before the reset, so a send that was wanted while this one was out (state
    // 1) is made now.
    const int32_t was = m_sendState;
    m_sendState = 0;
    if (was == 1)
        kx_send();
}

void QKxDevice::recv_kx_recv_result(bool ok, QByteArray reply)
{
    // Before the ok check, a poll that was asked again meanwhile (state 1) goes out at once;
    // otherwise polling returns to idle. A failed reply therefore also re-asks or goes idle.
    if (m_recvState == 1) {
        m_recvState = 2;
        emit sig_kx_recv();
    } else {
        m_recvState = 0;
    }
    if (!ok) {
        notify_kx_failed();
        return;
    }

    // The context (latest ITEM_CH / ITEM_CH_NUM) holds across the whole reply.
    kxmsg_data_ch_t contextType = KXMSG_CH_NONE;
    uint8_t contextNumber = 0;
    // The reply is cut into pieces of at most KXMSG_MAX_LENGTH bytes, and each piece is parsed on
    // its own; a reply 2.5 times that length gives two full pieces and a half one.
    for (int offset = 0; offset < reply.size(); offset += KXMSG_MAX_LENGTH) {
        const int length = std::min<int>(KXMSG_MAX_LENGTH, reply.size() - offset);
        uint8_t piece[KXMSG_MAX_LENGTH];
        std::memcpy(piece, reply.constData() + offset, size_t(length));
        kxmsg_t msg;
        kxmsg_init(&msg, piece, uint8_t(length));
        uint32_t id = 0;
        uint32_t type = 0;
        uint64_t value = 0;
        uint8_t itemLength = 0;
        // Items are read until kxmsg_get returns non-zero; whatever remains of that piece is not
        // handled.
        while (kxmsg_get(&msg, &id, &type, &value, &itemLength) == 0)
            handleItem(id, type, value, itemLength, contextType, contextNumber);
    }
}

void QKxDevice::handleItem(uint32_t id, uint32_t type, uint64_t value, uint8_t length,
                           kxmsg_data_ch_t &contextType, uint8_t &contextNumber)
{
    // The text points into the piece's bytes, so it is decoded now, while that buffer still
    // exists.
    const QString text =
        type == KXMSG_TYPE_U8_ARRAY
            ? QString::fromUtf8(reinterpret_cast<const char *>(kxmsg_bytes(value)), length)
            : QString();
    // A byte array under an integer id counts as 0 (its value is an address
    // into the reply, not a number), as an integer under a text id gives an
    // empty text.
    if (type == KXMSG_TYPE_U8_ARRAY)
        value = 0;
    const uint32_t value32 = uint32_t(value);
    switch (id) {
    case ITEM_DEBUGPRINT:
        emit sig_recv_debug(text);
        break;
    case ITEM_GET_HZ:
        emit sig_recv_hz(value32);
        break;
    case ITEM_GET_CLOCKSOURCE:
        emit sig_recv_clocksource(kxmsg_data_clocksource_t(value32));
        break;
    case ITEM_GET_CLOCKLOCK:
        emit sig_recv_clocklock(value != 0);
        break;
    case ITEM_VERSION:
        m_version = uint16_t(value);
        emit sig_recv_version(m_version);
        break;
    case ITEM_BUILD:
        m_build = uint16_t(value);
        emit sig_recv_build(m_build);
        break;
    case ITEM_PRODUCTNAME:
        emit sig_recv_productname(text);
        break;
    case ITEM_BUILDDATE:
        m_buildDate = text;
        emit sig_recv_builddate(m_buildDate);
        break;
    case ITEM_BUILDTIME:
        m_buildTime = text;
        emit sig_recv_buildtime(m_buildTime);
        break;
    // Channel and number only set the context under which later meter and gain-reduction items are
    // reported; the context carries over into following pieces.
    case ITEM_CH:
        contextType = kxmsg_data_ch_t(value32);
        break;
    case ITEM_CH_NUM:
        contextNumber = uint8_t(value);
        break;
    case ITEM_METER:
        emit sig_recv_meter(contextType, contextNumber, value32);
        break;
    case ITEM_READY:
        // A report of 0 holds back sending until a non-zero one arrives; a non-zero report while
        // already ready changes nothing.
        if (value == 0) {
            m_ready = false;
        } else if (!m_ready) {
            // Released before the rest of the reply is handled.
            m_ready = true;
            kx_send();
        }
        break;
    case ITEM_GRMETER:
        emit sig_recv_grmeter(contextType, contextNumber, value32);
        break;
    case ITEM_GET_DSPMODE:
        emit sig_recv_dspmode(kxmsg_data_dspmode_t(value32));
        break;
    case ITEM_GET_AESCBIT:
        emit sig_recv_aescbit(kxmsg_data_aescbit_t(value32));
        break;
    case ITEM_GET_ADAT_X4MODE:
        emit sig_recv_adat_x4mode(value != 0);
        break;
    default:
        break;
    }
}

void QKxDevice::notify_kx_failed()
{
    // Cached identity values are cleared and announced empty, so listeners see the unit's identity
    // as unknown until it is read again.
    m_version = 0;
    emit sig_recv_version(0);
    m_build = 0;
    emit sig_recv_build(0);
    emit sig_recv_productname(QString());
    emit sig_recv_builddate(QString());
    emit sig_recv_buildtime(QString());
}

// --- Worker selection ------------------------------------------------------------

bool QKxDevice::deselect()
{
    // Cleared first, so true is returned only if recv_deselect has stored it by the time the emit
    // returns.
    m_deselectAnswer = false;
    emit sig_deselect();
    return m_deselectAnswer;
}

bool QKxDevice::is_selected()
{
    // Returns the presence that recv_is_selected has stored so far.
    emit sig_is_selected();
    return m_presentAnswer;
}

bool QKxDevice::select_default()
{
    return true;
}

void QKxDevice::recv_deselect(bool ok)
{
    m_deselectAnswer = ok;
}

void QKxDevice::recv_is_selected(bool present, uint32_t generation)
{
    m_presentAnswer = present;
    m_presentGeneration = generation;
    // Each answer bumps the count, even when presence and generation repeat.
    ++m_presenceAnswers;
}

// --- Cached reads of the direct interface ------------------------------------------

bool QKxDevice::get_product_name(std::string &)
{
    return false;
}

unsigned char QKxDevice::get_meter(kxctl_meter_info_t *out, unsigned char count, unsigned char *)
{
    Channels &c = m_channels;
    if (!c.meterFilled) {
        for (int n = 0; n < kMeterEntries; ++n) {
            // Example: n 0..15 become inputs 1..16, and n 16 and 17 become stereo bus 16 - 15 = 1
            // and 2. At most 18 entries are copied out, so a count of 20 still gets 18.
            c.meter[n] = n < 16 ? kxctl_meter_info_t{KXMSG_CH_INPUT, uint8_t(n + 1), 0}
                                : kxctl_meter_info_t{KXMSG_CH_STEREOBUS, uint8_t(n - 15), 0};
        }
        c.meterFilled = true;
    }
    if (out)
        std::copy_n(c.meter, std::min<int>(count, kMeterEntries), out);
    // A new question goes out only when none is outstanding; the returned meterAnswer is whatever
    // is cached now.
    if (askNow(c.meterState))
        emit sig_get_meter();
    return c.meterAnswer;
}

bool QKxDevice::get_grmeter(kxmsg_data_ch_t type, unsigned char number, unsigned short *value)
{
    Channels &c = m_channels;
    if (!c.grFilled) {
        for (int n = 0; n < kInputs; ++n)
            c.gr[n] = GrEntry{KXMSG_CH_INPUT, uint8_t(n + 1), 0, 0, false};
        c.grFilled = true;
    }
    const int row = channelRow(type, number, false);
    // Gain reduction is kept for inputs 1..20 only, so a stereo bus address returns false before
    // anything is asked.
    if (row < 0)
        return false;
    GrEntry &e = c.gr[row];
    // Each input has its own asking state, so questions for different inputs can be outstanding
    // together. The value and answer returned are those cached before this call.
    if (askNow(e.state))
        emit sig_get_grmeter(int(type), number);
    if (value)
        *value = e.value;
    return e.answer;
}

bool QKxDevice::get_debugprint(std::string &text)
{
    // Text gathered since the last call is appended and then dropped, so each piece of text is
    // handed out once.
    text += m_debugText.toStdString();
    m_debugText.clear();
    if (askNow(m_debugState))
        emit sig_get_debugprint();
    return m_debugAnswer;
}
