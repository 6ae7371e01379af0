// The transcript format itself: what a line means, which screens a step
// accepts, which reply an answer builds, and how a run reports the first
// difference.
#include "Transcript.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using transcript::Script;
using transcript::Step;

// The vehicle selection with the OE tab focused: make "Arden" chosen on the
// make-tree tab, nothing on the OE tab.
const char kSelectionOnOeTab[] =
    R"({"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000","Title":"",)"
    R"("TopButtons":[{"Id":101000000,"Label":"By vehicle","Enable":true,"Focus":false},)"
    R"({"Id":103000000,"Label":"By OE part","Enable":true,"Focus":true}],)"
    R"("SellArea":[{"Id":104000000,"Label":"USA"},{"Id":105000000,"Label":"Europe"}],)"
    R"("CurrentSellArea":"USA","ManualSelect":{"Id":101000000,"Items":[)"
    R"({"Id":100000101,"Title":"Make","Label":"Arden","Enable":true}],)"
    R"("BottomButtons":[{"Id":100000105,"Label":"Confirm","Enable":true}]},)"
    R"("OESelect":{"Id":103000000,"Items":[{"Id":100000301,"Title":"Make","Label":"","Enable":true},)"
    R"({"Id":100000302,"Title":"Part number","Label":"","Enable":false}],)"
    R"("BottomButtons":[{"Id":100000304,"Label":"Confirm","Enable":false}]}}})";

// A make list with an ABC bar and two choices, Arden with id 10 and Norvane with id 23.
const char kMakeList[] =
    R"({"Data":{"UIType":"BlockSelect","VisualId":"0002000100010000","Title":"","IsABCBar":true,)"
    R"("Items":[{"Id":10,"Label":"Arden"},{"Id":23,"Label":"Norvane"}],"BottomButtons":[]}})";

// A supported-vehicle list whose one item is chosen by brand, model and year joined with spaces,
// as "Arden Prairie 2015".
const char kSupportList[] =
    R"({"Data":{"UIType":"SupportVehicle","VisualId":"0010000100000000","Title":"Aurion>AR-1",)"
    R"("TopButtons":[{"Id":100001001,"Label":"Supported vehicles","Enable":true,"Focus":true}],)"
    R"("Items":[{"Id":7,"Brand":"Arden","Model":"Prairie","Year":"2015"}],)"
    R"("BottomButtons":[{"Id":100001002,"Label":"Open","Enable":true}]}})";

// A programming screen with one wheel item, a focused sub button and an AutomaticId list, for the
// sub, wheel and progress answers.
const char kProgramming[] =
    R"({"Data":{"UIType":"ProgramSensor","VisualId":"0008000000000000","Title":"T",)"
    R"("TopButtons":[{"Id":800010001,"Label":"Program","Enable":true,"Focus":true}],)"
    R"("Items":[{"Id":700010002,"ProgramId":"0001A2"}],)"
    R"("BottomButtons":[{"Id":800010012,"Label":"OK","Enable":true}],)"
    R"("SubButtons":[{"Id":800010009,"Label":"Enter ID","Enable":true,"Focus":true}],"AutomaticId":["AA"]}})";

// Parses a text of one step and returns that step; a parse failure fails the test, and a text with
// no steps yields a default Step.
Step ScreenStep(const std::string& lines) {
    Script script;
    std::string error;
    EXPECT_TRUE(transcript::Parse(lines, script, error)) << error;
    return script.steps.empty() ? Step() : script.steps.front();
}

