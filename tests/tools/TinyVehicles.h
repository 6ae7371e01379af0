// A tiny, complete Vehicles tree that passes the lint: area US with its four menu
// files (one make, one model, two years; one OE part with one vehicle), the text
// tables of en_US, ru_RU and zh_CN with every text the screens show, placeholder
// pictures, a version file, and a TPMS library with the three entries the records
// name. Tests change one thing and write it out.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "DataFormat.h"
#include "KstArchive.h"
#include "Scramble.h"
#include "SyntheticLibrary.h"
#include "TextCatalog.h"
#include "ToolRunner.h"

namespace tooltest {

// The leaf record of one vehicle, as JSON text, with only Year varying. Its LFSend, RFRecv and
// Firmware values are the three names given to the entries of the library member, and its
// SelfLearn and StaticLearn values are ids of the 03000000 texts.
inline std::string Record(const std::string& year) {
    return R"({"Brand":"Make A","Model":"Model A","Year":")" + year +
           R"(","LFSend":"LF_125K_A","RFRecv":"RF_ASK_9K6_A","Firmware":"FW_SENSOR_A","RFSend":"None",)"
           R"("Wheels":"4 wheel","IDLen":8,"IDByte":1,"Freq":"315MHz","Maker":"Aurion","OECode":"AR-315-1100",)"
           R"("PriCode":"None","LearnType":"A","SelfLearn":"0101","StaticLearn":"0201","OBDLearn":"None",)"
           R"("Torque":"4.0 N·m","ActiveFlag":"1"})";
}

// Compact output with no whitespace; the length comes from GetSize, so the string is not cut at a
// zero byte.
inline std::string ToJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// text is taken by value and changed in place, so the caller's string stays as it was. Because the
// XOR undoes itself, the same call both scrambles and unscrambles.
inline std::string Scrambled(std::string text, const scramble::KeyTable& key) {
    scramble::XorWithKey(reinterpret_cast<uint8_t*>(text.data()), text.size(), key);
    return text;
}

// A text table with every catalogue text, each with the lines its styles need in locale.
inline std::string CatalogueTexts(const std::string& locale) {
    rapidjson::Document doc(rapidjson::kArrayType);
    auto& a = doc.GetAllocator();
    // Id and text are copied into the document's allocator, so the temporaries passed in may go
    // away.
    auto add = [&](const std::string& id, const std::string& text) {
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("id", rapidjson::Value(id.c_str(), a), a);
        entry.AddMember("text", rapidjson::Value(text.c_str(), a), a);
        doc.PushBack(entry, a);
    };
    auto lines = [](const std::string& id, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += (i ? "\n" : "") + id + " line " + std::to_string(i + 1);
        return text;
    };
    // StylesFor is dereferenced as it is, so every styled id needs styles for the locale asked
    // for.
    for (const auto& styled : textcatalog::kStyledTexts) {
        // Full ids are the 4-character catalogue id behind an 8-character prefix.
        add(std::string("00000000") + styled.textId,
            lines(styled.textId, textcatalog::StylesFor(styled.textId, locale)->count));
    }
    for (const char* id : textcatalog::kTwoLineTexts) add(std::string("00000000") + id, lines(id, 2));
    for (const char* id : textcatalog::kPlainTexts) {
        std::string text = lines(id, 1);
        // 017D is the text before the count, so it is a single line ending in a space.
        if (std::string(id) == "017D") text = "Found ";
        // "017D" + count + "017C" takes the lines of "017B".
        if (std::string(id) == "017C")
            text = lines(" sensors", textcatalog::StylesFor("017B", locale)->count);
        add(std::string("00000000") + id, text);
    }
    // Three entries under the 03000000 prefix, three lines each.
    for (const char* id : {"0080", "0101", "0201"}) add(std::string("03000000") + id, lines(id, 3));
    return ToJson(doc);
}

// Holds the fixture's documents and switches in memory; the constructor fills them, tests change
// them, and Write puts the whole tree on disk.
struct TinyVehicles {
    TinyVehicles() {
        const std::string make =
            R"([{"id":1,"text":"Make A","children":[{"id":101,"text":"Model A","children":[)"
            R"({"id":10101,"text":"2019","children":)" +
            Record("2019") +
            R"(},)"
            R"({"id":10102,"text":"2020","children":)" +
            Record("2020") + R"(}]}]}])";
        const std::string oe =
            R"([{"id":1,"text":"Aurion","children":[{"id":1001,"text":"AR-315-1100","children":[)"
            R"({"id":100101,"text":"Make A Model A 2019","children":)" +
            Record("2019") + R"(}]}]}])";
        // Parse results are not checked, so Record and the literals must stay valid JSON.
        makeTree.Parse(make.c_str());
        oeTree.Parse(oe.c_str());
        for (const char* locale : {"en_US", "ru_RU", "zh_CN"})
            texts[locale].Parse(CatalogueTexts(locale).c_str());
        for (const char* name : dataformat::kPictures) pictures.insert(name);
        // Write takes the OE tree for names whose third letter is O and the make tree for the
        // others; dropping a name leaves that file unwritten.
        menuFiles = {"UENMenu.cbf", "UEOMenu.cbf", "UZNMenu.cbf", "UZOMenu.cbf"};
    }

