// Given a filled screen record, ToJson writes exactly this text, and the host
// reads it back the way it does in the diagnosis window: UIBaseData first to
// learn the UIType, then the record of that type, which writes the same text.
#include "UIRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Each case pairs a builder with the exact text it must write; name also becomes the test suffix
// and must equal the UIType the record writes, since HostReadsTypeThenRecord compares them.
struct WriteCase {
    const char* name;
    // Called once per test, so every test works on a fresh record and no case shares state with
    // another.
    std::function<std::unique_ptr<UIBaseData>()> build;
    const char* expected;
};

// The expected text shows the button rule: the third value is Focus and the fourth Enable, and
// bottom rows drop Focus, so {101000900, "OK", true, false} writes only "Enable":false. OESelect
// only gets its Id, yet its Items and BottomButtons still appear as [].
std::unique_ptr<UIBaseData> vehicleSelect() {
    auto r = std::make_unique<VehicleSelectInfo>();
    r->VisualId = "0001000000000000";
    r->TopButtons = {{101000001, "Manual", true, true}, {102000001, "VIN", false, true}};
    r->SellArea = {{1, "USA"}, {2, "欧洲"}};
    r->CurrentSellArea = "USA";
    r->ManualSelect.Id = 101000000;
    r->ManualSelect.Items = {{101000101, "Make", "Audi", true}};
    r->ManualSelect.BottomButtons = {{101000900, "OK", true, false}};
    r->VINSelect.Id = 102000000;
    // VINSelect members are set in a different order from how they are written (Label,
    // DefaultValue, InputLength, MinValue, MaxValue, Mask), so the writer fixes the order, not
    // assignment.
    r->VINSelect.Label = "VIN";
    r->VINSelect.InputLength = 17;
    r->VINSelect.Mask = "A";
    r->VINSelect.DefaultValue = "D";
    r->VINSelect.MinValue = "0";
    r->VINSelect.MaxValue = "Z";
    r->VINSelect.BottomButtons = {{102000900, "Go", false, true}};
    r->OESelect.Id = 103000000;
    return r;
}

// IsNumberBar and Title are left unset and still written, as false and "".
std::unique_ptr<UIBaseData> blockSelect() {
    auto r = std::make_unique<BlockSelectInfo>();
    r->VisualId = "0002000000000001";
    r->IsABCBar = true;
    r->IsYear = true;
    r->Items = {{201000001, "2019"}};
    r->BottomButtons = {{200000900, "Back", true, true}};  // focused, but bottom rows carry no Focus
    return r;
}

// The expected text has no BottomButtons inside Inputs: the button set on Inputs appears as the
// record's own top-level BottomButtons. Here Mask comes before MinValue, unlike in VINSelect.
std::unique_ptr<UIBaseData> inputBox() {
    auto r = std::make_unique<InputBoxInfo>();
    r->VisualId = "0003000000000002";
    r->Title = "Enter ID";
    r->Message = "ID length 8";
    r->Hex = "HEX";
    r->Dec = "DEC";
    r->Inputs.Id = 300020001;
    r->Inputs.InputLength = 8;
    r->Inputs.Mask = "M";
    r->Inputs.DefaultValue = "DV";
    r->Inputs.MinValue = "0x0";
    r->Inputs.MaxValue = "0xFFFFFFFF";
    r->Inputs.BottomButtons = {{300020002, "OK", true, true}};
    return r;
}

// FilePath is written before Message although it is assigned after it; both buttons are written
// with "Enable":true and no Focus.
std::unique_ptr<UIBaseData> messageBox() {
    auto r = std::make_unique<MessageBoxInfo>();
    r->VisualId = "0004000000000015";
    r->Message = "Connect the device";
    r->FilePath = "/v/pic.png";
    r->BottomButtons = {{400000001, "OK", false, true}, {400000002, "Cancel", false, true}};
    return r;
}

// Nothing but text is set, so BottomButtons must still be written as an empty list.
std::unique_ptr<UIBaseData> helpMessage() {
    auto r = std::make_unique<HelpMessageInfo>();
    r->VisualId = "0010000000000000";
    r->Title = "Learn";
    r->Message = "Step 1";
    return r;
}

// Progress and MaxValue are written as bare numbers (40, 100), while the other values here are
// quoted strings.
std::unique_ptr<UIBaseData> progress() {
    auto r = std::make_unique<ProgressInfo>();
    r->VisualId = "0006000100000000";
    r->Message = "Loading";
    r->Progress = 40;
    r->MaxValue = 100;
    r->FilePath = "plc_orange.png";
    r->BottomButtons = {{600010001, "Cancel", false, true}};
    return r;
}

