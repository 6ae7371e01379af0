// The settings window in a fresh application directory with a real
// preference file and a language text folder made here: the list's values,
// the language rows from the folder, the refused, confirmed and declined
// changes of each page, the unit texts and numbers, the About table, and the
// pages following a change of the installed translation.
#include "AboutSettingView.h"
#include "KSRadioButton.h"
#include "LanguageSettingView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "PressureUnitSettingView.h"
#include "ProductInfoModel.h"
#include "SensorSettingView.h"
#include "SettingTexts.h"
#include "SettingsButton.h"
#include "SettingsView.h"
#include "SettingsWindow.h"
#include "ShellTestSupport.h"
#include "SignalRouter.h"
#include "TempAppDir.h"
#include "TemperatureSettingView.h"
#include "TitlePanel.h"
#include "Translation.h"
#include "UIAdapter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace PreferenceKeys;

// Turns the key constants of PreferenceKeys into the QString form that SetPreference and
// GetPreferenceInt take here. Latin-1 is enough because the keys are plain ASCII names.
QString Key(const char* key) {
    return QString::fromLatin1(key);
}

const QString kDegreesCelsius = QStringLiteral("\u00B0C Celsius");
const QString kDegreesFahrenheit = QStringLiteral("\u00B0F Fahrenheit");

// A settings window in the size of the home window's page area, on screen.
class SettingsTest : public ::testing::Test {
protected:
    // The current directory is saved here so that TearDown can restore it for the next test. The
    // host takes the page area's size, which is the window width minus the "right_width" layout
    // size at full height. For example, a 1280×800 window with a right width of 280 gives a
    // 1000×800 host.
    void SetUp() override {
        workingDir_ = QDir::currentPath();
        const QSize windowSize = UIAdapter::instance()->WindowSize();
        host_.resize(windowSize.width() - UIAdapter::instance()->LayoutSize(QStringLiteral("right_width")),
                     windowSize.height());
    }
    void TearDown() override {
        // The QPointer is null if the window was never opened or was already destroyed, and
        // deleting null does nothing. The window goes before host_ and appDir_ are destroyed, so
        // no page outlives the directory its files came from.
        delete window_.data();
        QDir::setCurrent(workingDir_);
    }

    // The window is a child of host_, so showing the host also shows the window. List() and Open()
    // dereference window_, so this must run first unless Open() opens the window itself.
    void OpenWindow() {
        window_ = new SettingsWindow(&host_);
        host_.show();
    }
    // The root settings list is the first view of the window's stack. Tests read its rows by
    // index, from 0 (Language) to 5 (About).
    SettingsView* List() const { return window_->FirstView(); }

    // Opens the list's row and returns the page it pushed.
    template <typename Page>
    Page* Open(int row) {
        // The window opens only on first use, so a test can store preferences and make files
        // before anything reads them. qobject_cast gives nullptr when the row pushed a page of
        // another class, which the callers check with ASSERT_NE.
        if (window_ == nullptr) OpenWindow();
        List()->Rows().at(row)->click();
        return qobject_cast<Page*>(window_->CurrentView());
    }

    // Every file gets the same two-byte content, and the language tests vary only the names. The
    // path is relative to the temporary application directory.
    void MakeTextFolder(const QStringList& files) {
        for (const QString& name : files)
            appDir_.Write(QStringLiteral("/Vehicles/TPMS/Res/Text/") + name, "{}");
    }
    // Comparing the raw bytes before and after a step catches any changed or added key, including
    // keys the test never reads by name.
    QByteArray PreferenceBytes() const { return appDir_.Read(QStringLiteral("/Data/Preference.ini")); }

    // A new directory for each test, so preferences, text folders and version files never leak
    // between tests.
    TempAppDir appDir_;
    QString workingDir_;
    // Declared before window_ and destroyed after it, because members are destroyed in reverse
    // order.
    QWidget host_;
    QPointer<SettingsWindow> window_;
};