    // The make-tree record of model year i (0 or 1), and the OE vehicle's record.
    rapidjson::Value& YearRecord(int i) { return makeTree[0]["children"][0]["children"][i]["children"]; }
    // The leaf record of the single OE vehicle, reached by the fixed path of indices.
    rapidjson::Value& OeRecord() { return oeTree[0]["children"][0]["children"][0]["children"]; }
    // Linear search by full id. When nothing matches, it returns one static null value shared by
    // every call, so changes to it reach no table.
    rapidjson::Value& Text(const std::string& locale, const std::string& fullId) {
        for (auto& entry : texts[locale].GetArray()) {
            if (fullId == entry["id"].GetString()) return entry["text"];
        }
        static rapidjson::Value none;
        return none;
    }
    // Erases only the first entry with that id; it does nothing if there is none.
    void RemoveText(const std::string& locale, const std::string& fullId) {
        auto& list = texts[locale];
        for (auto it = list.Begin(); it != list.End(); ++it) {
            if (fullId == (*it)["id"].GetString()) {
                list.Erase(it);
                return;
            }
        }
    }

    // Writes every part under root: the menus and texts scrambled, then pictures, version file and
    // library as chosen by the switches.
    void Write(const std::filesystem::path& root) const {
        const std::filesystem::path menu = root / dataformat::kMenuDir;
        for (const std::string& name : menuFiles) {
            const bool oe = name[2] == 'O';
            auto raw = rawMenus.find(name);
            // A rawMenus entry replaces the serialised tree for that file, so tests can write text
            // that is not a tree.
            const std::string text = raw != rawMenus.end() ? raw->second : ToJson(oe ? oeTree : makeTree);
            WriteBytes(menu / name, Scrambled(text, scramble::kMenuKey));
        }
        for (const auto& [locale, doc] : texts) {
            WriteBytes(root / dataformat::kTextDir / (locale + ".cbf"),
                       Scrambled(ToJson(doc), scramble::kTextKey));
        }
        for (const std::string& name : pictures) {
            // The picture bytes are only a short header picked by the extension, followed by
            // filler.
            const bool gif = name.size() > 4 && name.compare(name.size() - 4, 4, ".gif") == 0;
            WriteBytes(root / dataformat::kPictureDir / name, gif ? "GIF89a....." : "\x89PNG\r\n\x1a\n.....");
        }
        if (writeVersion) WriteBytes(root / dataformat::kVersionFile, "V1.00.000\n");
        if (writeLibrary) {
            WriteBytes(root / dataformat::kLibraryFile,
                       rawLibrary.empty() ? KstArchive::Write(library) : rawLibrary);
        }
        if (writeLibraryVersion) WriteBytes(root / dataformat::kLibraryVersionFile, "L1.00\n");
    }

    // The library entry whose name begins with prefix.
    KstArchive::Entry& LibraryEntry(const std::string& prefix) {
        for (auto& entry : library) {
            if (entry.name.compare(0, prefix.size(), prefix) == 0) return entry;
        }
        static KstArchive::Entry none;
        return none;
    }

    rapidjson::Document makeTree;
    rapidjson::Document oeTree;
    std::map<std::string, rapidjson::Document> texts;
    std::map<std::string, std::string> rawMenus;  // menu file -> plain text written instead of the tree
    std::set<std::string> menuFiles;
    // Starts as every name in dataformat::kPictures; removing one leaves that picture unwritten.
    std::set<std::string> pictures;
    // False leaves the version file out of the written tree.
    bool writeVersion = true;
    // One entry each for the LF, RF and firmware names that Record refers to.
    std::vector<KstArchive::Entry> library =
        syntheticlibrary::Entries({"LF_125K_A"}, {"RF_ASK_9K6_A"}, {"FW_SENSOR_A"}, 1000);
    std::string rawLibrary;  // file bytes written instead of the library
    // False writes no library file at all, whatever library or rawLibrary hold.
    bool writeLibrary = true;
    // False leaves the library version file out of the written tree.
    bool writeLibraryVersion = true;
};

}  // namespace tooltest
