/*
 * Reads a line-based test script into a Script and plays it against a Host. Parse splits each line
 * into words with Tokenize, treats "start stored" lines on its own, and passes the words to
 * LineParser. LineParser appends Screen, NoScreen, Answer and Device steps and attaches check
 * lines to the Screen step directly above them. Run walks the steps in order: a Screen step waits
 * for a message and matches its UIType, VisualId and checks through the Screen wrapper and Verify.
 * An Answer step builds a reply from the last matched screen with BuildReply. A screen arriving
 * where none is named fails the run, and results are strings, empty on success.
 */
#include "Transcript.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace transcript {

namespace {

using rapidjson::Value;

// ---- reading the text ----------------------------------------------------------

struct Token {
    // The word with quotes removed and escapes applied.
    std::string text;
    // A quoted word is a label or a string value and can never be a keyword or a number.
    bool quoted = false;
};

// Splits a line into words; false when a quote is not closed.
bool Tokenize(const std::string& line, std::vector<Token>& tokens) {
    // Blanks separate words, and '#' outside quotes starts a comment to the end of the line.
    // Inside quotes, \n and \t become line feed and tab, and any other escaped character is kept,
    // so \" gives a quote. An unquoted word runs to the next blank, so a quote or '#' inside it is
    // literal; "a#b" is one word.
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token;
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash as the last character stays a backslash, and the quote is then left
                // unclosed.
                if (d == '\\' && i < line.size()) {
                    const char e = line[i++];
                    d = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
                token.text += d;
            }
            if (!closed) return false;
            tokens.push_back(std::move(token));
        } else {
            Token token;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                token.text += line[i++];
            }
            tokens.push_back(std::move(token));
        }
    }
    return true;
}

// The whole text must be a decimal number; for example "12x" fails. As usual for strtol, leading
// whitespace and a sign are accepted. Overflow, shown by errno or by a value outside int, fails.
// On failure value is left untouched.
bool ParseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
}

// A LABEL or ID word: quoted text is a label, an unquoted number an id.
bool TakeLabelOrId(const Token& token, std::string& label, int& id) {
    // A quoted word is always a label, even when it reads "12"; only an unquoted word can be an
    // id.
    if (token.quoted) {
        label = token.text;
        return true;
    }
    return ParseInt(token.text, id);
}

// The JSON text of a value word: quoted words are strings, others literals.
std::string JsonOfWord(const Token& token) {
    // Unquoted words pass through as literals such as 3, true or null; since a word has no blanks,
    // an object or array must be written without spaces. Quoted words are escaped into JSON
    // strings, so the word "3" becomes "\"3\"".
    if (!token.quoted) return token.text;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(token.text.c_str(), static_cast<rapidjson::SizeType>(token.text.size()));
    return buffer.GetString();
}

// Used to reject a bad field value while parsing, before any screen arrives.
bool ValidJson(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    return !document.HasParseError();
}

// Appends steps to the script it refers to and writes failures into the shared error text. number_
// holds the current line for messages and for each step's line.
class LineParser {
public:
    LineParser(Script& script, std::string& error) : script_(script), error_(error) {}

