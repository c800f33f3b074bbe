// The panel's one parameter store and its one way to the unit.
//
// Every parameter the user changes goes through an operation of the global
// `dm`: a `notify` (or `set`) operation writes the value into the per-user
// settings file (INI, UTF-8; FILE_DIR/FILE_NAME in the user's configuration
// folder) and, where the unit has that parameter, converts the panel's value
// into the unit's and calls one setter of the device front end; a `get`
// operation reads the value back with the parameter's default. A few `get`
// operations (unit status, meters) only ask the unit; the answer arrives as a
// QKxDevice signal.
//
// Each settings file is kept in memory for the whole run (IniSettingsFile): reads
// come from memory after a cheap check that no other process changed the
// file; changes reach the disk after a short quiet time, at most a second
// late during a drag, written and synced by a writer thread; and at once
// through writeSettingsBack(), which every step that reads, copies or deletes
// a file as a whole calls first, as quit does. A file that cannot be read is
// never written over. Stores write before they send, except where an operation says
// otherwise (true bypass, pre-amp mode, computer out to stereo bus send
// first). Nothing is reported to the caller; a failed write-back goes to the
// handler the window installs. GUI thread only.
//
// Panel values: fader knob 352 (+6 dB) .. 453 (minus infinity), 365 = 0 dB;
// pan 0..40 (first channel, centre 20) or 59..99 (second, centre 79); effect
// and send dials 0..127; reverb pre-delay 0..250, time and diffusion 0..100.
// The readers of these positions, of the level and pan texts and of the send
// points give only what the panel's own knobs can store: a hand-edited value
// outside them is held to the travel or replaced (rule in datamanager_p.h),
// so the view shows and the unit receives only what a knob could send.
#pragma once

#include "compparameter.h"
#include "eqcompknobs.h"
#include "eqparameter.h"
#include "kxconstants.h"
#include "kxitems.h"
#include "qkxdevice.h"
#include "inisettingsfile.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

class DataManager
{
public:
    DataManager();
    ~DataManager();
    DataManager(const DataManager &) = delete;
    DataManager &operator=(const DataManager &) = delete;

    // The device front end; the main window connects its reply signals.
    QKxDevice &device() { return kxDevice; }

    // --- The store's end -----------------------------------------------------
    // Once, while the application object lives: what is unwritten is written
    // (on the way out: what cannot be is given up, named on standard error),
    // the settings file engine ends (SettingsEngine: the writer finishes what
    // it holds, the window's geometry, and its thread is joined), the device
    // worker stops and the device group closes (the USB event thread joined,
    // the unit's handle closed). From then on no writer is made and nothing
    // touches the disk: a value set changes memory only, and the static
    // destructors only free memory. Every program runs it: the constructor
    // makes it a Qt post routine, which the application object's destructor
    // runs first thing (under a QApplication before the widgets left are
    // deleted); the panel calls it itself with its exit status. Returns that
    // status, 1 where it was 0 and changes of the user's were given up.
    // When the system keeps the writer stuck past the way out's patience, the
    // process ends here through _exit, never running static destructors
    // under the thread: with exitStatus where the caller gave it, or, from
    // the post routine (main's status unknown), with
    // SettingsEngine::kWriterStuckStatus and a line on standard error, so a
    // stuck writer never turns a failure into a success.
    static int end(int exitStatus);

    // --- Settings file primitives ------------------------------------------
    // Each reads or writes key in group of the live settings file (in memory).
    static void saveSetting(const QString &group, const QString &key, const QVariant &value);
    // Stored int cut to 16 bits (-1 reads 65535, letters 0); SETTING_UNSET when missing.
    static uint16_t loadSetting(const QString &group, const QString &key);
    // As loadSetting; SETTING_UNSET_UPPER when missing.
    static uint16_t loadSetting_Upper(const QString &group, const QString &key);
    // Stored text, leading blanks kept; "" when missing.
    static QString loadSettingString(const QString &group, const QString &key);
    // Stored flag; false when missing.
    static bool loadSettingBool(const QString &group, const QString &key);
    // Stored flag; true when missing.
    static bool loadSettingBool_True(const QString &group, const QString &key);

