// What an update download is meant to be: the kind of item (the panel's
// package or the unit's firmware updater), the version the update
// information file announced for it ("d.dd", two-digit minor) and the version
// it replaces (the panel's "2.10 0039" or the unit's "1.10").
//
// The maker's signature covers the item together with its kind and announced
// version, so that a server can neither pass one kind off as the other nor
// serve an older signed build. The signed message is
//
//     "kx-tova-" kind "\n" version "\n" item bytes
//
// with kind "panel" or "firmware" and version as announced, e.g.
// "kx-tova-panel\n2.11\n" followed by the package. Neither text can hold a
// line break, so the message splits one way only
// (tools/signupdate/sign-update.sh makes such signatures).
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

struct UpdateRelease {
    enum class Kind { Panel, Firmware };

    Kind kind = Kind::Panel;
    QString version; // announced, "2.11"
    QString current; // replaced, "2.10 0039" or "1.10"

    // "panel" or "firmware".
    QString kindName() const;
    // What precedes the item's bytes in the signed message; empty when the
    // version is no announced version text (no digits, a line break).
    QByteArray signedHeader() const;
    // Whether the announced version is newer than the one it replaces, by
    // the same comparison that offers the update.
    bool isUpgrade() const;
};

Q_DECLARE_METATYPE(UpdateRelease)