    bool Line(int number, const std::vector<Token>& t) {
        number_ = number;
        // Parse never passes an empty word list, so t[0] exists.
        const std::string& word = t[0].text;
        if (t[0].quoted) return Fail("a line starts with a keyword, not a quoted text");
        if (word == "locale") return Setting(t, script_.locale);
        if (word == "scenario") return Setting(t, script_.scenario);
        if (word == "start") return Start(t);
        if (word == "screen") return Screen(t);
        if (word == "title" || word == "field" || word == "count" || word == "contains" || word == "button" ||
            word == "item" || word == "choice") {
            return CheckLine(t);
        }
        // NoScreen asserts that no screen arrives for a while.
        if (word == "nothing") return Simple(t, Step::Kind::NoScreen);
        if (word == "unplug" || word == "plug") {
            if (!Simple(t, Step::Kind::Device)) return false;
            // unplug and plug become Device steps whose command is the keyword itself.
            script_.steps.back().command = word;
            return true;
        }
        if (word == "device") {
            if (t.size() != 2) return Fail("device needs one control line");
            Step step = NewStep(Step::Kind::Device);
            // Any single word is accepted as the control line and passed to the host unchanged.
            step.command = t[1].text;
            script_.steps.push_back(step);
            return true;
        }
        if (word == "press" || word == "choose" || word == "wheel" || word == "area" || word == "progress" ||
            word == "back" || word == "reply") {
            return AnswerLine(t);
        }
        return Fail("unknown keyword \"" + word + "\"");
    }

private:
    // Always returns false, so callers can write "return Fail(...)".
    bool Fail(const std::string& reason) {
        error_ = "line " + std::to_string(number_) + ": " + reason;
        return false;
    }

    Step NewStep(Step::Kind kind) const {
        Step step;
        step.kind = kind;
        step.line = number_;
        return step;
    }

    bool Simple(const std::vector<Token>& t, Step::Kind kind) {
        if (t.size() != 1) return Fail(t[0].text + " takes nothing more");
        script_.steps.push_back(NewStep(kind));
        return true;
    }

    bool Setting(const std::vector<Token>& t, std::string& value) {
        // A later line with the same keyword overwrites the earlier value.
        if (t.size() != 2) return Fail(t[0].text + " needs one value");
        value = t[1].text;
        return true;
    }

    bool Start(const std::vector<Token>& t) {
        // A bare "start" clears the stored-vehicle flag but leaves any stored JSON in place.
        // "start stored" lines never get here because Parse takes them out before tokenizing.
        if (t.size() == 1) {
            script_.fromStoredVehicle = false;
            return true;
        }
        return Fail("start takes nothing, or: stored {JSON}");
    }

    bool Screen(const std::vector<Token>& t) {
        // VisualId is kept as text and compared as text when the screen arrives.
        if (t.size() != 3) return Fail("screen needs a UIType and a VisualId");
        Step step = NewStep(Step::Kind::Screen);
        step.uiType = t[1].text;
        step.visualId = t[2].text;
        script_.steps.push_back(step);
        return true;
    }

    // enabled/disabled and focused/unfocused after position first.
    bool States(const std::vector<Token>& t, std::size_t first, Check& check, bool focusAllowed) {
        // Each state word sets 1 or 0 in the check, and a repeated word overwrites the earlier
        // one. Fields left at their defaults are skipped by Verify. Focus words are allowed only
        // for buttons.
        for (std::size_t i = first; i < t.size(); ++i) {
            const std::string& s = t[i].text;
            if (!t[i].quoted && (s == "enabled" || s == "disabled")) {
                check.enabled = s == "enabled";
            } else if (focusAllowed && !t[i].quoted && (s == "focused" || s == "unfocused")) {
                check.focused = s == "focused";
            } else {
                return Fail("unexpected \"" + s + "\"");
            }
        }
        return true;
    }

