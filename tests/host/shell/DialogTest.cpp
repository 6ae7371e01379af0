// Dialog and MessageDialog: which buttons SetButtons makes and what they are
// called, the result code of every way out, and the blur of the widget the
// dialog was opened for.
#include "Dialog.h"
#include "MessageDialog.h"
#include "ShellTestSupport.h"
#include "UIAdapter.h"

#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

// Expected outcome of one SetButtons call: flags choose the buttons and texts, taken in order Yes
// then No, rename them.
struct ButtonCase {
    const char* name;
    int flags;
    QStringList texts;
    const char* yesText;  // nullptr: no Yes button
    const char* noText;   // nullptr: no No button
};

class SetButtonsTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(SetButtonsTest, MakesTheFlaggedButtonsWithTheGivenTexts) {
    const ButtonCase& c = GetParam();
    Dialog dialog;
    // texts may be shorter or longer than the number of buttons made; the cases below cover both.
    dialog.SetButtons(c.flags, c.texts);
    if (c.yesText == nullptr) {
        EXPECT_EQ(dialog.YesButton(), nullptr);
    } else {
        ASSERT_NE(dialog.YesButton(), nullptr);
        EXPECT_EQ(dialog.YesButton()->text(), QString::fromUtf8(c.yesText));
        EXPECT_EQ(dialog.YesButton()->objectName(), QStringLiteral("FuncButton"));
        // The Yes button's height comes from UIAdapter's "dialog_btn_height"; the No button is
        // only held to a minimum width from "dialog_btn_width".
        EXPECT_EQ(dialog.YesButton()->height(), UIAdapter::instance()->LayoutSize("dialog_btn_height"));
    }
    if (c.noText == nullptr) {
        EXPECT_EQ(dialog.NoButton(), nullptr);
    } else {
        ASSERT_NE(dialog.NoButton(), nullptr);
        EXPECT_EQ(dialog.NoButton()->text(), QString::fromUtf8(c.noText));
        EXPECT_GE(dialog.NoButton()->minimumWidth(), UIAdapter::instance()->LayoutSize("dialog_btn_width"));
    }
}

