// The parameter store against a settings file in a fresh temporary folder per
// test row: defaults, read rules, exact group and key names, the device calls
// each operation makes (observed through QKxDevice::callLog), the order of
// storing and sending, and damaged files.
#include "datamanager.h"
#include "devicesimharness.h"

#include <QtTest>

#include <functional>

using Op = std::function<void()>;
using Reader = std::function<QVariant()>;
// Registering both function types lets QTest data columns hold them, so each row can carry the
// operation or read it stands for; without this, addColumn<Op> and QFETCH(Op, ...) would not
// compile.
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(Reader)

namespace {

// Builds the settings file's path relative to the temporary folder: the FILE_DIR folder, then the
// application name plus .ini. This is the layout QSettings uses for an INI file in user scope
// (organisation folder, then application name) once init points that scope at the temporary
// folder.
QString iniName(const QString &application)
{
    return FILE_DIR + "/" + application + ".ini";
}

} // namespace

// Drives the store through calls on dm against one temporary settings folder per test or data row.
// Device calls arrive as strings through the callLog hook. The helpers read the file only after
// asking the store to write back what it holds.
class StoreTest : public QObject
{
    Q_OBJECT

private slots:
    // Installs the device-call hook once for the whole run; the recorded lists are emptied per row
    // in init.
    void initTestCase();
    // The hook captures this, so it has to be removed before the test object is gone.
    void cleanupTestCase();
    // Runs before every test function and again before each of its data rows, so every row starts
    // with an empty folder and no recorded calls.
    void init();

    void freshDefaults_data();
    void freshDefaults();
    void lineOutDefaults();
    void readRules_data();
    void readRules();
    void leadingBlanksKept();
    void secondStoreWins();
    void removedFileWrittenWhole();
    void exactKeys_data();
    void exactKeys();
    void knobsPerGroup();
    void deviceCalls_data();
    void deviceCalls();
    void reverbOnlyWhileOn();
    void storeThenSend_data();
    void storeThenSend();
    void sceneNames();
    void settingFileNamesLiveFile();
    void damagedFile_data();
    void damagedFile();
    void restoreReachesTheUnit();
    void oneFileAccessPerValue_data();
    void oneFileAccessPerValue();

private:
    // The absolute settings file for an application name inside the current temporary folder;
    // FILE_NAME, the default, is the live settings file.
    QString path(const QString &application = FILE_NAME) const
    {
        return m_dir->filePath(iniName(application));
    }
    void writeFile(const QByteArray &content, const QString &application = FILE_NAME)
    {
        // The temporary folder starts empty, so the FILE_DIR subfolder is made first; opening a
        // file in a folder that does not exist fails.
        QDir().mkpath(m_dir->filePath(FILE_DIR));
        QFile f(path(application));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // After the file is replaced behind the store's back, the store is told, so the reads that
        // follow see the new content. The read-rule, device-call and damaged-file rows all depend
        // on this.
        DataManager::settingsFilesReplaced();
    }
    // Every "group/key=value" of the settings file, sorted.
    QStringList fileEntries() const
    {
        // Pending values are written out first; without this the file on disk could lag behind the
        // store and a row would find keys missing.
        DataManager::writeSettingsBack();
        QSettings s(path(), QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        QStringList entries;
        // allKeys gives each key in group/key form, so an entry reads like Track3/Fader_pos=385,
        // the same form the expected lists use.
        for (const QString &key : s.allKeys())
            entries << key + "=" + s.value(key).toString();
        // Sorted so that rows compare whole lists whatever order the store wrote keys in;
        // exactKeys_data sorts its expected lists the same way.
        entries.sort();
        return entries;
    }
    // Called from the device hook at each call. It flushes what the store has pending, then reads
    // the probe key from disk. A value stored before the call therefore shows, and one stored only
    // after it reads <missing>.
    QString probe() const
    {
        DataManager::writeSettingsBack();
        QSettings s(path(), QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        return s.contains(m_probeKey) ? s.value(m_probeKey).toString() : QString("<missing>");
    }

    // Owns the current temporary folder; resetting it in init deletes the previous row's folder
    // along with its files.
    QScopedPointer<QTemporaryDir> m_dir;
    QStringList m_calls;  // device calls, in order
    QString m_probeKey;   // "group/key" read from the file at each device call
    QStringList m_probes; // what it held at each call
};

void StoreTest::initTestCase()
{
    // Appends every call string in the order the store makes them. When a probe key is set, it
    // also records what the file holds at that moment, which storeThenSend uses to tell whether a
    // value was stored before the unit was told.
    QKxDevice::callLog = [this](const std::string &call) {
        m_calls << QString::fromStdString(call);
        if (!m_probeKey.isEmpty())
            m_probes << probe();
    };
}

void StoreTest::cleanupTestCase()
{
    QKxDevice::callLog = nullptr;
    DataManager::settingsFilesReplaced(); // the last folder is gone with its test
}

void StoreTest::init()
{
    // A fresh folder for each row keeps one row's file from feeding the next row's reads.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Points user-scope INI files at the new folder, so path() and any QSettings built from
    // organisation and application names land inside it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->path());
    // The folder under the store is new, so the store is told its files were replaced before
    // anything is read.
    DataManager::settingsFilesReplaced();
    dm.initializeParameterForKxDevice(); // the device sends again what it sent before
    // Cleared after the re-initialisation, which itself logs initializeParameter (see the requests
    // row of deviceCalls); otherwise every row's call list would start with that entry.
    m_calls.clear();
    m_probeKey.clear();
    m_probes.clear();
}

// --- Defaults and read rules ---------------------------------------------------------------

void StoreTest::freshDefaults_data()
{
    // Each row pairs a read with its expected value on a folder with no settings file;
    // freshDefaults compares them as text, so the expected value may be a number, a flag or a
    // string.
    QTest::addColumn<Reader>("read");
    QTest::addColumn<QVariant>("expected");
    // The row name is the QTest data tag; the read is stored as a Reader so it runs only inside
    // freshDefaults.
    auto row = [](const char *name, Reader r, QVariant v) { QTest::newRow(name) << r << v; };

    // Interface and system
    row(
        "panel index passes 365 on", [] { return int(dm.getPanelIndex()); }, 365);
    row(
        "audio performance index", [] { return int(dm.getAudioPeformanceIndex()); }, 0);
    row(
        "digital output format", [] { return dm.getDigitalOutputFormat(); }, "S/PDIF");
    row(
        "sample clock source", [] { return dm.getSampleClockSource(); }, "INTERNAL");
    row(
        "internal sample rate", [] { return dm.getInternalSampleRate(); }, "44.1kHz");
    row(
        "digital input 4x", [] { return dm.getDigitalInputFor4xFs(); }, "COAXIAL");
    row(
        "info message", [] { return dm.getDoNotInfoMessage(); }, false);
    row(
        "true bypass", [] { return dm.getMixerTrueBypass(); }, false);
    row(
        "pre-amp mode", [] { return int(dm.getPreAmpMode()); }, 0);
    row(
        "computer out to stereo bus", [] { return dm.getComputerOutToStereoBus(); }, true);
    row(
        "soft dialog", [] { return dm.getDoNotUpdateSoftDialog(); }, "");
    row(
        "firm dialog", [] { return dm.getDoNotUpdateFirmDialog(); }, "");
    row(
        "info dialog", [] { return dm.getDoNotUpdateInfoDialog(); }, "");
    row(
        "software version", [] { return dm.getSoftwareVersion(); }, "2.10 0039");
    row(
        "device name", [] { return dm.getDeviceName(); }, "No Device");
    // Strip
    row(
        "select", [] { return dm.getTrackSelect("Track5"); }, false);
    row(
        "phase", [] { return dm.getTrackPhase("Track5"); }, false);
    row(
        "eq", [] { return dm.getTrackEq("Track5_6"); }, false);
    row(
        "comp", [] { return dm.getTrackComp("Track5"); }, false);
    row(
        "solo", [] { return dm.getTrackSolo("Track5"); }, false);
    row(
        "solo DM", [] { return dm.getTrackSolo_DM("Track5"); }, false);
    row(
        "mute", [] { return dm.getTrackMute("Master"); }, false);
    row(
        "mute DM", [] { return dm.getTrackMute_DM("Track5"); }, false);
    row(
        "link", [] { return dm.getTrackLink("Track5_6"); }, false);
    row(
        "fader position", [] { return int(dm.getTrackFaderPosition("Track5")); }, 365);
    row(
        "fader text", [] { return dm.getTrackFaderValue("Track5"); }, "  0 dB");
    // The Master fader has its own defaults, position 453 with text -infinity, while channel and
    // pair faders default to 365 and "  0 dB".
    row(
        "master fader position", [] { return int(dm.getTrackFaderPosition("Master")); }, 453);
    row(
        "master fader text", [] { return dm.getTrackFaderValue("Master"); }, "-infinity");
    row(
        "pair fader position", [] { return int(dm.getTrackFaderPosition("Adat1_2")); }, 365);
    // The pan default depends on the track type: an odd channel reads 20, while even and stereo
    // both read 79.
    row(
        "pan first channel", [] { return int(dm.getTrackPanPosition("Adat1", TRACK_TYPE_ODD)); },
        20);
    row(
        "pan second channel", [] { return int(dm.getTrackPanPosition("Adat2", TRACK_TYPE_EVEN)); },
        79);
    row(
        "pan other kind", [] { return int(dm.getTrackPanPosition("Adat1_2", TRACK_TYPE_STEREO)); },
        79);
    row(
        "pan label", [] { return dm.getTrackPanValue("Adat1"); }, "C");
    row(
        "name", [] { return dm.getChannelName("Track1"); }, "");
    // Sends and return
    row(
        "master send level", [] { return int(dm.getSendLevel("Master", "Send3")); }, 102);
    row(
        "master send text", [] { return dm.getSendValue("Master", "Send3"); }, "  0dB");
    // A channel's sends default differently from Master's: level 0 with text " inf ", against 102
    // and "  0dB" on Master.
    row(
        "send level", [] { return int(dm.getSendLevel("Adat5", "Send1")); }, 0);
    row(
        "send text", [] { return dm.getSendValue("Adat5", "Send4"); }, " inf ");
    // A send point nobody stored reads 1, which is also the point the deviceCalls rows send when
    // none is stored.
    row(
        "send point", [] { return int(dm.getSendPoint("Adat5", "Send2")); }, 1);
    row(
        "return level", [] { return int(dm.getReturnLevel()); }, 0);
    row(
        "return text", [] { return dm.getReturnValue(); }, " inf ");
    row(
        "master reverb switch", [] { return dm.getReverbStatus(); }, true);
    // EQ and compressor knobs
    row(
        "threshold", [] { return int(dm.getCompThresholdPosition("Track1")); }, 127);
    row(
        "ratio", [] { return int(dm.getCompRatioPosition("Track1")); }, 0);
    row(
        "comp gain", [] { return int(dm.getCompGainPosition("Track1")); }, 0);
    row(
        "attack", [] { return int(dm.getCompAttackPosition("Track1")); }, 0);
    row(
        "release", [] { return int(dm.getCompReleasePosition("Track1")); }, 0);
    // Every EQ gain knob defaults to 61, while frequencies and Q positions differ per band.
    row(
        "high gain", [] { return int(dm.getEqHighGainPosition("Track1")); }, 61);
    row(
        "high-mid gain", [] { return int(dm.getEqHighMidGainPosition("Track1")); }, 61);
    row(
        "low-mid gain", [] { return int(dm.getEqLowMidGainPosition("Track1")); }, 61);
    row(
        "low gain", [] { return int(dm.getEqLowGainPosition("Track1")); }, 61);
    row(
        "high freq", [] { return int(dm.getEqHighFreqPosition("Track1")); }, 60);
    row(
        "high-mid freq", [] { return int(dm.getEqHighMidFreqPosition("Track1")); }, 54);
    row(
        "low-mid freq", [] { return int(dm.getEqLowMidFreqPosition("Track1")); }, 28);
    row(
        "low freq", [] { return int(dm.getEqLowFreqPosition("Track1")); }, 20);
    row(
        "high-mid Q", [] { return int(dm.getEqHighMidQPosition("Track1")); }, 36);
    row(
        "low-mid Q", [] { return int(dm.getEqLowMidQPosition("Track1")); }, 36);
    row(
        "low cut", [] { return dm.getEqLowCutFilter("Track1_2"); }, false);
    // A name that is no channel still reads false rather than failing.
    row(
        "low cut of none", [] { return dm.getEqLowCutFilter("none"); }, false);
    // Reverb, per type: pre-delay, time, diffusion
    row(
        "reverb mode", [] { return int(dm.getReverbMode()); }, 1);
    row(
        "reverb mute", [] { return dm.getReverbMuteStatus(); }, false);
    // Per-type reverb defaults for pre-delay, time and diffusion. The lower-case hall row expects
    // the PLATE values, matching the exactKeys and deviceCalls rows where that name writes and
    // sends the Plate keys: type names are matched with case.
    const struct {
        const char *name;
        int pre, time, diff;
    } reverbs[] = {{"HALL", 90, 27, 20},  {"ROOM", 25, 14, 60},  {"LIVE", 6, 26, 50},
                   {"STUDIO", 60, 4, 70}, {"PLATE", 42, 27, 50}, {"hall", 42, 27, 50}};
    // Each name is copied into a QString captured by value, because the lambdas run later in
    // freshDefaults, after this loop's locals are gone.
    for (const auto &r : reverbs) {
        const QString n = r.name;
        row(
            qPrintable(n + " pre-delay"), [n] { return int(dm.getRvbPreDelayPosition(n)); }, r.pre);
        row(
            qPrintable(n + " time"), [n] { return int(dm.getRvbTimePosition(n)); }, r.time);
        row(
            qPrintable(n + " diffusion"), [n] { return int(dm.getRvbDiffPosition(n)); }, r.diff);
    }
    // Scene names
    row(
        "scene name", [] { return dm.getSceneMemoryName("SceneMemory7"); }, "SceneMemory7");
}

void StoreTest::freshDefaults()
{
    QFETCH(Reader, read);
    QFETCH(QVariant, expected);
    const QVariant got = read();
    // Compared as strings so that an int, bool or text expectation matches whatever QVariant type
    // the read returns; a bool compares as true or false.
    QCOMPARE(got.toString(), expected.toString());
    QVERIFY2(!QFile::exists(path()), "a read must not create the settings file");
    // Reading must not reach the unit either. init emptied the list, so any entry here would come
    // from the read itself.
    QVERIFY(m_calls.isEmpty());
}

void StoreTest::lineOutDefaults()
{
    // Defaults of the LineOut1_DM to LineOut20_DM outputs, in output order.
    const int digitalMixer[20] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 2, 3, 4, 5};
    for (int n = 1; n <= 20; ++n) {
        // LineOutN defaults to N plus 5: LineOut1 reads 6 and LineOut20 reads 25, values the
        // deviceCalls rows send as computer 1 and computer 20.
        QCOMPARE(int(dm.getLineOutSetting(QString("LineOut%1").arg(n))), n + 5); // COMPUTER n
        QCOMPARE(int(dm.getLineOutSetting(QString("LineOut%1_DM").arg(n))), digitalMixer[n - 1]);
    }
    // Only the exact names LineOut1 to LineOut20 have defaults; output 21 and a lower-case name
    // both read 0.
    QCOMPARE(int(dm.getLineOutSetting("LineOut21")), 0);
    QCOMPARE(int(dm.getLineOutSetting("lineout1")), 0);
    // A stored value is returned as it is, also one equal to a default or beyond the list.
    writeFile("[LineOut7]\nLineOutSettings=12\n[LineOut8]\nLineOutSettings=30\n"
              "[LineOut21]\nLineOutSettings=4\n");
    // Stored values come back unchanged: 12, and 30 even though it lies past the choices.
    // LineOut21, which has no default, returns its stored 4.
    QCOMPARE(int(dm.getLineOutSetting("LineOut7")), 12);
    QCOMPARE(int(dm.getLineOutSetting("LineOut8")), 30);
    QCOMPARE(int(dm.getLineOutSetting("LineOut21")), 4);
}

void StoreTest::readRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Reader>("read");
    QTest::addColumn<QVariant>("expected");
    // The file column is written before the read; an empty one means the row runs with no settings
    // file at all.
    auto row = [](const char *name, const char *file, Reader r, QVariant v) {
        QTest::newRow(name) << QByteArray(file) << r << v;
    };
    const char *none = "";

