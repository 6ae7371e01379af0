/*
 * Streams a JSON menu tree into buffer_ as one root array, with callers nesting BeginNode and
 * EndNode pairs and writing Leaf records inside them. Finish gives valid JSON only when every
 * BeginNode has been closed. WriteTextTable works separately and writes a flat array of id and
 * text objects.
 */
#include "MenuWriter.h"

#include <algorithm>
#include <cstdlib>

// A linear search over kRecordKeys by exact name, in which the first match wins.
std::size_t RecordKeyIndex(const std::string& name) {
    for (std::size_t i = 0; i < kRecordKeyCount; ++i) {
        if (name == dataformat::kRecordKeys[i].name) return i;
    }
    return kRecordKeyCount;
}

// writer_ is built on buffer_, which is declared first and so constructed first; the root array
// opens here and Finish closes it.
MenuWriter::MenuWriter() : writer_(buffer_) {
    writer_.StartArray();
}

void MenuWriter::String(const std::string& text) {
    writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void MenuWriter::BeginNode(int id, const std::string& text) {
    writer_.StartObject();
    writer_.Key("id");
    writer_.Int(id);
    writer_.Key("text");
    String(text);
    writer_.Key("children");
    writer_.StartArray();
}

void MenuWriter::EndNode() {
    writer_.EndArray();
    writer_.EndObject();
}

void MenuWriter::Leaf(int id, const std::string& text, const RecordValues& record) {
    writer_.StartObject();
    writer_.Key("id");
    writer_.Int(id);
    writer_.Key("text");
    String(text);
    writer_.Key("children");
    writer_.StartObject();
    for (std::size_t i = 0; i < kRecordKeyCount; ++i) {
        writer_.Key(dataformat::kRecordKeys[i].name);
        if (dataformat::kRecordKeys[i].type == dataformat::ValueType::Byte) {
            // A byte field that holds no number becomes 0 through atoi rather than causing an
            // error.
            writer_.Int(std::atoi(record[i].c_str()));
        } else {
            String(record[i]);
        }
    }
    writer_.EndObject();
    writer_.EndObject();
}

std::string MenuWriter::Finish() {
    writer_.EndArray();
    return std::string(buffer_.GetString(), buffer_.GetSize());
}

std::string WriteTextTable(std::vector<std::pair<std::string, std::string>> entries) {
    // Pairs sort by id and then by text, so duplicate ids are kept and come out in a fixed order.
    std::sort(entries.begin(), entries.end());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const auto& [id, text] : entries) {
        writer.StartObject();
        writer.Key("id");
        writer.String(id.data(), static_cast<rapidjson::SizeType>(id.size()));
        writer.Key("text");
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        writer.EndObject();
    }
    writer.EndArray();
    return std::string(buffer.GetString(), buffer.GetSize());
}