    // --- The settings files as wholes ----------------------------------------
    // Writes what the live file and the scene-name file have not written yet
    // and waits until it is on the disk, for as long as the disk answers
    // (patience: shared with the other steps of one action; a fresh one when
    // null): call it before reading, copying or deleting a file as a whole.
    // True when both files hold what the store held; reason says why not
    // ("<file>: <system's reason>").
    static bool writeSettingsBack(QString *reason = nullptr, WriterPatience *patience = nullptr);
    // The way out has begun: the first termination signal, the user's
    // answer at close, quit. Every flush from now on shares one patience
    // (afresh: the user asked to try again), and stored-back defaults that
    // cannot be written are dropped without a word.
    static void beginExit(bool afresh = false);
    // While set, the flush points wait for the writer through pump (called
    // about every 20 ms with the ms waited; it may run events and show that
    // the settings are being saved; false stops the wait).
    static void setSavingPump(std::function<bool(qint64 waitedMs)> pump);
    static std::function<bool(qint64 waitedMs)> savingPump();
    // Whether a flush point is waiting for the writer now (its wait may run
    // events: a step that flushes itself waits until it is over).
    static bool settingsFlushing();
    // Whether values are waiting to be written.
    static bool settingsPending();
    // Whether any of them is a change of the user's (more than a default
    // stored back by a view load): what closing would lose when it cannot be
    // written.
    static bool settingsChangesPending();
    // The one text that tells the user that changes could not be saved:
    // reason as writeSettingsBack() gives it.
    static QString settingsNotSavedText(const QString &reason);
    // The user chose to close without the changes that could not be saved
    // ("Close Anyway"), or a termination signal's flush failed: no later
    // step tries to write them again (writeSettingsBack() then returns at
    // once). reason as writeSettingsBack() gave it.
    static void giveUpUnsavedSettings(const QString &reason);
    static bool settingsGivenUp();
    // Once, at the end: the line for standard error that names what is lost
    // (settingsNotSavedText); empty when nothing of the user's was given up.
    static QString takeUnsavedSettingsNotice();
    // Something else replaced or removed the settings files (a test, a moved
    // settings location, QSettings::setPath): unwritten values are dropped (a
    // give-up and a way out begun with them) and the store follows the files.
    static void settingsFilesReplaced();
    // The path of the settings file of application (FILE_NAME,
    // SCENE_FILE_NAME, settingFile[n]), found without reading any file.
    static QString settingsFilePath(const QString &application);
    // How a whole-file step (a copy, a removal) ended. It waits for the
    // writer as a flush point does (patience as above); when the disk does
    // not answer in time, a step that has not begun is called off, one that
    // has begun lands when the disk answers.
    enum class FileStep {
        Done,
        NotDone,  // failed or called off: the file is as it was; why says why
        UnderWay, // begun, not done yet: why says why it is late, late hears how it ended
    };
    // How a step that was under way ended, on the GUI thread: done, or why not.
    using LateStep = std::function<void(bool done, const QString &why)>;
    // Replaces the file of destination by the whole file of source (both
    // application names, as above): on the writer thread, under
    // destination's lock, the source read whole once it holds still and the
    // destination written as a write-back is. Call writeSettingsBack() first
    // where the source is one the store keeps. When destination is one the
    // store keeps, the store follows it (also when it lands late). why:
    // "<file> cannot be read: <reason>" or "<file> cannot be written:
    // <reason>" when the copy failed (the destination is as it was).
    static FileStep copySettingsFile(const QString &source, const QString &destination,
                                     QString *why, WriterPatience *patience = nullptr,
                                     LateStep late = {});
    // Removes the file of application (the file its links lead to; the links
    // stay), under its lock; a missing file counts as removed. When it is one
    // the store keeps, its unwritten values go and the store follows the
    // file. why: "<file> cannot be removed: <reason>".
    static FileStep removeSettingsFile(const QString &application, QString *why,
                                       WriterPatience *patience = nullptr, LateStep late = {});
    // Told once per run of failures (a file that cannot be read, or written):
    // the kind, the file and the system's reason.
    static void setSettingsFailureHandler(IniSettingsFile::FailureHandler handler);
    // Told when a file that could not be read has been read at last: the
    // store now holds its values, which the view should show and the unit get.
    static void setSettingsReadAgainHandler(IniSettingsFile::ReadAgainHandler handler);

