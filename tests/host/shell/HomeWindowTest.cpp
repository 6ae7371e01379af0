// HomeWindow: module switching and its refusals while an update or a
// diagnosis runs, module windows kept once made, the close request, history
// diagnoses, and the device versions read on every connection from the
// device emulator.
#include "DeviceVersionStore.h"
#include "DiagnosisWindow.h"
#include "EmulatorProcess.h"
#include "HomeWindow.h"
#include "MenuButton.h"
#include "NavigationBar.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ShellTestSupport.h"
#include "SignalRouter.h"
#include "SingleToast.h"
#include "StackWindow.h"
#include "TempAppDir.h"
#include "Toast.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Preference keys as QString, built once for all cases below.
const QString kInUpgrade = QString::fromLatin1(PreferenceKeys::kInUpgrade);
const QString kInDiagnosis = QString::fromLatin1(PreferenceKeys::kInDiagnosis);
const QString kBoot = QString::fromLatin1(PreferenceKeys::kBootVersion);
const QString kFirmware = QString::fromLatin1(PreferenceKeys::kFirmwareVersion);

// home_ is a QPointer, so a window deleted by the code under test reads as null instead of
// dangling.
class HomeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // QSignalSpy can record only registered argument types; ModuleType and std::string are
        // carried by the HomeWindow signals spied below.
        qRegisterMetaType<ModuleType>();
        qRegisterMetaType<std::string>();
        home_ = new HomeWindow;
        home_->show();
    }
    void TearDown() override {
        // The window is deleted before the fixture's members go; then the Toast queue must drain
        // within 10 s so a queued toast is not left for the next case.
        delete home_.data();
        EXPECT_TRUE(shelltest::WaitFor([] { return Toast::instance()->Queued().isEmpty(); }, 10000));
    }
    bool Checked(int type) const { return home_->Navigation()->Button(type)->isChecked(); }

    // Lives for the whole case, so it outlasts the window deleted in TearDown.
    TempAppDir appDir_;
    QPointer<HomeWindow> home_;
};

// The default of true in each read means a missing value would fail too: only a stored false
// passes.
TEST_F(HomeWindowTest, ClearsTheRunFlagsWhenCreated) {
    SetPreference(kInUpgrade, true);
    SetPreference(kInDiagnosis, true);
    HomeWindow fresh;
    EXPECT_FALSE(GetPreferenceBool(kInUpgrade, true));
    EXPECT_FALSE(GetPreferenceBool(kInDiagnosis, true));
}

// A click on a navigation entry with the two run flags as given.
struct SwitchCase {
    // shown is the module current after the click; toast is the single text expected, or nullptr
    // when none may appear.
    const char* name;
    bool inUpgrade;
    bool inDiagnosis;
    ModuleType clicked;
    ModuleType shown;
    const char* toast;  // nullptr: none
};

class ModuleSwitchTest : public HomeWindowTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ModuleSwitchTest, ShowsTheModuleOrRefuses) {
    const SwitchCase& c = GetParam();
    SetPreference(kInUpgrade, c.inUpgrade);
    SetPreference(kInDiagnosis, c.inDiagnosis);
    shelltest::ShownToasts toasts;

    QTest::mouseClick(home_->Navigation()->Button(c.clicked), Qt::LeftButton);

    EXPECT_EQ(home_->CurrentModule(), c.shown);
    EXPECT_TRUE(Checked(c.shown));
    ASSERT_NE(home_->ModuleWindow(c.shown), nullptr);
    EXPECT_EQ(home_->CurrentPage(), home_->ModuleWindow(c.shown));
    // A refused module never gets a window made.
    if (c.shown != c.clicked) EXPECT_EQ(home_->ModuleWindow(c.clicked), nullptr);
    if (c.toast != nullptr) {
        ASSERT_TRUE(shelltest::WaitFor([&] { return !toasts.Texts().isEmpty(); }));
        EXPECT_EQ(toasts.Texts(), QStringList{QString::fromUtf8(c.toast)});
    } else {
        QTest::qWait(300);  // a toast would have come after 100 ms
        EXPECT_TRUE(toasts.Texts().isEmpty());
    }
}

