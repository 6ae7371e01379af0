// The diagnosis window and its views on the offscreen platform: every reply a
// technician's action produces (as the exact reply text the module receives),
// the window's routing of page and dialog screens, and the view rules that
// decide what the technician sees (step labels, letter rows, search, initials,
// sensor ID checks, progress).
#include "BlockSelectView.h"
#include "ComboBox.h"
#include "DiagnosisWindow.h"
#include "InputBoxView.h"
#include "LineEdit.h"
#include "ManualSelectView.h"
#include "MessageDiagDialog.h"
#include "OESelectView.h"
#include "PictureView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ProgressBar.h"
#include "ProgressView.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ShellTestSupport.h"
#include "StartDiagnoseView.h"
#include "TempAppDir.h"
#include "UIRecords.h"
#include "VehicleLine.h"
#include "VehicleSelectView.h"
#include "VINSelectView.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Tests the diagnosis window and its views by feeding screens built from the records the module
// sends, and checks each reply string emitted through SignalReplyData. DiagnosisWindowTest creates
// and shows one window per test and records every reply in order. Its Show feeds a screen through
// OnUpdateUI, then runs deferred deletes and pending events, so views that a screen replaced are
// gone before the checks run. Each builder sets up one screen type with ids that later come back
// in replies. Parametrised suites cover replies, function page types, initials and sensor ID
// checks; the remaining tests check routing and view rules one at a time.
constexpr char kSelectId[] = "0001000000000000";
constexpr char kListId[] = "0001000000000001";
constexpr char kMessageId[] = "0002000000000000";
constexpr char kInputId[] = "0005000000000003";
constexpr char kProgressId[] = "0001000000000007";

// A reply carries the id of whatever was pressed, so these ids must match the ones SelectScreen
// puts on the screen.
constexpr int kManualTab = 101000000;
constexpr int kVinTab = 102000000;
constexpr int kOeTab = 103000000;
constexpr int kMakeStep = 101000001;
constexpr int kModelStep = 101000002;
constexpr int kClearButton = 105000001;
constexpr int kOkButton = 105000002;

// The reply text exactly as the module receives it.
std::string Ack(const std::string& type, const std::string& visualId, int action, int buttons = -1,
                int topButtons = -1, int bottomButtons = -1, int items = -1, const std::string& inputs = "",
                const std::string& format = "Hex", const std::string& btnText = "") {
    // Built by concatenation, so key order, spacing and every default are part of the expected
    // text. Fields not involved stay -1, and SubButtons is always -1. Ack("MessageBox",
    // kMessageId, 5) gives Action 5, every id -1, empty Inputs and BtnText, and SensorIdFormat
    // "Hex". In the cases below, Action is 4 for a press, 5 for Back, 2 for a region change and 1
    // for a progress update.
    return "{\"Data\":{\"UIType\":\"" + type + "\",\"VisualId\":\"" + visualId +
           "\",\"Action\":" + std::to_string(action) + ",\"Buttons\":" + std::to_string(buttons) +
           ",\"TopButtons\":" + std::to_string(topButtons) +
           ",\"BottomButtons\":" + std::to_string(bottomButtons) +
           ",\"SubButtons\":-1,\"Items\":" + std::to_string(items) + ",\"Inputs\":\"" + inputs +
           "\",\"SensorIdFormat\":\"" + format + "\",\"BtnText\":\"" + btnText + "\"}}";
}

// On a tab, Focus marks the page that is shown; the OE focus test checks that the focused tab is
// the checked one.
UIButtonItem Button(int id, const std::string& label, bool focus = false, bool enable = true) {
    UIButtonItem item;
    item.Id = id;
    item.Label = label;
    item.Focus = focus;
    item.Enable = enable;
    return item;
}

// A step with an empty Label shows "+" on its button, and a step with Enable false is disabled.
UISelectItem Step(int id, const std::string& title, const std::string& label, bool enable = true) {
    UISelectItem item;
    item.Id = id;
    item.Title = title;
    item.Label = label;
    item.Enable = enable;
    return item;
}

UITextItem Text(int id, const std::string& label) {
    UITextItem item;
    item.Id = id;
    item.Label = label;
    return item;
}

// The vehicle-selection screen with the manual page in focus (or the OE page).
std::string SelectScreen(bool oeFocus = false, bool okEnabled = true,
                         const std::string& visualId = kSelectId) {
    // The manual tab has the focus unless oeFocus is set. The make step is filled, the model step
    // is empty and the year step is disabled. Only the manual OK follows okEnabled; the OE OK is
    // always disabled, so SelectScreen(true) shows a disabled OK.
    VehicleSelectInfo info;
    info.VisualId = visualId;
    info.TopButtons = {Button(kManualTab, "Manual", !oeFocus), Button(kVinTab, "VIN"),
                       Button(kOeTab, "OE", oeFocus)};
    info.SellArea = {Text(104000000, "Europe"), Text(104000001, "USA")};
    info.CurrentSellArea = "Europe";
    info.ManualSelect.Id = kManualTab;
    info.ManualSelect.Items = {Step(kMakeStep, "Make", "Land Rover"), Step(kModelStep, "Model", ""),
                               Step(101000003, "Year", "", false)};
    info.ManualSelect.BottomButtons = {Button(kClearButton, "Clear"),
                                       Button(kOkButton, "OK", false, okEnabled)};
    info.VINSelect.Id = kVinTab;
    info.OESelect.Id = kOeTab;
    info.OESelect.Items = {Step(103000001, "Make", ""), Step(103000002, "Part number", "")};
    info.OESelect.BottomButtons = {Button(kClearButton, "Clear"), Button(kOkButton, "OK", false, false)};
    return info.ToJson();
}

constexpr int kVinLookUp = 100000201;

// The selection with the VIN page in focus, as a module with a VIN table sends it.
std::string VinScreen(const std::string& defaultValue = std::string()) {
    // Starts from SelectScreen's JSON read back through FromJson, then moves the focus to the VIN
    // tab and fills the VIN page. A nonempty defaultValue stands for the module's answer to a
    // lookup.
    VehicleSelectInfo info;
    info.FromJson(SelectScreen());
    for (UIButtonItem& tab : info.TopButtons) tab.Focus = tab.Id == kVinTab;
    info.VINSelect.Label = "Type or scan the VIN";
    info.VINSelect.InputLength = 17;
    info.VINSelect.Mask = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";
    info.VINSelect.DefaultValue = defaultValue;
    info.VINSelect.BottomButtons = {Button(kVinLookUp, "Look up")};
    return info.ToJson();
}

