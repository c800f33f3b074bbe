// Answers the modal windows a test makes the panel open, and records each one.
//
// While alive it watches every window that is shown modally (message boxes,
// dialogs; opened with exec() or open()). It records the window's class,
// title, texts and buttons, then answers it from inside the window's own
// event loop with the next scripted answer: click the button with a given
// text, press Escape, or run a test action while the window is open (the
// window's nested loop keeps timers and replies running meanwhile), after
// which a window still open is closed with Escape. Without a script a window
// is closed with Escape, which a box with only Ok answers with Ok. The box a
// slow save shows (SavingNotice) closes by itself: it is left alone.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <functional>

struct ModalRecord {
    QString className;       // "QMessageBox", "SceneMemoryDialog", ...
    QString title;           // window title
    QString text;            // a message box's text; otherwise the dialog's first label
    QString informativeText; // a message box's informative text
    QStringList buttons;     // button texts left to right, mnemonics removed
    QString defaultButton;   // text of the default button, empty when none
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const QWidget *parent = nullptr; // compare only: the window may be gone
    QString answeredWith;            // button text clicked, "Escape", or "action"
};

class ModalResponder : public QObject
{
public:
    ModalResponder() { qApp->installEventFilter(this); }
    ~ModalResponder() override { qApp->removeEventFilter(this); }
    ModalResponder(const ModalResponder &) = delete;
    ModalResponder &operator=(const ModalResponder &) = delete;

    // Scripted answers for the next modal windows, in order.
    void answer(const QString &buttonText) { m_script.push_back({buttonText, nullptr}); }
    void answerEscape() { m_script.push_back({QString(), nullptr}); }
    // The button of that text; Escape for an empty text.
    void answerOrEscape(const QString &buttonText)
    {
        if (buttonText.isEmpty())
            answerEscape();
        else
            answer(buttonText);
    }
    void answerWith(std::function<void(QWidget *window)> action)
    {
        m_script.push_back({QString(), std::move(action)});
    }
    int pendingAnswers() const { return static_cast<int>(m_script.size()); }

    const QList<ModalRecord> &records() const { return m_records; }
    int count() const { return m_records.size(); }
    QList<ModalRecord> take()
    {
        QList<ModalRecord> out;
        out.swap(m_records);
        return out;
    }
    // Windows shown and not answered yet (an action still running).
    int open() const { return m_open; }


protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(object);
        if (!window->isWindow() || !window->isModal())
            return false;
        // The box a slow save shows goes by itself: neither recorded nor answered.
        if (window->inherits("SavingNotice"))
            return false;
        m_records << describe(window);
        const int index = m_records.size() - 1;
        Answer answer;
        if (!m_script.empty()) {
            answer = std::move(m_script.front());
            m_script.pop_front();
        }
        ++m_open;
        QPointer<QWidget> guard(window);
        // Runs inside the window's own event loop, once it is up.
        QTimer::singleShot(0, window,
                           [this, guard, index, answer] { respond(guard, index, answer); });
        return false;
    }

private:
    struct Answer {
        QString button; // empty: Escape
        std::function<void(QWidget *)> action;
    };

    static QString plain(QString text) { return text.remove(QLatin1Char('&')); }

    static QList<QAbstractButton *> buttonsOf(QWidget *window)
    {
        QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                     [](QAbstractButton *b) { return b->isHidden(); }),
                      buttons.end());
        std::stable_sort(buttons.begin(), buttons.end(), [window](auto *a, auto *b) {
            return a->mapTo(window, QPoint()).x() < b->mapTo(window, QPoint()).x();
        });
        return buttons;
    }

    static ModalRecord describe(QWidget *window)
    {
        ModalRecord r;
        r.className = QString::fromLatin1(window->metaObject()->className());
        r.title = window->windowTitle();
        r.parent = window->parentWidget();
        if (auto *box = qobject_cast<QMessageBox *>(window)) {
            r.text = box->text();
            r.informativeText = box->informativeText();
            r.icon = box->icon();
            if (box->defaultButton())
                r.defaultButton = plain(box->defaultButton()->text());
        } else if (auto *label = window->findChild<QLabel *>()) {
            r.text = label->text();
        }
        for (QAbstractButton *button : buttonsOf(window))
            r.buttons << plain(button->text());
        return r;
    }

    void respond(QPointer<QWidget> window, int index, const Answer &answer)
    {
        --m_open;
        if (!window || !window->isVisible())
            return;
        if (answer.action) {
            m_records[index].answeredWith = QStringLiteral("action");
            answer.action(window);
            if (window && window->isVisible())
                QTest::keyClick(window, Qt::Key_Escape);
            return;
        }
        if (!answer.button.isEmpty()) {
            for (QAbstractButton *button : buttonsOf(window)) {
                if (plain(button->text()) == answer.button) {
                    m_records[index].answeredWith = answer.button;
                    button->click();
                    return;
                }
            }
            qWarning("ModalResponder: no button \"%s\"; answering with Escape",
                     qPrintable(answer.button));
        }
        m_records[index].answeredWith = QStringLiteral("Escape");
        QTest::keyClick(window, Qt::Key_Escape);
    }

    std::deque<Answer> m_script;
    QList<ModalRecord> m_records;
    int m_open = 0;
};
