// qlm4800-cli --report DIR: a whole diagnosis through the runner (the real
// module, bridge and database, the device emulator on a pseudo-terminal),
// then the service report's PDF and CSV in DIR, read back with the poppler
// tools.
#include "CliProcess.h"

#include "PreferenceKeys.h"
#include "Preferences.h"
#include "TempAppDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each command-line run gets up to 180000 ms (three minutes) to exit, because a whole scripted
// diagnosis goes through the emulated device.
constexpr int kRunTimeoutMs = 180000;
// Transcripts are named by appending a file name to this path, so it must keep its trailing slash.
const QString kTranscripts = QStringLiteral(QLM_SOURCE_DIR "/tests/module/transcripts/");

// Runs pdftotext with "-" as its output, so the text arrives on standard output. A timeout of 30 s
// or a nonzero exit gives an empty string, so a missing tool makes each later contains check fail
// instead of stopping the test.
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class CliReport : public ::testing::Test {
protected:
    // Each test's temporary app directory gets a link to the built Vehicles data, and the shop
    // name and technician preferences are stored before the runner starts. The first test then
    // looks for both names in the PDF.
    void SetUp() override {
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath("/Vehicles")));
        SetPreference(QLatin1String(PreferenceKeys::kReportShopName),
                      QStringLiteral("Northside Tyre Centre"));
        SetPreference(QLatin1String(PreferenceKeys::kReportTechnician), QStringLiteral("Sam Carter"));
    }

    // Joins the last 2000 characters of standard output and standard error, and attaches them to
    // failed assertions.
    std::string Tail() const { return (cli.Output().right(2000) + cli.Errors().right(2000)).toStdString(); }

    TempAppDir app;
    CliProcess cli;
};

}  // namespace

TEST_F(CliReport, AScriptedReadingWritesThePdfAndCsvWithTheReadIds) {
    QTemporaryDir out;
    const QString dir = out.filePath(QStringLiteral("reports"));
    // The reports folder does not exist under the new temporary directory, so the run itself has
    // to create it before the listing below can find one PDF and one CSV.
    ASSERT_TRUE(cli.Start(
        app.Path(), QString(),
        {QStringLiteral("--timeout"), QStringLiteral("20"), QStringLiteral("--report"), dir,
         QStringLiteral("--script"), kTranscripts + QStringLiteral("make_tree_reading.transcript")}));
    ASSERT_EQ(cli.WaitForExit(kRunTimeoutMs), 0) << Tail();

    const QStringList pdfs = QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    const QStringList csvs = QDir(dir).entryList({QStringLiteral("*.csv")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << Tail();
    ASSERT_EQ(csvs.size(), 1);
    // Only the end of the name is fixed, as make, model and year; whatever comes before it is not
    // checked.
    EXPECT_TRUE(pdfs[0].endsWith(QLatin1String(" Arden Ridgeline 1500 2012.pdf"))) << pdfs[0].toStdString();
    // The runner announces the PDF's absolute path on standard output after the word "Report".
    EXPECT_TRUE(cli.Output().contains(QStringLiteral("Report ") + QDir(dir).absoluteFilePath(pdfs[0])));

    // The transcript reads the four wheels, then reads again after RF changed on the device.
    const QString text = PdfText(QDir(dir).absoluteFilePath(pdfs[0]));
    for (const char* expected : {"1A2B3C01", "1A2B3C02", "00ABCDEF", "1A2B3C04", "Northside Tyre Centre",
                                 "Sam Carter", "Before", "After"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    }
    QFile csv(QDir(dir).absoluteFilePath(csvs[0]));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    // Records end in CRLF and the split is on '\n' alone. The head and four wheel rows give five
    // pieces, each still ending in '\r', plus an empty sixth piece after the last CRLF.
    ASSERT_EQ(lines.size(), 6);  // the head, four wheels, nothing after the last CRLF
    // The RF row carries the first reading's values and then the second reading's, with the new ID
    // 00ABCDEF. Empty fields stay as adjacent commas.
    EXPECT_TRUE(lines[2].contains(",RF,1A2B3C02,232,25,OK,315 MHz,Yes,00ABCDEF,150,,Low,315 MHz,Yes,,"))
        << lines[2].toStdString();
}

TEST_F(CliReport, AReportThatCannotBeWrittenFailsTheRun) {
    QTemporaryDir out;
    // A plain file stands where the report folder is expected, so nothing can be written under
    // that path.
    const QString notAFolder = out.filePath(QStringLiteral("file"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile transcript(out.filePath(QStringLiteral("start.transcript")));
    ASSERT_TRUE(transcript.open(QIODevice::WriteOnly));
    // A single screen line is enough for the transcript to pass. Any failure then comes from
    // writing the report.
    transcript.write("screen VehicleSelect 0001000000000000\n");
    transcript.close();
    ASSERT_TRUE(cli.Start(
        app.Path(), QString(),
        {QStringLiteral("--report"), notAFolder, QStringLiteral("--script"), transcript.fileName()}));
    // Exit code 5 is expected even though the transcript passed, so a failed report decides the
    // run's result.
    EXPECT_EQ(cli.WaitForExit(kRunTimeoutMs), 5) << Tail();
    EXPECT_TRUE(cli.Errors().contains(QLatin1String("cannot write the service report"))) << Tail();
    EXPECT_TRUE(cli.Output().contains(QLatin1String("Transcript passed."))) << Tail();
}
