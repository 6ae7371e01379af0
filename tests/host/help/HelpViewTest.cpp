// The help window: its first page, the user manual page above it, and a
// language change.
#include "AppPaths.h"
#include "HelpView.h"
#include "HelpWindow.h"
#include "PDFWidget.h"
#include "SequentialPageWidget.h"
#include "TestPdf.h"
#include "TitlePanel.h"
#include "UserManualView.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pointing the application root at the test folder means the manual lookup sees only the
        // files a test writes there; TearDown clears the override so it does not carry into later
        // tests.
        SetAppRootDirOverride(dir_.path());
        home_.resize(1200, 740);
        home_.show();
        // The help window is parented to home_, so it is destroyed with the fixture and needs no
        // delete.
        window_ = new HelpWindow(&home_);
        window_->show();
    }
    void TearDown() override { SetAppRootDirOverride(QString()); }

    QTemporaryDir dir_;
    QWidget home_;
    HelpWindow* window_ = nullptr;
};

TEST_F(HelpWindowTest, FirstPageShowsTheManualButtonAndTheVideos) {
    EXPECT_EQ(window_->CloseMode(), 3);
    ASSERT_EQ(window_->ViewCount(), 1);
    HelpView* view = window_->FirstView();
    EXPECT_EQ(window_->CurrentView(), view);
    EXPECT_FALSE(view->IsTitleShown());
    EXPECT_EQ(view->Title(), "Help");
    EXPECT_EQ(view->ManualButton()->text(), "User Manual");
    EXPECT_FALSE(view->ManualButton()->icon().isNull());
    EXPECT_EQ(view->VideoHeading()->text(), "Video");
    EXPECT_EQ(view->VideoCaptions()[0]->text(), "How to use QLM4800 software");
    EXPECT_EQ(view->VideoCaptions()[1]->text(), "Outdoor test - How to use QLM4800 device");
    // Every link label reads the same text and stays disabled.
    for (QLabel* link : view->VideoLinks()) {
        EXPECT_EQ(link->text(), "Link");
        EXPECT_FALSE(link->isEnabled());  // no address to open yet
    }
}

TEST_F(HelpWindowTest, TheManualButtonOpensTheManualBesideTheApplication) {
    // The manual is written into the overridden application root under the file name the button
    // looks for, with three pages of 300 x 400 points, so the page count below can be checked
    // against it.
    ASSERT_TRUE(WriteTestPdf(dir_.filePath("QLM4800_User_Manual_V1.1.pdf"), 3, QSizeF(300, 400)));
    QTest::mouseClick(window_->FirstView()->ManualButton(), Qt::LeftButton);
    ASSERT_EQ(window_->ViewCount(), 2);
    // qobject_cast yields null unless the current view really is the manual page, so the ASSERT
    // below guards every use of page after it.
    auto* page = qobject_cast<UserManualView*>(window_->CurrentView());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsTitleShown());
    EXPECT_EQ(window_->Title()->Text(), "User Manual");
    ASSERT_NE(page->Viewer()->pageWidget(), nullptr);
    EXPECT_EQ(page->Viewer()->pageWidget()->pageCount(), 3);
    // The viewer fills the page below the title bar.
    EXPECT_EQ(page->Viewer()->width(), window_->width());
    EXPECT_LE(page->Viewer()->height(), page->height());

    // Back leaves the manual page; the page and its viewer go.
    QPointer<UserManualView> gone(page);
    // The page may be deleted later through the event loop rather than at once, so the QPointer is
    // polled for up to five seconds instead of being checked straight away.
    window_->Back();
    EXPECT_EQ(window_->ViewCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 5000));
    // The viewer shows a copy of the manual kept in the system temporary folder; removing it keeps
    // later tests from finding a leftover copy there.
    QFile::remove(QDir(QDir::tempPath()).filePath("QLM4800_User_Manual_V1.1.pdf"));
}

TEST_F(HelpWindowTest, AMissingManualOpensAnEmptyViewer) {
    // The slot is called directly while no manual file exists in the application root.
    window_->FirstView()->OnBtnPDFClicked();
    auto* page = qobject_cast<UserManualView*>(window_->CurrentView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Viewer()->pageWidget(), nullptr);
}

TEST_F(HelpWindowTest, ALanguageChangeSetsTheTextsAgain) {
    HelpView* view = window_->FirstView();
    // The texts are spoiled first so that the checks below show the LanguageChange event, not the
    // constructor, set them again.
    view->ManualButton()->setText("stale");
    view->VideoHeading()->setText("stale");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(window_, &change);
    EXPECT_EQ(view->ManualButton()->text(), "User Manual");
    EXPECT_EQ(view->VideoHeading()->text(), "Video");
}

// Without a help window as parent the view has nowhere to open the manual page, so no
// UserManualView child appears.
TEST(HelpViewAlone, WithoutAWindowTheButtonDoesNothing) {
    HelpView view;
    view.OnBtnPDFClicked();
    EXPECT_EQ(view.findChild<UserManualView*>(), nullptr);
}

}  // namespace