// Texts go to the buttons in order: with kNo alone, "Stay" names No; with both flags and only
// {"OK"}, Yes gets "OK" and No keeps "No"; a text beyond the last button is dropped; kClose alone
// makes neither button.
INSTANTIATE_TEST_SUITE_P(
    Flags, SetButtonsTest,
    ::testing::Values(ButtonCase{"YesAndNo", Dialog::kYes | Dialog::kNo, {}, "Yes", "No"},
                      ButtonCase{"BothRenamed", Dialog::kYes | Dialog::kNo, {"Go", "Stay"}, "Go", "Stay"},
                      ButtonCase{"OnlyNoTakesTheFirstText", Dialog::kNo, {"Stay"}, nullptr, "Stay"},
                      ButtonCase{"SpareTextsIgnored", Dialog::kYes, {"OK", "unused"}, "OK", nullptr},
                      ButtonCase{"OneTextForTwoButtons", Dialog::kYes | Dialog::kNo, {"OK"}, "OK", "No"},
                      ButtonCase{"NoFlagsNoButtons", 0, {"unused"}, nullptr, nullptr},
                      ButtonCase{"OtherFlagsIgnored", Dialog::kClose, {}, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST(DialogTest, SetButtonsAgainReplacesTheButtons) {
    Dialog dialog;
    dialog.SetButtons(Dialog::kYes | Dialog::kNo);
    dialog.SetButtons(Dialog::kNo, {"Back"});
    EXPECT_EQ(dialog.YesButton(), nullptr);
    ASSERT_NE(dialog.NoButton(), nullptr);
    EXPECT_EQ(dialog.NoButton()->text(), QStringLiteral("Back"));
    // Counting children named FuncButton shows the buttons of the first call are not kept
    // alongside the new one.
    EXPECT_EQ(dialog.findChildren<QPushButton*>(QStringLiteral("FuncButton")).size(), 1);
}

// leave acts on the open dialog; resultCode is what ResultCode() reports afterwards and dialogCode
// what exec() returns.
struct ExitCase {
    const char* name;
    std::function<void(Dialog*)> leave;
    int resultCode;
    int dialogCode;
};

class DialogExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(DialogExitTest, EachWayOutHasItsResultCode) {
    const ExitCase& c = GetParam();
    Dialog dialog;
    dialog.SetButtons(Dialog::kYes | Dialog::kNo);
    // exec() blocks in its own event loop, so the answer must be armed before it; Answered()
    // afterwards shows the action really ran.
    shelltest::DialogAnswerer answerer(c.leave);
    const int dialogCode = dialog.exec();
    EXPECT_TRUE(answerer.Answered());
    EXPECT_EQ(dialog.ResultCode(), c.resultCode);
    EXPECT_EQ(dialogCode, c.dialogCode);
}

// The back button and Escape both reject, but only the back button sets ResultCode to kClose;
// Escape leaves it 0.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, DialogExitTest,
    ::testing::Values(ExitCase{"Yes", shelltest::ClickYes, Dialog::kYes, QDialog::Accepted},
                      ExitCase{"No", shelltest::ClickNo, Dialog::kNo, QDialog::Rejected},
                      ExitCase{"BackButton", [](Dialog* d) { d->BackButton()->click(); }, Dialog::kClose,
                               QDialog::Rejected},
                      ExitCase{"Escape", [](Dialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, 0,
                               QDialog::Rejected}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// With a null parent, ShowMessage still returns the ResultCode of the button clicked, kNo here,
// not the QDialog code.
TEST(MessageDialogTest, ShowMessageReturnsTheResultCodeAndShowsTheText) {
    shelltest::DialogAnswerer answerer(shelltest::ClickNo);
    const int result = MessageDialog::ShowMessage(nullptr, QStringLiteral("Are you sure?"),
                                                  Dialog::kYes | Dialog::kNo, {QStringLiteral("Sure")});
    EXPECT_EQ(result, Dialog::kNo);
    EXPECT_EQ(answerer.Text(), QStringLiteral("Are you sure?"));
}

TEST(MessageDialogTest, TheMessageTakesTwoThirdsOfTheWidthAndHalfTheHeight) {
    MessageDialog dialog(QStringLiteral("text"));
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    // The division comes first: a width of 1000 gives 333 * 2 = 666, not 667.
    EXPECT_EQ(label->width(), dialog.width() / 3 * 2);
    EXPECT_EQ(label->height(), dialog.height() / 2);
    EXPECT_TRUE(label->wordWrap());
    // Built with text alone, the message dialog has neither button.
    EXPECT_EQ(dialog.YesButton(), nullptr);
    EXPECT_EQ(dialog.NoButton(), nullptr);
}

// A dialog opened for a page inside the main window is parented to the main window, covers it from
// (0, 0) at WindowSize and blurs the page with radius 8.
TEST(DialogTest, CoversTheMainWindowAndBlursTheWidgetItWasOpenedFor) {
    QMainWindow mainWindow;
    mainWindow.resize(UIAdapter::instance()->WindowSize());
    auto* page = new QWidget(&mainWindow);
    mainWindow.setCentralWidget(page);
    mainWindow.show();
    {
        Dialog dialog(page);
        EXPECT_EQ(dialog.parentWidget(), &mainWindow);
        EXPECT_FALSE(dialog.isWindow());
        EXPECT_EQ(dialog.pos(), QPoint(0, 0));
        EXPECT_EQ(dialog.size(), UIAdapter::instance()->WindowSize());
        auto* blur = qobject_cast<QGraphicsBlurEffect*>(page->graphicsEffect());
        ASSERT_NE(blur, nullptr);
        EXPECT_EQ(blur->blurRadius(), 8);
    }
    EXPECT_EQ(page->graphicsEffect(), nullptr);
}

TEST(DialogTest, OpenedForTheMainWindowItselfBlursNothing) {
    // The dialog lives inside the main window: blurring that would blur the dialog too.
    QMainWindow mainWindow;
    mainWindow.show();
    Dialog dialog(&mainWindow);
    EXPECT_EQ(mainWindow.graphicsEffect(), nullptr);
}

}  // namespace
