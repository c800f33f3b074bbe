#include "slotsbyname.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QObject>
#include <QVector>
#include <QtDebug>

#include <algorithm>

namespace kxform {

namespace {

// Qt's own category for the connections it makes by name: its debug lines
// are off unless a logging rule turns them on, and one rule now turns on
// both Qt's and these.
Q_LOGGING_CATEGORY(lcConnections, "qt.core.qmetaobject.connectslotsbyname")

// A sender object whose name the slot's text after "on_" begins with,
// followed by '_': its place in findChildren order and its name's length.
struct Candidate {
    int place;
    int nameLength;
    bool operator<(const Candidate &other) const { return place < other.place; }
};

// A method as the debug line writes it: "&Class::name", or
// "qOverload<types>(&Class::name)" when it has parameters.
QByteArray connectionSignature(const char *className, const QMetaMethod &method)
{
    const QByteArray signature = method.methodSignature();
    const int open = signature.indexOf('(');
    const bool hasParameters = open >= 0 && open < signature.size() - 2;
    QByteArray text;
    if (hasParameters)
        text += "qOverload<" + signature.mid(open + 1, signature.size() - open - 2) + ">(";
    text += '&' + QByteArray(className) + "::" + method.name();
    if (hasParameters)
        text += ')';
    return text;
}

void logConnection(const QMetaMethod &signal, const QByteArray &senderName,
                   const QObject *receiver, int slot)
{
    if (!lcConnections().isDebugEnabled())
        return;
    const QMetaObject *rmo = receiver->metaObject();
    const QByteArray text = "QObject::connect(" + senderName + ", "
        + connectionSignature(signal.enclosingMetaObject()->className(), signal) + ", "
        + receiver->objectName().toLatin1() + ", "
        + connectionSignature(rmo->className(), rmo->method(slot)) + ");";
    qCDebug(lcConnections, "%s", text.constData());
}

// The signal of sender that the slot's text after "on_<name>_" names, as a
// method index of sender's class; -1 when none. First the signal of exactly
// that signature (a default-argument overload stands for its full
// signal); failing that, the first signal whose signature begins with the
// text less its closing parenthesis, so a slot may take fewer parameters
// than its signal (no other check of the parameters: "list(QString"
// begins "list(QStringList)"), warning when several signals fit.
int signalFor(const QObject *sender, const char *slot, const char *signal)
{
    const QMetaObject *smo = sender->metaObject();
    int exact = smo->indexOfSignal(signal);
    if (exact >= 0) {
        while (smo->method(exact).attributes() & QMetaMethod::Cloned)
            --exact;
        return exact;
    }
    // As unsigned, so that an empty text compares whole signatures.
    const uint length = uint(qstrlen(signal)) - 1;
    QList<QByteArray> compatible;
    int found = -1;
    for (int m = smo->methodCount() - 1; m >= 0; --m) {
        const QMetaMethod method = smo->method(m);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        if (qstrncmp(method.methodSignature().constData(), signal, length) == 0) {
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
        QVector<Candidate> candidates;
        for (int end = 4; end < signature.size(); ++end) {
            if (slot[end] != '_')
                continue;
            const auto named = byName.constFind(QByteArray::fromRawData(slot + 3, end - 3));
            if (named == byName.constEnd())
                continue;
            for (int j : *named)
                candidates.append({j, end - 3});
        }
        std::sort(candidates.begin(), candidates.end());

        bool connected = false;
        for (const Candidate &candidate : qAsConst(candidates)) {
            const QObject *sender = objects.at(candidate.place);
            const int signal = signalFor(sender, slot, slot + candidate.nameLength + 4);
            if (signal >= 0 && QMetaObject::connect(sender, signal, receiver, i)) {
                logConnection(sender->metaObject()->method(signal),
                              signature.mid(3, candidate.nameLength), receiver, i);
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
