// Parameter store: lifetime, settings file primitives, track keys, interface
// and system settings, scene-memory names.
#include "datamanager.h"

#include "datamanager_p.h"
#include "interfacechoices.h"
#include "inisettingsfile.h"
#include "owncopy.h"
#include "settingsdisk.h"
#include "settingsengine.h"
#include "settingslocation.h"
#include "settingswriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include <unistd.h>

using namespace store;

namespace {

// The live settings file and the scene-name file, one copy each for the run.
IniSettingsFile &liveFile()
{
    static IniSettingsFile file(FILE_DIR, FILE_NAME);
    return file;
}

IniSettingsFile &sceneNameFile()
{
    static IniSettingsFile file(FILE_DIR, SCENE_FILE_NAME);
    return file;
}

std::array<IniSettingsFile *, 2> allFiles()
{
    return {&liveFile(), &sceneNameFile()};
}

// The file of application (FILE_NAME or SCENE_FILE_NAME, also with the
// leading "/" of settingFile[0]); nullptr for any other.
IniSettingsFile *fileOf(const QString &application)
{
    const QString name = application.startsWith(QLatin1Char('/')) ? application.mid(1) : application;
    if (name == FILE_NAME)
        return &liveFile();
    if (name == SCENE_FILE_NAME)
        return &sceneNameFile();
    return nullptr;
}

// Flush points waiting now (nested where a pump runs events).
int flushing = 0;

// Counts a flush point's wait.
class Flushing
{
public:
    Flushing() { ++flushing; }
    ~Flushing() { --flushing; }
    Flushing(const Flushing &) = delete;
    Flushing &operator=(const Flushing &) = delete;
};

// Where the late outcomes of whole-file jobs arrive (GUI thread).
QObject &storeContext()
{
    static QObject context;
    return context;
}

// What a whole-file step's outcome tells the user: empty when it was done.
using DescribeStep = std::function<QString(const SettingsDisk::WriteOutcome &)>;

// Runs job, which replaces or removes the file of application as a whole,
// on the writer thread and waits for it while patience lasts, as a flush
// point waits. When the disk does not answer in time, a job that has not
// begun is called off (nothing changes); one that has begun is under way,
// and late hears how it ended when it lands. A file the store keeps is
// followed afresh once the job has replaced it, late too.
DataManager::FileStep replaceOnWriter(const QString &application, SettingsWriter::Job job,
                                      WriterPatience *shared, const DescribeStep &describe,
                                      DataManager::LateStep late, QString *why)
{
    const Flushing waiting;
    auto tell = [why](const QString &text) {
        if (why)
            *why = text;
    };
    WriterPatience own;
    WriterPatience &patience = shared ? *shared : own;
    SettingsDisk::WriteOutcome noAnswer;
    noAnswer.reason = IniSettingsFile::noAnswerReason();
    // The store has ended, or the disk has not answered the action's earlier
    // steps: none is begun.
    if (SettingsEngine::ended()) {
        tell(describe(noAnswer));
        return DataManager::FileStep::NotDone;
    }
    SettingsWriter &writer = SettingsWriter::instance();
    if (writer.outOfPatience(patience)) {
        tell(describe(noAnswer));
        return DataManager::FileStep::NotDone;
    }
    IniSettingsFile *kept = fileOf(application);
    const quint64 ticket = writer.submit(
        std::move(job), &storeContext(),
        [kept, describe, late](const SettingsDisk::WriteOutcome &outcome) {
            const bool done = outcome.landed();
            if (kept && done) {
                if (late)
                    kept->reload();
                else
                    kept->replacedLate();
            }
            if (late)
                late(done, describe(outcome));
        });
    const SettingsWriter::Fate waited =
        writer.wait(ticket, patience, IniSettingsFile::currentFlushPump());
    switch (waited.status) {
    case SettingsWriter::Fate::Ran: {
        const bool done = waited.outcome.landed();
        if (kept && done)
            kept->reload();
        tell(describe(waited.outcome));
        return done ? DataManager::FileStep::Done : DataManager::FileStep::NotDone;
    }
    case SettingsWriter::Fate::CalledOff:
    case SettingsWriter::Fate::Unknown: {
        // It never ran, as far as the writer knows: nothing changed.
        SettingsDisk::WriteOutcome notRun;
        notRun.reason = QCoreApplication::translate("DataManager", "it was not done");
        tell(describe(notRun));
        return DataManager::FileStep::NotDone;
    }
    case SettingsWriter::Fate::NoAnswer:
    case SettingsWriter::Fate::Stopped:
        break;
    }
    // Not begun: called off, and its done is never called. Begun: its done
    // tells late how it ends.
    tell(describe(noAnswer));
    if (writer.callOff(ticket, SettingsWriter::IfBegun::RunsOn))
        return DataManager::FileStep::NotDone;
    return DataManager::FileStep::UnderWay;
}

// Why the changes were given up, and whether standard error has been told.
QString givenUpReason;
bool givenUpTold = false;

QVariant readValue(const QString &group, const QString &key, const QVariant &def)
{
    return liveFile().value(group, key, def);
}

// Row of key among the first rowCount rows of the channel table, -1 when it
// is none.
int trackKeyRow(const QString &key, int rowCount)
{
    const ChannelRow *row = findRow(kChannelTable, &ChannelRow::key, key);
    const int i = row ? int(row - kChannelTable) : -1;
    return i < rowCount ? i : -1;
}

constexpr char kDigitalInputCoaxial[] = "COAXIAL"; // any other text means optical
constexpr char kNoDevice[] = "No Device";

// Whether the store's end has run (plain data: read by whatever runs after
// it); what may touch the disk is the engine's ended state (SettingsEngine).
bool storeEnded = false;

// The store's end with the program's exit status, or none where it is not
// known (the post routine): see DataManager::end.
int endStore(std::optional<int> knownStatus)
{
    int exitStatus = knownStatus.value_or(0);
    if (storeEnded)
        return exitStatus;
    storeEnded = true;
    // Files in use made the writer; none made, nothing was touched.
    if (SettingsWriter::made()) {
        DataManager::beginExit();
        QString reason;
        if (!DataManager::settingsGivenUp() && !DataManager::writeSettingsBack(&reason) &&
            DataManager::settingsChangesPending())
            DataManager::giveUpUnsavedSettings(reason);
        const QString notice = DataManager::takeUnsavedSettingsNotice();
        if (!notice.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(notice));
        // Changes that could not be saved make the exit a failure.
        if (DataManager::settingsGivenUp() && DataManager::settingsChangesPending() &&
            exitStatus == 0)
            exitStatus = 1;
        for (IniSettingsFile *file : allFiles())
            file->dropTimers();
    }
    WriterPatience patience;
    if (!SettingsEngine::end(patience)) {
        // A sync the system keeps stuck: its thread must not see the static
        // destructors run. The panel knows its status; where main's is
        // unknown, leaving with 0 could report a failed program as passing.
        if (knownStatus) {
            std::fflush(nullptr);
            ::_exit(exitStatus);
        }
        SettingsEngine::leaveWithWriterStuck(SettingsEngine::kWriterStuckStatus);
    }
    // The device worker, then the device group: the USB event thread is
    // joined and the unit's handle closed while the application lives.
    dm.device().stop();
    return exitStatus;
}

void endAsTheApplicationGoes()
{
    endStore(std::nullopt);
}

} // namespace