std::string ListScreen(const std::list<UITextItem>& items, bool letters, bool year = false,
                       const std::string& visualId = kListId) {
    // letters turns on the letter bar. year turns on both the number bar and year grouping.
    BlockSelectInfo info;
    info.VisualId = visualId;
    info.IsABCBar = letters;
    info.IsNumberBar = year;
    info.IsYear = year;
    info.Items = items;
    return info.ToJson();
}

std::string MessageScreen(const std::string& message = "Plug in the device.",
                          const std::string& visualId = kMessageId) {
    // Of the two buttons, the second is Cancel, which the reply case presses.
    MessageBoxInfo info;
    info.VisualId = visualId;
    info.Message = message;
    info.BottomButtons = {Button(200000001, "OK"), Button(200000002, "Cancel")};
    return info.ToJson();
}

std::string InputScreen(int length = 8) {
    InputBoxInfo info;
    info.VisualId = kInputId;
    info.Hex = "HEX";
    info.Dec = "DEC";
    info.Inputs.InputLength = length;
    info.Inputs.BottomButtons = {Button(500000001, "OK")};
    return info.ToJson();
}

// The single Cancel button is the press that the progress tests hold back or send.
std::string ProgressScreen(int progress, int maxValue) {
    ProgressInfo info;
    info.VisualId = kProgressId;
    info.Message = "Preparing the device...";
    info.Progress = progress;
    info.MaxValue = maxValue;
    info.BottomButtons = {Button(600000001, "Cancel")};
    return info.ToJson();
}

// The host reads a gallery's caption from "Label" and its picture from "Value".
std::string PictureScreen() {
    // Written as raw JSON to fix the key names the host reads. The first caption has spaces around
    // it and is expected to appear trimmed.
    return R"({"Data":{"UIType":"Picture","VisualId":"0009000000000000","Title":"","Items":[)"
           R"({"Label":"  Front left  ","Value":":/Resources/car_wheel5.png"},)"
           R"({"Label":"Spare","Value":":/Resources/spare_wheel.png"}],"BottomButtons":[]}})";
}

// A diagnosis window fed with screens as the bridge would feed it, with the
// replies it sends to the module recorded.
class DiagnosisWindowTest : public ::testing::Test {
public:
    // The window is shown because the tests check visibility, focus and the blur. The reply
    // connection uses the window as its context, so it ends when the window is deleted.
    void SetUp() override {
        window = new DiagnosisWindow;
        window->resize(1200, 800);
        window->show();
        QObject::connect(window, &DiagnosisWindow::SignalReplyData, window,
                         [this](const QString& data) { replies.push_back(data.toStdString()); });
    }
    // Settling after the delete lets the views' deferred deletions run before the next test
    // starts.
    void TearDown() override {
        delete window;
        Settle();
    }

    // After Show returns, a QPointer to a view replaced by this screen is already null.
    void Show(const std::string& screen) {
        window->OnUpdateUI(QString::fromStdString(screen));
        Settle();
    }
    // Lets the views that were closed or replaced go.
    static void Settle() {
        // processEvents alone does not run deleteLater deletions, so DeferredDelete events are
        // sent first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    template <typename T>
    T* Page() const {
        // qobject_cast returns nullptr both when there is no page and when the page is of another
        // class, so one ASSERT_NE covers both cases.
        return qobject_cast<T*>(window->PageView());
    }
    template <typename T>
    T* Dialog() const {
        return qobject_cast<T*>(window->DialogView());
    }

    TempAppDir app;
    DiagnosisWindow* window = nullptr;
    // Holds every reply text the window emitted, oldest first. Tests clear it before the action
    // they check.
    std::vector<std::string> replies;
};

// ---- replies ---------------------------------------------------------------

struct ReplyCase {
    // name also names the generated test, so each must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::string screen;
    std::function<void(DiagnosisWindowTest&)> act;
    std::string expected;  // empty: no reply at all
};

class ReplyTest : public DiagnosisWindowTest, public ::testing::WithParamInterface<ReplyCase> {};

// Replies sent while the screen is shown are dropped first, because a progress screen answers on
// its own. The action must then produce exactly one reply, or none when expected is empty.
TEST_P(ReplyTest, TheActionSendsExactlyThisReply) {
    const ReplyCase& c = GetParam();
    Show(c.screen);
    replies.clear();
    c.act(*this);
    Settle();
    if (c.expected.empty()) {
        EXPECT_TRUE(replies.empty());
    } else {
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies.front(), c.expected);
    }
}

VehicleLine* LineTitled(BlockSelectView* view, const QString& title) {
    for (VehicleLine* line : view->Lines()) {
        if (line->TitleText() == title) return line;
    }
    return nullptr;
}