    bool CheckLine(const std::vector<Token>& t) {
        // A check attaches only to a Screen step that is the latest step, so a check after an
        // answer or device line is an error.
        if (script_.steps.empty() || script_.steps.back().kind != Step::Kind::Screen) {
            return Fail("a check belongs under a screen line");
        }
        const std::string& word = t[0].text;
        Check check;
        if (word == "title") {
            if (t.size() != 2) return Fail("title needs one text");
            check.kind = Check::Kind::Title;
            check.text = t[1].text;
        } else if (word == "field") {
            if (t.size() != 3) return Fail("field needs a path and a value");
            check.kind = Check::Kind::Field;
            check.path = t[1].text;
            // Validating here means Verify can parse the expected value when it runs.
            check.value = JsonOfWord(t[2]);
            if (!ValidJson(check.value)) return Fail("not a JSON value: " + t[2].text);
        } else if (word == "count") {
            if (t.size() != 3 || !ParseInt(t[2].text, check.count))
                return Fail("count needs a path and a number");
            check.kind = Check::Kind::Count;
            check.path = t[1].text;
        } else if (word == "contains") {
            if (t.size() != 3) return Fail("contains needs a path and a text");
            check.kind = Check::Kind::Contains;
            check.path = t[1].text;
            check.text = t[2].text;
        } else if (word == "button") {
            if (t.size() < 2 || !TakeLabelOrId(t[1], check.text, check.id))
                return Fail("button needs a label or id");
            check.kind = Check::Kind::Button;
            if (!States(t, 2, check, true)) return false;
        } else if (word == "item") {
            // The item title must be quoted. An optional second quoted word is the label the item
            // must show.
            if (t.size() < 2 || !t[1].quoted) return Fail("item needs its quoted title");
            check.kind = Check::Kind::Item;
            check.text = t[1].text;
            std::size_t next = 2;
            if (t.size() > 2 && t[2].quoted) {
                check.value = t[2].text;
                check.hasValue = true;
                next = 3;
            }
            if (!States(t, next, check, false)) return false;
        } else {
            // A choice check takes only a quoted label; ids are not accepted.
            if (t.size() != 2 || !t[1].quoted) return Fail("choice needs its quoted label");
            check.kind = Check::Kind::Choice;
            check.text = t[1].text;
        }
        script_.steps.back().checks.push_back(check);
        return true;
    }

    // input "TEXT", format F, text "TEXT" and, for reply, the id fields.
    bool Options(const std::vector<Token>& t, std::size_t first, UIACKData& reply, bool idFields) {
        for (std::size_t i = first; i < t.size(); i += 2) {
            if (i + 1 >= t.size()) return Fail("\"" + t[i].text + "\" needs a value");
            const std::string& key = t[i].text;
            const std::string& value = t[i + 1].text;
            int* field = nullptr;
            if (key == "input") {
                reply.Inputs = value;
            } else if (key == "format") {
                reply.SensorIdFormat = value;
            } else if (key == "text") {
                reply.BtnText = value;
            } else if (idFields && key == "action") {
                field = &reply.Action;
            } else if (idFields && key == "buttons") {
                field = &reply.Buttons;
            } else if (idFields && key == "top") {
                field = &reply.TopButtons;
            } else if (idFields && key == "bottom") {
                field = &reply.BottomButtons;
            } else if (idFields && key == "sub") {
                field = &reply.SubButtons;
            } else if (idFields && key == "items") {
                field = &reply.Items;
            } else {
                return Fail("unknown option \"" + key + "\"");
            }
            // The value of a numeric key must be a whole number; other values are taken verbatim.
            if (field != nullptr && !ParseInt(value, *field)) return Fail(key + " needs a number");
        }
        return true;
    }

