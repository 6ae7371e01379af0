/*
 * Parses and writes JSON through RapidJSON with the same flags for every caller. It also names
 * value types for error messages.
 */
#include "JsonText.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace jsontext {

bool Parse(const std::string& text, rapidjson::Document& doc, std::string& error) {
    // The iterative parser keeps deep nesting off the call stack, and invalid UTF-8 is rejected.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    doc.Parse<kFlags>(text.data(), text.size());
    if (!doc.HasParseError()) return true;
    error = std::string("invalid JSON at offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
            rapidjson::GetParseError_En(doc.GetParseError());
    return false;
}

std::string Compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

const char* TypeName(const rapidjson::Value& value) {
    if (value.IsNull()) return "null";
    if (value.IsBool()) return "boolean";
    if (value.IsObject()) return "object";
    if (value.IsArray()) return "array";
    if (value.IsString()) return "string";
    // Whole numbers in either the signed or the unsigned 64-bit range are integers. Anything else
    // numeric is "number".
    if (value.IsInt64() || value.IsUint64()) return "integer";
    return "number";
}

}  // namespace jsontext
