// Helpers of the form tests: the messages Qt prints while a form is built,
// shown and painted, and the one it may print; an object found by name.
#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The Output page's style sheet names a picture that the resources
// deliberately lack (the routing pages cover the page); Qt says so each time
// the sheet is applied. No other message is expected.
inline const QString kMissingOutputPicture =
    QStringLiteral("Could not create pixmap from :/Resource/Tova_output_D-Mixer-1_20140606.png");

// Records every warning and critical message while it lives.
class MessageLog
{
public:
    MessageLog()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageLog::handle);
    }
    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    // The messages other than the expected one about the Output picture.
    QStringList unexpected() const
    {
        QMutexLocker lock(&m_mutex);
        QStringList out;
        for (const QString &m : m_messages)
            if (m != kMissingOutputPicture)
                out << m;
        return out;
    }
    int count(const QString &message) const
    {
        QMutexLocker lock(&m_mutex);
        return m_messages.count(message);
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtDebugMsg || type == QtInfoMsg || !s_current)
            return;
        QMutexLocker lock(&s_current->m_mutex);
        s_current->m_messages << message;
    }

    static inline MessageLog *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};

// The one descendant of root named name, as a T; null where there is none,
// more than one, or one of another class.
template <typename T = QObject>
T *uniqueChild(const QObject &root, const QString &name)
{
    const QList<QObject *> found = root.findChildren<QObject *>(name);
    return found.size() == 1 ? qobject_cast<T *>(found.front()) : nullptr;
}