    // For missing values, loadSetting gives 365 and loadSetting_Upper gives 453, texts read empty,
    // and the two flag loaders differ only in the value they give for a missing key.
    row(
        "missing number", none, [] { return int(DataManager::loadSetting("G", "k")); }, 365);
    row(
        "missing number, upper", none, [] { return int(DataManager::loadSetting_Upper("G", "k")); },
        453);
    row(
        "missing text", none, [] { return DataManager::loadSettingString("G", "k"); }, "");
    row(
        "missing flag", none, [] { return DataManager::loadSettingBool("G", "k"); }, false);
    row(
        "missing flag, true", none, [] { return DataManager::loadSettingBool_True("G", "k"); },
        true);
    row(
        "number", "[G]\nk=42\n", [] { return int(DataManager::loadSetting("G", "k")); }, 42);
    row(
        "letters read 0", "[G]\nk=abc\n", [] { return int(DataManager::loadSetting("G", "k")); },
        0);
    // Numbers are kept to 16 bits unsigned: -1 reads 65535, and 65538 reads 2, that is 65538 minus
    // 65536.
    row(
        "-1 reads 65535", "[G]\nk=-1\n", [] { return int(DataManager::loadSetting("G", "k")); },
        65535);
    row(
        "cut to 16 bits", "[G]\nk=65538\n", [] { return int(DataManager::loadSetting("G", "k")); },
        2);
    // A text such as yes reads true, while false and 0 read false even through the loader whose
    // missing default is true.
    row(
        "flag text", "[G]\nk=yes\n", [] { return DataManager::loadSettingBool("G", "k"); }, true);
    row(
        "flag false", "[G]\nk=false\n", [] { return DataManager::loadSettingBool_True("G", "k"); },
        false);
    row(
        "flag 0", "[G]\nk=0\n", [] { return DataManager::loadSettingBool_True("G", "k"); }, false);
    // For these knob, send, reverb, pan, line-out and mode reads, a stored 365 gives the default.
    // The Master fader and the panel index instead return a stored 365 or 453 as it is.
    row(
        "stored 365 gives the default", "[Track1]\nCompThresholdPos=365\n",
        [] { return int(dm.getCompThresholdPosition("Track1")); }, 127);
    row(
        "stored 365 send level", "[Master]\nSend2_Level=365\n",
        [] { return int(dm.getSendLevel("Master", "Send2")); }, 102);
    row(
        "stored 365 reverb", "[Reverb]\nRvbDiffPos_Room=365\n",
        [] { return int(dm.getRvbDiffPosition("ROOM")); }, 60);
    row(
        "stored 365 pan", "[Adat2]\nPan_pos=365\n",
        [] { return int(dm.getTrackPanPosition("Adat2", TRACK_TYPE_EVEN)); }, 79);
    row(
        "stored 365 line out", "[LineOut4_DM]\nLineOutSettings=365\n",
        [] { return int(dm.getLineOutSetting("LineOut4_DM")); }, 3);
    row(
        "stored 365 mode", "[Reverb]\nMode=365\n", [] { return int(dm.getReverbMode()); }, 1);
    row(
        "stored 453 master fader", "[Master]\nFader_pos=453\n",
        [] { return int(dm.getTrackFaderPosition("Master")); }, 453);
    row(
        "stored 365 master fader", "[Master]\nFader_pos=365\n",
        [] { return int(dm.getTrackFaderPosition("Master")); }, 365);
    row(
        "panel index 365 passes on", "[Panel]\nMainWindowPanel=365\n",
        [] { return int(dm.getPanelIndex()); }, 365);
    row(
        "panel index", "[Panel]\nMainWindowPanel=2\n", [] { return int(dm.getPanelIndex()); }, 2);
    // An empty stored text, quoted or not, gives the default text rather than an empty string.
    row(
        "empty text gives the default", "[Track1]\nFader_value=\n",
        [] { return dm.getTrackFaderValue("Track1"); }, "  0 dB");
    row(
        "empty master send text", "[Master]\nSend1_Value=\"\"\n",
        [] { return dm.getSendValue("Master", "Send1"); }, "  0dB");
    // The pre-amp text is matched with case: Analog reads 0, while analog in lower case reads 1.
    row(
        "pre-amp exact text", "[Misc]\nPreAmpMode=analog\n", [] { return int(dm.getPreAmpMode()); },
        1);
    row(
        "pre-amp analog", "[Misc]\nPreAmpMode=Analog\n", [] { return int(dm.getPreAmpMode()); }, 0);
    // Only the low byte counts for these two numbers: 258 is 0x102, so both reads give 2.
    row(
        "audio performance low byte", "[Interface]\nAudioPeformanceIndex=258\n",
        [] { return int(dm.getAudioPeformanceIndex()); }, 2);
    row(
        "mode low byte", "[Reverb]\nMode=258\n", [] { return int(dm.getReverbMode()); }, 2);
    // For a channel, reading the send named Return takes the Send4 keys (9 here, not
    // Return_Level's 5). Reading the point of an unknown send name such as Send5 likewise takes
    // Send4_Point.
    row(
        "send 'Return' reads Send4", "[Track1]\nSend4_Level=9\nReturn_Level=5\n",
        [] { return int(dm.getSendLevel("Track1", "Return")); }, 9);
    row(
        "other send reads Send4", "[Track1]\nSend4_Point=3\n",
        [] { return int(dm.getSendPoint("Track1", "Send5")); }, 3);
}

