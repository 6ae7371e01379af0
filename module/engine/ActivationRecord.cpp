/*
 * Converts the seven-entry wheel table to and from the stored activation record and maps a wheel's
 * name text number to its position. kWheelNameTextIds is the single source for both:
 * InitialWheelTable seeds each slot from it, and WheelOfNameTextId searches it.
 * WriteActivationRecord emits every slot in array order. ReadActivationRecord places each element
 * by its own "Pos", so the element order in the text does not matter. Both directions use the
 * jsoncodec helpers over rapidjson.
 */
#include "ActivationRecord.h"

#include "JsonCodec.h"
#include "ScreenIds.h"

namespace {

// Text numbers of the wheel names, by position; they are the wheel rows' ids too.
constexpr int kWheelNameTextIds[kWheelPositions] = {
    element::kWheelLeftFront,    element::kWheelRightFront, element::kWheelRightRear,
    element::kWheelLeftRear,     element::kWheelSpare,      element::kWheelRightRearOuter,
    element::kWheelLeftRearOuter};

}  // namespace

// Linear search over the seven text numbers; the index found is the position, e.g.
// element::kWheelSpare gives 4 and element::kWheelLeftRearOuter gives 6.
int WheelOfNameTextId(int textId) {
    for (std::size_t i = 0; i < kWheelPositions; ++i) {
        if (kWheelNameTextIds[i] == textId) return static_cast<int>(i);
    }
    return -1;
}

WheelTable InitialWheelTable() {
    WheelTable wheels;
    for (std::size_t i = 0; i < kWheelPositions; ++i) {
        wheels[i].nameTextId = kWheelNameTextIds[i];
        // Position equals the array index here; the reader relies on this, because it uses "Pos"
        // to pick the slot.
        wheels[i].position = static_cast<int>(i);
    }
    return wheels;
}

// "Pos" is written from wheel.position rather than the array index, so a table read back by
// ReadActivationRecord lands each entry in the slot its position names.
std::string WriteActivationRecord(const WheelTable& wheels, bool activated) {
    using namespace jsoncodec;
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("Activated");
    writer.Bool(activated);
    writer.Key("ActivateResult");
    writer.StartArray();
    for (const WheelRecord& wheel : wheels) {
        writer.StartObject();
        writeInt(writer, "Id", wheel.nameTextId);
        writeString(writer, "ProgramId_Manual", wheel.manualId);
        writeString(writer, "ProgramId_Clone", wheel.cloneId);
        writeString(writer, "ActivateId", wheel.sensorId);
        writeInt(writer, "ActivateRes", wheel.state);
        writeString(writer, "SensorPress", wheel.pressure);
        writeString(writer, "SensorTemperature", wheel.temperature);
        writeString(writer, "Battery", wheel.battery);
        writeString(writer, "SensorFreq", wheel.frequency);
        writeInt(writer, "Pos", wheel.position);
        writeInt(writer, "PressureType", wheel.pressureType);
        writeInt(writer, "BatteryType", wheel.batteryType);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    // The string is built from GetString and GetSize, so its length is exactly the bytes written.
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool ReadActivationRecord(const std::string& text, WheelTable& wheels, bool& activated) {
    using namespace jsoncodec;
    JsonDocument parsed;
    // Text that does not parse, or is not an object, returns false before anything is written, so
    // the caller's table and flag are unchanged.
    if (!parse(text, parsed) || !parsed.document.IsObject()) return false;
    const Value* flag = findMember(parsed.document, "Activated");
    const Value* results = findMember(parsed.document, "ActivateResult");
    if (flag == nullptr || results == nullptr || !results->IsArray()) return false;
    // activated is only ever raised here: a false or non-boolean "Activated" leaves the caller's
    // value as it was.
    if (flag->IsBool() && flag->GetBool()) activated = true;

    for (const Value& element : results->GetArray()) {
        if (!element.IsObject()) continue;
        const Value* pos = findMember(element, "Pos");
        // Elements without an integer "Pos" are skipped. A later element with the same "Pos"
        // overwrites whatever fields the earlier one set.
        if (pos == nullptr || !pos->IsInt()) continue;
        const int position = pos->GetInt();
        // Range check before indexing the std::array; e.g. "Pos": 7 or -1 is skipped.
        if (position < 0 || position >= static_cast<int>(kWheelPositions)) continue;

        WheelRecord& wheel = wheels[static_cast<std::size_t>(position)];
        readInt(element, "Id", wheel.nameTextId);
        readString(element, "ProgramId_Manual", wheel.manualId);
        readString(element, "ProgramId_Clone", wheel.cloneId);
        readString(element, "ActivateId", wheel.sensorId);
        const Value* state = findMember(element, "ActivateRes");
        if (state != nullptr && state->IsInt()) {
            const int value = state->GetInt();
            // Values outside 1 to 3 are stored as kWheelNone: 7 becomes 0, 2 stays 2. A missing or
            // non-integer member leaves the state unchanged.
            wheel.state = value >= 1 && value <= 3 ? value : kWheelNone;
        }
        readString(element, "SensorPress", wheel.pressure);
        readString(element, "SensorTemperature", wheel.temperature);
        readString(element, "Battery", wheel.battery);
        readString(element, "SensorFreq", wheel.frequency);
        wheel.position = position;
        readInt(element, "PressureType", wheel.pressureType);
        readInt(element, "BatteryType", wheel.batteryType);
    }
    // True even when no element updated a wheel, e.g. an empty "ActivateResult" array.
    return true;
}
