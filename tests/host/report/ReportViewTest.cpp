// The service report page on the offscreen platform, with a temporary
// application folder, the real local database file and the real PDF and CSV
// writers: what the preview shows, what Save PDF, Save CSV and Print write
// and where, the list of the vehicle's saved reports, a failed save, the page
// of a favourites card (with and without stored results) and its wiring in
// the home window.
#include "CollectionInfo.h"
#include "CollectionInfoTable.h"
#include "CollectionView.h"
#include "CollectionWindow.h"
#include "HomeWindow.h"
#include "KSTableView.h"
#include "LocalDatabase.h"
#include "NavigationBar.h"
#include "PDFWidget.h"
#include "ReportFileView.h"
#include "ReportView.h"
#include "ReportWindow.h"
#include "ReportWriters.h"
#include "SequentialPageWidget.h"
#include "ShellTestSupport.h"
#include "Skin.h"
#include "StackWindow.h"
#include "TempAppDir.h"
#include "TitlePanel.h"
#include "UIAdapter.h"
#include "VehicleInfoTable.h"
#include "VehicleListDelegate.h"
#include "VehicleListModel.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kToolTimeoutMs = 30000;

const QStringList kReadIds = {QStringLiteral("1A2B3C4D"), QStringLiteral("1A2B3C5E"),
                              QStringLiteral("1A2B3C6F"), QStringLiteral("1A2B3C70")};
constexpr char kProgrammedId[] = "1A2B3C99";

// The four wheels of one reading, as the activation results give them.
report::Reading FourWheels() {
    report::Reading reading;
    const char* const pressures[] = {"235", "232", "228", "150"};
    for (int position = 0; position < 4; ++position) {
        report::WheelReading wheel;
        wheel.position = position;
        wheel.answered = true;
        wheel.sensorId = kReadIds.at(position);
        wheel.pressure = QString::fromLatin1(pressures[position]);
        wheel.temperature = QStringLiteral("24");
        wheel.battery = QStringLiteral("OK");
        wheel.frequency = QStringLiteral("315");
        wheel.pressureAlarm = position == 3;
        reading.wheels.push_back(wheel);
    }
    return reading;
}

report::VehicleIdentity Trailmaster() {
    report::VehicleIdentity vehicle;
    vehicle.make = QStringLiteral("Arden");
    vehicle.model = QStringLiteral("Trailmaster");
    vehicle.year = QStringLiteral("2016");
    vehicle.salesArea = QStringLiteral("USA");
    return vehicle;
}

// A stored activation record as the module writes it: LF, RF, RR and LR read,
// RF programmed by hand; the spare and the outer rear wheels empty.
QString StoredRecord() {
    QStringList wheels;
    for (int position = 0; position < report::kWheelPositions; ++position) {
        const bool read = position < 4;
        wheels << QStringLiteral(
                      "{\"Id\":%1,\"ProgramId_Manual\":\"%2\",\"ProgramId_Clone\":\"\","
                      "\"ActivateId\":\"%3\",\"ActivateRes\":%4,\"SensorPress\":\"%5\","
                      "\"SensorTemperature\":\"%6\",\"Battery\":\"%7\",\"SensorFreq\":\"315\","
                      "\"Pos\":%8,\"PressureType\":0,\"BatteryType\":0}")
                      .arg(100 + position)
                      .arg(position == 1 ? QLatin1String(kProgrammedId) : QString())
                      .arg(read ? kReadIds.at(position) : QString())
                      .arg(read ? 1 : 0)
                      .arg(read ? QStringLiteral("230") : QStringLiteral("NA"))
                      .arg(read ? QStringLiteral("25") : QStringLiteral("NA"))
                      .arg(read ? QStringLiteral("OK") : QStringLiteral("NA"))
                      .arg(position);
    }
    return QStringLiteral("{\"Activated\":true,\"ActivateResult\":[%1]}").arg(wheels.join(QLatin1Char(',')));
}