    // While one lives, the store takes its stores as a view load's: what was
    // read stored back, where a default never replaces a value the file holds
    // (it matters when the file could not be read).
    class LoadingView
    {
    public:
        LoadingView() { IniSettingsFile::beginStoringBack(); }
        ~LoadingView() { IniSettingsFile::endStoringBack(); }
        LoadingView(const LoadingView &) = delete;
        LoadingView &operator=(const LoadingView &) = delete;
    };

    // The main window's geometry, written for the platform (the native
    // QSettings file of FILE_DIR/REG_NAME, "Window/geometry", as QSettings
    // writes it) by the writer thread, so that its sync too stays off the
    // GUI thread; returns once it is written. On the way out it waits as the
    // other flushes do; otherwise it is skipped when the writer finishes
    // nothing for kGeometryLockWaitMs. It is skipped without a word when
    // another program holds the file's lock for longer than
    // kGeometryLockWaitMs.
    static constexpr int kGeometryLockWaitMs = 500;
    static void storeWindowGeometry(const QByteArray &geometry);
    // Temporary files that panels which ended mid-write left beside the
    // geometry file, the scene slots and the scene-name file are removed
    // (on the writer thread); the live file's go when it is first read.
    static void removeLeftoverTemporaries();

    // Values read and stored, whole files read and written, disk syncs by
    // thread, over both files since the process started. For tests and
    // benchmarks.
    using FileAccesses = IniSettingsFile::Counters;
    static FileAccesses fileAccesses();

    // --- Track keys and device channel numbers ------------------------------
    // out[0], out[1]: single-channel key (n, 255); pair key (odd, odd + 1);
    // "Master" (1, 2); anything else (255, 255). Always written.
    static void exchangeTrackNum(const QString &key, unsigned char *out);
    // out[0]: device track number 1..20 of a single-channel key, else 255.
    static void exchangeTrackNumForSeparate(const QString &key, unsigned char *out);

    // --- Interface and system settings --------------------------------------
    void notifyPanelIndex(kPanelIndex page);
    uint16_t getPanelIndex(); // SETTING_UNSET when missing: no page
    void notifyAudioPeformanceIndex(unsigned char index);
    unsigned char getAudioPeformanceIndex();
    void notifyDigitalOutputFormat(QString text); // "S/PDIF" or "AES/EBU"
    QString getDigitalOutputFormat();
    void notifySampleClockSource(QString text); // one of the clock-source list texts
    QString getSampleClockSource();
    void notifyInternalSampleRate(QString text); // "44.1kHz" .. "192kHz"
    QString getInternalSampleRate();
    void notifyDigitalInputFor4xFs(QString text); // "COAXIAL" or "OPTICAL"
    QString getDigitalInputFor4xFs();
    void setDoNotInfoMessage(bool on);
    bool getDoNotInfoMessage();
    void setMixerTrueBypass(bool on);
    bool getMixerTrueBypass();
    void notifyPreAmpMode(unsigned short mode); // 0 analog inputs, else digital
    unsigned short getPreAmpMode();
    void notifyComputerOutToStereoBus(bool on);
    bool getComputerOutToStereoBus();
    void setDoNotUpdateSoftDialog(QString version);
    QString getDoNotUpdateSoftDialog();
    void setDoNotUpdateFirmDialog(QString version);
    QString getDoNotUpdateFirmDialog();
    void setDoNotUpdateInfoDialog(QString message);
    QString getDoNotUpdateInfoDialog();

    // Requests to the unit; the answers arrive as QKxDevice signals.
    void getSampleRate();
    void getFirmVersion();
    void getDigitalInputStatus();
    void getClockSource();
    void getOperatingMode();
    void getLevelMeter();
    void getGrMeter(unsigned char channel); // device track number 1..20
    bool queryExistDevice();
    bool deselect();
    void notifySaveIntoTheUnit();
    void initializeParameterForKxDevice();
    QString getSoftwareVersion();
    QString getDeviceName(); // "No Device" while the unit gives no name