TEST(TranscriptFormat, SettingsAndEveryKindOfStep) {
    Script script;
    std::string error;
    ASSERT_TRUE(transcript::Parse(R"(# a comment
locale de_DE
scenario scenarios/x.json
start stored {"Data":{"Brand":"A B","VisualId":"1/2/3"}}

screen VehicleSelect 0001000000000000   # trailing comment
  title ""
  button "Confirm" disabled unfocused
press bottom "Confirm" input "12 34" format Dec
nothing
unplug
device "set-wheel 0 - NA NA NA"
reply MessageBox 0004000000000007 action 4 bottom 400000007 text "a \"b\""
)",
                                  script, error))
        << error;
    // Setting lines fill the Script's fields instead of adding steps; start stored takes the whole
    // rest of the line as JSON, spaces inside strings included.
    EXPECT_EQ(script.locale, "de_DE");
    EXPECT_EQ(script.scenario, "scenarios/x.json");
    EXPECT_TRUE(script.fromStoredVehicle);
    EXPECT_EQ(script.storedVehicle, R"({"Data":{"Brand":"A B","VisualId":"1/2/3"}})");
    // The comment, the blank line and the settings make no steps, and the indented title and
    // button lines become the screen's two checks, so thirteen lines give six steps.
    ASSERT_EQ(script.steps.size(), 6u);
    EXPECT_EQ(script.steps[0].kind, Step::Kind::Screen);
    EXPECT_EQ(script.steps[0].line, 6);
    EXPECT_EQ(script.steps[0].checks.size(), 2u);
    EXPECT_EQ(script.steps[1].kind, Step::Kind::Answer);
    EXPECT_EQ(script.steps[1].answer.raw.Inputs, "12 34");
    EXPECT_EQ(script.steps[1].answer.raw.SensorIdFormat, "Dec");
    EXPECT_EQ(script.steps[2].kind, Step::Kind::NoScreen);
    EXPECT_EQ(script.steps[3].command, "unplug");
    EXPECT_EQ(script.steps[4].command, "set-wheel 0 - NA NA NA");
    // The bottom option fills BottomButtons, and the escaped quotes in the text come out as plain
    // quotes.
    EXPECT_EQ(script.steps[5].answer.raw.BottomButtons, 400000007);
    EXPECT_EQ(script.steps[5].answer.raw.BtnText, "a \"b\"");
}

TEST(TranscriptFormat, MistakesAreReportedWithTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"screen A B\nfrobnicate", "line 2: unknown keyword \"frobnicate\""},
        {"title \"x\"", "line 1: a check belongs under a screen line"},
        {"screen A B\n  title \"x", "line 2: a quote is not closed"},
        {"screen A B\n  field Progress {", "line 2: not a JSON value: {"},
        {"screen A\n", "line 1: screen needs a UIType and a VisualId"},
        {"press middle \"OK\"", "line 1: press top, bottom, sub or item, not \"middle\""},
        {"press bottom OK", "line 1: not a label or id: OK"},
        {"wheel left", "line 1: wheel needs a number"},
        {"reply A B action four", "line 1: action needs a number"},
        {"reply A B colour 4", "line 1: unknown option \"colour\""},
        {"start stored Arden", "line 1: start stored needs a JSON object"},
        {"screen A B\n  button \"OK\" shiny", "line 2: unexpected \"shiny\""},
        {"\"screen\" A B", "line 1: a line starts with a keyword, not a quoted text"},
    };
    // Each case parses into a fresh Script; Parse must fail and the error text must match exactly.
    for (const auto& c : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(transcript::Parse(c.text, script, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// MatchScreen returns an empty string on a match, or the first difference prefixed with the UIType
// and VisualId of the screen received; a wrong type or id is reported whole.
TEST(TranscriptMatch, ChecksPassOrSayWhatDiffers) {
    const struct {
        const char* message;
        const char* lines;
        const char* problem;  // "" when the screen matches
    } cases[] = {
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000", ""},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000001",
         "expected screen VehicleSelect 0001000000000001, got VehicleSelect 0001000000000000"},
        {kSelectionOnOeTab, "screen BlockSelect 0001000000000000",
         "expected screen BlockSelect 0001000000000000, got VehicleSelect 0001000000000000"},
        {"not json", "screen A B", "a message that is no screen"},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n title \"T\"",
         "VehicleSelect 0001000000000000: title is \"\""},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n field OESelect.Items.1.Enable false",
         ""},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n field SellArea.1.Id 104000000",
         "VehicleSelect 0001000000000000: SellArea.1.Id is 105000000"},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n field SellArea.2.Id 1",
         "VehicleSelect 0001000000000000: no SellArea.2.Id"},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n count SellArea 2", ""},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n count CurrentSellArea 2",
         "VehicleSelect 0001000000000000: no list CurrentSellArea"},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n contains CurrentSellArea \"US\"", ""},
        // Only the focused tab's page is on screen: its confirm button is disabled.
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n button \"Confirm\" disabled", ""},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n button \"Confirm\" enabled",
         "VehicleSelect 0001000000000000: button \"Confirm\" is disabled"},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n button \"By OE part\" focused", ""},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n button 101000000 focused",
         "VehicleSelect 0001000000000000: button 101000000 is not focused"},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n button \"Clear\"",
         "VehicleSelect 0001000000000000: no button \"Clear\""},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n item \"Make\" \"\" enabled", ""},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n item \"Make\" \"Arden\"",
         "VehicleSelect 0001000000000000: item \"Make\" shows \"\""},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n item \"Part number\" enabled",
         "VehicleSelect 0001000000000000: item \"Part number\" is disabled"},
        {kSelectionOnOeTab, "screen VehicleSelect 0001000000000000\n item \"Model\"",
         "VehicleSelect 0001000000000000: no item \"Model\" on the focused tab"},
        {kMakeList, "screen BlockSelect 0002000100010000\n choice \"Norvane\"", ""},
        {kMakeList, "screen BlockSelect 0002000100010000\n choice \"Nor\"",
         "BlockSelect 0002000100010000: no choice \"Nor\""},
        {kSupportList, "screen SupportVehicle 0010000100000000\n choice \"Arden Prairie 2015\"", ""},
        {kProgramming, "screen ProgramSensor 0008000000000000\n button \"Enter ID\" focused", ""},
        {kProgramming, "screen ProgramSensor 0008000000000000\n field AutomaticId [\"AA\"]", ""},
    };
    // Field paths index lists from zero: SellArea.1 is the second area, Europe with 105000000, and
    // SellArea.2 does not exist. contains accepts "US" within "USA", while choice needs the whole
    // label, so "Nor" fails.
    for (const auto& c : cases) {
        const std::string problem = transcript::MatchScreen(ScreenStep(c.lines), c.message);
        EXPECT_EQ(problem, c.problem) << c.lines;
    }
}

