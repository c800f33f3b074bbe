// The signature check of a downloaded update item, in place of the maker's
// platform's own assessment.
//
// An item carries in its last 64 bytes an Ed25519 signature, by the maker's
// key, of the message made of the release's header (UpdateRelease: kind and
// announced version) and all bytes before the signature. It passes only when
// the announced version is newer than the one it replaces, it is a regular
// file (not a symbolic link, not a device, pipe or socket), its canonical
// path lies inside the given root, and the signature verifies against the
// public key (PEM). Without a key nothing passes. Once it passes, the
// signature is cut off, so the file is then exactly the maker's build.
#pragma once

#include "updaterelease.h"

#include <QByteArray>
#include <QString>

class UpdateSignature
{
public:
    // Length of an Ed25519 signature (bytes).
    static constexpr int SIGNATURE_BYTES = 64;

    // Checks the item at path and, when it passes, cuts its signature off.
    // False for every failure; the file is then left as it was.
    static bool verifyAndStrip(const QString &path, const QString &root,
                               const QByteArray &publicKeyPem, const UpdateRelease &release);
    // Whether message (the signed message, without its signature) is signed
    // by signature.
    static bool verify(const QByteArray &message, const QByteArray &signature,
                       const QByteArray &publicKeyPem);
};
