// qlm4800-cli --firmware against the device emulator's boot loader: what it
// prints and the exit status for an update that goes through, a file the
// update refuses before the device is touched, and no device at all.
#include "CliProcess.h"
#include "EmulatorProcess.h"
#include "FirmwareFixtures.h"

#include "TempAppDir.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace firmwarefixtures;

namespace {

constexpr int kFirmwareFailed = 6;
const QString kStart = QStringLiteral("message Start to update firmware, Please do not plug out the device!");

class FirmwareFromTheRunner : public ::testing::Test {
protected:
    QString FirmwareFile(const QByteArray& bytes) {
        const QString path = app.FilePath("/firmware.bin");
        EXPECT_TRUE(Write(path, bytes));
        return path;
    }

    QString Running() { return emulator.Status().value(QStringLiteral("running")).toString(); }

    TempAppDir app;
    EmulatorProcess emulator;
    CliProcess cli;
};

TEST_F(FirmwareFromTheRunner, AnUpdateShowsItsProgressAndEndsWithSuccess) {
    ASSERT_TRUE(emulator.Start(QStringLiteral(R"({"loader": {"restartDelayMs": 300}})")));
    const QByteArray image = Image(5000);  // three chunks
    const QString file = FirmwareFile(File(image));
    ASSERT_TRUE(cli.Start(app.Path(), emulator.Link(), {QStringLiteral("--firmware"), file,
                                                        QStringLiteral("--timestamps")}));
    ASSERT_EQ(cli.WaitForExit(60000), 0) << cli.Output().toStdString() << cli.Errors().right(2000).toStdString();

    // Every line carries its time; without the times it is what the upgrade page shows.
    QStringList lines = cli.Output().split('\n', Qt::SkipEmptyParts);
    const QRegularExpression stamp(QStringLiteral(" @\\d+\\.\\d{3}$"));
    for (QString& line : lines) {
        EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
        line.remove(stamp);
    }
    EXPECT_EQ(lines, (QStringList{kStart, QStringLiteral("progress 1"), QStringLiteral("progress 33"),
                                  QStringLiteral("progress 66"), QStringLiteral("progress 100"),
                                  QStringLiteral("message Firmware updated successfully!")}));
    EXPECT_EQ(Running(), QStringLiteral("application"));
    EXPECT_EQ(emulator.Status().value(QStringLiteral("firmware")).toObject().value(QStringLiteral("written")).toInt(),
              image.size());
}

TEST_F(FirmwareFromTheRunner, RefusedUpdatesSayWhyAndExitWithSix) {
    QByteArray corrupted = File(Image(3000));
    corrupted[10] = static_cast<char>(corrupted[10] ^ 0x01);  // the image no longer matches its CRC
    const struct {
        const char* name;
        QByteArray file;
        bool device;
        const char* message;
    } cases[] = {
        {"corrupted file", corrupted, true, "message Upgrade file is corrupted!"},
        {"no device", File(Image(3000)), false, "message Please plug in the device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatorProcess device;
        if (c.device) ASSERT_TRUE(device.Start());
        const QString port = c.device ? device.Link() : app.FilePath("/no-such-port");
        CliProcess run;
        ASSERT_TRUE(run.Start(app.Path(), port, {QStringLiteral("--firmware"), FirmwareFile(c.file)}));
        EXPECT_EQ(run.WaitForExit(60000), kFirmwareFailed) << run.Output().toStdString();
        const QStringList lines = run.Output().split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), kStart);
        EXPECT_EQ(lines.last(), QLatin1String(c.message));
        // Refused before the device was touched: it still runs its firmware.
        if (c.device) {
            EXPECT_EQ(device.Status().value(QStringLiteral("running")).toString(), QStringLiteral("application"));
        }
    }
}

}  // namespace