    // --- Channel strip parameters --------------------------------------------
    void notifyTrackSelect(QString key, bool selected);
    bool getTrackSelect(QString key);
    void notifyTrackPhase(QString key, bool inverted);
    bool getTrackPhase(QString key);
    void notifyTrackEq(QString key, bool on);
    bool getTrackEq(QString key);
    void notifyTrackComp(QString key, bool on);
    bool getTrackComp(QString key);
    void notifyTrackSolo(QString key, bool on); // audio-interface mode, not sent
    bool getTrackSolo(QString key);
    void notifyTrackSolo_DM(QString key, bool on); // digital-mixer mode
    bool getTrackSolo_DM(QString key);
    void notifyTrackMute(QString key, bool on); // audio-interface mode and master
    bool getTrackMute(QString key);
    void notifyTrackMute_DM(QString key, bool on); // digital-mixer mode
    bool getTrackMute_DM(QString key);
    void notifyTrackLink(QString key, bool linked);
    bool getTrackLink(QString key);
    // position 352..453; text "  6 dB" .. "-96 dB" or "-infinity"
    void notifyTrackFader(QString key, int position, QString text);
    uint16_t getTrackFaderPosition(QString key);
    QString getTrackFaderValue(QString key);
    // label "L20" .. "C" .. "R20"
    void notifyTrackPan(QString key, int position, QString label);
    uint16_t getTrackPanPosition(QString key, kTrackType type);
    QString getTrackPanValue(QString key);
    void notifyChannelName(QString key, QString name);
    QString getChannelName(QString key);
    // round(127 * n / 20) for the label n steps from centre; -1 for other texts.
    static signed char exchangePanLabelToNum(const QString &label);

    // --- Aux sends and reverb return -----------------------------------------
    // send "Send1".."Send4" or "Return"; level 0..127; text " inf " or "-98dB".."  6dB"
    void notifySendLevel(QString key, QString send, int level, QString text);
    // point 1 off, 2 pre-fader, 3 post-fader
    void notifySendPoint(QString key, QString send, char point);
    unsigned char getSendPoint(QString key, QString send);
    uint16_t getSendLevel(QString key, QString send);
    QString getSendValue(QString key, QString send);
    uint16_t getReturnLevel();
    QString getReturnValue();
    bool getReverbStatus();

    // --- Scene-memory names (own file, SCENE_FILE_NAME) ----------------------
    // The longest title the rename dialog takes (QLineEdit's own limit).
    static constexpr int kSceneNameMaxLength = 32767;
    // key "SceneMemory1".."SceneMemory10"; the title is stored as the menu
    // shows it (control and format characters and the line and paragraph
    // separators dropped, cut to kSceneNameMaxLength).
    void notifySceneMemoryName(QString key, QString title);
    // The key itself when missing; control and format characters and the line
    // and paragraph separators dropped, cut to kSceneNameMaxLength.
    QString getSceneMemoryName(QString key);

    // --- EQ and compressor knob settings (stored only) -----------------------
    void notifyCompThreshold(QString key, int position, QString text);
    void notifyCompRatio(QString key, int position, QString text);
    void notifyCompGain(QString key, int position, int value);
    void notifyCompAttack(QString key, int position, int value);
    void notifyCompRelease(QString key, int position, int value);
    void notifyEqHighGain(QString key, int position, int dB);
    void notifyEqHighMidGain(QString key, int position, int dB);
    void notifyEqLowMidGain(QString key, int position, int dB);
    void notifyEqLowGain(QString key, int position, int dB);
    void notifyEqHighFreq(QString key, int position, QString text);
    void notifyEqHighMidFreq(QString key, int position, QString text);
    void notifyEqLowMidFreq(QString key, int position, QString text);
    void notifyEqLowFreq(QString key, int position, QString text);
    void notifyEqHighMidQPosition(QString key, int position, QString text);
    void notifyEqLowMidQPosition(QString key, int position, QString text);
    void notifyEqLowCutFilter(QString key, bool on);
    uint16_t getCompThresholdPosition(QString key);
    uint16_t getCompRatioPosition(QString key);
    uint16_t getCompGainPosition(QString key);
    uint16_t getCompAttackPosition(QString key);
    uint16_t getCompReleasePosition(QString key);
    uint16_t getEqHighGainPosition(QString key);
    uint16_t getEqHighMidGainPosition(QString key);
    uint16_t getEqLowMidGainPosition(QString key);
    uint16_t getEqLowGainPosition(QString key);
    uint16_t getEqHighFreqPosition(QString key);
    uint16_t getEqHighMidFreqPosition(QString key);
    uint16_t getEqLowMidFreqPosition(QString key);
    uint16_t getEqLowFreqPosition(QString key);
    uint16_t getEqHighMidQPosition(QString key);
    uint16_t getEqLowMidQPosition(QString key);
    bool getEqLowCutFilter(QString key);
    // The same by the dial's kind (the named operations above forward here):
    // position and shown value under the kind's keys (eqcompknobs.h), and the
    // stored position held to 0..127, the kind's default when missing.
    void notifyEqCompKnob(QString key, EqCompKnob knob, int position, const QVariant &shown);
    uint16_t getEqCompKnobPosition(QString key, EqCompKnob knob);
    // A channel's EQ and compressor records as stored under key: the EQ and
    // compressor switch, the link flag and low cut of key itself, the device
    // track number of a single-channel key (255 for any other), and each
    // knob's position in its record field. Reads only.
    EqParameter getEqRecord(QString key);
    CompParameter getCompRecord(QString key);

