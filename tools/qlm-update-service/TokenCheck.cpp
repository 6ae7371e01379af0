/*
 * Checks query tokens against an RSA private key held through OpenSSL. Check decodes the Base64,
 * Decrypt splits the cipher into key-sized blocks and removes PKCS #1 v1.5 padding from each, and
 * Check then reads the decimal time and records it in seen_, which is kept across calls. Until
 * LoadPrivateKey has succeeded, Decrypt fails and every token is Undecryptable.
 */
#include "TokenCheck.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace {

// The least padding a PKCS #1 v1.5 block carries; a key whose block is not larger than this leaves
// no room for plain text.
constexpr int kPkcs1Overhead = 11;
// Eighteen digits stay below 10^18, within qint64, so the digit loop in Check cannot overflow.
constexpr int kMaxTimeDigits = 18;

QString OpenSslError() {
    char text[256] = {};
    // The earliest queued error is reported, and the rest are cleared so they do not surface on a
    // later call.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return QStringLiteral("unknown OpenSSL error");
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

}  // namespace

TokenCheck::~TokenCheck() {
    EVP_PKEY_free(key_);
}

// On any failure key_ is left as it was.
bool TokenCheck::LoadPrivateKey(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray pem = file.readAll();
    // The BIO reads pem's bytes in place, and pem is declared first, so it outlives the BIO.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), pem.size()), &BIO_free);
    if (!bio) {
        *error = OpenSslError();
        return false;
    }
    // No pass phrase callback: an encrypted key is refused instead of prompting.
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, [](char*, int, int, void*) { return 0; }, nullptr);
    if (key == nullptr) {
        *error = QStringLiteral("%1 holds no usable private key: %2").arg(path, OpenSslError());
        return false;
    }
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        *error = QStringLiteral("%1 is not an RSA key").arg(path);
        return false;
    }
    // A key loaded earlier is freed and replaced.
    EVP_PKEY_free(key_);
    key_ = key;
    return true;
}

bool TokenCheck::Decrypt(const QByteArray& cipher, QByteArray* plain) const {
    if (key_ == nullptr) return false;
    const int blockBytes = EVP_PKEY_get_size(key_);
    // With a 2048-bit key blockBytes is 256, so a 512-byte cipher is two blocks and a 300-byte
    // cipher is refused.
    if (blockBytes <= kPkcs1Overhead || cipher.isEmpty() || cipher.size() % blockBytes != 0) return false;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key_, nullptr),
                                                                        &EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_decrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0) {
        ERR_clear_error();
        return false;
    }
    QByteArray result;
    QByteArray piece(blockBytes, '\0');
    for (int at = 0; at < cipher.size(); at += blockBytes) {
        // Reset for every block, because the decrypt call overwrites it with the length of that
        // block's plain text.
        size_t pieceBytes = static_cast<size_t>(piece.size());
        if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(piece.data()), &pieceBytes,
                             reinterpret_cast<const unsigned char*>(cipher.constData() + at),
                             static_cast<size_t>(blockBytes)) <= 0) {
            ERR_clear_error();
            return false;
        }
        result.append(piece.constData(), static_cast<int>(pieceBytes));
    }
    *plain = result;
    return true;
}

TokenCheck::Verdict TokenCheck::Check(const QByteArray& base64Token, qint64 nowMs) {
    const auto decoded = QByteArray::fromBase64Encoding(base64Token, QByteArray::AbortOnBase64DecodingErrors);
    QByteArray plain;
    if (!decoded || !Decrypt(*decoded, &plain)) return Verdict::Undecryptable;
    if (!plain.startsWith(prefix_)) return Verdict::WrongPrefix;
    const QByteArray digits = plain.mid(prefix_.size());
    if (digits.isEmpty() || digits.size() > kMaxTimeDigits) return Verdict::NoTime;
    qint64 timeMs = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return Verdict::NoTime;
        timeMs = timeMs * 10 + (c - '0');
    }
    // The window is inclusive on both sides: with a largest age of 300000 and now 1000000, times
    // from 700000 to 1300000 pass.
    if (timeMs < nowMs - maxAgeMs_) return Verdict::Stale;
    if (timeMs > nowMs + maxAgeMs_) return Verdict::FromTheFuture;

    // Times before the window can only be refused as stale now, so forgetting them keeps the set
    // small. Tokens are told apart only by their time, so a second token carrying an accepted
    // millisecond is Replayed.
    seen_.erase(seen_.begin(), seen_.lower_bound(nowMs - maxAgeMs_));
    if (!seen_.insert(timeMs).second) return Verdict::Replayed;
    return Verdict::Accepted;
}

// The text is appended to the refusal message of a query answer.
QString TokenCheck::Describe(Verdict verdict) {
    switch (verdict) {
        case Verdict::Accepted: return QStringLiteral("accepted");
        case Verdict::Undecryptable: return QStringLiteral("the token cannot be decrypted");
        case Verdict::WrongPrefix: return QStringLiteral("the token has the wrong prefix");
        case Verdict::NoTime: return QStringLiteral("the token carries no time");
        case Verdict::Stale: return QStringLiteral("the token is too old");
        case Verdict::FromTheFuture: return QStringLiteral("the token's time lies in the future");
        case Verdict::Replayed: return QStringLiteral("the token was used before");
    }
    return QString();
}
