// The data tool's update packages, built from the application directory of
// this build, installed by the installer into a fresh application directory
// that the module then starts from.
#include "InstallTestSupport.h"
#include "InstallThread.h"
#include "TempAppDir.h"
#include "VersionFiles.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <minizip/unzip.h>

using namespace installtest;

namespace {

// Limit for each external program run; past it, RunProgram kills the process.
constexpr int kProcessMs = 60000;
// The installer's results and recorded events are compared as plain ints.
constexpr int kInstalled = static_cast<int>(InstallStatus::Installed);

// QLM_BIN_DIR and QLM_APP_DIR must be string literals, because they are joined to the suffixes by
// literal concatenation inside QStringLiteral.
const QString kDataTool = QStringLiteral(QLM_BIN_DIR "/qlm-data");
const QString kConsole = QStringLiteral(QLM_BIN_DIR "/qlm4800-console");
const QString kBuiltVehicles = QStringLiteral(QLM_APP_DIR "/Vehicles");

struct ProgramRun {
    int exitCode = -1;
    QByteArray output;
};

// Output is stdout and stderr merged. A time-out or an abnormal exit kills the process and returns
// exitCode -1 with no output, so no expected exit code can match.
ProgramRun RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(kProcessMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(kProcessMs);
        return run;
    }
    run.exitCode = process.exitCode();
    run.output = process.readAll();
    return run;
}

ProgramRun BuildPackage(const char* command, const QString& vehicles, const QString& version,
                        const QString& out) {
    // Argument order: command, source tree, version text, output archive.
    return RunProgram(kDataTool, {QString::fromUtf8(command), vehicles, version, out});
}

// Names come back in stored order; an archive that cannot be opened gives an empty list, and a
// failed entry read ends the list with the names gathered so far.
QStringList EntryNames(const QString& archive) {
    QStringList names;
    unzFile zip = unzOpen(QFile::encodeName(archive).constData());
    if (zip == nullptr) return names;
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
        char name[1024];
        unz_file_info info{};
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        names.append(QString::fromUtf8(name));
    }
    unzClose(zip);
    return names;
}

// Copies a tree, creating the files in reverse name order and with the given
// modification time, so that neither shows through in a package.
bool CopyTree(const QString& from, const QString& to, const QDateTime& modified) {
    QStringList files;
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(QDir(from).relativeFilePath(it.next()));
    // Sorting the relative paths in reverse creates, e.g., b/x before a/y, the opposite of name
    // order.
    std::sort(files.rbegin(), files.rend());
    for (const QString& file : files) {
        const QString target = to + QLatin1Char('/') + file;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) ||
            !QFile::copy(from + QLatin1Char('/') + file, target))
            return false;
        QFile copied(target);
        // setFileTime acts on an open file, so each copy is reopened to stamp the given
        // modification time.
        if (!copied.open(QIODevice::ReadWrite) ||
            !copied.setFileTime(modified, QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

// Two copies with different times and opposite creation order must package to identical bytes, for
// both commands.
TEST(UpdatePackage, TheSameTreeGivesTheSameBytes) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString first = work.filePath(QStringLiteral("first/Vehicles"));
    const QString second = work.filePath(QStringLiteral("second/Vehicles"));
    ASSERT_TRUE(CopyTree(kBuiltVehicles, first, QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7))));
    ASSERT_TRUE(CopyTree(kBuiltVehicles, second, QDateTime(QDate(2024, 11, 12), QTime(13, 14, 15))));

    for (const char* command : {"package-vehicles", "package-library"}) {
        // The same two output paths serve each command in turn.
        const QString a = work.filePath(QStringLiteral("a.zip"));
        const QString b = work.filePath(QStringLiteral("b.zip"));
        ASSERT_EQ(BuildPackage(command, first, QStringLiteral("V2.00"), a).exitCode, 0) << command;
        ASSERT_EQ(BuildPackage(command, second, QStringLiteral("V2.00"), b).exitCode, 0) << command;
        const QByteArray bytes = ReadFile(a);
        EXPECT_FALSE(bytes.isEmpty()) << command;
        EXPECT_EQ(bytes, ReadFile(b)) << command;
    }
}