void Click(QAbstractButton* button) {
    // A real press and release at the button's centre, unlike QAbstractButton::click(). Whatever
    // the page does on mouse events runs as it would for a user, including any dialog it opens
    // inside the click.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// Texts and checked states of a page's buttons, as "text" or "[text]".
template <typename Buttons>
QStringList Shown(const Buttons& buttons) {
    // This is a template so that it works on both a page's QList<KSRadioButton*> and the
    // QList<QAbstractButton*> built by RadioPage. For example, a checked Decimal button gives
    // {"[Decimal]", "Hexadecimal"}.
    QStringList shown;
    for (QAbstractButton* button : buttons) {
        shown << (button->isChecked() ? QStringLiteral("[%1]").arg(button->text()) : button->text());
    }
    return shown;
}

// The stop and start signals of the signal router, in the order they came.
class RouterSignals {
public:
    RouterSignals() {
        // context_ is the receiver of both connections, so Qt drops them when this object is
        // destroyed and the lambdas never run on a dead `this`. Tests create it after opening the
        // page, so only signals caused by the click are recorded.
        QObject::connect(SignalRouter::instance(), &SignalRouter::SignalStopDiagnose, &context_,
                         [this] { events_ << QStringLiteral("stop"); });
        QObject::connect(SignalRouter::instance(), &SignalRouter::SignalStartDiagnose, &context_,
                         [this] { events_ << QStringLiteral("start"); });
    }
    QStringList Events() const { return events_; }

private:
    QObject context_;
    QStringList events_;
};

// ---- The settings list --------------------------------------------------------

struct ListCase {
    const char* name;
    // Keys and values stored before the window opens. A QVariant lets a case store a text or an
    // out-of-range number where a valid number is expected.
    QList<std::pair<const char*, QVariant>> stored;
    QStringList values;  // language, ID format, pressure, temperature, service report, About
};

// Google Test prints a parameter with this overload in failure messages, instead of dumping its
// bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsListTest : public SettingsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SettingsListTest, ShowsTheCaptionsAndTheStoredValues) {
    // Stored before OpenWindow, so the list shows these values from its first build.
    for (const auto& [key, value] : GetParam().stored) SetPreference(Key(key), value);
    OpenWindow();

    EXPECT_EQ(List()->Title(), QStringLiteral("Settings"));
    // Only the pages pushed on top of the list show the title bar. The list's own title is read
    // from the view.
    EXPECT_FALSE(window_->Title()->isVisible()) << "the first page has the logo bar instead";
    QStringList captions;
    QStringList values;
    for (SettingsButton* row : List()->Rows()) {
        captions << row->Caption();
        values << row->Value();
    }
    // The row indexes used by Open and the page cases follow this order.
    EXPECT_EQ(captions, (QStringList{"Language", "Sensor ID Format", "Pressure Unit", "Temperature Unit",
                                     "Service report", "About"}));
    EXPECT_EQ(values, GetParam().values);
}

