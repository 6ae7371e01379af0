/*
 * Loads a PEM RSA public key into an OpenSSL EVP_PKEY and encrypts UTF-8 text with it in PKCS #1
 * v1.5 blocks. ReadPublicKey drops any earlier key, reads the file through read_rsa_public_key and
 * parses it with createRSA; key_ is set only when parsing succeeds. Encrypt needs that key: it
 * sets up one encryption context, encrypts the text piece by piece and returns the Base64 of the
 * joined blocks. The destructor frees key_, which the object holds alone because copying is
 * deleted.
 */
#include "QRSAEncryption.h"

#include "Trace.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace {

// A public key file is a few hundred bytes; anything much larger is not one.
constexpr qint64 kMaxKeyFileBytes = 64 * 1024;

QString OpenSslErrorText() {
    // Takes the oldest error on OpenSSL's error queue for the message and clears the rest, so a
    // later message does not report a stale error.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return QStringLiteral("unknown OpenSSL error");
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

}  // namespace

QRSAEncryption::~QRSAEncryption() {
    EVP_PKEY_free(key_);
}

bool QRSAEncryption::read_rsa_public_key(const QString& path, QByteArray* pem) const {
    QFile file(path);
    // A file over the limit is refused rather than read in part, so the read below gets the whole
    // key text.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxKeyFileBytes) {
        QLM_TRACE("The file opened failed! ", path);
        return false;
    }
    *pem = file.read(kMaxKeyFileBytes);
    return true;
}

bool QRSAEncryption::createRSA(const QByteArray& pem, EVP_PKEY** key) const {
    *key = nullptr;
    // The memory BIO reads pem's bytes in place, so pem must outlive it; the unique_ptr frees it
    // on every return path.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), pem.size()), &BIO_free);
    if (!bio) {
        QLM_TRACE("Failed to create key BIO");
        return false;
    }
    // No pass phrase callback: a public key never has one, and nothing may prompt.
    EVP_PKEY* read = PEM_read_bio_PUBKEY(bio.get(), nullptr, [](char*, int, int, void*) { return 0; }, nullptr);
    // A key of another type parses but is still refused; EVP_PKEY_free does nothing with the null
    // pointer a failed parse leaves.
    if (read == nullptr || EVP_PKEY_get_base_id(read) != EVP_PKEY_RSA) {
        QLM_TRACE("Failed to create RSA ", read == nullptr ? OpenSslErrorText() : QStringLiteral("not an RSA key"));
        EVP_PKEY_free(read);
        // Empties the error queue so this failure is not blamed on a later, unrelated OpenSSL
        // call.
        ERR_clear_error();
        return false;
    }
    *key = read;
    return true;
}

bool QRSAEncryption::ReadPublicKey(const QString& path) {
    // The old key goes first, so a failed read leaves no key rather than the previous one.
    EVP_PKEY_free(key_);
    key_ = nullptr;
    QByteArray pem;
    if (!read_rsa_public_key(path, &pem)) return false;
    return createRSA(pem, &key_);
}

int QRSAEncryption::KeyBytes() const {
    return key_ == nullptr ? 0 : EVP_PKEY_get_size(key_);
}

bool QRSAEncryption::Encrypt(const QString& plain, QString& out) const {
    out.clear();
    const int keyBytes = KeyBytes();
    const QByteArray bytes = plain.toUtf8();
    // The key must leave room for at least one byte after the 11 padding bytes: a 1024-bit key
    // gives k = 128 and pieces of 117 bytes.
    if (keyBytes <= kPkcs1PaddingBytes || bytes.isEmpty()) {
        QLM_TRACE("nothing to encrypt or no key: ", bytes.size(), " bytes, key ", keyBytes, " bytes");
        return false;
    }
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key_, nullptr),
                                                                        &EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0) {
        QLM_TRACE(OpenSslErrorText());
        return false;
    }
    // For a 300-byte text and a 128-byte key the pieces are 117, 117 and 66 bytes, giving three
    // 128-byte blocks, 384 cipher bytes in all.
    const int pieceBytes = keyBytes - kPkcs1PaddingBytes;
    QByteArray cipher;
    QByteArray block(keyBytes, '\0');
    for (int at = 0; at < bytes.size(); at += pieceBytes) {
        const int length = qMin(pieceBytes, bytes.size() - at);
        // Goes in as the room in block and comes back as the bytes written, the key size for RSA.
        size_t blockBytes = static_cast<size_t>(block.size());
        if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(block.data()), &blockBytes,
                             reinterpret_cast<const unsigned char*>(bytes.constData() + at),
                             static_cast<size_t>(length)) <= 0) {
            QLM_TRACE(OpenSslErrorText());
            return false;
        }
        cipher.append(block.constData(), static_cast<int>(blockBytes));
    }
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
    out = QString::fromLatin1(cipher.toBase64());
    return true;
}