void StoreTest::readRules()
{
    QFETCH(QByteArray, file);
    QFETCH(Reader, read);
    QFETCH(QVariant, expected);
    // writeFile also tells the store its file was replaced; a row without a file runs on the bare
    // folder init made.
    if (!file.isEmpty())
        writeFile(file);
    QCOMPARE(read().toString(), expected.toString());
}

void StoreTest::leadingBlanksKept()
{
    // Shown texts carry leading and trailing blanks, as the defaults do; each must come back from
    // the store exactly, blanks included.
    dm.notifyTrackFader("Track2", 365, "  0 dB");
    dm.notifySendLevel("Track2", "Send1", 0, " inf ");
    dm.notifySendLevel("Master", "Send2", 127, "  6dB");
    dm.notifyChannelName("Track2", "  Vox");
    QCOMPARE(dm.getTrackFaderValue("Track2"), QString("  0 dB"));
    QCOMPARE(dm.getSendValue("Track2", "Send1"), QString(" inf "));
    QCOMPARE(dm.getSendValue("Master", "Send2"), QString("  6dB"));
    QCOMPARE(dm.getChannelName("Track2"), QString("  Vox"));
}

void StoreTest::secondStoreWins()
{
    // Storing the same key twice leaves the second value, for a flag here and for a number below.
    dm.notifyTrackMute("Track1", true);
    dm.notifyTrackMute("Track1", false);
    QCOMPARE(dm.getTrackMute("Track1"), false);
    dm.notifyLineOutSetting("LineOut2", 3);
    dm.notifyLineOutSetting("LineOut2", 4);
    QCOMPARE(int(dm.getLineOutSetting("LineOut2")), 4);
}

// Another program removes the file: the store keeps what the window shows
// and writes all of it back, not only what changed since.
void StoreTest::removedFileWrittenWhole()
{
    dm.notifyTrackFader("Track4", 400, "-20 dB");
    dm.notifyReverbMode(4);
    QCOMPARE(int(dm.getTrackFaderPosition("Track4")), 400);
    // Written out first so the file exists; removing it then leaves the store holding values that
    // no file holds.
    QVERIFY(DataManager::writeSettingsBack());
    QVERIFY(QFile::remove(path()));
    // Reads after the removal still give what was stored, not the defaults a missing file would
    // otherwise yield.
    QCOMPARE(int(dm.getTrackFaderPosition("Track4")), 400);
    QCOMPARE(dm.getTrackFaderValue("Track4"), QString("-20 dB"));
    QCOMPARE(int(dm.getReverbMode()), 4);
    // Everything had been written before the removal, yet changes are reported pending again, so
    // the write-back inside fileEntries puts the whole set back.
    QVERIFY(DataManager::settingsChangesPending());
    const QStringList entries = fileEntries();
    QVERIFY2(entries.contains("Track4/Fader_pos=400"), qPrintable(entries.join(' ')));
    QVERIFY2(entries.contains("Reverb/Mode=4"), qPrintable(entries.join(' ')));
}

// --- Exact group and key names ------------------------------------------------------------