// Looks in the letter rows first, then in the flat buttons. Texts are compared as the buttons
// display them, where Qt reads '&' as a shortcut mark. So a label containing an ampersand is found
// by its doubled form, while the reply carries the label as the module sent it.
QPushButton* ChoiceLabelled(BlockSelectView* view, const QString& text) {
    for (VehicleLine* line : view->Lines()) {
        for (QPushButton* button : line->Items()) {
            if (button->text() == text) return button;
        }
    }
    for (QPushButton* button : view->FlatButtons()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

// Each case shows one screen, performs one action and names the exact reply. Choosing index 1 of
// the region box sends the second area's id in Items. A press on a list choice sends the choice's
// id in Buttons and its label in BtnText.
const ReplyCase kReplyCases[] = {
    {"TabOfTheOePage", SelectScreen(),
     [](DiagnosisWindowTest& t) {
         // A tab press reports the tab's id in TopButtons.
         QTest::mouseClick(t.Page<VehicleSelectView>()->Tab(VehicleSelectView::kOePage), Qt::LeftButton);
     },
     Ack("VehicleSelect", kSelectId, 4, -1, kOeTab)},
    {"StepButtonOfTheManualPage", SelectScreen(),
     [](DiagnosisWindowTest& t) {
         // A step press reports the step's id in Buttons, here the empty model step.
         t.Page<VehicleSelectView>()->ManualPage()->StepButton(kModelStep)->click();
     },
     Ack("VehicleSelect", kSelectId, 4, kModelStep)},
    {"StepButtonOfTheOePage", SelectScreen(true),
     [](DiagnosisWindowTest& t) { t.Page<VehicleSelectView>()->OEPage()->StepButton(103000001)->click(); },
     Ack("VehicleSelect", kSelectId, 4, 103000001)},
    {"BottomButtonOfTheSelection", SelectScreen(),
     [](DiagnosisWindowTest& t) { t.Page<VehicleSelectView>()->BottomButtons().at(1)->click(); },
     Ack("VehicleSelect", kSelectId, 4, -1, -1, kOkButton)},
    {"AnotherSalesRegion", SelectScreen(),
     [](DiagnosisWindowTest& t) { t.Page<VehicleSelectView>()->SellAreaBox()->setCurrentIndex(1); },
     Ack("VehicleSelect", kSelectId, 2, -1, -1, -1, 104000001)},
    {"VinByItsButton", VinScreen(),
     [](DiagnosisWindowTest& t) {
         // The lookup button sends the entry's text unchanged in Inputs, lower case and hyphen
         // included.
         VINSelectView* vin = t.Page<VehicleSelectView>()->VinPage();
         QTest::keyClicks(vin->Entry(), "5adr-15ab3cp000123");
         vin->Buttons().at(0)->click();
     },
     Ack("VehicleSelect", kSelectId, 4, -1, -1, kVinLookUp, -1, "5adr-15ab3cp000123")},
    // A barcode scanner types the VIN and Enter into the entry, which has the focus.
    {"VinByTheScannersEnter", VinScreen(),
     [](DiagnosisWindowTest& t) {
         // The VIN entry holds the focus once the VIN page opens, so typing into the focus widget
         // reaches it as a scanner would. Enter then sends the same reply as the Look up button.
         QTest::keyClicks(QApplication::focusWidget(), "5ADR15AB3CP000123");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
     },
     Ack("VehicleSelect", kSelectId, 4, -1, -1, kVinLookUp, -1, "5ADR15AB3CP000123")},
    {"ChoiceInFlatMode", ListScreen({Text(7, "Q5"), Text(8, "A4")}, false),
     [](DiagnosisWindowTest& t) { ChoiceLabelled(t.Dialog<BlockSelectView>(), "Q5")->click(); },
     Ack("BlockSelect", kListId, 4, 7, -1, -1, -1, "", "Hex", "Q5")},
    {"ChoiceInFlatModeWithAnAmpersand", ListScreen({Text(3, "Rolls&Royce"), Text(4, "Audi")}, false),
     [](DiagnosisWindowTest& t) { ChoiceLabelled(t.Dialog<BlockSelectView>(), "Rolls&&Royce")->click(); },
     Ack("BlockSelect", kListId, 4, 3, -1, -1, -1, "", "Hex", "Rolls&Royce")},
    {"ChoiceInALetterRowWithAnAmpersand", ListScreen({Text(3, "Rolls&Royce"), Text(4, "Audi")}, true),
     [](DiagnosisWindowTest& t) { ChoiceLabelled(t.Dialog<BlockSelectView>(), "Rolls&&Royce")->click(); },
     Ack("BlockSelect", kListId, 4, 3, -1, -1, -1, "", "Hex", "Rolls&Royce")},
    {"BackOfTheList", ListScreen({Text(4, "Audi")}, true),
     [](DiagnosisWindowTest& t) { t.Dialog<BlockSelectView>()->BackButton()->click(); },
     Ack("BlockSelect", kListId, 5)},
    {"BottomButtonOfAMessage", MessageScreen(),
     [](DiagnosisWindowTest& t) { t.Dialog<MessageDiagDialog>()->Buttons().at(1)->click(); },
     Ack("MessageBox", kMessageId, 4, -1, -1, 200000002)},
    {"BackOfAMessage", MessageScreen(),
     [](DiagnosisWindowTest& t) { t.Dialog<MessageDiagDialog>()->BackButton()->click(); },
     Ack("MessageBox", kMessageId, 5)},
    {"HexadecimalSensorId", InputScreen(),
     [](DiagnosisWindowTest& t) {
         // Typed in lower case, sent in upper case, with format Hex.
         QTest::keyClicks(t.Dialog<InputBoxView>()->Entry(), "1a2b3c4d");
         t.Dialog<InputBoxView>()->Buttons().at(0)->click();
     },
     Ack("InputBox", kInputId, 4, -1, -1, 500000001, -1, "1A2B3C4D")},
    {"DecimalSensorId", InputScreen(),
     [](DiagnosisWindowTest& t) {
         // After the switch to decimal, the reply carries SensorIdFormat Dec.
         t.Dialog<InputBoxView>()->DecChoice()->click();
         QTest::keyClicks(t.Dialog<InputBoxView>()->Entry(), "4294967295");
         t.Dialog<InputBoxView>()->Buttons().at(0)->click();
     },
     Ack("InputBox", kInputId, 4, -1, -1, 500000001, -1, "4294967295", "Dec")},
    {"BackOfTheInputBox", InputScreen(),
     [](DiagnosisWindowTest& t) { t.Dialog<InputBoxView>()->BackButton()->click(); },
     Ack("InputBox", kInputId, 5)},
    {"ProgressUpdateWhileRunning", ProgressScreen(0, 10),
     [](DiagnosisWindowTest& t) { t.Show(ProgressScreen(1, 10)); }, Ack("Progress", kProgressId, 1)},
    {"ProgressButtonAtTheEnd", ProgressScreen(10, 10),
     [](DiagnosisWindowTest& t) { t.Dialog<ProgressView>()->Button()->click(); },
     Ack("Progress", kProgressId, 4, -1, -1, 600000001)},
    {"ProgressBackWhileRunning", ProgressScreen(3, 10),
     [](DiagnosisWindowTest& t) { t.Dialog<ProgressView>()->BackButton()->click(); },
     Ack("Progress", kProgressId, 5)},
    {"PictureGalleryNext", PictureScreen(),
     [](DiagnosisWindowTest& t) { t.Page<PictureView>()->NextButton()->click(); }, ""},
};

INSTANTIATE_TEST_SUITE_P(Views, ReplyTest, ::testing::ValuesIn(kReplyCases),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

// ---- routing ---------------------------------------------------------------

TEST_F(DiagnosisWindowTest, StartsWithTheLoadingView) {
    // Before any screen arrives, the page is the loading view and no dialog is open.
    auto* loading = Page<StartDiagnoseView>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Text(), QStringLiteral("Loading..."));
    EXPECT_EQ(window->DialogView(), nullptr);
}

TEST_F(DiagnosisWindowTest, TheSameScreenUpdatesTheViewAnotherVisualIdReplacesIt) {
    // While the selection is shown, the in-diagnosis preference reads "false".
    Show(SelectScreen(false, false));
    auto* first = Page<VehicleSelectView>();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->BottomButtons().at(1)->isEnabled());
    EXPECT_EQ(GetPreferenceString(PreferenceKeys::kInDiagnosis, "<absent>"), QStringLiteral("false"));

    // The same VisualId again updates the existing view in place: it is the same pointer, and OK
    // is now enabled.
    Show(SelectScreen(false, true));
    EXPECT_EQ(Page<VehicleSelectView>(), first);
    EXPECT_TRUE(first->BottomButtons().at(1)->isEnabled());

    // A new VisualId of the same type deletes the old view and builds a new one.
    QPointer<VehicleSelectView> old = first;
    Show(SelectScreen(false, true, "0001000000000099"));
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(Page<VehicleSelectView>(), nullptr);
    EXPECT_EQ(Page<VehicleSelectView>()->VisualId(), QStringLiteral("0001000000000099"));
}

TEST_F(DiagnosisWindowTest, AMessageOverAnOpenListReplacesTheListAndKeepsTheBlur) {
    Show(SelectScreen());
    // A list screen opens as a dialog over the page, and the window's graphics effect becomes its
    // blur.
    Show(ListScreen({Text(4, "Audi")}, true));
    QPointer<BlockSelectView> list = Dialog<BlockSelectView>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_NE(window->BlurEffect(), nullptr);
    EXPECT_EQ(window->graphicsEffect(), window->BlurEffect());

    // A message replacing the list keeps a graphics effect and leaves the page in place.
    Show(MessageScreen());
    EXPECT_TRUE(list.isNull());
    ASSERT_NE(Dialog<MessageDiagDialog>(), nullptr);
    EXPECT_TRUE(Dialog<MessageDiagDialog>()->isVisible());
    EXPECT_EQ(Dialog<MessageDiagDialog>()->MessageLabel()->text(), QStringLiteral("Plug in the device."));
    EXPECT_NE(window->graphicsEffect(), nullptr);
    EXPECT_NE(Page<VehicleSelectView>(), nullptr);
}

TEST_F(DiagnosisWindowTest, APageClosesTheDialogAndRemovesTheBlur) {
    Show(SelectScreen());
    auto* page = Page<VehicleSelectView>();
    Show(ListScreen({Text(4, "Audi")}, true));
    QPointer<BlockSelectView> list = Dialog<BlockSelectView>();
    ASSERT_NE(list, nullptr);

    // A page screen with the page's own VisualId closes the dialog, clears the effect and keeps
    // the same page view.
    Show(SelectScreen(false, true));
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(window->DialogView(), nullptr);
    EXPECT_EQ(window->graphicsEffect(), nullptr);
    EXPECT_EQ(Page<VehicleSelectView>(), page);
}

TEST_F(DiagnosisWindowTest, TheSameMessageUpdatesItsTextAndKeepsItsButtons) {
    Show(MessageScreen("First"));
    auto* dialog = Dialog<MessageDiagDialog>();
    ASSERT_NE(dialog, nullptr);
    // A second message with the same VisualId only changes the text; the dialog keeps its two
    // buttons and adds no second pair.
    Show(MessageScreen("Second"));
    EXPECT_EQ(Dialog<MessageDiagDialog>(), dialog);
    EXPECT_EQ(dialog->MessageLabel()->text(), QStringLiteral("Second"));
    EXPECT_EQ(dialog->Buttons().size(), 2);
}

TEST_F(DiagnosisWindowTest, APictureScreenIsAGalleryPageAndAFunctionScreen) {
    // Prev starts disabled on the first caption. Next moves to the last caption, where Next is
    // disabled. The preference reads "true" here, unlike on the selection.
    Show(PictureScreen());
    auto* gallery = Page<PictureView>();
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->CaptionLabel()->text(), QStringLiteral("Front left"));
    EXPECT_FALSE(gallery->PrevButton()->isEnabled());
    EXPECT_TRUE(gallery->NextButton()->isEnabled());
    gallery->NextButton()->click();
    EXPECT_EQ(gallery->CaptionLabel()->text(), QStringLiteral("Spare"));
    EXPECT_TRUE(gallery->PrevButton()->isEnabled());
    EXPECT_FALSE(gallery->NextButton()->isEnabled());
    EXPECT_EQ(GetPreferenceString(PreferenceKeys::kInDiagnosis, "<absent>"), QStringLiteral("true"));
}