// The wheel is written as Id, WheelPos, SensorState, ActivateId, SensorFreq, SensorPress,
// SensorTemprature, SensorBs, PressureType, BatteryType, whatever order it is filled in. Message
// entries write Id, Label and FilePath.
std::unique_ptr<UIBaseData> activeSensor() {
    auto r = std::make_unique<ActiveSensorInfo>();
    r->VisualId = "0007000000000000";
    r->Title = "Audi/A4/2019";
    r->ColumnWidthRatio = {30, 20, 20, 15, 15};
    r->WheelSelect = true;
    r->WheelType = 4;
    r->Message = {{1, "Trigger", "tire.png"}};
    r->TopButtons = {{700020001, "Activate", true, true}};
    ActivateWheelItem wheel;
    wheel.Id = 5;
    wheel.SensorState = true;
    wheel.ActivateId = "1A2B3C4D";
    wheel.SensorFreq = "433";
    wheel.SensorPress = "2.4";
    wheel.SensorTemprature = "25";
    wheel.SensorBs = "OK";
    wheel.WheelPos = 2;
    wheel.PressureType = 1;
    wheel.BatteryType = 3;
    r->Items = {wheel};
    r->BottomButtons = {{700020010, "Read", false, false}};
    return r;
}

// SensorState is never set on this wheel and is written false. SubButtons keep their Focus, unlike
// BottomButtons, and AutomaticId is a plain list of strings.
std::unique_ptr<UIBaseData> programSensor() {
    auto r = std::make_unique<ProgramSensorInfo>();
    r->VisualId = "0008000000000000";
    r->ColumnWidthRatio = {20, 40, 40};
    r->WheelSelect = true;
    r->WheelType = 1;
    r->TopButtons = {{700020001, "Activate", false, true}, {800020001, "Program", true, true}};
    ProgramWheelItem wheel;
    wheel.Id = 7;
    wheel.ProgramId = "12345678";
    wheel.ActivateId = "87654321";
    wheel.WheelPos = 1;
    r->Items = {wheel};
    r->BottomButtons = {{800020012, "Start", false, true}};
    r->SubButtons = {{800020009, "Auto", true, true}};
    r->AutomaticId = {"0A0B0C0D", "0E0F1011"};
    return r;
}

// ColumnWidthRatio is not set here and must appear as []; ComponentInfo keeps its angle brackets
// unescaped.
std::unique_ptr<UIBaseData> studyGuide() {
    auto r = std::make_unique<StudyGuideInfo>();
    r->VisualId = "0009000000000000";
    r->WheelSelect = true;
    r->WheelType = 2;
    r->TopButtons = {{900000001, "Guide", true, true}};
    r->ComponentInfo = "<b>Sensor</b>";
    r->SubTitle = "Relearn";
    r->Items = {{1, "Tool", "Yes"}};
    return r;
}

// TopButtons is never filled but is still written, as [].
std::unique_ptr<UIBaseData> supportVehicle() {
    auto r = std::make_unique<SupportVehicleInfo>();
    r->VisualId = "0010000100000000";
    r->ColumnWidthRatio = {25, 25, 50};
    r->WheelSelect = true;
    r->WheelType = 4;
    r->Items = {{1, "Audi", "A4", "2015-2019"}};
    r->BottomButtons = {{100100001, "Back", false, true}};
    return r;
}

// The item's -1 Id is not written: picture items carry only Label and Value, and VisualId and
// Title default to "".
std::unique_ptr<UIBaseData> picture() {
    auto r = std::make_unique<PictureInfo>();
    r->Items = {{-1, "Step 1", "step1.png"}};
    return r;
}

