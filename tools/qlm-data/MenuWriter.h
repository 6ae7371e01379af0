// Writes menu documents and text tables as compact JSON, in the key order the
// files carry (DataFormat.h). The same input always gives the same bytes.
#pragma once

#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "DataFormat.h"

// One vehicle record: the values of kRecordKeys in order; the byte fields as decimal text.
constexpr std::size_t kRecordKeyCount = std::size(dataformat::kRecordKeys);
using RecordValues = std::array<std::string, kRecordKeyCount>;

// Index of a record key in kRecordKeys; kRecordKeyCount when there is none.
std::size_t RecordKeyIndex(const std::string& name);

class MenuWriter {
public:
    MenuWriter();

    // {"id": id, "text": text, "children": [ ... ]}: the children follow, then EndNode.
    void BeginNode(int id, const std::string& text);
    void EndNode();

    // {"id": id, "text": text, "children": {record}}
    void Leaf(int id, const std::string& text, const RecordValues& record);

    // Closes the root array and returns the document.
    std::string Finish();

private:
    void String(const std::string& text);

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_;
};

// A text table from (full id, text) pairs, sorted by id so that the order never depends
// on where the texts came from.
std::string WriteTextTable(std::vector<std::pair<std::string, std::string>> entries);
