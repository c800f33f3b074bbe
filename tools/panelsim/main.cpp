// kx-tova-panel-sim: the real panel window over the simulated unit, for review
// without hardware. The unit answers as a real one would (with its transfer
// pauses), in the mode, rate and identity given, with moving or fixed meters.
// Settings go to a folder of their own (a temporary one unless --config), so
// the user's own panel settings are never touched.
//
//   kx-tova-panel-sim [--mode 1|2|3] [--rate HZ] [--clock-source 1..4] [--lock 0|1]
//                     [--name TEXT] [--version N] [--build N]
//                     [--meters sweep|off|LEVEL|L1,L2,...] [--gr LEVEL]
//                     [--unplugged] [--config DIR] [--shots DIR]
//                     [--link PAIRS] [--select BUTTON] [--strips]
//
// --shots DIR: once the window has found the unit, reloaded for it and shown
// its status and a few meter ticks, writes one PNG per page (mixer.png,
// interface.png, output.png) into DIR and exits.
// --link PAIRS, --select BUTTON: a scripted scene, played once the window has
// found the unit: the link buttons of the pairs named by their tokens
// ("1_2,SP1_2,Adat5_6") are clicked, then the select button named.
// --strips: a scripted strip scene after that: channel 3 selected, channel 5
// soloed, pans and sends of several strips dragged off centre and a fader
// pulled down, by mouse gestures on the knobs as a user makes them.
//
// It runs and ends as the panel does (kxRunWindowSession): the panel's
// termination handler is in place before the settings folder is made, so
// SIGTERM, SIGINT and SIGHUP quit it like the menu's quit (status 0); the
// window goes, then the store writes what is unwritten and ends, and only
// then does the temporary settings folder go: a run leaves nothing in
// TMPDIR. Exit status: 0; 1 when the shots could not be taken or changes
// could not be saved; 2 for a bad argument (also a --link pair or --select
// button the window lacks, found once it runs).
#include "desktopstyle.h"
#include "kxconstants.h"
#include "panelrun.h"
#include "simpanel.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>

