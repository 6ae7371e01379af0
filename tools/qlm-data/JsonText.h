// Parsing and writing JSON texts with the settings every reader of the tool uses.
#pragma once

#include <string>

#include <rapidjson/document.h>

namespace jsontext {

// Parses UTF-8 JSON without recursion (deeply nested input cannot exhaust the stack) and
// with the encoding checked; on failure error says where and why.
bool Parse(const std::string& text, rapidjson::Document& doc, std::string& error);

std::string Compact(const rapidjson::Value& value);

// JSON type name for messages: "object", "array", "string", "integer", "number", ...
const char* TypeName(const rapidjson::Value& value);

}  // namespace jsontext
