// The report's files: the CSV byte for byte, the PDF read back with the
// poppler tools (pages, text), and the reports folder.
#include "ReportWriters.h"
#include "ServiceReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Method = report::ProgramMethod;

// Each poppler tool gets 30 seconds; one still running after that counts as failed, like one that
// exits with a non-zero code.
constexpr int kToolTimeoutMs = 30000;

// A poppler tool's standard output; empty when it did not run to the end.
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // waitForFinished is false both on the timeout and when the tool could not be started. In
    // either case, or on a non-zero exit, ADD_FAILURE marks the test failed without stopping it,
    // and the empty text makes the later checks fail as well.
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        // pdfinfo prints a line such as "Pages:          1". mid(6) skips the six characters of
        // "Pages:", and the rest is trimmed and read as a number.
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    }
    // -1 when no "Pages:" line was found, for instance when pdfinfo failed; it never equals an
    // expected page count.
    return -1;
}

QString PdfText(const QString& pdf) {
    // With "-" as the output file, pdftotext writes the text to its standard output, which Poppler
    // returns.
    return Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

report::WheelReading Wheel(int position, const QString& id, const QString& pressure = QStringLiteral("230")) {
    report::WheelReading wheel;
    wheel.position = position;
    // An empty ID makes the wheel one that did not answer; the expected CSV writes it as "No".
    wheel.answered = !id.isEmpty();
    wheel.sensorId = id;
    wheel.pressure = pressure;
    wheel.temperature = QStringLiteral("24");
    wheel.battery = QStringLiteral("OK");
    wheel.frequency = QStringLiteral("315MHz");
    return wheel;
}

report::ReportRequest SmallRequest() {
    report::ReportRequest request;
    // Holds a quote, a comma and a line break, so the CSV must quote the field and double the
    // inner quotes.
    request.shop.name = QStringLiteral("Tyres \"R\" Us, Ltd\nNorth");
    request.shop.technician = QStringLiteral("Jo");
    request.when = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    request.vehicle.make = QStringLiteral("Arden");
    request.vehicle.model = QStringLiteral("Ridgeline 1500");
    request.vehicle.year = QStringLiteral("2012");
    request.vehicle.salesArea = QStringLiteral("USA");
    // The comma forces quotes around the VIN / plate field as well.
    request.vehicleNote = QStringLiteral("AB,12");
    report::WheelReading lf = Wheel(0, QStringLiteral("1A2B3C01"));
    // The expected CSV shows this "NA" as an empty temperature.
    lf.temperature = QStringLiteral("NA");
    request.readings = {report::Reading{{lf}}};
    // Position -1 is an ID created without a wheel. It becomes its own row, with every reading
    // column empty and only the programmed ID and method filled.
    request.programmed = {{0, "0A0B0C0D", Method::Copied}, {-1, "0A000001", Method::Created}};
    return request;
}

// Six wheels read twice, every wheel programmed, and IDs created by the tool.
report::ReportRequest SixWheelRequest(const QString& make) {
    report::ReportRequest request;
    request.shop.name = QStringLiteral("Northside Tyre Centre");
    request.shop.address = QStringLiteral("12 Station Road\nMillbrook MB4 2QT");
    request.shop.telephone = QStringLiteral("01632 960 123");
    request.shop.technician = QStringLiteral("Sam Carter");
    request.when = QDateTime(QDate(2026, 5, 6), QTime(14, 30));
    request.vehicle.make = make;
    request.vehicle.model = QStringLiteral("Ridgeline 3500 DRW");
    request.vehicle.year = QStringLiteral("2014");
    request.vehicle.salesArea = QStringLiteral("USA");
    request.vehicleNote = QStringLiteral("WDB 123 456 789");
    // Six positions with 4 left out. Before-readings get IDs 1A2B3C01..06 at 150; after-readings
    // get 5E6F7A01..06 at the default 230, and those IDs are the ones programmed.
    const int positions[] = {0, 1, 2, 3, 5, 6};
    report::Reading before;
    report::Reading after;
    for (int i = 0; i < 6; ++i) {
        before.wheels.push_back(
            Wheel(positions[i], QStringLiteral("1A2B3C0%1").arg(i + 1), QStringLiteral("150")));
        after.wheels.push_back(Wheel(positions[i], QStringLiteral("5E6F7A0%1").arg(i + 1)));
        request.programmed.push_back({positions[i], QStringLiteral("5E6F7A0%1").arg(i + 1), Method::Copied});
    }
    before.wheels[1].batteryLow = true;
    before.wheels[1].battery = QStringLiteral("Low");
    before.wheels[0].pressureAlarm = true;
    request.readings = {before, after};
    // Eight created IDs, 0A000001 to 0A000008, make the programmed list longer than the wheels;
    // the PDF test looks for the last one.
    for (int i = 0; i < 8; ++i)
        request.programmed.push_back({-1, QStringLiteral("0A00000%1").arg(i + 1), Method::Created});
    return request;
}

QString WriteLogo(const QTemporaryDir& dir) {
    QImage logo(400, 120, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.fillRect(QRect(10, 10, 100, 100), QColor(20, 60, 140));
    painter.fillRect(QRect(130, 40, 260, 40), QColor(200, 40, 40));
    // The painter must end before the image is saved, or the drawing may not be in the file.
    painter.end();
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    logo.save(path);
    return path;
}

}  // namespace

TEST(ReportCsv, IsRfc4180WithBomAndCrlf) {
    // The UTF-8 byte order mark comes first, the degree sign is UTF-8 (C2 B0), and each row ends
    // in CRLF. The line break inside the quoted shop name stays a bare LF. The time is written
    // without seconds.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Date,Shop,Technician,Make,Model,Year,Sales area,OE part,VIN / plate,Wheel,"
        "Sensor ID (HEX),Pressure (kPa),Temperature (\xC2\xB0"
        "C),Battery,Frequency,Answered,Programmed ID,Method\r\n"
        "2026-01-02 03:04,\"Tyres \"\"R\"\" Us, Ltd\nNorth\",Jo,Arden,Ridgeline 1500,2012,USA,,\"AB,12\","
        "LF,1A2B3C01,230,,OK,315 MHz,Yes,0A0B0C0D,Copied\r\n"
        "2026-01-02 03:04,\"Tyres \"\"R\"\" Us, Ltd\nNorth\",Jo,Arden,Ridgeline 1500,2012,USA,,\"AB,12\","
        ",,,,,,,0A000001,Created\r\n";
    EXPECT_EQ(report::WriteCsv(report::BuildReport(SmallRequest())), expected);
}

TEST(ReportCsv, TwoReadingsGiveBeforeAndAfterColumns) {
    report::ReportRequest request = SmallRequest();
    request.readings.push_back(report::Reading{{Wheel(0, QString())}});
    request.programmed.clear();
    // Pressure unit 1 gives psi columns; the expected row writes 230 kPa as 33.35.
    request.units.pressureUnit = 1;
    const QByteArray csv = report::WriteCsv(report::BuildReport(request));
    // Splitting on LF alone leaves each line's trailing CR, which the expected texts therefore end
    // with.
    const QList<QByteArray> lines = csv.split('\n');
    EXPECT_EQ(lines[0],
              "\xEF\xBB\xBF"
              "Date,Shop,Technician,Make,Model,Year,Sales area,OE part,VIN / plate,Wheel,"
              "Before Sensor ID (HEX),Before Pressure (psi),Before Temperature (\xC2\xB0"
              "C),Before Battery,"
              "Before Frequency,Before Answered,"
              "After Sensor ID (HEX),After Pressure (psi),After Temperature (\xC2\xB0"
              "C),After Battery,"
              "After Frequency,After Answered,Programmed ID,Method\r");
    // The shop's line break is inside its quotes: the row is lines 1 and 2.
    EXPECT_TRUE(lines[2].endsWith(",LF,1A2B3C01,33.35,,OK,315 MHz,Yes,,33.35,24,OK,315 MHz,No,,\r"))
        << lines[2].toStdString();
}

TEST(ReportPdf, FourAndSixWheelsFitOnePageWithTheirTexts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A make in Chinese script must come back out of pdftotext, so the PDF has to carry glyphs for
    // it.
    const QString chineseMake = QStringLiteral("\u5C71\u6CB3");  // a make name in Chinese

    report::ReportRequest four = SmallRequest();
    four.vehicle.make = chineseMake;
    four.shop.logoPath = WriteLogo(dir);
    const QString fourPath = dir.filePath(QStringLiteral("four.pdf"));
    ASSERT_TRUE(report::WritePdf(report::BuildReport(four), fourPath));

    const QString sixPath = dir.filePath(QStringLiteral("six.pdf"));
    report::ReportRequest six = SixWheelRequest(QStringLiteral("Arden"));
    six.shop.logoPath = four.shop.logoPath;
    ASSERT_TRUE(report::WritePdf(report::BuildReport(six), sixPath));

    EXPECT_EQ(PageCount(fourPath), 1);
    EXPECT_EQ(PageCount(sixPath), 1);
    const QString fourText = PdfText(fourPath);
    for (const QString& text :
         {QStringLiteral("1A2B3C01"), QStringLiteral("0A0B0C0D"), QStringLiteral("0A000001"), chineseMake,
          QStringLiteral("Tyres \"R\" Us, Ltd"), QStringLiteral("Tire pressure sensor service report")}) {
        EXPECT_TRUE(fourText.contains(text)) << text.toStdString() << "\n" << fourText.toStdString();
    }
    const QString sixText = PdfText(sixPath);
    for (const QString& text :
         {QStringLiteral("1A2B3C06"), QStringLiteral("5E6F7A06"), QStringLiteral("0A000008"),
          QStringLiteral("Northside Tyre Centre"), QStringLiteral("Before"), QStringLiteral("After"),
          QStringLiteral("Technician's signature")}) {
        EXPECT_TRUE(sixText.contains(text)) << text.toStdString() << "\n" << sixText.toStdString();
    }
    // The logo is in the file as a picture.
    const QString images = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), fourPath});
    // pdfimages -list prints two header lines and then one line per image, so three lines mean at
    // least one picture.
    EXPECT_GE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3) << images.toStdString();
}