void StoreTest::exactKeys_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QStringList>("entries");
    // Each expected list is sorted here to match fileEntries. Since every row starts in an empty
    // folder, the list is the whole file.
    auto row = [](const char *name, Op op, QStringList e) {
        e.sort();
        QTest::newRow(name) << op << e;
    };

    row("panel", [] { dm.notifyPanelIndex(PANEL_OUTPUT); }, {"Panel/MainWindowPanel=2"});
    row("audio performance", [] { dm.notifyAudioPeformanceIndex(7); },
        {"Interface/AudioPeformanceIndex=7"});
    row("output format", [] { dm.notifyDigitalOutputFormat("AES/EBU"); },
        {"Interface/DigitalOutputFormat=AES/EBU"});
    row("clock source", [] { dm.notifySampleClockSource("WORD"); },
        {"Interface/SampleClockSource=WORD"});
    row("sample rate", [] { dm.notifyInternalSampleRate("96kHz"); },
        {"Interface/InternalSampleRate=96kHz"});
    row("digital input 4x", [] { dm.notifyDigitalInputFor4xFs("OPTICAL"); },
        {"Interface/DigitalInputFor4xFs=OPTICAL"});
    row("info message", [] { dm.setDoNotInfoMessage(true); }, {"Misc/Information_Dialog=true"});
    row("true bypass", [] { dm.setMixerTrueBypass(true); }, {"Misc/MixerTrueBypass=true"});
    // The pre-amp number is stored as a word: 7 as Digital, 0 as Analog.
    row("pre-amp digital", [] { dm.notifyPreAmpMode(7); }, {"Misc/PreAmpMode=Digital"});
    row("pre-amp analog", [] { dm.notifyPreAmpMode(0); }, {"Misc/PreAmpMode=Analog"});
    row("computer out", [] { dm.notifyComputerOutToStereoBus(false); },
        {"Misc/ComputerOutToStereoBus=false"});
    row("soft dialog", [] { dm.setDoNotUpdateSoftDialog("2.11 0040"); },
        {"Update/SoftDialog=2.11 0040"});
    row("firm dialog", [] { dm.setDoNotUpdateFirmDialog("1.05"); }, {"Update/FirmDialog=1.05"});
    row("info dialog", [] { dm.setDoNotUpdateInfoDialog("note"); }, {"Update/InfoDialog=note"});

    row("select", [] { dm.notifyTrackSelect("Track1_2", true); }, {"Track1_2/Select=true"});
    // A group name with a suffix, such as Track1_2_L, is used as the group unchanged.
    row("phase group", [] { dm.notifyTrackPhase("Track1_2_L", true); }, {"Track1_2_L/Phase=true"});
    row("eq", [] { dm.notifyTrackEq("Adat3", true); }, {"Adat3/Eq=true"});
    row("comp", [] { dm.notifyTrackComp("Adat3_4", true); }, {"Adat3_4/Comp=true"});
    row("solo", [] { dm.notifyTrackSolo("Spdif1", true); }, {"Spdif1/Solo=true"});
    row("solo DM", [] { dm.notifyTrackSolo_DM("Spdif1", true); }, {"Spdif1/PFL=true"});
    row("mute", [] { dm.notifyTrackMute("Master", true); }, {"Master/Mute=true"});
    row("mute DM", [] { dm.notifyTrackMute_DM("Track9", true); }, {"Track9/Mute_DM=true"});
    row("link", [] { dm.notifyTrackLink("Track9_10", true); }, {"Track9_10/Link=true"});
    row("fader", [] { dm.notifyTrackFader("Track3", 385, "-10 dB"); },
        {"Track3/Fader_pos=385", "Track3/Fader_value=-10 dB"});
    // A fader text without its unit is stored with dB added: -20 becomes "-20 dB", while a text
    // that has it is stored as given.
    row("fader gets its unit", [] { dm.notifyTrackFader("Track1_2", 400, "-20"); },
        {"Track1_2/Fader_pos=400", "Track1_2/Fader_value=-20 dB"});
    row("fader minus infinity", [] { dm.notifyTrackFader("Master", 453, "-infinity"); },
        {"Master/Fader_pos=453", "Master/Fader_value=-infinity"});
    row("pan", [] { dm.notifyTrackPan("Spdif2", 69, "L10"); },
        {"Spdif2/Pan_pos=69", "Spdif2/Pan_value=L10"});
    row("name", [] { dm.notifyChannelName("Adat8", "Kick"); }, {"Adat8/Name=Kick"});

    row("send level", [] { dm.notifySendLevel("Track4", "Send2", 64, "-20dB"); },
        {"Track4/Send2_Level=64", "Track4/Send2_Value=-20dB"});
    row("return", [] { dm.notifySendLevel("Master", "Return", 90, " -3dB"); },
        {"Master/Return_Level=90", "Master/Return_Value= -3dB"});
    // A send name that is neither a SendN nor Return stores its level and text under the Return
    // keys.
    row("other send stores as return", [] { dm.notifySendLevel("Track2", "Foo", 5, " inf "); },
        {"Track2/Return_Level=5", "Track2/Return_Value= inf "});
    row("send point", [] { dm.notifySendPoint("Track2", "Send4", 2); }, {"Track2/Send4_Point=2"});
    // A point given for Return is stored under Send4_Point instead.
    row("other send point is Send4", [] { dm.notifySendPoint("Track2", "Return", 3); },
        {"Track2/Send4_Point=3"});

    row("threshold", [] { dm.notifyCompThreshold("Track1", 100, "-6dB"); },
        {"Track1/CompThresholdPos=100", "Track1/CompThresholdText=-6dB"});
    row("ratio", [] { dm.notifyCompRatio("Track1", 12, "1.3"); },
        {"Track1/CompRatioPos=12", "Track1/CompRatioText=1.3"});
    // The numeric shown values of gain, attack and release are stored as numbers under the Text
    // keys.
    row("comp gain", [] { dm.notifyCompGain("Track1", 30, 5); },
        {"Track1/CompGainPos=30", "Track1/CompGainText=5"});
    row("attack", [] { dm.notifyCompAttack("Track1", 3, 8); },
        {"Track1/CompAttackPos=3", "Track1/CompAttackText=8"});
    row("release", [] { dm.notifyCompRelease("Track1", 4, 50); },
        {"Track1/CompReleasePos=4", "Track1/CompReleaseText=50"});
    row("high gain", [] { dm.notifyEqHighGain("Track1", 70, 2); },
        {"Track1/EqHighGainPos=70", "Track1/EqHighGainValue=2"});
    row("high-mid gain", [] { dm.notifyEqHighMidGain("Track1", 70, 2); },
        {"Track1/EqHighMidGainPos=70", "Track1/EqHighMidGainValue=2"});
    row("low-mid gain", [] { dm.notifyEqLowMidGain("Track1", 70, 2); },
        {"Track1/EqLowMidGainPos=70", "Track1/EqLowMidGainValue=2"});
    row("low gain", [] { dm.notifyEqLowGain("Track1", 0, -12); },
        {"Track1/EqLowGainPos=0", "Track1/EqLowGainValue=-12"});
    row("high freq", [] { dm.notifyEqHighFreq("Track1", 60, "8.0k"); },
        {"Track1/EqHighFreqPos=60", "Track1/EqHighFreqText=8.0k"});
    row("high-mid freq", [] { dm.notifyEqHighMidFreq("Track1", 54, "2.0k"); },
        {"Track1/EqHighMidFreqPos=54", "Track1/EqHighMidFreqText=2.0k"});
    row("low-mid freq", [] { dm.notifyEqLowMidFreq("Track1", 28, "400"); },
        {"Track1/EqLowMidFreqPos=28", "Track1/EqLowMidFreqText=400"});
    row("low freq", [] { dm.notifyEqLowFreq("Track1", 20, "100"); },
        {"Track1/EqLowFreqPos=20", "Track1/EqLowFreqText=100"});
    // Both Q knobs are stored under keys with QFreq in their names.
    row("high-mid Q", [] { dm.notifyEqHighMidQPosition("Track1", 36, "1.0"); },
        {"Track1/EqHighMidQFreqPos=36", "Track1/EqHighMidQFreqText=1.0"});
    row("low-mid Q", [] { dm.notifyEqLowMidQPosition("Track1", 36, "1.0"); },
        {"Track1/EqLowMidQFreqPos=36", "Track1/EqLowMidQFreqText=1.0"});
    // An empty shown text is still written, as an empty value next to the position.
    row("empty shown value still written", [] { dm.notifyEqLowFreq("Track1", 20, ""); },
        {"Track1/EqLowFreqPos=20", "Track1/EqLowFreqText="});
    row("low cut", [] { dm.notifyEqLowCutFilter("Track1_2", true); },
        {"Track1_2/EqLowCutFilter=true"});

    // The reverb type picks the key suffix, ROOM becoming _Room; of the three dials, only time
    // also stores a shown text.
    row("reverb pre-delay", [] { dm.notifyRvbPreDelayPosition(100, "ROOM"); },
        {"Reverb/RvbPreDelayPos_Room=100"});
    row("reverb time", [] { dm.notifyRvbTimePosition(33, "3.3", "HALL"); },
        {"Reverb/RvbTimePos_Hall=33", "Reverb/RvbTimeValue_Hall=3.3"});
    row("reverb diffusion", [] { dm.notifyRvbDiffPosition(40, "LIVE"); },
        {"Reverb/RvbDiffPos_Live=40"});
    row("reverb studio", [] { dm.notifyRvbDiffPosition(41, "STUDIO"); },
        {"Reverb/RvbDiffPos_Studio=41"});
    // hall in lower case matches no type name, so it writes the Plate keys.
    row("unknown type uses plate keys", [] { dm.notifyRvbTimePosition(12, "1.2", "hall"); },
        {"Reverb/RvbTimePos_Plate=12", "Reverb/RvbTimeValue_Plate=1.2"});
    row("reverb mode", [] { dm.notifyReverbMode(3); }, {"Reverb/Mode=3"});
    row("reverb switch", [] { dm.notifyReverbStatus(false); }, {"Reverb/MasterReverb=false"});
    row("reverb mute", [] { dm.notifyReverbMuteStatus(true); }, {"Reverb/MasterReverbMute=true"});

    row("line out", [] { dm.notifyLineOutSetting("LineOut3", 6); }, {"LineOut3/LineOutSettings=6"});
    row("line out DM", [] { dm.notifyLineOutSetting("LineOut3_DM", 6); },
        {"LineOut3_DM/LineOutSettings=6"});
    // An output with no default is stored all the same.
    row("no such line out", [] { dm.notifyLineOutSetting("LineOut21", 2); },
        {"LineOut21/LineOutSettings=2"});
}

void StoreTest::exactKeys()
{
    QFETCH(Op, op);
    QFETCH(QStringList, entries);
    op();
    QCOMPARE(fileEntries(), entries);
}

void StoreTest::knobsPerGroup()
{
    // A pair key's knob leaves its channels alone, and the reverse.
    dm.notifyEqHighGain("Track1_2", 100, 8);
    // Track2 and Track1_2 are separate groups in the file, so each read below sees only its own
    // key or its default.
    dm.notifyCompRatio("Track2", 40, "2.0");
    QCOMPARE(int(dm.getEqHighGainPosition("Track1_2")), 100);
    QCOMPARE(int(dm.getEqHighGainPosition("Track1")), 61);
    QCOMPARE(int(dm.getEqHighGainPosition("Track2")), 61);
    QCOMPARE(int(dm.getCompRatioPosition("Track2")), 40);
    QCOMPARE(int(dm.getCompRatioPosition("Track1_2")), 0);
    QVERIFY(m_calls.isEmpty()); // knob stores never talk to the unit
}

// --- Device calls ------------------------------------------------------------------------------

