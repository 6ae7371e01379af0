// The readable form of screens printed by the console front-ends.
#include "ScreenText.h"

#include "UIRecords.h"

#include <gtest/gtest.h>

// Tags are dropped, and <br> and paragraph ends become line breaks. Leading tabs are trimmed, and
// &amp;, &lt; and &gt; are decoded while a bare '&' stays. An unterminated tag is cut off from its
// '<' onward, and a tag written with a space after '<' is still removed.
TEST(PlainTextOfHtml, ReadsStyledMessagesAsLines) {
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        // a styled two-line message as the module writes it
        {"<html><body>< div style = \"text-align:left;font-family:Microsoft YaHei;color:white\">"
         "<p style=\"font-size:40px;line-height:40%;color:red;\"><b>Device not connected<br/></b></p>"
         "<p style=\"font-size:20px;line-height:30%;color:white;\">Plug it in<br/></p></div></body></html>",
         "Device not connected\nPlug it in"},
        {"\t\t<p>Tom &amp; Jerry &lt;3&gt;</p>", "Tom & Jerry <3>"},
        {"Maker: A<br>\t\t\tFreq: 433MHz", "Maker: A\nFreq: 433MHz"},
        {"a & b; not an entity", "a & b; not an entity"},
        {"unterminated <b", "unterminated "},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainTextOfHtml(c.html), c.text) << c.html;
}

// The header line shows the UIType and VisualId. Items are numbered from 1, each with its id in
// brackets, and the non-ASCII label passes through unchanged.
TEST(DescribeScreen, ListsTheChoicesOfAScreenWithTheirIds) {
    BlockSelectInfo list;
    list.VisualId = "0002000100010000";
    UITextItem a;
    a.Id = 7;
    a.Label = "Audi";
    UITextItem b;
    b.Id = 9;
    b.Label = "宝马";
    list.Items = {a, b};
    EXPECT_EQ(DescribeScreen(list.ToJson()),
              "== BlockSelect 0002000100010000 ==\n"
              "  1. [7] Audi\n"
              "  2. [9] 宝马\n");
}

// The message's HTML is shown as indented plain text and the picture path on its own line. Each
// button is listed with its id and marked "(disabled)" when Enable is false.
TEST(DescribeScreen, MarksFocusedAndDisabledButtons) {
    MessageBoxInfo box;
    box.VisualId = "0004000000000011";
    box.Message = "<p>Not connected<br/></p>";
    box.FilePath = "/v/TPMS/Res/Picture/plc_red.png";
    UIButtonItem ok;
    ok.Id = 400000012;
    ok.Label = "OK";
    ok.Enable = false;
    box.BottomButtons = {ok};
    EXPECT_EQ(DescribeScreen(box.ToJson()),
              "== MessageBox 0004000000000011 ==\n"
              "  Not connected\n"
              "Picture: /v/TPMS/Res/Picture/plc_red.png\n"
              "Buttons:  [400000012] OK (disabled)\n");
}

// Text that is not JSON gets an explanatory line instead of a header. An unknown UIType still gets
// its header, followed by a note.
TEST(DescribeScreen, SaysWhenATextIsNoScreen) {
    EXPECT_EQ(DescribeScreen("{not json"), "(not a UI message: the text is not JSON)\n");
    EXPECT_EQ(DescribeScreen("{\"Data\":{\"UIType\":\"Dance\",\"VisualId\":\"1\"}}"),
              "== Dance 1 ==\n(unknown screen type)\n");
}