TEST_F(DiagnosisWindowTest, BrokenOrUnknownScreensLeaveThePageAsItIs) {
    Show(SelectScreen());
    auto* page = Page<VehicleSelectView>();
    // Cut-off JSON, an unknown UIType and a top-level array are each ignored: the page stays the
    // same and no dialog opens.
    for (const char* text : {"{\"Data\":", "{\"Data\":{\"UIType\":\"Weather\"}}", "[1,2]"}) {
        Show(text);
        EXPECT_EQ(Page<VehicleSelectView>(), page) << text;
        EXPECT_EQ(window->DialogView(), nullptr) << text;
    }
}

// A function page after the selection, whatever its type: its own view, the
// function-screen flag set, the dialog and the blur gone, the old page gone.
struct FunctionPage {
    // uiType is the screen type sent. viewClass is the class name the new page must report through
    // its meta-object.
    const char* uiType;
    const char* viewClass;
};

class FunctionPageTest : public DiagnosisWindowTest, public ::testing::WithParamInterface<FunctionPage> {};

TEST_P(FunctionPageTest, ReplacesTheSelectionWithItsOwnView) {
    Show(SelectScreen());
    QPointer<VehicleSelectView> old = Page<VehicleSelectView>();
    Show(ListScreen({Text(4, "Audi")}, true));
    ASSERT_NE(window->BlurEffect(), nullptr);
    EXPECT_EQ(GetPreferenceString(PreferenceKeys::kInDiagnosis, "<absent>"), QStringLiteral("false"));

    // The screen carries only a type and a VisualId, yet it still replaces the page while the list
    // and its blur are open.
    Show(std::string(R"({"Data":{"UIType":")") + GetParam().uiType + R"(","VisualId":"0008000000000000"}})");
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(window->PageView(), nullptr);
    EXPECT_STREQ(window->PageView()->metaObject()->className(), GetParam().viewClass);
    EXPECT_EQ(window->PageView()->UIType(), QString::fromLatin1(GetParam().uiType));
    EXPECT_EQ(window->DialogView(), nullptr);
    EXPECT_EQ(window->graphicsEffect(), nullptr);
    EXPECT_EQ(GetPreferenceString(PreferenceKeys::kInDiagnosis, "<absent>"), QStringLiteral("true"));
    // Building a function page sends no reply.
    EXPECT_TRUE(replies.empty());
}

INSTANTIATE_TEST_SUITE_P(Types, FunctionPageTest,
                         ::testing::Values(FunctionPage{"ActiveSensor", "SensorActivateView"},
                                           FunctionPage{"ProgramSensor", "ProgramView"},
                                           FunctionPage{"StudyGuide", "StudyGuideView"},
                                           FunctionPage{"SupportVehicle", "SupportVehicleView"}),
                         [](const ::testing::TestParamInfo<FunctionPage>& info) {
                             return std::string(info.param.uiType);
                         });

// The module sends a message while the window is still building the next
// page: the message is shown over the new page, blurred behind it, and its
// answer reaches the module.
TEST_F(DiagnosisWindowTest, ADialogDuringThePageWaitIsShownOverTheNewPage) {
    Show(SelectScreen());
    bool messageShown = false;
    // The message is fed a quarter of kPageWaitMs after the picture page begins building. The
    // assertion after Show fails unless the timer fired before Show returned.
    QTimer::singleShot(DiagnosisWindow::kPageWaitMs / 4, window, [&] {
        window->OnUpdateUI(QString::fromStdString(MessageScreen()));
        messageShown = true;
    });
    Show(PictureScreen());
    ASSERT_TRUE(messageShown) << "the message came after the wait";
    ASSERT_NE(Page<PictureView>(), nullptr);
    auto* message = Dialog<MessageDiagDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_NE(window->graphicsEffect(), nullptr);
    // Pressing the message's first button gives one MessageBox reply, so the dialog shown during
    // the wait is live.
    message->Buttons().at(0)->click();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_NE(replies.front().find("\"UIType\":\"MessageBox\""), std::string::npos) << replies.front();
}

TEST_F(DiagnosisWindowTest, DeviceStateIsPassedOnExceptDuringAnUpdate) {
    std::vector<bool> states;
    QObject::connect(window, &DiagnosisWindow::SignalReplyDeviceState, window,
                     [&](bool state) { states.push_back(state); });
    // Returns 0 and emits the state. While the upgrade preference is set, it returns -1 and emits
    // nothing, so only true and false arrive.
    EXPECT_EQ(window->OnResponeDeviceState(true), 0);
    SetPreference(PreferenceKeys::kInUpgrade, true);
    EXPECT_EQ(window->OnResponeDeviceState(false), -1);
    SetPreference(PreferenceKeys::kInUpgrade, false);
    EXPECT_EQ(window->OnResponeDeviceState(false), 0);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// Counts visible top-level widgets whose class is, or derives from, MessageDialog, matched by
// class name.
int VisibleMessageDialogs() {
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("MessageDialog") && widget->isVisible()) ++shown;
    }
    return shown;
}

