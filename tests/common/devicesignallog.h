// Records what a QKxDevice emits, in order, as short text lines, so that tests
// can compare whole sequences:
//   "send <hex bytes>"  a message handed to the worker (sig_kx_send)
//   "read"              a read asked of the worker (sig_kx_recv)
//   "debug <text>", "hz <Hz>", "clocksource <n>", "clocklock <0|1>",
//   "dspmode <n>", "aescbit <n>", "adat <0|1>", "version <n>", "build <n>",
//   "name <text>", "date <text>", "time <text>",
//   "meter <type> <number> <level>", "gr <type> <number> <gain>"
// The connections end with the log.
#pragma once

#include "qkxdevice.h"

#include <QObject>
#include <QStringList>

class DeviceSignalLog
{
public:
    explicit DeviceSignalLog(QKxDevice &device, bool transfers = true)
    {
        QKxDevice *d = &device;
        if (transfers) {
            QObject::connect(d, &QKxDevice::sig_kx_send, &m_context, [this](const QByteArray &m) {
                add("send " + QString::fromLatin1(m.toHex(' ')));
            });
            QObject::connect(d, &QKxDevice::sig_kx_recv, &m_context, [this] { add("read"); });
        }
        QObject::connect(d, &QKxDevice::sig_recv_debug, &m_context,
                         [this](const QString &t) { add("debug " + t); });
        QObject::connect(d, &QKxDevice::sig_recv_hz, &m_context,
                         [this](uint32_t v) { add(num("hz", v)); });
        QObject::connect(d, &QKxDevice::sig_recv_clocksource, &m_context,
                         [this](kxmsg_data_clocksource_t v) { add(num("clocksource", v)); });
        QObject::connect(d, &QKxDevice::sig_recv_clocklock, &m_context,
                         [this](bool v) { add(num("clocklock", v)); });
        QObject::connect(d, &QKxDevice::sig_recv_dspmode, &m_context,
                         [this](kxmsg_data_dspmode_t v) { add(num("dspmode", v)); });
        QObject::connect(d, &QKxDevice::sig_recv_aescbit, &m_context,
                         [this](kxmsg_data_aescbit_t v) { add(num("aescbit", v)); });
        QObject::connect(d, &QKxDevice::sig_recv_adat_x4mode, &m_context,
                         [this](bool v) { add(num("adat", v)); });
        QObject::connect(d, &QKxDevice::sig_recv_version, &m_context,
                         [this](uint16_t v) { add(num("version", v)); });
        QObject::connect(d, &QKxDevice::sig_recv_build, &m_context,
                         [this](uint16_t v) { add(num("build", v)); });
        QObject::connect(d, &QKxDevice::sig_recv_productname, &m_context,
                         [this](const QString &t) { add("name " + t); });
        QObject::connect(d, &QKxDevice::sig_recv_builddate, &m_context,
                         [this](const QString &t) { add("date " + t); });
        QObject::connect(d, &QKxDevice::sig_recv_buildtime, &m_context,
                         [this](const QString &t) { add("time " + t); });
        QObject::connect(
            d, &QKxDevice::sig_recv_meter, &m_context,
            [this](kxmsg_data_ch_t t, uint8_t n, uint32_t v) { add(channel("meter", t, n, v)); });
        QObject::connect(
            d, &QKxDevice::sig_recv_grmeter, &m_context,
            [this](kxmsg_data_ch_t t, uint8_t n, uint32_t v) { add(channel("gr", t, n, v)); });
    }

    const QStringList &lines() const { return m_lines; }
    QStringList take()
    {
        QStringList out;
        out.swap(m_lines);
        return out;
    }
    void clear() { m_lines.clear(); }
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &line : m_lines)
            n += line == prefix || line.startsWith(prefix + ' ') ? 1 : 0;
        return n;
    }
    // Messages handed to the worker, as bytes.
    QList<QByteArray> sent() const
    {
        QList<QByteArray> out;
        for (const QString &line : m_lines) {
            if (line.startsWith(QLatin1String("send ")))
                out << QByteArray::fromHex(line.mid(5).toLatin1());
        }
        return out;
    }

private:
    void add(const QString &line) { m_lines << line; }
    static QString num(const char *name, qint64 v)
    {
        return QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(v);
    }
    static QString channel(const char *name, qint64 t, qint64 n, qint64 v)
    {
        return QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(name)).arg(t).arg(n).arg(v);
    }

    QObject m_context;
    QStringList m_lines;
};
