/*
 * Fills a VehicleRecord from a menu leaf's JSON object and maps the record's Wheels text to a
 * wheel-layout code.
 */
#include "VehicleRecord.h"

#include "JsonCodec.h"

namespace {

using jsoncodec::readString;

// The byte fields keep the low byte of an integer, as the record stores them.
void TakeByte(const rapidjson::Value& leaf, const char* key, uint8_t& field) {
    const rapidjson::Value* member = jsoncodec::findMember(leaf, key);
    // Only an integer member is taken, and only its low 8 bits are kept: 300 becomes 44 and -1
    // becomes 255.
    if (member != nullptr && member->IsInt()) field = static_cast<uint8_t>(member->GetInt() & 0xFF);
}

}  // namespace

bool ApplyVehicleJson(const rapidjson::Value& leaf, VehicleRecord& record) {
    // A leaf that is not an object leaves the record untouched.
    if (!leaf.IsObject()) return false;
    readString(leaf, "Brand", record.Brand);
    readString(leaf, "Model", record.Model);
    readString(leaf, "Year", record.Year);
    readString(leaf, "LFSend", record.LFSend);
    readString(leaf, "RFRecv", record.RFRecv);
    readString(leaf, "Firmware", record.Firmware);
    readString(leaf, "RFSend", record.RFSend);
    readString(leaf, "Wheels", record.Wheels);
    // IDLen and IDByte go through TakeByte because the record holds them as single bytes, not
    // strings.
    TakeByte(leaf, "IDLen", record.IDLen);
    TakeByte(leaf, "IDByte", record.IDByte);
    readString(leaf, "Freq", record.Freq);
    readString(leaf, "Maker", record.Maker);
    readString(leaf, "OECode", record.OECode);
    readString(leaf, "PriCode", record.PriCode);
    readString(leaf, "LearnType", record.LearnType);
    readString(leaf, "SelfLearn", record.SelfLearn);
    readString(leaf, "StaticLearn", record.StaticLearn);
    readString(leaf, "OBDLearn", record.OBDLearn);
    readString(leaf, "Torque", record.Torque);
    readString(leaf, "ActiveFlag", record.ActiveFlag);
    return true;
}

WheelLayout WheelLayoutOf(const VehicleRecord& record) {
    // Only these exact lower-case and upper-case spellings match. "6 Wheel", an empty Wheels or
    // any other text gives four wheels.
    if (record.Wheels == "6 wheel" || record.Wheels == "6 WHEEL") return WheelLayout::kSix;
    if (record.Wheels == "5 wheel" || record.Wheels == "5 WHEEL") return WheelLayout::kFourAndSpare;
    return WheelLayout::kFour;
}
