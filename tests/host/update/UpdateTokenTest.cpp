// Where the query's token prefix, public key and service address come from:
// the preferences when set, else what the build put into the program.
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "QRSAEncryption.h"
#include "TempAppDir.h"
#include "TraceLines.h"
#include "UpdateToken.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// An unreadable file gives empty bytes, so two absent files would compare equal; the check that
// the built-in key is not empty rules that out.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(UpdateToken, UsesTheBuildsPrefixKeyAndOemAddressWhenNoPreferenceIsSet) {
    // No preference is set in the fresh application folder, so each value comes from the build.
    TempAppDir app;
    EXPECT_EQ(UpdateToken::Prefix(), QStringLiteral(QLM_UPDATE_TOKEN_PREFIX));
    // The built-in prefix is twelve characters long.
    EXPECT_EQ(UpdateToken::Prefix().size(), 12);
    // The plain text is the prefix with the number written straight after it, with no separator.
    EXPECT_EQ(UpdateToken::PlainText(Q_INT64_C(1767225600000)), QStringLiteral(QLM_UPDATE_TOKEN_PREFIX "1767225600000"));

    // The resource holds exactly the key file the build was configured with.
    EXPECT_EQ(UpdateToken::PublicKeyPath(), QStringLiteral(":/Resources/files/rsa_public_key.pem"));
    const QByteArray builtIn = ReadAll(UpdateToken::PublicKeyPath());
    EXPECT_FALSE(builtIn.isEmpty());
    // The resource copy matches the key file configured for the build byte for byte.
    EXPECT_EQ(builtIn, ReadAll(QStringLiteral(QLM_UPDATE_PUBLIC_KEY)));
    QRSAEncryption encryption;
    EXPECT_TRUE(encryption.ReadPublicKey(UpdateToken::PublicKeyPath()));
    // With a readable key the encrypted token is not empty.
    EXPECT_FALSE(UpdateToken::Encrypted(Q_INT64_C(1767225600000)).isEmpty());

    const QString oemAddress =
        QSettings(QStringLiteral(QLM_SOURCE_DIR "/resources/files/OEM.ini"), QSettings::IniFormat)
            .value(QStringLiteral("oem/url_api"))
            .toString();
    EXPECT_FALSE(oemAddress.isEmpty());
    EXPECT_EQ(UpdateToken::ServiceUrl(), oemAddress);
}

TEST(UpdateToken, PreferencesReplaceTheBuiltInValues) {
    TempAppDir app;
    // Each of the three preferences takes the place of its built-in value; the key file is only
    // named here, never read.
    SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateTokenPrefix), QStringLiteral("ABCDEFGHIJKL"));
    SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateServiceUrl), QStringLiteral("http://127.0.0.1:9"));
    SetPreference(QString::fromLatin1(PreferenceKeys::kUpdatePublicKey), app.FilePath(QStringLiteral("/key.pem")));
    EXPECT_EQ(UpdateToken::PlainText(42), QStringLiteral("ABCDEFGHIJKL42"));
    EXPECT_EQ(UpdateToken::ServiceUrl(), QStringLiteral("http://127.0.0.1:9"));
    EXPECT_EQ(UpdateToken::PublicKeyPath(), app.FilePath(QStringLiteral("/key.pem")));
}

TEST(UpdateToken, AKeyThatCannotBeReadGivesAnEmptyTokenAndSaysWhy) {
    TempAppDir app;
    // The preference names a key file that does not exist in the application folder.
    SetPreference(QString::fromLatin1(PreferenceKeys::kUpdatePublicKey), app.FilePath(QStringLiteral("/absent.pem")));
    // Made before the query whose failure line is looked for at the end.
    TraceLines trace;
    const QueryNoSNSoftwareParam param = UpdateToken::QueryParams(Q_INT64_C(1767225600000));
    // Without a key the token is empty, while the fixed fields of the query are still filled.
    EXPECT_TRUE(param.getToken().isEmpty());
    EXPECT_EQ(param.getUser_id(), 100000);
    EXPECT_EQ(param.getProduct_name(), QStringLiteral("QLM4800"));
    EXPECT_TRUE(trace.Has(QStringLiteral("QRSAEncryption::read_rsa_public_key"), QStringLiteral("The file opened failed!")));
}

}  // namespace