// BuildReply finds the named element on the shown screen and puts its id in the matching field;
// every other id stays -1. Press, choose and wheel use action 4, area 2, back 5 and progress 1.
// "Confirm" resolves to 100000304 on the focused OE tab rather than the make-tree page's
// 100000105. choose copies the label into BtnText on the BlockSelect ("Arden" for choose 10) but
// leaves it empty on the SupportVehicle list.
TEST(TranscriptReply, AnswersNameTheirElementOnTheShownScreen) {
    const struct {
        const char* shown;
        const char* line;
        int action, buttons, top, bottom, sub, items;
        const char* btnText;
    } cases[] = {
        {kSelectionOnOeTab, "press top \"By vehicle\"", 4, -1, 101000000, -1, -1, -1, ""},
        {kSelectionOnOeTab, "press bottom \"Confirm\"", 4, -1, -1, 100000304, -1, -1, ""},
        {kSelectionOnOeTab, "press item \"Part number\"", 4, 100000302, -1, -1, -1, -1, ""},
        {kSelectionOnOeTab, "press item 100000301", 4, 100000301, -1, -1, -1, -1, ""},
        {kSelectionOnOeTab, "area \"Europe\"", 2, -1, -1, -1, -1, 105000000, ""},
        {kSelectionOnOeTab, "back", 5, -1, -1, -1, -1, -1, ""},
        {kMakeList, "choose \"Norvane\"", 4, 23, -1, -1, -1, -1, "Norvane"},
        {kMakeList, "choose 10", 4, 10, -1, -1, -1, -1, "Arden"},
        {kSupportList, "choose \"Arden Prairie 2015\"", 4, 7, -1, -1, -1, -1, ""},
        {kProgramming, "press sub \"Enter ID\"", 4, -1, -1, -1, 800010009, -1, ""},
        {kProgramming, "wheel 700010002", 4, 700010002, -1, -1, -1, -1, ""},
        {kProgramming, "progress", 1, -1, -1, -1, -1, -1, ""},
    };
    for (const auto& c : cases) {
        const Step step = ScreenStep(c.line);
        UIACKData reply;
        std::string error;
        ASSERT_TRUE(transcript::BuildReply(step, c.shown, reply, error)) << c.line << ": " << error;
        // The expected record is built from the row, and each field is compared on its own so a
        // failure names the line.
        const UIACKData expected = [&] {
            UIACKData r;
            r.Action = c.action;
            r.Buttons = c.buttons;
            r.TopButtons = c.top;
            r.BottomButtons = c.bottom;
            r.SubButtons = c.sub;
            r.Items = c.items;
            r.BtnText = c.btnText;
            return r;
        }();
        EXPECT_EQ(reply.Action, expected.Action) << c.line;
        EXPECT_EQ(reply.Buttons, expected.Buttons) << c.line;
        EXPECT_EQ(reply.TopButtons, expected.TopButtons) << c.line;
        EXPECT_EQ(reply.BottomButtons, expected.BottomButtons) << c.line;
        EXPECT_EQ(reply.SubButtons, expected.SubButtons) << c.line;
        EXPECT_EQ(reply.Items, expected.Items) << c.line;
        EXPECT_EQ(reply.BtnText, expected.BtnText) << c.line;
        // No answer line here gives a format, so the reply keeps "Hex".
        EXPECT_EQ(reply.SensorIdFormat, "Hex") << c.line;
    }
}

