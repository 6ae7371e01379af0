// The display scale and the styled texts it sizes.
#include "DisplayScale.h"
#include "ModuleTestSupport.h"
#include "QLMDisplay.h"
#include "ScreenSize.h"
#include "StyledHtml.h"

#include <cstdlib>

namespace {

// The width or the height decides, whichever gives the smaller scale. For 1280x1024, 1280·4/3
// truncates to 1706, and 1706 / 1920 = 0.8885 is below 1365 / 1080, so the width decides.
TEST(DisplayScale, ScaleOfAScreen) {
    const struct {
        int width;
        int height;
        float scale;
    } cases[] = {
        {1920, 1080, 1440.0f / 1080.0f},  // 1.3333
        {1280, 1024, 1706.0f / 1920.0f},  // 0.8885: the width is the tighter side
        {3840, 2160, 2880.0f / 1080.0f}, {1366, 768, 1024.0f / 1080.0f}, {1000, 2000, 1333.0f / 1920.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(DisplayScaleFor(c.width, c.height), c.scale) << c.width << "x" << c.height;
    }
    EXPECT_NEAR(DisplayScaleFor(1920, 1080), 1.3333f, 1e-4);
    EXPECT_NEAR(DisplayScaleFor(1280, 1024), 0.8885f, 1e-4);
}

// The product is cut toward zero. For example, 15 × 1.5 = 22.5 gives 22, 35 × 1.3333 gives 46, and
// 1 × 0.8885 gives 0.
TEST(DisplayScale, PixelSizesAreTruncated) {
    EXPECT_EQ(ScaledPixels(15, 1.5f), 22);
    EXPECT_EQ(ScaledPixels(30, 0.8f), 24);
    EXPECT_EQ(ScaledPixels(35, DisplayScaleFor(1920, 1080)), 46);
    EXPECT_EQ(ScaledPixels(1, 0.8885f), 0);
}

class ScreenSizeTest : public ModuleTest {};

// Only "WxH" is accepted, with two positive decimal numbers and a lowercase x and no spaces. Any
// other text, or an unset variable, gives 1920x1080 as a whole, so "1920" does not keep its width
// while falling back on the height.
TEST_F(ScreenSizeTest, TheHostPassesTheScreenSizeInTheEnvironment) {
    const struct {
        const char* text;
        int width;
        int height;
    } cases[] = {
        {"1280x1024", 1280, 1024}, {"3840x2160", 3840, 2160},     {"1920", 1920, 1080},
        {"1920x", 1920, 1080},     {"x1080", 1920, 1080},         {"0x1080", 1920, 1080},
        {"800x600x", 1920, 1080},  {"-800x600", 1920, 1080},      {"800X600", 1920, 1080},
        {"", 1920, 1080},          {"99999999999x1", 1920, 1080}, {"800 x600", 1920, 1080},
    };
    for (const auto& c : cases) {
        setenv("QLM4800_SCREEN_SIZE", c.text, 1);
        const ScreenSize size = PrimaryScreenSize();
        EXPECT_EQ(size.width, c.width) << c.text;
        EXPECT_EQ(size.height, c.height) << c.text;
    }
    unsetenv("QLM4800_SCREEN_SIZE");
    EXPECT_EQ(PrimaryScreenSize().width, 1920);
}

// `QLMDisplay` reads the size from the environment when it is constructed, here with no host
// display, and derives its scale from that size.
TEST_F(ScreenSizeTest, TheDiagnosisTakesItsScaleFromTheScreen) {
    setenv("QLM4800_SCREEN_SIZE", "1280x1024", 1);
    StartupInfo startup;
    AbsentDevice device;
    QLMDisplay qlm(startup, &device, nullptr);
    EXPECT_EQ(qlm.ScreenWidth(), 1280);
    EXPECT_EQ(qlm.ScreenHeight(), 1024);
    EXPECT_FLOAT_EQ(qlm.DisplayScale(), 1706.0f / 1920.0f);
}

TEST(StyledHtml, SplitLinesDropsEmptyPieces) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n\n", {}},
        {"A", {"A"}},
        {"A\n\nB\n", {"A", "B"}},
        {"\nA\nB", {"A", "B"}},
        {"A B\nC", {"A B", "C"}},
    };
    // Text is split at line feeds, and empty pieces are dropped.
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

// Two styles, each with a font size, a line height, a color and a bold flag. The first is bold.
constexpr textcatalog::StyleList kTwoStyles{2, {{30, 40, "red", true}, {15, 50, "white", false}}};

TEST(StyledHtml, OneParagraphPerLineInItsStyle) {
    // Line i gets style i, and a bold style wraps the line in `<b>`.
    EXPECT_EQ(RenderStyledHtml("A\n\nB\n", kTwoStyles, 1.0f),
              "<html><body>< div style = \"text-align:left;font-family:Microsoft YaHei;color:white\">"
              "<p style=\"font-size:30px;line-height:40%;color:red;\"><b>A<br/></b></p>"
              "<p style=\"font-size:15px;line-height:50%;color:white;\">B<br/></p>"
              "</div></body></html>");
}

TEST(StyledHtml, SizesFollowTheScale) {
    // Font sizes are scaled and truncated (15 × 1.5 gives 22, 30 × 0.8 gives 24). Line heights
    // stay as given.
    EXPECT_EQ(RenderStyledHtml("A\nB", kTwoStyles, 1.5f),
              "<html><body>< div style = \"text-align:left;font-family:Microsoft YaHei;color:white\">"
              "<p style=\"font-size:45px;line-height:40%;color:red;\"><b>A<br/></b></p>"
              "<p style=\"font-size:22px;line-height:50%;color:white;\">B<br/></p>"
              "</div></body></html>");
    const std::string small = RenderStyledHtml("A", kTwoStyles, 0.8f);
    EXPECT_NE(small.find("font-size:24px;"), std::string::npos) << small;
}

// Text with no non-empty line, or a list with zero styles, renders to the empty string.
TEST(StyledHtml, EmptyTextOrNoStylesRenderNothing) {
    EXPECT_EQ(RenderStyledHtml("", kTwoStyles, 1.0f), "");
    EXPECT_EQ(RenderStyledHtml("\n", kTwoStyles, 1.0f), "");
    EXPECT_EQ(RenderStyledHtml("A", textcatalog::StyleList{0, {}}, 1.0f), "");
}

TEST(StyledHtml, LinesBeyondTheStylesKeepTheLastStyle) {
    // The third line has no style of its own, so it takes the white second style.
    const std::string html = RenderStyledHtml("A\nB\nC", kTwoStyles, 1.0f);
    EXPECT_NE(html.find("color:white;\">C<br/></p>"), std::string::npos) << html;
}

}  // namespace
