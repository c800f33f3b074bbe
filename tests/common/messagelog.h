// Records Qt's warnings and critical messages for the lifetime
// of the object (from any thread), so that tests can require a quiet run.
// Messages still reach the previous handler. The offscreen platform's notes
// on what it cannot do ("This plugin does not support ...") are not kept.
// One object at a time.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

class MessageLog
{
public:
    MessageLog()
    {
        clear();
        previous() = qInstallMessageHandler(&MessageLog::record);
    }
    ~MessageLog() { qInstallMessageHandler(previous()); }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    // Warnings and critical messages so far.
    QStringList warnings() const
    {
        QMutexLocker lock(&mutex());
        return lines();
    }
    void clear()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if ((type == QtWarningMsg || type == QtCriticalMsg) &&
            !text.startsWith(QLatin1String("This plugin does not support"))) {
            QMutexLocker lock(&mutex());
            lines() << text;
        }
        if (previous())
            previous()(type, context, text);
    }
    static QStringList &lines()
    {
        static QStringList stored;
        return stored;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};
