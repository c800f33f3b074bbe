// The connection by name through the form's own table: uic ends setupUi
// with QMetaObject::connectSlotsByName, which compares each of the window's
// on_<object>_<signal> slots with every object's name; the form calls
// kxform::connectSlotsByName instead (src/forms/slotsbyname.h), which
// makes the same connections from a table of names made once.
#pragma once

#include <QByteArray>
#include <QStringList>

class SlotConnection
{
public:
    // uic's output with its one "QMetaObject::connectSlotsByName(" call made
    // "kxform::connectSlotsByName(" and that function's header included.
    // Reports in errors() a form without exactly one such call, and then
    // returns nothing.
    QByteArray byFormTable(const QByteArray &uicOutput);

    const QStringList &errors() const { return m_errors; }

private:
    QStringList m_errors;
};
