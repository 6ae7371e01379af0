// The installer on real archives in a temporary application directory: where
// the files land, the signals, damaged and hostile archives, a full disk,
// the swap after a complete unpack, and stopping.
#include "InstallTestSupport.h"
#include "InstallThread.h"
#include "TempAppDir.h"
#include "UpdateStaging.h"
#include "VersionFiles.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

#include <sys/mount.h>

using namespace installtest;

namespace {

// Statuses as plain ints, the type the finished signal carries, so they compare directly with
// recorded events.
constexpr int kInstalled = static_cast<int>(InstallStatus::Installed);
constexpr int kFailed = static_cast<int>(InstallStatus::Failed);
constexpr int kNoDiskSpace = static_cast<int>(InstallStatus::NoDiskSpace);

// The live vehicle data every test starts from.
void WriteLiveData(const TempAppDir& app) {
    // Live TPMS data at V1.10 and the library at V1.03, so a test can tell old files from
    // installed ones.
    app.Write("/Vehicles/TPMS/version.txt", "V1.10\n");
    app.Write("/Vehicles/TPMS/Res/Picture/tire.png", "old picture");
    app.Write("/Vehicles/TpmsLib/TpmsLib.kst", "old library");
    app.Write("/Vehicles/TpmsLib/version.txt", "V1.03\n");
}

// True when neither the vehicle data root nor the library root still has a staging folder, as
// expected after an installation ends.
bool NoStagingLeft() {
    return !QFileInfo::exists(UpdateStaging::StagingDir(InstallThread::VehicleDataRoot())) &&
           !QFileInfo::exists(UpdateStaging::StagingDir(InstallThread::TpmsLibraryRoot()));
}

// Four entries, two of them folders, give four progress events, one per entry, each counting
// against the entry total. The menu is 3 blocks of kBlockBytes plus 17 bytes, so it is copied in
// several blocks and ends in a partial one, yet it still reports once.
TEST(InstallThread, UnpacksEveryEntryAndReportsProgressAfterEach) {
    TempAppDir app;
    WriteLiveData(app);
    const QByteArray menu = RandomBytes(3 * InstallThread::kBlockBytes + 17, 1);
    const QString archive = app.FilePath("/Downloads/vehicles-V1.20.zip");
    // The first entry is a folder by both its trailing "/" and attribute 0x10; "Empty/" must
    // become an empty folder with no file in it.
    ASSERT_TRUE(WriteArchive(archive, {
                                          {"TPMS/", {}, 0x10},
                                          {"TPMS/version.txt", "V1.20\n"},
                                          {"TPMS/V1.20/Res/Menu/UENMenu.cbf", menu},
                                          {"TPMS/V1.20/Empty/", {}},
                                      }));

    Installer installer;
    ASSERT_EQ(installer.Run({Package(7, archive)}), kInstalled);

    EXPECT_EQ(installer.recorder.Events(),
              (QList<Event>{Started(7), Progress(7, 1, 4), Progress(7, 2, 4), Progress(7, 3, 4),
                            Progress(7, 4, 4), Finished(7, kInstalled)}));
    // The archive's version file is now the live one, byte for byte with its newline.
    EXPECT_EQ(ReadVehicleVersion(), QStringLiteral("V1.20\n"));
    EXPECT_EQ(app.Read("/Vehicles/TPMS/V1.20/Res/Menu/UENMenu.cbf"), menu);
    EXPECT_TRUE(QDir(app.FilePath("/Vehicles/TPMS/V1.20/Empty")).isEmpty());
    // Files the package does not carry stay.
    EXPECT_EQ(app.Read("/Vehicles/TPMS/Res/Picture/tire.png"), QByteArray("old picture"));
    EXPECT_EQ(app.Read("/Vehicles/TpmsLib/TpmsLib.kst"), QByteArray("old library"));
    // Nothing of staging remains after success.
    EXPECT_TRUE(NoStagingLeft());
}

// Install runs here on the calling thread without start(), and it writes the entry count, with
// folder entries included, into the package passed in: three entries give 3.
TEST(InstallThread, SetsTheEntryCountAsThePackageSize) {
    TempAppDir app;
    const QString archive = app.FilePath("/Downloads/vehicles.zip");
    ASSERT_TRUE(WriteArchive(archive, {{"TPMS/", {}}, {"TPMS/version.txt", "V1.20\n"}, {"TPMS/a", "a"}}));
    InstallThread thread;
    SoftwareData package = Package(1, archive);
    QString installFolder;
    ASSERT_TRUE(thread.Install(package, installFolder));
    EXPECT_EQ(package.getSize(), 3);
}

// With no file path, the archive is found in /Downloads by the URL's last path segment with the
// query dropped: "…/soft/TPMS_V1.20.zip?token=abc" looks for TPMS_V1.20.zip.
TEST(InstallThread, FindsTheArchiveInTheDownloadFolderByTheUrlsFileName) {
    TempAppDir app;
    WriteLiveData(app);
    ASSERT_TRUE(WriteArchive(app.FilePath("/Downloads/TPMS_V1.20.zip"), {{"TPMS/version.txt", "V1.20\n"}}));
    SoftwareData package = Package(3, QString());
    package.setFilePath(QString());
    package.setSoftUrl(QStringLiteral("https://updates.example/soft/TPMS_V1.20.zip?token=abc"));

    Installer installer;
    EXPECT_EQ(installer.Run({package}), kInstalled);
    EXPECT_EQ(ReadVehicleVersion(), QStringLiteral("V1.20\n"));
}

struct DestinationCase {
    const char* softId;
    const char* softName;
    const char* expectedPath;  // where the archive's top-level "TpmsLib.kst" lands
};

void PrintTo(const DestinationCase& c, std::ostream* os) {
    *os << c.softId << " / " << c.softName;
}

class InstallDestination : public ::testing::TestWithParam<DestinationCase> {};

// The archive's files sit at its top level, so where "TpmsLib.kst" lands shows which root the
// package was unpacked into.
TEST_P(InstallDestination, TpmsLibraryPackagesGoToTheLibraryFolder) {
    const DestinationCase& c = GetParam();
    TempAppDir app;
    const QString archive = app.FilePath("/Downloads/lib.zip");
    ASSERT_TRUE(WriteArchive(archive, {{"TpmsLib.kst", "new library"}, {"version.txt", "V1.04\n"}}));

    Installer installer;
    ASSERT_EQ(
        installer.Run({Package(5, archive, QString::fromUtf8(c.softId), QString::fromUtf8(c.softName))}),
        kInstalled);
    EXPECT_EQ(app.Read(QString::fromUtf8(c.expectedPath)), QByteArray("new library"));
    EXPECT_TRUE(NoStagingLeft());
}

// An id of TPMSLIB in any case, or the name TpmsLib with an unrelated id, selects the library
// folder. A longer id (TPMSLIB2) or a name with a trailing space does not, and the files go to the
// vehicles root.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InstallDestination,
    ::testing::Values(DestinationCase{"TPMSLIB", "TPMS library", "/Vehicles/TpmsLib/TpmsLib.kst"},
                      DestinationCase{"tpmslib", "TPMS library", "/Vehicles/TpmsLib/TpmsLib.kst"},
                      DestinationCase{"17", "TpmsLib", "/Vehicles/TpmsLib/TpmsLib.kst"},
                      DestinationCase{"TPMS", "TPMS", "/Vehicles/TpmsLib.kst"},
                      DestinationCase{"TPMSLIB2", "TPMSLIB ", "/Vehicles/TpmsLib.kst"}));

