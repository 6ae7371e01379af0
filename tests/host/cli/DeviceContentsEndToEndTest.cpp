// What qlm4800-cli leaves in the device, checked against the emulator's own
// account of it (its "status" line), and how a diagnosis comes through reply
// faults during a read: the real module, bridge and database, the emulator on
// a pseudo-terminal behind QLM4800_PORT, and the TPMS library unpacked by
// qlm-data.
#include "CliProcess.h"
#include "device/EmulatorProcess.h"
#include "device/TestSupport.h"

#include "TempAppDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char kActivation[] = "ActiveSensor 0007000000000000";
constexpr char kProgramming[] = "ProgramSensor 0008000000000000";
constexpr char kReadingFailed[] = "MessageBox 0004000000000014";
// The vehicle's entries in the library (data/vehicles/arden.json: Arden,
// Ridgeline 1500, 2012, US).
constexpr char kImageEntry[] = "TpmsBin/FXTH87/FW_SENSOR_A.bin.hex";
constexpr char kLfEntry[] = "LfSendCfg/LF_MOD_B";
constexpr char kRfEntry[] = "RfRecCfg/RF_FSK_19K2_A";
constexpr int kQlmDataTimeoutMs = 30000;

// "[a, b, c]" or "[0x0A, 0x0B]" -> the bytes as upper-case hex digits.
QString ArrayAsHex(QString list) {
    list.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QString hex;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint value = item.trimmed().toUInt(&ok, 0);
        if (!ok) return QStringLiteral("<bad item %1>").arg(item);
        hex += QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    }
    return hex;
}

// The library unpacked by the data tool into a temporary folder.
class UnpackedLibrary {
public:
    bool Unpack() {
        QProcess tool;
        tool.start(QStringLiteral(QLM_BIN_DIR "/qlm-data"),
                   {QStringLiteral("unpack-kst"), QStringLiteral(QLM_APP_DIR "/Vehicles/TpmsLib/TpmsLib.kst"),
                    dir_.path()});
        if (!tool.waitForFinished(kQlmDataTimeoutMs)) {
            tool.kill();
            tool.waitForFinished(kQlmDataTimeoutMs);
            return false;
        }
        return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    // "Key = value" lines of a text entry.
    QMap<QString, QString> Settings(const char* entry) const {
        QMap<QString, QString> settings;
        for (const QString& line : Read(entry).split(QLatin1Char('\n'))) {
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq > 0) settings.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
        return settings;
    }

    // An image entry's dump: the image ("ADDR: bytes" lines), then its
    // information block ("info: bytes"), as the program record carries them.
    QByteArray ImageAndInfo(const char* entry) const {
        QByteArray image;
        QByteArray info;
        for (const QString& line : Read(entry).split(QLatin1Char('\n'))) {
            const int colon = line.indexOf(QLatin1Char(':'));
            if (line.startsWith(QLatin1Char('#')) || colon < 0) continue;
            const QByteArray bytes = QByteArray::fromHex(line.mid(colon + 1).remove(QLatin1Char(' ')).toLatin1());
            (line.startsWith(QLatin1String("info")) ? info : image) += bytes;
        }
        return image + info;
    }

private:
    QString Read(const char* entry) const {
        QFile file(QDir(dir_.path()).filePath(QString::fromLatin1(entry)));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    QTemporaryDir dir_;
};

class DeviceContents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath("/Vehicles")));
    }

    // Arden, Ridgeline 1500, 2012 chosen and confirmed; the activation guide
    // once the preparation is done.
    // With storedResults, the question about the earlier results comes first
    // and the technician clears them.
    void PrepareTheVehicle(CliProcess& runner, bool storedResults = false) {
        ASSERT_FALSE(runner.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << Errors(runner);
        const struct {
            const char* item;
            const char* choice;
        } steps[] = {{"100000101", "Arden"}, {"100000102", "Ridgeline 1500"}, {"100000103", "2012"}};
        for (const auto& step : steps) {
            runner.Type(QLatin1String(step.item));
            ASSERT_FALSE(runner.WaitForScreen(QStringLiteral("BlockSelect")).isEmpty()) << step.item << Errors(runner);
            runner.Type(QString::fromUtf8(step.choice));
            ASSERT_FALSE(runner.WaitForScreen(QStringLiteral("VehicleSelect")).isEmpty()) << step.choice << Errors(runner);
        }
        runner.Type(QStringLiteral("Confirm"));
        if (storedResults) {
            ASSERT_FALSE(runner.WaitForScreen(QStringLiteral("MessageBox 0004000000000015")).isEmpty()) << Errors(runner);
            runner.Type(QStringLiteral("Clear"));
        }
        const QString guide = runner.WaitForScreen(QLatin1String(kActivation));
        ASSERT_FALSE(guide.isEmpty()) << Errors(runner);
        // Cleared results are not shown again.
        if (storedResults) EXPECT_FALSE(guide.contains(QLatin1String("1A2B3C01"))) << guide.toStdString();
    }

    static std::string Errors(const CliProcess& runner) {
        return (runner.Output().right(2000) + QStringLiteral("\n--- stderr ---\n") + runner.Errors().right(2000))
            .toStdString();
    }

    TempAppDir app;
    EmulatorProcess emulator;
    CliProcess cli;
};

}  // namespace