    bool AnswerLine(const std::vector<Token>& t) {
        const std::string& word = t[0].text;
        Step step = NewStep(Step::Kind::Answer);
        Answer& answer = step.answer;
        if (word == "progress" || word == "back") {
            if (t.size() != 1) return Fail(word + " takes nothing more");
            // progress and back look up nothing on the screen; BuildReply only echoes the screen
            // and sets the action.
            answer.target = Answer::Target::None;
            answer.action = word == "progress" ? kActionProgressShown : kActionBack;
        } else if (word == "press") {
            if (t.size() < 3) return Fail("press needs top, bottom, sub or item and a label or id");
            const std::string& kind = t[1].text;
            if (kind == "top") {
                answer.target = Answer::Target::Top;
            } else if (kind == "bottom") {
                answer.target = Answer::Target::Bottom;
            } else if (kind == "sub") {
                answer.target = Answer::Target::Sub;
            } else if (kind == "item") {
                answer.target = Answer::Target::Item;
            } else {
                return Fail("press top, bottom, sub or item, not \"" + kind + "\"");
            }
            answer.action = kActionPressed;
            if (!TakeLabelOrId(t[2], answer.label, answer.id)) return Fail("not a label or id: " + t[2].text);
            // Options after the label may set input, format or text but no id fields.
            if (!Options(t, 3, answer.raw, false)) return false;
        } else if (word == "choose" || word == "area") {
            if (t.size() != 2 || !TakeLabelOrId(t[1], answer.label, answer.id)) {
                return Fail(word + " needs a label or id");
            }
            answer.target = word == "choose" ? Answer::Target::Choice : Answer::Target::Area;
            // choose presses a list entry; area changes the sales region and so sends the
            // selection-changed action.
            answer.action = word == "choose" ? kActionPressed : kActionSelectionChanged;
        } else if (word == "wheel") {
            // The wheel number is sent as Buttons without any lookup on the screen.
            if (t.size() != 2 || !ParseInt(t[1].text, answer.id)) return Fail("wheel needs a number");
            answer.target = Answer::Target::Wheel;
            answer.action = kActionPressed;
        } else {
            if (t.size() < 3) return Fail("reply needs a UIType and a VisualId");
            // The reply is stored as written and later sent as it stands, whatever screen was
            // shown.
            answer.target = Answer::Target::Raw;
            answer.raw.UIType = t[1].text;
            answer.raw.VisualId = t[2].text;
            if (!Options(t, 3, answer.raw, true)) return false;
        }
        script_.steps.push_back(step);
        return true;
    }

    Script& script_;
    std::string& error_;
    int number_ = 0;
};

// ---- reading a screen -------------------------------------------------------------

