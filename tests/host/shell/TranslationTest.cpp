// LoadTranslation: the file of the stored language and country, else en_US,
// else nothing; the texts follow.
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "TempAppDir.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct TranslationCase {
    const char* name;
    // Any value other than 0 is stored, even one the toolkit has no locale for.
    int language;   // 0: not stored
    int country;
    QStringList filesPresent;
    const char* loaded;  // file name loaded, "" for none
    const char* favorites;  // translation of "Favorites" in CollectionView
};

class TranslationTest : public ::testing::TestWithParam<TranslationCase> {
protected:
    // LoadTranslation changes the current directory to the application directory (see the last
    // check of the test), so SetUp saves it and TearDown puts it back.
    void SetUp() override { workingDir_ = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(workingDir_); }

    // This is constructed before SetUp runs, so AppRootDir() already points at a new empty folder
    // for each case.
    TempAppDir appDir_;
    QString workingDir_;
};

TEST_P(TranslationTest, LoadsTheStoredLanguageOrFallsBack) {
    const TranslationCase& c = GetParam();
    // The translations folder is created even when a case copies no files, so the last case tests
    // an empty folder and not a missing one.
    QDir().mkpath(appDir_.FilePath("/translations"));
    for (const QString& name : c.filesPresent) {
        // The compiled .qm files are copied from the built application directory, which
        // QLM_APP_DIR names.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QLM_APP_DIR "/translations/") + name,
                                appDir_.FilePath("/translations/") + name));
    }
    // A language of 0 stores nothing, so LoadTranslation takes its path for when no language is
    // stored.
    if (c.language != 0) {
        SetPreference(QString::fromLatin1(PreferenceKeys::kCurrentLanguageType), c.language);
        SetPreference(QString::fromLatin1(PreferenceKeys::kCurrentCountryType), c.country);
    }

    // Installing an empty translator reports failure.
    EXPECT_EQ(LoadTranslation(), *c.loaded != '\0');

    // When nothing is loaded, the file name is empty and matches the case's "".
    EXPECT_EQ(QFileInfo(LoadedTranslationFile()).fileName(), QString::fromLatin1(c.loaded));
    // Without an installed translator, translate() returns the source text "Favorites".
    EXPECT_EQ(QCoreApplication::translate("CollectionView", "Favorites"), QString::fromUtf8(c.favorites));
    // The application directory is compared in its canonical form, so two spellings of the same
    // folder still match.
    EXPECT_EQ(QDir::currentPath(), QDir(appDir_.Path()).canonicalPath());
}

// The number pairs are QLocale values: 25/44 is Chinese/China, 42/82 is German/Germany, and 1 is
// the C locale.
INSTANTIATE_TEST_SUITE_P(
    Languages, TranslationTest,
    ::testing::Values(
        TranslationCase{"ChineseChina", 25, 44, {"zh_CN.qm", "en_US.qm"}, "zh_CN.qm", "收藏"},
        TranslationCase{"GermanGermany", 42, 82, {"de_DE.qm", "en_US.qm"}, "de_DE.qm", "Favoriten"},
        TranslationCase{"PairWithoutFileFallsBackToEnglish", 42, 82, {"zh_CN.qm", "en_US.qm"}, "en_US.qm",
                        "Favorites"},
        TranslationCase{"NothingStoredIsEnglish", 0, 0, {"zh_CN.qm", "en_US.qm"}, "en_US.qm", "Favorites"},
        // A damaged preference file: numbers the toolkit has no locale for
        // (it would read past its tables) are not handed to it.
        TranslationCase{"LanguagePastTheLastIsEnglish", 100000, 82, {"de_DE.qm", "en_US.qm"}, "en_US.qm",
                        "Favorites"},
        TranslationCase{"CountryPastTheLastIsEnglish", 42, 100000, {"de_DE.qm", "en_US.qm"}, "en_US.qm",
                        "Favorites"},
        TranslationCase{"NegativeLanguageIsEnglish", -5, 82, {"de_DE.qm", "en_US.qm"}, "en_US.qm", "Favorites"},
        TranslationCase{"CLocaleIsEnglish", 1, 0, {"de_DE.qm", "en_US.qm"}, "en_US.qm", "Favorites"},
        TranslationCase{"NoFilesShowTheSourceTexts", 25, 44, {}, "", "Favorites"}),
    [](const ::testing::TestParamInfo<TranslationCase>& info) { return std::string(info.param.name); });

// This checks the build output, not the temporary folder, and there is one .qm file per language
// listed.
TEST(TranslationFilesTest, EveryLanguageOfTheModuleHasACompiledFile) {
    for (const char* locale : {"de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "pl_PL", "pt_PT", "ru_RU", "zh_CN"}) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(QLM_APP_DIR "/translations/%1.qm").arg(QLatin1String(locale))))
            << locale;
    }
}

}  // namespace
