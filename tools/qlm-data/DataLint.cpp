/*
 * Checks a Vehicles tree file by file and reports every problem as a line in errors_, in the form
 * "file: path: message". CheckTree drives the run. It reads and unscrambles each menu file, then
 * walks its JSON through CheckMenuText, CheckLevel, CheckNode and CheckRecord, and stores what it
 * learns in that file's MenuFacts: vehicles, OE vehicles, learn ids, library entries and LF/RF
 * pairs. Text tables go through CheckTextText and CheckCatalog, which fill learnTextsByFile_.
 * CheckAcrossFiles and CheckLibraryUses read those collected facts, so they must run after the
 * menu and text checks. A problem is recorded and checking goes on, so one run lists as many
 * faults as it can reach.
 */
#include "DataLint.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "ActivateManager.h"
#include "DataFormat.h"
#include "FileIO.h"
#include "JsonText.h"
#include "KstArchive.h"
#include "ProgramManager.h"
#include "ScrambledFile.h"
#include "TextCatalog.h"
#include "VinTable.h"

namespace {

// Depth of the model-year or OE-vehicle level, where "children" holds a record instead of a node
// array. It sizes NodeContext::names, and levels run 1..kLeafLevel.
constexpr int kLeafLevel = 3;
// Upper bound for a record's IDLen. The lower bound of 1 is written in CheckRecord.
constexpr int kMaxIdLength = 8;  // hex digits of a 32-bit sensor ID

// Both spellings count as "no value" for the learn keys. Other "None" tests in CheckRecord compare
// the exact string "None".
bool IsNone(const std::string& value) {
    return value == "None" || value == "NONE";
}

// Shortens a text for a message. A 50-character text shows its first 40 characters plus "...",
// inside quotes. The text is not escaped, so a quote inside it shows as it is.
std::string Quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return "\"" + text + "\"";
    return "\"" + text.substr(0, kShown) + "...\"";
}

// Counts the non-empty pieces between line feeds, the way the module splits a text into lines. The
// loop runs while start <= size, so the piece after the last '\n' is also looked at. For example,
// "a\n\nb\n" splits into "a", "", "b", "" and counts 2. An empty text counts 0.
std::size_t CountLines(const std::string& text) {
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) ++lines;
        start = end + 1;
    }
    return lines;
}

// Matches by strcmp, which stops at the first zero byte of the JSON key. CheckRecord therefore
// also compares lengths, so a key such as "Brand" followed by a zero and more bytes is not taken
// for "Brand". The result points into the constexpr kRecordKeys array.
const dataformat::RecordKey* FindRecordKey(const char* name) {
    for (const auto& key : dataformat::kRecordKeys) {
        if (std::strcmp(key.name, name) == 0) return &key;
    }
    return nullptr;
}

// Exact, case-sensitive match against kWheelLayouts. "4 Wheel", for example, is unknown.
bool IsKnownLayout(const std::string& wheels) {
    for (const char* layout : dataformat::kWheelLayouts) {
        if (wheels == layout) return true;
    }
    return false;
}

// Exact match against the module's locale list. CheckTree uses it to accept a text file name only
// when it is "<locale>.cbf".
bool IsKnownLocale(const std::string& locale) {
    for (const char* known : dataformat::kLocales) {
        if (locale == known) return true;
    }
    return false;
}

// Yields an empty string both for an absent key and for a non-string value. CheckRecord calls it
// on record keys only after it has confirmed that every key is present with the right type.
std::string MemberString(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::string();
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

}  // namespace

// What the walk of one menu document carries from node to node.
struct DataLint::NodeContext {
    // Make, OE or Unknown. With Unknown, the global-id checks are skipped and no vehicle facts are
    // recorded.
    Tree tree = Tree::Unknown;
    // The MenuFacts entry of the file being walked. CheckNode and CheckRecord add vehicles, learn
    // ids and library uses to it.
    MenuFacts* facts = nullptr;
    // names[level - 1] is written by CheckNode before it descends. At the leaf, names[0..2]
    // therefore hold the make, model and year texts of the current path.
    std::string names[kLeafLevel];                             // texts of the nodes on the current path
    // Indexed directly by level, so slot 0 stays unused. Each map keeps the path of the first node
    // seen with an id, and that path is quoted when a later node repeats the id.
    std::map<int64_t, std::string> globalIds[kLeafLevel + 1];  // level -> id -> first path
};

// Accepts exactly one area letter followed by kVinTableSuffix. "UVINTable.cbf" (12 + 1 characters)
// yields 'U' when U is a sales area. A wrong length or an unknown first letter yields '\0', which
// CheckTree reads as "not a VIN table".
char DataLint::AreaOfVinTableName(const std::string& fileName) {
    const std::string suffix = dataformat::kVinTableSuffix;
    if (fileName.size() != suffix.size() + 1 || fileName.compare(1, std::string::npos, suffix) != 0) return '\0';
    for (const auto& area : dataformat::kAreas) {
        if (fileName[0] == area.letter) return area.letter;
    }
    return '\0';
}

