// Writing and reading the UI messages and the reply.
//
// Every message is {"Data":{...}}, compact, UTF-8 passed through as is, with
// RapidJSON's standard escaping. "Data" always opens with "UIType",
// "VisualId", "Title" (strings); each screen then writes its own members in
// this order:
//
//   VehicleSelect   TopButtons[button+Focus], SellArea[text], CurrentSellArea,
//                   ManualSelect{select}, VINSelect{Id, Label, DefaultValue,
//                   InputLength, MinValue, MaxValue, Mask, BottomButtons[button]},
//                   OESelect{select}
//   BlockSelect     IsABCBar, IsNumberBar, IsYear, Items[text], BottomButtons
//   InputBox        Message, Hex, Dec, Inputs{Id, Label, DefaultValue,
//                   InputLength, Mask, MinValue, MaxValue}, BottomButtons
//                   (the input's buttons, one level up, next to "Inputs")
//   MessageBox      FilePath, Message, BottomButtons
//   HelpMessage     Message, BottomButtons
//   Progress        FilePath, Message, Progress, MaxValue, BottomButtons
//   ActiveSensor    ColumnWidthRatio[int], WheelSelect, WheelType,
//                   Message[message], TopButtons[button+Focus], Items[activate],
//                   BottomButtons
//   ProgramSensor   ColumnWidthRatio, WheelSelect, WheelType, TopButtons+Focus,
//                   Items[program], BottomButtons, SubButtons[button+Focus],
//                   AutomaticId[string]
//   StudyGuide      ColumnWidthRatio, WheelSelect, WheelType, TopButtons+Focus,
//                   ComponentInfo, SubTitle, Items[guide], BottomButtons
//   SupportVehicle  ColumnWidthRatio, WheelSelect, WheelType, TopButtons+Focus,
//                   Items[vehicle], BottomButtons
//   Picture         Items[{Label, Value}], BottomButtons
//
// Elements: button {Id, Label, Enable[, Focus]}; text {Id, Label};
// select {Id, Items[{Id, Title, Label, Enable}], BottomButtons[button]};
// message {Id, Label, FilePath}; guide {Id, Label, Value};
// vehicle {Id, Brand, Model, Year}; activate {Id, WheelPos, SensorState,
// ActivateId, SensorFreq, SensorPress, SensorTemprature, SensorBs,
// PressureType, BatteryType}; program {Id, WheelPos, SensorState, ProgramId,
// ActivateId}. Buttons carry "Focus" only in top-button rows and sub-button
// rows, where a focused button marks the chosen tab.
//
// The reply is {"Data":{UIType, VisualId, Action, Buttons, TopButtons,
// BottomButtons, SubButtons, Items, Inputs, SensorIdFormat, BtnText}}, all
// eleven always written.
//
// The readers accept the members in any order. Both deliverables call these
// functions from their own code, but an exception must still never escape
// them: a failed allocation makes FromJson return false and ToJson "".
#include "UIRecords.h"

#include "JsonCodec.h"

using namespace jsoncodec;

