#include "slotsbyname.h"

#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QVector>
#include <QtDebug>

#include <algorithm>
#include <cstring>

namespace kxform {

namespace {

// The signal of sender whose signature the slot's text after "on_<name>_"
// is; failing that, the first signal whose signature starts with it (the
// fallback Qt takes, with its warning when several fit). -1 when none.
int signalFor(const QObject *sender, const char *slot, const char *signal)
{
    const QMetaObject *smo = sender->metaObject();
    const int exact = smo->indexOfSignal(signal);
    if (exact >= 0)
        return exact;
    const size_t length = std::strlen(signal);
    QList<QByteArray> compatible;
    int found = -1;
    for (int m = smo->methodCount() - 1; m >= 0; --m) {
        const QMetaMethod method = smo->method(m);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        if (std::strncmp(method.methodSignature().constData(), signal, length) == 0) {
            found = m;
            compatible.prepend(method.methodSignature());
        }
    }
    if (compatible.size() > 1)
        qWarning() << "QMetaObject::connectSlotsByName: Connecting slot" << slot
                   << "with the first of the following compatible signals:" << compatible;
    return found;
}

} // namespace

void connectSlotsByName(QObject *receiver)
{
    if (!receiver)
        return;
    const QMetaObject *mo = receiver->metaObject();
    const QObjectList objects = receiver->findChildren<QObject *>(QString()) << receiver;
    // Latin-1 name -> places in objects, ascending.
    QHash<QByteArray, QVector<int>> byName;
    byName.reserve(objects.size());
    for (int j = 0; j < objects.size(); ++j) {
        const QByteArray name = objects.at(j)->objectName().toLatin1();
        if (!name.isEmpty())
            byName[name].append(j);
    }

    for (int i = 0; i < mo->methodCount(); ++i) {
        const QByteArray signature = mo->method(i).methodSignature();
        const char *slot = signature.constData();
        if (!signature.startsWith("on_"))
            continue;
        // Every object named by the text between "on_" and one of the
        // underscores after it, in the order of objects.
        QVector<int> candidates;
        for (int end = 4; end < signature.size(); ++end) {
            if (slot[end] != '_')
                continue;
            const auto named = byName.constFind(QByteArray::fromRawData(slot + 3, end - 3));
            if (named != byName.constEnd())
                candidates += *named;
        }
        std::sort(candidates.begin(), candidates.end());

        bool connected = false;
        for (int j : qAsConst(candidates)) {
            const QObject *sender = objects.at(j);
            const int nameLength = sender->objectName().toLatin1().size();
            const int signal = signalFor(sender, slot, slot + nameLength + 4);
            if (signal >= 0 && QMetaObject::connect(sender, signal, receiver, i)) {
                connected = true;
                break;
            }
        }
        if (connected) {
            while (mo->method(i + 1).attributes() & QMetaMethod::Cloned)
                ++i;
        } else if (!(mo->method(i).attributes() & QMetaMethod::Cloned)) {
            const int paren = signature.indexOf('(');
            if (signature.lastIndexOf('_', paren - 1) > 3)
                qWarning("QMetaObject::connectSlotsByName: No matching signal for %s", slot);
        }
    }
}

} // namespace kxform
