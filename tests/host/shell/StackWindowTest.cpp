// StackWindow: pushing pages (one per class, title bar by page), going back
// (the page is asked, then closed and deleted), and what backing out of the
// first page does in each close mode.
#include "ShellTestSupport.h"
#include "StackView.h"
#include "StackWindow.h"
#include "TitlePanel.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Each test page has its own class, because pushing a page of a class already on the stack
// replaces the old page; the moc output they need is included at the end.
class FirstPage : public StackView {
    Q_OBJECT
public:
    using StackView::StackView;
};

class TitledPage : public StackView {
    Q_OBJECT
public:
    using StackView::StackView;
};

class UntitledPage : public StackView {
    Q_OBJECT
public:
    // Title mode 1 is the one the title-bar test expects to hide the title bar and give the page
    // the full height.
    explicit UntitledPage(QWidget* parent = nullptr) : StackView(parent) { SetTitleMode(1); }
};

// A page with unsaved work: it refuses to be left.
class StubbornPage : public StackView {
    Q_OBJECT
public:
    using StackView::StackView;
    // Counts each time it is asked and always refuses, so the window must keep it on top.
    bool OnBackView() override {
        ++asked;
        return false;
    }
    int asked = 0;
};

class StackWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_.resize(800, 500);
        // Close mode 3 is the one that only signals when the first page is backed out of, so the
        // fixture's window stays alive.
        window_ = new StackWindow(&host_, 3);
        host_.show();
    }
    // The QPointer is null if the window was already deleted, and deleting null does nothing;
    // otherwise the window goes before its host.
    void TearDown() override { delete window_.data(); }

    QWidget host_;
    QPointer<StackWindow> window_;
};

TEST_F(StackWindowTest, TakesItsParentsSize) {
    EXPECT_EQ(window_->size(), QSize(800, 500));
    EXPECT_EQ(window_->objectName(), QStringLiteral("StackWindow"));
}

TEST_F(StackWindowTest, BackLeavesTheTopPageWhichIsThenDeleted) {
    // Pages are created as children of the window but join the stack only through PushView.
    auto* first = new FirstPage(window_);
    QPointer<StackView> second = new TitledPage(window_);
    window_->PushView(first);
    window_->PushView(second);
    ASSERT_EQ(window_->CurrentView(), second.data());
    EXPECT_EQ(second->Controller(), window_.data());

    window_->Back();
    EXPECT_EQ(window_->CurrentView(), first);
    EXPECT_EQ(window_->ViewCount(), 1);
    // Deletion is deferred, so the test processes events until the QPointer turns null.
    EXPECT_TRUE(shelltest::WaitFor([&] { return second.isNull(); }));
}

TEST_F(StackWindowTest, ThePageClosesItselfThroughItsWindow) {
    window_->PushView(new FirstPage(window_));
    QPointer<StackView> second = new TitledPage(window_);
    window_->PushView(second);
    // The page goes back through its controller, the window, with the same result as Back.
    second->OnClose();
    EXPECT_EQ(window_->ViewCount(), 1);
    EXPECT_TRUE(shelltest::WaitFor([&] { return second.isNull(); }));
}

TEST_F(StackWindowTest, ThePageDecidesWhetherItIsLeft) {
    window_->PushView(new FirstPage(window_));
    auto* stubborn = new StubbornPage(window_);
    window_->PushView(stubborn);
    // Back asks the top page through OnBackView first; false leaves both pages in place.
    window_->Back();
    EXPECT_EQ(stubborn->asked, 1);
    EXPECT_EQ(window_->CurrentView(), stubborn);
    EXPECT_EQ(window_->ViewCount(), 2);
}

TEST_F(StackWindowTest, APageOfTheSameClassReplacesTheOldOne) {
    window_->PushView(new FirstPage(window_));
    QPointer<StackView> old = new TitledPage(window_);
    window_->PushView(old);
    auto* fresh = new TitledPage(window_);
    window_->PushView(fresh);
    // Two pages: the first and the fresh one; the old page is removed from the stack and deleted
    // later.
    EXPECT_EQ(window_->ViewCount(), 2);
    EXPECT_EQ(window_->CurrentView(), fresh);
    EXPECT_TRUE(shelltest::WaitFor([&] { return old.isNull(); }));
}