TEST_F(DeviceContents, ThePreparationLoadsTheLibrarysRecordsAndImageForTheVehicle) {
    UnpackedLibrary library;
    ASSERT_TRUE(library.Unpack());
    ASSERT_TRUE(emulator.Start());
    ASSERT_TRUE(cli.Start(app.Path(), emulator.Link()));
    PrepareTheVehicle(cli);
    if (HasFatalFailure()) return;

    const QJsonObject status = emulator.Status();
    EXPECT_EQ(status.value(QStringLiteral("rejected")).toInt(), 0);

    const QByteArray expected = library.ImageAndInfo(kImageEntry);
    ASSERT_FALSE(expected.isEmpty());
    const QJsonObject image = status.value(QStringLiteral("image")).toObject();
    EXPECT_TRUE(image.value(QStringLiteral("complete")).toBool());
    EXPECT_EQ(image.value(QStringLiteral("totalLength")).toInt(), expected.size());
    EXPECT_EQ(image.value(QStringLiteral("received")).toInt(), expected.size());
    EXPECT_EQ(image.value(QStringLiteral("crc32")).toString(), testsupport::CrcText(expected));

    const QMap<QString, QString> lfEntry = library.Settings(kLfEntry);
    const QJsonObject lf = status.value(QStringLiteral("lf")).toObject();
    ASSERT_FALSE(lf.isEmpty());
    EXPECT_EQ(QString::number(lf.value(QStringLiteral("frameInterval")).toInt()), lfEntry.value("FrameInterval"));
    EXPECT_EQ(QString::number(lf.value(QStringLiteral("minUnit")).toInt()), lfEntry.value("MinUnit"));
    EXPECT_EQ(QString::number(lf.value(QStringLiteral("power")).toInt()), lfEntry.value("Power"));
    EXPECT_EQ(QString::number(lf.value(QStringLiteral("lfMode")).toInt()), lfEntry.value("LfMode"));
    EXPECT_EQ(lf.value(QStringLiteral("pattern")).toString(),
              ArrayAsHex(lfEntry.value("ActivatArray")));

    const QMap<QString, QString> rfEntry = library.Settings(kRfEntry);
    const QJsonObject rf = status.value(QStringLiteral("rf")).toObject();
    ASSERT_FALSE(rf.isEmpty());
    EXPECT_EQ(QString::number(rf.value(QStringLiteral("bitRate")).toInt()), rfEntry.value("BauRate"));
    EXPECT_EQ(QString::number(rf.value(QStringLiteral("tolerance")).toInt()), rfEntry.value("Tolerance"));
    EXPECT_EQ(QString::number(rf.value(QStringLiteral("pressOffset")).toInt()), rfEntry.value("PressOffset"));
    EXPECT_EQ(QString::number(rf.value(QStringLiteral("tempOffset")).toInt()), rfEntry.value("TempOffset"));
    EXPECT_EQ(QString::number(rf.value(QStringLiteral("idLength")).toInt()), rfEntry.value("IDLen"));
    EXPECT_EQ(rf.value(QStringLiteral("spi")).toString(),
              ArrayAsHex(rfEntry.value("SPI_Array")));
    EXPECT_EQ(rf.value(QStringLiteral("syncHeader")).toString(),
              ArrayAsHex(rfEntry.value("SyncHeader")));
    EXPECT_EQ(cli.Quit(), 0);
}