TEST(UpdatePackage, EntriesAreTheModuleFolderOrTheLibraryAndItsVersion) {
    QTemporaryDir work;
    const QString vehicles = work.filePath(QStringLiteral("vehicles.zip"));
    const QString library = work.filePath(QStringLiteral("library.zip"));
    ASSERT_EQ(BuildPackage("package-vehicles", kBuiltVehicles, QStringLiteral("V2.00"), vehicles).exitCode,
              0);
    ASSERT_EQ(BuildPackage("package-library", kBuiltVehicles, QStringLiteral("V2.01"), library).exitCode, 0);

    const QStringList names = EntryNames(vehicles);
    ASSERT_FALSE(names.isEmpty());
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    // The entries must already appear in sorted name order inside the archive.
    EXPECT_EQ(names, sorted);
    for (const QString& name : names)
        EXPECT_TRUE(name.startsWith(QLatin1String("TPMS/"))) << name.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("TPMS/version.txt")));
    // Folder entries are stored with a trailing slash, as TPMS/Res/Menu/ shows.
    EXPECT_TRUE(names.contains(QStringLiteral("TPMS/Res/Menu/")));
    EXPECT_EQ(names.count(QStringLiteral("TPMS/version.txt")), 1);
    // The library package holds exactly the library file and its version file, at the top level
    // and in this order.
    EXPECT_EQ(EntryNames(library), (QStringList{"TpmsLib.kst", "version.txt"}));
}

TEST(UpdatePackage, InstalledPackagesGiveATreeTheModuleStartsFrom) {
    QTemporaryDir work;
    const QString vehicles = work.filePath(QStringLiteral("vehicles.zip"));
    const QString library = work.filePath(QStringLiteral("library.zip"));
    ASSERT_EQ(BuildPackage("package-vehicles", kBuiltVehicles, QStringLiteral("V2.00"), vehicles).exitCode,
              0);
    ASSERT_EQ(BuildPackage("package-library", kBuiltVehicles, QStringLiteral("V2.01"), library).exitCode, 0);

    TempAppDir app;
    {
        // Scoped so the installer is destroyed before the installed tree is read and the programs
        // run against it.
        Installer installer;
        ASSERT_EQ(installer.Run({installtest::Package(1, vehicles, "TPMS", "TPMS", "V2.00"),
                                 installtest::Package(2, library, "TPMSLIB", "TPMSLIB", "V2.01")}),
                  kInstalled);
        // The last recorded event must be the finish of the second package with status Installed.
        EXPECT_EQ(installer.recorder.Events().last(), Finished(2, kInstalled));
    }
    // Each version file holds the version given to the data tool, followed by a newline.
    EXPECT_EQ(ReadVehicleVersion(), QStringLiteral("V2.00\n"));
    EXPECT_EQ(ReadTpmsLibVersion(), QStringLiteral("V2.01\n"));
    EXPECT_EQ(app.Read("/Vehicles/TpmsLib/TpmsLib.kst"), ReadFile(kBuiltVehicles + "/TpmsLib/TpmsLib.kst"));
    // The installed module must match the built one byte for byte.
    const QString module = QStringLiteral("/TPMS/" QLM_MODULE_FILE_NAME);
    EXPECT_EQ(app.Read("/Vehicles" + module), ReadFile(kBuiltVehicles + module));

    // lint checks the installed Vehicles tree; the console then starts from the same app
    // directory, and the two output markers show that it reached vehicle selection and unloaded
    // with 0.
    const ProgramRun lint = RunProgram(kDataTool, {QStringLiteral("lint"), app.FilePath("/Vehicles")});
    EXPECT_EQ(lint.exitCode, 0) << lint.output.constData();
    const ProgramRun console = RunProgram(kConsole, {QStringLiteral("--app-dir"), app.Path(),
                                                     QStringLiteral("--locale"), QStringLiteral("en_US")});
    EXPECT_EQ(console.exitCode, 0) << console.output.constData();
    EXPECT_TRUE(console.output.contains("== VehicleSelect")) << console.output.constData();
    EXPECT_TRUE(console.output.contains("QLMUnload returned 0")) << console.output.constData();
}

struct UsageCase {
    QStringList arguments;
    int exitCode;
};

TEST(UpdatePackage, BadArgumentsAndMissingInputFail) {
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("out.zip"));
    // Wrong argument counts exit with 2; a missing source folder, an empty version or a version
    // containing a newline exits with 1.
    const UsageCase cases[] = {
        {{"package-vehicles", kBuiltVehicles, "V1"}, 2},
        {{"package-library", kBuiltVehicles, "V1", out, "extra"}, 2},
        {{"package-vehicles", work.filePath("none"), "V1", out}, 1},
        {{"package-library", work.filePath("none"), "V1", out}, 1},
        {{"package-vehicles", kBuiltVehicles, "", out}, 1},
        {{"package-library", kBuiltVehicles, "V1\nV2", out}, 1},
    };
    for (const UsageCase& c : cases) {
        const ProgramRun run = RunProgram(kDataTool, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << run.output.constData();
        // No failing case may leave an output archive behind.
        EXPECT_FALSE(QFileInfo::exists(out)) << c.arguments.join(' ').toStdString();
    }
}

}  // namespace