void StoreTest::deviceCalls_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Op>("op");
    QTest::addColumn<QStringList>("calls");
    // The file column is written before the operation runs; the call list is compared whole and in
    // order.
    auto row = [](const char *name, const char *file, Op op, QStringList calls) {
        QTest::newRow(name) << QByteArray(file) << op << calls;
    };
    const char *none = "";

    // Interface and system
    row("S/PDIF", none, [] { dm.notifyDigitalOutputFormat("S/PDIF"); }, {"set_aescbit 1"});
    row("AES/EBU", none, [] { dm.notifyDigitalOutputFormat("AES/EBU"); }, {"set_aescbit 2"});
    // Only the exact format texts reach the unit; SPDIF without the slash sends nothing.
    row("unknown format", none, [] { dm.notifyDigitalOutputFormat("SPDIF"); }, {});
    // Each optical source sets the 4x mode before the clock source: 0 for the auto and up-to-96
    // kHz choices, 1 for 176.4/192 kHz. word in lower case gives the same call as INTERNAL.
    const struct {
        const char *text;
        QStringList calls;
    } clocks[] = {
        {"INTERNAL", {"set_clocksource 1"}},
        {"COAXIAL", {"set_clocksource 3"}},
        {"WORD", {"set_clocksource 2"}},
        {"OPTICAL ( Varnel Auto Mode )", {"set_adat_x4mode 0", "set_clocksource 4"}},
        {"OPTICAL ( 44.1kHz / 48kHz / 88.2kHz / 96kHz )",
         {"set_adat_x4mode 0", "set_clocksource 4"}},
        {"OPTICAL ( 176.4kHz / 192kHz )", {"set_adat_x4mode 1", "set_clocksource 4"}},
        {"word", {"set_clocksource 1"}},
    };
    // The text is copied into a QString captured by value, since the lambda runs after this loop
    // has ended.
    for (const auto &c : clocks) {
        const QString text = c.text;
        row(
            qPrintable("clock " + text), none, [text] { dm.notifySampleClockSource(text); },
            c.calls);
    }
    const struct {
        const char *text;
        const char *call;
    } rates[] = {{"44.1kHz", "set_hz 44100"},   {"48kHz", "set_hz 48000"},
                 {"88.2kHz", "set_hz 88200"},   {"96kHz", "set_hz 96000"},
                 {"176.4kHz", "set_hz 176400"}, {"192kHz", "set_hz 192000"}};
    for (const auto &r : rates) {
        const QString text = r.text;
        row(qPrintable("rate " + text), none, [text] { dm.notifyInternalSampleRate(text); },
            {r.call});
    }
    // A rate text with a space before kHz matches none of the six and sends nothing.
    row("unknown rate", none, [] { dm.notifyInternalSampleRate("44.1 kHz"); }, {});
    row("4x coaxial", none, [] { dm.notifyDigitalInputFor4xFs("COAXIAL"); },
        {"set_digital_in_type 1"});
    row("4x optical", none, [] { dm.notifyDigitalInputFor4xFs("OPTICAL"); },
        {"set_digital_in_type 2"});
    // Only COAXIAL sends 1; coaxial in lower case sends 2, like OPTICAL.
    row("4x other", none, [] { dm.notifyDigitalInputFor4xFs("coaxial"); },
        {"set_digital_in_type 2"});
    row("true bypass", none, [] { dm.setMixerTrueBypass(true); }, {"set_truebypass 1"});
    // The pre-amp call values differ from the stored numbers: 0 sends 1 and 7 sends 2.
    row("pre-amp analog", none, [] { dm.notifyPreAmpMode(0); }, {"set_micpre_mode 1"});
    row("pre-amp digital", none, [] { dm.notifyPreAmpMode(7); }, {"set_micpre_mode 2"});
    row("computer out", none, [] { dm.notifyComputerOutToStereoBus(false); },
        {"set_send_stereobus 0"});
    // These only store; none of them reaches the unit.
    row("stored only", none,
        [] {
            dm.notifyPanelIndex(PANEL_INTERFACE);
            dm.notifyAudioPeformanceIndex(3);
            dm.setDoNotInfoMessage(true);
            dm.setDoNotUpdateSoftDialog("x");
            dm.setDoNotUpdateFirmDialog("x");
            dm.setDoNotUpdateInfoDialog("x");
            dm.notifySceneMemoryName("SceneMemory1", "x");
        },
        {});
    // Each request makes exactly one call, in the order made. The meter argument 7 comes after a
    // 4, and initializeParameterForKxDevice logs initializeParameter, which is why init clears the
    // list after calling it.
    row("requests", none,
        [] {
            dm.getSampleRate();
            dm.getFirmVersion();
            dm.getDigitalInputStatus();
            dm.getClockSource();
            dm.getOperatingMode();
            dm.getLevelMeter();
            dm.getGrMeter(7);
            dm.notifySaveIntoTheUnit();
            dm.initializeParameterForKxDevice();
        },
        {"request_hz", "request_version", "request_clocklock", "request_clocksource",
         "request_dspmode", "request_meter", "request_grmeter 4 7", "set_config_save",
         "initializeParameter"});

    // Strip
    row("fader", none, [] { dm.notifyTrackFader("Track3", 385, "-10 dB"); }, {"set_fader 4 3 246"});
    // A pair key sends one call per channel with the same value. The dB number in the text goes
    // out as a byte: -20 as 236 (256 minus 20), -10 as 246, -96 as 160, and +6 as 6.
    row("fader pair", none, [] { dm.notifyTrackFader("Track1_2", 400, "-20"); },
        {"set_fader 4 1 236", "set_fader 4 2 236"});
    // The Master fader sends to two channels with a first value of its own, 2, and -infinity goes
    // out as 129.
    row("fader master", none, [] { dm.notifyTrackFader("Master", 453, "-infinity"); },
        {"set_fader 2 1 129", "set_fader 2 2 129"});
    row("fader +6", none, [] { dm.notifyTrackFader("Adat8", 352, "  6 dB"); },
        {"set_fader 4 20 6"});
    row("fader 0", none, [] { dm.notifyTrackFader("Spdif1", 365, "  0 dB"); },
        {"set_fader 4 11 0"});
    row("fader -96", none, [] { dm.notifyTrackFader("Track10", 452, "-96 dB"); },
        {"set_fader 4 10 160"});
    // A text with no number sends 0.
    row("fader no number", none, [] { dm.notifyTrackFader("Track1", 400, "abc"); },
        {"set_fader 4 1 0"});
    // Track11 is no known key: the call is still made, with channel 255.
    row("fader unknown key", none, [] { dm.notifyTrackFader("Track11", 365, "  0 dB"); },
        {"set_fader 4 255 0"});
    // Pan labels become bytes: R10 is 64, L10 is 192 (256 minus 64) and L20 is 129. An unknown
    // label sends 255, and a pair key sends channel 255.
    row("pan R10", none, [] { dm.notifyTrackPan("Spdif2", 89, "R10"); }, {"set_pan 4 12 64"});
    row("pan L10", none, [] { dm.notifyTrackPan("Spdif2", 69, "L10"); }, {"set_pan 4 12 192"});
    row("pan L20", none, [] { dm.notifyTrackPan("Track1", 0, "L20"); }, {"set_pan 4 1 129"});
    row("pan no label", none, [] { dm.notifyTrackPan("Track1", 20, "X"); }, {"set_pan 4 1 255"});
    row("pan pair key", none, [] { dm.notifyTrackPan("Track1_2", 20, "C"); }, {"set_pan 4 255 0"});
    row("phase", none, [] { dm.notifyTrackPhase("Track7", true); }, {"set_phase 4 7 1"});
    // Phase reaches the unit only for a single channel. The phase group, Master phase and plain
    // solo are stored only.
    row("phase group", none, [] { dm.notifyTrackPhase("Track1_2_L", true); }, {});
    row("phase master", none, [] { dm.notifyTrackPhase("Master", true); }, {});
    row("solo", none, [] { dm.notifyTrackSolo("Track1", true); }, {});
    // Solo DM and mute send both channels of a pair, and both Master channels for Master.
    row("solo DM pair", none, [] { dm.notifyTrackSolo_DM("Spdif1_2", true); },
        {"set_solo 4 11 1", "set_solo 4 12 1"});
    row("mute master", none, [] { dm.notifyTrackMute("Master", true); },
        {"set_mute 2 1 1", "set_mute 2 2 1"});
    row("mute pair", none, [] { dm.notifyTrackMute("Spdif1_2", true); },
        {"set_mute 4 11 1", "set_mute 4 12 1"});
    row("mute DM", none, [] { dm.notifyTrackMute_DM("Track5", false); }, {"set_mute 4 5 0"});
    row("strip stored only", none,
        [] {
            dm.notifyTrackSelect("Track1", true);
            dm.notifyTrackEq("Track1", true);
            dm.notifyTrackComp("Track1", true);
            dm.notifyTrackLink("Track1_2", true);
            dm.notifyChannelName("Track1", "Vox");
            dm.notifyEqLowCutFilter("Track1", true);
        },
        {});

    // Sends and return
    row("send with stored point", "[Track4]\nSend2_Point=3\n",
        [] { dm.notifySendLevel("Track4", "Send2", 64, "-20dB"); }, {"set_send_ch 4 4 5 2 3 -20"});
    // A send carries its stored point (3 in the row above) or 1 when none is stored; the level
    // goes out as the number in its text, -20.
    row("send without point", none, [] { dm.notifySendLevel("Track4", "Send2", 64, "-20dB"); },
        {"set_send_ch 4 4 5 2 1 -20"});
    // A stored point none of the buttons stores reads as off.
    row("send unknown point", "[Track4]\nSend1_Point=7\n",
        [] { dm.notifySendLevel("Track4", "Send1", 64, " -3dB"); }, {"set_send_ch 4 4 5 1 1 -3"});
    // A pair key sends to both channels; Adat1 and Adat2 go out as channels 13 and 14.
    row("send pair", none, [] { dm.notifySendLevel("Adat1_2", "Send3", 10, "-98dB"); },
        {"set_send_ch 4 13 5 3 1 -98", "set_send_ch 4 14 5 3 1 -98"});
    // For Master the stored point 3 is not used; the call carries 1, and Master's group value is
    // 2.
    row("send master", "[Master]\nSend1_Point=3\n",
        [] { dm.notifySendLevel("Master", "Send1", 127, "  6dB"); }, {"set_send_ch 2 1 5 1 1 6"});
    // The text " inf " goes out as -127, and an unknown send name, Foo, goes out as send 0.
    row("send minus infinity", none, [] { dm.notifySendLevel("Track1", "Send4", 0, " inf "); },
        {"set_send_ch 4 1 5 4 1 -127"});
    row("send other text", none, [] { dm.notifySendLevel("Track2", "Foo", 5, "  0dB"); },
        {"set_send_ch 4 2 5 0 1 0"});
    // Return goes through set_return, whose first value follows the reverb switch: 0 when stored
    // off, and 1 when the switch is missing, since it defaults on.
    row("return, reverb off", "[Reverb]\nMasterReverb=false\n",
        [] { dm.notifySendLevel("Master", "Return", 0, " inf "); }, {"set_return 0 -127"});
    row("return, switch missing", none, [] { dm.notifySendLevel("Master", "Return", 80, " -9dB"); },
        {"set_return 1 -9"});
    // Changing a point re-sends the send with its stored level text, or -127 when none is stored,
    // from the " inf " default.
    row("send point", none, [] { dm.notifySendPoint("Track2", "Send4", 2); },
        {"set_send_ch 4 2 5 4 2 -127"});
    row("send point re-sends the level", "[Track3]\nSend1_Value=-12dB\n",
        [] { dm.notifySendPoint("Track3", "Send1", 3); }, {"set_send_ch 4 3 5 1 3 -12"});
    row("send point pair", none, [] { dm.notifySendPoint("Track9_10", "Send2", 2); },
        {"set_send_ch 4 9 5 2 2 -127", "set_send_ch 4 10 5 2 2 -127"});

    // Reverb
    row("reverb dial while on", none, [] { dm.notifyRvbPreDelayPosition(100, "ROOM"); },
        {"set_reverb 2 100 14 60"});
    // While the reverb switch is off, a dial is stored but nothing is sent.
    row("reverb dial while off", "[Reverb]\nMasterReverb=false\n",
        [] { dm.notifyRvbPreDelayPosition(100, "ROOM"); }, {});
    // A dial sends a type number followed by pre-delay, time and diffusion, taking the dial just
    // turned and the other two from stored values or defaults. STUDIO with time 33 sends 4 60 33
    // 70.
    row("reverb time", none, [] { dm.notifyRvbTimePosition(33, "3.3", "STUDIO"); },
        {"set_reverb 4 60 33 70"});
    row("reverb diffusion", none, [] { dm.notifyRvbDiffPosition(5, "LIVE"); },
        {"set_reverb 3 6 26 5"});
    // hall in lower case sends type 5 with the Plate defaults 27 and 50 around the given 10.
    row("unknown type sends plate", none, [] { dm.notifyRvbPreDelayPosition(10, "hall"); },
        {"set_reverb 5 10 27 50"});
    // Switching on sends the stored mode's type and dials, default mode 1 giving the HALL
    // defaults, then set_return 1 with the number from the stored return text (-127 when there is
    // none).
    row("reverb on, fresh file", none, [] { dm.notifyReverbStatus(true); },
        {"set_reverb 1 90 27 20", "set_return 1 -127"});
    // Switching off sends only set_return 0, carrying the stored return level, -9 here.
    row("reverb off", "[Master]\nReturn_Value=\" -9dB\"\n", [] { dm.notifyReverbStatus(false); },
        {"set_return 0 -9"});
    // Mode 3 sends type 3 with the LIVE defaults 6 and 50 around the stored time 40.
    row("reverb on, mode 3",
        "[Reverb]\nMode=3\nRvbTimePos_Live=40\n[Master]\nReturn_Value=\"  0dB\"\n",
        [] { dm.notifyReverbStatus(true); }, {"set_reverb 3 6 40 50", "set_return 1 0"});
    // Modes 0, 5, 6 and 255 all send type 5 with the Plate defaults.
    for (const char *mode : {"0", "5", "6", "255"}) {
        row(qPrintable(QString("reverb on, mode %1 is plate").arg(mode)),
            qPrintable(QString("[Reverb]\nMode=%1\n").arg(mode)),
            [] { dm.notifyReverbStatus(true); }, {"set_reverb 5 42 27 50", "set_return 1 -127"});
    }
    // Storing the mode or the mute alone does not reach the unit.
    row("reverb mode alone", none, [] { dm.notifyReverbMode(2); }, {});
    row("reverb mute alone", none, [] { dm.notifyReverbMuteStatus(true); }, {});

    // EQ and compressor records
    row("eq low cut", none,
        [] {
            // Value-initialised, so every field not set below starts at zero.
            EqParameter eq{};
            eq.on = true;
            eq.chNum = 5;
            eq.lowGain = 255;
            eq.lowFreq = 20;
            dm.sendEqParam(BAND_LOW_SHELF, eq);
        },
        {"set_eq 4 5 1 1 255 5 255"});
    // Both mid bands read the same record; each call uses only its own band's gain, frequency and
    // Q.
    row("eq mid bands", none,
        [] {
            EqParameter eq{};
            eq.chNum = 20;
            eq.lowMidGain = 6;
            eq.lowMidFreq = 28;
            eq.lowMidQ = 36;
            eq.highMidGain = 127;
            eq.highMidFreq = 127;
            eq.highMidQ = 127;
            dm.sendEqParam(BAND_LOW_MID, eq);
            dm.sendEqParam(BAND_HIGH_MID, eq);
        },
        {"set_eq 4 20 0 2 1 14 2", "set_eq 4 20 0 3 24 63 6"});
    row("eq high shelf", none,
        [] {
            EqParameter eq{};
            eq.on = true;
            eq.chNum = 1;
            eq.highGain = 61;
            eq.highFreq = 60;
            eq.highMidQ = 90; // not the shelf's
            dm.sendEqParam(BAND_HIGH_SHELF, eq);
        },
        {"set_eq 4 1 1 4 12 47 255"});
    row("eq band 4 sends nothing", none,
        [] {
            EqParameter eq{};
            eq.chNum = 1;
            // A band value outside the named ones makes sendEqParam return false without making
            // any call.
            QCOMPARE(dm.sendEqParam(static_cast<BandType>(4), eq), false);
        },
        {});
    // An all-zero record still sends values that are not all zero: 224, 10, 2 and 1 stand where
    // the zeros were given.
    row("comp all 0", none,
        [] {
            CompParameter cp{};
            cp.chNum = 3;
            dm.sendCompParam(cp);
        },
        {"set_comp 4 3 0 224 10 2 1 0 1"});
    row("comp all 127", none,
        [] {
            CompParameter cp{true, false, 3, 127, 127, 127, 127, 127};
            dm.sendCompParam(cp);
        },
        {"set_comp 4 3 1 0 255 200 100 20 1"});
    // With the second flag set, the last field becomes 2 for odd channel 7 and 3 for even channel
    // 8; the records sent in the rows above give 1.
    row("comp linked odd and even", none,
        [] {
            CompParameter cp{true, true, 7, 127, 0, 0, 0, 0};
            dm.sendCompParam(cp);
            cp.chNum = 8;
            dm.sendCompParam(cp);
        },
        {"set_comp 4 7 1 0 10 2 1 0 2", "set_comp 4 8 1 0 10 2 1 0 3"});
    // A channel beyond 20 is passed on unchanged.
    row("comp channel passed on", none,
        [] {
            CompParameter cp{};
            cp.chNum = 21;
            dm.sendCompParam(cp);
        },
        {"set_comp 4 21 0 224 10 2 1 0 1"});

    // Line outputs
    row("line out master R", none, [] { dm.notifyLineOutSetting("LineOut3", 1); },
        {"set_assign_ch 2 2 1 3"});
    // The stored choice picks the source fields, and the output number goes last. Per the row
    // names, 6 is computer 1, 5 is aux 4, and 1 is master R.
    row("line out computer 1", none, [] { dm.notifyLineOutSetting("LineOut3", 6); },
        {"set_assign_ch 3 1 1 3"});
    row("line out aux 4", none, [] { dm.notifyLineOutSetting("LineOut3", 5); },
        {"set_assign_ch 5 4 1 3"});
    row("line out computer 20", none, [] { dm.notifyLineOutSetting("LineOut20", 25); },
        {"set_assign_ch 3 20 1 20"});
    // DM outputs read the stored number against their own list: 6 is solo L and 7 is solo R.
    row("line out solo L", none, [] { dm.notifyLineOutSetting("LineOut3_DM", 6); },
        {"set_assign_ch 6 1 1 3"});
    row("line out solo R", none, [] { dm.notifyLineOutSetting("LineOut20_DM", 7); },
        {"set_assign_ch 6 2 1 20"});
    // A choice beyond its list sends source 0 0 rather than being dropped.
    row("line out beyond list", none, [] { dm.notifyLineOutSetting("LineOut3", 30); },
        {"set_assign_ch 0 0 1 3"});
    row("line out DM beyond list", none, [] { dm.notifyLineOutSetting("LineOut3_DM", 8); },
        {"set_assign_ch 0 0 1 3"});
    // LineOut21 is still sent, with output 255.
    row("no such line out", none, [] { dm.notifyLineOutSetting("LineOut21", 0); },
        {"set_assign_ch 2 1 1 255"});
}