DataManager::DataManager()
{
    // Qt runs its post routines first thing in the application object's
    // destructor (QCoreApplication's; under a QApplication, ~QApplication
    // runs them before it deletes the widgets left and closes the window
    // system): the store ends while the application object still lives, in
    // every program that has one.
    qAddPostRoutine(endAsTheApplicationGoes);
}

DataManager::~DataManager() = default;

int DataManager::end(int exitStatus)
{
    return endStore(exitStatus);
}

// --- Primitives ----------------------------------------------------------------

DataManager::FileAccesses DataManager::fileAccesses()
{
    return IniSettingsFile::counters();
}

bool DataManager::writeSettingsBack(QString *reason, WriterPatience *shared)
{
    const Flushing waiting;
    bool ok = true;
    // One patience for all: a disk that does not answer is waited for once.
    WriterPatience own;
    WriterPatience &patience = shared ? *shared : own;
    for (IniSettingsFile *file : allFiles()) {
        QString why;
        if (!file->writeBack(&why, &patience)) {
            if (ok && reason)
                *reason = file->path() + QStringLiteral(": ") + why;
            ok = false;
        }
    }
    return ok;
}

void DataManager::beginExit(bool afresh)
{
    SettingsWriter::instance().beginExit(afresh);
}

void DataManager::setSavingPump(std::function<bool(qint64 waitedMs)> pump)
{
    IniSettingsFile::setFlushPump(std::move(pump));
}