namespace {

// ---- elements -----------------------------------------------------------------

enum class FocusMember { Omit, Write };

void writeButton(Writer& writer, const UIButtonItem& item, FocusMember focus) {
    writer.StartObject();
    writeInt(writer, "Id", item.Id);
    writeString(writer, "Label", item.Label);
    writeBool(writer, "Enable", item.Enable);
    if (focus == FocusMember::Write) {
        writeBool(writer, "Focus", item.Focus);
    }
    writer.EndObject();
}

void writeButtons(Writer& writer, const char* name, const UIButtonList& list, FocusMember focus) {
    writeList(writer, name, list,
              [focus](Writer& w, const UIButtonItem& item) { writeButton(w, item, focus); });
}

// Focus is read wherever it is present, also in rows that do not write it.
void readButton(const Value& object, UIButtonItem& item) {
    readInt(object, "Id", item.Id);
    readString(object, "Label", item.Label);
    readBool(object, "Enable", item.Enable);
    readBool(object, "Focus", item.Focus);
}

void readButtons(const Value& object, const char* name, UIButtonList& list) {
    readList(object, name, list, readButton);
}

// The elements below are symmetric: one list of members, in the order they
// are written, serves the writer and the reader. A member list is
// void(Visit& visit, Item& item) calling visit(name, field) for each member;
// Item is const when writing.

struct MemberWriter {
    Writer& writer;
    void operator()(const char* name, int value) { writeInt(writer, name, value); }
    void operator()(const char* name, bool value) { writeBool(writer, name, value); }
    void operator()(const char* name, const std::string& text) { writeString(writer, name, text); }
};

struct MemberReader {
    const Value& object;
    void operator()(const char* name, int& field) { readInt(object, name, field); }
    void operator()(const char* name, bool& field) { readBool(object, name, field); }
    void operator()(const char* name, std::string& field) { readString(object, name, field); }
};

// An element writer for writeList: the members inside one object.
template <typename Members>
auto elementWriter(Members members) {
    return [members](Writer& writer, const auto& item) {
        writer.StartObject();
        MemberWriter visit{writer};
        members(visit, item);
        writer.EndObject();
    };
}

// An element reader for readList and readObject.
template <typename Members>
auto elementReader(Members members) {
    return [members](const Value& object, auto& item) {
        MemberReader visit{object};
        members(visit, item);
    };
}

const auto kTextItem = [](auto& visit, auto& item) {
    visit("Id", item.Id);
    visit("Label", item.Label);
};

const auto kSelectItem = [](auto& visit, auto& item) {
    visit("Id", item.Id);
    visit("Title", item.Title);
    visit("Label", item.Label);
    visit("Enable", item.Enable);
};

const auto kMessageItem = [](auto& visit, auto& item) {
    visit("Id", item.Id);
    visit("Label", item.Label);
    visit("FilePath", item.FilePath);
};

const auto kGuideItem = [](auto& visit, auto& item) {
    visit("Id", item.Id);
    visit("Label", item.Label);
    visit("Value", item.Value);
};

const auto kVehicleItem = [](auto& visit, auto& item) {
    visit("Id", item.Id);
    visit("Brand", item.Brand);
    visit("Model", item.Model);
    visit("Year", item.Year);
};

const auto kActivateItem = [](auto& visit, auto& item) {
    visit("Id", item.Id);
    visit("WheelPos", item.WheelPos);
    visit("SensorState", item.SensorState);
    visit("ActivateId", item.ActivateId);
    visit("SensorFreq", item.SensorFreq);
    visit("SensorPress", item.SensorPress);
    visit("SensorTemprature", item.SensorTemprature);
    visit("SensorBs", item.SensorBs);
    visit("PressureType", item.PressureType);
    visit("BatteryType", item.BatteryType);
};

const auto kProgramItem = [](auto& visit, auto& item) {
    visit("Id", item.Id);
    visit("WheelPos", item.WheelPos);
    visit("SensorState", item.SensorState);
    visit("ProgramId", item.ProgramId);
    visit("ActivateId", item.ActivateId);
};

// The picture's caption travels as "Label" and its file as "Value"; the
// element's Id is neither written nor read.
const auto kPictureItem = [](auto& visit, auto& item) {
    visit("Label", item.FilePath);
    visit("Value", item.Message);
};

// ---- nested records -------------------------------------------------------------

void writeSelectInfo(Writer& writer, const char* name, const UISelectInfo& info) {
    writer.Key(name);
    writer.StartObject();
    writeInt(writer, "Id", info.Id);
    writeList(writer, "Items", info.Items, elementWriter(kSelectItem));
    writeButtons(writer, "BottomButtons", info.BottomButtons, FocusMember::Omit);
    writer.EndObject();
}

void readSelectInfo(const Value& object, UISelectInfo& info) {
    readInt(object, "Id", info.Id);
    readList(object, "Items", info.Items, elementReader(kSelectItem));
    readButtons(object, "BottomButtons", info.BottomButtons);
}

// The VIN entry of the vehicle selection screen; its buttons travel inside it.
void writeVinInput(Writer& writer, const char* name, const UIInputInfo& input) {
    writer.Key(name);
    writer.StartObject();
    writeInt(writer, "Id", input.Id);
    writeString(writer, "Label", input.Label);
    writeString(writer, "DefaultValue", input.DefaultValue);
    writeInt(writer, "InputLength", input.InputLength);
    writeString(writer, "MinValue", input.MinValue);
    writeString(writer, "MaxValue", input.MaxValue);
    writeString(writer, "Mask", input.Mask);
    writeButtons(writer, "BottomButtons", input.BottomButtons, FocusMember::Omit);
    writer.EndObject();
}

// The fields every input object carries, in whatever order they come.
void readInputFields(const Value& object, UIInputInfo& input) {
    readInt(object, "Id", input.Id);
    readString(object, "Label", input.Label);
    readString(object, "DefaultValue", input.DefaultValue);
    readInt(object, "InputLength", input.InputLength);
    readString(object, "Mask", input.Mask);
    readString(object, "MinValue", input.MinValue);
    readString(object, "MaxValue", input.MaxValue);
}

void readVinInput(const Value& object, UIInputInfo& input) {
    readInputFields(object, input);
    readButtons(object, "BottomButtons", input.BottomButtons);
}

// The entry of the input box; its buttons are written by the caller at the
// level of "Data".
void writeBoxInput(Writer& writer, const char* name, const UIInputInfo& input) {
    writer.Key(name);
    writer.StartObject();
    writeInt(writer, "Id", input.Id);
    writeString(writer, "Label", input.Label);
    writeString(writer, "DefaultValue", input.DefaultValue);
    writeInt(writer, "InputLength", input.InputLength);
    writeString(writer, "Mask", input.Mask);
    writeString(writer, "MinValue", input.MinValue);
    writeString(writer, "MaxValue", input.MaxValue);
    writer.EndObject();
}

// ---- the sensor screens' shared members ----------------------------------------------

void writeSensorHead(Writer& writer, const SensorBaseInfo& info) {
    writeIntList(writer, "ColumnWidthRatio", info.ColumnWidthRatio);
    writeBool(writer, "WheelSelect", info.WheelSelect);
    writeInt(writer, "WheelType", info.WheelType);
}

void readSensorBase(const Value& data, SensorBaseInfo& info) {
    readIntList(data, "ColumnWidthRatio", info.ColumnWidthRatio);
    readBool(data, "WheelSelect", info.WheelSelect);
    readInt(data, "WheelType", info.WheelType);
    readButtons(data, "TopButtons", info.TopButtons);
    readButtons(data, "BottomButtons", info.BottomButtons);
}

// ---- message frame -----------------------------------------------------------------------

// {"Data":{members...}}; "" when memory runs out.
template <typename WriteMembers>
std::string writeDataObject(WriteMembers writeMembers) noexcept {
    try {
        rapidjson::StringBuffer buffer;
        Writer writer(buffer);
        writer.StartObject();
        writer.Key("Data");
        writer.StartObject();
        writeMembers(writer);
        writer.EndObject();
        writer.EndObject();
        return std::string(buffer.GetString(), buffer.GetSize());
    } catch (...) {
        return std::string();
    }
}

// {"Data":{"UIType":..,"VisualId":..,"Title":.., members...}}
template <typename WriteMembers>
std::string writeMessage(const UIBaseData& record, WriteMembers writeMembers) noexcept {
    return writeDataObject([&record, &writeMembers](Writer& writer) {
        writeString(writer, "UIType", record.UIType);
        writeString(writer, "VisualId", record.VisualId);
        writeString(writer, "Title", record.Title);
        writeMembers(writer);
    });
}

// Parses through the record's ParseData and hands the "Data" object, when
// there is one, to readMembers.
template <typename ReadMembers>
bool readMessage(UIBaseData& record, const std::string& text, ReadMembers readMembers) noexcept {
    try {
        JsonDocument document;
        JsonValue data;
        if (!record.ParseData(text, document, data)) {
            return false;
        }
        if (data.value.IsObject()) {
            readMembers(data.value);
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

// ---- UIBaseData --------------------------------------------------------------------------

std::string UIBaseData::ToJson() const {
    return std::string();
}

bool UIBaseData::ParseData(const std::string& text, JsonDocument& document, JsonValue& data) {
    try {
        if (!parse(text, document)) {
            return false;
        }
        // Valid JSON that is not an object, or has no "Data" object, changes nothing.
        rapidjson::Document& root = document.document;
        if (!root.IsObject()) {
            return true;
        }
        const auto member = root.FindMember("Data");
        if (member == root.MemberEnd() || !member->value.IsObject()) {
            return true;
        }
        // RapidJSON's assignment moves: the document keeps a null in its place.
        data.value = member->value;
        readString(data.value, "UIType", UIType);
        readString(data.value, "VisualId", VisualId);
        readString(data.value, "Title", Title);
        return true;
    } catch (...) {
        return false;
    }
}

bool UIBaseData::FromJson(const std::string& text) {
    return readMessage(*this, text, [](const Value&) {});
}

// ---- SensorBaseInfo ------------------------------------------------------------------------

std::string SensorBaseInfo::ToJson() const {
    return std::string();
}

bool SensorBaseInfo::FromJson(const std::string&) {
    return true;
}

// ---- screens ---------------------------------------------------------------------------------

std::string VehicleSelectInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeButtons(writer, "TopButtons", TopButtons, FocusMember::Write);
        writeList(writer, "SellArea", SellArea, elementWriter(kTextItem));
        writeString(writer, "CurrentSellArea", CurrentSellArea);
        writeSelectInfo(writer, "ManualSelect", ManualSelect);
        writeVinInput(writer, "VINSelect", VINSelect);
        writeSelectInfo(writer, "OESelect", OESelect);
    });
}

bool VehicleSelectInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readButtons(data, "TopButtons", TopButtons);
        readList(data, "SellArea", SellArea, elementReader(kTextItem));
        readString(data, "CurrentSellArea", CurrentSellArea);
        readObject(data, "ManualSelect", ManualSelect, readSelectInfo);
        readObject(data, "VINSelect", VINSelect, readVinInput);
        readObject(data, "OESelect", OESelect, readSelectInfo);
    });
}