    // --- EQ and compressor values for the unit -------------------------------
    // One set_eq for the band; a band above 3 sends nothing (false).
    bool sendEqParam(BandType band, EqParameter eq);
    // One set_comp for the record.
    bool sendCompParam(CompParameter cp);
    // Knob position (0..127; 255 gain = low-cut marker) to the unit's value.
    static unsigned char exchangeEqGain(unsigned char position);        // step 0..24, 255 kept
    static unsigned char exchangeEqLowFreq(unsigned char position);     // index 0..31
    static unsigned char exchangeEqMidFreq(unsigned char position);     // index 0..63
    static unsigned char exchangeEqHighFreq(unsigned char position);    // index 32..63
    static unsigned char exchangeEqMidq(unsigned char position);        // step 0..6
    static unsigned char exchangeCompThreshold(unsigned char position); // signed dB -32..0
    static unsigned char exchangeCompRatio(unsigned char position);     // ratio x 10, 255 infinite
    static unsigned char exchangeCompAttack(unsigned char position);    // 2..200
    static unsigned char exchangeCompRelease(unsigned char position);   // 1..100
    static unsigned char exchangeCompGain(unsigned char position);      // 0..20
    // The compressor ratio's step 0..14 of a knob position (six positions a step, the
    // nearest end outside 0..127) and the step's text, "1.0:1" .. "inf:1".
    static constexpr int kCompRatioSteps = 15;
    static int compRatioStep(int position);
    static QString compRatioText(int step);
    // "44100" -> "44.1 kHz" .. "192000" -> "192.0 kHz"; other texts unchanged.
    static QString exchangeSampleRate(QString hz);

    // --- Reverb (group "Reverb"; type names "HALL" .. "PLATE") ----------------
    void notifyRvbPreDelayPosition(int position, QString typeName);
    void notifyRvbTimePosition(int position, QString timeText, QString typeName);
    void notifyRvbDiffPosition(int position, QString typeName);
    uint16_t getRvbPreDelayPosition(QString typeName);
    uint16_t getRvbTimePosition(QString typeName);
    uint16_t getRvbDiffPosition(QString typeName);
    // 1 HALL .. 5 PLATE; 0 for a name that is none of the five.
    static kxmsg_data_reverb_type_t getRvbType(const QString &typeName);
    void notifyReverbMode(unsigned char mode); // stored only
    unsigned char getReverbMode();
    void notifyReverbStatus(bool on);
    void notifyReverbMuteStatus(bool on);
    bool getReverbMuteStatus();

    // --- Line-out routing ------------------------------------------------------
    // group "LineOut1".."LineOut20" (audio interface) or "LineOut1_DM".."LineOut20_DM"
    void notifyLineOutSetting(QString group, unsigned char index);
    uint16_t getLineOutSetting(QString group);
    // Destination: type 1, number N of the group (255 for any other group).
    static void exchangeLineOutNum(const QString &group, kxmsg_data_ch_t &type,
                                   unsigned char &number);
    // Source of a combo index, audio-interface and digital-mixer tables; an
    // index beyond the table gives type 0, number 0.
    static void exchangeOutputSignal(unsigned char index, kxmsg_data_ch_t &type,
                                     unsigned char &number);
    static void exchangeOutputSignalForDM(unsigned char index, kxmsg_data_ch_t &type,
                                          unsigned char &number);

private:
    // set_reverb for a row of the reverb type table; positions are clamped
    // to their ranges (pre-delay 0..250, time and diffusion 0..100).
    void sendReverb(int typeRow, int preDelay, int time, int diffusion);

    QKxDevice kxDevice;
};

// The one store, built during static initialisation before main runs.
extern DataManager dm;