namespace {

constexpr int kMeterEntries = 22; // inputs 1..20, stereo bus left and right
constexpr int kShotTimeoutMs = 30000;
constexpr int kMeterTicksBeforeShot = 15; // 1.5 s of bars moving

const char *const kPageFiles[] = {"mixer.png", "interface.png", "output.png"};

void complain(const QString &message)
{
    std::fprintf(stderr, "kx-tova-panel-sim: %s\n", qPrintable(message));
}

// For the arguments checked before anything is made: std::exit skips the
// destructors of main's objects (the temporary settings folder among them).
[[noreturn]] void fail(const QString &message)
{
    complain(message);
    std::exit(2);
}

uint32_t number(const QCommandLineParser &parser, const QString &name, uint32_t low, uint32_t high)
{
    bool ok = false;
    const uint32_t value = parser.value(name).toUInt(&ok);
    if (!ok || value < low || value > high)
        fail(QStringLiteral("--%1 wants a number %2..%3").arg(name).arg(low).arg(high));
    return value;
}

// How the unit's levels move: a sweep, or fixed levels (one for all, or a list).
struct MeterScript {
    bool sweep = false;
    uint16_t levels[kMeterEntries] = {};
};

MeterScript meterScript(const QString &spec)
{
    MeterScript script;
    if (spec == QLatin1String("sweep")) {
        script.sweep = true;
        return script;
    }
    if (spec == QLatin1String("off"))
        return script;
    const QStringList parts = spec.split(QLatin1Char(','));
    if (parts.size() != 1 && parts.size() > kMeterEntries)
        fail(QStringLiteral("--meters takes at most %1 levels").arg(kMeterEntries));
    for (int i = 0; i < kMeterEntries; ++i) {
        const QString &text =
            parts.size() == 1 ? parts.first() : parts.value(i, QStringLiteral("0"));
        bool ok = false;
        const uint32_t level = text.toUInt(&ok);
        if (!ok || level > 0xffff)
            fail(QStringLiteral("--meters: \"%1\" is no level 0..65535").arg(text));
        script.levels[i] = uint16_t(level);
    }
    return script;
}

// Clicks a push button of the window as the user would; false when it is missing.
bool click(MainWindow &window, const QString &name)
{
    QAbstractButton *button = window.findChild<QAbstractButton *>(name);
    if (!button)
        return false;
    button->click();
    return true;
}

// The scene of --link and --select; what the window lacks, empty when nothing.
QString playScene(MainWindow &window, const QStringList &pairs, const QString &select)
{
    for (const QString &pair : pairs) {
        if (!click(window, QStringLiteral("pB_LinkOn") + pair))
            return QStringLiteral("--link: no pair \"%1\"").arg(pair);
    }
    if (!select.isEmpty() && !click(window, select))
        return QStringLiteral("--select: no button \"%1\"").arg(select);
    return QString();
}

// Presses the knob named, moves it by (dx, dy) screen pixels in one step and
// releases it; false when it is missing.
bool dragKnob(MainWindow &window, const QString &name, int dx, int dy)
{
    QWidget *knob = window.findChild<QWidget *>(name);
    if (!knob)
        return false;
    const QPointF local(knob->width() / 2.0, knob->height() / 2.0);
    const QPointF global = knob->mapToGlobal(local.toPoint());
    const QPointF step(dx, dy);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(knob, &press);
    QMouseEvent move(QEvent::MouseMove, local + step, global + step, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(knob, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + step, global + step, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(knob, &release);
    return true;
}

// The scene of --strips; what the window lacks, empty when nothing.
QString playStripScene(MainWindow &window)
{
    const QStringList buttons{QStringLiteral("pB_Analog3"), QStringLiteral("pB_Solo5")};
    for (const QString &name : buttons) {
        if (!click(window, name))
            return QStringLiteral("--strips: no button \"%1\"").arg(name);
    }
    // Knob, movement right and down (pixels): pans left and right of centre,
    // sends raised (up is louder), one fader pulled down.
    const struct {
        const char *knob;
        int dx;
        int dy;
    } drags[] = {
        {"label_panKnob1", -12, 0},     {"label_panKnob2", 12, 0},
        {"label_panKnob4", -6, 0},      {"label_panKnobSP2", 20, 0},
        {"label_panKnobAdat3", -20, 0}, {"label_Send1Knob1", 0, -100},
        {"label_Send2Knob1", 0, -60},   {"label_Send3Knob2", 0, -80},
        {"label_Send1Knob7", 0, -127},  {"label_Send4KnobAdat3", 0, -40},
        {"label_faderKnob2", 0, 30},    {"label_faderKnobAdat4", 0, 60},
    };
    for (const auto &drag : drags) {
        if (!dragKnob(window, QLatin1String(drag.knob), drag.dx, drag.dy))
            return QStringLiteral("--strips: no knob \"%1\"").arg(QLatin1String(drag.knob));
    }
    return QString();
}

bool writeShots(MainWindow &window, MainWindowProbe &probe, const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QStackedWidget *pages = probe.ui().stackedWidget;
    const int shown = pages->currentIndex();
    for (int page = 0; page < int(std::size(kPageFiles)); ++page) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QString path = QDir(folder).filePath(QLatin1String(kPageFiles[page]));
        if (!window.grab().save(path))
            return false;
        std::printf("%s\n", qPrintable(path));
    }
    pages->setCurrentIndex(shown);
    return true;
}

// What the arguments ask for, all of them checked.
struct Options {
    SimUnitState start;
    bool plugged = true;
    bool sweepMeters = false;
    QString input4x;   // "COAXIAL" or "OPTICAL", as stored
    QString config;    // the settings folder; empty: a temporary one
    QString shots;     // the pictures' folder; empty: no pictures
    QStringList linkPairs;
    QString selectButton;
    bool stripScene = false;
};

// The arguments, checked before anything is made: a bad one ends the
// program here (fail, status 2).
Options parseOptions(const QApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Kx-Tova settings panel over a simulated unit."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("mode"),
         QStringLiteral("Operating mode: 1 audio interface, 2 mic preamp, 3 digital mixer."),
         QStringLiteral("mode"), QStringLiteral("1")},
        {QStringLiteral("rate"), QStringLiteral("Sample rate in Hz."), QStringLiteral("hz"),
         QStringLiteral("48000")},
        {QStringLiteral("clock-source"),
         QStringLiteral("Clock source: 1 internal, 2 word, 3 coaxial, 4 optical."),
         QStringLiteral("n"), QStringLiteral("1")},
        {QStringLiteral("lock"), QStringLiteral("Clock locked: 0 or 1."), QStringLiteral("n"),
         QStringLiteral("1")},
        {QStringLiteral("name"), QStringLiteral("Product name the unit reports."),
         QStringLiteral("text"), QStringLiteral("Kx-Tova")},
        {QStringLiteral("version"), QStringLiteral("Firmware version (105 = 1.05)."),
         QStringLiteral("n"), QStringLiteral("105")},
        {QStringLiteral("build"), QStringLiteral("Firmware build."), QStringLiteral("n"),
         QStringLiteral("12")},
        {QStringLiteral("meters"),
         QStringLiteral(
             "Levels: sweep, off, one level for all, or a list of 22 (inputs 1-20, bus L, R)."),
         QStringLiteral("spec"), QStringLiteral("sweep")},
        {QStringLiteral("gr"), QStringLiteral("Gain reduction of every input (32767 none)."),
         QStringLiteral("level"), QStringLiteral("32767")},
        {QStringLiteral("input4x"),
         QStringLiteral("Stored digital input at 176.4/192 kHz: coaxial or optical."),
         QStringLiteral("input"), QStringLiteral("coaxial")},
        {QStringLiteral("unplugged"), QStringLiteral("Start without the unit.")},
        {QStringLiteral("config"), QStringLiteral("Settings folder (default: a temporary one)."),
         QStringLiteral("dir")},
        {QStringLiteral("shots"),
         QStringLiteral("Write a PNG per page after the reload, then exit."),
         QStringLiteral("dir")},
        {QStringLiteral("link"),
         QStringLiteral("Once the unit is found, link these pairs (tokens: 1_2,SP1_2,Adat5_6)."),
         QStringLiteral("pairs")},
        {QStringLiteral("select"),
         QStringLiteral("Then click this select button (pB_Analog1_2, pB_SPDIF1, ...)."),
         QStringLiteral("button")},
        {QStringLiteral("strips"),
         QStringLiteral("Then select channel 3, solo channel 5 and drag pans, sends and faders "
                        "off centre.")},
    });
    parser.process(app);

    Options options;
    SimUnitState &start = options.start;
    start.dspMode = uint8_t(number(parser, QStringLiteral("mode"), 1, 3));
    start.hz = number(parser, QStringLiteral("rate"), 1, 384000);
    start.clockSource = uint8_t(number(parser, QStringLiteral("clock-source"), 1, 4));
    start.clockLock = uint8_t(number(parser, QStringLiteral("lock"), 0, 1));
    start.version = uint16_t(number(parser, QStringLiteral("version"), 0, 0xffff));
    start.build = uint16_t(number(parser, QStringLiteral("build"), 0, 0xffff));
    const QByteArray name = parser.value(QStringLiteral("name")).toUtf8();
    if (name.size() > 40)
        fail(QStringLiteral("--name takes at most 40 bytes"));
    start.productName = name.toStdString();
    const MeterScript meters = meterScript(parser.value(QStringLiteral("meters")));
    std::copy(meters.levels, meters.levels + kMeterEntries, start.meter);
    options.sweepMeters = meters.sweep;
    const uint16_t gr = uint16_t(number(parser, QStringLiteral("gr"), 0, 0xffff));
    std::fill(start.grMeter, start.grMeter + 20, gr);

    const QString input4x = parser.value(QStringLiteral("input4x")).toLower();
    if (input4x != QLatin1String("coaxial") && input4x != QLatin1String("optical"))
        fail(QStringLiteral("--input4x takes coaxial or optical"));
    options.input4x = input4x.toUpper();

    options.plugged = !parser.isSet(QStringLiteral("unplugged"));
    options.config = parser.value(QStringLiteral("config"));
    if (parser.isSet(QStringLiteral("config")) && options.config.isEmpty())
        fail(QStringLiteral("--config wants a folder"));
    options.shots = parser.value(QStringLiteral("shots"));
    if (parser.isSet(QStringLiteral("shots")) && options.shots.isEmpty())
        fail(QStringLiteral("--shots wants a folder"));
    options.linkPairs =
        parser.value(QStringLiteral("link")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    options.selectButton = parser.value(QStringLiteral("select"));
    options.stripScene = parser.isSet(QStringLiteral("strips"));
    return options;
}