// The module is installed but its data is not: the start fails with the
// reason, once. Once the data is there, the next choice of the diagnosis
// starts it from the beginning.
TEST_F(DiagnosisWindowTest, AModuleThatCannotStartIsReportedAndTheNextTryStartsItAfresh) {
    // Only the module library is linked, without the rest of the Vehicles data, so no screen
    // follows the start. Started() must turn false within 10 s, and the loading view must give the
    // reason.
    const QString module = QStringLiteral("/Vehicles/TPMS/QLMVehicle_Release.so");
    QDir().mkpath(app.FilePath(QStringLiteral("/Vehicles/TPMS")));
    ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR) + module, app.FilePath(module)));
    window->OnStartDiagnosis();
    ASSERT_TRUE(shelltest::WaitFor([&] { return !window->Started(); }, 10000));
    ASSERT_NE(Page<StartDiagnoseView>(), nullptr);
    EXPECT_TRUE(Page<StartDiagnoseView>()->Text().contains(QLatin1String("sent no screen")))
        << Page<StartDiagnoseView>()->Text().toStdString();
    EXPECT_EQ(VisibleMessageDialogs(), 1);

    // The directory holding the lone link is replaced by a link to the whole data. The next start
    // resets the loading text at once and reaches the selection page.
    ASSERT_TRUE(QDir(app.FilePath(QStringLiteral("/Vehicles"))).removeRecursively());
    ASSERT_TRUE(QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), app.FilePath(QStringLiteral("/Vehicles"))));
    window->OnStartDiagnosis();
    EXPECT_EQ(Page<StartDiagnoseView>()->Text(), QStringLiteral("Loading..."));
    EXPECT_TRUE(shelltest::WaitFor([&] { return Page<VehicleSelectView>() != nullptr; }, 20000));
    EXPECT_TRUE(window->Started());
    EXPECT_EQ(VisibleMessageDialogs(), 1) << "the first failure's message only";
    window->OnStopDiagnosis();
}

// ---- vehicle selection -----------------------------------------------------

