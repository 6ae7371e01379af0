#include "VehicleRecord.h"

namespace {

void TakeString(const rapidjson::Value& leaf, const char* key, std::string& field) {
    const auto member = leaf.FindMember(key);
    if (member != leaf.MemberEnd() && member->value.IsString()) {
        field.assign(member->value.GetString(), member->value.GetStringLength());
    }
}

// The byte fields keep the low byte of an integer, as the record stores them.
void TakeByte(const rapidjson::Value& leaf, const char* key, uint8_t& field) {
    const auto member = leaf.FindMember(key);
    if (member != leaf.MemberEnd() && member->value.IsInt()) {
        field = static_cast<uint8_t>(member->value.GetInt() & 0xFF);
    }
}

}  // namespace

bool ApplyVehicleJson(const rapidjson::Value& leaf, VehicleRecord& record) {
    if (!leaf.IsObject()) return false;
    TakeString(leaf, "Brand", record.Brand);
    TakeString(leaf, "Model", record.Model);
    TakeString(leaf, "Year", record.Year);
    TakeString(leaf, "LFSend", record.LFSend);
    TakeString(leaf, "RFRecv", record.RFRecv);
    TakeString(leaf, "Firmware", record.Firmware);
    TakeString(leaf, "RFSend", record.RFSend);
    TakeString(leaf, "Wheels", record.Wheels);
    TakeByte(leaf, "IDLen", record.IDLen);
    TakeByte(leaf, "IDByte", record.IDByte);
    TakeString(leaf, "Freq", record.Freq);
    TakeString(leaf, "Maker", record.Maker);
    TakeString(leaf, "OECode", record.OECode);
    TakeString(leaf, "PriCode", record.PriCode);
    TakeString(leaf, "LearnType", record.LearnType);
    TakeString(leaf, "SelfLearn", record.SelfLearn);
    TakeString(leaf, "StaticLearn", record.StaticLearn);
    TakeString(leaf, "OBDLearn", record.OBDLearn);
    TakeString(leaf, "Torque", record.Torque);
    TakeString(leaf, "ActiveFlag", record.ActiveFlag);
    return true;
}

WheelLayout WheelLayoutOf(const VehicleRecord& record) {
    if (record.Wheels == "6 wheel" || record.Wheels == "6 WHEEL") return WheelLayout::kSix;
    if (record.Wheels == "5 wheel" || record.Wheels == "5 WHEEL") return WheelLayout::kFourAndSpare;
    return WheelLayout::kFour;
}
