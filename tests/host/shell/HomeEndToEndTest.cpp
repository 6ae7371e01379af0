// The home window's other modules against a real diagnosis: the program on an
// X server of 1920x1080 with the real vehicle module, the real database and the
// device emulator. A favourite card restarts the diagnosis on its vehicle; the
// settings change the language of host and module alike, and the pressure
// unit of the activation results; the help page opens the built user manual.
#include "CarWidget_RE.h"
#include "CollectionView.h"
#include "CollectionWindow.h"
#include "DiagnosisEndToEndFixture.h"
#include "HelpView.h"
#include "HomeWindow.h"
#include "KSRadioButton.h"
#include "KSTableView.h"
#include "LanguageSettingView.h"
#include "MessageDiagDialog.h"
#include "NavigationBar.h"
#include "PDFButtonBar.h"
#include "PDFWidget.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "PressureUnitSettingView.h"
#include "SensorActivateView.h"
#include "SequentialPageWidget.h"
#include "SettingsButton.h"
#include "SettingsView.h"
#include "SettingsWindow.h"
#include "TitlePanel.h"
#include "Translation.h"
#include "UserManualView.h"
#include "VehicleListModel.h"
#include "WheelInfoWidget.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using e2e::kScreenTimeoutMs;
using e2e::WaitForVisible;

constexpr char kFourSensors[] = R"({"wheels": [
  {"pos": 0, "id": "1A2B3C4D", "pressure": 235, "temperature": 24, "battery": 1},
  {"pos": 1, "id": "1A2B3C5E", "pressure": 232, "temperature": 25, "battery": 1},
  {"pos": 2, "id": "1A2B3C6F", "pressure": 228, "temperature": 23, "battery": 1},
  {"pos": 3, "id": "1A2B3C70", "pressure": 230, "temperature": 26, "battery": 1}]})";

// The module's screens and buttons this story meets.
constexpr char kStoredResultsBox[] = "0004000000000015";
constexpr int kFavouriteButton = 700010009;
constexpr int kFavouriteYes = 400000009;
constexpr int kStoredResultsKeep = 400000017;

// The settings list's rows, top to bottom.
constexpr int kLanguageRow = 0;
constexpr int kPressureRow = 2;

class HomeEndToEndTest : public e2e::DiagnosisEndToEndTest {
protected:
    void SetUp() override {
        e2e::DiagnosisEndToEndTest::SetUp();
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/translations"), app.FilePath("/translations")));
        ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR) + QLatin1String(UserManualView::kManualFile),
                                app.FilePath(QLatin1String(UserManualView::kManualFile))));
    }
    void TearDown() override {
        e2e::DiagnosisEndToEndTest::TearDown();
        // The next test starts in English again.
        SetPreference(QString::fromLatin1(PreferenceKeys::kCurrentLanguageType), 31);
        SetPreference(QString::fromLatin1(PreferenceKeys::kCurrentCountryType), 225);
        LoadTranslation();
        QDir::setCurrent(workingDir_);
    }

    HomeWindow* Home() const { return window->findChild<HomeWindow*>(); }
    void Select(ModuleType module) { Home()->Navigation()->SelectModule(module); }

    // The button of the module's message with this id, once it is shown.
    PushButton* MessageButton(int id) {
        PushButton* found = nullptr;
        shelltest::WaitFor(
            [&] {
                auto* message = qobject_cast<MessageDiagDialog*>(diagnosis->DialogView());
                if (message == nullptr) return false;
                for (PushButton* button : message->Buttons()) {
                    if (button->Id() == id) found = button;
                }
                return found != nullptr;
            },
            kScreenTimeoutMs);
        return found;
    }

    // Opens a row of the settings list; the page it pushes.
    template <typename Page>
    Page* OpenSetting(int row) {
        Select(ModuleSettings);
        auto* list = WaitForVisible<SettingsView>();
        if (list == nullptr) return nullptr;
        list->Rows().at(row)->click();
        return WaitForVisible<Page>();
    }

    const QString workingDir_ = QDir::currentPath();
};