// With no entries the recorder gets only started and finished, no progress. The tree stays
// identical, and no swap is left pending for rollback.
TEST(InstallThread, AnArchiveWithoutEntriesSucceedsAndChangesNothing) {
    TempAppDir app;
    WriteLiveData(app);
    const QString archive = app.FilePath("/Downloads/empty.zip");
    ASSERT_TRUE(WriteArchive(archive, {}));
    const auto before = Snapshot(app.FilePath("/Vehicles"));

    Installer installer;
    ASSERT_EQ(installer.Run({Package(2, archive)}), kInstalled);
    EXPECT_EQ(installer.recorder.Events(), (QList<Event>{Started(2), Finished(2, kInstalled)}));
    EXPECT_EQ(Snapshot(app.FilePath("/Vehicles")), before);
    EXPECT_FALSE(UpdateStaging::IsPending(InstallThread::VehicleDataRoot()));
}

struct FolderCase {
    const char* name;
    unsigned long attributes;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name << " attributes " << std::hex << c.attributes;
}

class InstallFolderEntry : public ::testing::TestWithParam<FolderCase> {};

// A folder entry yields an empty folder of that name and no file.
TEST_P(InstallFolderEntry, OnlyCreatesTheFolder) {
    const FolderCase& c = GetParam();
    TempAppDir app;
    const QString archive = app.FilePath("/Downloads/folder.zip");
    ASSERT_TRUE(WriteArchive(archive, {{c.name, {}, c.attributes}}));

    Installer installer;
    ASSERT_EQ(installer.Run({Package(4, archive)}), kInstalled);
    const QFileInfo folder(app.FilePath("/Vehicles/TPMS/V1.20"));
    EXPECT_TRUE(folder.isDir());
    EXPECT_TRUE(QDir(folder.filePath()).isEmpty());
}