// Out-of-range numbers, above or below, show empty texts instead of a default.
// "CountryAboveItsRange" stores no language, yet its language row is empty, so that row needs both
// numbers to be valid. Texts where numbers are expected fall back to the defaults. The shop name
// is expected trimmed, with its inner run of newline and spaces reduced to one space. The About
// row never shows a value.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsListTest,
    ::testing::Values(
        ListCase{"NothingStored", {}, {"ENGLISH", "Decimal", "Kpa", kDegreesCelsius, "Not set", ""}},
        ListCase{"OtherValues",
                 {{kCurrentLanguageType, 42},
                  {kCurrentCountryType, 82},
                  {kSensorIdFormat, 1},
                  {kPressureUnit, 2},
                  {kTemperatureUnit, 1}},
                 {"DEUTSCH", "Hexadecimal", "Bar", kDegreesFahrenheit, "Not set", ""}},
        ListCase{"MiddleValues",
                 {{kCurrentLanguageType, 25}, {kCurrentCountryType, 44}, {kPressureUnit, 1}},
                 {QStringLiteral("简体中文"), "Decimal", "Psi", kDegreesCelsius, "Not set", ""}},
        ListCase{"NumbersAboveTheirRanges",
                 {{kCurrentLanguageType, 9999},
                  {kCurrentCountryType, 225},
                  {kSensorIdFormat, 2},
                  {kPressureUnit, 3},
                  {kTemperatureUnit, 2}},
                 {"", "", "", "", "Not set", ""}},
        ListCase{"NumbersBelowTheirRanges",
                 {{kCurrentLanguageType, 31},
                  {kCurrentCountryType, -1},
                  {kSensorIdFormat, -1},
                  {kPressureUnit, -1},
                  {kTemperatureUnit, -1}},
                 {"", "", "", "", "Not set", ""}},
        ListCase{"CountryAboveItsRange",
                 {{kCurrentCountryType, 9999}},
                 {"", "Decimal", "Kpa", kDegreesCelsius, "Not set", ""}},
        ListCase{"TheCLocaleNamesNoLanguage",
                 {{kCurrentLanguageType, 1}, {kCurrentCountryType, 0}},
                 {"", "Decimal", "Kpa", kDegreesCelsius, "Not set", ""}},
        ListCase{"ShopName",
                 {{kReportShopName, QStringLiteral("  Reifen\n  Müller ")}},
                 {"ENGLISH", "Decimal", "Kpa", kDegreesCelsius, QStringLiteral("Reifen Müller"), ""}},
        ListCase{"TextsAreNotNumbers",
                 {{kSensorIdFormat, "abc"}, {kPressureUnit, "abc"}, {kTemperatureUnit, "abc"}},
                 {"ENGLISH", "Decimal", "Kpa", kDegreesCelsius, "Not set", ""}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, TheListReadsTheValuesAgainWhenItIsShownAgain) {
    // The page is pushed on top of the list, which stays in the stack while the preferences change
    // behind it.
    auto* page = Open<PressureUnitSettingView>(2);
    ASSERT_NE(page, nullptr);
    SetPreference(Key(kPressureUnit), 2);  // as another part of the program would
    SetPreference(Key(kCurrentLanguageType), 37);
    SetPreference(Key(kCurrentCountryType), 74);
    // Popping the page shows the list again. It must read the preferences then, not only when it
    // was built, or the old values would stay.
    window_->Back();
    EXPECT_EQ(window_->CurrentView(), List());
    // The same stored pair is expected to check the FRANÇAIS row on the language page.
    EXPECT_EQ(List()->Rows().at(0)->Value(), QStringLiteral("FRANÇAIS"));
    EXPECT_EQ(List()->Rows().at(2)->Value(), QStringLiteral("Bar"));
}

// Each row opens its page under the window's title bar; back returns to the list.
struct OpenCase {
    // Index of the list row to click.
    int row;
    // Compared with EXPECT_STREQ against className(), so a subclass of the expected page would
    // fail.
    const char* page;
    const char* title;
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.page;
}

class SettingsOpenTest : public SettingsTest, public ::testing::WithParamInterface<OpenCase> {};

// Each case clicks one row, checks the pushed page and its title, then goes back.
TEST_P(SettingsOpenTest, TheRowOpensItsPageUnderTheTitleBar) {
    OpenWindow();
    List()->Rows().at(GetParam().row)->click();
    StackView* page = window_->CurrentView();
    ASSERT_NE(page, List());
    EXPECT_STREQ(page->metaObject()->className(), GetParam().page);
    EXPECT_TRUE(window_->Title()->isVisible());
    EXPECT_EQ(window_->Title()->Text(), QString::fromLatin1(GetParam().title));

    // Guards the page so the test can see it destroyed after going back.
    QPointer<StackView> left = page;
    window_->Title()->BackButton()->click();
    EXPECT_EQ(window_->CurrentView(), List());
    EXPECT_FALSE(window_->Title()->isVisible());
    // The page may be destroyed later rather than at once, so the test polls until the guarded
    // pointer clears.
    EXPECT_TRUE(shelltest::WaitFor([&] { return left.isNull(); }));
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingsOpenTest,
                         ::testing::Values(OpenCase{0, "LanguageSettingView", "Language"},
                                           OpenCase{1, "SensorSettingView", "Sensor ID Format"},
                                           OpenCase{2, "PressureUnitSettingView", "Pressure Unit"},
                                           OpenCase{3, "TemperatureSettingView", "Temperature Unit"},
                                           OpenCase{4, "ReportSettingView", "Service report"},
                                           OpenCase{5, "AboutSettingView", "About"}));

// A list that is not inside a SettingsWindow has no stack to push onto. Clicking every row must
// create no page as a child.
TEST_F(SettingsTest, TheListWithoutAWindowOpensNothing) {
    SettingsView list;
    for (SettingsButton* row : list.Rows()) row->click();
    EXPECT_TRUE(list.findChildren<StackView*>().isEmpty());
}

// ---- The language rows ------------------------------------------------------------

TEST_F(SettingsTest, LanguageRowsComeFromTheLongRegularFilesOfTheTextFolder) {
    // Of these, only en_US.cbf, fr_FR.cbf and it_IT_extra_long_name.cbf are expected to become
    // rows. The short de.cbf, the wrong extension, Thumbs.db, the folder and the symbolic link are
    // all left out.
    MakeTextFolder({"de.cbf", "en_US.c", "en_US.cbf", "fr_FR.cbf", "it_IT_extra_long_name.cbf", "Thumbs.db"});
    const QString folder = appDir_.FilePath(QStringLiteral("/Vehicles/TPMS/Res/Text/"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("pl_PL_folder")));
    // A symbolic link that points to a valid text file, which tests that links are rejected as
    // rows even when their target is a file.
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("en_US.cbf"), folder + QStringLiteral("ru_RU_link.cbf")));
    SetPreference(Key(kCurrentLanguageType), 37);
    SetPreference(Key(kCurrentCountryType), 74);

    auto* page = Open<LanguageSettingView>(0);
    ASSERT_NE(page, nullptr);
    // Only the stored French pair is checked. The long Italian file name still yields the locale
    // it_IT, so the locale comes from the start of the name.
    EXPECT_EQ(Shown(page->Buttons()), (QStringList{"ENGLISH", "[FRANÇAIS]", "ITALIANO"}));
    EXPECT_EQ(page->CheckedButton(), page->Buttons().at(1));
    QStringList locales;
    for (KSRadioButton* row : page->Buttons()) locales << row->Locale().name();
    EXPECT_EQ(locales, (QStringList{"en_US", "fr_FR", "it_IT"}));
    // The icon is a resource chosen by the row's locale name, set as a border image on a
    // transparent background.
    EXPECT_EQ(
        page->Buttons().at(2)->IconStyleSheet(),
        QStringLiteral("background: transparent;border-image: url(:/Resources/LanguageIcon/it_IT.png)"));
}