CollectionInfo Card(const QString& visualId) {
    CollectionInfo card;
    card.SetVisualId(visualId);
    card.SetBrand(QStringLiteral("Arden"));
    card.SetModel(QStringLiteral("Trailmaster"));
    card.SetYear(QStringLiteral("2016"));
    card.SetSellArea(QStringLiteral("104000000"));
    return card;
}

// The text of a PDF file (poppler's pdftotext); empty when it cannot be read.
QString PdfText(const QString& path) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(kToolTimeoutMs) || tool.exitCode() != 0) return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

class ReportViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Notices of an earlier test are gone before this one counts its own.
        ASSERT_TRUE(shelltest::WaitFor([] { return Toast::instance()->Queued().isEmpty(); }, 10000));
        host_.setFixedSize(UIAdapter::instance()->WindowSize());
        window_ = new StackWindow(&host_, 0);
    }
    void TearDown() override {
        EXPECT_TRUE(shelltest::WaitFor([] { return Toast::instance()->Queued().isEmpty(); }, 10000));
    }

    report::ReportRequest Request() const {
        report::ReportRequest request = report::RequestFromPreferences();
        request.when = QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9));
        request.vehicle = Trailmaster();
        request.readings = {FourWheels()};
        request.programmed = {{1, QLatin1String(kProgrammedId), report::ProgramMethod::Typed}};
        return request;
    }

    ReportView* Open(const report::ReportRequest& request) {
        auto* view = new ReportView(request, window_);
        window_->PushView(view);
        host_.show();
        return view;
    }

    QString ReportsFolder() const { return app_.Path() + QStringLiteral("/Data/Reports"); }

    TempAppDir app_;
    QWidget host_;
    StackWindow* window_ = nullptr;
};

// The preview is the report: its document holds the vehicle and every ID, and
// it is drawn as a white A4 sheet with text on it, as tall as the page allows.
TEST_F(ReportViewTest, ThePreviewShowsTheReportOnAnA4Sheet) {
    ReportView* view = Open(Request());
    const QString text = view->PreviewText();
    for (const QString& id : kReadIds) EXPECT_TRUE(text.contains(id)) << id.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(kProgrammedId)));
    EXPECT_TRUE(text.contains(QStringLiteral("Trailmaster")));
    EXPECT_EQ(window_->Title()->Text(), QStringLiteral("Service report"));

    const QImage sheet = view->Preview()->Sheet();
    ASSERT_FALSE(sheet.isNull());
    EXPECT_NEAR(double(sheet.width()) / sheet.height(), 210.0 / 297.0, 0.01);
    EXPECT_GE(sheet.height(), view->Preview()->height() - 1);
    EXPECT_EQ(sheet.pixelColor(1, 1), QColor(Qt::white));
    int dark = 0;
    for (int y = 0; y < sheet.height(); y += 2) {
        for (int x = 0; x < sheet.width(); x += 2) dark += qGray(sheet.pixel(x, y)) < 128 ? 1 : 0;
    }
    // A blank sheet has none; the report at the offscreen screen's small scale a few hundred.
    EXPECT_GT(dark, 50) << "no text drawn on the sheet";
}

// Save PDF writes the file under Data/Reports of the application folder,
// names it by date, time and vehicle, says so and lists it first, above an
// older report of the vehicle; another vehicle's report is not listed.
TEST_F(ReportViewTest, SavePdfWritesUnderDataReportsAndListsItFirst) {
    app_.Write(QStringLiteral("/Data/Reports/20250101-080000 Arden Trailmaster 2016.pdf"), "%PDF-1.4\n");
    app_.Write(QStringLiteral("/Data/Reports/20261201-090000 Arden Prairie 2013.pdf"), "%PDF-1.4\n");
    ReportView* view = Open(Request());
    ASSERT_EQ(view->SavedPaths().size(), 1);
    shelltest::ShownToasts toasts;
    QSignalSpy saved(view, &ReportView::SignalReportSaved);

    QTest::mouseClick(view->SavePdfButton(), Qt::LeftButton);

    const QString expected =
        ReportsFolder() + QLatin1Char('/') + report::ReportBaseName(Request().when, Trailmaster()) + ".pdf";
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).toString(), expected);
    EXPECT_TRUE(QFileInfo(expected).size() > 1000);
    EXPECT_FALSE(QFileInfo::exists(ReportsFolder() + QLatin1Char('/') +
                                   report::ReportBaseName(Request().when, Trailmaster()) + ".csv"));
    ASSERT_EQ(view->SavedPaths(),
              QStringList({expected, ReportsFolder() + "/20250101-080000 Arden Trailmaster 2016.pdf"}));
    EXPECT_EQ(view->SavedList()->item(0)->text(), QStringLiteral("2026-12-13  14:05:09"));
    EXPECT_EQ(view->SavedList()->item(1)->text(), QStringLiteral("2025-01-01  08:00:00"));
    EXPECT_TRUE(shelltest::WaitFor([&] { return toasts.Texts().contains(QStringLiteral("Report saved")); }));

    const QString text = PdfText(expected);
    for (const QString& id : kReadIds) EXPECT_TRUE(text.contains(id)) << text.toStdString();
}

