// The swap of a staged package into a live folder, its way back, and what
// the host sees of a pending update.
#include "InstallTestSupport.h"
#include "UpdateStaging.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace installtest;

namespace {

// A fresh temporary folder used as the install root; each helper joins its relative argument to it
// with '/', and the folder goes away with the object.
class Root {
public:
    // A folder that could not be made is reported without stopping construction; the later steps
    // then fail on their own.
    Root() { EXPECT_TRUE(dir_.isValid()); }
    QString Path() const { return dir_.path(); }
    // Parent folders are made first, so a path like ".staging/TPMS/Res/Picture/tire.png" can be
    // written into an empty root; an existing file is overwritten from the start.
    void Write(const QString& relative, const QByteArray& bytes) const {
        const QString path = dir_.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // In this void helper a failed open ends only the helper, not the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray Read(const QString& relative) const {
        return ReadFile(dir_.path() + QLatin1Char('/') + relative);
    }
    // True for folders as well as files, which the checks on ".staging" and ".previous" rely on.
    bool Exists(const QString& relative) const {
        return QFileInfo::exists(dir_.path() + QLatin1Char('/') + relative);
    }
    // The tree without the bookkeeping folders.
    QMap<QString, QByteArray> Live() const {
        // The tests compare this map with ones whose folder keys end in '/' with empty bytes, so
        // added or leftover folders count as differences.
        QMap<QString, QByteArray> tree = Snapshot(dir_.path());
        for (auto it = tree.begin(); it != tree.end();) {
            // A prefix match in exact case: both bookkeeping folders and all below them drop out,
            // while the tree under TPMS stays whole.
            const bool own = it.key().startsWith(QLatin1String(".previous")) ||
                             it.key().startsWith(QLatin1String(".staging"));
            // erase hands back the entry after the removed one, so the loop steps on by itself
            // only when the entry is kept.
            it = own ? tree.erase(it) : std::next(it);
        }
        return tree;
    }