const Value* Member(const Value& object, const char* name) {
    // Gives null both for a value that is not an object and for a missing member.
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

// Gives an empty string for a missing or non-string value. The stored length is used, so embedded
// zero bytes are kept.
std::string StringOf(const Value* value) {
    return value != nullptr && value->IsString() ? std::string(value->GetString(), value->GetStringLength())
                                                 : std::string();
}

// Gives -1 by default for a missing or non-integer value.
int IntOf(const Value* value, int fallback = -1) {
    return value != nullptr && value->IsInt() ? value->GetInt() : fallback;
}

// A member of "Data" by a dotted path of names and list positions.
const Value* AtPath(const Value& data, const std::string& path) {
    // Splits the path at dots. On an array a numeric part is an index, and anything else is a
    // member name; for example "Items.2.Label" gives Data.Items[2].Label. An index out of range or
    // negative, or a missing name, yields null.
    const Value* at = &data;
    std::size_t start = 0;
    while (at != nullptr && start <= path.size()) {
        std::size_t dot = path.find('.', start);
        if (dot == std::string::npos) dot = path.size();
        const std::string part = path.substr(start, dot - start);
        int index = 0;
        if (at->IsArray() && ParseInt(part, index)) {
            at = index >= 0 && static_cast<rapidjson::SizeType>(index) < at->Size() ? &(*at)[index] : nullptr;
        } else {
            at = Member(*at, part.c_str());
        }
        // After the last part start passes path.size(), which ends the loop.
        start = dot + 1;
    }
    return at;
}

// Writes the value as compact JSON text for failure messages.
std::string JsonText(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// A screen as parsed for matching: the document and its "Data".
class Screen {
public:
    explicit Screen(const std::string& message) {
        document_.Parse(message.c_str(), message.size());
        if (!document_.HasParseError()) data_ = Member(document_, "Data");
        if (data_ != nullptr && !data_->IsObject()) data_ = nullptr;
    }
    bool Valid() const { return data_ != nullptr; }
    const Value& Data() const { return *data_; }
    std::string Text(const char* name) const { return StringOf(Member(*data_, name)); }

    // The vehicle selection's page of the focused tab: ManualSelect, VINSelect or OESelect.
    const Value* FocusedPage() const {
        // Takes the first tab whose Focus is boolean true, then the page among the three whose Id
        // equals that tab's Id. For example, with focused tab Id 2 and VINSelect.Id 2, the result
        // is VINSelect. No focused tab or no matching page gives null.
        const Value* tabs = Member(*data_, "TopButtons");
        if (tabs == nullptr || !tabs->IsArray()) return nullptr;
        for (const Value& tab : tabs->GetArray()) {
            const Value* focus = Member(tab, "Focus");
            if (focus == nullptr || !focus->IsBool() || !focus->GetBool()) continue;
            const int id = IntOf(Member(tab, "Id"));
            for (const char* page : {"ManualSelect", "VINSelect", "OESelect"}) {
                const Value* select = Member(*data_, page);
                if (select != nullptr && IntOf(Member(*select, "Id")) == id) return select;
            }
        }
        return nullptr;
    }

    // The button lists the screen shows, by kind ("top", "bottom", "sub"); all of them for "".
    std::vector<const Value*> ButtonLists(const std::string& kind) const {
        // Lists come in the order top, bottom, sub, so a search over all of them finds a top
        // button first.
        std::vector<const Value*> lists;
        auto add = [&lists](const Value* list) {
            if (list != nullptr && list->IsArray()) lists.push_back(list);
        };
        if (kind.empty() || kind == "top") add(Member(*data_, "TopButtons"));
        if (kind.empty() || kind == "bottom") {
            // On the vehicle selection, bottom buttons belong to each page, and only the focused
            // page's buttons count.
            if (Text("UIType") == "VehicleSelect") {
                const Value* page = FocusedPage();
                if (page != nullptr) add(Member(*page, "BottomButtons"));
            } else {
                add(Member(*data_, "BottomButtons"));
            }
        }
        if (kind.empty() || kind == "sub") add(Member(*data_, "SubButtons"));
        return lists;
    }

    const Value* FindButton(const std::string& kind, const std::string& label, int id) const {
        for (const Value* list : ButtonLists(kind)) {
            for (const Value& button : list->GetArray()) {
                // An empty label means match by id. Labels are compared exactly, case and markup
                // included, and the first match in list order wins.
                const bool match = label.empty() ? IntOf(Member(button, "Id")) == id
                                                 : StringOf(Member(button, "Label")) == label;
                if (match) return &button;
            }
        }
        return nullptr;
    }

    // A choice step of the vehicle selection's focused tab, by its title or id.
    const Value* FindItem(const std::string& title, int id) const {
        // Only the focused tab's page is searched, and titles must match exactly.
        const Value* page = FocusedPage();
        const Value* items = page != nullptr ? Member(*page, "Items") : nullptr;
        if (items == nullptr || !items->IsArray()) return nullptr;
        for (const Value& item : items->GetArray()) {
            const bool match =
                title.empty() ? IntOf(Member(item, "Id")) == id : StringOf(Member(item, "Title")) == title;
            if (match) return &item;
        }
        return nullptr;
    }

    // A list element by its label (list entries and relearn topics: "Label";
    // supported vehicles: "Brand Model Year") or id; its id and label.
    bool FindChoice(const std::string& label, int id, int& foundId, std::string& foundLabel) const {
        const Value* items = Member(*data_, "Items");
        if (items == nullptr || !items->IsArray()) return false;
        for (const Value& item : items->GetArray()) {
            std::string text = StringOf(Member(item, "Label"));
            // Entries with a Brand member are named "Brand Model Year"; for example "A", "B", "2"
            // give "A B 2". foundId and foundLabel are written only on a match.
            if (Member(item, "Brand") != nullptr) {
                text = StringOf(Member(item, "Brand")) + " " + StringOf(Member(item, "Model")) + " " +
                       StringOf(Member(item, "Year"));
            }
            const int itemId = IntOf(Member(item, "Id"));
            if (label.empty() ? itemId == id : text == label) {
                foundId = itemId;
                foundLabel = text;
                return true;
            }
        }
        return false;
    }

private:
    rapidjson::Document document_;
    const Value* data_ = nullptr;
};

bool BoolOf(const Value& object, const char* name, bool fallback) {
    const Value* value = Member(object, name);
    // Gives the fallback when the member is missing or not a boolean.
    return value != nullptr && value->IsBool() ? value->GetBool() : fallback;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Empty when the check holds, else what was found instead.
std::string Verify(const Screen& screen, const Check& check) {
    const Value& data = screen.Data();
    switch (check.kind) {
        case Check::Kind::Title: {
            const std::string title = screen.Text("Title");
            return title == check.text ? "" : "title is " + Quoted(title);
        }
        case Check::Kind::Field: {
            const Value* value = AtPath(data, check.path);
            if (value == nullptr) return "no " + check.path;
            rapidjson::Document expected;
            expected.Parse(check.value.c_str(), check.value.size());
            return *value == expected ? "" : check.path + " is " + JsonText(*value);
        }
        case Check::Kind::Count: {
            const Value* value = AtPath(data, check.path);
            if (value == nullptr || !value->IsArray()) return "no list " + check.path;
            const int size = static_cast<int>(value->Size());
            return size == check.count ? "" : check.path + " has " + std::to_string(size) + " elements";
        }
        case Check::Kind::Contains: {
            const Value* value = AtPath(data, check.path);
            if (value == nullptr || !value->IsString()) return "no text " + check.path;
            return StringOf(value).find(check.text) != std::string::npos
                       ? ""
                       : check.path + " lacks " + Quoted(check.text);
        }
        case Check::Kind::Button: {
            const Value* button = screen.FindButton("", check.text, check.id);
            const std::string name = check.text.empty() ? std::to_string(check.id) : Quoted(check.text);
            if (button == nullptr) return "no button " + name;
            const bool enabled = BoolOf(*button, "Enable", true);
            const bool focused = BoolOf(*button, "Focus", false);
            if (check.enabled != -1 && enabled != (check.enabled == 1)) {
                return "button " + name + (enabled ? " is enabled" : " is disabled");
            }
            if (check.focused != -1 && focused != (check.focused == 1)) {
                return "button " + name + (focused ? " is focused" : " is not focused");
            }
            return "";
        }
        case Check::Kind::Item: {
            const Value* item = screen.FindItem(check.text, -1);
            if (item == nullptr) return "no item " + Quoted(check.text) + " on the focused tab";
            // The item's shown Label is compared only when the check gave one.
            const std::string label = StringOf(Member(*item, "Label"));
            if (check.hasValue && label != check.value)
                return "item " + Quoted(check.text) + " shows " + Quoted(label);
            const bool enabled = BoolOf(*item, "Enable", true);
            if (check.enabled != -1 && enabled != (check.enabled == 1)) {
                return "item " + Quoted(check.text) + (enabled ? " is enabled" : " is disabled");
            }
            return "";
        }
        case Check::Kind::Choice: {
            int id = -1;
            std::string label;
            // A choice check always looks up by label, never by id.
            return screen.FindChoice(check.text, -1, id, label) ? "" : "no choice " + Quoted(check.text);
        }
    }
    // Reached only for a kind outside the enum.
    return "";
}

}  // namespace

bool Parse(const std::string& text, Script& script, std::string& error) {
    // The script is reset first, so a failed parse leaves only the steps read before the bad line.
    script = Script{};
    LineParser parser(script, error);
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::vector<Token> tokens;
    while (std::getline(lines, line)) {
        ++number;
        // The stored vehicle is a JSON text: the rest of the line as it stands.
        const std::size_t stored = line.find("start stored ");
        // The line counts only when "start stored " is its first word. The rest after those 13
        // characters is trimmed; for example `  start stored {"Make":"X"}` keeps `{"Make":"X"}`.
        // Beyond its opening brace and length the JSON is not checked here, and '#' in it is not a
        // comment.
        if (stored != std::string::npos && line.find_first_not_of(" \t") == stored) {
            std::string json = line.substr(stored + 13);
            json.erase(0, json.find_first_not_of(" \t"));
            json.erase(json.find_last_not_of(" \t\r") + 1);
            if (json.size() < 2 || json.front() != '{') {
                error = "line " + std::to_string(number) + ": start stored needs a JSON object";
                return false;
            }
            script.fromStoredVehicle = true;
            script.storedVehicle = json;
            continue;
        }
        if (!Tokenize(line, tokens)) {
            error = "line " + std::to_string(number) + ": a quote is not closed";
            return false;
        }
        // Blank and comment-only lines add nothing.
        if (tokens.empty()) continue;
        if (!parser.Line(number, tokens)) return false;
    }
    return true;
}

bool ParseFile(const std::string& path, Script& script, std::string& error) {
    // Bytes are read as they stand. Carriage returns at line ends are skipped by Tokenize and
    // trimmed from stored JSON.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!Parse(text.str(), script, error)) {
        // The file path is put in front of the line-numbered parse error.
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string Describe(const std::string& message) {
    const Screen screen(message);
    // A non-screen message is shown by its first 80 characters.
    if (!screen.Valid()) return "a message that is no screen: " + message.substr(0, 80);
    std::string text = screen.Text("UIType") + " " + screen.Text("VisualId");
    const std::string title = screen.Text("Title");
    // The result reads as UIType, VisualId and the quoted title when there is one.
    if (!title.empty()) text += " " + Quoted(title);
    return text;
}

std::string MatchScreen(const Step& step, const std::string& message) {
    const Screen screen(message);
    if (!screen.Valid()) return "a message that is no screen";
    // Type and id are matched first, then the checks in script order; the first failing check is
    // reported.
    if (screen.Text("UIType") != step.uiType || screen.Text("VisualId") != step.visualId) {
        return "expected screen " + step.uiType + " " + step.visualId + ", got " + Describe(message);
    }
    for (const Check& check : step.checks) {
        const std::string problem = Verify(screen, check);
        if (!problem.empty()) return Describe(message) + ": " + problem;
    }
    return "";
}

bool BuildReply(const Step& step, const std::string& shownScreen, UIACKData& reply, std::string& error) {
    const Answer& answer = step.answer;
    // A raw reply needs no shown screen and is sent exactly as written.
    if (answer.target == Answer::Target::Raw) {
        reply = answer.raw;
        return true;
    }
    const Screen screen(shownScreen);
    // shown is empty until a Screen step has matched, so an answer before any screen fails here.
    if (!screen.Valid()) {
        error = "no screen to answer";
        return false;
    }
    reply = UIACKData();
    reply.UIType = screen.Text("UIType");
    reply.VisualId = screen.Text("VisualId");
    reply.Action = answer.action;
    // Only input and format options are carried into a built reply.
    reply.Inputs = answer.raw.Inputs;
    reply.SensorIdFormat = answer.raw.SensorIdFormat;
    const std::string name = answer.label.empty() ? std::to_string(answer.id) : Quoted(answer.label);
    switch (answer.target) {
        case Answer::Target::Top:
        case Answer::Target::Bottom:
        case Answer::Target::Sub: {
            const char* kind = answer.target == Answer::Target::Top      ? "top"
                               : answer.target == Answer::Target::Bottom ? "bottom"
                                                                         : "sub";
            const Value* button = screen.FindButton(kind, answer.label, answer.id);
            if (button == nullptr) {
                error = std::string("no ") + kind + " button " + name + " on " + Describe(shownScreen);
                return false;
            }
            // The id comes from the screen's button, so pressing by label sends the id the screen
            // assigned.
            const int id = IntOf(Member(*button, "Id"));
            (answer.target == Answer::Target::Top      ? reply.TopButtons
             : answer.target == Answer::Target::Bottom ? reply.BottomButtons
                                                       : reply.SubButtons) = id;
            return true;
        }
        case Answer::Target::Item: {
            const Value* item = screen.FindItem(answer.label, answer.id);
            if (item == nullptr) {
                error = "no item " + name + " on the focused tab of " + Describe(shownScreen);
                return false;
            }
            reply.Buttons = IntOf(Member(*item, "Id"));
            return true;
        }
        case Answer::Target::Choice: {
            std::string label;
            // FindChoice writes the found id straight into Buttons.
            if (!screen.FindChoice(answer.label, answer.id, reply.Buttons, label)) {
                error = "no choice " + name + " on " + Describe(shownScreen);
                return false;
            }
            // Only the list screens send the choice's text along.
            if (reply.UIType == "BlockSelect") reply.BtnText = label;
            return true;
        }
        case Answer::Target::Area: {
            const Value* areas = Member(screen.Data(), "SellArea");
            if (areas != nullptr && areas->IsArray()) {
                for (const Value& area : areas->GetArray()) {
                    const int id = IntOf(Member(area, "Id"));
                    // A sales area is matched by its exact Label or by its id; the id goes into
                    // Items.
                    const bool match = answer.label.empty() ? id == answer.id
                                                            : StringOf(Member(area, "Label")) == answer.label;
                    if (match) {
                        reply.Items = id;
                        return true;
                    }
                }
            }
            error = "no sales area " + name + " on " + Describe(shownScreen);
            return false;
        }
        case Answer::Target::Wheel:
            // A wheel answer sends the script's number without checking the screen.
            reply.Buttons = answer.id;
            return true;
        default:
            // progress and back carry only the echoed screen identity and their action.
            return true;
    }
}

std::string Run(const Script& script, Host& host) {
    std::string shown;
    // Runs the script and discards the last shown screen.
    return Run(script, host, shown);
}

std::string Run(const Script& script, Host& host, std::string& shown) {
    // Formats a failure with the line of the step that failed.
    auto at = [](const Step& step, const std::string& reason) {
        return "line " + std::to_string(step.line) + ": " + reason;
    };
    // Every screen the module sends must be named before the next answer.
    auto unexpected = [&host](std::string& message) { return host.NextScreen(message, 0); };
    for (const Step& step : script.steps) {
        std::string message;
        switch (step.kind) {
            case Step::Kind::Screen: {
                if (!host.NextScreen(message, kScreenWaitMs)) {
                    return at(step, "expected screen " + step.uiType + " " + step.visualId + ", none came");
                }
                const std::string problem = MatchScreen(step, message);
                if (!problem.empty()) return at(step, problem);
                // The matched message becomes the basis for every answer until the next Screen
                // step matches.
                shown = message;
                break;
            }
            case Step::Kind::NoScreen:
                // Fails when any screen arrives within the quiet wait.
                if (host.NextScreen(message, kQuietWaitMs))
                    return at(step, "unexpected screen " + Describe(message));
                break;
            case Step::Kind::Answer: {
                if (unexpected(message)) return at(step, "unexpected screen " + Describe(message));
                UIACKData reply;
                std::string error;
                // The reply is built from the last matched screen, not from the message just read.
                if (!BuildReply(step, shown, reply, error)) return at(step, error);
                host.SendReply(reply);
                break;
            }
            case Step::Kind::Device:
                if (unexpected(message)) return at(step, "unexpected screen " + Describe(message));
                // A false result from the host fails the run with the command named.
                if (!host.Device(step.command))
                    return at(step, "the device did not do \"" + step.command + "\"");
                break;
        }
    }
    std::string message;
    // After the last step, one more screen within the quiet wait fails the run; otherwise the
    // empty result means success.
    if (host.NextScreen(message, kQuietWaitMs)) return "end: unexpected screen " + Describe(message);
    return "";
}

}  // namespace transcript
