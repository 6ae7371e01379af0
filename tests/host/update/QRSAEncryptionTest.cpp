// The token encryption against OpenSSL's own decryption with the private key:
// plain texts of every length around the block boundary come back whole, and
// every kind of unusable key file fails with its logged reason.
#include "QRSAEncryption.h"
#include "TraceLines.h"

#include <QFile>
#include <QTemporaryDir>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// One RSA key pair per size for the whole run; generation is the slow part.
EVP_PKEY* RsaKey(unsigned bits) {
    // The static cache is keyed by bit size and lives until the program exits, so the round-trip
    // cases, the broken-key cases and kGoodPem all share the same 1024-bit key; a failed
    // generation is cached as null, which the round-trip test asserts against.
    static std::map<unsigned, KeyPtr> keys;
    auto it = keys.find(bits);
    if (it == keys.end()) it = keys.emplace(bits, KeyPtr(EVP_RSA_gen(bits), &EVP_PKEY_free)).first;
    return it->second.get();
}

// Writes the key as PEM into a memory BIO and copies the bytes out before the BIO is freed;
// publicPart selects the public key block, otherwise an unencrypted private key.
QByteArray Pem(EVP_PKEY* key, bool publicPart) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (publicPart) {
        PEM_write_bio_PUBKEY(bio.get(), key);
    } else {
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    }
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, static_cast<int>(size));
}

// The path is returned whether or not the write succeeded; an empty content still creates an empty
// file, which the "empty" broken-key case relies on.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(content);
    return path;
}

// Each block decrypted with the private key; empty when one does not decrypt.
QByteArray DecryptBlocks(EVP_PKEY* key, const QByteArray& cipher, int* blocks) {
    // Each RSA cipher block is exactly the key size in bytes, e.g. 128 for a 1024-bit key, so a
    // length that is not a multiple of it cannot be decrypted block by block.
    const int blockBytes = EVP_PKEY_get_size(key);
    *blocks = cipher.size() / blockBytes;
    if (cipher.size() % blockBytes != 0) return QByteArray();
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key, nullptr),
                                                                        &EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(context.get());
    // PKCS#1 v1.5 padding is what this decryption expects, so the test only passes if the
    // encryption pads the same way.
    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
    QByteArray plain;
    for (int at = 0; at < cipher.size(); at += blockBytes) {
        // The buffer is one block long, the most a decryption can return; length comes back as the
        // piece's real size, and only that many bytes are appended.
        QByteArray piece(blockBytes, '\0');
        size_t length = static_cast<size_t>(piece.size());
        if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(piece.data()), &length,
                             reinterpret_cast<const unsigned char*>(cipher.constData() + at),
                             static_cast<size_t>(blockBytes)) <= 0) {
            return QByteArray();
        }
        plain.append(piece.constData(), static_cast<int>(length));
    }
    return plain;
}

struct RoundTrip {
    unsigned bits;
    QString plain;
};

class QRSAEncryptionRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(QRSAEncryptionRoundTrip, EachBlockDecryptsToItsPieceAndTheJoinedPiecesAreThePlainText) {
    const RoundTrip& trip = GetParam();
    EVP_PKEY* key = RsaKey(trip.bits);
    ASSERT_NE(key, nullptr);
    QTemporaryDir dir;
    QRSAEncryption encryption;
    ASSERT_TRUE(encryption.ReadPublicKey(WriteFile(dir, QStringLiteral("public.pem"), Pem(key, true))));
    // A 1024-bit modulus gives 128 key bytes and a 2048-bit modulus gives 256.
    const int keyBytes = static_cast<int>(trip.bits / 8);
    EXPECT_EQ(encryption.KeyBytes(), keyBytes);

    QString base64;
    ASSERT_TRUE(encryption.Encrypt(trip.plain, base64));
    // AbortOnBase64DecodingErrors makes any stray character fail the decode instead of being
    // skipped.
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_TRUE(decoded);
    const QByteArray cipher = *decoded;
    const int plainBytes = trip.plain.toUtf8().size();
    // PKCS#1 v1.5 padding uses 11 bytes of each block, which leaves 117 plain bytes for a 1024-bit
    // key and 245 for a 2048-bit key.
    const int pieceBytes = keyBytes - 11;
    int blocks = 0;
    // Comparing UTF-8 bytes checks that pieces split inside a multi-byte character still rejoin to
    // the same text.
    EXPECT_EQ(DecryptBlocks(key, cipher, &blocks), trip.plain.toUtf8());
    // Blocks are the plain bytes rounded up to whole pieces: 118 bytes give (118 + 116) / 117 = 2,
    // while 117 bytes give 1.
    EXPECT_EQ(blocks, (plainBytes + pieceBytes - 1) / pieceBytes);
    EXPECT_EQ(cipher.size(), blocks * keyBytes);

    // Random padding: the same text never gives the same cipher text twice.
    QString again;
    ASSERT_TRUE(encryption.Encrypt(trip.plain, again));
    EXPECT_NE(again, base64);
}

