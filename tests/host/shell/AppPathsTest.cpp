// The application directory, its folders and the free space of its volume.
#include "AppPaths.h"
#include "DiskSpace.h"
#include "TempAppDir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(AppPaths, FoldersAreCreatedAndHaveNoTrailingSlash) {
    QTemporaryDir base;
    // The application directory itself may be missing, with missing parents.
    const QString root = base.path() + QStringLiteral("/install/QLM4800");
    for (const QString& given : {root, root + QStringLiteral("/"), root + QStringLiteral("//")}) {
        SetAppRootDirOverride(given);
        EXPECT_EQ(AppRootDir(), root);
        EXPECT_EQ(VehiclesDir(), root + QStringLiteral("/Vehicles"));
        EXPECT_EQ(DownloadsDir(), root + QStringLiteral("/Downloads"));
    }
    SetAppRootDirOverride(QString());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Vehicles")).isDir());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Downloads")).isDir());
}

TEST(AppPaths, DefaultIsTheDirectoryOfTheExecutable) {
    SetAppRootDirOverride(QString());
    EXPECT_EQ(AppRootDir(), QCoreApplication::applicationDirPath());
}

TEST(AppPaths, ATempAppDirPutsBackTheOverrideBeforeIt) {
    TempAppDir outer;
    EXPECT_EQ(AppRootDirOverride(), outer.Path());
    {
        TempAppDir inner;
        EXPECT_EQ(AppRootDirOverride(), inner.Path());
        EXPECT_EQ(AppRootDir(), inner.Path());
    }
    EXPECT_EQ(AppRootDirOverride(), outer.Path());
    EXPECT_EQ(AppRootDir(), outer.Path());
}

TEST(DiskSpace, ReportsTheVolumeOfAnExistingPath) {
    TempAppDir app;
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    ASSERT_TRUE(GetDiskSpace(app.Path(), freeBytes, totalBytes));
    EXPECT_GT(totalBytes, 0u);
    EXPECT_LE(freeBytes, totalBytes);
}

TEST(DiskSpace, FailsForAnEmptyOrMissingPathAndLeavesTheOutputs) {
    TempAppDir app;
    for (const QString& path : {QString(), app.Path() + QStringLiteral("/no/such/folder")}) {
        quint64 freeBytes = 11;
        quint64 totalBytes = 22;
        EXPECT_FALSE(GetDiskSpace(path, freeBytes, totalBytes)) << path.toStdString();
        EXPECT_EQ(freeBytes, 11u);
        EXPECT_EQ(totalBytes, 22u);
    }
}
