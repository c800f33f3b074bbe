// The panel as it runs (kxRunPanel: its window, its termination signals, its
// exit) over the simulated unit, for the exit tests. What a user would do is
// scripted by arguments; what happens is printed on standard output, a line
// each, with the time in ms since the epoch:
//
//   ready <t> <pid>       the window is up and the change below is made
//   moved <t> <pos>       a drag step stored the fader at pos
//   dragged <t> <pos>     the drag has ended, the fader at pos
//   closing <t>           the window is asked to close
//   saving <t>            the box that says the settings are being saved shows
//   asked <t> <text>      a message box shows (lines joined by " | ")
//   answered <t> <button> its button named by --answer (or its only one) is clicked
//   paintgap <ms>         at the end: the longest time the window went without
//                         a paint after closing began (it is asked to repaint
//                         every 50 ms)
//
//   --change             a fader moved after start (a change of the user's)
//   --fader <key>        the fader --change and --drag move (Track2 unless given)
//   --drag <ms>          the fader dragged after start, a step every 20 ms, that long
//   --after-drag <step>  right after the drag: close, save (scene 1) or nothing
//   --close-after <ms>   the window closed that long after start
//   --answer <button>    the button clicked in the Retry / Close Anyway question
//   --close-anyway-when-saving
//                        "Close Anyway" clicked in the box that says the
//                        settings are being saved, a moment after it shows
//   --limit <bytes>      the largest file the process may write
//   --handoff            the update hand-off's quit request, after start
//   --save-scene-after <ms>  SceneMemory > SceneMemory1 > Save, that long after start
//   --load-scene-after <ms>  SceneMemory > SceneMemory1 > Load, that long after start
//   --initialize-after <ms>  View > Initialize, that long after start ("initialized")
//   --initialize-memory-after <ms>  SceneMemory > Initialize Memory, that long after
//                        start ("initializedmemory")
//   --shot <dir>         pictures for review: the saving box and the whole
//                        screen a moment after the box shows (saving.png,
//                        screen.png), each message box (box<n>.png)
#include "datamanager.h"
#include "mainwindow.h"
#include "panelrun.h"
#include "updateconfiguration.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

void say(const char *word, const QString &detail = QString())
{
    QString text = detail;
    text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    std::printf("%s %lld %s\n", word, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                qPrintable(text));
    std::fflush(stdout);
}

MainWindow *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            return window;
    }
    return nullptr;
}

// Watches the windows that show and the main window's paints.
class Script : public QObject
{
public:
    Script(const QString &answer, const QString &shots, bool closeAnywayWhenSaving)
        : m_answer(answer), m_shots(shots), m_closeAnywayWhenSaving(closeAnywayWhenSaving)
    {
    }

    void closing()
    {
        m_closing = true;
        m_lastPaint = QDateTime::currentMSecsSinceEpoch();
        say("closing");
    }
    qint64 longestGap() const { return m_longestGap; }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_closing && qobject_cast<MainWindow *>(object)) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            m_longestGap = std::max(m_longestGap, now - m_lastPaint);
            m_lastPaint = now;
        }
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(object);
        if (window->inherits("SavingNotice")) {
            say("saving");
            if (m_closeAnywayWhenSaving) {
                QTimer::singleShot(100, window, [window] {
                    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                        if (button->text() == QLatin1String("Close Anyway")) {
                            say("answered", button->text());
                            button->click();
                        }
                    }
                });
            }
            if (!m_shots.isEmpty()) {
                QTimer::singleShot(300, window, [this, window] {
                    window->grab().save(m_shots + QStringLiteral("/saving.png"));
                    if (QScreen *screen = QGuiApplication::primaryScreen())
                        screen->grabWindow(0).save(m_shots + QStringLiteral("/screen.png"));
                });
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(window)) {
            say("asked", box->text());
            if (!m_shots.isEmpty()) {
                QTimer::singleShot(0, box, [this, box] {
                    box->grab().save(m_shots + QStringLiteral("/box%1.png").arg(++m_boxes));
                });
            }
            QTimer::singleShot(0, box, [this, box] {
                const QList<QAbstractButton *> buttons = box->buttons();
                for (QAbstractButton *button : buttons) {
                    if (button->text() == m_answer || buttons.size() == 1) {
                        say("answered", button->text());
                        button->click();
                        return;
                    }
                }
            });
        }
        return false;
    }