std::string BlockSelectInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeBool(writer, "IsABCBar", IsABCBar);
        writeBool(writer, "IsNumberBar", IsNumberBar);
        writeBool(writer, "IsYear", IsYear);
        writeList(writer, "Items", Items, elementWriter(kTextItem));
        writeButtons(writer, "BottomButtons", BottomButtons, FocusMember::Omit);
    });
}

bool BlockSelectInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readBool(data, "IsABCBar", IsABCBar);
        readBool(data, "IsNumberBar", IsNumberBar);
        readBool(data, "IsYear", IsYear);
        readList(data, "Items", Items, elementReader(kTextItem));
        readButtons(data, "BottomButtons", BottomButtons);
    });
}

std::string InputBoxInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeString(writer, "Message", Message);
        writeString(writer, "Hex", Hex);
        writeString(writer, "Dec", Dec);
        writeBoxInput(writer, "Inputs", Inputs);
        writeButtons(writer, "BottomButtons", Inputs.BottomButtons, FocusMember::Omit);
    });
}

bool InputBoxInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readString(data, "Message", Message);
        readString(data, "Hex", Hex);
        readString(data, "Dec", Dec);
        readObject(data, "Inputs", Inputs, readInputFields);
        readButtons(data, "BottomButtons", Inputs.BottomButtons);
    });
}