    // Stages a package of the given files (path -> bytes).
    void Stage(const QMap<QString, QByteArray>& files) const {
        // Each staging starts with PrepareStaging, which empties what an earlier staging left. The
        // files go under ".staging/" at the paths they take in the live tree, and an empty map
        // leaves just the prepared folder.
        ASSERT_TRUE(UpdateStaging::PrepareStaging(dir_.path()));
        for (auto it = files.begin(); it != files.end(); ++it)
            Write(QStringLiteral(".staging/") + it.key(), it.value());
    }

private:
    QTemporaryDir dir_;
};

// The live tree at V1.10. car.png is left out of most packages, so a file no package names can be
// seen to stay as it was.
void WriteLive(const Root& root) {
    root.Write(QStringLiteral("TPMS/version.txt"), "V1.10\n");
    root.Write(QStringLiteral("TPMS/Res/Picture/tire.png"), "old tire");
    root.Write(QStringLiteral("TPMS/Res/Picture/car.png"), "old car");
}

// Files the package names replace the live ones and new paths are added; only the overwritten
// originals go into the way back.
TEST(UpdateStaging, CommitSwapsTheStagedFilesInAndKeepsWhatTheyReplace) {
    Root root;
    WriteLive(root);
    root.Stage({{"TPMS/version.txt", "V1.20\n"},
                {"TPMS/Res/Picture/tire.png", "new tire"},
                {"TPMS/V1.20/Res/a.cbf", "added"}});

    // The version handed to Commit is what SwappedVersion reports later, whatever version.txt
    // says.
    ASSERT_TRUE(UpdateStaging::Commit(root.Path(), QStringLiteral("V1.20")));

    // Folder entries count, so TPMS/V1.20/ and TPMS/V1.20/Res/ must exist, and the untouched
    // car.png keeps its old bytes.
    EXPECT_EQ(root.Live(), (QMap<QString, QByteArray>{{"TPMS/", {}},
                                                      {"TPMS/version.txt", "V1.20\n"},
                                                      {"TPMS/Res/", {}},
                                                      {"TPMS/Res/Picture/", {}},
                                                      {"TPMS/Res/Picture/tire.png", "new tire"},
                                                      {"TPMS/Res/Picture/car.png", "old car"},
                                                      {"TPMS/V1.20/", {}},
                                                      {"TPMS/V1.20/Res/", {}},
                                                      {"TPMS/V1.20/Res/a.cbf", "added"}}));
    EXPECT_EQ(root.Read(QStringLiteral(".previous/TPMS/version.txt")), QByteArray("V1.10\n"));
    EXPECT_EQ(root.Read(QStringLiteral(".previous/TPMS/Res/Picture/tire.png")), QByteArray("old tire"));
    // Neither untouched nor added files get a copy in the way back.
    EXPECT_FALSE(root.Exists(QStringLiteral(".previous/TPMS/Res/Picture/car.png")));
    EXPECT_FALSE(root.Exists(QStringLiteral(".staging")));
    // A committed swap stays pending until Confirm or RollBack.
    EXPECT_TRUE(UpdateStaging::IsPending(root.Path()));
    EXPECT_EQ(UpdateStaging::SwappedVersion(root.Path()), QStringLiteral("V1.20"));
}

TEST(UpdateStaging, RollBackPutsTheOldFilesBackAndRemovesWhatTheUpdateAdded) {
    Root root;
    WriteLive(root);
    // Taken before staging; Live leaves ".staging" out anyway, so only live files count.
    const auto before = root.Live();
    root.Stage({{"TPMS/version.txt", "V1.20\n"},
                {"TPMS/Res/Picture/tire.png", "new tire"},
                {"TPMS/V1.20/Res/a.cbf", "added"}});
    ASSERT_TRUE(UpdateStaging::Commit(root.Path(), QStringLiteral("V1.20")));

    EXPECT_TRUE(UpdateStaging::RollBack(root.Path()));
    // Equal to before means the added TPMS/V1.20 folders are removed too, not only the old files
    // restored.
    EXPECT_EQ(root.Live(), before);
    // RollBack uses the way back up as a whole.
    EXPECT_FALSE(root.Exists(QStringLiteral(".previous")));
    EXPECT_FALSE(UpdateStaging::IsPending(root.Path()));
    // Only one way back.
    EXPECT_FALSE(UpdateStaging::RollBack(root.Path()));
    // The refused second RollBack leaves the tree as it was.
    EXPECT_EQ(root.Live(), before);
}

// Confirm only ends the pending state; ".previous" keeps its copies, so a later RollBack still
// restores V1.10.
TEST(UpdateStaging, ConfirmEndsThePendingStateAndKeepsTheWayBack) {
    Root root;
    WriteLive(root);
    const auto before = root.Live();
    root.Stage({{"TPMS/version.txt", "V1.20\n"}});
    ASSERT_TRUE(UpdateStaging::Commit(root.Path(), QStringLiteral("V1.20")));

    EXPECT_TRUE(UpdateStaging::Confirm(root.Path()));
    EXPECT_FALSE(UpdateStaging::IsPending(root.Path()));
    // A second Confirm finds nothing pending and returns false.
    EXPECT_FALSE(UpdateStaging::Confirm(root.Path()));
    EXPECT_EQ(root.Read(QStringLiteral(".previous/TPMS/version.txt")), QByteArray("V1.10\n"));
    EXPECT_TRUE(UpdateStaging::RollBack(root.Path()));
    EXPECT_EQ(root.Live(), before);
}

TEST(UpdateStaging, NothingIsPendingWithoutAnUpdate) {
    Root root;
    WriteLive(root);
    // With no ".previous" at all, each of the three answers false.
    EXPECT_FALSE(UpdateStaging::IsPending(root.Path()));
    EXPECT_FALSE(UpdateStaging::Confirm(root.Path()));
    EXPECT_FALSE(UpdateStaging::RollBack(root.Path()));
    // A damaged manifest is no manifest.
    root.Write(QStringLiteral(".previous/.manifest"), "version\tV1.20\nstate\tpending\n");
    // The manifest file is there but not accepted, so neither IsPending nor RollBack acts on it.
    EXPECT_FALSE(UpdateStaging::IsPending(root.Path()));
    EXPECT_FALSE(UpdateStaging::RollBack(root.Path()));
}

// After a confirmed V1.20, a V1.30 swap replaces the way back rather than adding to it.
TEST(UpdateStaging, TheNextSwapDropsTheOlderWayBack) {
    Root root;
    WriteLive(root);
    root.Stage({{"TPMS/version.txt", "V1.20\n"}, {"TPMS/Res/Picture/car.png", "car 1.20"}});
    ASSERT_TRUE(UpdateStaging::Commit(root.Path(), QStringLiteral("V1.20")));
    ASSERT_TRUE(UpdateStaging::Confirm(root.Path()));
    root.Stage({{"TPMS/version.txt", "V1.30\n"}});
    ASSERT_TRUE(UpdateStaging::Commit(root.Path(), QStringLiteral("V1.30")));

    EXPECT_EQ(root.Read(QStringLiteral(".previous/TPMS/version.txt")), QByteArray("V1.20\n"));
    // car.png was copied by the V1.20 swap but not touched by V1.30; its absence shows the older
    // copies were dropped.
    EXPECT_FALSE(root.Exists(QStringLiteral(".previous/TPMS/Res/Picture/car.png")));
    EXPECT_EQ(UpdateStaging::SwappedVersion(root.Path()), QStringLiteral("V1.30"));
    // Rolling back now returns to V1.20, including the car.png the first swap brought.
    ASSERT_TRUE(UpdateStaging::RollBack(root.Path()));
    EXPECT_EQ(root.Read(QStringLiteral("TPMS/version.txt")), QByteArray("V1.20\n"));
    EXPECT_EQ(root.Read(QStringLiteral("TPMS/Res/Picture/car.png")), QByteArray("car 1.20"));
}

// A Commit that fails after some files have moved must move them back and leave the earlier swap's
// way back, pending state and version untouched.
TEST(UpdateStaging, ASwapThatFailsHalfWayIsUndoneAndKeepsTheOlderWayBack) {
    Root root;
    WriteLive(root);
    root.Stage({{"TPMS/version.txt", "V1.20\n"}});
    ASSERT_TRUE(UpdateStaging::Commit(root.Path(), QStringLiteral("V1.20")));
    // The state after the good V1.20 swap, which the failed swap must restore exactly.
    const auto before = root.Live();
    // The V1.20 way back, kept to show the failed Commit neither replaced nor changed it.
    const auto previousBefore = Snapshot(UpdateStaging::PreviousDir(root.Path()));

    // "TPMS/Res/Picture/car.png" is a live file, so nothing can go below it;
    // the files before it in the swap order have moved by then.
    root.Stage({{"TPMS/Res/Picture/a.png", "new a"},
                {"TPMS/Res/Picture/car.png/inner.png", "cannot go in"},
                {"TPMS/version.txt", "V1.30\n"}});
    // The failure is reported as false; what it undid is checked below.
    EXPECT_FALSE(UpdateStaging::Commit(root.Path(), QStringLiteral("V1.30")));

    // Equal to before means the already moved a.png is gone again and nothing else changed.
    EXPECT_EQ(root.Live(), before);
    EXPECT_EQ(Snapshot(UpdateStaging::PreviousDir(root.Path())), previousBefore);
    EXPECT_TRUE(UpdateStaging::IsPending(root.Path()));
    EXPECT_EQ(UpdateStaging::SwappedVersion(root.Path()), QStringLiteral("V1.20"));

    // What the failed Commit left staged is thrown away explicitly.
    UpdateStaging::DiscardStaging(root.Path());
    EXPECT_FALSE(root.Exists(QStringLiteral(".staging")));
}

// Committing an empty staging reports success but touches neither the live tree nor the way back.
TEST(UpdateStaging, AnEmptyPackageChangesNothing) {
    Root root;
    WriteLive(root);
    root.Stage({{"TPMS/version.txt", "V1.20\n"}});
    ASSERT_TRUE(UpdateStaging::Commit(root.Path(), QStringLiteral("V1.20")));
    // The snapshot of the whole root takes in the bookkeeping folders, so the way back and the
    // manifest must stay byte for byte.
    const auto before = Snapshot(root.Path());

    root.Stage({});
    EXPECT_TRUE(UpdateStaging::Commit(root.Path(), QStringLiteral("V1.30")));
    EXPECT_EQ(Snapshot(root.Path()), before);
    // The V1.30 passed to Commit is not recorded when there was nothing to swap.
    EXPECT_EQ(UpdateStaging::SwappedVersion(root.Path()), QStringLiteral("V1.20"));
}

TEST(UpdateStaging, PrepareStagingEmptiesALeftoverFolder) {
    Root root;
    root.Write(QStringLiteral(".staging/TPMS/left.png"), "from a crash");
    ASSERT_TRUE(UpdateStaging::PrepareStaging(root.Path()));
    // Nothing of the earlier run is left in the staging folder.
    EXPECT_TRUE(QDir(UpdateStaging::StagingDir(root.Path())).isEmpty());
}

// The three bookkeeping names count in any letter case. A name without the dot, with more after
// it, or an ordinary folder name does not.
TEST(UpdateStaging, OwnNamesInAnyCase) {
    for (const char* name : {".staging", ".previous", ".manifest", ".STAGING", ".Previous"})
        EXPECT_TRUE(UpdateStaging::IsOwnName(QString::fromUtf8(name))) << name;
    for (const char* name : {"staging", "TPMS", ".staging2", "manifest"})
        EXPECT_FALSE(UpdateStaging::IsOwnName(QString::fromUtf8(name))) << name;
}

}  // namespace