std::function<bool(qint64 waitedMs)> DataManager::savingPump()
{
    return IniSettingsFile::currentFlushPump();
}

bool DataManager::settingsFlushing()
{
    return flushing > 0;
}

bool DataManager::settingsPending()
{
    for (IniSettingsFile *file : allFiles()) {
        if (file->pending())
            return true;
    }
    return false;
}

bool DataManager::settingsChangesPending()
{
    for (IniSettingsFile *file : allFiles()) {
        if (file->changesPending())
            return true;
    }
    return false;
}

QString DataManager::settingsNotSavedText(const QString &reason)
{
    return QCoreApplication::translate("DataManager", "The settings could not be saved to %1")
        .arg(reason);
}

void DataManager::giveUpUnsavedSettings(const QString &reason)
{
    if (!IniSettingsFile::givenUp())
        givenUpReason = reason;
    IniSettingsFile::giveUp();
    // A write of them that still waits for a lock holds nothing back now.
    for (IniSettingsFile *file : allFiles())
        file->callOffWrite();
}

bool DataManager::settingsGivenUp()
{
    return IniSettingsFile::givenUp();
}

QString DataManager::takeUnsavedSettingsNotice()
{
    if (!IniSettingsFile::givenUp() || givenUpTold || !settingsChangesPending())
        return QString();
    givenUpTold = true;
    return settingsNotSavedText(givenUpReason);
}

void DataManager::storeWindowGeometry(const QByteArray &geometry)
{
    // Written as QSettings writes the native file, under its lock, which is
    // only tried briefly: nothing is said when another program has it.
    SettingsDisk::WriteRequest request;
    request.path = QFile::encodeName(SettingsLocation::nativeFilePath(FILE_DIR, REG_NAME));
    request.changes.strong.insert(QStringLiteral("Window/geometry"), IniFile::stored(geometry));
    request.lockWaitMs = kGeometryLockWaitMs;
    if (SettingsEngine::ended())
        return;
    SettingsWriter &writer = SettingsWriter::instance();
    // Behind a write the disk does not answer it would wait in vain. On the
    // way out the exit's one patience bounds it (the writer's waits share it).
    WriterPatience patience(writer.exiting() ? WriterPatience::kSilenceMs : kGeometryLockWaitMs);
    if (!writer.waitIdle(patience))
        return;
    writer.wait(writer.submit(
                    [request = SettingsDisk::ownCopy(request)](SettingsDisk::WriterContext &context) {
                        SettingsDisk::WriteCache cache;
                        return SettingsDisk::writeBack(request, cache, context);
                    },
                    nullptr, nullptr),
                patience);
}

void DataManager::removeLeftoverTemporaries()
{
    QList<QByteArray> paths{QFile::encodeName(SettingsLocation::nativeFilePath(FILE_DIR, REG_NAME)),
                            QFile::encodeName(settingsFilePath(SCENE_FILE_NAME))};
    for (int scene = 1; scene < int(std::size(settingFile)); ++scene)
        paths << QFile::encodeName(settingsFilePath(settingFile[scene]));
    SettingsWriter::instance().post([paths](SettingsDisk::WriterContext &context) {
        for (const QByteArray &path : paths)
            SettingsDisk::removeStaleTemporaries(path, context.place);
    });
}

void DataManager::settingsFilesReplaced()
{
    // What was given up goes with the unwritten values: the store starts afresh.
    IniSettingsFile::giveUp(false);
    SettingsWriter::instance().leaveExit();
    givenUpReason.clear();
    givenUpTold = false;
    for (IniSettingsFile *file : allFiles())
        file->reload();
}