// Each error names the missing element and the screen it was sought on; an empty shown message
// gives "no screen to answer" whatever the step.
TEST(TranscriptReply, AnElementNotOnTheScreenIsNoAnswer) {
    const struct {
        const char* shown;
        const char* line;
        const char* error;
    } cases[] = {
        // The make-tree page's items are hidden behind the focused OE tab.
        {kSelectionOnOeTab, "press item \"Model\"",
         "no item \"Model\" on the focused tab of VehicleSelect 0001000000000000"},
        {kSelectionOnOeTab, "press sub \"Enter ID\"",
         "no sub button \"Enter ID\" on VehicleSelect 0001000000000000"},
        {kSelectionOnOeTab, "area \"Mars\"", "no sales area \"Mars\" on VehicleSelect 0001000000000000"},
        {kMakeList, "choose \"Zeta\"", "no choice \"Zeta\" on BlockSelect 0002000100010000"},
        {"", "back", "no screen to answer"},
    };
    for (const auto& c : cases) {
        UIACKData reply;
        std::string error;
        EXPECT_FALSE(transcript::BuildReply(ScreenStep(c.line), c.shown, reply, error)) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
    }
}

// A raw reply ignores the shown screen: UIType and VisualId come from the line even though the
// make list is shown, and unnamed fields stay -1.
TEST(TranscriptReply, ARawReplyIsSentAsWritten) {
    UIACKData reply;
    std::string error;
    ASSERT_TRUE(transcript::BuildReply(
        ScreenStep("reply InputBox 0003000000000002 action 4 bottom 300020002 input \"1A2\" format Dec"),
        kMakeList, reply, error));
    EXPECT_EQ(reply.UIType, "InputBox");
    EXPECT_EQ(reply.VisualId, "0003000000000002");
    EXPECT_EQ(reply.Action, 4);
    EXPECT_EQ(reply.BottomButtons, 300020002);
    EXPECT_EQ(reply.Inputs, "1A2");
    EXPECT_EQ(reply.SensorIdFormat, "Dec");
    EXPECT_EQ(reply.Buttons, -1);
}

// A host that answers each reply with the screens listed for it.
class ListedHost : public transcript::Host {
public:
    // Hands out the queued screens in order and reports false once none are left.
    bool NextScreen(std::string& message, int) override {
        if (pending.empty()) return false;
        message = pending.front();
        pending.pop_front();
        return true;
    }
    // Records each reply as JSON, then releases the next listed batch of screens; once the batches
    // run out, a reply adds none.
    void SendReply(const UIACKData& reply) override {
        replies.push_back(reply.ToJson());
        if (!answers.empty()) {
            for (const std::string& screen : answers.front()) pending.push_back(screen);
            answers.pop_front();
        }
    }
    // Every command is recorded, and only "broken" fails.
    bool Device(const std::string& command) override {
        devices.push_back(command);
        return command != "broken";
    }

