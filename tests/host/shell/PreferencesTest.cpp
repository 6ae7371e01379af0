// The preference store "/Data/Preference.ini": defaults, conversions, the INI
// layout on disk.
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "TempAppDir.h"

#include <gtest/gtest.h>

// Each test gets a fresh TempAppDir, so "/Data/Preference.ini" starts absent; WriteIni replaces
// the whole file with the given text.
class Preferences : public ::testing::Test {
protected:
    void WriteIni(const QByteArray& text) { app.Write("/Data/Preference.ini", text); }
    TempAppDir app;
};

TEST_F(Preferences, MissingFileReadsAsTheDefaultsAndCreatesNoFile) {
    using namespace PreferenceKeys;
    // With no file every call returns the default it is given, so these numbers pin the default
    // constants, such as language 31 and country 225.
    EXPECT_EQ(GetPreferenceInt(kCurrentLanguageType, kDefaultLanguageType), 31);
    EXPECT_EQ(GetPreferenceInt(kCurrentCountryType, kDefaultCountryType), 225);
    EXPECT_EQ(GetPreferenceInt(kPressureUnit, kDefaultPressureUnit), 0);
    // The same key read with two different defaults gives two results: the default belongs to the
    // caller, not to the key.
    EXPECT_EQ(GetPreferenceInt(kSensorIdFormat, kDefaultSensorIdFormatInViews), 1);
    EXPECT_EQ(GetPreferenceInt(kSensorIdFormat, kDefaultSensorIdFormatInSettings), 0);
    EXPECT_EQ(GetPreferenceString(kFirmwareVersion, QString()), QString());
    EXPECT_FALSE(GetPreferenceBool(kInDiagnosis, false));
    EXPECT_TRUE(GetPreferenceBool(kInUpgrade, true));
    // Reads alone must leave the directory untouched.
    EXPECT_FALSE(QFileInfo::exists(PreferenceFilePath()));
}