// makeTreeText is the already unscrambled make tree of the table's area, or empty when that tree
// is absent or unreadable. The table itself is scrambled with the menu key.
void DataLint::CheckVinTableBytes(const std::string& fileName, const std::string& bytes,
                                  const std::string& makeTreeText) {
    const std::string text = UnscrambleChecked(fileName, bytes, ScrambledFile::Kind::Menu);
    rapidjson::Document doc;
    std::string error;
    if (!jsontext::Parse(text, doc, error)) {
        Error(fileName, "", error);
        return;
    }
    if (!doc.IsObject()) {
        Error(fileName, "", std::string("expected an object, found ") + jsontext::TypeName(doc));
        return;
    }
    // Make id -> its model ids, from the area's make tree.
    std::map<int, std::set<int>> tree;
    // Only the first two levels of the make tree are read: make ids and their model ids. Nodes
    // with a missing or non-integer id are skipped here, since the menu check reports them.
    rapidjson::Document treeDoc;
    // Without a usable tree, the map stays empty and checking goes on. The make and model
    // membership checks below then stay silent, because they are guarded by tree.empty() and
    // tree.count().
    if (makeTreeText.empty() || !jsontext::Parse(makeTreeText, treeDoc, error) || !treeDoc.IsArray()) {
        Error(fileName, "", "the area has no readable make tree for the table to name");
    } else {
        for (const auto& make : treeDoc.GetArray()) {
            if (!make.IsObject() || !make.HasMember("id") || !make["id"].IsInt()) continue;
            // Every make gets an entry even when it has no children, so it still counts as a make.
            // Any model named under it is then reported.
            std::set<int>& models = tree[make["id"].GetInt()];
            const auto children = make.FindMember("children");
            if (children == make.MemberEnd() || !children->value.IsArray()) continue;
            for (const auto& model : children->value.GetArray()) {
                if (model.IsObject() && model.HasMember("id") && model["id"].IsInt()) models.insert(model["id"].GetInt());
            }
        }
    }
    // Both flags must be present and JSON booleans. Each absent or mistyped flag gives its own
    // error.
    for (const char* flag : {"checkDigit", "yearByPosition7"}) {
        const auto member = doc.FindMember(flag);
        if (member == doc.MemberEnd() || !member->value.IsBool()) Error(fileName, flag, "expected true or false");
    }
    for (auto m = doc.MemberBegin(); m != doc.MemberEnd(); ++m) {
        const std::string key(m->name.GetString(), m->name.GetStringLength());
        if (key != "checkDigit" && key != "yearByPosition7" && key != "manufacturers") {
            Error(fileName, key, "unknown key");
        }
    }
    const auto list = doc.FindMember("manufacturers");
    if (list == doc.MemberEnd() || !list->value.IsArray()) {
        Error(fileName, "manufacturers", "expected an array of manufacturers");
        return;
    }
    // Only WMIs that pass IsWmi are recorded. A malformed WMI is reported once, for its form, and
    // never also as a repeat.
    std::set<std::string> wmis;
    for (rapidjson::SizeType i = 0; i < list->value.Size(); ++i) {
        const std::string path = "manufacturers[" + std::to_string(i) + "]";
        const rapidjson::Value& entry = list->value[i];
        if (!entry.IsObject()) {
            Error(fileName, path, "expected a manufacturer object");
            continue;
        }
        const auto wmi = entry.FindMember("wmi");
        const std::string wmiText = wmi != entry.MemberEnd() && wmi->value.IsString()
                                        ? std::string(wmi->value.GetString(), wmi->value.GetStringLength())
                                        : std::string();
        if (!VinTable::IsWmi(wmiText)) {
            Error(fileName, path + ".wmi", "expected three VIN characters (digits, capitals without I, O, Q)");
        } else if (!wmis.insert(wmiText).second) {
            // The first entry of a repeated WMI is kept. The message names the later one.
            Error(fileName, path + ".wmi", Quoted(wmiText) + " is listed twice; the module takes the first");
        }
        const auto make = entry.FindMember("make");
        // Stays 0 when "make" is absent or not an integer. The model check at the descriptors then
        // runs only if the map happens to hold make 0.
        int makeId = 0;
        if (make == entry.MemberEnd() || !make->value.IsInt()) {
            Error(fileName, path + ".make", "expected the id of a make");
        } else {
            makeId = make->value.GetInt();
            if (!tree.empty() && !tree.count(makeId)) {
                Error(fileName, path + ".make", std::to_string(makeId) + " is no make of the area's make tree");
            }
        }
        const auto descriptors = entry.FindMember("descriptors");
        // "descriptors" is optional. A manufacturer without it has only its wmi and make checked.
        if (descriptors == entry.MemberEnd()) continue;
        if (!descriptors->value.IsArray()) {
            Error(fileName, path + ".descriptors", "expected an array of descriptor patterns");
            continue;
        }
        for (rapidjson::SizeType d = 0; d < descriptors->value.Size(); ++d) {
            const std::string itemPath = path + ".descriptors[" + std::to_string(d) + "]";
            const rapidjson::Value& item = descriptors->value[d];
            if (!item.IsObject()) {
                Error(fileName, itemPath, "expected a descriptor object");
                continue;
            }
            const auto pattern = item.FindMember("pattern");
            if (pattern == item.MemberEnd() || !pattern->value.IsString() ||
                !VinTable::IsPattern(std::string(pattern->value.GetString(), pattern->value.GetStringLength()))) {
                Error(fileName, itemPath + ".pattern", "expected 1 to 5 VIN characters or \"*\"");
            }
            const auto model = item.FindMember("model");
            if (model == item.MemberEnd() || !model->value.IsInt()) {
                Error(fileName, itemPath + ".model", "expected the id of a model");
            } else if (tree.count(makeId) && !tree[makeId].count(model->value.GetInt())) {
                Error(fileName, itemPath + ".model",
                      std::to_string(model->value.GetInt()) + " is no model of make " + std::to_string(makeId));
            }
        }
    }
}

// Accepts the eleven-character form <area><language>Menu.cbf. "EZOMenu.cbf" gives Tree::Oe when E
// is a sales area. A wrong length, area, language or tree letter gives Unknown, and so does
// "UVINTable.cbf" by its length.
DataLint::Tree DataLint::TreeOfFileName(const std::string& fileName) {
    if (fileName.size() != std::strlen("UENMenu.cbf") ||
        fileName.compare(3, std::string::npos, "Menu.cbf") != 0) {
        return Tree::Unknown;
    }
    bool knownArea = false;
    for (const auto& area : dataformat::kAreas) knownArea = knownArea || fileName[0] == area.letter;
    // The same two letters as dataformat::kLanguageLetters, written out.
    const bool knownLanguage = fileName[1] == 'E' || fileName[1] == 'Z';
    if (!knownArea || !knownLanguage) return Tree::Unknown;
    if (fileName[2] == dataformat::kMakeTreeLetter) return Tree::Make;
    if (fileName[2] == dataformat::kOeTreeLetter) return Tree::Oe;
    return Tree::Unknown;
}