// A diagnosed vehicle, kept as a favourite, is a card; the card restarts the
// diagnosis on that vehicle, and the module offers the results stored by the
// first run.
TEST_F(HomeEndToEndTest, AFavouriteCardRestartsTheDiagnosisWithItsStoredResults) {
    ASSERT_NO_FATAL_FAILURE(Open(QString::fromLatin1(kFourSensors)));
    PushButton* confirm = ChooseVehicle("Arden", "Prairie", "2013");
    ASSERT_NE(confirm, nullptr) << screens.join(' ').toStdString();
    confirm->click();
    SensorActivateView* activation = ReadTheSensors();
    ASSERT_NE(activation, nullptr) << screens.join(' ').toStdString();

    PushButton* favourite = nullptr;
    for (PushButton* button : activation->BottomButtons()) {
        if (button->Id() == kFavouriteButton) favourite = button;
    }
    ASSERT_NE(favourite, nullptr);
    favourite->click();
    PushButton* yes = MessageButton(kFavouriteYes);
    ASSERT_NE(yes, nullptr) << screens.join(' ').toStdString();
    yes->click();
    ASSERT_TRUE(shelltest::WaitFor([&] { return diagnosis->DialogView() == nullptr; }, kScreenTimeoutMs));

    // A card cannot be opened while a function runs: back to the selection first.
    activation = shelltest::FindVisible<SensorActivateView>();
    ASSERT_NE(activation, nullptr);
    activation->Title()->BackButton()->click();
    ASSERT_NE(WaitForVisible<VehicleSelectView>(), nullptr) << screens.join(' ').toStdString();
    ASSERT_TRUE(shelltest::WaitFor(
        [] { return !GetPreferenceBool(QString::fromLatin1(PreferenceKeys::kInDiagnosis), true); },
        kScreenTimeoutMs));

    Select(ModuleCollection);
    auto* favourites = WaitForVisible<CollectionView>();
    ASSERT_NE(favourites, nullptr);
    ASSERT_EQ(favourites->Datas().size(), 1);
    EXPECT_EQ(favourites->CountText(), QStringLiteral("(1)"));
    const CollectionInfo card = favourites->Datas().first();
    EXPECT_EQ(card.Brand(), QStringLiteral("Arden"));
    EXPECT_EQ(card.Model(), QStringLiteral("Prairie"));
    EXPECT_EQ(card.Year(), QStringLiteral("2013"));
    EXPECT_TRUE(card.Statu());

    const int before = screens.size();
    const QRect cell = favourites->Table()->visualRect(favourites->Model()->index(0, 0));
    QTest::mouseClick(favourites->Table()->viewport(), Qt::LeftButton, {}, cell.center());

    // The diagnosis takes over, prepares the device for the stored vehicle and
    // asks whether to keep its earlier results.
    ASSERT_TRUE(shelltest::WaitFor([&] { return Home()->CurrentPage() == diagnosis; }, kScreenTimeoutMs));
    PushButton* keep = MessageButton(kStoredResultsKeep);
    ASSERT_NE(keep, nullptr) << screens.mid(before).join(' ').toStdString();
    EXPECT_EQ(diagnosis->DialogView()->VisualId(), QLatin1String(kStoredResultsBox));
    EXPECT_TRUE(screens.mid(before).contains(QStringLiteral("Progress")));
    keep->click();
    ASSERT_TRUE(shelltest::WaitFor(
        [] {
            auto* view = shelltest::FindVisible<SensorActivateView>();
            return view != nullptr && view->ShowsResults() && view->Car() != nullptr &&
                   view->Car()->Panel(0) != nullptr &&
                   view->Car()->Panel(0)->IdLabel()->text().contains(QLatin1String("1A2B3C4D"));
        },
        kScreenTimeoutMs))
        << screens.mid(before).join(' ').toStdString();
}

// German chosen on the selection page: the host's texts follow at once, and
// the diagnosis starts again with the module's German texts.
TEST_F(HomeEndToEndTest, GermanReachesTheHostAndTheModule) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto* languages = OpenSetting<LanguageSettingView>(kLanguageRow);
    ASSERT_NE(languages, nullptr);
    KSRadioButton* german = nullptr;
    for (KSRadioButton* row : languages->Buttons()) {
        if (row->Locale().name() == QLatin1String("de_DE")) german = row;
    }
    ASSERT_NE(german, nullptr);

    shelltest::DialogAnswerer answer([](Dialog* dialog) { dialog->OnButtonYesClicked(); });
    german->click();
    ASSERT_TRUE(shelltest::WaitFor([&] { return answer.Answered(); }));
    EXPECT_EQ(GetPreferenceInt(QString::fromLatin1(PreferenceKeys::kCurrentLanguageType), 0), 42);
    EXPECT_EQ(GetPreferenceInt(QString::fromLatin1(PreferenceKeys::kCurrentCountryType), 0), 82);

    // The diagnosis starts again, in German.
    ASSERT_TRUE(shelltest::WaitFor(
        [] {
            auto* page = shelltest::FindVisible<VehicleSelectView>();
            return page != nullptr && page->BottomButtons().at(1)->text() == QString::fromUtf8("Bestätigen");
        },
        kScreenTimeoutMs))
        << screens.join(' ').toStdString();
    EXPECT_EQ(Home()->CurrentPage(), diagnosis);

    // The settings the technician comes back to speak German too.
    auto* settings = qobject_cast<SettingsWindow*>(Home()->ModuleWindow(ModuleSettings));
    ASSERT_NE(settings, nullptr);
    Select(ModuleSettings);
    auto* page = qobject_cast<LanguageSettingView*>(settings->CurrentView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(settings->Title()->Text(), QStringLiteral("Sprache"));
    ASSERT_NE(page->CheckedButton(), nullptr);
    EXPECT_EQ(static_cast<KSRadioButton*>(page->CheckedButton())->Locale().name(), QStringLiteral("de_DE"));
    settings->Back();
    auto* list = WaitForVisible<SettingsView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Rows().at(kLanguageRow)->Caption(), QStringLiteral("Sprache"));
    EXPECT_EQ(list->Rows().at(kLanguageRow)->Value(), QStringLiteral("DEUTSCH"));

    Select(ModuleCollection);
    auto* favourites = WaitForVisible<CollectionView>();
    ASSERT_NE(favourites, nullptr);
    EXPECT_EQ(favourites->Title(), QStringLiteral("Favoriten"));
}