// Each expected text is one {"Data":{...}} object that starts with UIType, VisualId and Title,
// with no whitespace; adjacent raw string pieces join into one literal.
const WriteCase kWriteCases[] = {
    {"VehicleSelect", vehicleSelect,
     R"({"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000","Title":"",)"
     R"("TopButtons":[{"Id":101000001,"Label":"Manual","Enable":true,"Focus":true},)"
     R"({"Id":102000001,"Label":"VIN","Enable":true,"Focus":false}],)"
     R"("SellArea":[{"Id":1,"Label":"USA"},{"Id":2,"Label":"欧洲"}],"CurrentSellArea":"USA",)"
     R"("ManualSelect":{"Id":101000000,)"
     R"("Items":[{"Id":101000101,"Title":"Make","Label":"Audi","Enable":true}],)"
     R"("BottomButtons":[{"Id":101000900,"Label":"OK","Enable":false}]},)"
     R"("VINSelect":{"Id":102000000,"Label":"VIN","DefaultValue":"D","InputLength":17,"MinValue":"0",)"
     R"("MaxValue":"Z","Mask":"A","BottomButtons":[{"Id":102000900,"Label":"Go","Enable":true}]},)"
     R"("OESelect":{"Id":103000000,"Items":[],"BottomButtons":[]}}})"},
    {"BlockSelect", blockSelect,
     R"({"Data":{"UIType":"BlockSelect","VisualId":"0002000000000001","Title":"",)"
     R"("IsABCBar":true,"IsNumberBar":false,"IsYear":true,"Items":[{"Id":201000001,"Label":"2019"}],)"
     R"("BottomButtons":[{"Id":200000900,"Label":"Back","Enable":true}]}})"},
    {"InputBox", inputBox,
     R"({"Data":{"UIType":"InputBox","VisualId":"0003000000000002","Title":"Enter ID",)"
     R"("Message":"ID length 8","Hex":"HEX","Dec":"DEC",)"
     R"("Inputs":{"Id":300020001,"Label":"","DefaultValue":"DV","InputLength":8,"Mask":"M",)"
     R"("MinValue":"0x0","MaxValue":"0xFFFFFFFF"},)"
     R"("BottomButtons":[{"Id":300020002,"Label":"OK","Enable":true}]}})"},
    {"MessageBox", messageBox,
     R"({"Data":{"UIType":"MessageBox","VisualId":"0004000000000015","Title":"",)"
     R"("FilePath":"/v/pic.png","Message":"Connect the device",)"
     R"("BottomButtons":[{"Id":400000001,"Label":"OK","Enable":true},)"
     R"({"Id":400000002,"Label":"Cancel","Enable":true}]}})"},
    {"HelpMessage", helpMessage,
     R"({"Data":{"UIType":"HelpMessage","VisualId":"0010000000000000","Title":"Learn",)"
     R"("Message":"Step 1","BottomButtons":[]}})"},
    {"Progress", progress,
     R"({"Data":{"UIType":"Progress","VisualId":"0006000100000000","Title":"",)"
     R"("FilePath":"plc_orange.png","Message":"Loading","Progress":40,"MaxValue":100,)"
     R"("BottomButtons":[{"Id":600010001,"Label":"Cancel","Enable":true}]}})"},
    {"ActiveSensor", activeSensor,
     R"({"Data":{"UIType":"ActiveSensor","VisualId":"0007000000000000","Title":"Audi/A4/2019",)"
     R"("ColumnWidthRatio":[30,20,20,15,15],"WheelSelect":true,"WheelType":4,)"
     R"("Message":[{"Id":1,"Label":"Trigger","FilePath":"tire.png"}],)"
     R"("TopButtons":[{"Id":700020001,"Label":"Activate","Enable":true,"Focus":true}],)"
     R"("Items":[{"Id":5,"WheelPos":2,"SensorState":true,"ActivateId":"1A2B3C4D","SensorFreq":"433",)"
     R"("SensorPress":"2.4","SensorTemprature":"25","SensorBs":"OK","PressureType":1,"BatteryType":3}],)"
     R"("BottomButtons":[{"Id":700020010,"Label":"Read","Enable":false}]}})"},
    {"ProgramSensor", programSensor,
     R"({"Data":{"UIType":"ProgramSensor","VisualId":"0008000000000000","Title":"",)"
     R"("ColumnWidthRatio":[20,40,40],"WheelSelect":true,"WheelType":1,)"
     R"("TopButtons":[{"Id":700020001,"Label":"Activate","Enable":true,"Focus":false},)"
     R"({"Id":800020001,"Label":"Program","Enable":true,"Focus":true}],)"
     R"("Items":[{"Id":7,"WheelPos":1,"SensorState":false,"ProgramId":"12345678","ActivateId":"87654321"}],)"
     R"("BottomButtons":[{"Id":800020012,"Label":"Start","Enable":true}],)"
     R"("SubButtons":[{"Id":800020009,"Label":"Auto","Enable":true,"Focus":true}],)"
     R"("AutomaticId":["0A0B0C0D","0E0F1011"]}})"},
    {"StudyGuide", studyGuide,
     R"({"Data":{"UIType":"StudyGuide","VisualId":"0009000000000000","Title":"",)"
     R"("ColumnWidthRatio":[],"WheelSelect":true,"WheelType":2,)"
     R"("TopButtons":[{"Id":900000001,"Label":"Guide","Enable":true,"Focus":true}],)"
     R"("ComponentInfo":"<b>Sensor</b>","SubTitle":"Relearn",)"
     R"("Items":[{"Id":1,"Label":"Tool","Value":"Yes"}],"BottomButtons":[]}})"},
    {"SupportVehicle", supportVehicle,
     R"({"Data":{"UIType":"SupportVehicle","VisualId":"0010000100000000","Title":"",)"
     R"("ColumnWidthRatio":[25,25,50],"WheelSelect":true,"WheelType":4,"TopButtons":[],)"
     R"("Items":[{"Id":1,"Brand":"Audi","Model":"A4","Year":"2015-2019"}],)"
     R"("BottomButtons":[{"Id":100100001,"Label":"Back","Enable":true}]}})"},
    {"Picture", picture,
     R"({"Data":{"UIType":"Picture","VisualId":"","Title":"",)"
     R"("Items":[{"Label":"Step 1","Value":"step1.png"}],"BottomButtons":[]}})"},
};