// The message becomes "file: path: message", or "file: message" when path is empty. Errors are
// kept in the order they are found.
void DataLint::Error(const std::string& file, const std::string& path, const std::string& message) {
    std::string line = file + ": ";
    if (!path.empty()) line += path + ": ";
    errors_.push_back(line + message);
}

// The text the module would see; a zero byte that cuts it short is an error.
std::string DataLint::UnscrambleChecked(const std::string& fileName, const std::string& bytes,
                                        ScrambledFile::Kind kind) {
    // Unscramble stops at the first zero byte, so text.size() is that byte's offset. The cut text
    // is returned, so every later check sees exactly what the module reads.
    bool zeroFound = false;
    const std::string text = ScrambledFile::Unscramble(bytes, kind, &zeroFound);
    if (zeroFound) {
        Error(fileName, "",
              "zero byte at offset " + std::to_string(text.size()) + " hides the rest of the file");
    }
    return text;
}

void DataLint::CheckMenuBytes(const std::string& fileName, const std::string& bytes, Tree tree) {
    CheckMenuText(fileName, UnscrambleChecked(fileName, bytes, ScrambledFile::Kind::Menu), tree);
}

void DataLint::CheckTextBytes(const std::string& fileName, const std::string& locale,
                              const std::string& bytes) {
    CheckTextText(fileName, locale, UnscrambleChecked(fileName, bytes, ScrambledFile::Kind::Text));
}

// The facts entry is created and reset before parsing. A file that fails to parse still leaves an
// empty entry with its tree kind, and rechecking the same name replaces the earlier facts.
void DataLint::CheckMenuText(const std::string& fileName, const std::string& text, Tree tree) {
    MenuFacts& facts = menus_[fileName];
    facts = MenuFacts();
    facts.tree = tree;

    rapidjson::Document doc;
    std::string error;
    if (!jsontext::Parse(text, doc, error)) {
        Error(fileName, "", error);
        return;
    }
    if (!doc.IsArray()) {
        Error(fileName, "",
              std::string("expected an array of nodes at the root, found ") + jsontext::TypeName(doc));
        return;
    }
    // A fresh context per document: global id uniqueness is checked within one file, never across
    // files.
    NodeContext context;
    context.tree = tree;
    context.facts = &facts;
    CheckLevel(fileName, doc, "", 1, context);
}

// Checks one array of sibling nodes: repeated ids and, where shown, repeated texts. Then it checks
// each node. Paths read "[0]" at the root and "[0].children[2]" below.
void DataLint::CheckLevel(const std::string& file, const rapidjson::Value& list, const std::string& path,
                          int level, NodeContext& context) {
    if (list.Empty()) {
        Error(file, path, level == 1 ? "no nodes" : "empty list");
        return;
    }
    // Each map keeps the index of the first sibling with an id or text, and that index is named in
    // the message for any repeat.
    std::map<int64_t, rapidjson::SizeType> siblingIds;
    std::map<std::string, rapidjson::SizeType> siblingTexts;
    // OE vehicles are found by id alone; their texts may repeat.
    const bool textsMustDiffer = !(context.tree == Tree::Oe && level == kLeafLevel);
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const std::string nodePath = path + (path.empty() ? "" : ".children") + "[" + std::to_string(i) + "]";
        const rapidjson::Value& node = list[i];
        // Sibling repeats are looked for only on objects with a well-typed id or text. CheckNode
        // below reports anything else.
        if (node.IsObject()) {
            auto id = node.FindMember("id");
            if (id != node.MemberEnd() && id->value.IsInt()) {
                auto [it, fresh] = siblingIds.emplace(id->value.GetInt(), i);
                if (!fresh) {
                    Error(file, nodePath + ".id",
                          "id " + std::to_string(it->first) + " repeats sibling [" +
                              std::to_string(it->second) + "]");
                }
            }
            auto text = node.FindMember("text");
            if (textsMustDiffer && text != node.MemberEnd() && text->value.IsString()) {
                const std::string name(text->value.GetString(), text->value.GetStringLength());
                auto [it, fresh] = siblingTexts.emplace(name, i);
                if (!fresh) {
                    Error(file, nodePath + ".text",
                          Quoted(it->first) + " repeats sibling [" + std::to_string(it->second) +
                              "]; lookups by name find only the first");
                }
            }
        }
        // Called for non-objects too, so that CheckNode can report the wrong type at this path.
        CheckNode(file, node, nodePath, level, context);
    }
}

