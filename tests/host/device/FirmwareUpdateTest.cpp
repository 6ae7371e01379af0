// The firmware update against the device emulator's boot loader: whole
// updates, files refused before the device is touched, a device of another
// model, a loader that refuses work, and a device pulled out mid-update.
#include "EmulatorProcess.h"
#include "FirmwareFixtures.h"
#include "FirmwareUpdate.h"
#include "TestSupport.h"
#include "UpgradeManager.h"

#include "TempAppDir.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QtConcurrent>

using namespace firmwarefixtures;
namespace dp = devicepacket;

namespace {

const QString kStart = QStringLiteral("Start to update firmware, Please do not plug out the device!");
const QString kCorrupted = QStringLiteral("Upgrade file is corrupted!");
const QString kPlugIn = QStringLiteral("Please plug in the device");
const QString kFailed = QStringLiteral("Failed to update firmware!");
const QString kUpdated = QStringLiteral("Firmware updated successfully!");
constexpr char kNewVersion[] = "V2.09.001";  // the device's firmware after an update

struct Outcome {
    int result = 0;
    QList<int> progress;
    QStringList messages;
};

class FirmwareUpdateTest : public ::testing::Test {
protected:
    // loader: the members of the scenario's "loader" object; faults: of "faults".
    void StartDevice(const QString& loader = QString(), const QString& faults = QString()) {
        const QString scenario =
            QStringLiteral(R"({"device": {"firmwareVersionAfterUpdate": "%1"},
            "loader": {"restartDelayMs": 300%2}, "faults": {%3}})")
                .arg(QLatin1String(kNewVersion), loader.isEmpty() ? QString() : QStringLiteral(", ") + loader,
                     faults);
        ASSERT_TRUE(emulator.StartAsPort(scenario)) << "emulator did not start";
    }

    // The file where the upgrade page leaves it.
    void Download(const QByteArray& file) { ASSERT_TRUE(Write(UpgradeManager::DefaultFilePath(), file)); }

    // Runs the update on this thread, as the upgrade page's worker would.
    static Outcome Update() {
        Outcome outcome;
        FirmwareUpdate update;
        QObject::connect(&update, &FirmwareUpdate::SignalProgress, [&](int p) { outcome.progress << p; });
        QObject::connect(&update, &FirmwareUpdate::SignalMessage,
                         [&](const QString& m) { outcome.messages << m; });
        outcome.result = update.Run();
        return outcome;
    }

    QJsonObject Firmware() { return emulator.Status().value(QStringLiteral("firmware")).toObject(); }
    int Packets() { return emulator.Status().value(QStringLiteral("packets")).toInt(); }
    QString Running() { return emulator.Status().value(QStringLiteral("running")).toString(); }

    // What the device now holds, as the home window would ask for it.
    static QString DeviceFirmwareVersion() {
        return SplitVersionText(QString::fromLatin1(UpgradeManager().queryInfo(dp::kInfoVersions).text))
            .firmware;
    }

    // The device collected exactly this image and check value and runs the new firmware.
    void ExpectUpdated(const QByteArray& image) {
        const QJsonObject firmware = Firmware();
        EXPECT_EQ(firmware.value(QStringLiteral("imageSize")).toInt(), image.size());
        EXPECT_EQ(firmware.value(QStringLiteral("written")).toInt(), image.size());
        EXPECT_EQ(firmware.value(QStringLiteral("imageCrc32")).toString(), testsupport::CrcText(image));
        EXPECT_EQ(firmware.value(QStringLiteral("checkValue")).toString(), QStringLiteral("CAFEF00D"));
        EXPECT_EQ(firmware.value(QStringLiteral("updatesFinished")).toInt(), 1);
        EXPECT_EQ(DeviceFirmwareVersion(), QLatin1String(kNewVersion));
    }

    TempAppDir root_;  // its Downloads folder holds the file
    EmulatorProcess emulator;
};

struct UpdateCase {
    const char* name;
    int imageLength;
    const char* loader;  // scenario members of "loader"
    QList<int> progress;
    QStringList writtenUpTo;  // the offsets after each chunk, as logged
};

void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << c.name;
}

