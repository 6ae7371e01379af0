// The JSON table reader behind the scaling service.
#include "AppConfig.h"
#include "TempAppDir.h"

#include <gtest/gtest.h>

namespace {

// The table mixes nested objects, a string and a top-level number, so each branch of the key walk
// below has a key to land on, whether it succeeds or fails.
const QByteArray kTable =
    R"({"layout_size":{"title_height":60,"space_5":5,"label":"wide","nested":{"deep":7}},
                              "font_size":{"font_size_12":12},"flat":3})";

}  // namespace

TEST(AppConfig, WalksThePathOfKeys) {
    TempAppDir app;
    app.Write("/AppConfig.json", kTable);
    const AppConfig config(app.FilePath("/AppConfig.json"));
    // Each case walks the key list from the root object. A missing key, a non-object partway along
    // the path, or a final value that is not a number all give 0. An empty path gives 0 as well.
    const struct {
        QStringList path;
        int expected;
    } cases[] = {
        {{"layout_size", "title_height"}, 60},
        {{"font_size", "font_size_12"}, 12},
        {{"layout_size", "nested", "deep"}, 7},
        {{"flat"}, 3},
        {{"layout_size", "no_such_key"}, 0},     // last key missing
        {{"no_such_table", "title_height"}, 0},  // first key missing
        {{"flat", "title_height"}, 0},           // a number where an object should be
        {{"layout_size", "label"}, 0},           // not a number
        {{"layout_size", "nested"}, 0},          // an object, not a number
        {{}, 0},
    };
    // On failure, the message prints the path joined with '/' so the failing case can be told
    // apart.
    for (const auto& c : cases)
        EXPECT_EQ(config.GetInt(c.path), c.expected) << c.path.join('/').toStdString();
}

TEST(AppConfig, ByteOrderMarkIsAccepted) {
    TempAppDir app;
    // A UTF-8 byte order mark placed before the table must not stop the parse.
    app.Write("/AppConfig.json", QByteArray("\xEF\xBB\xBF") + kTable);
    EXPECT_EQ(AppConfig(app.FilePath("/AppConfig.json")).GetInt({"layout_size", "space_5"}), 5);
}

TEST(AppConfig, UnreadableOrInvalidTablesReadAsZero) {
    TempAppDir app;
    // None of these contents is a complete top-level object, so every lookup must give 0 rather
    // than an error.
    const QByteArray damaged[] = {"", "{\"layout_size\":{\"title_height\":60}", "[60]", "null", "\x00\x01"};
    for (const QByteArray& content : damaged) {
        // Each entry overwrites the same file, and a fresh AppConfig reads it, so one case cannot
        // leak into the next.
        app.Write("/AppConfig.json", content);
        EXPECT_EQ(AppConfig(app.FilePath("/AppConfig.json")).GetInt({"layout_size", "title_height"}), 0)
            << content.toStdString();
    }
    // A file that was never written reads as 0, just like a damaged one.
    EXPECT_EQ(AppConfig(app.FilePath("/missing.json")).GetInt({"layout_size", "title_height"}), 0);
}
