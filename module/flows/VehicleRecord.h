// The data of one vehicle, as the leaf object of a menu tree carries it.
//
// Menu leaf object (one per model year in the make tree, one per vehicle of
// an OE part in the OE tree); every member is optional:
//
//   "Brand", "Model", "Year"       string  names shown in titles and stored records
//   "LFSend", "RFRecv", "Firmware" string  TPMS library entries of the vehicle ("None": none)
//   "RFSend", "ActiveFlag"         string  carried along, not used by the flows
//   "Wheels"                       string  "6 wheel"/"6 WHEEL" six wheels, "5 wheel"/"5 WHEEL"
//                                          four and a spare, anything else four
//   "IDLen"                        integer sensor ID length in hex digits, kept in one byte
//   "IDByte"                       integer ID byte of the programming operation, one byte
//   "Freq", "Maker", "OECode", "PriCode", "LearnType", "SelfLearn", "StaticLearn",
//   "OBDLearn", "Torque"           string  sensor data and relearn text ids
//
// Applying a leaf to a record overwrites only the members present with the
// right type; an absent or mistyped member keeps the record's old value.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

struct VehicleRecord {
    std::string Brand;
    std::string Model;
    std::string Year;
    std::string LFSend;
    std::string RFRecv;
    std::string Firmware;
    std::string RFSend;
    std::string Wheels;
    uint8_t IDLen = 0;
    uint8_t IDByte = 0;
    std::string Freq;
    std::string Maker;
    std::string OECode;
    std::string PriCode;
    std::string LearnType;
    std::string SelfLearn;
    std::string StaticLearn;
    std::string OBDLearn;
    std::string Torque;
    std::string ActiveFlag;
};

// Copies the members of a leaf object into record; false when leaf is not an object.
bool ApplyVehicleJson(const rapidjson::Value& leaf, VehicleRecord& record);

// Wheel layout codes of the car pictures.
enum class WheelLayout : int { kFour = 0, kFourAndSpare = 1, kSix = 2 };

WheelLayout WheelLayoutOf(const VehicleRecord& record);
