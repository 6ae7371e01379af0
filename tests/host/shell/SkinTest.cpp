// LoadSkin and ReadStyleSheet: a skin file replaces the built-in resources
// entirely; a missing or broken one changes nothing.
#include "Skin.h"
#include "TempAppDir.h"

#include <QFile>
#include <QResource>

#include <gtest/gtest.h>

namespace {

// TearDown first drops a skin a test registered, then restores the built-in resources, so later
// tests start from the built-in set.
class SkinTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Unregisters with the empty resource root, matching the one LoadSkin is expected to use.
        if (!skinPath_.isEmpty()) QResource::unregisterResource(skinPath_, QString());
        RestoreBuiltInResources();
    }
    // Writes the content to niks/niks.rcc under the temporary app directory, the place
    // LoadSkin(appDir_.Path()) looks, and returns its full path.
    QString InstallSkin(const QByteArray& content) {
        appDir_.Write("/niks/niks.rcc", content);
        return appDir_.FilePath("/niks/niks.rcc");
    }

    TempAppDir appDir_;
    QString skinPath_;
};

// Returns empty when the file cannot be opened; the caller asserts on that, so a missing test skin
// fails plainly instead of looking like a skin that does not load.
QByteArray TestSkin() {
    QFile file(QStringLiteral(QLM_TEST_SKIN));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SkinTest, BuiltInResourcesHoldTheStyleSheetAndThePictures) {
    const QString styleSheet = ReadStyleSheet();
    EXPECT_TRUE(styleSheet.contains(QStringLiteral("QPushButton#FuncButton")));
    EXPECT_TRUE(styleSheet.contains(QStringLiteral("QLabel#CheckDeviece_Image")));
    // Files from the top level and from several subfolders, so the whole built-in tree is checked.
    for (const char* path : {":/Resources/logo.png", ":/Resources/loading.gif", ":/Resources/ic_launcher.ico",
                             ":/Resources/images/busy.png", ":/Resources/LanguageIcon/zh_CN.png",
                             ":/Resources/files/OEM.ini", ":/Resources/Config/AppConfig.json"}) {
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(path))) << path;
    }
}

TEST_F(SkinTest, ASkinReplacesEveryBuiltInResource) {
    const QByteArray skin = TestSkin();
    ASSERT_FALSE(skin.isEmpty());
    // The path is stored before LoadSkin so that TearDown unregisters it even when a later check
    // fails.
    skinPath_ = InstallSkin(skin);
    ASSERT_TRUE(LoadSkin(appDir_.Path()));
    EXPECT_TRUE(ReadStyleSheet().contains(QStringLiteral("/* test skin */")));
    // The skin has no pictures, and the built-in ones are gone.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/Resources/logo.png")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/Resources/Config/AppConfig.json")));
}

TEST_F(SkinTest, NoSkinFileChangesNothing) {
    EXPECT_FALSE(LoadSkin(appDir_.Path()));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/Resources/logo.png")));
}

TEST_F(SkinTest, ASkinThatCannotBeRegisteredChangesNothing) {
    // skinPath_ stays empty here, so TearDown only restores the built-in resources.
    InstallSkin("not a resource file");
    EXPECT_FALSE(LoadSkin(appDir_.Path()));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/Resources/logo.png")));
    EXPECT_TRUE(ReadStyleSheet().contains(QStringLiteral("QPushButton#FuncButton")));
}

TEST_F(SkinTest, AFolderNamedLikeTheSkinIsNoSkin) {
    // mkpath makes a directory at the very path the skin file would have.
    QDir().mkpath(appDir_.FilePath("/niks/niks.rcc"));
    EXPECT_FALSE(LoadSkin(appDir_.Path()));
}

}  // namespace