void StoreTest::deviceCalls()
{
    QFETCH(QByteArray, file);
    QFETCH(Op, op);
    QFETCH(QStringList, calls);
    if (!file.isEmpty())
        writeFile(file);
    op();
    QCOMPARE(m_calls, calls);
}

void StoreTest::reverbOnlyWhileOn()
{
    // A dial turned while off is stored; switching on sends the new position.
    dm.notifyReverbStatus(false);
    dm.notifyReverbMode(2);
    // Drops the calls made by the switch and mode changes, so only what the dials send is counted.
    m_calls.clear();
    dm.notifyRvbPreDelayPosition(120, "ROOM");
    dm.notifyRvbTimePosition(20, "2.0", "ROOM");
    QCOMPARE(m_calls, QStringList());
    dm.notifyReverbStatus(true);
    // ROOM goes out as type 2 with the stored 120 and 20 and Room's default diffusion of 60; the
    // return goes out at -127 because no return text is stored.
    QCOMPARE(m_calls, QStringList({"set_reverb 2 120 20 60", "set_return 1 -127"}));
}

// --- Order of storing and sending -----------------------------------------------------------

void StoreTest::storeThenSend_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("atCall");
    auto row = [](const char *name, Op op, const char *key, const char *atCall) {
        QTest::newRow(name) << op << QString(key) << QString(atCall);
    };
    // What probe records when the key is not yet in the file.
    const char *missing = "<missing>";

    // A pair fader makes two calls, so the stored text is checked at both.
    row(
        "fader text", [] { dm.notifyTrackFader("Track1_2", 400, "-20"); }, "Track1_2/Fader_value",
        "-20 dB");
    row(
        "fader position", [] { dm.notifyTrackFader("Master", 400, "-20 dB"); }, "Master/Fader_pos",
        "400");
    row(
        "pan", [] { dm.notifyTrackPan("Track2", 60, "R1"); }, "Track2/Pan_value", "R1");
    row(
        "phase", [] { dm.notifyTrackPhase("Track2", true); }, "Track2/Phase", "true");
    row(
        "solo DM", [] { dm.notifyTrackSolo_DM("Track1_2", true); }, "Track1_2/PFL", "true");
    row(
        "mute", [] { dm.notifyTrackMute("Master", true); }, "Master/Mute", "true");
    row(
        "mute DM", [] { dm.notifyTrackMute_DM("Adat1", true); }, "Adat1/Mute_DM", "true");
    row(
        "send level", [] { dm.notifySendLevel("Track1", "Send1", 9, "-40dB"); },
        "Track1/Send1_Value", "-40dB");
    row(
        "send point", [] { dm.notifySendPoint("Track1", "Send2", 3); }, "Track1/Send2_Point", "3");
    row(
        "return", [] { dm.notifySendLevel("Master", "Return", 9, "-40dB"); }, "Master/Return_Value",
        "-40dB");
    row(
        "reverb dial", [] { dm.notifyRvbDiffPosition(9, "HALL"); }, "Reverb/RvbDiffPos_Hall", "9");
    row(
        "reverb time text", [] { dm.notifyRvbTimePosition(9, "0.9", "HALL"); },
        "Reverb/RvbTimeValue_Hall", "0.9");
    row(
        "reverb switch", [] { dm.notifyReverbStatus(true); }, "Reverb/MasterReverb", "true");
    row(
        "line out", [] { dm.notifyLineOutSetting("LineOut5", 2); }, "LineOut5/LineOutSettings",
        "2");
    row(
        "output format", [] { dm.notifyDigitalOutputFormat("AES/EBU"); },
        "Interface/DigitalOutputFormat", "AES/EBU");
    row(
        "clock source", [] { dm.notifySampleClockSource("OPTICAL ( 176.4kHz / 192kHz )"); },
        "Interface/SampleClockSource", "OPTICAL ( 176.4kHz / 192kHz )");
    row(
        "sample rate", [] { dm.notifyInternalSampleRate("48kHz"); }, "Interface/InternalSampleRate",
        "48kHz");
    row(
        "digital input 4x", [] { dm.notifyDigitalInputFor4xFs("OPTICAL"); },
        "Interface/DigitalInputFor4xFs", "OPTICAL");
    // These three tell the unit first and store afterwards.
    row(
        "true bypass sends first", [] { dm.setMixerTrueBypass(true); }, "Misc/MixerTrueBypass",
        missing);
    row(
        "pre-amp sends first", [] { dm.notifyPreAmpMode(1); }, "Misc/PreAmpMode", missing);
    row(
        "computer out sends first", [] { dm.notifyComputerOutToStereoBus(false); },
        "Misc/ComputerOutToStereoBus", missing);
}