void DataLint::CheckNode(const std::string& file, const rapidjson::Value& node, const std::string& path,
                         int level, NodeContext& context) {
    if (!node.IsObject()) {
        Error(file, path, std::string("expected a node object, found ") + jsontext::TypeName(node));
        return;
    }
    for (auto m = node.MemberBegin(); m != node.MemberEnd(); ++m) {
        const std::string key(m->name.GetString(), m->name.GetStringLength());
        if (key != "id" && key != "text" && key != "children") Error(file, path + "." + key, "unknown key");
    }

    auto id = node.FindMember("id");
    if (id == node.MemberEnd()) {
        Error(file, path + ".id", "missing");
    } else if (!id->value.IsInt()) {
        Error(file, path + ".id", std::string("expected integer, found ") + jsontext::TypeName(id->value));
    } else if (id->value.GetInt() <= 0) {
        // Zero and negative ids are refused. The message tells why 0 in particular is unusable.
        Error(file, path + ".id", "expected a positive integer (0 means no choice to the module)");
    } else if (context.tree != Tree::Unknown) {
        // Ids the module also looks up across the whole tree must be unique there.
        const bool global =
            (context.tree == Tree::Make && level == kLeafLevel) || (context.tree == Tree::Oe && level >= 2);
        if (global) {
            auto [it, fresh] = context.globalIds[level].emplace(id->value.GetInt(), path);
            // A repeat is skipped when the first path starts with this node's parent path. Such a
            // repeat is between siblings and CheckLevel has already reported it. For example, path
            // "[0].children[1].children[4]" has the parent prefix "[0].children[1].children". A
            // first use at "[0].children[1].children[2]" is skipped, while one at
            // "[3].children[0].children[1]" is reported.
            if (!fresh && it->second.rfind(path.substr(0, path.rfind('[')), 0) != 0) {
                Error(file, path + ".id",
                      "id " + std::to_string(it->first) + " also at " + it->second +
                          "; the module finds it across the whole tree");
            }
        }
    }

    std::string text;
    auto textMember = node.FindMember("text");
    if (textMember == node.MemberEnd()) {
        Error(file, path + ".text", "missing");
    } else if (!textMember->value.IsString()) {
        Error(file, path + ".text",
              std::string("expected string, found ") + jsontext::TypeName(textMember->value));
    } else {
        text.assign(textMember->value.GetString(), textMember->value.GetStringLength());
        // OE vehicle texts are never shown, so only there may they be empty.
        const bool shown = !(context.tree == Tree::Oe && level == kLeafLevel);
        if (text.empty() && shown) Error(file, path + ".text", "empty");
    }
    // Written even when the text is missing or mistyped, as an empty string. The record name check
    // at the leaf then reports that difference as well.
    context.names[level - 1] = text;

    auto children = node.FindMember("children");
    if (children == node.MemberEnd()) {
        Error(file, path + ".children", "missing");
        return;
    }
    // Above the leaf, "children" must be an array and is walked as the next level. Recursion depth
    // is bounded by kLeafLevel.
    if (level < kLeafLevel) {
        if (!children->value.IsArray()) {
            Error(file, path + ".children",
                  std::string("expected array, found ") + jsontext::TypeName(children->value));
            return;
        }
        CheckLevel(file, children->value, path, level + 1, context);
        return;
    }
    if (!children->value.IsObject()) {
        Error(file, path + ".children",
              std::string("expected a vehicle record object, found ") + jsontext::TypeName(children->value));
        return;
    }
    // Returns the record's compact JSON, or an empty string when the record is incomplete.
    // CheckAcrossFiles compares OE and make records by this text.
    const std::string record = CheckRecord(file, children->value, path + ".children", context);
    const rapidjson::Value& r = children->value;
    if (context.tree == Tree::Make) {
        // Make-tree vehicles are keyed by the node texts on their path, the names the module looks
        // them up by.
        const Names names{context.names[0], context.names[1], context.names[2]};
        context.facts->vehicles.emplace(names, MakeVehicle{path, record});
    } else if (context.tree == Tree::Oe) {
        // OE vehicles are keyed by their record's Brand, Model and Year, since their node text is
        // never shown.
        const Names names{MemberString(r, "Brand"), MemberString(r, "Model"), MemberString(r, "Year")};
        context.facts->oeVehicles.push_back(OeVehicle{path, names, record});
    }
}

// Checks keys and value types first. Only a complete record goes on to the checks of meaning and
// to the collection of facts for the cross-file checks.
std::string DataLint::CheckRecord(const std::string& file, const rapidjson::Value& record,
                                  const std::string& path, NodeContext& context) {
    bool complete = true;
    for (auto m = record.MemberBegin(); m != record.MemberEnd(); ++m) {
        const std::string keyPath = path + "." + std::string(m->name.GetString(), m->name.GetStringLength());
        const dataformat::RecordKey* key = FindRecordKey(m->name.GetString());
        // The length comparison rejects a JSON key that only matches a known name up to an
        // embedded zero byte.
        if (!key || std::strlen(key->name) != m->name.GetStringLength()) {
            Error(file, keyPath, "unknown key");
            complete = false;
            continue;
        }
        const rapidjson::Value& value = m->value;
        if (key->type == dataformat::ValueType::Byte) {
            if (!value.IsInt()) {
                Error(file, keyPath, std::string("expected integer, found ") + jsontext::TypeName(value));
                complete = false;
            } else if (value.GetInt() < 0 || value.GetInt() > 255) {
                Error(file, keyPath, "expected 0..255 (one byte), found " + std::to_string(value.GetInt()));
                complete = false;
            }
        } else if (!value.IsString()) {
            Error(file, keyPath, std::string("expected string, found ") + jsontext::TypeName(value));
            complete = false;
        } else if (value.GetStringLength() == 0) {
            // Empty strings are refused. "None" is the written form of "no value".
            Error(file, keyPath, "empty (write \"None\" for no value)");
            complete = false;
        }
    }
    // Each key of kRecordKeys that is absent gives its own "missing" error.
    for (const auto& key : dataformat::kRecordKeys) {
        if (!record.HasMember(key.name)) {
            Error(file, path + "." + key.name, "missing");
            complete = false;
        }
    }
    // The later checks call GetInt and MemberString on keys assumed present and well-typed, so
    // they must not run on an incomplete record. An incomplete record also yields "", which
    // CheckAcrossFiles skips when it compares records.
    if (!complete) return std::string();

    const std::string wheels = MemberString(record, "Wheels");
    if (!IsKnownLayout(wheels)) Error(file, path + ".Wheels", "unknown wheel layout " + Quoted(wheels));
    const int idLength = record["IDLen"].GetInt();
    // For example, IDLen 10 is reported, because eight hex digits make the 32-bit sensor ID.
    if (idLength < 1 || idLength > kMaxIdLength) {
        Error(file, path + ".IDLen", "expected 1..8 hex digits, found " + std::to_string(idLength));
    }

    // Collects the learn ids this file's vehicles name. The first path per id is kept, and that
    // path is quoted if a text table lacks the id.
    for (const char* learnKey : dataformat::kLearnKeys) {
        const std::string learnId = MemberString(record, learnKey);
        if (IsNone(learnId)) continue;
        context.facts->learnIds.emplace(learnId, path + "." + learnKey);
    }
    // A vehicle without direct sensors is answered with its relearn text alone.
    const bool noSensors = MemberString(record, "Maker") == "NA" &&
                           MemberString(record, "OECode") == "None" &&
                           MemberString(record, "PriCode") == "None";
    if (noSensors) {
        // LearnType "S" shows StaticLearn. Any other value shows SelfLearn. That chosen text must
        // not be None or NONE.
        const char* shownKey = MemberString(record, "LearnType") == "S" ? "StaticLearn" : "SelfLearn";
        if (IsNone(MemberString(record, shownKey))) {
            Error(file, path + "." + shownKey,
                  "a vehicle without direct sensors shows this learn text, but it is None");
        }
    }
    // The TPMS library entries a preparation of this vehicle loads; "None" marks a
    // vehicle the QLM4800 does not support, which is never prepared.
    const std::string lfSend = MemberString(record, "LFSend");
    const std::string rfRecv = MemberString(record, "RFRecv");
    const std::string firmware = MemberString(record, "Firmware");
    // Library uses are recorded only when all three names differ from "None". The lookup name is
    // the family prefix joined with the record value, and the first path per name is kept.
    if (lfSend != "None" && rfRecv != "None" && firmware != "None") {
        const std::pair<const char*, std::string> uses[] = {
            {ActivateManager::kLfFamily, lfSend},
            {ActivateManager::kRfFamily, rfRecv},
            {ProgramManager::kImageFamily, firmware},
        };
        const char* recordKeys[] = {"LFSend", "RFRecv", "Firmware"};
        for (std::size_t i = 0; i < std::size(uses); ++i) {
            context.facts->libraryEntries.emplace(
                uses[i].first + uses[i].second,
                LibraryUse{recordKeys[i], uses[i].second, path + "." + recordKeys[i]});
        }
        // Each distinct LFSend/RFRecv pair is kept once, with the first record path, for the load
        // test in CheckLibraryUses.
        context.facts->settingPairs.emplace(std::make_pair(lfSend, rfRecv), path);
    }
    // In the make tree, the record's names must equal the node texts on its path, because the
    // module finds vehicles by those texts.
    if (context.tree == Tree::Make) {
        const char* nameKeys[] = {"Brand", "Model", "Year"};
        for (int i = 0; i < kLeafLevel; ++i) {
            const std::string value = MemberString(record, nameKeys[i]);
            if (value != context.names[i]) {
                Error(file, path + "." + nameKeys[i],
                      Quoted(value) + " differs from the node text " + Quoted(context.names[i]) +
                          "; lookups by name would miss this vehicle");
            }
        }
    }
    return jsontext::Compact(record);
}

