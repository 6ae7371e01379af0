// qlm-data pack-menu / unpack-menu / pack-text / unpack-text: the tool scrambles and
// unscrambles every byte as it is, so unpacking a file and packing it again gives back
// the same file; it refuses exactly the input the module's own reader cannot read.
#include <gtest/gtest.h>

#include "ScrambledJson.h"
#include "TinyVehicles.h"

namespace {

namespace fs = std::filesystem;
using tooltest::Quote;
using tooltest::ReadBytes;
using tooltest::RunTool;
using tooltest::TempDir;
using tooltest::WriteBytes;

// One run of the PackKind tests: the tool's pack and unpack commands for one file kind, the key
// that kind is scrambled with, the key of the other kind, and a plain document of that kind to
// round-trip.
struct KindCase {
    const char* name;
    const char* pack;
    const char* unpack;
    const scramble::KeyTable* key;
    // The key of the other kind; a file scrambled with it is fed to this kind's unpack command,
    // which must refuse it.
    const scramble::KeyTable* otherKey;
    std::string plain;  // longer than 255 bytes, so the key wraps
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// Menu uses the make tree of TinyVehicles written compactly, Text the zh_CN catalogue table; the
// round-trip test asserts each is over 600 bytes.
std::vector<KindCase> Kinds() {
    return {
        {"Menu", "pack-menu", "unpack-menu", &scramble::kMenuKey, &scramble::kTextKey,
         tooltest::ToJson(tooltest::TinyVehicles().makeTree)},
        {"Text", "pack-text", "unpack-text", &scramble::kTextKey, &scramble::kMenuKey,
         tooltest::CatalogueTexts("zh_CN")},
    };
}

// Each TEST_P below runs once per entry of Kinds().
class PackKind : public testing::TestWithParam<KindCase> {};

TEST_P(PackKind, RoundTripIsByteExactAndTheKeyWrapsAfter255Bytes) {
    const KindCase& k = GetParam();
    // Index 510, the last one sampled below, must exist in the plain document.
    ASSERT_GT(k.plain.size(), 600u);
    TempDir dir;
    WriteBytes(dir.Path() / "in.json", k.plain);

    auto packed = RunTool(std::string(k.pack) + " " + Quote(dir.Path() / "in.json") + " " +
                          Quote(dir.Path() / "a.cbf"));
    ASSERT_EQ(packed.exitCode, 0) << packed.output;
    const std::string file = ReadBytes(dir.Path() / "a.cbf");
    // Scrambling keeps the length, so the packed file has no header or padding.
    ASSERT_EQ(file.size(), k.plain.size());
    // Byte i is plain[i] XOR key[i % 255]: 0, 255 and 510 all use key[0], 254 uses key[254] and
    // 256 uses key[1], so the samples sit on both sides of each wrap.
    for (std::size_t i : {0u, 254u, 255u, 256u, 510u}) {
        EXPECT_EQ(static_cast<uint8_t>(file[i]), static_cast<uint8_t>(k.plain[i]) ^ (*k.key)[i % 255]) << i;
    }

    auto unpacked = RunTool(std::string(k.unpack) + " " + Quote(dir.Path() / "a.cbf") + " " +
                            Quote(dir.Path() / "out.json"));
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    // Unpacking must give back the plain bytes exactly, with no reformatting.
    EXPECT_EQ(ReadBytes(dir.Path() / "out.json"), k.plain);

    // Packing the unpacked text again must reproduce the first packed file, closing the cycle in
    // both directions.
    auto repacked = RunTool(std::string(k.pack) + " " + Quote(dir.Path() / "out.json") + " " +
                            Quote(dir.Path() / "b.cbf"));
    ASSERT_EQ(repacked.exitCode, 0) << repacked.output;
    EXPECT_EQ(ReadBytes(dir.Path() / "b.cbf"), file);
}

TEST_P(PackKind, UnpackRefusesAFileOfTheOtherKind) {
    const KindCase& k = GetParam();
    TempDir dir;
    // The plain document is scrambled with the other kind's key, so this kind's unpack command
    // cannot read it.
    WriteBytes(dir.Path() / "x.cbf", tooltest::Scrambled(k.plain, *k.otherKey));
    auto result = RunTool(std::string(k.unpack) + " " + Quote(dir.Path() / "x.cbf") + " " +
                          Quote(dir.Path() / "x.json"));
    EXPECT_EQ(result.exitCode, 1);
    // The message must name the input file, followed by a colon and a space.
    EXPECT_NE(result.output.find("x.cbf: "), std::string::npos) << result.output;
    // A refused unpack leaves no output file, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x.json"));
}

// The case name becomes the test name suffix, giving Kinds/PackKind.<test>/Menu and .../Text.
INSTANTIATE_TEST_SUITE_P(Kinds, PackKind, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// Whether the module reads a file of these plain bytes, asked of its own reader.
bool ModuleReads(const fs::path& dir, const std::string& plain, const scramble::KeyTable& key) {
    // Each call overwrites the same file in dir. The result is whatever the module's
    // ReadScrambledJson says, so tests can set the tool's verdict beside the module's.
    const fs::path file = dir / "module-view.cbf";
    WriteBytes(file, tooltest::Scrambled(plain, key));
    rapidjson::Document doc;
    return ReadScrambledJson(file.string(), key, doc);
}

TEST(Pack, UnpackThenPackGivesBackEveryBuiltFile) {
    // The Menu and Text folders under this path hold the built files; every entry there is treated
    // as a scrambled file of that kind.
    const fs::path res = fs::path(QLM_APP_DIR) / "Vehicles/TPMS/Res";
    const struct {
        const char* dir;
        const char* unpack;
        const char* pack;
        const scramble::KeyTable* key;
    } kinds[] = {
        {"Menu", "unpack-menu", "pack-menu", &scramble::kMenuKey},
        {"Text", "unpack-text", "pack-text", &scramble::kTextKey},
    };
    for (const auto& kind : kinds) {
        std::size_t files = 0;
        // Without an error_code argument, directory_iterator throws if the folder does not exist.
        for (const auto& entry : fs::directory_iterator(res / kind.dir)) {
            SCOPED_TRACE(entry.path().filename().string());
            ++files;
            TempDir dir;
            const std::string original = ReadBytes(entry.path());
            auto unpacked = RunTool(std::string(kind.unpack) + " " + Quote(entry.path()) + " " +
                                    Quote(dir.Path() / "plain.json"));
            ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
            // Unscrambling is the same XOR as scrambling, so Scrambled applied to the packed bytes
            // gives the expected plain text.
            EXPECT_EQ(ReadBytes(dir.Path() / "plain.json"), tooltest::Scrambled(original, *kind.key));
            auto packed = RunTool(std::string(kind.pack) + " " + Quote(dir.Path() / "plain.json") + " " +
                                  Quote(dir.Path() / "again.cbf"));
            ASSERT_EQ(packed.exitCode, 0) << packed.output;
            // Comparing with == inside EXPECT_TRUE keeps whole files out of the failure message.
            EXPECT_TRUE(ReadBytes(dir.Path() / "again.cbf") == original);
        }
        // Without this check, an empty folder would let the test pass without checking anything.
        EXPECT_GT(files, 0u) << kind.dir;
    }
}

// menu picks pack-menu, unpack-menu and kMenuKey; false picks the text commands and kTextKey.
struct AsIsCase {
    const char* name;
    bool menu;
    std::string plain;
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const AsIsCase& c, std::ostream* os) {
    *os << c.name;
}

// Documents the module reads although the lint has its objections: the tool keeps them
// byte for byte.
const AsIsCase kAsIsCases[] = {
    // An OE vehicle found by id alone has no "text"; a node with a string or fractional
    // id, which the lookups skip; unknown keys; byte fields and strings of other types.
    {"MenuTheLookupsPartlySkip", true,
     R"([{"id":1,"text":"Aurion","icon":"a.png","children":[{"id":"1001","text":"AR-1","children":[)"
     R"({"id":100101,"children":{"Brand":"Make A","IDLen":"8","IDByte":300,"Wheels":6,"Torque":null,)"
     R"("Colour":["red"]}},{"id":1.5,"text":7,"children":{}}]}]}])"},
    {"MenuIndentedWithFinalLineFeed", true,
     "[\n  {\n    \"id\": 1,\n    \"text\": \"Make A\",\n    \"children\": []\n  }\n]\n"},
    {"MenuWithCrLfLines", true, "[\r\n\t{\"id\": 1, \"text\": \"Make A\", \"children\": []}\r\n]\r\n"},
    {"MenuWithZeroByteAndTail", true, std::string("[]\n") + '\0' + " bytes the module never sees"},
    {"MenuRootNotAnArray", true, R"({"id":1,"text":"Make A","children":[]})"},
    {"TextNotUtf8", false, "[{\"id\":\"000000000145\",\"text\":\"\xC3\x28\"}]\n"},
    {"TextWithEscapes", false, R"([{"id":"000000000145","text":"A\u00e9\nB\/C"}])"},
};

class PackAsIs : public testing::TestWithParam<AsIsCase> {};

TEST_P(PackAsIs, ScramblesEveryByteAndUnpacksToTheSameBytes) {
    const AsIsCase& c = GetParam();
    const std::string pack = c.menu ? "pack-menu" : "pack-text";
    const std::string unpack = c.menu ? "unpack-menu" : "unpack-text";
    const scramble::KeyTable& key = c.menu ? scramble::kMenuKey : scramble::kTextKey;
    TempDir dir;
    WriteBytes(dir.Path() / "in.json", c.plain);

    auto packed = RunTool(pack + " " + Quote(dir.Path() / "in.json") + " " + Quote(dir.Path() / "a.cbf"));
    ASSERT_EQ(packed.exitCode, 0) << packed.output;
    // Accepted input prints nothing at all, not even a warning.
    EXPECT_EQ(packed.output, "");
    // The packed file is exactly the XOR of the input, so nothing was parsed and rewritten.
    EXPECT_TRUE(ReadBytes(dir.Path() / "a.cbf") == tooltest::Scrambled(c.plain, key));
    rapidjson::Document doc;
    // The module's own reader must accept what the tool packed.
    EXPECT_TRUE(ReadScrambledJson((dir.Path() / "a.cbf").string(), key, doc));

    auto unpacked =
        RunTool(unpack + " " + Quote(dir.Path() / "a.cbf") + " " + Quote(dir.Path() / "out.json"));
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    // The unpacked file must equal the input, including the line ends, the zero byte and any tail.
    EXPECT_TRUE(ReadBytes(dir.Path() / "out.json") == c.plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackAsIs, testing::ValuesIn(kAsIsCases),
                         [](const testing::TestParamInfo<AsIsCase>& info) { return info.param.name; });

// One input that both pack commands must reject with the same message and without writing a file.
struct RefusalCase {
    const char* name;
    std::string input;
    const char* expected;  // the whole message of pack-menu and of pack-text
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Input the module's reader refuses.
const RefusalCase kRefusals[] = {
    {"CutShort", "[{\"id\":1,", "in.json: invalid JSON at offset 9: Missing a name for object member.\n"},
    {"Empty", "", "in.json: invalid JSON at offset 0: The document is empty.\n"},
    {"WhiteSpaceOnly", " \r\n", "in.json: invalid JSON at offset 3: The document is empty.\n"},
    {"ZeroByteFirst", std::string(1, '\0') + "[]",
     "in.json: invalid JSON at offset 0: The document is empty.\n"},
    {"ByteOrderMark", "\xEF\xBB\xBF[]", "in.json: invalid JSON at offset 0: Invalid value.\n"},
    {"TwoDocuments", "[]\n[]\n",
     "in.json: invalid JSON at offset 3: The document root must not be followed by other values.\n"},
    {"TrailingComma", R"([{"id":"000000000145","text":"x"},])",
     "in.json: invalid JSON at offset 34: Invalid value.\n"},
    {"NotJsonAtAll", "id=0145 text=Start\n", "in.json: invalid JSON at offset 0: Invalid value.\n"},
};

class PackRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(PackRefusal, SaysWhereAndWritesNothingAsTheModuleRefusesToo) {
    const RefusalCase& c = GetParam();
    TempDir dir;
    WriteBytes(dir.Path() / "in.json", c.input);
    // The same bytes go to both commands, and expected holds for each, so the two share one parser
    // and one message format.
    for (const char* command : {"pack-menu", "pack-text"}) {
        SCOPED_TRACE(command);
        auto result = RunTool(std::string(command) + " " + Quote(dir.Path() / "in.json") + " " +
                              Quote(dir.Path() / "out.cbf"));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.output, c.expected);
        // A refused pack leaves no output file behind.
        EXPECT_FALSE(fs::exists(dir.Path() / "out.cbf"));
    }
    // Only the menu key is asked of the module here. The module's reader must refuse the same
    // bytes that the tool refused.
    EXPECT_FALSE(ModuleReads(dir.Path(), c.input, scramble::kMenuKey));

    // The same bytes in a scrambled file are not unpacked either.
    WriteBytes(dir.Path() / "in.cbf", tooltest::Scrambled(c.input, scramble::kMenuKey));
    auto unpacked =
        RunTool("unpack-menu " + Quote(dir.Path() / "in.cbf") + " " + Quote(dir.Path() / "o.json"));
    EXPECT_EQ(unpacked.exitCode, 1);
    // rfind at position 0 checks that the message starts with this text; the offset and the reason
    // after it are not compared.
    EXPECT_EQ(unpacked.output.rfind("in.cbf: invalid JSON at offset ", 0), 0u) << unpacked.output;
    EXPECT_FALSE(fs::exists(dir.Path() / "o.json"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PackRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Exit code 1 marks a file that cannot be read or refused input; 2 marks bad usage: a wrong
// argument count, an unknown command or a malformed option value.
TEST(Pack, MissingInputAndBadUsage) {
    TempDir dir;
    auto missing =
        RunTool("unpack-menu " + Quote(dir.Path() / "none.cbf") + " " + Quote(dir.Path() / "o.json"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("cannot open"), std::string::npos) << missing.output;
    EXPECT_EQ(RunTool("pack-menu only-one-argument").exitCode, 2);
    EXPECT_EQ(RunTool("no-such-command a b").exitCode, 2);
    EXPECT_EQ(RunTool("synth --vehicles 12x " + Quote(dir.Path())).exitCode, 2);
}

}  // namespace