void DataManager::setSettingsFailureHandler(IniSettingsFile::FailureHandler handler)
{
    IniSettingsFile::setFailureHandler(std::move(handler));
}

void DataManager::setSettingsReadAgainHandler(IniSettingsFile::ReadAgainHandler handler)
{
    IniSettingsFile::setReadAgainHandler(std::move(handler));
}

QString DataManager::settingsFilePath(const QString &application)
{
    return SettingsLocation::iniFilePath(FILE_DIR, application);
}

DataManager::FileStep DataManager::copySettingsFile(const QString &source,
                                                   const QString &destination, QString *why,
                                                   WriterPatience *patience, LateStep late)
{
    const QString from = settingsFilePath(source);
    const QString to = settingsFilePath(destination);
    const QByteArray nativeFrom = QFile::encodeName(from);
    const QByteArray nativeTo = QFile::encodeName(to);
    // The version of the source the store holds needs no time to settle.
    IniSettingsFile *kept = fileOf(source);
    if (kept)
        kept->follow();
    const SettingsDisk::FileStamp known = kept ? kept->knownStamp() : SettingsDisk::FileStamp();
    auto describe = [from, to](const SettingsDisk::WriteOutcome &outcome) {
        if (outcome.landed())
            return QString();
        const bool unread = outcome.status == SettingsDisk::WriteOutcome::NotRead;
        return QCoreApplication::translate("DataManager", unread ? "%1 cannot be read: %2"
                                                                 : "%1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(unread ? from : to), outcome.reason);
    };
    return replaceOnWriter(
        destination,
        [source = SettingsDisk::ownCopy(nativeFrom), target = SettingsDisk::ownCopy(nativeTo),
         known](SettingsDisk::WriterContext &context) {
            return SettingsDisk::replaceWhole(source, target, IniSettingsFile::kFlushLockWaitMs,
                                              context, known, IniSettingsFile::kFlushSettleLimitMs);
        },
        patience, describe, std::move(late), why);
}

DataManager::FileStep DataManager::removeSettingsFile(const QString &application, QString *why,
                                                     WriterPatience *patience, LateStep late)
{
    const QByteArray path = QFile::encodeName(settingsFilePath(application));
    auto describe = [path](const SettingsDisk::WriteOutcome &outcome) {
        if (outcome.landed())
            return QString();
        return QCoreApplication::translate("DataManager", "%1 cannot be removed: %2")
            .arg(QDir::toNativeSeparators(QFile::decodeName(SettingsDisk::finalTarget(path))),
                 outcome.reason);
    };
    return replaceOnWriter(
        application,
        [target = SettingsDisk::ownCopy(path)](SettingsDisk::WriterContext &context) {
            return SettingsDisk::removeWhole(target, IniSettingsFile::kFlushLockWaitMs, context);
        },
        patience, describe, std::move(late), why);
}

void DataManager::saveSetting(const QString &group, const QString &key, const QVariant &value)
{
    liveFile().setValue(group, key, value);
}

uint16_t DataManager::loadSetting(const QString &group, const QString &key)
{
    return static_cast<uint16_t>(readValue(group, key, int(SETTING_UNSET)).toInt());
}

uint16_t DataManager::loadSetting_Upper(const QString &group, const QString &key)
{
    return static_cast<uint16_t>(readValue(group, key, int(SETTING_UNSET_UPPER)).toInt());
}

QString DataManager::loadSettingString(const QString &group, const QString &key)
{
    return readValue(group, key, QString()).toString();
}

bool DataManager::loadSettingBool(const QString &group, const QString &key)
{
    return readValue(group, key, false).toBool();
}

bool DataManager::loadSettingBool_True(const QString &group, const QString &key)
{
    return readValue(group, key, true).toBool();
}

// --- Track keys ------------------------------------------------------------------

void DataManager::exchangeTrackNum(const QString &key, unsigned char *out)
{
    out[0] = NO_TRACK_NUM;
    out[1] = NO_TRACK_NUM;
    const int row = trackKeyRow(key, kStripCount);
    if (row < 0)
        return;
    // A pair or the stereo bus reaches the unit as two numbers in a row.
    out[0] = kChannelTable[row].deviceTrack;
    if (kChannelTable[row].side >= TRACK_TYPE_STEREO)
        out[1] = kChannelTable[row].deviceTrack + 1;
}

void DataManager::exchangeTrackNumForSeparate(const QString &key, unsigned char *out)
{
    const int row = trackKeyRow(key, kChannelCount);
    out[0] = row < 0 ? NO_TRACK_NUM : kChannelTable[row].deviceTrack;
}

// --- Interface and system settings ---------------------------------------------------

void DataManager::notifyPanelIndex(kPanelIndex page)
{
    saveSetting(kGroupPanel, kKeyPanelIndex, int(page));
}

uint16_t DataManager::getPanelIndex()
{
    // No default of its own: SETTING_UNSET is no page, so the stack stays put.
    return loadSetting(kGroupPanel, kKeyPanelIndex);
}

void DataManager::notifyAudioPeformanceIndex(unsigned char index)
{
    saveSetting(kGroupInterface, kKeyAudioPerformanceIndex, int(index));
}

unsigned char DataManager::getAudioPeformanceIndex()
{
    return static_cast<unsigned char>(
        orDefault(loadSetting(kGroupInterface, kKeyAudioPerformanceIndex), SETTING_UNSET,
                  kDefAudioPerformanceIndex));
}

void DataManager::notifyDigitalOutputFormat(QString text)
{
    saveSetting(kGroupInterface, kKeyDigitalOutputFormat, text);
    if (const OutputFormatChoice *row =
            findRow(kOutputFormatChoices, &OutputFormatChoice::text, text))
        kxDevice.set_aescbit(row->format);
}

QString DataManager::getDigitalOutputFormat()
{
    return orDefault(loadSettingString(kGroupInterface, kKeyDigitalOutputFormat),
                     kDefDigitalOutputFormat);
}

void DataManager::notifySampleClockSource(QString text)
{
    saveSetting(kGroupInterface, kKeySampleClockSource, text);
    const ClockSourceChoice *row = findRow(kClockSourceChoices, &ClockSourceChoice::text, text);
    if (row && row->x4mode >= 0)
        kxDevice.set_adat_x4mode(row->x4mode != 0);
    kxDevice.set_clocksource(row ? row->source : KXMSG_CLOCKSOURCE_INTERNAL);
}

QString DataManager::getSampleClockSource()
{
    return orDefault(loadSettingString(kGroupInterface, kKeySampleClockSource),
                     kDefSampleClockSource);
}

void DataManager::notifyInternalSampleRate(QString text)
{
    saveSetting(kGroupInterface, kKeyInternalSampleRate, text);
    if (const SampleRateChoice *row = findRow(kSampleRateChoices, &SampleRateChoice::text, text))
        kxDevice.set_hz(row->hz);
}

QString DataManager::getInternalSampleRate()
{
    return orDefault(loadSettingString(kGroupInterface, kKeyInternalSampleRate),
                     kDefInternalSampleRate);
}

void DataManager::notifyDigitalInputFor4xFs(QString text)
{
    saveSetting(kGroupInterface, kKeyDigitalInputFor4xFs, text);
    kxDevice.set_digital_in_type(text == QLatin1String(kDigitalInputCoaxial)
                                     ? KXMSG_DIGITAL_TYPE_COAXIAL
                                     : KXMSG_DIGITAL_TYPE_OPTICAL);
}

QString DataManager::getDigitalInputFor4xFs()
{
    return orDefault(loadSettingString(kGroupInterface, kKeyDigitalInputFor4xFs),
                     kDefDigitalInputFor4xFs);
}

void DataManager::setDoNotInfoMessage(bool on)
{
    saveSetting(kGroupMisc, kKeyInformationDialog, on);
}

bool DataManager::getDoNotInfoMessage()
{
    return loadSettingBool(kGroupMisc, kKeyInformationDialog);
}

void DataManager::setMixerTrueBypass(bool on)
{
    // The unit hears it before the file is written.
    kxDevice.set_truebypass(on);
    saveSetting(kGroupMisc, kKeyMixerTrueBypass, on);
}

bool DataManager::getMixerTrueBypass()
{
    return loadSettingBool(kGroupMisc, kKeyMixerTrueBypass);
}

void DataManager::notifyPreAmpMode(unsigned short mode)
{
    // The unit hears it before the file is written.
    const bool analog = mode == 0;
    kxDevice.set_micpre_mode(analog ? KXMSG_MICPRE_MODE_ANALOG : KXMSG_MICPRE_MODE_DIGITAL);
    saveSetting(kGroupMisc, kKeyPreAmpMode,
                QString::fromLatin1(analog ? kPreAmpAnalog : kPreAmpDigital));
}

unsigned short DataManager::getPreAmpMode()
{
    const QString text = loadSettingString(kGroupMisc, kKeyPreAmpMode);
    return (text.isEmpty() || text == QLatin1String(kPreAmpAnalog)) ? 0 : 1;
}

void DataManager::notifyComputerOutToStereoBus(bool on)
{
    // The unit hears it before the file is written.
    kxDevice.set_send_stereobus(on);
    saveSetting(kGroupMisc, kKeyComputerOutToStereoBus, on);
}

bool DataManager::getComputerOutToStereoBus()
{
    return loadSettingBool_True(kGroupMisc, kKeyComputerOutToStereoBus);
}

void DataManager::setDoNotUpdateSoftDialog(QString version)
{
    saveSetting(kGroupUpdate, kKeySoftDialog, version);
}

QString DataManager::getDoNotUpdateSoftDialog()
{
    return loadSettingString(kGroupUpdate, kKeySoftDialog);
}

void DataManager::setDoNotUpdateFirmDialog(QString version)
{
    saveSetting(kGroupUpdate, kKeyFirmDialog, version);
}

QString DataManager::getDoNotUpdateFirmDialog()
{
    return loadSettingString(kGroupUpdate, kKeyFirmDialog);
}

void DataManager::setDoNotUpdateInfoDialog(QString message)
{
    saveSetting(kGroupUpdate, kKeyInfoDialog, message);
}

QString DataManager::getDoNotUpdateInfoDialog()
{
    return loadSettingString(kGroupUpdate, kKeyInfoDialog);
}

// --- Pass-through to the device front end -------------------------------------------------

void DataManager::getSampleRate()
{
    kxDevice.request_hz();
}
void DataManager::getFirmVersion()
{
    kxDevice.request_version();
}
void DataManager::getDigitalInputStatus()
{
    kxDevice.request_clocklock();
}
void DataManager::getClockSource()
{
    kxDevice.request_clocksource();
}
void DataManager::getOperatingMode()
{
    kxDevice.request_dspmode();
}
void DataManager::getLevelMeter()
{
    kxDevice.request_meter();
}

void DataManager::getGrMeter(unsigned char channel)
{
    kxDevice.request_grmeter(KXMSG_CH_INPUT, channel);
}

bool DataManager::queryExistDevice()
{
    return kxDevice.is_selected();
}
bool DataManager::deselect()
{
    return kxDevice.deselect();
}
void DataManager::notifySaveIntoTheUnit()
{
    kxDevice.set_config_save();
}
void DataManager::initializeParameterForKxDevice()
{
    kxDevice.initializeParameter();
}
QString DataManager::getSoftwareVersion()
{
    return SOFTWARE_VERSION;
}

QString DataManager::getDeviceName()
{
    std::string name;
    kxDevice.get_product_name(name);
    return name.empty() ? QString::fromLatin1(kNoDevice) : QString::fromStdString(name);
}

// --- Scene-memory names ----------------------------------------------------------------

void DataManager::notifySceneMemoryName(QString key, QString title)
{
    // Stored as it is read back, so the menu shows now what it shows after a restart.
    sceneNameFile().setValue(kGroupSceneMemory, key, shownSceneTitle(title, key));
}

QString DataManager::getSceneMemoryName(QString key)
{
    return shownSceneTitle(sceneNameFile().value(kGroupSceneMemory, key, key).toString(), key);
}
