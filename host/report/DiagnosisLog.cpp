// DiagnosisLog: what one diagnosis read and programmed, followed through the
// module's screens (see ServiceReport.h for the rules).
//
// The screens it looks at (the records of contract/UIRecords.h):
//   VehicleSelect 0001000000000000  the choice so far: ManualSelect items
//                                   100000101 make, 100000102 model, 100000103
//                                   year; OESelect items 100000301 OE make,
//                                   100000302 part; the chosen value in each
//                                   item's Label; CurrentSellArea the area's name.
//   ActiveSensor 0007000000000000   a make-tree vehicle, Title "make>model>year";
//   ActiveSensor 0007000100000000   an OE vehicle, Title "OE make>part name".
//                                   The guide has Message pages and no Items;
//                                   the results have Items and no Message.
//   ProgramSensor (0008...)         Items: WheelPos, ProgramId (the manual ID in
//                                   the typed mode, the clone ID in the others);
//                                   the focused sub-button is the mode;
//                                   AutomaticId the created IDs (created mode).
// Everything else is ignored, and so is a message that is not JSON or an
// activation screen without a title.
#include "ServiceReport.h"

#include "UIRecords.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace report {

namespace {

constexpr char kOeActivation[] = "0007000100000000";

// Vehicle-selection items.
constexpr int kItemMake = 100000101;
constexpr int kItemModel = 100000102;
constexpr int kItemYear = 100000103;
constexpr int kItemOeMake = 100000301;
constexpr int kItemOePart = 100000302;

// Programming sub-buttons (make tree, OE): the mode.
constexpr int kTypedMode[] = {800010009, 800020009};
constexpr int kCopiedMode[] = {800010010, 800020010};
constexpr int kCreatedMode[] = {800010011, 800020011};

constexpr int kFlagged = 1;  // PressureType / BatteryType of a flagged value

// Bounds against a module gone wrong: only the first and the last reading
// are reported, and a car has at most seven wheels.
constexpr std::size_t kMaxReadings = 1000;
constexpr std::size_t kMaxProgrammed = 256;
constexpr int kMaxCreatedIds = 256;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8).trimmed();
}

bool IsOneOf(int id, const int (&ids)[2]) {
    return id == ids[0] || id == ids[1];
}

QString StringMember(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return QString();
    return QString::fromUtf8(member->value.GetString(), static_cast<int>(member->value.GetStringLength()))
        .trimmed();
}

}  // namespace

void DiagnosisLog::Clear() {
    *this = DiagnosisLog();
}

void DiagnosisLog::OnScreen(const std::string& message) {
    UIBaseData base;
    if (!base.FromJson(message)) return;
    if (base.UIType == "VehicleSelect") {
        OnVehicleSelect(message);
    } else if (base.UIType == "ActiveSensor") {
        OnActivation(message);
    } else if (base.UIType == "ProgramSensor") {
        OnProgramming(message);
    }
}

void DiagnosisLog::SetStoredVehicle(const std::string& historyJson) {
    rapidjson::Document document;
    document.Parse(historyJson.c_str(), historyJson.size());
    if (document.HasParseError() || !document.IsObject()) return;
    const auto data = document.FindMember("Data");
    if (data == document.MemberEnd() || !data->value.IsObject()) return;
    VehicleIdentity stored;
    stored.make = StringMember(data->value, "Brand");
    stored.model = StringMember(data->value, "Model");
    stored.year = StringMember(data->value, "Year");
    stored.salesArea = SalesAreaName(StringMember(data->value, "SellArea"));
    if (stored.IsEmpty()) return;
    selectedByMake_ = stored;
    if (!titled_) vehicle_ = stored;
}

void DiagnosisLog::OnVehicleSelect(const std::string& message) {
    VehicleSelectInfo screen;
    if (!screen.FromJson(message)) return;
    const QString area = Text(screen.CurrentSellArea);
    VehicleIdentity byMake;
    byMake.salesArea = area;
    for (const UISelectItem& item : screen.ManualSelect.Items) {
        if (item.Id == kItemMake) byMake.make = Text(item.Label);
        if (item.Id == kItemModel) byMake.model = Text(item.Label);
        if (item.Id == kItemYear) byMake.year = Text(item.Label);
    }
    VehicleIdentity byPart;
    byPart.oe = true;
    byPart.salesArea = area;
    for (const UISelectItem& item : screen.OESelect.Items) {
        if (item.Id == kItemOeMake) byPart.make = Text(item.Label);
        if (item.Id == kItemOePart) byPart.oePart = Text(item.Label);
    }
    selectedByMake_ = byMake;
    selectedByPart_ = byPart;
}

VehicleIdentity DiagnosisLog::VehicleForTitle(bool oe, const QString& title) const {
    const QStringList parts = title.split(QLatin1Char('>'));
    const VehicleIdentity& chosen = oe ? selectedByPart_ : selectedByMake_;
    if (oe) {
        if (!chosen.make.isEmpty() && chosen.make == parts.front().trimmed()) {
            VehicleIdentity vehicle = chosen;
            if (vehicle.oePart.isEmpty()) vehicle.oePart = parts.mid(1).join(QLatin1Char('>')).trimmed();
            return vehicle;
        }
        VehicleIdentity vehicle;
        vehicle.oe = true;
        vehicle.salesArea = chosen.salesArea;
        vehicle.make = parts.front().trimmed();
        vehicle.oePart = parts.mid(1).join(QLatin1Char('>')).trimmed();
        return vehicle;
    }
    const QString chosenTitle = QStringList{chosen.make, chosen.model, chosen.year}.join(QLatin1Char('>'));
    if (!chosen.make.isEmpty() && chosenTitle == title) return chosen;
    VehicleIdentity vehicle;
    vehicle.salesArea = chosen.salesArea;
    vehicle.make = parts.front().trimmed();
    if (parts.size() >= 3) {
        vehicle.year = parts.back().trimmed();
        vehicle.model = parts.mid(1, parts.size() - 2).join(QLatin1Char('>')).trimmed();
    } else if (parts.size() == 2) {
        vehicle.model = parts.back().trimmed();
    }
    return vehicle;
}

