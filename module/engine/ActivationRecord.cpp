#include "ActivationRecord.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// Text numbers of the wheel names, by position.
constexpr int kWheelNameTextIds[kWheelPositions] = {700010002, 700010003, 700010004, 700010005,
                                                    700010008, 700010006, 700010007};

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void Put(Writer& writer, const char* key, int value) {
    writer.Key(key);
    writer.Int(value);
}

void Put(Writer& writer, const char* key, const std::string& value) {
    writer.Key(key);
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void Take(const rapidjson::Value& object, const char* key, int& value) {
    const auto member = object.FindMember(key);
    if (member != object.MemberEnd() && member->value.IsInt()) value = member->value.GetInt();
}

void Take(const rapidjson::Value& object, const char* key, std::string& value) {
    const auto member = object.FindMember(key);
    if (member != object.MemberEnd() && member->value.IsString()) {
        value.assign(member->value.GetString(), member->value.GetStringLength());
    }
}

}  // namespace

WheelTable InitialWheelTable() {
    WheelTable wheels;
    for (std::size_t i = 0; i < kWheelPositions; ++i) {
        wheels[i].nameTextId = kWheelNameTextIds[i];
        wheels[i].position = static_cast<int>(i);
    }
    return wheels;
}

std::string WriteActivationRecord(const WheelTable& wheels, bool activated) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("Activated");
    writer.Bool(activated);
    writer.Key("ActivateResult");
    writer.StartArray();
    for (const WheelRecord& wheel : wheels) {
        writer.StartObject();
        Put(writer, "Id", wheel.nameTextId);
        Put(writer, "ProgramId_Manual", wheel.manualId);
        Put(writer, "ProgramId_Clone", wheel.cloneId);
        Put(writer, "ActivateId", wheel.sensorId);
        Put(writer, "ActivateRes", wheel.state);
        Put(writer, "SensorPress", wheel.pressure);
        Put(writer, "SensorTemperature", wheel.temperature);
        Put(writer, "Battery", wheel.battery);
        Put(writer, "SensorFreq", wheel.frequency);
        Put(writer, "Pos", wheel.position);
        Put(writer, "PressureType", wheel.pressureType);
        Put(writer, "BatteryType", wheel.batteryType);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool ReadActivationRecord(const std::string& text, WheelTable& wheels, bool& activated) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    const auto flag = document.FindMember("Activated");
    const auto results = document.FindMember("ActivateResult");
    if (flag == document.MemberEnd() || results == document.MemberEnd() || !results->value.IsArray()) {
        return false;
    }
    if (flag->value.IsBool() && flag->value.GetBool()) activated = true;

    for (const rapidjson::Value& element : results->value.GetArray()) {
        if (!element.IsObject()) continue;
        const auto pos = element.FindMember("Pos");
        if (pos == element.MemberEnd() || !pos->value.IsInt()) continue;
        const int position = pos->value.GetInt();
        if (position < 0 || position >= static_cast<int>(kWheelPositions)) continue;

        WheelRecord& wheel = wheels[static_cast<std::size_t>(position)];
        Take(element, "Id", wheel.nameTextId);
        Take(element, "ProgramId_Manual", wheel.manualId);
        Take(element, "ProgramId_Clone", wheel.cloneId);
        Take(element, "ActivateId", wheel.sensorId);
        const auto state = element.FindMember("ActivateRes");
        if (state != element.MemberEnd() && state->value.IsInt()) {
            const int value = state->value.GetInt();
            wheel.state = value >= 1 && value <= 3 ? value : kWheelNone;
        }
        Take(element, "SensorPress", wheel.pressure);
        Take(element, "SensorTemperature", wheel.temperature);
        Take(element, "Battery", wheel.battery);
        Take(element, "SensorFreq", wheel.frequency);
        wheel.position = position;
        Take(element, "PressureType", wheel.pressureType);
        Take(element, "BatteryType", wheel.batteryType);
    }
    return true;
}