// For 2048-bit keys, 245 and 246 are exactly one block and one byte past it. The 100 two-byte
// characters are 200 UTF-8 bytes, so the first 117-byte piece ends between the two bytes of the
// 59th character.
INSTANTIATE_TEST_SUITE_P(
    PlainTextsAroundTheBlockSize, QRSAEncryptionRoundTrip,
    ::testing::Values(RoundTrip{1024, QStringLiteral("Q")},
                      RoundTrip{1024, QStringLiteral("QLM4800TOKEN1767225600000")},
                      RoundTrip{1024, QString(116, QLatin1Char('a'))},   // one byte short of a block
                      RoundTrip{1024, QString(117, QLatin1Char('b'))},   // exactly one block
                      RoundTrip{1024, QString(118, QLatin1Char('c'))},   // one byte into the second
                      RoundTrip{1024, QString(234, QLatin1Char('d'))},   // exactly two blocks
                      RoundTrip{1024, QString(1000, QLatin1Char('e'))},
                      // Two-byte characters that a block boundary cuts in half.
                      RoundTrip{1024, QString(100, QChar(0x00E9))},
                      RoundTrip{2048, QStringLiteral("QLM4800TOKEN1767225600000")},
                      RoundTrip{2048, QString(245, QLatin1Char('f'))},
                      RoundTrip{2048, QString(246, QLatin1Char('g'))}));

// When missing is set, the path is never written; otherwise the content is written even when
// empty. function is matched against a trace line's second field, and reason against its message.
struct BrokenKey {
    const char* name;
    QByteArray content;  // empty and missing: no file at all
    bool missing;
    const char* function;
    const char* reason;
};

// A well-formed PEM public key whose type is not RSA; it is expected to fail with its own reason
// rather than the generic creation failure.
QByteArray EcPublicKey() {
    KeyPtr key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    return Pem(key.get(), true);
}

class QRSAEncryptionBrokenKey : public ::testing::TestWithParam<BrokenKey> {};

TEST_P(QRSAEncryptionBrokenKey, IsRefusedWithItsReasonAndNothingIsEncrypted) {
    const BrokenKey& broken = GetParam();
    QTemporaryDir dir;
    QRSAEncryption encryption;
    // A good key first: a failed read must not leave it in use.
    ASSERT_TRUE(encryption.ReadPublicKey(WriteFile(dir, QStringLiteral("good.pem"), Pem(RsaKey(1024), true))));

    const QString path = broken.missing ? dir.filePath(QStringLiteral("absent.pem"))
                                        : WriteFile(dir, QStringLiteral("broken.pem"), broken.content);
    // Created right before the failing read, so the collected lines come only from that read; the
    // constructor clears the shared store.
    TraceLines trace;
    EXPECT_FALSE(encryption.ReadPublicKey(path));
    EXPECT_TRUE(trace.Has(QString::fromLatin1(broken.function), QString::fromLatin1(broken.reason)))
        << trace.All().join(QLatin1Char('\n')).toStdString();

    // Pre-filled so the test can see that a failed Encrypt clears its output.
    QString out = QStringLiteral("left over");
    EXPECT_FALSE(encryption.Encrypt(QStringLiteral("QLM4800TOKEN1767225600000"), out));
    EXPECT_TRUE(out.isEmpty());
}

// Built during static initialisation from the cached key; the truncated and damaged cases cut or
// overwrite copies of its bytes.
const QByteArray kGoodPem = Pem(RsaKey(1024), true);

// Case names come from the name field, so a failure is reported as, e.g., body_damaged. That case
// overwrites bytes 40 to 47, which lie past the 27-byte first line, inside the Base64 body.
// private_key is valid PEM of the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfUnusableKey, QRSAEncryptionBrokenKey,
    ::testing::Values(
        BrokenKey{"missing", {}, true, "QRSAEncryption::read_rsa_public_key", "The file opened failed!"},
        BrokenKey{"empty", {}, false, "QRSAEncryption::createRSA", "Failed to create RSA"},
        BrokenKey{"not_pem", "this is no key\n", false, "QRSAEncryption::createRSA", "Failed to create RSA"},
        BrokenKey{"truncated", kGoodPem.left(kGoodPem.size() / 2), false, "QRSAEncryption::createRSA",
                  "Failed to create RSA"},
        BrokenKey{"body_damaged", QByteArray(kGoodPem).replace(40, 8, "AAAAAAAA"), false,
                  "QRSAEncryption::createRSA", "Failed to create RSA"},
        BrokenKey{"private_key", Pem(RsaKey(1024), false), false, "QRSAEncryption::createRSA",
                  "Failed to create RSA"},
        BrokenKey{"ec_key", EcPublicKey(), false, "QRSAEncryption::createRSA", "not an RSA key"}),
    [](const ::testing::TestParamInfo<BrokenKey>& info) { return std::string(info.param.name); });

// Encrypt fails both without a key and, once a key is read, with an empty text; the second failure
// also leaves out empty.
TEST(QRSAEncryption, EncryptsNothingWithoutAKeyOrWithoutText) {
    QRSAEncryption encryption;
    QString out;
    EXPECT_FALSE(encryption.Encrypt(QStringLiteral("QLM4800TOKEN1"), out));
    QTemporaryDir dir;
    ASSERT_TRUE(encryption.ReadPublicKey(WriteFile(dir, QStringLiteral("public.pem"), Pem(RsaKey(1024), true))));
    EXPECT_FALSE(encryption.Encrypt(QString(), out));
    EXPECT_TRUE(out.isEmpty());
}

}  // namespace