// A name without a trailing "/" is still a folder when bit 0x10 is set, even alongside other bits
// (0x30) or a Unix mode in the upper half.
INSTANTIATE_TEST_SUITE_P(Attributes, InstallFolderEntry,
                         ::testing::Values(FolderCase{"TPMS/V1.20/", 0},          // name ends in "/"
                                           FolderCase{"TPMS/V1.20", 0x10},        // DOS directory
                                           FolderCase{"TPMS/V1.20", 0x30},        // directory, archive bit
                                           FolderCase{"TPMS/V1.20/", 0x41ED0010}  // made on Unix, mode 040755
                                           ));

// A damaged or missing package: status 8, the live files as they were.
struct DamagedCase {
    // Builds the package, and any broken archive it points to, inside the test's own temporary
    // application directory.
    const char* name;
    std::function<SoftwareData(const TempAppDir&)> package;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

// A valid three-entry archive that CutShort reuses before damaging it; the random 100000-byte
// picture barely compresses.
QString GoodArchive(const TempAppDir& app, const QString& name) {
    const QString path = app.FilePath("/Downloads/") + name;
    WriteArchive(path, {{"TPMS/version.txt", "V1.20\n"},
                        {"TPMS/Res/Picture/tire.png", RandomBytes(100000, 3)},
                        {"TPMS/Res/Picture/car.png", RandomBytes(1000, 4)}});
    return path;
}

// 5000 identical bytes written stored, so the same run appears verbatim in the archive file and
// indexOf can locate it.
QByteArray StoredContent() {
    return QByteArray(5000, 'Q');
}

const DamagedCase kDamagedCases[] = {
    {"MissingFile", [](const TempAppDir& app) { return Package(1, app.FilePath("/Downloads/none.zip")); }},
    {"NotAnArchive",
     [](const TempAppDir& app) {
         app.Write("/Downloads/noise.zip", RandomBytes(4096, 9));
         return Package(1, app.FilePath("/Downloads/noise.zip"));
     }},
    {"CutShort",
     [](const TempAppDir& app) {
         const QString path = GoodArchive(app, QStringLiteral("cut.zip"));
         const QByteArray bytes = ReadFile(path);
         // Keeps only the first half of the file, so the archive's central directory at its end is
         // gone.
         app.Write("/Downloads/cut.zip", bytes.left(bytes.size() / 2));
         return Package(1, path);
     }},
    {"DamagedEntryDataAfterAGoodEntry",
     [](const TempAppDir& app) {
         const QString path = app.FilePath("/Downloads/crc.zip");
         WriteArchive(path,
                      {{"TPMS/version.txt", "V1.20\n"}, {"TPMS/Res/data.bin", StoredContent(), 0, true}});
         QByteArray bytes = ReadFile(path);
         // One byte inside the stored data changes while the sizes stay the same. Only the CRC
         // check can catch it, and that happens after version.txt has already been unpacked.
         bytes[bytes.indexOf(StoredContent()) + 2500] = 'R';  // the CRC no longer matches
         app.Write("/Downloads/crc.zip", bytes);
         return Package(1, path);
     }},
    {"UrlWithoutFileName",
     [](const TempAppDir&) {
         SoftwareData package = Package(1, QString());
         package.setFilePath(QString());
         package.setSoftUrl(QStringLiteral("http://127.0.0.1/"));
         return package;
     }},
    {"EntryNameLongerThanTheNameBuffer",
     [](const TempAppDir& app) {
         const QString path = app.FilePath("/Downloads/long.zip");
         // The second name is 5 + 6 × 101 + 1 = 612 bytes long.
         WriteArchive(path, {{"TPMS/version.txt", "V1.20\n"},
                             {"TPMS/" + (QByteArray(100, 'a') + '/').repeated(6) + "x", "x"}});
         return Package(1, path);
     }},
};

class InstallDamaged : public ::testing::TestWithParam<DamagedCase> {};

// A failed package must leave the live /Vehicles tree identical byte for byte, whatever step the
// failure came from.
TEST_P(InstallDamaged, FailsAndLeavesTheLiveFiles) {
    TempAppDir app;
    WriteLiveData(app);
    const SoftwareData package = GetParam().package(app);
    const auto before = Snapshot(app.FilePath("/Vehicles"));

    Installer installer;
    EXPECT_EQ(installer.Run({package}), kFailed);
    EXPECT_EQ(Snapshot(app.FilePath("/Vehicles")), before);
}

INSTANTIATE_TEST_SUITE_P(Packages, InstallDamaged, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Entry names that point outside the destination: the package is refused
// whole, and nothing is written anywhere.
class InstallZipSlip : public ::testing::TestWithParam<const char*> {};

TEST_P(InstallZipSlip, RefusesThePackageAndWritesNothing) {
    QTemporaryDir outer;  // the application directory two levels down, so ".." stays in here
    ASSERT_TRUE(outer.isValid());
    // Everything one or two ".." steps above the application directory is still inside outer and
    // shows up in its snapshot; deeper escapes are caught by the marker checks at "/" and in the
    // temp folder.
    AppRootOverride root(outer.filePath(QStringLiteral("a/app")));
    // A fresh marker per run, so a file of that name can only have come from this test.
    const QString marker = QStringLiteral("qlmslip") + QUuid::createUuid().toString(QUuid::Id128);
    const QString app = AppRootDir();
    auto write = [&](const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(app + relative).absolutePath());
        QFile file(app + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("/Vehicles/TPMS/version.txt"), "V1.10\n");
    write(QStringLiteral("/Vehicles/TpmsLib/version.txt"), "V1.03\n");

    QByteArray evil = GetParam();
    evil.replace("MARK", marker.toUtf8());
    const QString archive = app + QStringLiteral("/Downloads/slip.zip");
    // The hostile entry comes after a good version.txt and before another good entry, so refusing
    // the package whole means neither of those may appear either.
    ASSERT_TRUE(WriteArchive(archive, {{"TPMS/version.txt", "V6.66\n"}, {evil, "payload"}, {"TPMS/z", "z"}}));
    const auto before = Snapshot(outer.path());

    {
        // The scope destroys the installer, stopping and joining its thread, before the tree is
        // compared.
        Installer installer;
        EXPECT_EQ(installer.Run({Package(9, archive)}), kFailed) << evil.constData();
    }
    EXPECT_EQ(Snapshot(outer.path()), before) << evil.constData();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/") + marker));
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + QLatin1Char('/') + marker));
}