TEST(ManualSelectViewTest, StepLabelsAreBrokenIntoTwoLines) {
    // Each pair gives a label and the text its step button shows. The expected texts fix the
    // breaks: before "(LR4)", inside "Sprinter" after the 18th character, and across three lines
    // for the longest label. "Audi" stays whole, and '&' is doubled for the button.
    const std::pair<QString, QString> cases[] = {
        {"Land Rover (LR4)", "Land Rover \n(LR4)"},
        {"Mercedes-Benz Sprinter", "Mercedes-Benz Spri\nnter"},
        {"Audi", "Audi"},
        {"Rolls&Royce", "Rolls&&Royce"},
        {"Land Rover Range Rover (L405) Autobiography", "Land Rover Range Rover \n(L405) \nAutobiography"},
        {"Mercedes-Benz Sprinter Van 2500 (NCV3)", "Mercedes-Benz Sprinter Va\nn 2500 (NCV3)"},
    };
    for (const auto& [label, shown] : cases) {
        EXPECT_EQ(ManualSelectView::StepButtonText(label), shown) << label.toStdString();
    }
}

TEST_F(DiagnosisWindowTest, TheSelectionPageShowsTabsStepsAndRegion) {
    // The focused manual tab is checked. Filled steps show their label and empty ones show "+".
    // The caption under a step is its Title.
    Show(SelectScreen());
    auto* view = Page<VehicleSelectView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Tab(VehicleSelectView::kManualPage)->isChecked());
    EXPECT_EQ(view->Tab(VehicleSelectView::kOePage)->Text(), QStringLiteral("OE"));
    EXPECT_EQ(view->PageWidget(VehicleSelectView::kOePage), nullptr);  // made when first shown
    ManualSelectView* manual = view->ManualPage();
    EXPECT_EQ(manual->StepButton(kMakeStep)->text(), QStringLiteral("Land Rover"));
    EXPECT_EQ(manual->StepButton(kModelStep)->text(), QStringLiteral("+"));
    EXPECT_FALSE(manual->StepButton(101000003)->isEnabled());
    EXPECT_EQ(manual->StepCaption(kModelStep)->text(), QStringLiteral("Model"));
    EXPECT_EQ(view->SellAreaBox()->currentText(), QStringLiteral("Europe"));
    EXPECT_EQ(view->BottomButtons().at(0)->text(), QStringLiteral("Clear"));

    // With the focus on the OE tab, the stack shows the OE page and the bottom row follows the OE
    // page's disabled OK.
    Show(SelectScreen(true));
    EXPECT_TRUE(view->Tab(VehicleSelectView::kOePage)->isChecked());
    EXPECT_EQ(view->Stack()->currentWidget(), view->PageWidget(VehicleSelectView::kOePage));
    EXPECT_FALSE(view->BottomButtons().at(1)->isEnabled());
}

TEST_F(DiagnosisWindowTest, TheVinPageHasItsOwnLookupAndKeepsWhatIsTyped) {
    Show(SelectScreen());
    auto* view = Page<VehicleSelectView>();
    ASSERT_NE(view, nullptr);
    // A VIN screen switches the existing view to its VIN page and gives the entry the focus.
    Show(VinScreen());
    VINSelectView* vin = view->VinPage();
    ASSERT_NE(vin, nullptr);
    EXPECT_EQ(view->Stack()->currentWidget(), vin);
    // The lookup sits under the entry; the window's row shows no other page's buttons.
    ASSERT_EQ(vin->Buttons().size(), 1);
    EXPECT_EQ(vin->Buttons().at(0)->text(), QStringLiteral("Look up"));
    EXPECT_FALSE(view->BottomButtons().at(0)->isVisible());
    EXPECT_FALSE(view->BottomButtons().at(1)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), vin->Entry());

    // The same screen again (the device plugged in) keeps the half-typed VIN;
    // a new default value (the module's answer to a lookup) replaces it.
    QTest::keyClicks(vin->Entry(), "5ADR15");
    Show(VinScreen());
    EXPECT_EQ(vin->Entry()->text(), QStringLiteral("5ADR15"));
    Show(VinScreen("5ADR15AB3CP000124"));
    EXPECT_EQ(vin->Entry()->text(), QStringLiteral("5ADR15AB3CP000124"));

    // Back on the manual page both buttons are there again.
    Show(SelectScreen());
    EXPECT_TRUE(view->BottomButtons().at(0)->isVisible());
    EXPECT_TRUE(view->BottomButtons().at(1)->isVisible());
    EXPECT_EQ(view->BottomButtons().at(1)->Id(), kOkButton);
    // Showing screens and typing sent nothing; only presses reply.
    EXPECT_TRUE(replies.empty());
}

// ---- the list dialog -------------------------------------------------------

QStringList RowTexts(BlockSelectView* view) {
    // Formats each row as "title: choice, choice", in the order shown.
    QStringList rows;
    for (VehicleLine* line : view->Lines()) {
        QStringList choices;
        for (QPushButton* button : line->Items()) choices << button->text();
        rows << line->TitleText() + QStringLiteral(": ") + choices.join(QStringLiteral(", "));
    }
    return rows;
}

TEST_F(DiagnosisWindowTest, LetterRowsGroupByInitialNewestFirst) {
    // Rows group by initial regardless of case. Within a row the later item comes first, so acura
    // (id 2) precedes Audi (id 1). The bar has 26 letters even though only two are used.
    Show(ListScreen({Text(1, "Audi"), Text(2, "acura"), Text(3, "BMW")}, true));
    auto* view = Dialog<BlockSelectView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(RowTexts(view), (QStringList{"A: acura, Audi", "B: BMW"}));
    EXPECT_TRUE(LineTitled(view, "A")->TitleButton()->isEnabled());
    EXPECT_EQ(view->BarButtons().size(), 26);
}

TEST_F(DiagnosisWindowTest, YearRowsAreTitledByTheYearAndTheirTitlesDisabled) {
    // Year rows take the leading year as their title, so "2019 (facelift)" joins row 2019 ahead of
    // the earlier "2019". Year titles cannot be pressed, and the bar has only the 10 digits.
    Show(ListScreen({Text(1, "2019"), Text(2, "2019 (facelift)"), Text(3, "2020")}, true, true));
    auto* view = Dialog<BlockSelectView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(RowTexts(view), (QStringList{"2019: 2019 (facelift), 2019", "2020: 2020"}));
    for (VehicleLine* line : view->Lines()) EXPECT_FALSE(line->TitleButton()->isEnabled());
    EXPECT_EQ(view->BarButtons().size(), 10);  // digits only
}

