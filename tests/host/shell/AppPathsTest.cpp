// The application directory, its folders and the free space of its volume.
#include "AppPaths.h"
#include "DiskSpace.h"
#include "TempAppDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AppPaths, FoldersAreCreatedAndHaveNoTrailingSlash) {
    QTemporaryDir base;
    // The application directory itself may be missing, with missing parents.
    const QString root = base.path() + QStringLiteral("/install/QLM4800");
    // The root is given with zero, one and two trailing slashes. Every form must come back as the
    // same root without a slash, and Vehicles and Downloads are joined onto that root.
    for (const QString& given : {root, root + QStringLiteral("/"), root + QStringLiteral("//")}) {
        SetAppRootDirOverride(given);
        EXPECT_EQ(AppRootDir(), root);
        EXPECT_EQ(VehiclesDir(), root + QStringLiteral("/Vehicles"));
        EXPECT_EQ(DownloadsDir(), root + QStringLiteral("/Downloads"));
    }
    // Clearing the override does not remove anything. The isDir checks show that asking for the
    // paths created the folders, missing parents included.
    SetAppRootDirOverride(QString());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Vehicles")).isDir());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Downloads")).isDir());
}

// An empty override makes the root fall back to the executable's directory.
TEST(AppPaths, DefaultIsTheDirectoryOfTheExecutable) {
    SetAppRootDirOverride(QString());
    EXPECT_EQ(AppRootDir(), QCoreApplication::applicationDirPath());
}

// A TempAppDir sets the override to its own path while it lives. When it is destroyed it restores
// the override that was there before, so nested scopes stack and unwind in order.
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

// Sets XDG_DATA_HOME for the life of the object, and puts back what was there.
class ScopedDataHome {
public:
    // The constructor records whether the variable was set at all, not just its value. This lets
    // the destructor unset a variable that was unset before, instead of leaving it set to an empty
    // value.
    explicit ScopedDataHome(const QString& path)
        : had_(qEnvironmentVariableIsSet("XDG_DATA_HOME")), previous_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }
    ~ScopedDataHome() {
        if (had_) {
            qputenv("XDG_DATA_HOME", previous_);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    }

private:
    const bool had_;
    const QByteArray previous_;
};

// Where Data and Downloads go: inside a writable application directory (the
// portable folder, the build tree), in "$XDG_DATA_HOME/qlm4800" when the
// application directory is read-only (an installed package). The read-only
// case holds for the superuser too, who could write into the folder anyway.
TEST(AppPaths, WritableFoldersFollowTheWritabilityOfTheApplicationDirectory) {
    struct Case {
        const char* name;
        bool readOnlyRoot;
    };
    // Both cases run the same checks and differ only in whether the application directory has
    // write permission.
    for (const Case& c : {Case{"writable", false}, Case{"read-only", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir base;
        const QString root = base.path() + QStringLiteral("/app");
        const QString dataHome = base.path() + QStringLiteral("/home/.local/share");
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Vehicles")));
        if (c.readOnlyRoot) {
            // Every write bit is cleared and the read and execute bits are kept, so the folder can
            // still be listed but not written.
            ASSERT_TRUE(QFile::setPermissions(root, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        }
        // The data home points inside the temporary base, so the read-only case writes nothing
        // outside it.
        ScopedDataHome home(dataHome);
        SetAppRootDirOverride(root);

        // For example, the read-only case expects base/home/.local/share/qlm4800, while the
        // writable case expects root itself.
        const QString expected = c.readOnlyRoot ? dataHome + QStringLiteral("/qlm4800") : root;
        // AppRootDir and VehiclesDir stay on the root in both cases; only the writable folders
        // move.
        EXPECT_EQ(AppRootDir(), root);
        EXPECT_EQ(VehiclesDir(), root + QStringLiteral("/Vehicles"));
        EXPECT_EQ(WritableRootDir(), expected);
        EXPECT_EQ(DataDir(), expected + QStringLiteral("/Data"));
        EXPECT_EQ(DownloadsDir(), expected + QStringLiteral("/Downloads"));
        EXPECT_TRUE(QFileInfo(expected + QStringLiteral("/Data")).isDir());
        EXPECT_TRUE(QFileInfo(expected + QStringLiteral("/Downloads")).isDir());
        // The other place is left alone.
        EXPECT_EQ(QFileInfo::exists(root + QStringLiteral("/Data")), !c.readOnlyRoot);
        // The data home exists only in the read-only case, which shows the writable case never
        // creates it.
        EXPECT_EQ(QFileInfo::exists(dataHome), c.readOnlyRoot);

        SetAppRootDirOverride(QString());
        // Giving the owner write permission again lets QTemporaryDir delete the tree when base
        // goes out of scope.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(DiskSpace, ReportsTheVolumeOfAnExistingPath) {
    TempAppDir app;
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    // For an existing folder, GetDiskSpace returns true and fills in both outputs for that
    // folder's volume.
    ASSERT_TRUE(GetDiskSpace(app.Path(), freeBytes, totalBytes));
    EXPECT_GT(totalBytes, 0u);
    EXPECT_LE(freeBytes, totalBytes);
}

TEST(DiskSpace, FailsForAnEmptyOrMissingPathAndLeavesTheOutputs) {
    TempAppDir app;
    for (const QString& path : {QString(), app.Path() + QStringLiteral("/no/such/folder")}) {
        // The outputs start at 11 and 22 so the test can detect any write made on the failing
        // path.
        quint64 freeBytes = 11;
        quint64 totalBytes = 22;
        EXPECT_FALSE(GetDiskSpace(path, freeBytes, totalBytes)) << path.toStdString();
        EXPECT_EQ(freeBytes, 11u);
        EXPECT_EQ(totalBytes, 22u);
    }
}
