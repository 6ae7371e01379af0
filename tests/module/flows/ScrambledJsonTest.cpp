// Reading scrambled data files whatever their content.
#include "MenuManager.h"
#include "ModuleTestSupport.h"
#include "ScrambledJson.h"

#include <filesystem>

namespace {

// One content case for the scrambled reader and for the menu loader.
struct FileCase {
    const char* name;
    std::string plain;  // written scrambled with the menu key
    // The expected result of both ReadScrambledJson and LoadMenus for this content.
    bool parses;
};

// The strings holding a zero byte pass an explicit length, because the char-pointer constructor
// would stop at the zero. A zero after a complete value ends the input, so "[1]\0garbage[" reads
// as [1]. A zero inside a string cuts the text and fails. Nesting 200000 levels deep parses when
// balanced, and invalid UTF-8 inside a string is accepted.
std::vector<FileCase> FileCases() {
    return {
        {"empty", "", false},
        {"whitespace", "  \n ", false},
        {"truncated", R"([{"id": 1, "text": "Au)", false},
        {"not_json", "Audi A4 2015", false},
        {"trailing_garbage", "[] x", false},
        {"ends_at_zero_byte", std::string("[1]\0garbage[", 12), true},
        {"zero_byte_inside_text", std::string("[\"Au\0di\"]", 9), false},
        {"deep_unbalanced", std::string(300000, '['), false},
        {"deep_balanced", std::string(200000, '[') + std::string(200000, ']'), true},
        {"object_root", R"({"id": 1, "text": "Audi", "children": []})", true},
        {"invalid_utf8", "[\"\xff\xfe\"]", true},
    };
}

class ScrambledFileTest : public ModuleTest, public ::testing::WithParamInterface<FileCase> {};

// Every content, whether it parses or fails, leaves menus without makes, OE parts or a vehicle
// with id 1.
TEST_P(ScrambledFileTest, ParsesOrFailsAndLookupsStayEmpty) {
    TempDir dir;
    const std::string path = MenuDir(dir.path()) + "UENMenu.cbf";
    WriteScrambled(path, GetParam().plain, scramble::kMenuKey);

    rapidjson::Document document;
    // After a failed read the document must be Null, not partly filled.
    EXPECT_EQ(ReadScrambledJson(path, scramble::kMenuKey, document), GetParam().parses);
    if (!GetParam().parses) EXPECT_TRUE(document.IsNull());

    // None of these holds a usable node.
    MenuManager* menus = MenuManager::Instance();
    // The same file serves as both the make tree and the OE tree. LoadMenus succeeds exactly when
    // the JSON parses, even though "[1]", nested arrays or an object root hold no menu nodes.
    EXPECT_EQ(menus->LoadMenus(path, path), GetParam().parses);
    EXPECT_TRUE(menus->ListMakes().empty());
    EXPECT_TRUE(menus->ListAllOeParts().empty());
    EXPECT_FALSE(menus->FindVehicle(1, true));
    EXPECT_FALSE(menus->FindOeVehicle(1, true));
}

INSTANTIATE_TEST_SUITE_P(Contents, ScrambledFileTest, ::testing::ValuesIn(FileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing path and a directory path both fail.
TEST_F(ModuleTest, FilesThatCannotBeReadFail) {
    TempDir dir;
    rapidjson::Document document;
    EXPECT_FALSE(ReadScrambledJson(dir.path() + "/missing.cbf", scramble::kMenuKey, document));
    EXPECT_FALSE(ReadScrambledJson(dir.path(), scramble::kMenuKey, document));

    // A file above the size limit is refused before anything is allocated for it.
    const std::string huge = dir.path() + "/huge.cbf";
    WriteRaw(huge, "");
    // resize_file extends the empty file to one byte over kMaxDataFileBytes without writing any
    // content.
    std::filesystem::resize_file(huge, kMaxDataFileBytes + 1);
    EXPECT_FALSE(ReadScrambledJson(huge, scramble::kMenuKey, document));
}

// A second read of the same file with the wrong key fails and resets the document to Null. The
// array from the first read does not survive.
TEST_F(ModuleTest, AFailedReadEmptiesTheDocument) {
    TempDir dir;
    const std::string good = dir.path() + "/good.cbf";
    WriteScrambled(good, "[1, 2]", scramble::kMenuKey);
    rapidjson::Document document;
    ASSERT_TRUE(ReadScrambledJson(good, scramble::kMenuKey, document));
    ASSERT_TRUE(document.IsArray());
    EXPECT_FALSE(ReadScrambledJson(good, scramble::kTextKey, document));
    EXPECT_TRUE(document.IsNull());
}

// The file is read a piece at a time: texts around and across the piece
// boundaries come out whole, and the key keeps its period across them.
TEST_F(ModuleTest, LongTextsComeOutWholeAcrossTheReadPieces) {
    TempDir dir;
    const std::string path = dir.path() + "/long.cbf";
    // The piece size of the reader. The file lengths below sit just under, at and just over one
    // piece, at two pieces, and at an uneven length past three pieces.
    const std::size_t chunk = kScrambledReadChunkBytes;
    for (std::size_t fileLength :
         {std::size_t{300}, chunk - 1, chunk, chunk + 1, 2 * chunk, 3 * chunk + 77}) {
        std::string text;
        // The text is four bytes shorter than the file, because the wrapping [" and "] add four
        // bytes. The letters cycle through a to z, so a lost, repeated or misdecoded piece changes
        // the text.
        for (std::size_t i = 0; i + 4 < fileLength; ++i) text += static_cast<char>('a' + i % 26);
        const std::string plain = "[\"" + text + "\"]";
        ASSERT_EQ(plain.size(), fileLength);
        WriteScrambled(path, plain, scramble::kMenuKey);
        rapidjson::Document document;
        ASSERT_TRUE(ReadScrambledJson(path, scramble::kMenuKey, document)) << fileLength;
        ASSERT_TRUE(document.IsArray() && document.Size() == 1 && document[0].IsString());
        // The text is built from its stored length, so a zero or a cut inside it would also show.
        EXPECT_EQ(std::string(document[0].GetString(), document[0].GetStringLength()), text) << fileLength;
    }
}

// "[1]" plus zeroAt - 3 spaces puts the zero byte at index zeroAt. At chunk - 1 it is the last
// byte of the first piece, at chunk the first byte of the second piece, and at chunk + 1 the
// second byte. In every case "[2]" after it must be ignored.
TEST_F(ModuleTest, AZeroByteEndsTheTextAlsoAtAPieceBoundary) {
    TempDir dir;
    const std::string path = dir.path() + "/zero.cbf";
    const std::size_t chunk = kScrambledReadChunkBytes;
    for (std::size_t zeroAt : {chunk - 1, chunk, chunk + 1}) {
        std::string plain = "[1]" + std::string(zeroAt - 3, ' ');
        plain += '\0';
        plain += "[2]";
        WriteScrambled(path, plain, scramble::kMenuKey);
        rapidjson::Document document;
        ASSERT_TRUE(ReadScrambledJson(path, scramble::kMenuKey, document)) << zeroAt;
        ASSERT_TRUE(document.IsArray());
        EXPECT_EQ(document[0].GetInt(), 1);
    }
}

}  // namespace