class ScreenText : public testing::TestWithParam<WriteCase> {};

// The comparison is byte for byte, so key spelling, member order and any added spacing all fail
// it.
TEST_P(ScreenText, WritesMembersInOrder) {
    EXPECT_EQ(GetParam().build()->ToJson(), GetParam().expected);
}

// Mirrors the host: a plain UIBaseData must read the full text of any screen, ignoring the keys it
// does not know, to learn UIType before the record of that type is made.
TEST_P(ScreenText, HostReadsTypeThenRecord) {
    // The expected text is read, not the builder's output, so reading is checked even when writing
    // fails the other test.
    const std::string text = GetParam().expected;
    const std::unique_ptr<UIBaseData> sent = GetParam().build();

    UIBaseData base;
    ASSERT_TRUE(base.FromJson(text));
    EXPECT_EQ(base.UIType, GetParam().name);
    EXPECT_EQ(base.VisualId, sent->VisualId);
    EXPECT_EQ(base.Title, sent->Title);

    // The test requires a non-null record for every name in kWriteCases; that record must read the
    // text and write it back unchanged.
    const std::unique_ptr<UIBaseData> received = MakeScreenRecord(base.UIType);
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(received->FromJson(text));
    EXPECT_EQ(received->ToJson(), text);
}

// The case name becomes the test's suffix, so each name must stay a valid gtest name (letters,
// digits, underscores).
INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenText, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

// The qualified call skips virtual dispatch and shows that the sensor base class writes nothing
// even with a member set; only the full record writes text.
TEST(ScreenText, BaseRecordsWriteNothing) {
    EXPECT_EQ(UIBaseData().ToJson(), "");
    ActiveSensorInfo sensor;
    sensor.ColumnWidthRatio = {1};
    EXPECT_EQ(sensor.SensorBaseInfo::ToJson(), "");
}

// Defaults of an untouched record: nested Ids are -1, InputLength is 0, strings are "" and lists
// are [].
TEST(ScreenText, EmptyRecordWritesDefaults) {
    EXPECT_EQ(VehicleSelectInfo().ToJson(),
              R"({"Data":{"UIType":"VehicleSelect","VisualId":"","Title":"","TopButtons":[],"SellArea":[],)"
              R"("CurrentSellArea":"","ManualSelect":{"Id":-1,"Items":[],"BottomButtons":[]},)"
              R"("VINSelect":{"Id":-1,"Label":"","DefaultValue":"","InputLength":0,"MinValue":"",)"
              R"("MaxValue":"",)"
              R"("Mask":"","BottomButtons":[]},"OESelect":{"Id":-1,"Items":[],"BottomButtons":[]}}})");
}

// ---- escaping ------------------------------------------------------------------

struct EscapeCase {
    const char* name;
    // A std::string rather than a char pointer, so the EmbeddedNul case keeps its NUL through its
    // three-byte constructor.
    std::string text;
    // Written as it must appear inside the quotes of "Message".
    const char* written;  // the JSON string body between the quotes
};

const EscapeCase kEscapeCases[] = {
    {"Quote", "say \"hi\"", R"(say \"hi\")"},
    {"Backslash", "C:\\dir\\", R"(C:\\dir\\)"},
    {"ShortEscapes", "a\nb\tc\rd\be\ff", R"(a\nb\tc\rd\be\ff)"},
    {"OtherControls", "\x01-\x1f", R"(\u0001-\u001F)"},
    {"EmbeddedNul", std::string("a\0b", 3), R"(a\u0000b)"},
    {"SlashAndDelete", "</b>\x7f", "</b>\x7f"},
    {"Chinese", "胎压监测传感器", "胎压监测传感器"},
};

class LabelEscaping : public testing::TestWithParam<EscapeCase> {};

// The message is the only text set, so the whole record can be predicted around the escaped body;
// reading it back must restore the exact bytes, NUL included.
TEST_P(LabelEscaping, WritesStandardEscapesAndReadsBack) {
    HelpMessageInfo sent;
    sent.Message = GetParam().text;
    const std::string text = sent.ToJson();
    EXPECT_EQ(text, std::string(R"({"Data":{"UIType":"HelpMessage","VisualId":"","Title":"","Message":")") +
                        GetParam().written + R"(","BottomButtons":[]}})");

    HelpMessageInfo received;
    ASSERT_TRUE(received.FromJson(text));
    EXPECT_EQ(received.Message, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, LabelEscaping, testing::ValuesIn(kEscapeCases),
                         [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

}  // namespace