    std::deque<std::string> pending;
    std::deque<std::vector<std::string>> answers;
    std::vector<std::string> replies;  // as they cross to the module's thread
    std::vector<std::string> devices;
};

TEST(TranscriptRun, StopsAtTheFirstDifference) {
    const struct {
        const char* name;
        std::vector<std::string> first;
        std::vector<std::vector<std::string>> answers;
        const char* text;
        const char* failure;
    } cases[] = {
        {"passes",
         {kMakeList},
         {{kSelectionOnOeTab}},
         "screen BlockSelect 0002000100010000\nchoose \"Arden\"\nscreen VehicleSelect 0001000000000000\n",
         ""},
        {"screen missing",
         {},
         {},
         "screen BlockSelect 0002000100010000",
         "line 1: expected screen BlockSelect 0002000100010000, none came"},
        {"screen not named before the answer",
         {kMakeList, kMakeList},
         {},
         "screen BlockSelect 0002000100010000\nback",
         "line 2: unexpected screen BlockSelect 0002000100010000"},
        {"screen not named at the end",
         {kMakeList},
         {{kSelectionOnOeTab}},
         "screen BlockSelect 0002000100010000\nback",
         "end: unexpected screen VehicleSelect 0001000000000000"},
        {"nothing expected",
         {kMakeList},
         {{kMakeList}},
         "screen BlockSelect 0002000100010000\nback\nnothing",
         "line 3: unexpected screen BlockSelect 0002000100010000"},
        {"device failed", {}, {}, "device \"broken\"", "line 1: the device did not do \"broken\""},
        {"check failed",
         {kMakeList},
         {},
         "screen BlockSelect 0002000100010000\n choice \"Zeta\"",
         "line 1: BlockSelect 0002000100010000: no choice \"Zeta\""},
    };
    for (const auto& c : cases) {
        ListedHost host;
        // first holds the screens there before any reply; batch i of answers is released by the
        // i-th reply.
        host.pending.assign(c.first.begin(), c.first.end());
        host.answers.assign(c.answers.begin(), c.answers.end());
        Script script;
        std::string error;
        ASSERT_TRUE(transcript::Parse(c.text, script, error)) << c.name << ": " << error;
        EXPECT_EQ(transcript::Run(script, host), c.failure) << c.name;
    }
}

TEST(TranscriptRun, AnswersGoToTheModuleInOrderAndCarryTheScreenTheyAnswer) {
    ListedHost host;
    host.pending = {kMakeList};
    // The second reply releases an empty batch, so the nothing step after it passes.
    host.answers = {{kSelectionOnOeTab}, {}};
    Script script;
    std::string error;
    ASSERT_TRUE(transcript::Parse(R"(
screen BlockSelect 0002000100010000
choose "Arden"
screen VehicleSelect 0001000000000000
unplug
press bottom "Confirm"
nothing
)",
                                  script, error))
        << error;
    EXPECT_EQ(transcript::Run(script, host), "");
    // unplug is a device step, not a reply, so only the choose and the press cross.
    ASSERT_EQ(host.replies.size(), 2u);
    UIACKData first;
    UIACKData second;
    ASSERT_TRUE(first.FromJson(host.replies[0]) && second.FromJson(host.replies[1]));
    EXPECT_EQ(first.UIType, "BlockSelect");
    // choose "Arden" resolves to id 10 and carries the label in BtnText.
    EXPECT_EQ(first.Buttons, 10);
    EXPECT_EQ(first.BtnText, "Arden");
    // The press carries the VisualId of the vehicle selection it answers, and Confirm resolves to
    // the OE tab's button.
    EXPECT_EQ(second.VisualId, "0001000000000000");
    EXPECT_EQ(second.BottomButtons, 100000304);
    EXPECT_EQ(host.devices, (std::vector<std::string>{"unplug"}));
}

}  // namespace
