// The language text table.
#include "LearnManager.h"
#include "ModuleTestSupport.h"

namespace {

class TextTableTest : public ModuleTest {
protected:
    // The table is scrambled with the text key, the only key LoadTexts accepts;
    // TheMenuKeyDoesNotOpenATextFile shows that the menu key makes the load fail.
    void WriteTable(const std::string& json) { WriteScrambled(path, json, scramble::kTextKey); }

    TempDir dir;
    // Only the path is set here; no file exists until a test calls WriteTable, which the
    // missing-file case depends on.
    std::string path = TextFile(dir.path(), "en_US");
};

TEST_F(TextTableTest, UiAndLearnTextsAreFoundByTheirFullPrefixedId) {
    WriteTable(R"([
        {"id": "0145", "text": "four digits only"},
        {"id": "000000000145", "text": "Activate"},
        {"id": "030000000101", "text": "Drive at 25 km/h"},
        {"id": "0000000001450", "text": "one digit longer"},
        {"id": "000000000146", "text": "Two\nlines"}
    ])");
    LearnManager* texts = LearnManager::Instance();
    ASSERT_TRUE(texts->LoadTexts(path));

    // The two lookups prefix the four-character id before matching exactly. GetText turns "0145"
    // into "000000000145" and GetLearnText turns "0101" into "030000000101". A stored bare "0145"
    // or a thirteen-digit id therefore never matches.
    const struct {
        const char* textId;
        const char* uiText;
        const char* learnText;
    } cases[] = {
        {"0145", "Activate", ""},
        {"0146", "Two\nlines", ""},
        {"0101", "", "Drive at 25 km/h"},
        {"014", "", ""},
        {"", "", ""},
        {"9999", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts->GetText(c.textId), c.uiText) << c.textId;
        EXPECT_EQ(texts->GetLearnText(c.textId), c.learnText) << c.textId;
    }
}

TEST_F(TextTableTest, MistypedEntriesAreSkipped) {
    // Non-object entries, a numeric id, a non-string text and an entry without text are all passed
    // over; only the last entry is usable.
    WriteTable(R"([
        "text", 5, null, [],
        {"id": 145, "text": "numeric id"},
        {"id": "000000000145", "text": 7},
        {"id": "000000000145"},
        {"id": "000000000145", "text": "the first usable one"}
    ])");
    LearnManager* texts = LearnManager::Instance();
    ASSERT_TRUE(texts->LoadTexts(path));
    EXPECT_EQ(texts->GetText("0145"), "the first usable one");
}

// A top-level object still loads without error, but it yields no entries.
TEST_F(TextTableTest, ATableThatIsNoArrayAnswersNothing) {
    WriteTable(R"({"id": "000000000145", "text": "Activate"})");
    LearnManager* texts = LearnManager::Instance();
    ASSERT_TRUE(texts->LoadTexts(path));
    EXPECT_EQ(texts->GetText("0145"), "");
}

TEST_F(TextTableTest, TheFileIsReadOnceUntilUnloaded) {
    WriteTable(UiTextTable({{"0145", "first"}}));
    LearnManager* texts = LearnManager::Instance();
    ASSERT_TRUE(texts->LoadTexts(path));
    WriteTable(UiTextTable({{"0145", "second"}}));
    // The table is already loaded, so this call returns true without reading the rewritten file.
    EXPECT_TRUE(texts->LoadTexts(path));
    EXPECT_EQ(texts->GetText("0145"), "first");

    // Unload clears the loaded state, so the next LoadTexts reads the file again.
    texts->Unload();
    EXPECT_FALSE(texts->IsLoaded());
    ASSERT_TRUE(texts->LoadTexts(path));
    EXPECT_EQ(texts->GetText("0145"), "second");
}

TEST_F(TextTableTest, EmptyPathLoadsAnEmptyTableAndAMissingFileFails) {
    LearnManager* texts = LearnManager::Instance();
    // Nothing was written to path, so the load fails and leaves the manager unloaded.
    EXPECT_FALSE(texts->LoadTexts(path));
    EXPECT_FALSE(texts->IsLoaded());
    // An empty path counts as success and loads an empty table.
    EXPECT_TRUE(texts->LoadTexts(""));
    EXPECT_TRUE(texts->IsLoaded());
    EXPECT_EQ(texts->GetText("0145"), "");
}

TEST_F(TextTableTest, TheMenuKeyDoesNotOpenATextFile) {
    WriteScrambled(path, UiTextTable({{"0145", "Activate"}}), scramble::kMenuKey);
    EXPECT_FALSE(LearnManager::Instance()->LoadTexts(path));
}

}  // namespace
