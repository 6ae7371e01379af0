// Loading: the busy overlay covers the main window (below the title bar when
// asked), plays its animation while shown and closes itself when its time is up.
#include "Loading.h"
#include "ShellTestSupport.h"
#include "UIAdapter.h"

#include <QMainWindow>
#include <QMovie>

#include <gtest/gtest.h>

namespace {

struct OverlayCase {
    const char* name;
    bool leaveTitle;
};

class LoadingTest : public ::testing::TestWithParam<OverlayCase> {};

// The test expects the overlay, built with a null parent, to take this window as its parent, so
// the window is created, sized and shown before the Loading object.
TEST_P(LoadingTest, CoversTheMainWindowAndClosesWhenTheTimeIsUp) {
    QMainWindow mainWindow;
    mainWindow.resize(UIAdapter::instance()->WindowSize());
    mainWindow.show();
    Loading loading(nullptr, GetParam().leaveTitle);
    EXPECT_EQ(loading.parentWidget(), &mainWindow);
    EXPECT_FALSE(loading.isWindow());
    EXPECT_FALSE(loading.isVisible());
    // The overlay keeps the window's full size in both cases; only its top edge moves down when
    // leaveTitle is set.
    EXPECT_EQ(loading.size(), mainWindow.size());
    // Expected top edge: the layout's title_height when leaving the title bar, else 0, so
    // WholeWindow expects (0, 0).
    const int top = GetParam().leaveTitle ? UIAdapter::instance()->LayoutSize("title_height") : 0;
    EXPECT_EQ(loading.pos(), QPoint(0, top));

    // 200 ms is well inside WaitFor's default 5000 ms limit, so the overlay must hide itself on
    // its own timer.
    loading.ShowFor(200);
    EXPECT_TRUE(loading.isVisible());
    EXPECT_EQ(loading.Movie()->state(), QMovie::Running);
    EXPECT_TRUE(loading.Movie()->isValid()) << "the animation is in the resources";
    ASSERT_TRUE(shelltest::WaitFor([&] { return !loading.isVisible(); }));
    // Hiding must stop or pause the animation; any state but Running passes.
    EXPECT_NE(loading.Movie()->state(), QMovie::Running);
}

INSTANTIATE_TEST_SUITE_P(Placement, LoadingTest,
                         ::testing::Values(OverlayCase{"WholeWindow", false}, OverlayCase{"BelowTheTitle", true}),
                         [](const ::testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

// No QMainWindow is created here, and the overlay is then expected to be a square whose side is
// the layout size space_80.
TEST(LoadingWithoutWindowTest, IsAnAnimationSizedSquare) {
    Loading loading;
    const int side = UIAdapter::instance()->LayoutSize("space_80");
    EXPECT_EQ(loading.size(), QSize(side, side));
}

}  // namespace
