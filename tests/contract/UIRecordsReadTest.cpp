// Reading screens tolerantly: members with the wrong type keep their defaults,
// stray array elements are skipped, and only a syntax error fails.
#include "UIRecords.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <string>
#include <vector>

namespace {

// One string per button, so a test checks all four members in one comparison; the bool flags print
// as 0 or 1.
std::string describe(const UIButtonItem& b) {
    return std::to_string(b.Id) + "|" + b.Label + "|focus=" + std::to_string(b.Focus) +
           "|enable=" + std::to_string(b.Enable);
}

// Keeps list order, so comparing vectors also checks the order of the buttons.
std::vector<std::string> describe(const UIButtonList& list) {
    std::vector<std::string> out;
    for (const UIButtonItem& b : list) {
        out.push_back(describe(b));
    }
    return out;
}

// ---- syntax errors --------------------------------------------------------------------

const char* const kNotJson[] = {
    "",
    "   ",
    "{",
    R"({"Data":{}} x)",
    R"({"Data":{},})",
    R"({'Data':{}})",
    R"({"Data":{"Title":"unterminated}})",
    R"({"Data":{"Id":01}})",
};

class NotJson : public testing::TestWithParam<const char*> {};

// Each reader, the reply included, must refuse these: empty or blank text, trailing text or
// commas, single quotes, an unterminated string, and a leading zero.
TEST_P(NotJson, EveryReaderReturnsFalse) {
    UIBaseData base;
    EXPECT_FALSE(base.FromJson(GetParam()));
    MessageBoxInfo box;
    EXPECT_FALSE(box.FromJson(GetParam()));
    ActiveSensorInfo sensor;
    EXPECT_FALSE(sensor.FromJson(GetParam()));
    UIACKData reply;
    EXPECT_FALSE(reply.FromJson(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Texts, NotJson, testing::ValuesIn(kNotJson));

// The raw NUL sits inside a string value, and the text must be refused because of it.
TEST(NotJson, EmbeddedNulIsASyntaxError) {
    const char raw[] = "{\"Data\":{\"Title\":\"a\0b\"}}";
    // sizeof raw - 1 drops only the terminating NUL; building the string from the pointer alone
    // would stop at the embedded one.
    const std::string text(raw, sizeof raw - 1);
    EXPECT_FALSE(UIBaseData().FromJson(text));
}

// ---- valid JSON without a usable "Data" -----------------------------------------------

const char* const kWithoutData[] = {
    R"({})",
    R"({"data":{"UIType":"MessageBox"}})",
    R"({"Data":[{"UIType":"MessageBox"}]})",
    R"({"Data":"MessageBox"})",
    R"([{"Data":{"UIType":"MessageBox"}}])",
    R"(5)",
    R"(null)",
};

class WithoutData : public testing::TestWithParam<const char*> {};

// Valid JSON with no object under the exact, case-sensitive key "Data" still reads successfully,
// with every member left at its default.
TEST_P(WithoutData, ReadsAllDefaults) {
    UIBaseData base;
    ASSERT_TRUE(base.FromJson(GetParam()));
    EXPECT_EQ(base.UIType, "");
    EXPECT_EQ(base.VisualId, "");
    EXPECT_EQ(base.Title, "");

    ProgressInfo progress;
    ASSERT_TRUE(progress.FromJson(GetParam()));
    // ProgressInfo carries "Progress" without reading it, so a record's UIType is preset rather
    // than taken from the text.
    EXPECT_EQ(progress.UIType, "Progress");
    EXPECT_EQ(progress.Message, "");
    EXPECT_TRUE(progress.BottomButtons.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, WithoutData, testing::ValuesIn(kWithoutData));

// Only a string is taken for these members; a number, a null or an array leaves the default.
TEST(BaseMembers, WrongTypesAreNotRead) {
    UIBaseData base;
    ASSERT_TRUE(base.FromJson(R"({"Data":{"UIType":5,"VisualId":null,"Title":["x"]}})"));
    EXPECT_EQ(base.UIType, "");
    EXPECT_EQ(base.VisualId, "");
    EXPECT_EQ(base.Title, "");
}

TEST(BaseMembers, SensorBaseReadsNothing) {
    ActiveSensorInfo sensor;
    // Called qualified on the sensor base, the reader returns true even for text that is not JSON,
    // and sets nothing.
    EXPECT_TRUE(sensor.SensorBaseInfo::FromJson(R"({"Data":{"Title":"x","WheelType":4}})"));
    EXPECT_TRUE(sensor.SensorBaseInfo::FromJson("not json"));
    EXPECT_EQ(sensor.Title, "");
    EXPECT_EQ(sensor.WheelType, 0);
}

// ---- one button element ---------------------------------------------------------------

struct ButtonCase {
    const char* name;
    const char* element;
    const char* expected;  // describe() of the element read
};

// Defaults are Id -1, Focus false and Enable true. Id takes only a 32-bit integer, with
// -2147483648 accepted and one past either end refused. The flags take only JSON booleans. Escapes
// decode to UTF-8, a surrogate pair giving one four-byte character.
const ButtonCase kButtonCases[] = {
    {"IdAndLabelOnly", R"({"Id":5,"Label":"OK"})", "5|OK|focus=0|enable=1"},
    {"Empty", R"({})", "-1||focus=0|enable=1"},
    {"IdAsString", R"({"Id":"5"})", "-1||focus=0|enable=1"},
    {"IdAsDouble", R"({"Id":5.0})", "-1||focus=0|enable=1"},
    {"IdAbove32Bits", R"({"Id":2147483648})", "-1||focus=0|enable=1"},
    {"IdBelow32Bits", R"({"Id":-2147483649})", "-1||focus=0|enable=1"},
    {"IdSmallest", R"({"Id":-2147483648})", "-2147483648||focus=0|enable=1"},
    {"FlagsSet", R"({"Enable":false,"Focus":true})", "-1||focus=1|enable=0"},
    {"FlagsAsNumbers", R"({"Enable":0,"Focus":1})", "-1||focus=0|enable=1"},
    {"FlagsAsStrings", R"({"Enable":"false","Focus":"true"})", "-1||focus=0|enable=1"},
    {"LabelNull", R"({"Label":null})", "-1||focus=0|enable=1"},
    {"LabelNumber", R"({"Label":7})", "-1||focus=0|enable=1"},
    {"UnknownMembers", R"({"Extra":[1,{"Id":9}],"Id":3,"Label":"x"})", "3|x|focus=0|enable=1"},
    {"EscapedUnicode", R"({"Label":"\u00e9\ud83d\ude97"})", "-1|\xc3\xa9\xf0\x9f\x9a\x97|focus=0|enable=1"},
};

class ButtonElement : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonElement, ReadsPresentMembersOfTheRightType) {
    MessageBoxInfo box;
    // The element is the only entry of BottomButtons; the size check shows it was not dropped for
    // any bad member.
    ASSERT_TRUE(box.FromJson(std::string(R"({"Data":{"BottomButtons":[)") + GetParam().element + "]}}"));
    ASSERT_EQ(box.BottomButtons.size(), 1u);
    EXPECT_EQ(describe(box.BottomButtons.front()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Elements, ButtonElement, testing::ValuesIn(kButtonCases),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

// ---- arrays ------------------------------------------------------------------------------

struct ListCase {
    const char* name;
    const char* value;  // the JSON value of "BottomButtons"
    std::vector<int> ids;
};

// Elements that are not objects are skipped, a nested array holding an object included; a
// non-array value, even a string holding array text, gives an empty list.
const ListCase kListCases[] = {
    {"Empty", "[]", {}},
    {"NonObjectsSkipped", R"([1,"x",null,[],{"Id":3},true,{"Id":4},[{"Id":9}]])", {3, 4}},
    {"OrderKept", R"([{"Id":3},{"Id":1},{"Id":2}])", {3, 1, 2}},
    {"ObjectNotArray", R"({"Id":3})", {}},
    {"StringNotArray", R"("[{\"Id\":3}]")", {}},
};

class ButtonArray : public testing::TestWithParam<ListCase> {};

// Only the Ids are compared, so these cases test which elements survive and in what order.
TEST_P(ButtonArray, KeepsObjectElementsInOrder) {
    HelpMessageInfo help;
    ASSERT_TRUE(help.FromJson(std::string(R"({"Data":{"BottomButtons":)") + GetParam().value + "}}"));
    std::vector<int> ids;
    for (const UIButtonItem& b : help.BottomButtons) {
        ids.push_back(b.Id);
    }
    EXPECT_EQ(ids, GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Arrays, ButtonArray, testing::ValuesIn(kListCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST(Arrays, ReadingAgainReplacesTheList) {
    BlockSelectInfo block;
    ASSERT_TRUE(block.FromJson(R"({"Data":{"Items":[{"Id":1},{"Id":2}]}})"));
    // The second read empties the list first: one element remains, not three.
    ASSERT_TRUE(block.FromJson(R"({"Data":{"Items":[{"Id":3}]}})"));
    ASSERT_EQ(block.Items.size(), 1u);
    EXPECT_EQ(block.Items.front().Id, 3);
}

// Ratios that are not 32-bit integers count as 0 so later columns keep their places.
TEST(Arrays, ColumnRatiosTakeIntegersAndZeroForTheRest) {
    SupportVehicleInfo list;
    // Seven values in and seven out: "x", 20.5, 4294967296, null and {} each become 0, while 30
    // and -1 are kept.
    ASSERT_TRUE(list.FromJson(R"({"Data":{"ColumnWidthRatio":[30,"x",20.5,4294967296,-1,null,{}]}})"));
    EXPECT_EQ(list.ColumnWidthRatio, (std::list<int>{30, 0, 0, 0, -1, 0, 0}));
}

TEST(Arrays, AutomaticIdsKeepOnlyStrings) {
    ProgramSensorInfo program;
    // Unlike ratios, non-strings are dropped here, not replaced, so two of six survive.
    ASSERT_TRUE(program.FromJson(R"({"Data":{"AutomaticId":["0A",1,null,"0B",{},["0C"]]}})"));
    EXPECT_EQ(program.AutomaticId, (std::list<std::string>{"0A", "0B"}));
}

// ---- record-specific reading ------------------------------------------------------------

TEST(Records, SensorScreensReadTheSharedMembers) {
    const char* text =
        R"({"Data":{"UIType":"StudyGuide","ColumnWidthRatio":[1,2],"WheelSelect":true,"WheelType":2,)"
        R"("TopButtons":[{"Id":1,"Focus":true}],"BottomButtons":[{"Id":2}],"SubTitle":"S"}})";
    // A StudyGuide record reads the members every sensor screen shares, both button rows included.
    StudyGuideInfo guide;
    ASSERT_TRUE(guide.FromJson(text));
    EXPECT_EQ(guide.ColumnWidthRatio, (std::list<int>{1, 2}));
    EXPECT_TRUE(guide.WheelSelect);
    EXPECT_EQ(guide.WheelType, 2);
    EXPECT_EQ(describe(guide.TopButtons), std::vector<std::string>{"1||focus=1|enable=1"});
    EXPECT_EQ(describe(guide.BottomButtons), std::vector<std::string>{"2||focus=0|enable=1"});
    EXPECT_EQ(guide.SubTitle, "S");
}

TEST(Records, SensorDefaultsWhenMembersAreMissing) {
    ActiveSensorInfo sensor;
    // 1 is no boolean and "4" no integer, so both keep their defaults, and the absent ratios leave
    // an empty list.
    ASSERT_TRUE(sensor.FromJson(R"({"Data":{"WheelSelect":1,"WheelType":"4"}})"));
    EXPECT_FALSE(sensor.WheelSelect);
    EXPECT_EQ(sensor.WheelType, 0);
    EXPECT_TRUE(sensor.ColumnWidthRatio.empty());
}

TEST(Records, InputBoxButtonsComeFromTheDataLevel) {
    InputBoxInfo box;
    // The buttons inside Inputs are ignored; Inputs.BottomButtons is filled from the Data level,
    // so Id 8 appears and 9 does not.
    ASSERT_TRUE(box.FromJson(
        R"({"Data":{"Inputs":{"Id":3,"MinValue":"0x0","BottomButtons":[{"Id":9}]},)"
        R"("BottomButtons":[{"Id":8}]}})"));
    EXPECT_EQ(box.Inputs.Id, 3);
    EXPECT_EQ(box.Inputs.MinValue, "0x0");
    EXPECT_EQ(describe(box.Inputs.BottomButtons), std::vector<std::string>{"8||focus=0|enable=1"});
}

TEST(Records, InputTextsAreNotNumbers) {
    InputBoxInfo box;
    // MinValue and MaxValue take only strings and InputLength only an integer, so each keeps its
    // default here.
    ASSERT_TRUE(box.FromJson(R"({"Data":{"Inputs":{"MinValue":0,"MaxValue":255,"InputLength":"8"}}})"));
    EXPECT_EQ(box.Inputs.MinValue, "");
    EXPECT_EQ(box.Inputs.MaxValue, "");
    EXPECT_EQ(box.Inputs.InputLength, 0);
}

TEST(Records, VehicleSelectKeepsIdsWithoutItsChoices) {
    VehicleSelectInfo select;
    // ManualSelect and OESelect are not objects, so their Ids stay -1; VINSelect is read for its
    // Label and buttons, but its Id stays -1 too.
    ASSERT_TRUE(select.FromJson(
        R"({"Data":{"ManualSelect":[],"VINSelect":{"Label":"VIN","BottomButtons":[{"Id":4}]},)"
        R"("OESelect":5}})"));
    EXPECT_EQ(select.ManualSelect.Id, -1);
    EXPECT_EQ(select.OESelect.Id, -1);
    EXPECT_EQ(select.VINSelect.Id, -1);
    EXPECT_EQ(select.VINSelect.Label, "VIN");
    EXPECT_EQ(describe(select.VINSelect.BottomButtons), std::vector<std::string>{"4||focus=0|enable=1"});
}

TEST(Records, PictureTakesCaptionFromLabelAndFileFromValue) {
    PictureInfo pictures;
    // The string element is skipped; in the object, Label goes to FilePath, Value goes to Message,
    // and the Id of 7 is not kept.
    ASSERT_TRUE(pictures.FromJson(
        R"({"Data":{"UIType":"Picture","Items":[{"Id":7,"Label":"Step 1","Value":"a.png"},"b.png"]}})"));
    ASSERT_EQ(pictures.Items.size(), 1u);
    EXPECT_EQ(pictures.Items.front().Id, -1);
    EXPECT_EQ(pictures.Items.front().FilePath, "Step 1");
    EXPECT_EQ(pictures.Items.front().Message, "a.png");
}

TEST(Records, WheelRowsReadEveryMember) {
    ActiveSensorInfo sensor;
    // One row sets every member; the empty object shows the defaults.
    ASSERT_TRUE(sensor.FromJson(
        R"({"Data":{"Items":[{"BatteryType":3,"PressureType":1,"SensorBs":"B","SensorTemprature":"T",)"
        R"("SensorPress":"P","SensorFreq":"F","ActivateId":"A","SensorState":true,"WheelPos":2,)"
        R"("Id":5},{}]}})"));
    ASSERT_EQ(sensor.Items.size(), 2u);
    const ActivateWheelItem& row = sensor.Items.front();
    EXPECT_EQ(row.Id, 5);
    EXPECT_EQ(row.WheelPos, 2);
    EXPECT_TRUE(row.SensorState);
    // Concatenated so that one comparison shows each text landed in its own member: "AFPTB".
    EXPECT_EQ(row.ActivateId + row.SensorFreq + row.SensorPress + row.SensorTemprature + row.SensorBs,
              "AFPTB");
    EXPECT_EQ(row.PressureType, 1);
    EXPECT_EQ(row.BatteryType, 3);
    const ActivateWheelItem& empty = sensor.Items.back();
    // WheelPos, PressureType and BatteryType default to -1, and SensorState to false.
    EXPECT_EQ(empty.WheelPos, -1);
    EXPECT_EQ(empty.PressureType, -1);
    EXPECT_EQ(empty.BatteryType, -1);
    EXPECT_FALSE(empty.SensorState);
}

// ---- hostile input ---------------------------------------------------------------------------

constexpr int kDeepNesting = 200000;

TEST(HostileInput, DeeplyNestedUnknownMemberIsReadWithoutRecursion) {
    // Nesting this deep would exhaust the stack of a reader that recursed once per level, yet the
    // members around it must still be read.
    const std::string deep = std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']');
    const std::string text =
        R"({"Data":{"UIType":"Picture","Deep":)" + deep + R"(,"Items":[{"Label":"x"}]}})";
    UIBaseData base;
    ASSERT_TRUE(base.FromJson(text));
    EXPECT_EQ(base.UIType, "Picture");
    PictureInfo pictures;
    ASSERT_TRUE(pictures.FromJson(text));
    EXPECT_EQ(pictures.Items.size(), 1u);
    UIACKData reply;
    // The reply reads none of these members but must still accept the text.
    EXPECT_TRUE(reply.FromJson(text));
}

TEST(HostileInput, UnclosedNestingIsASyntaxError) {
    // The text ends inside the open arrays, so each reader must fail with a syntax error rather
    // than return what it read so far.
    const std::string text = R"({"Data":{"Items":)" + std::string(kDeepNesting, '[');
    EXPECT_FALSE(UIBaseData().FromJson(text));
    EXPECT_FALSE(PictureInfo().FromJson(text));
    EXPECT_FALSE(UIACKData().FromJson(text));
}

}  // namespace