// The update flag wins: with both flags set, a click on Diagnosis shows Upgrade with a single
// upgrade message, even though no module was chosen before; favourites, settings and help are
// never refused.
INSTANTIATE_TEST_SUITE_P(
    Flags, ModuleSwitchTest,
    ::testing::Values(
        SwitchCase{"DiagnosisWhenIdle", false, false, ModuleDiagnosis, ModuleDiagnosis, nullptr},
        SwitchCase{"DiagnosisDuringUpdateIsRefused", true, false, ModuleDiagnosis, ModuleUpgrade,
                   "Upgrading... You can't diagnosis"},
        SwitchCase{"UpdateDuringDiagnosisIsRefused", false, true, ModuleUpgrade, ModuleDiagnosis,
                   "Under diagnosis... You can't upgrade"},
        SwitchCase{"DiagnosisDuringDiagnosis", false, true, ModuleDiagnosis, ModuleDiagnosis, nullptr},
        SwitchCase{"UpdateDuringUpdate", true, false, ModuleUpgrade, ModuleUpgrade, nullptr},
        SwitchCase{"BothFlagsRefuseOnceWithoutBouncing", true, true, ModuleDiagnosis, ModuleUpgrade,
                   "Upgrading... You can't diagnosis"},
        SwitchCase{"FavouritesDuringBoth", true, true, ModuleCollection, ModuleCollection, nullptr},
        SwitchCase{"SettingsWhenIdle", false, false, ModuleSettings, ModuleSettings, nullptr},
        SwitchCase{"HelpDuringUpdate", true, false, ModuleHelp, ModuleHelp, nullptr}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// The press alone emits SignalButtonClicked and switches; the release must not add a second
// emission.
TEST_F(HomeWindowTest, APressChoosesTheEntryAtOnceAndTheReleaseDoesNotChooseAgain) {
    QSignalSpy clicked(home_->Navigation(), &NavigationBar::SignalButtonClicked);
    MenuButton* settings = home_->Navigation()->Button(ModuleSettings);
    QTest::mousePress(settings, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(home_->CurrentModule(), ModuleSettings);
    QTest::mouseRelease(settings, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1);
}

// The icon is the unchecked resource until chosen and goes back once another entry is chosen;
// WaitFor allows the change to arrive after SelectModule returns.
TEST_F(HomeWindowTest, TheChosenEntryShowsItsCheckedIcon) {
    MenuButton* help = home_->Navigation()->Button(ModuleHelp);
    EXPECT_EQ(help->CurrentIcon(), QStringLiteral(":/Resources/help.png"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(home_.data()));
    home_->Navigation()->SelectModule(ModuleHelp);
    EXPECT_TRUE(shelltest::WaitFor([&] { return help->CurrentIcon() == ":/Resources/help_checked.png"; }));
    home_->Navigation()->SelectModule(ModuleSettings);
    EXPECT_TRUE(shelltest::WaitFor([&] { return help->CurrentIcon() == ":/Resources/help.png"; }));
}

// Diagnosis is selected three times, once while already current, and each selection emits
// SignalStartDiagnosis, hence 3; the window pointers stay the same throughout.
TEST_F(HomeWindowTest, ChoosingAModuleAgainKeepsItsWindowAndRestartsTheDiagnosis) {
    QSignalSpy start(home_.data(), &HomeWindow::SignalStartDiagnosis);
    home_->Navigation()->SelectModule(ModuleDiagnosis);
    QWidget* diagnosis = home_->ModuleWindow(ModuleDiagnosis);
    home_->Navigation()->SelectModule(ModuleSettings);
    QWidget* settings = home_->ModuleWindow(ModuleSettings);
    home_->Navigation()->SelectModule(ModuleDiagnosis);
    home_->Navigation()->SelectModule(ModuleDiagnosis);
    home_->Navigation()->SelectModule(ModuleSettings);

    EXPECT_EQ(home_->ModuleWindow(ModuleDiagnosis), diagnosis);
    EXPECT_EQ(home_->ModuleWindow(ModuleSettings), settings);
    EXPECT_EQ(home_->CurrentPage(), settings);
    EXPECT_EQ(start.size(), 3);
}

// With one view on a StackWindow, Back keeps that view shown; the 20 ms wait gives any queued
// reaction time to happen.
TEST_F(HomeWindowTest, BackOnTheOnlyPageOfAModuleDoesNothing) {
    for (ModuleType type : {ModuleCollection, ModuleSettings, ModuleHelp}) {
        home_->Navigation()->SelectModule(type);
        auto* window = qobject_cast<StackWindow*>(home_->ModuleWindow(type));
        ASSERT_NE(window, nullptr);
        window->Back();
        QTest::qWait(20);
        EXPECT_EQ(home_->CurrentPage(), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->ViewCount(), 1);
    }
}

// Answering No leaves the window alive and the chosen module's page current.
TEST_F(HomeWindowTest, TheCloseButtonAsksFirstAndNoKeepsEverything) {
    home_->Navigation()->SelectModule(ModuleHelp);
    shelltest::DialogAnswerer answerer(shelltest::ClickNo);
    emit SignalRouter::instance()->SignalCloseWindow();
    EXPECT_TRUE(answerer.Answered());
    EXPECT_EQ(answerer.Text(), QStringLiteral("Are you sure to close the application?"));
    EXPECT_FALSE(home_.isNull());
    EXPECT_EQ(home_->CurrentPage(), home_->ModuleWindow(ModuleHelp));
}

// The JSON text is forwarded unchanged as std::string and the current module becomes Diagnosis.
TEST_F(HomeWindowTest, AHistoryDiagnosisStartsTheDiagnosisModule) {
    QSignalSpy history(home_.data(), &HomeWindow::SignalStartHistoryDiagnosis);
    home_->Navigation()->SelectModule(ModuleCollection);
    home_->OnStartHistoryDiagnosis("{\"Brand\":\"Audi\"}");
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.at(0).at(0).value<std::string>(), "{\"Brand\":\"Audi\"}");
    EXPECT_EQ(home_->CurrentModule(), ModuleDiagnosis);
}

// Refused with a message dialog rather than a toast: nothing is emitted and the favourites stay
// current.
TEST_F(HomeWindowTest, AHistoryDiagnosisDuringAnUpdateIsRefusedWithAMessage) {
    QSignalSpy history(home_.data(), &HomeWindow::SignalStartHistoryDiagnosis);
    home_->Navigation()->SelectModule(ModuleCollection);
    SetPreference(kInUpgrade, true);
    shelltest::DialogAnswerer answerer(shelltest::ClickYes);
    home_->OnStartHistoryDiagnosis("{}");
    EXPECT_EQ(answerer.Text(), QStringLiteral("Upgrading... You can't diagnosis"));
    EXPECT_EQ(history.size(), 0);
    EXPECT_EQ(home_->CurrentModule(), ModuleCollection);
}

// A stop then a start from the router each reach HomeWindow's own signal once, and the diagnosis
// becomes current.
TEST_F(HomeWindowTest, TheLanguageChangeStopsAndRestartsTheDiagnosis) {
    QSignalSpy stop(home_.data(), &HomeWindow::SignalStopDiagnosis);
    QSignalSpy start(home_.data(), &HomeWindow::SignalStartDiagnosis);
    emit SignalRouter::instance()->SignalStopDiagnose();
    emit SignalRouter::instance()->SignalStartDiagnose();
    EXPECT_EQ(stop.size(), 1);
    EXPECT_EQ(start.size(), 1);
    EXPECT_EQ(home_->CurrentModule(), ModuleDiagnosis);
}

// The versions of a version text as stored in the preferences.
struct VersionCase {
    // text is what the device reports; boot and firmware are the preference values expected
    // afterwards.
    const char* name;
    const char* text;
    const char* boot;
    const char* firmware;
};

class DeviceVersionStoreTest : public ::testing::TestWithParam<VersionCase> {
protected:
    TempAppDir appDir_;
};

TEST_P(DeviceVersionStoreTest, StoresTheFirstAndTheLastNineCharacters) {
    const VersionCase& c = GetParam();
    SetPreference(kBoot, QStringLiteral("previous"));
    SetPreference(kFirmware, QStringLiteral("previous"));
    // The return is true exactly when the text is non-empty; for "" both preferences keep
    // "previous".
    EXPECT_EQ(StoreDeviceVersionText(QString::fromLatin1(c.text)), *c.text != '\0');
    EXPECT_EQ(GetPreferenceString(kBoot, QString()), QString::fromLatin1(c.boot));
    EXPECT_EQ(GetPreferenceString(kFirmware, QString()), QString::fromLatin1(c.firmware));
}

// Boot is the first nine characters and firmware the last nine: "ABCDEFGHIJKL" gives "ABCDEFGHI"
// and "DEFGHIJKL", overlapping in "DEFGHI", and a nine-character text gives the same value twice.
INSTANTIATE_TEST_SUITE_P(
    Texts, DeviceVersionStoreTest,
    ::testing::Values(VersionCase{"EighteenSplitNineAndNine", "V1.00.002V2.03.015", "V1.00.002", "V2.03.015"},
                      VersionCase{"TwelveOverlap", "ABCDEFGHIJKL", "ABCDEFGHI", "DEFGHIJKL"},
                      VersionCase{"NineAreBoth", "V1.00.002", "V1.00.002", "V1.00.002"},
                      VersionCase{"EmptyStoresNothing", "", "previous", "previous"}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

// Connection changes against the device emulator, whose port the version query opens.
class HomeWindowDeviceTest : public HomeWindowTest {
protected:
    // The emulator must be running before the window is made; if it fails to start, the ASSERT
    // returns before the window exists.
    void SetUp() override {
        ASSERT_TRUE(emulator_.StartAsPort(QStringLiteral(
            R"({"device": {"bootVersion": "V1.00.007", "firmwareVersion": "V2.03.019"}})")));
        HomeWindowTest::SetUp();
    }

    EmulatorProcess emulator_;
};

// "unset" as the default tells a missing preference apart from a stored empty one.
bool VersionsAre(const char* boot, const char* firmware) {
    return GetPreferenceString(kBoot, QStringLiteral("unset")) == QLatin1String(boot) &&
           GetPreferenceString(kFirmware, QStringLiteral("unset")) == QLatin1String(firmware);
}

// The versions come from a pool thread before the diagnosis window exists;
// the window is opened at once, without waiting for them.
TEST_F(HomeWindowDeviceTest, TheFirstConnectionStoresTheVersionsAndOpensTheDiagnosis) {
    // The state is forwarded once with true, and the diagnosis becomes current without waiting for
    // the versions, which are then polled for.
    QSignalSpy forwarded(home_.data(), &HomeWindow::SignalConnectChanged);
    home_->OnConnectChanged(true);
    EXPECT_EQ(home_->CurrentModule(), ModuleDiagnosis);
    EXPECT_TRUE(Checked(ModuleDiagnosis));
    ASSERT_EQ(forwarded.size(), 1);
    EXPECT_TRUE(forwarded.at(0).at(0).toBool());
    EXPECT_TRUE(shelltest::WaitFor([] { return VersionsAre("V1.00.007", "V2.03.019"); }));
}

// Once the diagnosis window exists its thread asks (the module is not even
// loaded here: there is no vehicle data in this application directory).
TEST_F(HomeWindowDeviceTest, UnpluggingEmptiesTheVersionsAndPluggingReadsThemAgain) {
    // Unplugging empties both versions at once, with no wait; plugging back reads them again.
    home_->OnConnectChanged(true);
    ASSERT_TRUE(shelltest::WaitFor([] { return VersionsAre("V1.00.007", "V2.03.019"); }));
    home_->Navigation()->SelectModule(ModuleSettings);
    ASSERT_TRUE(emulator_.Unplug());
    home_->OnConnectChanged(false);
    EXPECT_TRUE(VersionsAre("", ""));
    ASSERT_TRUE(emulator_.Plug());
    home_->OnConnectChanged(true);
    EXPECT_TRUE(shelltest::WaitFor([] { return VersionsAre("V1.00.007", "V2.03.019"); }));
    // Only the first connection opens the diagnosis.
    EXPECT_EQ(home_->CurrentModule(), ModuleSettings);
}

// An answer that arrives after the device went again belongs to a device
// that is no longer there: the versions stay empty.
TEST_F(HomeWindowDeviceTest, AnAnswerForADeviceThatWentMeanwhileIsDropped) {
    // After a plug and unplug, the answer still arrives carrying the old boot version, but once
    // queued events run the versions stay empty.
    home_->OnConnectChanged(true);
    ASSERT_TRUE(shelltest::WaitFor([] { return VersionsAre("V1.00.007", "V2.03.019"); }));
    auto* diagnosis = qobject_cast<DiagnosisWindow*>(home_->ModuleWindow(ModuleDiagnosis));
    ASSERT_NE(diagnosis, nullptr);
    home_->OnConnectChanged(false);
    QSignalSpy answers(diagnosis, &DiagnosisWindow::SignalDeviceVersions);
    home_->OnConnectChanged(true);
    home_->OnConnectChanged(false);
    ASSERT_TRUE(answers.wait(10000));
    EXPECT_EQ(answers.at(0).at(1).toString().left(9), QStringLiteral("V1.00.007"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(VersionsAre("", ""));
}

// With the update flag set, the stored boot version survives an unplug and plug, both states are
// still forwarded, and no module is opened (current stays -1).
TEST_F(HomeWindowDeviceTest, DuringAnUpdateTheVersionsAreLeftAloneButTheStateIsPassedOn) {
    SetPreference(kBoot, QStringLiteral("V1.00.001"));
    SetPreference(kInUpgrade, true);
    QSignalSpy forwarded(home_.data(), &HomeWindow::SignalConnectChanged);
    home_->OnConnectChanged(false);
    home_->OnConnectChanged(true);
    EXPECT_EQ(GetPreferenceString(kBoot, QString()), QStringLiteral("V1.00.001"));
    EXPECT_EQ(forwarded.size(), 2);
    EXPECT_EQ(home_->CurrentModule(), -1);
}

}  // namespace
