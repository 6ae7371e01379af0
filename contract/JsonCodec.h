// The JSON side of the UI message records: the parsed document and value that
// UIRecords.h only names, and the few helpers every record is read and written
// with. Used by contract/ and by the vehicle module for its own JSON (menus,
// texts, stored records); the host does not include it.
//
// Parsing runs RapidJSON's iterative parser: it keeps its nesting on the heap,
// so a message nested a million levels deep is a syntax error or a plain
// value, never a stack overflow. The documents use the pool allocator, whose
// values are freed with the pool and not element by element, so destroying a
// deep document does not recurse either.
//
// Reading is tolerant: a helper stores a member only when it is present with
// the expected JSON type and leaves the field alone otherwise. Integers are
// taken only when they fit a 32-bit signed field.
#pragma once

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>
#include <list>
#include <string>

struct JsonDocument {
    rapidjson::Document document;
};

// Receives the "Data" object of a message; its memory belongs to the
// JsonDocument it was moved out of, which must outlive it.
struct JsonValue {
    rapidjson::Value value;
};

namespace jsoncodec {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
using Value = rapidjson::Value;

// Parses the whole text; false on a syntax error (including trailing bytes).
inline bool parse(const std::string& text, JsonDocument& document) {
    document.document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return !document.document.HasParseError();
}

// The member called name when object is an object that has it, else null.
inline const Value* findMember(const Value& object, const char* name) {
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

inline std::string toString(const Value& value) {
    return std::string(value.GetString(), value.GetStringLength());
}

// The readers take a member of the field's type into the field and say so;
// an absent member, or one of another type, leaves the field as it was.
inline bool readInt(const Value& object, const char* name, int& field) {
    const Value* member = findMember(object, name);
    if (!member || !member->IsInt()) return false;
    field = member->GetInt();
    return true;
}

inline bool readBool(const Value& object, const char* name, bool& field) {
    const Value* member = findMember(object, name);
    if (!member || !member->IsBool()) return false;
    field = member->GetBool();
    return true;
}

inline bool readString(const Value& object, const char* name, std::string& field) {
    const Value* member = findMember(object, name);
    if (!member || !member->IsString()) return false;
    field = toString(*member);
    return true;
}

// A present array replaces the list with its object elements, each read into a
// fresh element (so it starts from the element's defaults); other elements are
// skipped. readElement is void(const Value& object, T& element).
template <typename T, typename ReadElement>
void readList(const Value& object, const char* name, std::list<T>& list, ReadElement readElement) {
    const Value* member = findMember(object, name);
    if (!member || !member->IsArray()) {
        return;
    }
    list.clear();
    for (const Value& element : member->GetArray()) {
        if (element.IsObject()) {
            T item;
            readElement(element, item);
            list.push_back(std::move(item));
        }
    }
}

// A present object is read into field by readObject (void(const Value&, T&)).
template <typename T, typename ReadObject>
void readObject(const Value& object, const char* name, T& field, ReadObject readObject) {
    const Value* member = findMember(object, name);
    if (member && member->IsObject()) {
        readObject(*member, field);
    }
}

// Column ratios are plain integers. An element that is not a 32-bit integer
// counts as 0 rather than being dropped, so the columns after it keep their
// places; a zero ratio only makes that column empty.
inline void readIntList(const Value& object, const char* name, std::list<int>& list) {
    const Value* member = findMember(object, name);
    if (!member || !member->IsArray()) {
        return;
    }
    list.clear();
    for (const Value& element : member->GetArray()) {
        list.push_back(element.IsInt() ? element.GetInt() : 0);
    }
}

// String elements are kept; anything else in the array is skipped.
inline void readStringList(const Value& object, const char* name, std::list<std::string>& list) {
    const Value* member = findMember(object, name);
    if (!member || !member->IsArray()) {
        return;
    }
    list.clear();
    for (const Value& element : member->GetArray()) {
        if (element.IsString()) {
            list.push_back(toString(element));
        }
    }
}

// ---- writing ----------------------------------------------------------------

// Writes the text with its length, so an embedded NUL becomes \u0000 instead of
// ending the string. Texts beyond RapidJSON's 32-bit lengths are cut there.
inline void writeString(Writer& writer, const std::string& text) {
    constexpr std::size_t kMaxLength = std::numeric_limits<rapidjson::SizeType>::max();
    writer.String(text.data(), static_cast<rapidjson::SizeType>(std::min(text.size(), kMaxLength)));
}

inline void writeString(Writer& writer, const char* name, const std::string& text) {
    writer.Key(name);
    writeString(writer, text);
}

inline void writeInt(Writer& writer, const char* name, int value) {
    writer.Key(name);
    writer.Int(value);
}

inline void writeBool(Writer& writer, const char* name, bool value) {
    writer.Key(name);
    writer.Bool(value);
}

// writeElement is void(Writer&, const T&) and writes one whole element.
template <typename T, typename WriteElement>
void writeList(Writer& writer, const char* name, const std::list<T>& list, WriteElement writeElement) {
    writer.Key(name);
    writer.StartArray();
    for (const T& item : list) {
        writeElement(writer, item);
    }
    writer.EndArray();
}

inline void writeIntList(Writer& writer, const char* name, const std::list<int>& list) {
    writeList(writer, name, list, [](Writer& w, int value) { w.Int(value); });
}

inline void writeStringList(Writer& writer, const char* name, const std::list<std::string>& list) {
    writeList(writer, name, list, [](Writer& w, const std::string& text) { writeString(w, text); });
}

}  // namespace jsoncodec