// Save CSV writes the CSV beside where the PDF goes, with every ID.
TEST_F(ReportViewTest, SaveCsvWritesTheCsvWithTheIds) {
    ReportView* view = Open(Request());
    shelltest::ShownToasts toasts;
    QSignalSpy saved(view, &ReportView::SignalReportSaved);

    QTest::mouseClick(view->SaveCsvButton(), Qt::LeftButton);

    ASSERT_EQ(saved.count(), 1);
    const QString path = saved.at(0).at(0).toString();
    EXPECT_EQ(path, ReportsFolder() + QLatin1Char('/') +
                        report::ReportBaseName(Request().when, Trailmaster()) + ".csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    for (const QString& id : kReadIds) EXPECT_TRUE(csv.contains(id)) << id.toStdString();
    EXPECT_TRUE(shelltest::WaitFor([&] { return toasts.Texts().contains(QStringLiteral("Report saved")); }));
    // Only PDFs are listed: the CSV is not a report to open on this page.
    EXPECT_TRUE(view->SavedPaths().isEmpty());
}

// The VIN typed goes into the preview and, saved at once (before the preview
// caught up), into the PDF's text.
TEST_F(ReportViewTest, TheTypedVinEndsUpInThePreviewAndTheSavedPdf) {
    const QString vin = QStringLiteral("1HGCM82633A004352");
    ReportView* view = Open(Request());
    QSignalSpy saved(view, &ReportView::SignalReportSaved);

    QTest::keyClicks(view->NoteEdit(), vin);
    QTest::mouseClick(view->SavePdfButton(), Qt::LeftButton);

    ASSERT_EQ(saved.count(), 1);
    EXPECT_TRUE(PdfText(saved.at(0).at(0).toString()).contains(vin));
    EXPECT_TRUE(view->PreviewText().contains(vin));

    // Changed again: the preview follows by itself.
    view->NoteEdit()->setText(QStringLiteral("KA-QL 4800"));
    EXPECT_TRUE(
        shelltest::WaitFor([&] { return view->PreviewText().contains(QStringLiteral("KA-QL 4800")); }));
    EXPECT_FALSE(view->PreviewText().contains(vin));
}

// Print paints the same report on the printer the dialog set up (here a
// printer that writes a PDF file).
TEST_F(ReportViewTest, PrintPaintsTheReportOnThePrinter) {
    ReportView* view = Open(Request());
    QTemporaryDir out;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("printed.pdf")));

    ASSERT_TRUE(view->PrintTo(&printer));

    const QString text = PdfText(out.filePath(QStringLiteral("printed.pdf")));
    for (const QString& id : kReadIds) EXPECT_TRUE(text.contains(id)) << text.toStdString();
}

// A save that cannot write (a file is where the reports folder should be)
// says so in a message, never "Report saved", and lists nothing.
class FailedSaveTest : public ReportViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FailedSaveTest, SaysSoAndClaimsNothing) {
    const bool pdf = GetParam();
    app_.Write(QStringLiteral("/Data/Reports"), "not a folder");
    ReportView* view = Open(Request());
    shelltest::ShownToasts toasts;
    QSignalSpy saved(view, &ReportView::SignalReportSaved);
    shelltest::DialogAnswerer answer([](Dialog* dialog) { dialog->OnButtonYesClicked(); });