void DiagnosisLog::OnActivation(const std::string& message) {
    ActiveSensorInfo screen;
    if (!screen.FromJson(message)) return;
    const QString title = Text(screen.Title);
    if (title.isEmpty()) return;  // every activation screen names its vehicle
    if (titled_ && title != title_) {
        // Another vehicle: a new log, the selection kept.
        const VehicleIdentity byMake = selectedByMake_;
        const VehicleIdentity byPart = selectedByPart_;
        Clear();
        selectedByMake_ = byMake;
        selectedByPart_ = byPart;
    }
    titled_ = true;
    title_ = title;
    vehicle_ = VehicleForTitle(screen.VisualId == kOeActivation, title);
    wheelType_ = screen.WheelType;

    if (!screen.Message.empty() || screen.Items.empty()) return;  // the guide
    Reading reading;
    bool seen[kWheelPositions] = {};
    for (const ActivateWheelItem& item : screen.Items) {
        if (item.WheelPos < 0 || item.WheelPos >= kWheelPositions || seen[item.WheelPos]) continue;
        seen[item.WheelPos] = true;
        WheelReading wheel;
        wheel.position = item.WheelPos;
        wheel.sensorId = Text(item.ActivateId);
        wheel.answered = !wheel.sensorId.isEmpty();
        wheel.pressure = Text(item.SensorPress);
        wheel.temperature = Text(item.SensorTemprature);
        wheel.battery = Text(item.SensorBs);
        wheel.frequency = Text(item.SensorFreq);
        wheel.pressureAlarm = item.PressureType == kFlagged;
        wheel.batteryLow = item.BatteryType == kFlagged;
        reading.wheels.push_back(wheel);
    }
    if (reading.wheels.empty()) return;
    if (!readings_.empty() && readings_.back() == reading) return;
    if (readings_.size() >= kMaxReadings) readings_.pop_back();
    readings_.push_back(reading);
}

void DiagnosisLog::OnProgramming(const std::string& message) {
    ProgramSensorInfo screen;
    if (!screen.FromJson(message)) return;
    int mode = -1;
    for (const UIButtonItem& button : screen.SubButtons) {
        if (button.Focus) mode = button.Id;
    }
    QString ids[kWheelPositions];
    bool shown[kWheelPositions] = {};
    for (const ProgramWheelItem& item : screen.Items) {
        if (item.WheelPos < 0 || item.WheelPos >= kWheelPositions || shown[item.WheelPos]) continue;
        shown[item.WheelPos] = true;
        ids[item.WheelPos] = Text(item.ProgramId);
    }
    if (IsOneOf(mode, kTypedMode)) {
        NotePrograms(manualIds_, ids, shown, ProgramMethod::Typed);
        return;
    }
    if (!IsOneOf(mode, kCopiedMode) && !IsOneOf(mode, kCreatedMode)) return;
    // The rows of both modes show the clone field; only copying writes it.
    NotePrograms(cloneIds_, ids, shown, ProgramMethod::Copied);
    if (!IsOneOf(mode, kCreatedMode)) return;

    QStringList created;
    for (const std::string& id : screen.AutomaticId) {
        if (created.size() >= kMaxCreatedIds) break;
        const QString text = Text(id);
        if (!text.isEmpty()) created << text;
    }
    if (automaticSeen_) {
        for (const QString& id : created) {
            if (!automaticIds_.contains(id)) AddProgrammed({-1, id, ProgramMethod::Created});
        }
    }
    automaticSeen_ = true;
    automaticIds_ = created;
}

void DiagnosisLog::NotePrograms(ProgramField& field, const QString (&ids)[kWheelPositions],
                                const bool (&shown)[kWheelPositions], ProgramMethod method) {
    for (int position = 0; position < kWheelPositions; ++position) {
        if (!shown[position]) continue;
        // The first screen of the field shows what the module kept from
        // before this diagnosis; only what changes after it was programmed here.
        if (field.seen && !ids[position].isEmpty() && ids[position] != field.ids[position]) {
            AddProgrammed({position, ids[position], method});
        }
        field.ids[position] = ids[position];
    }
    field.seen = true;
}

void DiagnosisLog::AddProgrammed(const ProgrammedSensor& sensor) {
    if (sensor.position >= 0) {
        // A wheel holds one sensor: the one programmed last.
        programmed_.erase(
            std::remove_if(programmed_.begin(), programmed_.end(),
                           [&](const ProgrammedSensor& p) { return p.position == sensor.position; }),
            programmed_.end());
    } else if (std::find(programmed_.begin(), programmed_.end(), sensor) != programmed_.end()) {
        return;
    }
    if (programmed_.size() >= kMaxProgrammed) return;
    programmed_.push_back(sensor);
}

}  // namespace report