// Reads one text table. It records the learn ids that have a non-empty text for CheckAcrossFiles,
// and with a locale it checks the UI catalog. The per-file set is cleared first, so rechecking the
// same file replaces it.
void DataLint::CheckTextText(const std::string& fileName, const std::string& locale,
                             const std::string& text) {
    std::set<std::string>& learnIds = learnTextsByFile_[fileName];
    learnIds.clear();

    rapidjson::Document doc;
    std::string error;
    if (!jsontext::Parse(text, doc, error)) {
        Error(fileName, "", error);
        return;
    }
    if (!doc.IsArray()) {
        Error(fileName, "",
              std::string("expected an array of entries at the root, found ") + jsontext::TypeName(doc));
        return;
    }
    const std::size_t prefixLength = std::strlen(dataformat::kUiTextPrefix);
    std::map<std::string, std::string> uiTexts;
    std::map<std::string, std::string> learnTexts;
    std::map<std::string, rapidjson::SizeType> seen;
    // An entry needs both "id" and "text" as strings. Any other key is reported but does not stop
    // the entry from being used.
    for (rapidjson::SizeType i = 0; i < doc.Size(); ++i) {
        const std::string path = "[" + std::to_string(i) + "]";
        const rapidjson::Value& entry = doc[i];
        if (!entry.IsObject()) {
            Error(fileName, path,
                  std::string("expected an entry object, found ") + jsontext::TypeName(entry));
            continue;
        }
        for (auto m = entry.MemberBegin(); m != entry.MemberEnd(); ++m) {
            const std::string key(m->name.GetString(), m->name.GetStringLength());
            if (key != "id" && key != "text") Error(fileName, path + "." + key, "unknown key");
        }
        auto id = entry.FindMember("id");
        auto body = entry.FindMember("text");
        bool usable = true;
        if (id == entry.MemberEnd()) {
            Error(fileName, path + ".id", "missing");
            usable = false;
        } else if (!id->value.IsString()) {
            Error(fileName, path + ".id",
                  std::string("expected string, found ") + jsontext::TypeName(id->value));
            usable = false;
        }
        if (body == entry.MemberEnd()) {
            Error(fileName, path + ".text", "missing");
            usable = false;
        } else if (!body->value.IsString()) {
            Error(fileName, path + ".text",
                  std::string("expected string, found ") + jsontext::TypeName(body->value));
            usable = false;
        }
        if (!usable) continue;

        const std::string fullId(id->value.GetString(), id->value.GetStringLength());
        const std::string value(body->value.GetString(), body->value.GetStringLength());
        // A repeated full id is reported and the repeat is skipped entirely. The first entry's
        // text is the one the catalog check sees.
        auto [it, fresh] = seen.emplace(fullId, i);
        if (!fresh) {
            Error(fileName, path + ".id",
                  Quoted(fullId) + " repeats entry [" + std::to_string(it->second) + "]");
            continue;
        }
        // "000000000123" splits into prefix "00000000" and short id "0123". An id shorter than the
        // prefix becomes its own prefix, matches neither kind and is reported below.
        const std::string prefix = fullId.substr(0, std::min(fullId.size(), prefixLength));
        const std::string shortId =
            fullId.size() > prefixLength ? fullId.substr(prefixLength) : std::string();
        if (prefix == dataformat::kUiTextPrefix) {
            if (!dataformat::IsUiTextId(shortId)) {
                Error(fileName, path + ".id",
                      Quoted(fullId) + ": a UI text id is four upper-case hex digits after the prefix");
                continue;
            }
            uiTexts.emplace(shortId, value);
        } else if (prefix == dataformat::kLearnTextPrefix) {
            if (!dataformat::IsLearnTextId(shortId)) {
                Error(fileName, path + ".id",
                      Quoted(fullId) + ": a learn text id is 1 to 16 letters or digits");
                continue;
            }
            learnTexts.emplace(shortId, value);
            // An empty learn text is kept for the catalog check but does not count as present for
            // the vehicles that name it.
            if (!value.empty()) learnIds.insert(shortId);
        } else {
            Error(fileName, path + ".id",
                  Quoted(fullId) +
                      ": neither a UI text (00000000...) nor a learn text "
                      "(03000000...)");
        }
    }
    // An empty locale skips the catalog checks. Only the id forms and repeats are checked then.
    if (!locale.empty()) CheckCatalog(fileName, locale, uiTexts, learnTexts);
}