    const bool result = pdf ? view->OnSavePdf() : view->OnSaveCsv();

    EXPECT_FALSE(result);
    ASSERT_TRUE(answer.Answered());
    EXPECT_TRUE(answer.Text().contains(QStringLiteral("could not be saved"))) << answer.Text().toStdString();
    EXPECT_EQ(saved.count(), 0);
    EXPECT_FALSE(Toast::instance()->Queued().contains(QStringLiteral("Report saved")));
    EXPECT_FALSE(toasts.Texts().contains(QStringLiteral("Report saved")));
    EXPECT_TRUE(view->SavedPaths().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PdfAndCsv, FailedSaveTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Pdf" : "Csv");
                         });

// A saved report opens in the PDF viewer above the page; back returns to it.
TEST_F(ReportViewTest, ASavedReportOpensInTheViewer) {
    ReportView* view = Open(Request());
    ASSERT_TRUE(view->OnSavePdf());
    QListWidget* list = view->SavedList();
    ASSERT_EQ(list->count(), 1);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());

    auto* file = qobject_cast<ReportFileView*>(window_->CurrentView());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Path(), view->SavedPaths().first());
    EXPECT_EQ(window_->Title()->Text(), QStringLiteral("Service report, 2026-12-13  14:05:09"));
    ASSERT_NE(file->Viewer()->pageWidget(), nullptr);
    EXPECT_EQ(file->Viewer()->pageWidget()->pageCount(), 1);

    window_->Back();
    EXPECT_EQ(window_->CurrentView(), view);
    EXPECT_EQ(window_->Title()->Text(), QStringLiteral("Service report"));
}

// A favourites card: its vehicle, and the stored activation record read from
// the database file in the application folder.
TEST_F(ReportViewTest, AFavouriteCardReadsItsStoredRecordFromTheDatabase) {
    WithTable<VehicleInfoTable>(LocalDatabase::kVehicleConnection, [](VehicleInfoTable& table) {
        table.SetData(QStringLiteral("N12345"), StoredRecord());
    });
    ASSERT_TRUE(LocalDatabase::DatabasePath().startsWith(app_.Path()));
    ASSERT_TRUE(QFileInfo::exists(LocalDatabase::DatabasePath()));

    const report::ReportRequest request = ReportView::RequestFromFavourite(Card(QStringLiteral("12/3/45")));

    EXPECT_EQ(request.vehicle.make, QStringLiteral("Arden"));
    EXPECT_EQ(request.vehicle.salesArea, report::SalesAreaName(QStringLiteral("104000000")));
    ASSERT_EQ(request.readings.size(), 1u);
    ReportView* view = Open(request);
    const QString text = view->PreviewText();
    for (const QString& id : kReadIds) EXPECT_TRUE(text.contains(id)) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(kProgrammedId)));
    EXPECT_TRUE(view->Report().noReadingText.isEmpty());
}

// A card without stored results (another vehicle's record is in the table)
// still opens the page: the report says nothing was read, and the vehicle's
// saved reports are listed.
TEST_F(ReportViewTest, ACardWithoutStoredResultsSaysNothingWasRead) {
    WithTable<VehicleInfoTable>(LocalDatabase::kVehicleConnection, [](VehicleInfoTable& table) {
        table.SetData(QStringLiteral("N12345"), StoredRecord());
    });
    app_.Write(QStringLiteral("/Data/Reports/20250101-080000 Arden Trailmaster 2016.pdf"), "%PDF-1.4\n");

    const report::ReportRequest request = ReportView::RequestFromFavourite(Card(QStringLiteral("12/3/46")));

    EXPECT_TRUE(request.readings.empty());
    ReportView* view = Open(request);
    ASSERT_FALSE(view->Report().noReadingText.isEmpty());
    EXPECT_TRUE(view->PreviewText().contains(view->Report().noReadingText));
    EXPECT_FALSE(view->PreviewText().contains(kReadIds.first()));
    EXPECT_EQ(view->SavedPaths(),
              QStringList({ReportsFolder() + "/20250101-080000 Arden Trailmaster 2016.pdf"}));
}

