// Scaling from the 1920x1080 design screen, with the built-in table.
#include "UIAdapter.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

// Scale is min(w / 1920, h / 1080). For example, 1280x1024 gives min(0.6667, 0.948) = 0.6667. The
// window is then 1200x800 scaled and truncated: 800 and 533.3 give 800x533. A 0x0 screen gives a
// scale of 0 and zero sizes.
TEST(UIAdapter, ScaleAndWindowSizeFollowTheSmallerFactor) {
    const struct {
        QSize screen;
        float scale;
        QSize window;
        int paddingHor;
    } cases[] = {
        {{1920, 1080}, 1.0f, {1200, 800}, 34},
        {{1366, 768}, 0.71111f, {853, 568}, 24},  // 34 x 0.71111 = 24.18
        {{3840, 2160}, 2.0f, {2400, 1600}, 68},
        {{1280, 1024}, 0.66667f, {800, 533}, 22},  // width is the narrower side here
        {{0, 0}, 0.0f, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        UIAdapter adapter(c.screen);
        EXPECT_NEAR(adapter.Scale(), c.scale, 1e-5) << c.screen.width();
        EXPECT_EQ(adapter.ScreenSize(), c.screen);
        EXPECT_EQ(adapter.WindowSize(), c.window) << c.screen.width();
        EXPECT_EQ(adapter.PaddingHor(), c.paddingHor) << c.screen.width();
        // A second call must return the same value after PaddingHor() has cached it.
        EXPECT_EQ(adapter.PaddingHor(), c.paddingHor) << "cached";
    }
}

TEST(UIAdapter, SizesAndFontsComeFromTheBuiltInTableByKey) {
    UIAdapter design({1920, 1080});
    // Keys whose spelling or value is easy to "correct" by mistake.
    EXPECT_EQ(design.LayoutSize("pos_160"), 156);
    EXPECT_EQ(design.LayoutSize("table_auto_program_with"), 600);
    EXPECT_EQ(design.LayoutSize("icon_carwidgth_car5_width"), 170);
    EXPECT_EQ(design.LayoutSize("bth_list_item_btn_height"), 100);
    // A key that is not in the table gives 0.
    EXPECT_EQ(design.LayoutSize("no_such_key"), 0);
    EXPECT_EQ(design.Font("font_size_42").pixelSize(), 42);

    UIAdapter laptop({1366, 768});
    // Scaled sizes are truncated, not rounded: 42.67 becomes 42 and 184.9 becomes 184.
    EXPECT_EQ(laptop.LayoutSize("title_height"), 42);       // 60 x 0.71111 = 42.67
    EXPECT_EQ(laptop.LayoutSize("btn_bottom_width"), 184);  // 260 x 0.71111 = 184.9
    EXPECT_EQ(laptop.Scaled(100), 71);
    const QFont font = laptop.Font("font_size_24");
    EXPECT_EQ(font.family(), QStringLiteral("Microsoft YaHei"));
    EXPECT_EQ(font.pixelSize(), 17);  // 24 x 0.71111 = 17.07
    const QFont pixels = laptop.FontPixels(30);
    // 30 x 0.71111 = 21.33, which truncates to 21.
    EXPECT_EQ(pixels.pixelSize(), 21);
    EXPECT_EQ(pixels.weight(), QFont::Normal);
}

// Without a table, only table lookups fall to 0. Scaled(60) is still 60 at scale 1.0, and the
// window size does not come from the table.
TEST(UIAdapter, MissingTableCollapsesEverySize) {
    UIAdapter adapter({1920, 1080}, QStringLiteral(":/no/such/table.json"));
    EXPECT_EQ(adapter.LayoutSize("title_height"), 0);
    EXPECT_EQ(adapter.PaddingHor(), 0);
    EXPECT_EQ(adapter.Scaled(60), 60);
    EXPECT_EQ(adapter.WindowSize(), QSize(1200, 800));
}

// The factor is min(w / 2880, h / 1620). On 1920x1080 that is 0.6667, so 300x150 becomes 200x100.
// On 1440x810 it is 0.5, so 1.5 and 2.5 round up to 2 and 3. On 1440x1620 it is min(0.5, 1.0), so
// the width decides.
TEST(UIAdapter, PictureSizeFitsA2880x1620DrawingAndRoundsHalvesUp) {
    const struct {
        QSize screen;
        QSize picture;
        QSize expected;
    } cases[] = {
        {{2880, 1620}, {227, 393}, {227, 393}}, {{1920, 1080}, {300, 150}, {200, 100}},
        {{1920, 1080}, {227, 393}, {151, 262}},  // 151.33, 262.0
        {{1440, 810}, {3, 5}, {2, 3}},           // halves away from zero
        {{1440, 1620}, {100, 100}, {50, 50}},    // width decides
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIAdapter(c.screen).PictureSize(c.picture), c.expected)
            << c.screen.width() << "x" << c.screen.height() << " " << c.picture.width();
    }
}

// instance() returns the same adapter on each call, built from the primary screen's geometry.
TEST(UIAdapter, InstanceMeasuresThePrimaryScreenOnce) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    UIAdapter* adapter = UIAdapter::instance();
    ASSERT_EQ(adapter, UIAdapter::instance());
    EXPECT_EQ(adapter->ScreenSize(), screen);
    const float expected = std::min(screen.width() / 1920.0f, screen.height() / 1080.0f);
    EXPECT_NEAR(adapter->Scale(), expected, 1e-6);
    // content_width is 960 in the table, scaled and truncated like any other entry.
    EXPECT_EQ(adapter->LayoutSize("content_width"), static_cast<int>(960 * adapter->Scale()));
}