TEST_F(DeviceContents, ProgrammingByCreatedIdsShowsTheIdsTheDeviceWrote) {
    ASSERT_TRUE(emulator.Start(QStringLiteral(
        R"({"programming": {"progress": [50], "intervalMs": 20, "createdIds": ["0C0FFEE1", "0C0FFEE2", "0C0FFEE3"]}})")));
    ASSERT_TRUE(cli.Start(app.Path(), emulator.Link()));
    PrepareTheVehicle(cli);
    if (HasFatalFailure()) return;
    cli.Type(QStringLiteral("Program"));
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kProgramming)).isEmpty()) << Errors(cli);
    cli.Type(QStringLiteral("Create IDs"));
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kProgramming)).isEmpty()) << Errors(cli);
    cli.Type(QStringLiteral("OK"));
    ASSERT_FALSE(cli.WaitForScreen(QStringLiteral("MessageBox 0004000000000004")).isEmpty()) << Errors(cli);
    cli.Type(QStringLiteral("OK"));
    const QString createdLine = cli.WaitForNextLine(QStringLiteral("Created IDs:"));
    ASSERT_FALSE(createdLine.isEmpty()) << Errors(cli);

    const QJsonArray written = emulator.Status().value(QStringLiteral("operation")).toObject().value(QStringLiteral("ids")).toArray();
    ASSERT_EQ(written.size(), 3) << Errors(cli);
    for (const auto& id : written) {
        EXPECT_TRUE(createdLine.contains(id.toString())) << id.toString().toStdString() << " not in "
                                                          << createdLine.toStdString();
    }
    EXPECT_EQ(cli.Quit(), 0);
}

// Faults on the read that follows the preparation (the preparation takes the
// device's first five replies and packets).
namespace {

struct ReadFaultCase {
    const char* name;
    const char* scenario;
    // The device leaves during the read (its reply is lost) and the read
    // again is the module's own, when it comes back.
    bool unplugs;
};

const ReadFaultCase kReadFaults[] = {
    {"BadChecksums", R"({"faults": {"badChecksum": {"replies": [6]}}})", false},
    // The read after the plug-in gets a reply that takes longer than one
    // pass of the frame reader: the link must be receiving again by then.
    {"UnplugDuringRead",
     R"({"faults": {"drop": {"replies": [6]}, "unplugAfterPackets": 6, "delay": {"ms": 400, "replies": [7]}}})",
     true},
};

class ReadFault : public DeviceContents, public ::testing::WithParamInterface<ReadFaultCase> {};

}  // namespace

TEST_P(ReadFault, EndsInAMessageAndTheNextDiagnosisWorks) {
    const ReadFaultCase& c = GetParam();
    ASSERT_TRUE(emulator.Start(QString::fromUtf8(c.scenario)));
    ASSERT_TRUE(cli.Start(app.Path(), emulator.Link()));
    PrepareTheVehicle(cli);
    if (HasFatalFailure()) return;
    cli.Type(QStringLiteral("Read results"));
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kReadingFailed)).isEmpty()) << Errors(cli);
    cli.Type(QStringLiteral("Back"));
    ASSERT_FALSE(cli.WaitForScreen(QLatin1String(kActivation)).isEmpty()) << Errors(cli);

    // The same runner reads again.
    if (c.unplugs) {
        ASSERT_TRUE(emulator.Plug());
        ASSERT_FALSE(cli.WaitForNextLine(QStringLiteral("-- device plugged in --")).isEmpty()) << Errors(cli);
    } else {
        cli.Type(QStringLiteral("Read results"));
    }
    const QString results = cli.WaitForScreen(QLatin1String(kActivation));
    EXPECT_TRUE(results.contains(QLatin1String("wheel 0: 1A2B3C01"))) << results.toStdString() << Errors(cli);
    EXPECT_EQ(cli.Quit(), 0) << Errors(cli);

    // And a new runner goes through a whole diagnosis on the same device.
    CliProcess second;
    ASSERT_TRUE(second.Start(app.Path(), emulator.Link()));
    PrepareTheVehicle(second, true);
    if (HasFatalFailure()) return;
    second.Type(QStringLiteral("Read results"));
    const QString secondResults = second.WaitForScreen(QLatin1String(kActivation));
    EXPECT_TRUE(secondResults.contains(QLatin1String("wheel 0: 1A2B3C01")))
        << secondResults.toStdString() << Errors(second);
    EXPECT_EQ(second.Quit(), 0) << Errors(second);
}

INSTANTIATE_TEST_SUITE_P(DuringARead, ReadFault, ::testing::ValuesIn(kReadFaults),
                         [](const ::testing::TestParamInfo<ReadFaultCase>& info) { return std::string(info.param.name); });