private:
    QString m_answer;
    QString m_shots;
    bool m_closeAnywayWhenSaving = false;
    int m_boxes = 0;
    bool m_closing = false;
    qint64 m_lastPaint = 0;
    qint64 m_longestGap = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    auto valueOf = [&](const char *name) {
        const int at = arguments.indexOf(QLatin1String(name));
        return at > 0 ? arguments.value(at + 1) : QString();
    };
    Script script(valueOf("--answer"), valueOf("--shot"),
                  arguments.contains(QStringLiteral("--close-anyway-when-saving")));
    app.installEventFilter(&script);
    if (!valueOf("--limit").isEmpty()) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(valueOf("--limit").toLongLong());
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
    }
    const QString fader =
        valueOf("--fader").isEmpty() ? QStringLiteral("Track2") : valueOf("--fader");
    // The drag: positions sweep the fader's travel (352..453) and back.
    QTimer drag;
    QElapsedTimer dragging;
    int step = 0;
    int position = 0;
    QObject::connect(&drag, &QTimer::timeout, [&] {
        position = 352 + std::abs(step++ % 200 - 100);
        dm.notifyTrackFader(fader, position, QStringLiteral("%1 dB").arg(365 - position));
        say("moved", QString::number(position));
        if (dragging.elapsed() < valueOf("--drag").toInt())
            return;
        drag.stop();
        say("dragged", QString::number(position));
        const QString then = valueOf("--after-drag");
        if (then == QLatin1String("close")) {
            script.closing();
            mainWindow()->close();
        } else if (then == QLatin1String("save")) {
            script.closing();
            mainWindow()->findChild<QAction *>(QStringLiteral("actionSave_1"))->trigger();
            say("saved");
        }
    });
    QTimer::singleShot(0, &app, [&] {
        if (arguments.contains(QStringLiteral("--change")))
            dm.notifyTrackFader(fader, 400, QStringLiteral("-20 dB"));
        if (!valueOf("--drag").isEmpty()) {
            dragging.start();
            drag.start(20);
        }
        say("ready", QString::number(QCoreApplication::applicationPid()));
        if (arguments.contains(QStringLiteral("--handoff"))) {
            script.closing();
            postApplicationQuit();
        }
    });
    if (!valueOf("--save-scene-after").isEmpty()) {
        QTimer::singleShot(valueOf("--save-scene-after").toInt(), &app, [&] {
            script.closing();
            mainWindow()->findChild<QAction *>(QStringLiteral("actionSave_1"))->trigger();
            say("saved");
        });
    }
    if (!valueOf("--load-scene-after").isEmpty()) {
        QTimer::singleShot(valueOf("--load-scene-after").toInt(), &app, [&] {
            mainWindow()->findChild<QAction *>(QStringLiteral("actionLoad_1"))->trigger();
            say("loaded");
        });
    }
    const struct {
        const char *option;
        const char *action;
        const char *event;
    } timedActions[] = {
        {"--initialize-after", "actionSettings_Reset", "initialized"},
        {"--initialize-memory-after", "actionInitialize_Memory", "initializedmemory"},
    };
    for (const auto &timed : timedActions) {
        if (valueOf(timed.option).isEmpty())
            continue;
        QTimer::singleShot(valueOf(timed.option).toInt(), &app, [&, timed] {
            script.closing();
            mainWindow()->findChild<QAction *>(QLatin1String(timed.action))->trigger();
            say(timed.event);
        });
    }
    if (!valueOf("--close-after").isEmpty()) {
        QTimer::singleShot(valueOf("--close-after").toInt(), &app, [&] {
            script.closing();
            mainWindow()->close();
        });
    }
    // The window is asked to repaint all along: a paint comes whenever the
    // GUI thread runs its events.
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [] {
        if (MainWindow *window = mainWindow())
            window->update();
    });
    repaint.start(50);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] {
        repaint.stop();
        std::printf("paintgap %lld\n", static_cast<long long>(script.longestGap()));
        std::fflush(stdout);
    });
    return kxRunPanel(app);
}