void StoreTest::storeThenSend()
{
    QFETCH(Op, op);
    QFETCH(QString, key);
    QFETCH(QString, atCall);
    // Set only around the operation, so no other call is probed.
    m_probeKey = key;
    op();
    m_probeKey.clear();
    // An operation that made no call would pass the loop below with nothing checked, so at least
    // one probe is required.
    QVERIFY(!m_probes.isEmpty());
    for (const QString &seen : qAsConst(m_probes))
        QCOMPARE(seen, atCall);
    // Whatever the order, the value is in the file afterwards.
    QVERIFY(DataManager::writeSettingsBack());
    // QSettings::contains takes the same group/key form as the probe keys.
    QVERIFY(QSettings(path(), QSettings::IniFormat).contains(key));
}

// --- Scene names and file names ---------------------------------------------------------------

void StoreTest::sceneNames()
{
    // An unnamed scene reads its own key as its title.
    for (int n = 1; n <= 10; ++n) {
        const QString key = QString("SceneMemory%1").arg(n);
        QCOMPARE(dm.getSceneMemoryName(key), key);
    }
    const QString title = QString::fromUtf8("ライブ・ミックス：二"); // full-width colon included
    dm.notifySceneMemoryName("SceneMemory3", title);
    dm.notifySceneMemoryName("SceneMemory4", "");
    QCOMPARE(dm.getSceneMemoryName("SceneMemory3"), title);
    QCOMPARE(dm.getSceneMemoryName("SceneMemory4"), QString()); // stored empty stays empty
    QVERIFY(DataManager::writeSettingsBack());
    QVERIFY(!QFile::exists(path())); // a file of its own

    // Read as raw bytes rather than through QSettings, so the check sees how the title is encoded
    // on disk.
    QFile raw(path(SCENE_FILE_NAME));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    QVERIFY(bytes.contains("[SceneMemory]"));
    QVERIFY2(bytes.contains("\nSceneMemory3=") && bytes.contains("\nSceneMemory4="),
             bytes.constData());
    QVERIFY2(bytes.contains(title.toUtf8()), bytes.constData()); // UTF-8 in the file

    // Replacing the settings file (a scene load) leaves the titles alone;
    // removing the scene-name file through the store gives every scene its
    // key again.
    writeFile("[Track1]\nMute=true\n");
    QCOMPARE(dm.getSceneMemoryName("SceneMemory3"), title);
    // Removal goes through the store, which reports Done; after it, the scene-name file is gone
    // and the title reads as its key again.
    QCOMPARE(DataManager::removeSettingsFile(SCENE_FILE_NAME, nullptr), DataManager::FileStep::Done);
    QVERIFY(!QFile::exists(path(SCENE_FILE_NAME)));
    QCOMPARE(dm.getSceneMemoryName("SceneMemory3"), QString("SceneMemory3"));
}

void StoreTest::settingFileNamesLiveFile()
{
    // Entry 0 names the live file itself: a scene save copies what the store wrote.
    dm.notifyTrackMute("Track6", true);
    QVERIFY(DataManager::writeSettingsBack());
    // Built from organisation FILE_DIR and an application name, which, with the user-scope path
    // set in init, resolves under the temporary folder. Comparing canonical paths makes the check
    // independent of how each path was spelled.
    QSettings live(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, settingFile[0]);
    QCOMPARE(QFileInfo(live.fileName()).canonicalFilePath(), QFileInfo(path()).canonicalFilePath());
    QCOMPARE(live.value("Track6/Mute").toBool(), true);
    // A scene slot file sits in the same folder as the live file.
    QSettings slot(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, settingFile[10]);
    QCOMPARE(QFileInfo(slot.fileName()).fileName(), QString("Kx-Tova_sm10.ini"));
    QCOMPARE(QFileInfo(slot.fileName()).dir(), QFileInfo(path()).dir());
}

// --- Damaged files ----------------------------------------------------------------------------

void StoreTest::damagedFile_data()
{
    // The same bad value under every key below; each row says what the reads give
    // (number: the page index and line-out reads, which pass a stored number on;
    // flag: "Eq"; held: the knob reads, which keep to their knob's travel and
    // give the default for no number: Track1 and Master fader position, Track1
    // pan position, Send1 level and point) and what reaches the unit.
    QTest::addColumn<QByteArray>("raw");
    // number is what the panel-index and line-out reads give; reverb mode is expected as its low
    // byte.
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("flag");
    // The held values come in this order: Track1 fader, Master fader, Track1 pan, Track1 Send1
    // level and Send1 point.
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<QStringList>("calls");

    // No number: every knob read gives its default; texts no knob shows give the
    // text of the (default) position, so the unit gets 0 dB, the return minus
    // infinity and the Plate defaults.
    const QList<int> defaults{365, 453, 20, 0, 1};
    // These are the calls when no value parses. The send takes -5 from its given text; the switch
    // sends the Plate defaults and a return of -127; line out 0 goes out as 2 1 to output 1;
    // release, fader and EQ low frequency go out at their default positions.
    const QStringList noNumber{"set_send_ch 4 1 5 1 1 -5",
                               "set_reverb 5 42 27 50",
                               "set_return 1 -127",
                               "set_assign_ch 2 1 1 1",
                               "set_comp 4 1 0 224 10 2 1 0 1",
                               "set_fader 4 1 0",
                               "set_eq 4 1 0 1 0 5 255"};
    // letters: page index, mode and line-out read 0 (mode 0 is plate)
    QTest::newRow("letters") << QByteArray("abc") << 0 << true << defaults << noNumber;
    // negative: -1 reads 65535 where a number passes on; the knobs stand at the
    // lower end of their travel (the fader's top, +6 dB)
    QTest::newRow("negative") << QByteArray("-1") << 65535 << true
                              << QList<int>{352, 352, 0, 0, 1}
                              << QStringList{"set_send_ch 4 1 5 1 1 -5",
                                             "set_reverb 5 0 0 0",
                                             "set_return 1 -127",
                                             "set_assign_ch 0 0 1 1",
                                             "set_comp 4 1 0 224 10 2 1 0 1",
                                             "set_fader 4 1 6",
                                             "set_eq 4 1 0 1 0 0 255"};
    // out of range: 70000 reads its low 16 bits, 4464, where a number passes on;
    // the knobs stand at the upper end of their travel
    QTest::newRow("out of range") << QByteArray("70000") << 4464 << true
                                  << QList<int>{453, 453, 40, 127, 1}
                                  << QStringList{"set_send_ch 4 1 5 1 1 -5",
                                                 "set_reverb 5 250 100 100",
                                                 "set_return 1 -127",
                                                 "set_assign_ch 0 0 1 1",
                                                 "set_comp 4 1 0 224 10 2 100 0 1",
                                                 "set_fader 4 1 129",
                                                 "set_eq 4 1 0 1 0 31 255"};
    // empty: numbers read 0, texts their defaults, flags false
    QTest::newRow("empty") << QByteArray("") << 0 << false << defaults << noNumber;
    // a decimal fraction is no integer
    QTest::newRow("fraction") << QByteArray("2.7") << 0 << true << defaults << noNumber;
    // too many digits for an int (0 where a number passes on), far beyond every travel
    QTest::newRow("overflow") << QByteArray("99999999999999999999") << 0 << true
                              << QList<int>{453, 453, 40, 127, 1}
                              << QStringList{"set_send_ch 4 1 5 1 1 -5",
                                             "set_reverb 5 250 100 100",
                                             "set_return 1 -127",
                                             "set_assign_ch 2 1 1 1",
                                             "set_comp 4 1 0 224 10 2 100 0 1",
                                             "set_fader 4 1 129",
                                             "set_eq 4 1 0 1 0 31 255"};
    // an unquoted comma makes a list: no number, no text
    QTest::newRow("list") << QByteArray("4, 5") << 0 << false << defaults << noNumber;
    // a serialised value that does not decode
    QTest::newRow("bad variant") << QByteArray("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3zz)") << 0
                                 << false << defaults << noNumber;
    // bytes that are no UTF-8
    QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe\x80") << 0 << true << defaults
                                   << noNumber;
}

