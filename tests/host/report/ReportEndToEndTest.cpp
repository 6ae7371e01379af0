// The service report in the whole program: on an X server of 1920x1080 with
// the real vehicle module, the real database and the device emulator. The
// sensors are read, the activation results' "Report" opens the report page
// over the diagnosis, Save PDF writes a one-page PDF whose text holds the IDs
// read (its page is kept as a picture in the build tree), and back returns to
// the diagnosis as it was, the module still answering. A favourites card of
// the vehicle opens the same report from the record the module stored.
#include "CarWidget_RE.h"
#include "CollectionView.h"
#include "CollectionWindow.h"
#include "DiagnosisEndToEndFixture.h"
#include "HomeWindow.h"
#include "KSTableView.h"
#include "MessageDiagDialog.h"
#include "NavigationBar.h"
#include "PDFWidget.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ProgramView.h"
#include "ReportFileView.h"
#include "ReportView.h"
#include "ReportWindow.h"
#include "SensorActivateView.h"
#include "SequentialPageWidget.h"
#include "TitlePanel.h"
#include "VehicleListDelegate.h"
#include "VehicleListModel.h"
#include "WheelInfoWidget.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using e2e::kScreenTimeoutMs;
using e2e::WaitForVisible;

constexpr int kToolTimeoutMs = 30000;

constexpr char kFourSensors[] = R"({"wheels": [
  {"pos": 0, "id": "1A2B3C4D", "pressure": 235, "temperature": 24, "battery": 1},
  {"pos": 1, "id": "1A2B3C5E", "pressure": 232, "temperature": 25, "battery": 1},
  {"pos": 2, "id": "1A2B3C6F", "pressure": 228, "temperature": 23, "battery": 1},
  {"pos": 3, "id": "1A2B3C70", "pressure": 230, "temperature": 26, "battery": 1}]})";
const QStringList kReadIds = {QStringLiteral("1A2B3C4D"), QStringLiteral("1A2B3C5E"),
                              QStringLiteral("1A2B3C6F"), QStringLiteral("1A2B3C70")};

constexpr int kFavouriteButton = 700010009;
constexpr int kFavouriteYes = 400000009;

// A poppler tool's standard output; empty when it failed or took too long.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(kToolTimeoutMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

class ReportEndToEndTest : public e2e::DiagnosisEndToEndTest {
protected:
    void SetUp() override {
        e2e::DiagnosisEndToEndTest::SetUp();
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/translations"), app.FilePath("/translations")));
        QDir().mkpath(QStringLiteral(QLM_REPORT_PICTURE_DIR));
    }

    HomeWindow* Home() const { return window->findChild<HomeWindow*>(); }
    void Select(ModuleType module) { Home()->Navigation()->SelectModule(module); }

    // The activation results of the four sensors of an Arden Prairie 2013,
    // read while the device went round the car (pulled out, plugged in again).
    SensorActivateView* ChooseAndReadTheSensors() {
        PushButton* confirm = ChooseVehicle("Arden", "Prairie", "2013");
        if (confirm == nullptr) return nullptr;
        confirm->click();
        return ReadTheSensors();
    }

    // The report page once its window is in front and the preview is drawn.
    ReportView* WaitForReportPage() {
        ReportView* page = nullptr;
        shelltest::WaitFor(
            [&] {
                page = shelltest::FindVisible<ReportView>();
                return page != nullptr && !page->Preview()->Sheet().isNull();
            },
            kScreenTimeoutMs);
        return page;
    }

    void SavePicture(const QString& name) {
        QTest::qWait(300);  // the page has painted
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        shot.save(QStringLiteral(QLM_REPORT_PICTURE_DIR "/") + name);
    }
};

