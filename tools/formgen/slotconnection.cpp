/*
 * Swaps uic's one connectSlotsByName call for the form's own and includes that function's header
 * just before the "QT_BEGIN_NAMESPACE" line. Both counts must be exactly one, or it returns
 * nothing, so neither replace can touch a second place.
 */
#include "slotconnection.h"

namespace {

const QByteArray kQtCall("QMetaObject::connectSlotsByName(");
const QByteArray kFormCall("kxform::connectSlotsByName(");
const QByteArray kNamespaceStart("QT_BEGIN_NAMESPACE\n");

} // namespace

QByteArray SlotConnection::byFormTable(const QByteArray &uicOutput)
{
    m_errors.clear();
    if (uicOutput.count(kQtCall) != 1)
        m_errors << QStringLiteral("uic's output does not connect the slots by name once");
    if (uicOutput.count(kNamespaceStart) != 1)
        m_errors << QStringLiteral("uic's output does not open Qt's namespace once");
    if (!m_errors.isEmpty())
        return QByteArray();
    QByteArray text = uicOutput;
    text.replace(kQtCall, kFormCall);
    text.replace(kNamespaceStart, "#include \"slotsbyname.h\"\n\n" + kNamespaceStart);
    return text;
}