class FirmwareUpdates : public FirmwareUpdateTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(FirmwareUpdates, DeviceRunsTheNewFirmware) {
    const UpdateCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartDevice(QLatin1String(c.loader)));
    EXPECT_EQ(DeviceFirmwareVersion(), QStringLiteral("V2.03.015"));
    const QByteArray image = Image(c.imageLength);
    ASSERT_NO_FATAL_FAILURE(Download(File(image)));

    testsupport::TraceCapture trace;
    const Outcome outcome = Update();
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.messages, QStringList({kStart, kUpdated}));
    EXPECT_EQ(outcome.progress, c.progress);
    QStringList written;
    for (const QString& m : trace.Messages()) {
        if (m.startsWith(QLatin1String("write times "))) written << m.section(QLatin1Char(' '), -1);
    }
    EXPECT_EQ(written, c.writtenUpTo);
    EXPECT_EQ(trace.Count(QStringLiteral("erase app error")), 0);
    ExpectUpdated(image);
}

INSTANTIATE_TEST_SUITE_P(
    Images, FirmwareUpdates,
    ::testing::Values(
        UpdateCase{"two_full_chunks", 4096, "", {1, 50, 100}, {"2048", "4096"}},
        UpdateCase{"short_last_chunk", 4090, "", {1, 50, 100}, {"2048", "4090"}},
        UpdateCase{"three_chunks", 6000, "", {1, 33, 66, 100}, {"2048", "4096", "6000"}},
        UpdateCase{
            "erase_answers_on_third_try", 4096, R"("eraseFailures": 2)", {1, 50, 100}, {"2048", "4096"}},
        UpdateCase{
            "chunk_refused_three_times", 4096, R"("writeFailures": 3)", {1, 50, 100}, {"2048", "4096"}}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    QByteArray file;  // empty: no file at all
    QString message;
    int devicePackets;  // 0: the device was not touched; 1: only the model query
};

QByteArray Flipped(QByteArray file, int at) {
    file[at] = static_cast<char>(file[at] ^ 0x80);
    return file;
}
QByteArray Cleared(QByteArray file, int at, int width) {
    return file.replace(at, width, QByteArray(width, '\0'));
}

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class FirmwareRefusals : public FirmwareUpdateTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FirmwareRefusals, DeviceKeepsItsFirmware) {
    const RefusalCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    if (!c.file.isNull()) ASSERT_NO_FATAL_FAILURE(Download(c.file));

    const Outcome outcome = Update();
    EXPECT_EQ(outcome.result, -1);
    EXPECT_EQ(outcome.messages, QStringList({kStart, c.message}));
    EXPECT_EQ(outcome.progress, QList<int>({1}));
    EXPECT_EQ(Packets(), c.devicePackets);
    EXPECT_EQ(Running(), QStringLiteral("application"));
    EXPECT_EQ(Firmware().value(QStringLiteral("application")).toString(), QStringLiteral("V2.03.015"));
}

const QByteArray kGood = File(Image(4096));

