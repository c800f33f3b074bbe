/*
 * Checks a downloaded update item's Ed25519 signature against a PEM public key and, when it
 * passes, cuts the signature off the file. verifyAndStrip joins the release's signed header to
 * every byte before the file's last 64. It reads those last 64 bytes as the signature and passes
 * both to verify, which parses the key and checks them in one OpenSSL call. The path checks run
 * before anything is read.
 */
#include "updatesignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>

#include <limits>
#include <memory>

namespace {

// These deleters let unique_ptr free the OpenSSL objects on every early return.
struct BioFree {
    void operator()(BIO *bio) const { BIO_free(bio); }
};
struct KeyFree {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

// A regular file by itself, not through a link.
bool isPlainFile(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool liesInside(const QString &path, const QString &root)
{
    const QString canonicalRoot = QDir(root).canonicalPath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The added '/' keeps root "/a/b" from admitting "/a/bc/x" and rejects the root itself; a
    // missing path canonicalises to empty and fails.
    return !canonicalRoot.isEmpty() && !canonical.isEmpty() &&
           canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace

bool UpdateSignature::verify(const QByteArray &message, const QByteArray &signature,
                             const QByteArray &publicKeyPem)
{
    if (publicKeyPem.isEmpty() || signature.size() != SIGNATURE_BYTES)
        return false;
    std::unique_ptr<BIO, BioFree> bio(
        BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()));
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, KeyFree> key(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // A key that parses but is not Ed25519, RSA for example, is refused.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    // Ed25519 takes no separate digest, so the digest argument stays null.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 signs the whole message in one pass.
    return EVP_DigestVerify(
               context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
               size_t(signature.size()), reinterpret_cast<const unsigned char *>(message.constData()),
               size_t(message.size())) == 1;
}

bool UpdateSignature::verifyAndStrip(const QString &path, const QString &root,
                                     const QByteArray &publicKeyPem, const UpdateRelease &release)
{
    const QByteArray header = release.signedHeader();
    if (publicKeyPem.isEmpty() || header.isEmpty() || !release.isUpgrade() || !isPlainFile(path) ||
        !liesInside(path, root))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Ed25519 signs the message in one piece: the header and the item are
    // read into one buffer, once.
    const qint64 size = file.size();
    // At least one item byte must precede the signature; the upper bound keeps the header plus the
    // item within int range. A 1000-byte file gives 936 signed bytes.
    if (size <= SIGNATURE_BYTES || size > std::numeric_limits<int>::max() / 2)
        return false;
    const int signedBytes = int(size) - SIGNATURE_BYTES;
    QByteArray message = header;
    message.resize(header.size() + signedBytes);
    if (file.read(message.data() + header.size(), signedBytes) != signedBytes)
        return false;
    const QByteArray signature = file.read(SIGNATURE_BYTES);
    if (file.error() != QFileDevice::NoError || !verify(message, signature, publicKeyPem))
        return false;
    // Truncating to signedBytes drops the trailing 64 signature bytes and leaves only the item.
    return file.resize(signedBytes);
}