// Checks that the UI texts the screens need exist and are non-empty, and that styled and two-line
// texts have the line count that the locale's style list expects. The general learn text is
// checked too.
void DataLint::CheckCatalog(const std::string& file, const std::string& locale,
                            const std::map<std::string, std::string>& uiTexts,
                            const std::map<std::string, std::string>& learnTexts) {
    // Returns the text, or reports it missing or empty and returns null.
    auto require = [&](const std::string& id) -> const std::string* {
        auto it = uiTexts.find(id);
        if (it == uiTexts.end()) {
            Error(file, id, "missing");
            return nullptr;
        }
        if (it->second.empty()) {
            Error(file, id, "empty");
            return nullptr;
        }
        return &it->second;
    };
    auto checkLines = [&](const std::string& id, const std::string& text, std::size_t expected) {
        const std::size_t found = CountLines(text);
        if (found != expected) {
            Error(file, id,
                  "needs " + std::to_string(expected) + (expected == 1 ? " line" : " lines") + " for " +
                      locale + ", found " + std::to_string(found));
        }
    };

    for (const auto& styled : textcatalog::kStyledTexts) {
        if (const std::string* text = require(styled.textId)) {
            // The expected number of lines comes from the style list for this text and locale, so
            // the same id may need a different count per language.
            const textcatalog::StyleList* styles = textcatalog::StylesFor(styled.textId, locale);
            checkLines(styled.textId, *text, styles->count);
        }
    }
    for (const char* id : textcatalog::kTwoLineTexts) {
        if (const std::string* text = require(id)) checkLines(id, *text, 2);
    }
    for (const char* id : textcatalog::kPlainTexts) require(id);

    auto head = uiTexts.find(dataformat::kFoundCountHead);
    auto tail = uiTexts.find(dataformat::kFoundCountTail);
    // The count box is rendered from head, count and tail joined. It is tested with a sample count
    // of "16", so the line feeds inside head or tail decide the line total. For example, head
    // "Found\n" with tail " sensors" gives "Found\n16 sensors", which is 2 lines.
    if (head != uiTexts.end() && tail != uiTexts.end()) {
        const textcatalog::StyleList* styles = textcatalog::StylesFor(dataformat::kFoundCountStyles, locale);
        checkLines(std::string(dataformat::kFoundCountHead) + "+" + dataformat::kFoundCountTail,
                   head->second + "16" + tail->second, styles->count);
    }

    // The general learn text is looked up among the learn texts, and must exist and be non-empty
    // in each table that has a locale.
    auto general = learnTexts.find(textcatalog::kGeneralLearnText);
    if (general == learnTexts.end()) {
        Error(file, std::string("learn ") + textcatalog::kGeneralLearnText, "missing");
    } else if (general->second.empty()) {
        Error(file, std::string("learn ") + textcatalog::kGeneralLearnText, "empty");
    }
}

// Runs after all menu and text files are read. It checks that every named learn text exists in
// every text table, and that each OE vehicle matches a make-tree vehicle of the same area and
// language.
void DataLint::CheckAcrossFiles() {
    // Learn texts named by any vehicle, in every language.
    std::map<std::string, std::string> named;  // learn id -> "<file>: <path>"
    for (const auto& [file, facts] : menus_) {
        // One source per learn id: the first file and path the walk of menus_ reaches.
        for (const auto& [learnId, path] : facts.learnIds) named.emplace(learnId, file + ": " + path);
    }
    for (const auto& [textFile, learnIds] : learnTextsByFile_) {
        for (const auto& [learnId, where] : named) {
            // learnIds holds only non-empty learn texts, so an empty text here counts as missing.
            if (!learnIds.count(learnId)) {
                Error(textFile, "learn " + learnId, "missing or empty (named by " + where + ")");
            }
        }
    }

    // OE vehicles are vehicles of the make tree of the same area and language.
    for (const auto& [file, facts] : menus_) {
        // An OE file's make file differs only in the third letter. For example, "EZOMenu.cbf"
        // pairs with "EZNMenu.cbf". If that file was not checked, the area completeness check in
        // CheckTree already covers it.
        if (facts.tree != Tree::Oe || file.size() < 3) continue;
        std::string makeFile = file;
        makeFile[2] = dataformat::kMakeTreeLetter;
        auto make = menus_.find(makeFile);
        if (make == menus_.end()) continue;
        for (const OeVehicle& oe : facts.oeVehicles) {
            const auto& [brand, model, year] = oe.names;
            auto it = make->second.vehicles.find(oe.names);
            if (it == make->second.vehicles.end()) {
                Error(file, oe.path + ".children",
                      "vehicle " + Quoted(brand + " / " + model + " / " + year) + " is not in " + makeFile);
            } else if (!oe.record.empty() && !it->second.record.empty() && oe.record != it->second.record) {
                Error(file, oe.path + ".children",
                      "record differs from " + makeFile + ": " + it->second.path);
            }
        }
    }
}

