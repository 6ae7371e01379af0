// Version texts written by the installer and read by the host.
#include "TempAppDir.h"
#include "VersionFiles.h"

#include <gtest/gtest.h>

TEST(VersionFiles, MissingFilesGiveEmptyTexts) {
    // A new TempAppDir holds no version files, so each reader returns an empty string.
    TempAppDir app;
    EXPECT_EQ(ReadAppVersion(), QString());
    EXPECT_EQ(ReadVehicleVersion(), QString());
    EXPECT_EQ(ReadTpmsLibVersion(), QString());
}

TEST(VersionFiles, PlainTextFilesAreReadWholeWithLineEndsAsNewlines) {
    const struct {
        const char* content;
        const char* expected;
    } cases[] = {
        {"V1.2.0", "V1.2.0"},
        {"V1.2.0\nbuild 17", "V1.2.0\nbuild 17"},
        {"V1.2.0\r\nbuild 17\r\n", "V1.2.0\nbuild 17\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Each case gets its own directory, so no file is left over from the case before.
        TempAppDir app;
        app.Write("/Vehicles/TPMS/version.txt", c.content);
        // The "lib " prefix makes the two files differ, so each reader is shown to read its own
        // path.
        app.Write("/Vehicles/TpmsLib/version.txt", QByteArray("lib ") + c.content);
        EXPECT_EQ(ReadVehicleVersion(), QString::fromUtf8(c.expected)) << c.content;
        EXPECT_EQ(ReadTpmsLibVersion(), QStringLiteral("lib ") + QString::fromUtf8(c.expected)) << c.content;
    }
}

// The file is read as INI: a key before any section header belongs to General, a key in another
// section is not found, and any other key name gives an empty string.
TEST(VersionFiles, AppVersionIsVersionNameOfTheGeneralSection) {
    const struct {
        const char* content;
        const char* expected;
    } cases[] = {
        {"VersionName=V1.0.8\n", "V1.0.8"},
        {"[General]\nVersionName=V1.0.9\n", "V1.0.9"},
        {"[other]\nVersionName=V9\n", ""},
        {"Version=V1\n", ""},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        app.Write("/Version.txt", c.content);
        EXPECT_EQ(ReadAppVersion(), QString::fromUtf8(c.expected)) << c.content;
    }
}
