// Many diagnoses in one qlm4800-cli process (--repeat), against the device
// emulator the runner starts for the transcript's scenario.
#include "ArdenFragments.h"
#include "CliProcess.h"

#include "TempAppDir.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

// Many diagnoses in one runner process: each loads the module, prepares the
// device, reads the scenario's wheels and closes. Under the sanitizers the
// leak check at the exit fails the run; the resident memory, printed after
// every run, stays flat once the first runs have warmed the caches.
namespace {

constexpr int kRepeatedRuns = 200;
constexpr long kMaxGrowthKb = 8192;  // over 150 runs: far below one module or screen history per run

const std::string kReadAgain = std::string("scenario scenario.json") + arden::kChoose +
                               arden::ConfirmAndPrepare() + R"(screen MessageBox 0004000000000015
press bottom "Keep"
screen ActiveSensor 0007000000000000
press bottom "Read results"
screen ActiveSensor 0007000000000000
  count Items 4
  field Items.2.ActivateId "0BADCAFE"
  field Items.2.SensorBs "Low"
press bottom "Back"
screen VehicleSelect 0001000000000000
)";

constexpr char kFourWheels[] = R"({"wheels": [
  {"pos": 0, "id": "1A2B3C4D", "pressure": 235, "temperature": 24, "battery": 1},
  {"pos": 1, "id": "1A2B3C5E", "pressure": 232, "temperature": 25, "battery": 1},
  {"pos": 2, "id": "0BADCAFE", "pressure": 228, "temperature": 23, "battery": 0},
  {"pos": 3, "id": "1A2B3C70", "pressure": 241, "temperature": 26, "battery": 1}]})";

}  // namespace

TEST(RepeatedDiagnoses, TwoHundredInOneProcessLeakNothingAndKeepTheMemoryFlat) {
    TempAppDir app;
    ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath("/Vehicles")));
    CliProcess cli;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&dir](const char* name, const char* text) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        return file.open(QIODevice::WriteOnly) && file.write(text) == static_cast<qint64>(std::strlen(text));
    };
    ASSERT_TRUE(write("scenario.json", kFourWheels));
    ASSERT_TRUE(write("read-again.transcript", kReadAgain.c_str()));
    // The first diagnosis of the vehicle stores its results; every later one asks about them.
    ASSERT_TRUE(write("first.transcript", (std::string(kReadAgain)
                                               .replace(kReadAgain.find("screen MessageBox"),
                                                        std::strlen("screen MessageBox 0004000000000015\n"
                                                                    "press bottom \"Keep\"\n"),
                                                        "")
                                               .c_str())));
    {
        CliProcess first;
        ASSERT_TRUE(first.Start(app.Path(), QString(), {QStringLiteral("--script"), dir.filePath("first.transcript")}));
        ASSERT_EQ(first.WaitForExit(120000), 0) << first.Output().right(2000).toStdString();
    }

    // A small quarantine, so that freed memory is given back between runs.
    cli.SetEnvironment(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("quarantine_size_mb=1:detect_leaks=1"));
    ASSERT_TRUE(cli.Start(app.Path(), QString(),
                          {QStringLiteral("--timeout"), QStringLiteral("30"), QStringLiteral("--repeat"),
                           QString::number(kRepeatedRuns), QStringLiteral("--script"),
                           dir.filePath("read-again.transcript")}));
    EXPECT_EQ(cli.WaitForExit(900000), 0) << cli.Output().right(2000).toStdString() << cli.Errors().right(3000).toStdString();
    EXPECT_FALSE(cli.Errors().contains(QLatin1String("LeakSanitizer"))) << cli.Errors().right(3000).toStdString();

    std::map<int, long> resident;
    for (const QString& line : cli.Output().split('\n')) {
        const QStringList words = line.split(' ');
        // "-- run N of M passed, resident K kB --"
        if (words.size() == 10 && words[1] == QLatin1String("run")) resident[words[2].toInt()] = words[7].toLong();
    }
    ASSERT_EQ(resident.size(), static_cast<std::size_t>(kRepeatedRuns)) << cli.Output().right(2000).toStdString();
    EXPECT_LT(resident[kRepeatedRuns] - resident[50], kMaxGrowthKb)
        << "run 50: " << resident[50] << " kB, run " << kRepeatedRuns << ": " << resident[kRepeatedRuns] << " kB";
}