// Checks the library's entries as the module would read them. It checks lookup-name collisions,
// the framing of image entries, and the lines of LF and RF text entries, each line parsed by
// ActivateManager.
void DataLint::CheckLibraryBytes(const std::string& fileName, const std::string& bytes) {
    std::vector<KstArchive::Entry> entries;
    std::string error;
    if (!KstArchive::Read(bytes, entries, error)) {
        Error(fileName, "", error);
        return;
    }
    if (entries.empty()) Error(fileName, "", "no entries");
    std::map<std::string, std::string> firstByLookup;
    for (const KstArchive::Entry& entry : entries) {
        const std::string where = Quoted(entry.name);
        // Two entry names that map to the same lookup name collide. The first one keeps the
        // lookup, and the message names it.
        auto [first, fresh] = firstByLookup.emplace(KstArchive::LookupName(entry.name), entry.name);
        if (!fresh) {
            Error(fileName, where,
                  "found under the same name as " + Quoted(first->second) +
                      "; the module finds only the first");
        }
        const KstArchive::Family family = KstArchive::FamilyOf(entry.name);
        if (family == KstArchive::Family::Image) {
            std::string image;
            std::string info;
            if (!KstArchive::SplitImageFrame(entry.data, image, info, error)) Error(fileName, where, error);
            continue;
        }
        // Families other than image, LF text and RF text are not checked here.
        if (family != KstArchive::Family::LfText && family != KstArchive::Family::RfText) continue;
        if (entry.data.empty()) {
            Error(fileName, where, "empty; the module refuses an empty entry");
            continue;
        }
        // Read the lines the way the module does: after each line feed it skips the filler bytes.
        const bool lf = family == KstArchive::Family::LfText;
        const std::size_t fillers = KstArchive::FillerBytes(family);
        LfSettings lfSettings;
        RfSettings rfSettings;
        std::size_t lineNumber = 0;
        for (std::size_t p = 0; p < entry.data.size();) {
            const std::size_t feed = entry.data.find('\n', p);
            // A line keeps its own line feed, and the next line starts after the family's filler
            // bytes. For example, with 2 fillers, "A=1\n" at offset 0 ends at 4, so p becomes 6.
            const std::size_t end = feed == std::string::npos ? entry.data.size() : feed + 1;
            const std::string line = entry.data.substr(p, end - p);
            p = end + fillers;
            ++lineNumber;
            const std::string lineWhere = where + ": line " + std::to_string(lineNumber);
            bool known = false;
            const bool fits = lf ? ActivateManager::ApplyLfLine(line, lfSettings, &known)
                                 : ActivateManager::ApplyRfLine(line, rfSettings, &known);
            if (!known) {
                // Trailing CR/LF is trimmed for display. A line of only CR/LF gives npos + 1,
                // which is 0, so it shows as "". Control bytes are shown as '?' to keep the
                // message on one line.
                std::string shown = line.substr(0, line.find_last_not_of("\r\n") + 1);
                for (char& c : shown) {
                    if (static_cast<unsigned char>(c) < 0x20) c = '?';
                }
                Error(fileName, lineWhere, "no known key in " + Quoted(shown) + " (filler bytes missing?)");
            } else if (!fits) {
                Error(fileName, lineWhere, "lists more bytes than the device record holds");
            }
        }
    }
}

// Loads the library once through the module's reader. It reports each name that vehicles use but
// the library lacks, then test-loads every distinct LF/RF pair and firmware image the way a
// preparation would.
void DataLint::CheckLibraryUses(const std::string& fileName, const std::string& path) {
    std::set<std::string> missing;
    ReadTpmsFile reader;
    if (!reader.LoadFile(path)) {
        Error(fileName, "", "cannot read " + path);
        return;
    }
    for (const auto& [file, facts] : menus_) {
        for (const auto& [name, use] : facts.libraryEntries) {
            // An entry length of 0 means the name is absent. The missing set keeps each absent
            // name to one report, even when several files use it.
            if (missing.count(name) || reader.FindEntry(name).length != 0) continue;
            missing.insert(name);
            Error(fileName, "",
                  "no entry " + Quoted(name) + " for " + use.recordKey + " " + Quoted(use.value) + " of " +
                      file + ": " + use.path);
        }
    }
    // The entries as a vehicle's preparation loads them, through the module's readers, from the one load.
    ActivateManager activate;
    ProgramManager program;
    std::set<std::pair<std::string, std::string>> pairsDone;
    std::set<std::string> imagesDone;
    for (const auto& [file, facts] : menus_) {
        for (const auto& [pair, recordPath] : facts.settingPairs) {
            const std::string lfName = ActivateManager::kLfFamily + pair.first;
            const std::string rfName = ActivateManager::kRfFamily + pair.second;
            // A pair is skipped if either of its entries is missing, since that has already been
            // reported. A pair already loaded is skipped too, because pairsDone is shared by all
            // files.
            if (missing.count(lfName) || missing.count(rfName) || !pairsDone.insert(pair).second) continue;
            // Loaded with a default VehicleRecord, so only the two library entries decide whether
            // the settings load.
            if (!activate.LoadConfig(reader, pair.first, pair.second, VehicleRecord())) {
                Error(fileName, "",
                      "LFSend " + Quoted(pair.first) + " with RFRecv " + Quoted(pair.second) + " of " + file +
                          ": " + recordPath + ": the module cannot load these settings");
            }
        }
        for (const auto& [name, use] : facts.libraryEntries) {
            // Only Firmware uses are image entries. Each image name is loaded once across all
            // files, as long as it is not already known to be missing.
            if (use.recordKey != "Firmware" || missing.count(name) || !imagesDone.insert(name).second)
                continue;
            VehicleRecord vehicle;
            vehicle.Firmware = use.value;
            if (!program.LoadImage(reader, vehicle)) {
                Error(fileName, "",
                      "Firmware " + Quoted(use.value) + " of " + file + ": " + use.path +
                          ": the module cannot load this image");
            }
        }
    }
}