INSTANTIATE_TEST_SUITE_P(
    Files, FirmwareRefusals,
    ::testing::Values(RefusalCase{"no_file", QByteArray(), kCorrupted, 0},
                      RefusalCase{"empty_file", QByteArray(""), kCorrupted, 0},
                      RefusalCase{"trailer_alone", kGood.right(38), kCorrupted, 0},
                      RefusalCase{"flipped_image_byte", Flipped(kGood, 2048), kCorrupted, 0},
                      RefusalCase{"no_model_name", Cleared(kGood, ModelAt(kGood.size()), 20), kCorrupted, 0},
                      RefusalCase{"no_version_text", Cleared(kGood, VersionAt(kGood.size()), 10), kCorrupted,
                                  1},
                      RefusalCase{"another_model", File(Image(4096), "QLM4900"), kPlugIn, 1},
                      RefusalCase{"model_in_other_case", File(Image(4096), "qlm4800"), kPlugIn, 1},
                      RefusalCase{"model_with_suffix", File(Image(4096), "QLM4800A"), kPlugIn, 1}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

struct LoaderFailureCase {
    const char* name;
    const char* loader;
    const char* logged;
    QList<int> progress;
};

void PrintTo(const LoaderFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderFailures : public FirmwareUpdateTest, public ::testing::WithParamInterface<LoaderFailureCase> {};

TEST_P(LoaderFailures, UpdateFailsAndTheDeviceStaysInItsLoader) {
    const LoaderFailureCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartDevice(QLatin1String(c.loader)));
    ASSERT_NO_FATAL_FAILURE(Download(File(Image(4096))));

    testsupport::TraceCapture trace;
    const Outcome outcome = Update();
    EXPECT_EQ(outcome.result, -1);
    EXPECT_EQ(outcome.messages, QStringList({kStart, kFailed}));
    EXPECT_EQ(outcome.progress, c.progress);
    EXPECT_EQ(trace.Count(QLatin1String(c.logged)), 1);
    EXPECT_EQ(Running(), QStringLiteral("loader"));
    EXPECT_EQ(Firmware().value(QStringLiteral("updatesFinished")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loader, LoaderFailures,
    ::testing::Values(
        LoaderFailureCase{"erase_refused_three_times", R"("eraseFailures": 3)", "erase app error", {1}},
        // Every try of the first chunk is refused, until its 5 s are over.
        LoaderFailureCase{
            "chunk_refused_for_good", R"("writeFailures": 1000)", "MVCIUpgrade : writeBinData error", {1}}),
    [](const ::testing::TestParamInfo<LoaderFailureCase>& info) { return std::string(info.param.name); });

// The check value's four bytes reach the device as the file stores them.
TEST_F(FirmwareUpdateTest, CheckValueReachesTheDeviceInFileOrder) {
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    QByteArray file = File(Image(3000));
    file.replace(CheckValueAt(file.size()), 4, QByteArray::fromHex("11223344"));
    ASSERT_NO_FATAL_FAILURE(Download(file));

    const Outcome outcome = Update();
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.messages, QStringList({kStart, kUpdated}));
    EXPECT_EQ(Firmware().value(QStringLiteral("checkValue")).toString(), QStringLiteral("11223344"));
}

// Pulled out while it writes the second chunk (the seventh packet: model
// query, two enterBootMode, setImageSize, eraseApp, two writeBinData; its
// reply, the sixth, never leaves), the device is left in its boot loader.
// Plugged in again, the next run, started on a pool thread as the upgrade
// page does, goes through from the boot loader.
TEST_F(FirmwareUpdateTest, DeviceUnpluggedMidUpdateIsUpdatedByTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(
        StartDevice(QString(), QStringLiteral(R"("unplugAfterPackets": 7, "drop": {"replies": [6]})")));
    const QByteArray image = Image(4096);
    ASSERT_NO_FATAL_FAILURE(Download(File(image)));

    const Outcome broken = Update();
    EXPECT_EQ(broken.result, -1);
    EXPECT_EQ(broken.messages, QStringList({kStart, kFailed}));
    EXPECT_EQ(broken.progress, QList<int>({1, 50}));
    ASSERT_FALSE(emulator.WaitForLine(QStringLiteral("unplugged ")).isEmpty());
    ASSERT_TRUE(emulator.Plug());
    EXPECT_EQ(Running(), QStringLiteral("loader"));

    Outcome next;
    FirmwareUpdate update;
    QObject receiver;  // on this thread: the signals arrive queued, as in the upgrade page
    QObject::connect(&update, &FirmwareUpdate::SignalProgress, &receiver, [&](int p) { next.progress << p; });
    QObject::connect(&update, &FirmwareUpdate::SignalMessage, &receiver,
                     [&](const QString& m) { next.messages << m; });
    QFuture<int> run = QtConcurrent::run(&update, &FirmwareUpdate::Run);
    QDeadlineTimer deadline(90000);
    while (!run.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const bool inTime = run.isFinished();
    run.waitForFinished();  // the update ends by its own time-outs; the objects it uses live here
    ASSERT_TRUE(inTime);
    QCoreApplication::processEvents();
    EXPECT_EQ(run.result(), 0);
    EXPECT_EQ(next.messages, QStringList({kStart, kUpdated}));
    EXPECT_EQ(next.progress, QList<int>({1, 50, 100}));
    ExpectUpdated(image);
}

}  // namespace
