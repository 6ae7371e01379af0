// The service's check of the token a query carries. The token's format
// belongs to the host: the plain text PREFIX DIGITS is described in
// host/update/UpdateToken.h, its encryption into Base64 cipher blocks in
// host/update/QRSAEncryption.h.
//
// A token is accepted when every block decrypts with the service's private
// key, the joined plain text starts with the prefix and continues with 1 to
// 18 decimal digits and nothing else, that time lies within the largest age on
// either side of the service's clock, and it has not been accepted before (a
// replayed token). Accepted times older than the largest age are forgotten,
// since such a token is refused as stale anyway.
#pragma once

#include <QByteArray>
#include <QString>

#include <set>

typedef struct evp_pkey_st EVP_PKEY;

class TokenCheck {
public:
    static constexpr qint64 kDefaultMaxAgeMs = 300000;

    enum class Verdict {
        Accepted,
        Undecryptable,  // not Base64, not whole blocks, or a block does not decrypt
        WrongPrefix,
        NoTime,         // no decimal time after the prefix
        Stale,
        FromTheFuture,
        Replayed,
    };

    TokenCheck() = default;
    ~TokenCheck();
    TokenCheck(const TokenCheck&) = delete;
    TokenCheck& operator=(const TokenCheck&) = delete;

    // Reads an RSA private key in PEM (PKCS #8 or the traditional RSA form);
    // false with a reason otherwise.
    bool LoadPrivateKey(const QString& path, QString* error);
    void SetPrefix(const QByteArray& prefix) { prefix_ = prefix; }
    void SetMaxAgeMs(qint64 maxAgeMs) { maxAgeMs_ = maxAgeMs; }

    Verdict Check(const QByteArray& base64Token, qint64 nowMs);
    static QString Describe(Verdict verdict);

private:
    bool Decrypt(const QByteArray& cipher, QByteArray* plain) const;

    EVP_PKEY* key_ = nullptr;
    QByteArray prefix_;
    qint64 maxAgeMs_ = kDefaultMaxAgeMs;
    std::set<qint64> seen_;
};