std::string MessageBoxInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeString(writer, "FilePath", FilePath);
        writeString(writer, "Message", Message);
        writeButtons(writer, "BottomButtons", BottomButtons, FocusMember::Omit);
    });
}

bool MessageBoxInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readString(data, "FilePath", FilePath);
        readString(data, "Message", Message);
        readButtons(data, "BottomButtons", BottomButtons);
    });
}

std::string HelpMessageInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeString(writer, "Message", Message);
        writeButtons(writer, "BottomButtons", BottomButtons, FocusMember::Omit);
    });
}

bool HelpMessageInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readString(data, "Message", Message);
        readButtons(data, "BottomButtons", BottomButtons);
    });
}

std::string ProgressInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeString(writer, "FilePath", FilePath);
        writeString(writer, "Message", Message);
        writeInt(writer, "Progress", Progress);
        writeInt(writer, "MaxValue", MaxValue);
        writeButtons(writer, "BottomButtons", BottomButtons, FocusMember::Omit);
    });
}

bool ProgressInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readString(data, "FilePath", FilePath);
        readString(data, "Message", Message);
        readInt(data, "Progress", Progress);
        readInt(data, "MaxValue", MaxValue);
        readButtons(data, "BottomButtons", BottomButtons);
    });
}

std::string ActiveSensorInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeSensorHead(writer, *this);
        writeList(writer, "Message", Message, elementWriter(kMessageItem));
        writeButtons(writer, "TopButtons", TopButtons, FocusMember::Write);
        writeList(writer, "Items", Items, elementWriter(kActivateItem));
        writeButtons(writer, "BottomButtons", BottomButtons, FocusMember::Omit);
    });
}

bool ActiveSensorInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readSensorBase(data, *this);
        readList(data, "Message", Message, elementReader(kMessageItem));
        readList(data, "Items", Items, elementReader(kActivateItem));
    });
}

std::string ProgramSensorInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeSensorHead(writer, *this);
        writeButtons(writer, "TopButtons", TopButtons, FocusMember::Write);
        writeList(writer, "Items", Items, elementWriter(kProgramItem));
        writeButtons(writer, "BottomButtons", BottomButtons, FocusMember::Omit);
        writeButtons(writer, "SubButtons", SubButtons, FocusMember::Write);
        writeStringList(writer, "AutomaticId", AutomaticId);
    });
}