// Covers parent steps, absolute and backslash paths, drive letters with and without a slash, ".. "
// and "..." components, the installer's own .staging and .previous folders, and the device name
// CON; each must fail the whole package.
INSTANTIATE_TEST_SUITE_P(Names, InstallZipSlip,
                         ::testing::Values("../MARK", "../../MARK", "../../../MARK", "TPMS/../../MARK",
                                           "TPMS/../../../../MARK", "TPMS/./../../MARK", "/MARK", "/tmp/MARK",
                                           "\\MARK", "a\\..\\b", "a\\..\\..\\MARK", "..\\..\\..\\MARK",
                                           "C:/MARK", "C:MARK", "c:\\MARK", "TPMS/.. /MARK", "TPMS/.../MARK",
                                           "TPMS/.staging/MARK", ".previous/MARK", "TPMS/CON.txt"));

// A tmpfs of the given size mounted on a fresh folder while the object lives
// (mounting needs root; Mounted() tells whether it worked).
class TmpfsMount {
public:
    explicit TmpfsMount(int megabytes) {
        // Without a temporary folder there is nothing to mount on; mounted_ stays false.
        if (!dir_.isValid()) return;
        const QByteArray options = "size=" + QByteArray::number(megabytes) + "m";
        // Fails without privilege, which the full-disk test turns into a skip.
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                           options.constData()) == 0;
    }
    ~TmpfsMount() {
        // A lazy detach, so the unmount goes through even while files on it are open; dir_ is
        // destroyed only after this body, once the mount is gone.
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// A 1 MB disk cannot hold the 3 MiB random picture. The install reports NoDiskSpace, the live tree
// stays the same, and .staging is removed. A 600 KiB package installed afterwards shows the failed
// attempt left no space taken.
TEST(InstallThread, AFullDiskGivesStatusNineAndLeavesNothingBehind) {
    TmpfsMount disk(1);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    AppRootOverride root(disk.Path());
    // Under the overridden root, so the live data sits on the small disk.
    const QString vehicles = VehiclesDir();
    auto write = [&](const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(vehicles + relative).absolutePath());
        QFile file(vehicles + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("/TPMS/version.txt"), "V1.20\n");
    write(QStringLiteral("/TPMS/Res/Picture/tire.png"), RandomBytes(20000, 5));
    const auto before = Snapshot(vehicles);

    // The archives live off the tmpfs so they take none of its megabyte.
    QTemporaryDir downloads;  // the archive off the small disk
    const QString archive = downloads.filePath(QStringLiteral("vehicles-V1.30.zip"));
    ASSERT_TRUE(WriteArchive(archive, {{"TPMS/version.txt", "V1.30\n"},
                                       {"TPMS/V1.30/Res/Menu/small.cbf", "menu"},
                                       {"TPMS/V1.30/Res/Picture/big.png", RandomBytes(3 * 1024 * 1024, 6)}}));
    {
        Installer installer;
        EXPECT_EQ(installer.Run({Package(11, archive, "TPMS", "TPMS", "V1.30")}), kNoDiskSpace);
    }
    EXPECT_EQ(Snapshot(vehicles), before);
    EXPECT_FALSE(QFileInfo::exists(vehicles + QStringLiteral("/.staging")));

    // The space is free again: a package that fits goes in.
    const QString small = downloads.filePath(QStringLiteral("small.zip"));
    ASSERT_TRUE(WriteArchive(small, {{"TPMS/version.txt", "V1.31\n"},
                                     {"TPMS/V1.31/Res/Picture/fits.png", RandomBytes(600 * 1024, 7)}}));
    {
        Installer installer;
        EXPECT_EQ(installer.Run({Package(12, small, "TPMS", "TPMS", "V1.31")}), kInstalled);
    }
    EXPECT_EQ(ReadVehicleVersion(), QStringLiteral("V1.31\n"));
}

TEST(InstallThread, LiveFilesChangeOnlyOnceTheWholeArchiveIsUnpacked) {
    TempAppDir app;
    WriteLiveData(app);
    const QString archive = app.FilePath("/Downloads/vehicles.zip");
    ASSERT_TRUE(WriteArchive(archive, {{"TPMS/version.txt", "V1.20\n"},
                                       {"TPMS/Res/Picture/tire.png", "new picture"},
                                       {"TPMS/Res/Menu/UENMenu.cbf", RandomBytes(200000, 8)},
                                       {"TPMS/Res/Text/en_US.cbf", "texts"}}));

    Installer installer;
    QStringList seenMidway;
    QObject context;
    // A direct connection runs the handler on the installer thread at the moment of each progress
    // signal, before the next entry is handled.
    QObject::connect(
        &installer.thread, &InstallThread::SignalInstallProgress, &context,
        [&](int, int done, int) {
            seenMidway.append(
                QString::number(done) + QLatin1Char(' ') + ReadVehicleVersion().trimmed() + QLatin1Char(' ') +
                QString::fromUtf8(app.Read("/Vehicles/TPMS/Res/Picture/tire.png")) +
                (QFileInfo::exists(app.FilePath("/Vehicles/TPMS/Res/Text/en_US.cbf")) ? " texts" : ""));
        },
        Qt::DirectConnection);
    ASSERT_EQ(installer.Run({Package(1, archive)}), kInstalled);

    EXPECT_EQ(seenMidway, (QStringList{"1 V1.10 old picture", "2 V1.10 old picture", "3 V1.10 old picture",
                                       "4 V1.10 old picture"}));
    EXPECT_EQ(ReadVehicleVersion(), QStringLiteral("V1.20\n"));
    EXPECT_EQ(app.Read("/Vehicles/TPMS/Res/Picture/tire.png"), QByteArray("new picture"));
    // What the swap replaced waits in .previous for one rollback.
    EXPECT_EQ(app.Read("/Vehicles/.previous/TPMS/version.txt"), QByteArray("V1.10\n"));
    EXPECT_EQ(app.Read("/Vehicles/.previous/TPMS/Res/Picture/tire.png"), QByteArray("old picture"));
    // Only the vehicle data root has a swap waiting; the library was untouched.
    EXPECT_TRUE(UpdateStaging::IsPending(InstallThread::VehicleDataRoot()));
    EXPECT_FALSE(UpdateStaging::IsPending(InstallThread::TpmsLibraryRoot()));

    // RollBack restores the replaced files and removes what the package added, the Text folder
    // included; afterwards nothing is pending, so it works once.
    ASSERT_TRUE(UpdateStaging::RollBack(InstallThread::VehicleDataRoot()));
    EXPECT_EQ(ReadVehicleVersion(), QStringLiteral("V1.10\n"));
    EXPECT_EQ(app.Read("/Vehicles/TPMS/Res/Picture/tire.png"), QByteArray("old picture"));
    EXPECT_FALSE(QFileInfo::exists(app.FilePath("/Vehicles/TPMS/Res/Text/en_US.cbf")));
    EXPECT_FALSE(QFileInfo::exists(app.FilePath("/Vehicles/TPMS/Res/Text")));
    EXPECT_FALSE(UpdateStaging::IsPending(InstallThread::VehicleDataRoot()));
}

// Packages 1 and 2 are queued before start; package 3 is queued from inside package 2's
// installation. Events show each package running to its end before the next starts, in queue
// order.
TEST(InstallThread, InstallsQueuedPackagesInOrderIncludingOneAddedWhileBusy) {
    TempAppDir app;
    WriteLiveData(app);
    const QString vehicles = app.FilePath("/Downloads/vehicles.zip");
    const QString library = app.FilePath("/Downloads/library.zip");
    const QString later = app.FilePath("/Downloads/later.zip");
    ASSERT_TRUE(
        WriteArchive(vehicles, {{"TPMS/version.txt", "V1.20\n"}, {"TPMS/a.bin", RandomBytes(1000, 1)}}));
    ASSERT_TRUE(WriteArchive(library, {{"TpmsLib.kst", "new library"}, {"version.txt", "V1.04\n"}}));
    ASSERT_TRUE(WriteArchive(later, {{"TPMS/version.txt", "V1.21\n"}}));

    Installer installer;
    QObject context;
    bool added = false;
    QObject::connect(
        &installer.thread, &InstallThread::SignalInstallProgress, &context,
        [&](int id, int, int) {
            // added limits this to the first progress of package 2; AddInstall is called on the
            // installer thread while an installation is running.
            if (id == 2 && !added) {
                added = true;
                installer.thread.AddInstall(Package(3, later, "TPMS", "TPMS", "V1.21"));
            }
        },
        Qt::DirectConnection);
    installer.thread.AddInstall(Package(1, vehicles));
    installer.thread.AddInstall(Package(2, library, "TPMSLIB", "TPMSLIB", "V1.04"));
    installer.thread.start();
    // Waits for all three finished signals; the value is the last one's status.
    ASSERT_EQ(installer.recorder.WaitFinished(3), kInstalled);

    EXPECT_EQ(installer.recorder.Events(),
              (QList<Event>{Started(1), Progress(1, 1, 2), Progress(1, 2, 2), Finished(1, kInstalled),
                            Started(2), Progress(2, 1, 2), Progress(2, 2, 2), Finished(2, kInstalled),
                            Started(3), Progress(3, 1, 1), Finished(3, kInstalled)}));
    // V1.21 is live, so package 3 ran after package 1.
    EXPECT_EQ(ReadVehicleVersion(), QStringLiteral("V1.21\n"));
    EXPECT_EQ(ReadTpmsLibVersion(), QStringLiteral("V1.04\n"));
}

// Nine entries, eight of them 400000 random bytes, so there are many entries to stop between.
QString SlowArchive(const TempAppDir& app) {
    QList<ArchiveEntry> entries{{"TPMS/version.txt", "V1.20\n"}};
    for (int i = 0; i < 8; ++i)
        entries.append({"TPMS/Res/Picture/p" + QByteArray::number(i) + ".png", RandomBytes(400000, 20 + i)});
    const QString path = app.FilePath("/Downloads/slow.zip");
    WriteArchive(path, entries);
    return path;
}

TEST(InstallThread, StopEndsAnInstallationHalfWayWithTheLiveFilesUntouched) {
    TempAppDir app;
    WriteLiveData(app);
    const QString archive = SlowArchive(app);
    const auto before = Snapshot(app.FilePath("/Vehicles"));

    Installer installer;
    QObject context;
    QObject::connect(
        &installer.thread, &InstallThread::SignalInstallProgress, &context,
        [&](int, int done, int) {
            // Stop is called on the installer thread right after the second entry. The
            // installation must end at once as Failed, and the thread must end too, not sit idle.
            if (done == 2) installer.thread.Stop();
        },
        Qt::DirectConnection);
    EXPECT_EQ(installer.Run({Package(1, archive)}), kFailed);
    EXPECT_TRUE(WaitFor([&] { return installer.thread.isFinished(); }));
    // No progress after the second entry.
    EXPECT_EQ(installer.recorder.Events().size(), 1 + 2 + 1);  // started, two entries, finished
    EXPECT_EQ(Snapshot(app.FilePath("/Vehicles")), before);
}

TEST(InstallThread, DestroyingTheThreadMidwayEndsItCleanly) {
    TempAppDir app;
    WriteLiveData(app);
    const QString archive = SlowArchive(app);
    const auto before = Snapshot(app.FilePath("/Vehicles"));

    // Atomic because the handlers write them on the installer thread while the test thread reads
    // them.
    std::atomic<int> progress{0};
    std::atomic<int> finishedStatus{-1};
    QObject context;
    auto thread = std::make_unique<InstallThread>();
    // The installation holds at its first entry until the destructor asks the thread to end.
    QObject::connect(
        thread.get(), &InstallThread::SignalInstallProgress, &context,
        [&](int, int done, int) {
            progress = done;
            QDeadlineTimer deadline(kWaitMs);
            while (!QThread::currentThread()->isInterruptionRequested() && !deadline.hasExpired())
                QThread::msleep(1);
        },
        Qt::DirectConnection);
    QObject::connect(
        thread.get(), &InstallThread::SignalInstallFinished, &context,
        [&](int, int status) { finishedStatus = status; }, Qt::DirectConnection);
    thread->AddInstall(Package(1, archive));
    thread->start();
    ASSERT_TRUE(WaitFor([&] { return progress >= 1; }));
    // Destruction runs while the install is held at entry one; once reset() returns, progress
    // stays at 1 and the finished signal has carried Failed.
    thread.reset();

    EXPECT_EQ(progress, 1);
    EXPECT_EQ(finishedStatus, kFailed);
    EXPECT_EQ(Snapshot(app.FilePath("/Vehicles")), before);
}

// Stop also ends a thread with an empty queue, within kWaitMs.
TEST(InstallThread, AnIdleThreadEndsOnStop) {
    InstallThread thread;
    thread.start();
    ASSERT_TRUE(WaitFor([&] { return thread.isRunning(); }));
    thread.Stop();
    EXPECT_TRUE(thread.wait(kWaitMs));
}

struct VersionFolderCase {
    const char* folder;
    const char* expected;
};

TEST(InstallThread, VersionFolderIsCutAfterTheFirstVersionComponent) {
    // The version folder ends at the first component holding a version such as V1.20 or v2.0.13,
    // provided a component comes before it. A version without a dot, a version in the first
    // component, or no version gives an empty result.
    const VersionFolderCase cases[] = {
        {"TPMS/V1.20/Res/Menu", "TPMS/V1.20"},
        {"TPMS/v2.0.13", "TPMS/v2.0.13"},
        {"TPMS/V1.20/V1.21", "TPMS/V1.20"},
        {"TPMS/DataV1.2x/Res", "TPMS/DataV1.2x"},  // a match inside a component keeps the component whole
        {"V1.20/Res", ""},                         // at the very start: no version folder
        {"TPMS/V1/Res", ""},                       // a version needs a "." and digits
        {"TPMS/Res", ""},
        {"", ""},
    };
    for (const VersionFolderCase& c : cases) {
        EXPECT_EQ(InstallThread::VersionFolderOf(QString::fromUtf8(c.folder)), QString::fromUtf8(c.expected))
            << c.folder;
    }
}

}  // namespace