// Points the settings at their folder, the one --config names or else
// scratch, made here, and stores the input --input4x names there; false
// (said on standard error) when no temporary folder can be made.
bool useSettingsFolder(const Options &options, std::optional<QTemporaryDir> &scratch)
{
    QString config = options.config;
    if (config.isEmpty()) {
        scratch.emplace();
        if (!scratch->isValid()) {
            complain(QStringLiteral("no temporary settings folder: %1").arg(scratch->errorString()));
            return false;
        }
        config = scratch->path();
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    // Read by the window when the rate first lays out band 4.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, FILE_DIR, FILE_NAME);
    settings.setValue(QStringLiteral("Interface/DigitalInputFor4xFs"), options.input4x);
    return true;
}

// The window over the simulated unit, shown, its scenes and shots played,
// until its event loop ends; the loop's status (2: a scene names what the
// window lacks). The window goes with the return.
int runWindow(QApplication &app, const Options &options)
{
    const SimUnitState &start = options.start;
    SimPanel panel(start, options.plugged, options.sweepMeters);
    QElapsedTimer clock;
    clock.start();

    // A rate the panel does not know leaves the band unset.
    const uint32_t knownRates[] = {44100, 48000, 88200, 96000, 176400, 192000};
    const bool knownRate =
        std::find(std::begin(knownRates), std::end(knownRates), start.hz) != std::end(knownRates);
    // The unit's name, mode and rate are shown and laid out.
    const QString shownName = QString::fromStdString(start.productName);
    const auto laidOut = [&] {
        return panel.probe->settingReload() &&
               panel.probe->ui().label_IntDevice->text() == shownName &&
               panel.probe->settingsPanelMode() == start.dspMode &&
               (panel.probe->settingsPanelFs() != 0 || !knownRate);
    };

    bool scenePlayed =
        options.linkPairs.isEmpty() && options.selectButton.isEmpty() && !options.stripScene;
    QTimer scene;
    if (!scenePlayed) {
        QObject::connect(&scene, &QTimer::timeout, [&] {
            if (!laidOut())
                return;
            scene.stop();
            QString lacking = playScene(*panel.window, options.linkPairs, options.selectButton);
            if (lacking.isEmpty() && options.stripScene)
                lacking = playStripScene(*panel.window);
            if (!lacking.isEmpty()) {
                // Ends as any run does: the settings folder goes after the store's end.
                complain(lacking);
                QCoreApplication::exit(2);
                return;
            }
            scenePlayed = true;
        });
        scene.start(100);
    }

    QTimer shots;
    if (!options.shots.isEmpty()) {
        // The count lives in the slot: the slot runs long after this block.
        QObject::connect(&shots, &QTimer::timeout, [&, ticksSeen = -1]() mutable {
            // Shot once the unit's mode and rate are laid out and the scene played.
            ticksSeen = laidOut() && scenePlayed ? ticksSeen + 1 : -1;
            if (ticksSeen >= kMeterTicksBeforeShot) {
                QCoreApplication::exit(
                    writeShots(*panel.window, *panel.probe, options.shots) ? 0 : 1);
            } else if (clock.hasExpired(kShotTimeoutMs)) {
                complain(QStringLiteral("the window did not find the unit"));
                QCoreApplication::exit(1);
            }
        });
        shots.start(100);
    }
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DesktopStyle::install();
    const Options options = parseOptions(app);
    // The temporary settings folder is made once the termination signals
    // are in place (a signal that comes sooner finds nothing made) and goes
    // after the store's end, before the application object.
    std::optional<QTemporaryDir> scratch;
    return kxRunWindowSession([&] {
        if (!useSettingsFolder(options, scratch))
            return 2;
        return runWindow(app, options);
    });
}
