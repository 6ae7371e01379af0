// qlm-data pack-menu / unpack-menu / pack-text / unpack-text: byte-exact round trips
// through the scrambled files, and refusals of input that is not what it claims to be.
#include <gtest/gtest.h>

#include "TinyVehicles.h"

namespace {

using tooltest::Quote;
using tooltest::ReadBytes;
using tooltest::RunTool;
using tooltest::TempDir;
using tooltest::WriteBytes;

struct KindCase {
    const char* name;
    const char* pack;
    const char* unpack;
    const scramble::KeyTable* key;
    const scramble::KeyTable* otherKey;
    std::string plain;  // longer than 255 bytes, so the key wraps
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<KindCase> Kinds() {
    return {
        {"Menu", "pack-menu", "unpack-menu", &scramble::kMenuKey, &scramble::kTextKey,
         tooltest::ToJson(tooltest::TinyVehicles().makeTree)},
        {"Text", "pack-text", "unpack-text", &scramble::kTextKey, &scramble::kMenuKey,
         tooltest::CatalogueTexts("zh_CN")},
    };
}

class PackKind : public testing::TestWithParam<KindCase> {};

TEST_P(PackKind, RoundTripIsByteExactAndTheKeyWrapsAfter255Bytes) {
    const KindCase& k = GetParam();
    ASSERT_GT(k.plain.size(), 600u);
    TempDir dir;
    WriteBytes(dir.Path() / "in.json", k.plain);

    auto packed = RunTool(std::string(k.pack) + " " + Quote(dir.Path() / "in.json") + " " +
                          Quote(dir.Path() / "a.cbf"));
    ASSERT_EQ(packed.exitCode, 0) << packed.output;
    const std::string file = ReadBytes(dir.Path() / "a.cbf");
    ASSERT_EQ(file.size(), k.plain.size());
    for (std::size_t i : {0u, 254u, 255u, 256u, 510u}) {
        EXPECT_EQ(static_cast<uint8_t>(file[i]), static_cast<uint8_t>(k.plain[i]) ^ (*k.key)[i % 255]) << i;
    }

    auto unpacked = RunTool(std::string(k.unpack) + " " + Quote(dir.Path() / "a.cbf") + " " +
                            Quote(dir.Path() / "out.json"));
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    EXPECT_EQ(ReadBytes(dir.Path() / "out.json"), k.plain);

    auto repacked = RunTool(std::string(k.pack) + " " + Quote(dir.Path() / "out.json") + " " +
                            Quote(dir.Path() / "b.cbf"));
    ASSERT_EQ(repacked.exitCode, 0) << repacked.output;
    EXPECT_EQ(ReadBytes(dir.Path() / "b.cbf"), file);
}

TEST_P(PackKind, UnpackRefusesAFileOfTheOtherKind) {
    const KindCase& k = GetParam();
    TempDir dir;
    WriteBytes(dir.Path() / "x.cbf", tooltest::Scrambled(k.plain, *k.otherKey));
    auto result = RunTool(std::string(k.unpack) + " " + Quote(dir.Path() / "x.cbf") + " " +
                          Quote(dir.Path() / "x.json"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("x.cbf: "), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x.json"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PackKind, testing::ValuesIn(Kinds()),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

struct RefusalCase {
    const char* name;
    const char* command;
    const char* input;
    const char* expected;
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusalCase kRefusals[] = {
    {"MenuNotJson", "pack-menu", "[{\"id\":1,", "in.json: invalid JSON at offset 9"},
    {"MenuRootObject", "pack-menu", "{\"id\":1}",
     "in.json: expected an array of nodes at the root, found object"},
    {"MenuLeafArray", "pack-menu",
     R"([{"id":1,"text":"A","children":[{"id":2,"text":"B","children":[)"
     R"({"id":3,"text":"C","children":[]}]}]}])",
     "in.json: [0].children[0].children[0].children: expected a vehicle record object, found array"},
    {"TextEntryWithoutText", "pack-text", R"([{"id":"000000000145"}])", "in.json: [0].text: missing"},
    {"TextUnknownFamily", "pack-text", R"([{"id":"050000000145","text":"x"}])",
     "in.json: [0].id: \"050000000145\": neither a UI text"},
    {"TextNotUtf8", "pack-text", "[{\"id\":\"000000000145\",\"text\":\"\xC3\x28\"}]",
     "in.json: invalid JSON"},
};

class PackRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(PackRefusal, SaysWhyAndWritesNothing) {
    const RefusalCase& c = GetParam();
    TempDir dir;
    WriteBytes(dir.Path() / "in.json", c.input);
    auto result = RunTool(std::string(c.command) + " " + Quote(dir.Path() / "in.json") + " " +
                          Quote(dir.Path() / "out.cbf"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output.rfind(c.expected, 0), 0u) << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.cbf"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PackRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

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