// With no language stored, the default pair applies, which is the same ENGLISH shown by the list's
// "NothingStored" case.
TEST_F(SettingsTest, WithNothingStoredTheEnglishRowIsChecked) {
    MakeTextFolder({"de_DE.cbf", "en_US.cbf", "zh_CN.cbf"});
    auto* page = Open<LanguageSettingView>(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(page->Buttons()), (QStringList{"DEUTSCH", "[ENGLISH]", QStringLiteral("简体中文")}));
}

// A missing folder gives an empty page with no checked button, not a failure.
TEST_F(SettingsTest, WithoutTheTextFolderThereAreNoLanguageRows) {
    auto* page = Open<LanguageSettingView>(0);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Buttons().isEmpty());
    EXPECT_EQ(page->CheckedButton(), nullptr);
}

// ---- Changing the language ----------------------------------------------------------

struct RefusalCase {
    const char* name;
    // Stored under kInUpgrade before the page opens.
    bool inUpgrade;
    bool inDiagnosis;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageRefusalTest : public SettingsTest, public ::testing::WithParamInterface<RefusalCase> {};

// Clicking another language while a flag is set must only show a notice: no question, no stored
// change, no router signals.
TEST_P(LanguageRefusalTest, IsRefusedWhileTheModuleIsInUse) {
    MakeTextFolder({"de_DE.cbf", "en_US.cbf"});
    SetPreference(Key(kInUpgrade), GetParam().inUpgrade);
    SetPreference(Key(kInDiagnosis), GetParam().inDiagnosis);
    auto* page = Open<LanguageSettingView>(0);
    ASSERT_NE(page, nullptr);
    // Taken after opening the page, so only writes caused by the click can make the bytes differ.
    const QByteArray before = PreferenceBytes();
    RouterSignals router;

    QStringList buttons;
    shelltest::DialogAnswerer answerer([&](Dialog* dialog) {
        // Records which buttons the notice has, before answering it. A refusal is expected to
        // offer OK as its only button, which ClickYes presses.
        if (dialog->YesButton() != nullptr) buttons << dialog->YesButton()->text();
        if (dialog->NoButton() != nullptr) buttons << dialog->NoButton()->text();
        shelltest::ClickYes(dialog);
    });
    Click(page->Buttons().at(0));

    EXPECT_EQ(answerer.Text(), QString::fromLatin1(GetParam().message));
    EXPECT_EQ(buttons, QStringList{"OK"});
    EXPECT_EQ(PreferenceBytes(), before);
    // The refused row must not stay checked. The stored English row is still the checked one.
    EXPECT_EQ(Shown(page->Buttons()), (QStringList{"DEUTSCH", "[ENGLISH]"}));
    EXPECT_TRUE(router.Events().isEmpty());
}

// When both flags are set, the upgrade message wins.
INSTANTIATE_TEST_SUITE_P(
    Flags, LanguageRefusalTest,
    ::testing::Values(RefusalCase{"Diagnosis", false, true, "Diagnosis... You can't change language"},
                      RefusalCase{"Upgrade", true, false, "Upgrading... You can't change language"},
                      RefusalCase{"BothTheUpgradeFirst", true, true,
                                  "Upgrading... You can't change language"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Clicking the already checked row is not a change, so no question appears and the file stays as
// it was.
TEST_F(SettingsTest, ClickingTheCheckedLanguageAsksNothing) {
    MakeTextFolder({"de_DE.cbf", "en_US.cbf"});
    auto* page = Open<LanguageSettingView>(0);
    ASSERT_NE(page, nullptr);
    const QByteArray before = PreferenceBytes();
    Click(page->Buttons().at(1));
    // Any dialog would have been run (and seen) inside the click.
    EXPECT_EQ(shelltest::FindVisible<Dialog>(), nullptr);
    EXPECT_EQ(PreferenceBytes(), before);
    EXPECT_EQ(Shown(page->Buttons()), (QStringList{"DEUTSCH", "[ENGLISH]"}));
}

TEST_F(SettingsTest, AConfirmedLanguageIsStoredInstalledAndRestartsTheDiagnosis) {
    MakeTextFolder({"de_DE.cbf", "en_US.cbf"});
    // Real .qm files from QLM_APP_DIR are copied into the application directory, because the
    // confirmed change loads its translation from there.
    QDir().mkpath(appDir_.FilePath(QStringLiteral("/translations")));
    for (const char* file : {"de_DE.qm", "en_US.qm"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QLM_APP_DIR "/translations/") + QLatin1String(file),
                                appDir_.FilePath(QStringLiteral("/translations/")) + QLatin1String(file)));
    }
    auto* page = Open<LanguageSettingView>(0);
    ASSERT_NE(page, nullptr);
    RouterSignals router;

    // The question is answered Yes inside the click.
    shelltest::DialogAnswerer answerer(shelltest::ClickYes);
    Click(page->Buttons().at(0));

    // The question names the language as "Deutsch", while the row shows "DEUTSCH".
    EXPECT_EQ(answerer.Text(), QStringLiteral("Are you sure to change the language to Deutsch?"));
    // The pair stored for the German row. The list's "OtherValues" case stores the same pair and
    // expects DEUTSCH.
    EXPECT_EQ(GetPreferenceInt(Key(kCurrentLanguageType), 0), 42);
    EXPECT_EQ(GetPreferenceInt(Key(kCurrentCountryType), 0), 82);
    EXPECT_EQ(QFileInfo(LoadedTranslationFile()).fileName(), QStringLiteral("de_DE.qm"));
    // This proves the German file is installed application-wide, not only recorded.
    EXPECT_EQ(QCoreApplication::translate("SettingsView", "Language"), QStringLiteral("Sprache"));
    // The diagnosis is stopped before it is started again, in this order and once each.
    EXPECT_EQ(router.Events(), (QStringList{"stop", "start"}));
    EXPECT_EQ(Shown(page->Buttons()), (QStringList{"[DEUTSCH]", "ENGLISH"}));
    EXPECT_EQ(page->CheckedButton(), page->Buttons().at(0));
    // The list's value is polled because it may update after the click has returned.
    EXPECT_TRUE(
        shelltest::WaitFor([&] { return List()->Rows().at(0)->Value() == QStringLiteral("DEUTSCH"); }));

    // Back to English for the tests after this one.
    SetPreference(Key(kCurrentLanguageType), kDefaultLanguageType);
    SetPreference(Key(kCurrentCountryType), kDefaultCountryType);
    LoadTranslation();
    EXPECT_EQ(QFileInfo(LoadedTranslationFile()).fileName(), QStringLiteral("en_US.qm"));
}

// ---- Declining a change, on every page ----------------------------------------------------

// A page opened from the list, the button to click and the stored value.
struct RadioPage {
    const char* name;
    int row;
    // std::function lets pages of different classes share one case type. The lambdas from PageOf
    // cast the view to the right page.
    std::function<QList<QAbstractButton*>(StackView*)> buttons;
    std::function<QAbstractButton*(StackView*)> checked;
};

template <typename Page>
RadioPage PageOf(const char* name, int row) {
    return RadioPage{name, row,
                     [](StackView* view) {
                         QList<QAbstractButton*> list;
                         for (KSRadioButton* button : qobject_cast<Page*>(view)->Buttons()) list << button;
                         return list;
                     },
                     [](StackView* view) { return qobject_cast<Page*>(view)->CheckedButton(); }};
}

struct DeclineCase {
    const char* name;
    RadioPage page;
    QList<std::pair<const char*, QVariant>> stored;
    int click;
    // Declining changes nothing, so one list serves as the expected state before and after the
    // click.
    QStringList shown;  // before and after
};

struct Answer {
    const char* name;
    std::function<void(Dialog*)> answer;
    // What Dialog::ResultCode() is expected to return after this way of declining.
    int resultCode;
};

// Three ways to decline a question: the No button (kNo), the dialog's back button (kClose) and the
// Escape key, after which the result code is expected to be 0.
const Answer kAnswers[] = {
    {"No", shelltest::ClickNo, Dialog::kNo},
    {"BackButton", [](Dialog* dialog) { dialog->BackButton()->click(); }, Dialog::kClose},
    {"EscapeKey", [](Dialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, 0},
};

void PrintTo(const DeclineCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.name;
}

class DeclineTest : public SettingsTest,
                    public ::testing::WithParamInterface<std::tuple<DeclineCase, Answer>> {};

// Each page and each way of declining make 18 cases. A declined question must leave the file, the
// checked button and the router untouched.
TEST_P(DeclineTest, LeavesThePreferencesAndTheCheckedButton) {
    const DeclineCase& c = std::get<0>(GetParam());
    const Answer& answer = std::get<1>(GetParam());
    MakeTextFolder({"de_DE.cbf", "en_US.cbf", "fr_FR.cbf"});
    SetPreference(Key(kInDiagnosis), false);  // the file exists before the page
    for (const auto& [key, value] : c.stored) SetPreference(Key(key), value);
    OpenWindow();
    List()->Rows().at(c.page.row)->click();
    StackView* page = window_->CurrentView();
    const QList<QAbstractButton*> buttons = c.page.buttons(page);
    // ASSERT, because the rest compares against this same start state.
    ASSERT_EQ(Shown(buttons), c.shown);
    QAbstractButton* checked = c.page.checked(page);
    const QByteArray before = PreferenceBytes();
    RouterSignals router;

    // -1 marks that the callback never ran, since no answer yields it.
    int resultCode = -1;
    shelltest::DialogAnswerer answerer([&](Dialog* dialog) {
        answer.answer(dialog);
        // Read inside the callback, while the dialog still exists.
        resultCode = dialog->ResultCode();
    });
    Click(buttons.at(c.click));

    // Without a dialog, the unchanged state would prove nothing, so the test stops here.
    ASSERT_TRUE(answerer.Answered());
    EXPECT_EQ(resultCode, answer.resultCode);
    EXPECT_EQ(PreferenceBytes(), before);
    EXPECT_EQ(Shown(buttons), c.shown);
    EXPECT_EQ(c.page.checked(page), checked);
    EXPECT_TRUE(router.Events().isEmpty());
}

// Defined at namespace scope before the instantiations that copy them.
const RadioPage kLanguagePage = PageOf<LanguageSettingView>("Language", 0);
const RadioPage kSensorPage = PageOf<SensorSettingView>("Sensor", 1);
const RadioPage kPressurePage = PageOf<PressureUnitSettingView>("Pressure", 2);
const RadioPage kTemperaturePage = PageOf<TemperatureSettingView>("Temperature", 3);

// "LanguageNoneChecked" stores a pair that matches no row, and "PressureNoneChecked" stores the
// out-of-range 7. Both show that a page with nothing checked still asks before a change.
INSTANTIATE_TEST_SUITE_P(
    Pages, DeclineTest,
    ::testing::Combine(
        ::testing::Values(
            DeclineCase{
                "Language", kLanguagePage, {}, 2, {"DEUTSCH", "[ENGLISH]", QStringLiteral("FRANÇAIS")}},
            DeclineCase{"LanguageNoneChecked",
                        kLanguagePage,
                        {{kCurrentLanguageType, 58}, {kCurrentCountryType, 106}},
                        0,
                        {"DEUTSCH", "ENGLISH", QStringLiteral("FRANÇAIS")}},
            DeclineCase{"Sensor", kSensorPage, {}, 1, {"[Decimal]", "Hexadecimal"}},
            DeclineCase{"Pressure", kPressurePage, {{kPressureUnit, 1}}, 2, {"Kpa", "[Psi]", "Bar"}},
            DeclineCase{"PressureNoneChecked", kPressurePage, {{kPressureUnit, 7}}, 0, {"Kpa", "Psi", "Bar"}},
            DeclineCase{
                "Temperature", kTemperaturePage, {}, 1, {"[" + kDegreesCelsius + "]", kDegreesFahrenheit}}),
        ::testing::ValuesIn(kAnswers)),
    [](const ::testing::TestParamInfo<std::tuple<DeclineCase, Answer>>& info) {
        // Gives names such as "Pressure_EscapeKey", built only from letters and the underscore
        // that Google Test allows.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// ---- Confirming a unit or the ID format -----------------------------------------------------

struct ChoiceCase {
    const char* name;
    RadioPage page;
    const char* key;
    // An invalid QVariant, written {} in the cases, stores nothing, so the page starts from the
    // defaults.
    QVariant stored;  // invalid: nothing stored
    int click;
    const char* question;
    // The number expected in the preference file after confirming.
    int number;
    QStringList shown;  // after
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ChoiceTest : public SettingsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTest, AConfirmedChoiceIsStoredAndShown) {
    const ChoiceCase& c = GetParam();
    if (c.stored.isValid()) SetPreference(Key(c.key), c.stored);
    OpenWindow();
    List()->Rows().at(c.page.row)->click();
    StackView* page = window_->CurrentView();
    const QList<QAbstractButton*> buttons = c.page.buttons(page);

    shelltest::DialogAnswerer answerer(shelltest::ClickYes);
    Click(buttons.at(c.click));

    EXPECT_EQ(answerer.Text(), QString::fromUtf8(c.question));
    // -1 as the fallback tells a missing key apart from a stored 0.
    EXPECT_EQ(GetPreferenceInt(Key(c.key), -1), c.number);
    EXPECT_EQ(Shown(buttons), c.shown);
    EXPECT_EQ(c.page.checked(page), buttons.at(c.click));

    // Back to the list, whose row must show the chosen button's text.
    window_->Back();
    EXPECT_EQ(List()->Rows().at(c.page.row)->Value(), buttons.at(c.click)->text());
}

// "BarFromNone" starts from the out-of-range 9, so no button is checked, and still stores 2 for
// Bar. "Decimal" shows that 0 is written when moving away from a stored 1.
INSTANTIATE_TEST_SUITE_P(Pages, ChoiceTest,
                         ::testing::Values(ChoiceCase{"Hexadecimal",
                                                      kSensorPage,
                                                      kSensorIdFormat,
                                                      {},
                                                      1,
                                                      "Change sensor ID format to: Hexadecimal?",
                                                      1,
                                                      {"Decimal", "[Hexadecimal]"}},
                                           ChoiceCase{"Decimal",
                                                      kSensorPage,
                                                      kSensorIdFormat,
                                                      1,
                                                      0,
                                                      "Change sensor ID format to: Decimal?",
                                                      0,
                                                      {"[Decimal]", "Hexadecimal"}},
                                           ChoiceCase{"Psi",
                                                      kPressurePage,
                                                      kPressureUnit,
                                                      {},
                                                      1,
                                                      "Change Pressure unit to: Psi?",
                                                      1,
                                                      {"Kpa", "[Psi]", "Bar"}},
                                           ChoiceCase{"BarFromNone",
                                                      kPressurePage,
                                                      kPressureUnit,
                                                      9,
                                                      2,
                                                      "Change Pressure unit to: Bar?",
                                                      2,
                                                      {"Kpa", "Psi", "[Bar]"}},
                                           ChoiceCase{"Fahrenheit",
                                                      kTemperaturePage,
                                                      kTemperatureUnit,
                                                      {},
                                                      1,
                                                      "Change temperature unit to: \u00B0F Fahrenheit?",
                                                      1,
                                                      {kDegreesCelsius, "[" + kDegreesFahrenheit + "]"}}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- The value texts and numbers ------------------------------------------------------------

struct MappingCase {
    const char* name;
    std::function<QString(int)> text;
    std::function<int(const QString&)> number;
    // Index i of this list is the text for the number i.
    QStringList texts;  // of 0, 1, ...
};

void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingTextsTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(SettingTextsTest, TextsAndNumbersGoBothWays) {
    const MappingCase& c = GetParam();
    // Each number must give its text, and that text must give the number back.
    for (int value = 0; value < c.texts.size(); ++value) {
        EXPECT_EQ(c.text(value), c.texts.at(value)) << value;
        EXPECT_EQ(c.number(c.texts.at(value)), value) << qPrintable(c.texts.at(value));
    }
    // The count, -1 and 1000 all lie outside and must give an empty QString. int() narrows Qt's
    // size type for the initializer list.
    for (int outside : {-1, int(c.texts.size()), 1000}) EXPECT_EQ(c.text(outside), QString()) << outside;
    // Matching is expected to be exact. Wrong case, a missing degree sign, a leading space and the
    // empty text all count as unknown.
    for (const QString& unknown : {QString(), QStringLiteral("kPa"), QStringLiteral("Celsius"),
                                   QStringLiteral("hexadecimal"), QStringLiteral(" Psi")}) {
        // Unknown texts give 0, which is also the first valid number, so a caller cannot tell them
        // from the first text.
        EXPECT_EQ(c.number(unknown), 0) << qPrintable(unknown);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingTextsTest,
                         ::testing::Values(MappingCase{"SensorIdFormat",
                                                       SettingTexts::SensorIdFormatText,
                                                       SettingTexts::SensorIdFormatNumber,
                                                       {"Decimal", "Hexadecimal"}},
                                           MappingCase{"PressureUnit",
                                                       SettingTexts::PressureUnitText,
                                                       SettingTexts::PressureUnitNumber,
                                                       {"Kpa", "Psi", "Bar"}},
                                           MappingCase{"TemperatureUnit",
                                                       SettingTexts::TemperatureUnitText,
                                                       SettingTexts::TemperatureUnitNumber,
                                                       {kDegreesCelsius, kDegreesFahrenheit}}),
                         [](const ::testing::TestParamInfo<MappingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(LanguageNameTest, NamesTheLanguageInItself) {
    // Each name is expected in its own language and in capitals. en_GB is expected to read
    // differently from en_US.
    const std::pair<const char*, QString> cases[] = {
        {"en_US", "ENGLISH"},
        {"en_GB", "BRITISH ENGLISH"},
        {"de_DE", "DEUTSCH"},
        {"fr_FR", QStringLiteral("FRANÇAIS")},
        {"ru_RU", QStringLiteral("РУССКИЙ")},
        {"zh_CN", QStringLiteral("简体中文")},
    };
    for (const auto& [locale, name] : cases) {
        EXPECT_EQ(SettingTexts::LanguageName(QLocale(QLatin1String(locale))), name) << locale;
    }
}

// ---- About -------------------------------------------------------------------------

TEST_F(SettingsTest, AboutShowsTheVersionsOfEveryPart) {
    // The app version is expected from VersionName in the INI-style [General] group.
    appDir_.Write(QStringLiteral("/Version.txt"), "[General]\nVersionName=V1.2.0\n");
    // The whole vehicle file is expected as the value, with its CRLF turned into a single newline.
    appDir_.Write(QStringLiteral("/Vehicles/TPMS/version.txt"), "V2.3.4\r\nbuild 7");
    appDir_.Write(QStringLiteral("/Vehicles/TpmsLib/version.txt"), "L1.0.9");
    // Firmware and boot versions come from the preferences, not from files.
    SetPreference(Key(kFirmwareVersion), QStringLiteral("F00000123"));
    SetPreference(Key(kBootVersion), QStringLiteral("B00000045"));

    auto* page = Open<AboutSettingView>(5);
    ASSERT_NE(page, nullptr);
    ProductInfoModel* model = page->Model();
    ASSERT_EQ(model->columnCount(), 2);
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        rows << QStringList{model->index(row, 0).data().toString(), model->index(row, 1).data().toString()};
    }
    // Six rows in this order, with the product model as a fixed text.
    EXPECT_EQ(rows, (QList<QStringList>{{"Product Model", "QLM4800"},
                                        {"App Version", "V1.2.0"},
                                        {"Vehicle Version", "V2.3.4\nbuild 7"},
                                        {"Firmware Version", "F00000123"},
                                        {"BOOT Version", "B00000045"},
                                        {"TPMS LIB Version", "L1.0.9"}}));
    EXPECT_EQ(page->LegalNotice(), QStringLiteral("Copyright © 2026 QLM Diagnostics. All rights reserved."));
}

// With no version files and no stored versions, every row but the fixed model is expected to be an
// empty text, not an error.
TEST_F(SettingsTest, AboutWithoutVersionsShowsEmptyValues) {
    auto* page = Open<AboutSettingView>(5);
    ASSERT_NE(page, nullptr);
    ProductInfoModel* model = page->Model();
    ASSERT_EQ(model->rowCount(), 6);
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("QLM4800"));
    for (int row = 1; row < model->rowCount(); ++row) {
        EXPECT_EQ(model->index(row, 1).data().toString(), QString()) << row;
    }
}

// ---- A change of language reaches every page ------------------------------------------------

// Translations of the settings' own texts, standing in for a language whose
// .qm file has them.
class SettingsTranslator : public QTranslator {
public:
    // Keys are (context, source). A pair not in the table gives an empty QString, which Qt treats
    // as no translation, so the source text stays. The disambiguation argument is ignored.
    // isEmpty() returns false so that installing this translator counts as a real change and sends
    // the language change event.
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const QMap<QPair<QString, QString>, QString> table = {
            {{"SettingsView", "Settings"}, "Einstellungen"},
            {{"SettingsView", "Sensor ID Format"}, "Sensor-ID-Format"},
            {{"SensorSettingView", "Sensor ID Format"}, "Sensor-ID-Format"},
            {{"SettingTexts", "Decimal"}, "Dezimal"},
            {{"SettingTexts", "Hexadecimal"}, "Hexadezimal"},
        };
        return table.value({QString::fromLatin1(context), QString::fromUtf8(source)});
    }
    bool isEmpty() const override { return false; }
};

TEST_F(SettingsTest, EveryPageFollowsTheInstalledLanguage) {
    auto* page = Open<SensorSettingView>(1);
    ASSERT_NE(page, nullptr);
    // Lives on the stack, so it is removed before the test returns.
    SettingsTranslator translator;
    QCoreApplication::installTranslator(&translator);

    // The pages react to the language change event, which is delivered after installation, so the
    // title is polled.
    EXPECT_TRUE(
        shelltest::WaitFor([&] { return window_->Title()->Text() == QStringLiteral("Sensor-ID-Format"); }));
    // The checked state survives retranslation. Only the texts change.
    EXPECT_EQ(Shown(page->Buttons()), (QStringList{"[Dezimal]", "Hexadezimal"}));
    EXPECT_EQ(List()->Title(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(List()->Rows().at(1)->Caption(), QStringLiteral("Sensor-ID-Format"));
    EXPECT_EQ(List()->Rows().at(1)->Value(), QStringLiteral("Dezimal"));

    // The translated button still stores its own number.
    shelltest::DialogAnswerer answerer(shelltest::ClickYes);
    Click(page->Buttons().at(1));
    // The question uses the translated button text.
    EXPECT_EQ(answerer.Text(), QStringLiteral("Change sensor ID format to: Hexadezimal?"));
    // 1 is stored although the mapping would give 0 for "Hexadezimal". The page therefore must not
    // find the number by parsing the shown text.
    EXPECT_EQ(GetPreferenceInt(Key(kSensorIdFormat), -1), 1);

    // Removed before the translator goes out of scope. The title must return to the English source
    // text.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(
        shelltest::WaitFor([&] { return window_->Title()->Text() == QStringLiteral("Sensor ID Format"); }));
}

}  // namespace