void StoreTest::damagedFile()
{
    QFETCH(QByteArray, raw);
    QFETCH(int, number);
    QFETCH(bool, flag);
    QFETCH(QList<int>, held);
    QFETCH(QStringList, calls);

    // Keys are listed group by group, so the loop below writes each group header once, when the
    // group name changes.
    const QByteArray keys[][2] = {
        {"Panel", "MainWindowPanel"},
        {"Track1", "Fader_pos"},
        {"Track1", "Fader_value"},
        {"Track1", "Pan_pos"},
        {"Track1", "Send1_Point"},
        {"Track1", "Send1_Level"},
        {"Track1", "CompReleasePos"},
        {"Track1", "EqLowFreqPos"},
        {"Track1", "Eq"},
        {"Master", "Fader_pos"},
        {"Master", "Return_Value"},
        {"Reverb", "Mode"},
        {"Reverb", "RvbPreDelayPos_Plate"},
        {"Reverb", "RvbTimePos_Plate"},
        {"Reverb", "RvbDiffPos_Plate"},
        {"LineOut1", "LineOutSettings"},
    };
    QByteArray file;
    QByteArray group;
    for (const auto &k : keys) {
        if (k[0] != group) {
            group = k[0];
            file += "[" + group + "]\n";
        }
        file += k[1] + "=" + raw + "\n";
    }
    writeFile(file);

    // Reads: defined values, no sentinel leaks where a default exists.
    QCOMPARE(int(dm.getPanelIndex()), number);
    // The reads that keep to their knob's travel, in the order of the held column.
    QCOMPARE((QList<int>{dm.getTrackFaderPosition("Track1"), dm.getTrackFaderPosition("Master"),
                         dm.getTrackPanPosition("Track1", TRACK_TYPE_ODD),
                         dm.getSendLevel("Track1", "Send1"), dm.getSendPoint("Track1", "Send1")}),
             held);
    // Mode keeps only the low byte of the number the other reads pass on: 65535 gives 255, and
    // 4464 gives 112, that is 4464 minus 17 times 256.
    QCOMPARE(int(dm.getReverbMode()), number & 0xFF);
    QCOMPARE(int(dm.getLineOutSetting("LineOut1")), number);
    QCOMPARE(dm.getTrackEq("Track1"), flag);
    QCOMPARE(int(dm.getRvbTimePosition("HALL")), 27); // untouched keys keep their defaults

    // What the restore then sends: every value within the unit's ranges.
    dm.notifySendLevel("Track1", "Send1", 10, " -5dB");
    // In every row the mode read sends type 5. The return level comes from the damaged return
    // text, giving -127 for each.
    dm.notifyReverbStatus(true);
    // The line-out read is narrowed to a byte before it is sent back: 65535 becomes 255 and 4464
    // becomes 112, both past the list, so both go out as 0 0.
    dm.notifyLineOutSetting("LineOut1", uchar(dm.getLineOutSetting("LineOut1")));
    CompParameter cp{};
    cp.chNum = 1;
    cp.release = uchar(dm.getCompReleasePosition("Track1"));
    dm.sendCompParam(cp);
    // The fader is re-sent with its own read position and text: 0 for no number, 6 for the low end
    // of travel, and 129 at the top.
    dm.notifyTrackFader("Track1", dm.getTrackFaderPosition("Track1"),
                        dm.getTrackFaderValue("Track1"));
    EqParameter eq{};
    eq.chNum = 1;
    eq.lowFreq = uchar(dm.getEqLowFreqPosition("Track1"));
    dm.sendEqParam(BAND_LOW_SHELF, eq);
    QCOMPARE(m_calls, calls);
}

// --- Through the device to the simulated unit --------------------------------------------------

// A restore as the main window makes it, through dm's device and worker: what
// the unit ends up with, and a repeated call that changes nothing at the unit.
void StoreTest::restoreReachesTheUnit()
{
    // The harness stands up a simulated unit; its presence is awaited before anything is sent
    // through the device.
    DeviceSimHarness h;
    QVERIFY(h.waitPresence(dm.device(), true));
    dm.initializeParameterForKxDevice(); // the unit is new: forget what earlier tests sent

    dm.notifyTrackFader("Track3", 385, "-10 dB");
    dm.notifyTrackFader("Master", 352, "  6 dB");
    dm.notifyTrackFader("Adat7_8", 400, "-20");
    dm.notifyTrackPan("Spdif2", 89, "R10");
    dm.notifyTrackMute("Spdif1_2", true);
    dm.notifyTrackPhase("Track1_2_L", true); // phase group: stored only
    dm.notifySendPoint("Track4", "Send2", 3);
    dm.notifySendLevel("Track4", "Send2", 64, "-20dB");
    dm.notifySendLevel("Master", "Return", 90, " -3dB");
    dm.notifyReverbMode(2);
    dm.notifyRvbTimePosition(300, "30.0", "ROOM"); // beyond the dial: kept in range at the unit
    dm.notifyReverbStatus(true);
    dm.notifyLineOutSetting("LineOut3_DM", 6);
    dm.notifyLineOutSetting("LineOut20", 25);
    dm.notifyLineOutSetting("LineOut21", 0); // no such output: stored only
    // Waits until the device has passed everything on to the unit before the unit's state is read.
    QVERIFY(h.settle(dm.device()));

    // The state arrays are zero-based: Track3 is input[2], Spdif2 is input[11], Adat7_8 is inputs
    // 18 and 19, and LineOut3_DM lands in lineOut[2].
    const SimUnitState s = h.unit().state();
    QCOMPARE(int(s.input[2].fader), -10);
    QCOMPARE(int(s.stereoBus[0].fader), 6);
    QCOMPARE(int(s.stereoBus[1].fader), 6);
    QCOMPARE(int(s.input[18].fader), -20);
    QCOMPARE(int(s.input[19].fader), -20);
    QCOMPARE(int(s.input[11].pan), 64);
    QCOMPARE(int(s.input[10].mute), 1);
    QCOMPARE(int(s.input[11].mute), 1);
    // The phase group was stored only, so the first input keeps phase 0.
    QCOMPARE(int(s.input[0].phase), 0);
    QCOMPARE(int(s.input[3].send[1].point), 3);
    QCOMPARE(int(s.input[3].send[1].level), -20);
    QCOMPARE(int(s.reverb.type), 2);
    QCOMPARE(int(s.reverb.preDelay), 25);
    // The time of 300 was past the dial; the unit holds 100, the same value the store's read gives
    // below.
    QCOMPARE(int(s.reverb.time), 100);
    QCOMPARE(int(s.reverb.diffusion), 60);
    QCOMPARE(int(s.returnOn), 1);
    QCOMPARE(int(s.returnLevel), -3);
    QCOMPARE(int(s.lineOut[2].sourceType), 6); // SOLO L
    QCOMPARE(int(s.lineOut[2].sourceNumber), 1);
    QCOMPARE(int(s.lineOut[19].sourceType), 3); // COMPUTER 20
    QCOMPARE(int(s.lineOut[19].sourceNumber), 20);
    // The simulated unit reports no ignored items for anything sent above.
    QCOMPARE(s.ignoredItems, 0);
    // The file keeps what was given; the read keeps to the knob's travel.
    QCOMPARE(int(DataManager::loadSetting("Reverb", "RvbTimePos_Room")), 300);
    QCOMPARE(int(dm.getRvbTimePosition("ROOM")), 100);
    QCOMPARE(int(dm.getLineOutSetting("LineOut21")), 0);

    // The same route again: the file is written again, the unit hears nothing.
    h.unit().clearLog();
    dm.notifyLineOutSetting("LineOut3_DM", 6);
    dm.notifySendLevel("Track4", "Send2", 64, "-20dB");
    QVERIFY(h.settle(dm.device()));
    // Values the unit already holds are not sent again, while the store still answers with them.
    QVERIFY(h.unit().received().empty());
    QCOMPARE(int(dm.getLineOutSetting("LineOut3_DM")), 6);
}

void StoreTest::oneFileAccessPerValue_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("writes");
    // A stored value is one complete file access; a send that needs a stored
    // value beside the given one reads it.
    QTest::newRow("fader") << Op([] { dm.notifyTrackFader("Track1", 370, " -2 dB"); }) << 0 << 2;
    QTest::newRow("pan") << Op([] { dm.notifyTrackPan("Track2", 30, "R10"); }) << 0 << 2;
    // A channel send reads its stored point to build the call. The Master send does not use one,
    // so it reads nothing.
    QTest::newRow("send (and its point)")
        << Op([] { dm.notifySendLevel("Track3", "Send2", 40, "-33dB"); }) << 1 << 2;
    QTest::newRow("master send") << Op([] { dm.notifySendLevel("Master", "Send1", 40, "-33dB"); })
                                 << 0 << 2;
    QTest::newRow("EQ knob") << Op([] { dm.notifyEqHighGain("Track4", 66, 1); }) << 0 << 2;
    // A flag is one write; a knob or fader store writes position and text, which is two.
    QTest::newRow("mute") << Op([] { dm.notifyTrackMute("Track5", true); }) << 0 << 1;
    QTest::newRow("fader read") << Op([] { dm.getTrackFaderPosition("Track6"); }) << 1 << 0;
    QTest::newRow("scene name") << Op([] { dm.notifySceneMemoryName("SceneMemory2", "x"); }) << 0
                                << 1;
}

void StoreTest::oneFileAccessPerValue()
{
    QFETCH(Op, op);
    QFETCH(int, reads);
    QFETCH(int, writes);
    // The counts are taken around the operation alone, so accesses made by init or by earlier rows
    // do not count.
    const DataManager::FileAccesses before = DataManager::fileAccesses();
    op();
    const DataManager::FileAccesses after = DataManager::fileAccesses();
    QCOMPARE(int(after.reads - before.reads), reads);
    QCOMPARE(int(after.writes - before.writes), writes);
}

// A QCoreApplication is enough, as nothing here needs widgets.
QTEST_GUILESS_MAIN(StoreTest)
#include "tst_store.moc"