bool ProgramSensorInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readSensorBase(data, *this);
        readList(data, "Items", Items, elementReader(kProgramItem));
        readButtons(data, "SubButtons", SubButtons);
        readStringList(data, "AutomaticId", AutomaticId);
    });
}

std::string StudyGuideInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeSensorHead(writer, *this);
        writeButtons(writer, "TopButtons", TopButtons, FocusMember::Write);
        writeString(writer, "ComponentInfo", ComponentInfo);
        writeString(writer, "SubTitle", SubTitle);
        writeList(writer, "Items", Items, elementWriter(kGuideItem));
        writeButtons(writer, "BottomButtons", BottomButtons, FocusMember::Omit);
    });
}

bool StudyGuideInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readSensorBase(data, *this);
        readString(data, "ComponentInfo", ComponentInfo);
        readString(data, "SubTitle", SubTitle);
        readList(data, "Items", Items, elementReader(kGuideItem));
    });
}

std::string SupportVehicleInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeSensorHead(writer, *this);
        writeButtons(writer, "TopButtons", TopButtons, FocusMember::Write);
        writeList(writer, "Items", Items, elementWriter(kVehicleItem));
        writeButtons(writer, "BottomButtons", BottomButtons, FocusMember::Omit);
    });
}

bool SupportVehicleInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readSensorBase(data, *this);
        readList(data, "Items", Items, elementReader(kVehicleItem));
    });
}

std::string PictureInfo::ToJson() const {
    return writeMessage(*this, [this](Writer& writer) {
        writeList(writer, "Items", Items, elementWriter(kPictureItem));
        writeButtons(writer, "BottomButtons", BottomButtons, FocusMember::Omit);
    });
}

bool PictureInfo::FromJson(const std::string& text) {
    return readMessage(*this, text, [this](const Value& data) {
        readList(data, "Items", Items, elementReader(kPictureItem));
        readButtons(data, "BottomButtons", BottomButtons);
    });
}

std::unique_ptr<UIBaseData> MakeScreenRecord(const std::string& uiType) {
    if (uiType == "VehicleSelect") return std::make_unique<VehicleSelectInfo>();
    if (uiType == "BlockSelect") return std::make_unique<BlockSelectInfo>();
    if (uiType == "InputBox") return std::make_unique<InputBoxInfo>();
    if (uiType == "MessageBox") return std::make_unique<MessageBoxInfo>();
    if (uiType == "HelpMessage") return std::make_unique<HelpMessageInfo>();
    if (uiType == "Progress") return std::make_unique<ProgressInfo>();
    if (uiType == "ActiveSensor") return std::make_unique<ActiveSensorInfo>();
    if (uiType == "ProgramSensor") return std::make_unique<ProgramSensorInfo>();
    if (uiType == "StudyGuide") return std::make_unique<StudyGuideInfo>();
    if (uiType == "SupportVehicle") return std::make_unique<SupportVehicleInfo>();
    if (uiType == "Picture") return std::make_unique<PictureInfo>();
    return nullptr;
}

// ---- UIACKData ---------------------------------------------------------------------------------

bool UIACKData::FromJson(const std::string& text) {
    try {
        JsonDocument document;
        if (!parse(text, document)) {
            return false;
        }
        const Value* data = findMember(document.document, "Data");
        if (!data || !data->IsObject()) {
            return true;
        }
        readString(*data, "UIType", UIType);
        readString(*data, "VisualId", VisualId);
        readInt(*data, "Action", Action);
        readInt(*data, "Buttons", Buttons);
        readInt(*data, "TopButtons", TopButtons);
        readInt(*data, "BottomButtons", BottomButtons);
        readInt(*data, "SubButtons", SubButtons);
        readInt(*data, "Items", Items);
        readString(*data, "Inputs", Inputs);
        readString(*data, "SensorIdFormat", SensorIdFormat);
        readString(*data, "BtnText", BtnText);
        return true;
    } catch (...) {
        return false;
    }
}

std::string UIACKData::ToJson() const {
    return writeDataObject([this](Writer& writer) {
        writeString(writer, "UIType", UIType);
        writeString(writer, "VisualId", VisualId);
        writeInt(writer, "Action", Action);
        writeInt(writer, "Buttons", Buttons);
        writeInt(writer, "TopButtons", TopButtons);
        writeInt(writer, "BottomButtons", BottomButtons);
        writeInt(writer, "SubButtons", SubButtons);
        writeInt(writer, "Items", Items);
        writeString(writer, "Inputs", Inputs);
        writeString(writer, "SensorIdFormat", SensorIdFormat);
        writeString(writer, "BtnText", BtnText);
    });
}
