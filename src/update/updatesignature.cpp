#include "updatesignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>

#include <memory>

namespace {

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
    return !canonicalRoot.isEmpty() && !canonical.isEmpty() &&
           canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace

bool UpdateSignature::verify(const QByteArray &data, const QByteArray &signature,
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
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 signs the whole message in one pass.
    return EVP_DigestVerify(
               context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
               size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
               size_t(data.size())) == 1;
}

bool UpdateSignature::verifyAndStrip(const QString &path, const QString &root,
                                     const QByteArray &publicKeyPem)
{
    if (publicKeyPem.isEmpty() || !isPlainFile(path) || !liesInside(path, root))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray content = file.readAll();
    if (content.size() <= SIGNATURE_BYTES || file.error() != QFileDevice::NoError)
        return false;
    const int signedBytes = content.size() - SIGNATURE_BYTES;
    if (!verify(content.left(signedBytes), content.mid(signedBytes), publicKeyPem))
        return false;
    return file.resize(signedBytes);
}