// Each picture the screens name must be a regular, readable file whose first bytes carry the PNG
// signature or a GIF87a/GIF89a header, chosen by its ".png" ending. A file shorter than its header
// fails the compare.
void DataLint::CheckPictures(const std::string& vehiclesDir) {
    const std::string dir = vehiclesDir + "/" + dataformat::kPictureDir;
    for (const char* name : dataformat::kPictures) {
        const std::string path = dir + "/" + name;
        std::string bytes;
        std::string error;
        if (!fileio::IsRegularFile(path) || !fileio::ReadFile(path, bytes, error)) {
            Error(std::string(dataformat::kPictureDir) + "/" + name, "", "missing");
            continue;
        }
        const std::string png("\x89PNG\r\n\x1a\n", 8);
        const std::string nameText(name);
        const bool isPng = nameText.size() > 4 && nameText.compare(nameText.size() - 4, 4, ".png") == 0;
        const bool ok = isPng ? bytes.compare(0, png.size(), png) == 0
                              : bytes.compare(0, 6, "GIF89a") == 0 || bytes.compare(0, 6, "GIF87a") == 0;
        if (!ok) {
            Error(std::string(dataformat::kPictureDir) + "/" + name, "",
                  isPng ? "not a PNG picture" : "not a GIF picture");
        }
    }
}

// Order matters here. Menu files are checked first and VIN tables after, because a VIN table needs
// the list of present menu files. CheckAcrossFiles comes after both menus and texts. The library
// check uses the facts the menu walk collected.
void DataLint::CheckTree(const std::string& vehiclesDir) {
    const std::string menuDir = vehiclesDir + "/" + dataformat::kMenuDir;
    const std::string textDir = vehiclesDir + "/" + dataformat::kTextDir;

    std::set<std::string> menuFiles;
    std::vector<std::string> vinTables;
    for (const std::string& name : fileio::ListFiles(menuDir)) {
        const Tree tree = TreeOfFileName(name);
        // VIN tables are set aside before the tree test. Their names would otherwise be reported
        // as unknown menu files.
        if (AreaOfVinTableName(name) != '\0') {
            vinTables.push_back(name);
            continue;
        }
        if (tree == Tree::Unknown) {
            Error(std::string(dataformat::kMenuDir) + "/" + name, "",
                  "not a menu file name the module reads");
            continue;
        }
        std::string bytes;
        std::string error;
        if (!fileio::ReadFile(menuDir + "/" + name, bytes, error)) {
            Error(name, "", error);
            continue;
        }
        // Only files that were read are listed. An unreadable file counts as absent for the area
        // completeness check below.
        menuFiles.insert(name);
        CheckMenuBytes(name, bytes, tree);
    }
    if (menuFiles.empty()) Error(dataformat::kMenuDir, "", "no menu files");

    // The module offers an area only when its four files are all there.
    for (const auto& area : dataformat::kAreas) {
        std::vector<std::string> present;
        std::vector<std::string> absent;
        for (char language : dataformat::kLanguageLetters) {
            for (char tree : {dataformat::kMakeTreeLetter, dataformat::kOeTreeLetter}) {
                const std::string name = dataformat::MenuFileName(area.letter, language, tree);
                (menuFiles.count(name) ? present : absent).push_back(name);
            }
        }
        // An area with none of its four files is simply not offered and gives no error. Only a
        // partial set is reported, one error per absent file.
        if (!present.empty() && !absent.empty()) {
            for (const std::string& name : absent) {
                Error(std::string(dataformat::kMenuDir) + "/" + name, "",
                      std::string("missing; area ") + area.region + " is not offered without it");
            }
        }
    }

    // A VIN table names nodes of its area's make tree; the ids of the E and Z trees are
    // the same, so the E tree stands for both.
    for (const std::string& name : vinTables) {
        std::string bytes;
        std::string error;
        if (!fileio::ReadFile(menuDir + "/" + name, bytes, error)) {
            Error(name, "", error);
            continue;
        }
        // The VIN table is checked against the E make tree of its area. That tree is unscrambled
        // here without the zero-byte report, which comes when the menu file itself is checked.
        const std::string treeName = dataformat::MenuFileName(AreaOfVinTableName(name), 'E', dataformat::kMakeTreeLetter);
        std::string treeBytes;
        std::string treeText;
        // An absent or unreadable tree leaves treeText empty, and CheckVinTableBytes reports that
        // the area has no readable make tree.
        if (menuFiles.count(treeName) && fileio::ReadFile(menuDir + "/" + treeName, treeBytes, error)) {
            treeText = ScrambledFile::Unscramble(treeBytes, ScrambledFile::Kind::Menu);
        }
        CheckVinTableBytes(name, bytes, treeText);
    }

    bool anyText = false;
    for (const std::string& name : fileio::ListFiles(textDir)) {
        const std::string suffix = ".cbf";
        const bool cbf = name.size() > suffix.size() &&
                         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        // A name that does not end in ".cbf" gets an empty locale and is rejected by
        // IsKnownLocale.
        const std::string locale = cbf ? name.substr(0, name.size() - suffix.size()) : std::string();
        if (!IsKnownLocale(locale)) {
            Error(std::string(dataformat::kTextDir) + "/" + name, "",
                  "not a text file of a supported language");
            continue;
        }
        std::string bytes;
        std::string error;
        if (!fileio::ReadFile(textDir + "/" + name, bytes, error)) {
            Error(name, "", error);
            continue;
        }
        anyText = true;
        CheckTextBytes(name, locale, bytes);
    }
    if (!anyText) Error(dataformat::kTextDir, "", "no text files");

    // Needs the facts of every menu and text file, so it must follow both loops.
    CheckAcrossFiles();

    const std::string library = vehiclesDir + "/" + dataformat::kLibraryFile;
    std::string bytes;
    std::string error;
    if (!fileio::IsRegularFile(library) || !fileio::ReadFile(library, bytes, error)) {
        Error(dataformat::kLibraryFile, "", "missing");
    } else {
        // Library errors carry the bare file name "TpmsLib.kst". CheckLibraryUses reopens the file
        // by its full path through the module's reader.
        const std::string name = std::filesystem::path(library).filename().string();
        CheckLibraryBytes(name, bytes);
        CheckLibraryUses(name, library);
    }

    CheckPictures(vehiclesDir);

    for (const char* file : {dataformat::kVersionFile, dataformat::kLibraryVersionFile}) {
        std::string version;
        if (!fileio::ReadFile(vehiclesDir + "/" + file, version, error)) {
            Error(file, "", "missing");
        } else if (version.find_first_not_of(" \t\r\n") == std::string::npos) {
            Error(file, "", "empty");
        }
    }
}
