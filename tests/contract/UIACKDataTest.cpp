// The reply a view writes and the module's thread reads back into an object.
#include "UIRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The exact text of a default reply: every member written in this order, with Action 0, -1 for
// each button and item index, and SensorIdFormat "Hex".
constexpr const char* kUntouchedReply =
    R"({"Data":{"UIType":"","VisualId":"","Action":0,"Buttons":-1,"TopButtons":-1,"BottomButtons":-1,)"
    R"("SubButtons":-1,"Items":-1,"Inputs":"","SensorIdFormat":"Hex","BtnText":""}})";

// The defaults, checked member by member, for every test where nothing valid should be read.
void expectUntouched(const UIACKData& reply) {
    EXPECT_EQ(reply.UIType, "");
    EXPECT_EQ(reply.VisualId, "");
    EXPECT_EQ(reply.Action, 0);
    EXPECT_EQ(reply.Buttons, -1);
    EXPECT_EQ(reply.TopButtons, -1);
    EXPECT_EQ(reply.BottomButtons, -1);
    EXPECT_EQ(reply.SubButtons, -1);
    EXPECT_EQ(reply.Items, -1);
    EXPECT_EQ(reply.Inputs, "");
    EXPECT_EQ(reply.SensorIdFormat, "Hex");
    EXPECT_EQ(reply.BtnText, "");
}

TEST(UIACKData, UntouchedReplyWritesEveryMemberWithDefaults) {
    // The whole string is compared, so member order and the absence of blanks are part of the
    // contract.
    EXPECT_EQ(UIACKData().ToJson(), kUntouchedReply);
}

TEST(UIACKData, UntouchedReplyReadsBackAsDefaults) {
    UIACKData reply;
    ASSERT_TRUE(reply.FromJson(kUntouchedReply));
    expectUntouched(reply);
}

TEST(UIACKData, FilledReplyWritesAndReadsBack) {
    UIACKData sent;
    sent.UIType = "InputBox";
    sent.VisualId = "0003000000000002";
    // The written text below shows kActionPressed as 4.
    sent.Action = kActionPressed;
    sent.Buttons = 1;
    sent.TopButtons = 2;
    sent.BottomButtons = 300020002;
    sent.SubButtons = 4;
    sent.Items = 5;
    sent.Inputs = "1A2B3C4D";
    sent.SensorIdFormat = "Dec";
    // The expected text keeps the UTF-8 letters as they are and escapes only the quotes, so
    // non-ASCII labels pass through unchanged.
    sent.BtnText = "确定 \"OK\"";
    const std::string text = sent.ToJson();
    EXPECT_EQ(text,
              R"({"Data":{"UIType":"InputBox","VisualId":"0003000000000002","Action":4,"Buttons":1,)"
              R"("TopButtons":2,"BottomButtons":300020002,"SubButtons":4,"Items":5,"Inputs":"1A2B3C4D",)"
              R"("SensorIdFormat":"Dec","BtnText":"确定 \"OK\""}})");

    UIACKData received;
    ASSERT_TRUE(received.FromJson(text));
    EXPECT_EQ(received.UIType, sent.UIType);
    EXPECT_EQ(received.VisualId, sent.VisualId);
    EXPECT_EQ(received.Action, sent.Action);
    EXPECT_EQ(received.Buttons, sent.Buttons);
    EXPECT_EQ(received.TopButtons, sent.TopButtons);
    EXPECT_EQ(received.BottomButtons, sent.BottomButtons);
    EXPECT_EQ(received.SubButtons, sent.SubButtons);
    EXPECT_EQ(received.Items, sent.Items);
    EXPECT_EQ(received.Inputs, sent.Inputs);
    EXPECT_EQ(received.SensorIdFormat, sent.SensorIdFormat);
    EXPECT_EQ(received.BtnText, sent.BtnText);
}

// One case of mistyped members; name becomes the test's suffix.
struct MistypedCase {
    const char* name;
    const char* data;  // the members of "Data"
};

// Every member present, none of the type the reply reads it as.
const MistypedCase kMistyped[] = {
    {"Strings", R"("Action":"4","Buttons":"1","TopButtons":"2","BottomButtons":"3",)"
                R"("SubButtons":"4","Items":"5")"},
    {"Doubles", R"("Action":4.0,"Buttons":1.5,"TopButtons":2e0,"BottomButtons":-3.0,)"
                R"("SubButtons":0.0,"Items":1e9)"},
    {"Beyond32Bits", R"("Action":4294967300,"Buttons":2147483648,"TopButtons":-2147483649,)"
                     R"("BottomButtons":9223372036854775807,"SubButtons":18446744073709551615,"Items":1e30)"},
    {"TextsAsOthers", R"("UIType":1,"VisualId":true,"Inputs":12,"SensorIdFormat":null,"BtnText":["x"])"},
    {"NoMembers", ""},
};

class MistypedReply : public testing::TestWithParam<MistypedCase> {};

// Each case is syntactically valid JSON, so FromJson succeeds while each mistyped member keeps its
// default; integral doubles such as 4.0 and values past 32 bits are refused, not converted.
TEST_P(MistypedReply, KeepsDefaults) {
    UIACKData reply;
    // The case text is wrapped into {"Data":{...}}; the empty case gives an empty Data object.
    ASSERT_TRUE(reply.FromJson(std::string(R"({"Data":{)") + GetParam().data + "}}"));
    expectUntouched(reply);
}

// The lambda names each instance after its case, e.g.
// Members/MistypedReply.KeepsDefaults/Beyond32Bits.
INSTANTIATE_TEST_SUITE_P(Members, MistypedReply, testing::ValuesIn(kMistyped),
                         [](const testing::TestParamInfo<MistypedCase>& info) { return info.param.name; });

TEST(UIACKData, ReadsOnlyTheMembersPresent) {
    UIACKData reply;
    // Only Data's own members are read: the Action inside "Unknown" is ignored, and Action 5 reads
    // as kActionBack.
    ASSERT_TRUE(reply.FromJson(R"({"Data":{"BtnText":"Back","Action":5,"Unknown":{"Action":4}}})"));
    EXPECT_EQ(reply.Action, kActionBack);
    EXPECT_EQ(reply.BtnText, "Back");
    // Absent members keep their defaults even when others are read.
    EXPECT_EQ(reply.SensorIdFormat, "Hex");
    EXPECT_EQ(reply.Buttons, -1);
}

TEST(UIACKData, TextWithoutDataReadsAsDefaults) {
    UIACKData reply;
    // Members at the top level, outside "Data", are not read at all.
    ASSERT_TRUE(reply.FromJson(R"({"Action":4,"Buttons":3})"));
    expectUntouched(reply);
}

}  // namespace