TEST_F(Preferences, WritesSectionsFromTheKeyPrefixAndBooleansAsWords) {
    using namespace PreferenceKeys;
    // The section comes from the key: kPressureUnit is written as pressure_unit under [setup],
    // kInDiagnosis as in_dianosis under [dianosis].
    SetPreference(kPressureUnit, 2);
    SetPreference(kInDiagnosis, true);
    SetPreference(kInUpgrade, false);
    SetPreference(kFirmwareVersion, QStringLiteral("V1.0.3"));

    // On disk as soon as the call returns, without any object kept open.
    const QString ini = QString::fromUtf8(app.Read("/Data/Preference.ini"));
    // Each expected text starts at the header and ends with a newline, so the key must be the
    // first line of its section and the value nothing more than shown.
    EXPECT_TRUE(ini.contains(QStringLiteral("[setup]\npressure_unit=2\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("[dianosis]\nin_dianosis=true\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("[upgrade]\nin_upgrade=false\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("[about]\nfirmware_version=V1.0.3\n"))) << ini.toStdString();

    EXPECT_EQ(GetPreferenceInt(kPressureUnit, 0), 2);
    EXPECT_TRUE(GetPreferenceBool(kInDiagnosis, false));
    EXPECT_FALSE(GetPreferenceBool(kInUpgrade, true));
    EXPECT_EQ(GetPreferenceString(kFirmwareVersion, QString()), QStringLiteral("V1.0.3"));
}

// SetPreference writes the file first, then WriteIni rewrites it by hand; the read must see 1, not
// the 0 from the earlier write.
TEST_F(Preferences, EachCallRereadsTheFile) {
    SetPreference(PreferenceKeys::kTemperatureUnit, 0);
    // The padding line makes the rewritten file a different size from the one SetPreference wrote,
    // so a cache keyed on size and time cannot answer with the old content.
    WriteIni("[setup]\ntemperature_unit=1\nextra_padding=xxxxxxxx\n");
    EXPECT_EQ(GetPreferenceInt(PreferenceKeys::kTemperatureUnit, 0), 1);
}

// The settings class caches a parsed file by its size and time, so a file
// rewritten by hand within the same millisecond could read stale; each case
// gets a directory of its own.
TEST(PreferenceConversions, IntegersFallBackToTheDefaultWhenTheTextIsNotOne) {
    // 7 is the default, and it comes back for any text that is not a plain decimal int: empty, a
    // fraction, hex, or 99999999999, which is past the int maximum 2147483647.
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"2", 2}, {"-1", -1}, {"abc", 7}, {"", 7}, {"1.5", 7}, {"0x10", 7}, {"99999999999", 7},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        app.Write("/Data/Preference.ini", QByteArray("[setup]\npressure_unit=") + c.stored + "\n");
        EXPECT_EQ(GetPreferenceInt(PreferenceKeys::kPressureUnit, 7), c.expected) << c.stored;
    }
}

// Any text outside these cases is untested; note that "yes" reads true.
TEST(PreferenceConversions, BooleansFromHandWrittenTexts) {
    const struct {
        const char* stored;
        bool expected;
    } cases[] = {
        {"true", true}, {"false", false}, {"TRUE", true}, {"False", false},
        {"1", true},    {"0", false},     {"", false},    {"yes", true},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        app.Write("/Data/Preference.ini", QByteArray("[dianosis]\nin_dianosis=") + c.stored + "\n");
        // Each text is read with both defaults and must give the same answer, so a stored value
        // always wins, even the empty text, which reads false under default true.
        for (const bool defaultValue : {false, true}) {
            EXPECT_EQ(GetPreferenceBool(PreferenceKeys::kInDiagnosis, defaultValue), c.expected)
                << c.stored << " default " << defaultValue;
        }
    }
}

TEST_F(Preferences, TextsKeepWhatIsStoredEvenWhenEmpty) {
    // The doubled backslash writes a literal escape into the file, which the reader is expected to
    // turn into the code point U+4E2D.
    WriteIni("[about]\nboot_version=\nfirmware_version=V2 \\x4e2d\n");
    // An empty stored value is a value: it reads as empty, not as the default "none".
    EXPECT_EQ(GetPreferenceString(PreferenceKeys::kBootVersion, QStringLiteral("none")), QString());
    EXPECT_EQ(GetPreferenceString(PreferenceKeys::kFirmwareVersion, QString()),
              QString::fromUtf8("V2 \u4e2d"));
    // An integer stored under a text key reads as its digits.
    SetPreference(PreferenceKeys::kBootVersion, 12);
    EXPECT_EQ(GetPreferenceString(PreferenceKeys::kBootVersion, QString()), QStringLiteral("12"));
}

// The key name alone is not enough: pressure_unit under [about] is not kPressureUnit, so that read
// falls back to 0.
TEST_F(Preferences, KeysOfOtherSectionsDoNotMix) {
    WriteIni("[about]\npressure_unit=2\n[setup]\ntemperature_unit=1\n");
    EXPECT_EQ(GetPreferenceInt(PreferenceKeys::kPressureUnit, 0), 0);
    EXPECT_EQ(GetPreferenceInt(PreferenceKeys::kTemperatureUnit, 0), 1);
}

TEST_F(Preferences, DamagedFileReadsAsDefaults) {
    static const char damaged[] = "\xff\xfe[setup\npressure_unit\n=\n\0\0";
    // sizeof minus one drops only the literal's terminating NUL; the explicit length keeps the two
    // embedded NULs, which a plain char pointer would cut off.
    WriteIni(QByteArray(damaged, sizeof damaged - 1));
    EXPECT_EQ(GetPreferenceInt(PreferenceKeys::kPressureUnit, 0), 0);
    // The default passed here is 31 as well, so the check shows only that the call copes with the
    // file and still gives an answer.
    EXPECT_EQ(GetPreferenceInt(PreferenceKeys::kCurrentLanguageType, 31), 31);
}