// Psi chosen in the settings: the activation results show the sensors'
// pressures in psi.
TEST_F(HomeEndToEndTest, PsiChosenInTheSettingsShowsOnTheActivationResults) {
    ASSERT_NO_FATAL_FAILURE(Open(QString::fromLatin1(kFourSensors)));
    auto* units = OpenSetting<PressureUnitSettingView>(kPressureRow);
    ASSERT_NE(units, nullptr);
    KSRadioButton* psi = nullptr;
    for (KSRadioButton* button : units->Buttons()) {
        if (button->text() == QLatin1String("Psi")) psi = button;
    }
    ASSERT_NE(psi, nullptr);
    shelltest::DialogAnswerer answer([](Dialog* dialog) { dialog->OnButtonYesClicked(); });
    psi->click();
    ASSERT_TRUE(shelltest::WaitFor([&] { return answer.Answered(); }));
    EXPECT_EQ(GetPreferenceInt(QString::fromLatin1(PreferenceKeys::kPressureUnit), -1), 1);

    Select(ModuleDiagnosis);
    PushButton* confirm = ChooseVehicle("Arden", "Prairie", "2013");
    ASSERT_NE(confirm, nullptr) << screens.join(' ').toStdString();
    confirm->click();
    SensorActivateView* activation = ReadTheSensors();
    ASSERT_NE(activation, nullptr) << screens.join(' ').toStdString();
    // 235 kPa.
    EXPECT_EQ(activation->Car()->Panel(0)->PressureLabel()->text(), QStringLiteral("Pressure: 34.07psi"));
}

// The manual from the help page: its first page drawn, the next page, a zoom.
TEST_F(HomeEndToEndTest, TheHelpPageOpensTheManualToPageThroughAndZoom) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Select(ModuleHelp);
    auto* help = WaitForVisible<HelpView>();
    ASSERT_NE(help, nullptr);
    help->ManualButton()->click();
    auto* manual = WaitForVisible<UserManualView>();
    ASSERT_NE(manual, nullptr);
    PDFWidget* viewer = manual->Viewer();
    ASSERT_NE(viewer, nullptr);
    SequentialPageWidget* pages = viewer->pageWidget();
    ASSERT_NE(pages, nullptr);
    ASSERT_GE(pages->pageCount(), 10) << "the manual has its ten chapters";
    ASSERT_TRUE(shelltest::WaitFor([&] { return pages->isCached(0); }, kScreenTimeoutMs));
    PDFButtonBar* bar = viewer->buttonBar();
    EXPECT_EQ(bar->pageLabel()->text(), QStringLiteral("1/%1").arg(pages->pageCount()));
    EXPECT_FALSE(bar->previousButton()->isEnabled());

    bar->nextButton()->click();
    EXPECT_TRUE(shelltest::WaitFor([&] { return bar->pageLabel()->text().startsWith(QLatin1String("2/")); },
                                   kScreenTimeoutMs));
    EXPECT_TRUE(shelltest::WaitFor([&] { return pages->isCached(1); }, kScreenTimeoutMs));
    EXPECT_TRUE(bar->previousButton()->isEnabled());

    const qreal zoom = pages->zoom();
    bar->zoomInButton()->click();
    EXPECT_GT(pages->zoom(), zoom);
    EXPECT_TRUE(shelltest::WaitFor(
        [&] { return bar->zoomLabel()->text() == QStringLiteral("%1%").arg(qRound(pages->zoom() * 100)); }));
    EXPECT_TRUE(shelltest::WaitFor([&] { return pages->isCached(viewer->currentPage()); }, kScreenTimeoutMs));
}

}  // namespace