TEST_F(DiagnosisWindowTest, SearchHidesRowsAndDisablesTheirLetters) {
    Show(ListScreen({Text(1, "Audi"), Text(2, "acura"), Text(3, "BMW"), Text(4, "Buick")}, true));
    auto* view = Dialog<BlockSelectView>();
    ASSERT_NE(view, nullptr);
    auto letter = [&](const QString& text) {
        for (QPushButton* button : view->BarButtons()) {
            if (button->text() == text) return button;
        }
        return static_cast<QPushButton*>(nullptr);
    };
    // "bm" matches BMW regardless of case. Row A loses all its choices, so the row is hidden and
    // its letter disabled. Within row B, Buick is hidden.
    QTest::keyClicks(view->SearchEdit(), "bm");
    EXPECT_FALSE(LineTitled(view, "A")->isVisibleTo(view));
    EXPECT_FALSE(letter("A")->isEnabled());
    EXPECT_TRUE(LineTitled(view, "B")->isVisibleTo(view));
    EXPECT_TRUE(ChoiceLabelled(view, "BMW")->isVisibleTo(view));
    EXPECT_FALSE(ChoiceLabelled(view, "Buick")->isVisibleTo(view));
    EXPECT_TRUE(letter("C")->isEnabled());  // a letter without choices stays enabled

    // Clearing the search shows every row and choice again and re-enables the letters.
    view->SearchEdit()->clear();
    EXPECT_TRUE(LineTitled(view, "A")->isVisibleTo(view));
    EXPECT_TRUE(letter("A")->isEnabled());
    EXPECT_TRUE(ChoiceLabelled(view, "Buick")->isVisibleTo(view));
}

TEST_F(DiagnosisWindowTest, FlatModeSortsAndSearches) {
    // Without the letter bar the choices form one flat list sorted by byte value, so upper case
    // comes first: A4, Q7, a3.
    Show(ListScreen({Text(1, "Q7"), Text(2, "A4"), Text(3, "a3")}, false));
    auto* view = Dialog<BlockSelectView>();
    ASSERT_NE(view, nullptr);
    QStringList shown;
    for (QPushButton* button : view->FlatButtons()) shown << button->text();
    EXPECT_EQ(shown, (QStringList{"A4", "Q7", "a3"}));  // byte order
    // The search "a" keeps a3 and A4 and hides Q7.
    QTest::keyClicks(view->SearchEdit(), "a");
    EXPECT_TRUE(ChoiceLabelled(view, "a3")->isVisibleTo(view));
    EXPECT_FALSE(ChoiceLabelled(view, "Q7")->isVisibleTo(view));
}

TEST_F(DiagnosisWindowTest, ALetterOrATitleChecksBoth) {
    std::list<UITextItem> many;
    // 26 makes, one per initial, so every letter has a row.
    for (int i = 0; i < 26; ++i) many.push_back(Text(i, std::string(1, char('A' + i)) + "make"));
    Show(ListScreen(many, true));
    auto* view = Dialog<BlockSelectView>();
    ASSERT_NE(view, nullptr);
    for (QPushButton* button : view->BarButtons()) {
        // Pressing Z on the bar checks row Z's title. Pressing a row title then checks that letter
        // on the bar. Only one title and one letter are checked at a time.
        if (button->text() == QLatin1String("Z")) button->click();
    }
    EXPECT_TRUE(LineTitled(view, "Z")->TitleButton()->isChecked());
    EXPECT_FALSE(LineTitled(view, "A")->TitleButton()->isChecked());
    LineTitled(view, "C")->TitleButton()->click();
    EXPECT_FALSE(LineTitled(view, "Z")->TitleButton()->isChecked());
    for (QPushButton* button : view->BarButtons()) {
        EXPECT_EQ(button->isChecked(), button->text() == QLatin1String("C")) << button->text().toStdString();
    }
}

struct InitialCase {
    const char* label;
    bool isYear;
    int language;
    const char* initial;
};

class InitialTest : public ::testing::TestWithParam<InitialCase> {};

TEST_P(InitialTest, InitialOfAChoice) {
    const InitialCase& c = GetParam();
    EXPECT_EQ(BlockSelectView::InitialOf(c.label, c.isYear, c.language), QString::fromUtf8(c.initial));
}

// Under language 25, the Chinese names map to Latin initials, including characters outside the
// zone letters, and "audi" keeps "a" as typed. Under 31, "acura" gives "A" and "大众" gives its own
// first character. Year labels give the whole leading number.
INSTANTIATE_TEST_SUITE_P(
    Languages, InitialTest,
    ::testing::Values(InitialCase{"acura", false, 31, "A"}, InitialCase{"2019 (facelift)", true, 31, "2019"},
                      InitialCase{"201", true, 25, "201"}, InitialCase{"大众", false, 25, "D"},
                      InitialCase{"奥迪", false, 25, "A"}, InitialCase{"宝马", false, 25, "B"},
                      InitialCase{"一汽", false, 25, "Y"}, InitialCase{"audi", false, 25, "a"},
                      InitialCase{"7 Series", false, 25, "7"},
                      // Level-two characters have no zone letter: the pinyin table gives it.
                      InitialCase{"亓", false, 25, "Q"}, InitialCase{"佘", false, 25, "S"},
                      InitialCase{"大众", false, 31, "大"}));

// ---- input box -------------------------------------------------------------

struct InputCase {
    // typed is the key input. error is the text the error label must show after OK.
    const char* name;
    bool decimal;
    const char* typed;
    const char* error;  // empty: accepted and sent
};

class InputBoxTest : public DiagnosisWindowTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputBoxTest, SensorIdOfEightDigits) {
    // The decimal choice is clicked only for decimal cases. Replies are cleared after the switch,
    // so only the OK press counts.
    const InputCase& c = GetParam();
    Show(InputScreen(8));
    auto* view = Dialog<InputBoxView>();
    ASSERT_NE(view, nullptr);
    if (c.decimal) view->DecChoice()->click();
    replies.clear();
    QTest::keyClicks(view->Entry(), c.typed);
    view->Buttons().at(0)->click();
    EXPECT_EQ(view->ErrorLabel()->text(), QString::fromUtf8(c.error));
    // An accepted ID sends exactly one reply; a refused one sends none.
    EXPECT_EQ(replies.size(), std::string(c.error).empty() ? 1u : 0u);
}

