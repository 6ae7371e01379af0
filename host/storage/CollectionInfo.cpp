/*
 * Checks a record's identity fields and writes the record as compact history JSON with rapidjson,
 * its keys always in the same order.
 */
#include "CollectionInfo.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

void WriteMember(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* name, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    writer.Key(name);
    // The explicit byte length writes the whole UTF-8 text, and rapidjson escapes quotes and
    // control characters.
    writer.String(utf8.constData(), static_cast<rapidjson::SizeType>(utf8.size()));
}

}  // namespace

bool CollectionInfo::IsIncomplete() const {
    return visualId_.isEmpty() || brand_.isEmpty() || model_.isEmpty() || year_.isEmpty();
}

void CollectionInfo::ClearIdentity() {
    visualId_.clear();
    brand_.clear();
    model_.clear();
    year_.clear();
}

QString CollectionInfo::ToHistoryJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("Data");
    writer.StartObject();
    WriteMember(writer, "Brand", brand_);
    WriteMember(writer, "Model", model_);
    WriteMember(writer, "Year", year_);
    WriteMember(writer, "SellArea", sellArea_);
    WriteMember(writer, "VisualId", visualId_);
    writer.EndObject();
    writer.EndObject();
    // The buffer holds UTF-8 bytes, so its size bounds the decode. For example, Brand "A" with the
    // rest empty gives {"Data":{"Brand":"A","Model":"","Year":"","SellArea":"","VisualId":""}}.
    return QString::fromUtf8(buffer.GetString(), static_cast<int>(buffer.GetSize()));
}
