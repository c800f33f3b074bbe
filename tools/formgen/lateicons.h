// Icons read when first drawn: uic makes each icon of the form as a plain
// QIcon and adds its picture files, and Qt's engine for files decodes every
// file as it is added, whether the button is ever seen or not (about a
// hundred pictures in setupUi). Each of those icons is made on the form's
// LateIconEngine instead (src/forms/lateiconengine.h), which keeps the file
// names and hands them to Qt's engine when a picture is first needed.
#pragma once

#include <QByteArray>
#include <QStringList>

class LateIcons
{
public:
    // uic's output with each "QIcon <name>;" made "QIcon <name>(new
    // LateIconEngine);" and the engine's header included. Reports in errors()
    // an icon that uic makes another way (a theme icon, one assigned to) or
    // a file added to an icon it did not declare, and then returns nothing.
    QByteArray onLateEngine(const QByteArray &uicOutput);

    const QStringList &errors() const { return m_errors; }

private:
    QStringList m_errors;
};