// Hex accepts up to FFFFFFFF and refuses 0 or empty input. Decimal accepts up to 4294967295 and
// refuses 0, 4294967296 and anything above, all with the same message.
INSTANTIATE_TEST_SUITE_P(Validation, InputBoxTest,
                         ::testing::Values(InputCase{"HexZero", false, "0", "Sensor ID cannot be 0"},
                                           InputCase{"HexEmpty", false, "", "Sensor ID cannot be 0"},
                                           InputCase{"HexLargest", false, "FFFFFFFF", ""},
                                           InputCase{"DecZero", true, "0",
                                                     "Sensor ID cannot be 0 or more than 4294967296"},
                                           InputCase{"DecLargest", true, "4294967295", ""},
                                           InputCase{"DecLimitItself", true, "4294967296",
                                                     "Sensor ID cannot be 0 or more than 4294967296"},
                                           InputCase{"DecAboveLimit", true, "9999999999",
                                                     "Sensor ID cannot be 0 or more than 4294967296"}),
                         [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

TEST_F(DiagnosisWindowTest, InputBoxLimitsTypingAndUpperCases) {
    Show(InputScreen(8));
    auto* view = Dialog<InputBoxView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->HexMode());
    QTest::keyClicks(view->Entry(), "abc");
    EXPECT_EQ(view->Entry()->text(), QStringLiteral("ABC"));
    view->Entry()->clear();
    // With InputLength 8, everything from the ninth character on is dropped, so "123456789abcg"
    // leaves "12345678".
    QTest::keyClicks(view->Entry(), "123456789abcg");
    EXPECT_EQ(view->Entry()->text(), QStringLiteral("12345678"));

    // Switching to decimal empties the entry. Decimal takes ten digits, more than InputLength, so
    // "12345678901a" leaves "1234567890".
    view->DecChoice()->click();
    EXPECT_FALSE(view->HexMode());
    EXPECT_TRUE(view->Entry()->text().isEmpty());
    QTest::keyClicks(view->Entry(), "12345678901a");
    EXPECT_EQ(view->Entry()->text(), QStringLiteral("1234567890"));
}

TEST_F(DiagnosisWindowTest, InputBoxOpensInTheStoredIdFormat) {
    // With the stored sensor ID format set to 0, the box opens with the decimal choice checked.
    SetPreference(PreferenceKeys::kSensorIdFormat, 0);
    Show(InputScreen(8));
    ASSERT_NE(Dialog<InputBoxView>(), nullptr);
    EXPECT_FALSE(Dialog<InputBoxView>()->HexMode());
    EXPECT_TRUE(Dialog<InputBoxView>()->DecChoice()->isChecked());
}

TEST_F(DiagnosisWindowTest, TheSameInputBoxSentAgainKeepsOneSetOfButtons) {
    Show(InputScreen(8));
    auto* view = Dialog<InputBoxView>();
    ASSERT_NE(view, nullptr);
    // Sending the same box again keeps the view with a single visible OK, and the press still
    // gives the exact reply.
    Show(InputScreen(8));
    EXPECT_EQ(Dialog<InputBoxView>(), view);
    ASSERT_EQ(view->Buttons().size(), 1);
    int shown = 0;
    for (PushButton* button : view->findChildren<PushButton*>()) {
        if (button->text() == QLatin1String("OK") && button->isVisibleTo(view)) ++shown;
    }
    EXPECT_EQ(shown, 1);
    replies.clear();
    QTest::keyClicks(view->Entry(), "1a2b3c4d");
    view->Buttons().at(0)->click();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front(), Ack("InputBox", kInputId, 4, -1, -1, 500000001, -1, "1A2B3C4D"));
}

// ---- progress --------------------------------------------------------------

TEST_F(DiagnosisWindowTest, ProgressShowsWholePercentages) {
    // Progress over MaxValue shows as a whole-number percentage: 50 of 200 is 25%, and 1 of 3 is
    // 33%.
    const std::tuple<int, int, const char*> cases[] = {
        {50, 200, "25%"}, {1, 3, "33%"}, {3, 3, "100%"}, {0, 5, "0%"}};
    for (const auto& [progress, maxValue, percent] : cases) {
        Show(ProgressScreen(progress, maxValue));
        ASSERT_NE(Dialog<ProgressView>(), nullptr);
        EXPECT_EQ(Dialog<ProgressView>()->Bar()->PercentText(), QString::fromLatin1(percent));
    }
}

TEST_F(DiagnosisWindowTest, ProgressReportsAPressWithTheNextUpdate) {
    // A running progress screen replies with Action 1 on its own when shown.
    Show(ProgressScreen(1, 4));
    EXPECT_EQ(replies.back(), Ack("Progress", kProgressId, 1));
    replies.clear();
    Dialog<ProgressView>()->Button()->click();
    EXPECT_TRUE(replies.empty());  // not at once before the end
    Dialog<ProgressView>()->BackButton()->click();
    EXPECT_TRUE(replies.empty());  // after a press, back does nothing
    // Each update after the held press repeats the press reply, so two updates give two identical
    // Action 4 replies.
    Show(ProgressScreen(2, 4));
    Show(ProgressScreen(3, 4));
    EXPECT_EQ(replies, (std::vector<std::string>(2, Ack("Progress", kProgressId, 4, -1, -1, 600000001))));
}

TEST_F(DiagnosisWindowTest, ProgressBackIsRepeatedWithEveryUpdate) {
    Show(ProgressScreen(1, 4));
    replies.clear();
    // A Back pressed before the button takes precedence: each update repeats Action 5, and the
    // later press adds nothing.
    Dialog<ProgressView>()->BackButton()->click();
    Dialog<ProgressView>()->Button()->click();
    Show(ProgressScreen(2, 4));
    EXPECT_EQ(replies, (std::vector<std::string>(2, Ack("Progress", kProgressId, 5))));
}

}  // namespace