TEST_F(StackWindowTest, TheTitleBarFollowsThePageShown) {
    window_->SetTitle(QStringLiteral("Settings"));
    auto* untitled = new UntitledPage(window_);
    window_->PushView(untitled);
    EXPECT_FALSE(window_->Title()->isVisible());
    // Without a title bar the page gets all 500 pixels of the window's height.
    EXPECT_EQ(untitled->height(), window_->height());

    auto* titled = new TitledPage(window_);
    window_->PushView(titled);
    EXPECT_TRUE(window_->Title()->isVisible());
    EXPECT_EQ(window_->Title()->Text(), QStringLiteral("Settings"));
    // With the title bar the page gets the rest: 500 minus the title bar's height.
    EXPECT_EQ(titled->height(), window_->height() - window_->Title()->height());

    // The title bar's back button leads to the same Back, and the title bar hides again for the
    // untitled page.
    window_->Title()->BackButton()->click();
    EXPECT_EQ(window_->CurrentView(), untitled);
    EXPECT_FALSE(window_->Title()->isVisible());
}

TEST_F(StackWindowTest, BackFirstLeavesOnlyTheFirstPage) {
    auto* first = new FirstPage(window_);
    window_->PushView(first);
    window_->PushView(new TitledPage(window_));
    window_->PushView(new UntitledPage(window_));
    // Drops every page above the first in one call: three pages become one.
    window_->OnBackFirst();
    EXPECT_EQ(window_->ViewCount(), 1);
    EXPECT_EQ(window_->CurrentView(), first);
}

TEST_F(StackWindowTest, PassesTheDeviceStateToItsPages) {
    auto* page = new FirstPage(window_);
    window_->PushView(page);
    QSignalSpy spy(page, &StackView::SignalConnectChanged);
    // The window forwards the device state to the page on top, with the same value.
    window_->OnConnectChanged(false);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
}

// Backing out of the first page, by close mode.
struct CloseModeCase {
    const char* name;
    int mode;
    bool visibleAfter;
    bool deletedAfter;
    int backWindowSignals;
    int closeWindowSignals;
};

class StackWindowCloseModeTest : public ::testing::TestWithParam<CloseModeCase> {};

TEST_P(StackWindowCloseModeTest, BackOnTheFirstPage) {
    const CloseModeCase& c = GetParam();
    QWidget host;
    host.resize(400, 300);
    // The QPointer turns null when the window is deleted, which is how the test sees a close that
    // deletes.
    QPointer<StackWindow> window = new StackWindow(&host, c.mode);
    window->PushView(new FirstPage(window));
    host.show();
    QSignalSpy backWindow(window.data(), &StackWindow::SignalBackWindow);
    QSignalSpy closeWindow(window.data(), &StackWindow::SignalCloseWindow);

    window->Back();
    QTest::qWait(50);  // let a close that was asked for happen

    EXPECT_EQ(backWindow.size(), c.backWindowSignals);
    EXPECT_EQ(closeWindow.size(), c.closeWindowSignals);
    // A deleted window cannot be asked for its visibility or count, so those checks run only when
    // it survives.
    if (c.deletedAfter) {
        EXPECT_TRUE(shelltest::WaitFor([&] { return window.isNull(); }));
    } else {
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(window->isVisible(), c.visibleAfter);
        EXPECT_EQ(window->ViewCount(), 1);
    }
}

// 0 stands for any mode other than 1 to 3: it emits SignalCloseWindow and the window is deleted;
// mode 3 emits SignalBackWindow and keeps the window shown with its page.
INSTANTIATE_TEST_SUITE_P(
    Modes, StackWindowCloseModeTest,
    ::testing::Values(CloseModeCase{"Mode1Hides", 1, false, false, 0, 0},
                      CloseModeCase{"Mode2ClosesAndEndsTheApplication", 2, false, true, 0, 0},
                      CloseModeCase{"Mode3OnlySignalsSoNothingHappens", 3, true, false, 1, 0},
                      CloseModeCase{"OtherModesSignalAndClose", 0, false, true, 0, 1}),
    [](const ::testing::TestParamInfo<CloseModeCase>& info) { return std::string(info.param.name); });

}  // namespace

#include "StackWindowTest.moc"