// The list's label of a report file: its date and time, and the number of a
// second report of one second; a name not written by the program as it is.
TEST(ReportViewLabelTest, SavedReportLabels) {
    const struct {
        const char* file;
        const char* label;
    } cases[] = {
        {"/r/20261213-140509 Arden Trailmaster 2016.pdf", "2026-12-13  14:05:09"},
        {"/r/20261213-140509 Arden Trailmaster 2016 (2).pdf", "2026-12-13  14:05:09 (2)"},
        {"/r/20261341-140509 Arden.pdf", "20261341-140509 Arden"},
        {"/r/notes.pdf", "notes"},
        {"/r/2026.pdf", "2026"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReportView::SavedReportLabel(QString::fromUtf8(c.file)), QString::fromUtf8(c.label))
            << c.file;
    }
}

// In the home window: a favourites card's "Report" entry pushes the report
// page of its vehicle on the favourites window; back returns to the cards.
TEST(ReportHomeWindowTest, AFavouriteCardsReportEntryOpensThePageOnTheFavourites) {
    TempAppDir app;
    WithTable<VehicleInfoTable>(LocalDatabase::kVehicleConnection, [](VehicleInfoTable& table) {
        table.SetData(QStringLiteral("N12345"), StoredRecord());
    });
    WithTable<CollectionInfoTable>(LocalDatabase::kCollectionConnection, [](CollectionInfoTable& table) {
        table.SaveVehicle(Card(QStringLiteral("12/3/45")));
    });
    qRegisterMetaType<ModuleType>();
    auto home = std::make_unique<HomeWindow>();
    home->show();
    home->Navigation()->SelectModule(ModuleCollection);
    auto* favourites = qobject_cast<CollectionWindow*>(home->ModuleWindow(ModuleCollection));
    ASSERT_NE(favourites, nullptr);
    CollectionView* cards = favourites->View();
    ASSERT_EQ(cards->Datas().size(), 1);
    const QModelIndex index = cards->Model()->index(0, 0);
    const VehicleListDelegate::CardGeometry card = cards->Delegate()->Geometry(
        cards->Table()->visualRect(index), index.data(Qt::UserRole).value<CollectionInfo>());

    QTest::mouseClick(cards->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, card.report.center());

    auto* page = qobject_cast<ReportView*>(favourites->CurrentView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(home->CurrentPage(), favourites);
    EXPECT_TRUE(page->isVisible());
    for (const QString& id : kReadIds) EXPECT_TRUE(page->PreviewText().contains(id));
    EXPECT_TRUE(favourites->Title()->isVisible());

    favourites->Back();
    EXPECT_EQ(favourites->CurrentView(), cards);
    home.reset();
    EXPECT_TRUE(shelltest::WaitFor([] { return Toast::instance()->Queued().isEmpty(); }, 10000));
}

// The window over the diagnosis paints the program's page colour with the
// program's style sheet (whose base rule makes every widget transparent):
// the diagnosis window must not show through, nor the black behind it.
TEST(ReportWindowTest, PaintsThePageBackgroundOverWhatIsBehind) {
    TempAppDir app;
    qApp->setStyleSheet(ReadStyleSheet());
    QWidget behind;
    behind.setObjectName(QStringLiteral("Behind"));
    behind.setStyleSheet(QStringLiteral("QWidget#Behind{background: red;}"));
    behind.setFixedSize(UIAdapter::instance()->WindowSize());
    auto* window = new ReportWindow(report::RequestFromPreferences(), &behind);
    behind.show();

    const QImage picture = behind.grab().toImage();
    qApp->setStyleSheet(QString());

    // Below the preview and right of the column: nothing but the window's own background.
    const QPoint corner(window->width() - 2, window->height() - 2);
    EXPECT_EQ(picture.pixelColor(corner), QColor(QStringLiteral("#101013")));
}

}  // namespace
