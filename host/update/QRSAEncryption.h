// RSA public-key encryption of short texts, for the token of the package query.
//
// Output of Encrypt: Base64 (standard alphabet, with padding) of the cipher
// blocks C1 C2 ... Cn laid end to end. The plain text's UTF-8 bytes are cut
// into pieces of k - 11 bytes (the last one shorter), k being the key's size
// in bytes (128 for a 1024-bit key); Ci is exactly k bytes, the RSA PKCS #1
// v1.5 encryption (block type 2, random padding) of piece i with the public
// key. Decrypting each block with the private key and joining the pieces
// gives the plain text back.
//
// The key is a PEM SubjectPublicKeyInfo ("-----BEGIN PUBLIC KEY-----") holding
// an RSA key. Failures are logged: "The file opened failed!" when the file
// cannot be read, "Failed to create key BIO" or "Failed to create RSA" when
// its text is not such a key, and OpenSSL's error text when encryption fails.
#pragma once

#include <QByteArray>
#include <QString>

typedef struct evp_pkey_st EVP_PKEY;

class QRSAEncryption {
public:
    static constexpr int kPkcs1PaddingBytes = 11;

    QRSAEncryption() = default;
    ~QRSAEncryption();
    QRSAEncryption(const QRSAEncryption&) = delete;
    QRSAEncryption& operator=(const QRSAEncryption&) = delete;

    // Reads the public key from a file or a resource (":/..."); false when
    // there is no usable RSA public key, and the key read before is dropped.
    bool ReadPublicKey(const QString& path);
    // Encrypts a non-empty plain text into Base64 text; false (out emptied)
    // without a key, for an empty text, or when OpenSSL fails.
    bool Encrypt(const QString& plain, QString& out) const;
    // Size of the key in bytes; 0 without a key.
    int KeyBytes() const;

private:
    bool read_rsa_public_key(const QString& path, QByteArray* pem) const;
    bool createRSA(const QByteArray& pem, EVP_PKEY** key) const;

    EVP_PKEY* key_ = nullptr;
};