TEST(ReportPdf, AFileThatCannotBeWrittenLeavesNothingBehind) {
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/report.pdf"));
    // The folder chain does not exist, so writing must fail.
    EXPECT_FALSE(report::WritePdf(report::BuildReport(SmallRequest()), missingFolder));
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    // Nothing else may appear in the temporary directory either, so no partial or temporary file
    // is left behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(ReportsFolder, SavesBothFilesNumbersASecondAndListsOneVehicleNewestFirst) {
    QTemporaryDir temp;
    // The folder does not exist yet; SaveReport has to create the whole path.
    const QString dir = temp.filePath(QStringLiteral("Data/Reports"));  // made on the first save
    report::ReportRequest request = SmallRequest();
    const report::ServiceReport sheet = report::BuildReport(request);

    const report::SavedReport first = report::SaveReport(sheet, request, dir);
    // The name is the request's time as yyyyMMdd-hhmmss, followed by make, model and year.
    EXPECT_EQ(QFileInfo(first.pdfPath).fileName(),
              QStringLiteral("20260102-030405 Arden Ridgeline 1500 2012.pdf"));
    EXPECT_EQ(QFileInfo(first.csvPath).fileName(),
              QStringLiteral("20260102-030405 Arden Ridgeline 1500 2012.csv"));
    const report::SavedReport second = report::SaveReport(sheet, request, dir);
    // The same request saved again gets " (2)" instead of overwriting the first files.
    EXPECT_EQ(QFileInfo(second.pdfPath).fileName(),
              QStringLiteral("20260102-030405 Arden Ridgeline 1500 2012 (2).pdf"));
    QFile csv(second.csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), report::WriteCsv(sheet));
    // More than 1000 bytes is a rough check that the PDF has content.
    EXPECT_GT(QFileInfo(second.pdfPath).size(), 1000);

    // A later report of the same car, a CSV alone, and another car's report.
    report::ReportRequest later = request;
    later.when = request.when.addSecs(3600);
    const report::SavedReport third = report::SaveReport(sheet, later, dir);
    report::ReportRequest csvOnly = request;
    csvOnly.when = request.when.addSecs(7200);
    // With these two flags only the CSV is written, as the empty pdfPath shows.
    const report::SavedReport fourth = report::SaveReport(sheet, csvOnly, dir, false, true);
    EXPECT_TRUE(fourth.pdfPath.isEmpty());
    EXPECT_FALSE(fourth.csvPath.isEmpty());
    report::ReportRequest other = request;
    other.vehicle.model = QStringLiteral("Ridgeline 1500 HD");
    // The model only adds words to the first car's model, so the list below must not match it as
    // the same vehicle.
    EXPECT_FALSE(report::SaveReport(sheet, other, dir).pdfPath.isEmpty());

    EXPECT_EQ(report::ListReports(dir, request.vehicle),
              (QStringList{third.pdfPath, second.pdfPath, first.pdfPath}));
    EXPECT_EQ(report::ListReports(dir, other.vehicle).size(), 1);
    // A folder that does not exist lists nothing rather than failing.
    EXPECT_TRUE(report::ListReports(temp.filePath(QStringLiteral("missing")), request.vehicle).isEmpty());
}