TEST_F(ReportEndToEndTest, TheResultsReportIsSavedAsAOnePagePdfAndBackReturnsToTheDiagnosis) {
    ASSERT_NO_FATAL_FAILURE(Open(QString::fromLatin1(kFourSensors)));
    SensorActivateView* activation = ChooseAndReadTheSensors();
    ASSERT_NE(activation, nullptr) << screens.join(' ').toStdString();
    const int screensBefore = screens.size();

    activation->ReportButton()->click();

    ReportView* page = WaitForReportPage();
    ASSERT_NE(page, nullptr);
    auto* reportWindow = Home()->DiagnosisReportWindow();
    ASSERT_NE(reportWindow, nullptr);
    EXPECT_EQ(Home()->CurrentPage(), reportWindow);
    EXPECT_EQ(reportWindow->Title()->Text(), QStringLiteral("Service report"));
    for (const QString& id : kReadIds) EXPECT_TRUE(page->PreviewText().contains(id)) << id.toStdString();
    EXPECT_TRUE(page->PreviewText().contains(QStringLiteral("Prairie")));
    SavePicture(QStringLiteral("report-page-1920x1080.png"));

    QTest::mouseClick(page->SavePdfButton(), Qt::LeftButton);
    ASSERT_EQ(page->SavedPaths().size(), 1);
    const QString pdf = page->SavedPaths().first();
    EXPECT_TRUE(pdf.startsWith(app.Path() + QStringLiteral("/Data/Reports/"))) << pdf.toStdString();

    // One page, as a picture a person can look at, and the IDs read in its text.
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString picture = QStringLiteral(QLM_REPORT_PICTURE_DIR "/report-pdf-page");
    QFile::remove(picture + QStringLiteral(".png"));
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                         QStringLiteral("-singlefile"), pdf, picture});
    const QImage page1(picture + QStringLiteral(".png"));
    ASSERT_FALSE(page1.isNull());
    EXPECT_NEAR(page1.width(), 210 / 25.4 * 80, 3);
    EXPECT_NEAR(page1.height(), 297 / 25.4 * 80, 3);
    const QString text =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& id : kReadIds) EXPECT_TRUE(text.contains(id)) << text.toStdString();

    // The saved report is listed and opens in the viewer above the page.
    SavePicture(QStringLiteral("report-saved-1920x1080.png"));
    QListWidget* list = page->SavedList();
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    auto* file = qobject_cast<ReportFileView*>(reportWindow->CurrentView());
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(shelltest::WaitFor(
        [&] { return file->Viewer()->pageWidget() != nullptr && file->Viewer()->pageWidget()->isCached(0); },
        kScreenTimeoutMs));
    SavePicture(QStringLiteral("report-file-1920x1080.png"));
    reportWindow->Title()->BackButton()->click();
    ASSERT_EQ(reportWindow->CurrentView(), page);

    // Back: the window goes, the diagnosis shows the same results page, and
    // the module, which kept running behind, answers the next tab.
    reportWindow->Title()->BackButton()->click();
    ASSERT_TRUE(
        shelltest::WaitFor([&] { return Home()->DiagnosisReportWindow() == nullptr; }, kScreenTimeoutMs));
    EXPECT_EQ(Home()->CurrentPage(), diagnosis);
    EXPECT_EQ(diagnosis->PageView(), activation);
    EXPECT_TRUE(activation->isVisible());
    EXPECT_TRUE(activation->ShowsResults());
    // Opening and leaving the page sent nothing to the module, and it sent no
    // page in return.
    EXPECT_EQ(screens.mid(screensBefore).filter(QStringLiteral("SensorActivate")).size(),
              screens.mid(screensBefore).size())
        << screens.mid(screensBefore).join(' ').toStdString();

    // Once more, and away to another module: the report window is closed, the
    // diagnosis is as it was when chosen again.
    activation->ReportButton()->click();
    ASSERT_NE(WaitForReportPage(), nullptr);
    Select(ModuleSettings);
    ASSERT_TRUE(
        shelltest::WaitFor([&] { return Home()->DiagnosisReportWindow() == nullptr; }, kScreenTimeoutMs));
    Select(ModuleDiagnosis);
    EXPECT_EQ(Home()->CurrentPage(), diagnosis);
    EXPECT_EQ(diagnosis->PageView(), activation);

    activation->TopButtons().at(1)->click();
    EXPECT_NE(WaitForVisible<ProgramView>(), nullptr) << screens.mid(screensBefore).join(' ').toStdString();
}

TEST_F(ReportEndToEndTest, AFavouriteCardsReportShowsTheResultsTheModuleStored) {
    ASSERT_NO_FATAL_FAILURE(Open(QString::fromLatin1(kFourSensors)));
    SensorActivateView* activation = ChooseAndReadTheSensors();
    ASSERT_NE(activation, nullptr) << screens.join(' ').toStdString();
    PushButton* favourite = nullptr;
    for (PushButton* button : activation->BottomButtons()) {
        if (button->Id() == kFavouriteButton) favourite = button;
    }
    ASSERT_NE(favourite, nullptr);
    favourite->click();
    PushButton* yes = nullptr;
    ASSERT_TRUE(shelltest::WaitFor(
        [&] {
            auto* message = qobject_cast<MessageDiagDialog*>(diagnosis->DialogView());
            for (PushButton* button : message != nullptr ? message->Buttons() : QList<PushButton*>()) {
                if (button->Id() == kFavouriteYes) yes = button;
            }
            return yes != nullptr;
        },
        kScreenTimeoutMs));
    yes->click();
    ASSERT_TRUE(shelltest::WaitFor([&] { return diagnosis->DialogView() == nullptr; }, kScreenTimeoutMs));

    Select(ModuleCollection);
    auto* cards = WaitForVisible<CollectionView>();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->Datas().size(), 1);
    const QModelIndex index = cards->Model()->index(0, 0);
    const VehicleListDelegate::CardGeometry card = cards->Delegate()->Geometry(
        cards->Table()->visualRect(index), index.data(Qt::UserRole).value<CollectionInfo>());
    QTest::mouseClick(cards->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, card.report.center());

    ReportView* page = WaitForReportPage();
    ASSERT_NE(page, nullptr);
    auto* favourites = qobject_cast<CollectionWindow*>(Home()->ModuleWindow(ModuleCollection));
    EXPECT_EQ(favourites->CurrentView(), page);
    for (const QString& id : kReadIds) EXPECT_TRUE(page->PreviewText().contains(id)) << id.toStdString();
    EXPECT_TRUE(page->Report().noReadingText.isEmpty());
    SavePicture(QStringLiteral("report-favourite-1920x1080.png"));

    favourites->Title()->BackButton()->click();
    EXPECT_EQ(favourites->CurrentView(), cards);
}

}  // namespace
