// UI messages and the reply record, compiled into both deliverables.
//
// A UI message is one compact UTF-8 JSON object with the single member
// "Data"; "Data" holds "UIType", "VisualId", "Title" and then the record's
// own members in a fixed order. The module writes screens with ToJson; the
// host reads them with FromJson (first through UIBaseData to learn the
// UIType, then through the record of that type). The host writes UIACKData
// replies, reads them back on the module's thread and hands the object to
// IVehicle::ReplyData, where the module reads its fields directly: its field
// order is therefore part of the binary contract.
//
// Reading is tolerant: a member is taken only when present with the expected
// JSON type; anything else keeps the field's default and raises no error.
// Array elements that are not objects are skipped. Unknown members are
// ignored. FromJson returns false only when the text is not JSON.
#pragma once

#include <list>
#include <memory>
#include <string>

// The parsed message a record is read from; defined where the records are
// implemented, so that this header stays free of the JSON library.
struct JsonDocument;
struct JsonValue;

// ---- element records ------------------------------------------------------

struct UIButtonItem {
    int Id = -1;
    std::string Label;
    bool Focus = false;  // written only in top-button lists and SubButtons
    bool Enable = true;
};

struct UITextItem {
    int Id = -1;
    std::string Label;
};

struct UISelectItem {
    int Id = -1;
    std::string Title;  // the caption shown with the item
    std::string Label;  // the chosen value
    bool Enable = true;
};

struct UIMessageItem {
    int Id = -1;
    std::string Label;
    std::string FilePath;
};

struct UIGuideItem {
    int Id = -1;
    std::string Label;
    std::string Value;
};

struct UIVehicleItem {
    int Id = -1;
    std::string Brand;
    std::string Model;
    std::string Year;
};

// One wheel row of the activation table.
struct ActivateWheelItem {
    int Id = -1;
    bool SensorState = false;
    std::string ActivateId;
    std::string SensorFreq;
    std::string SensorPress;
    std::string SensorTemprature;
    std::string SensorBs;
    int WheelPos = -1;
    int PressureType = -1;
    int BatteryType = -1;
};

// One wheel row of the programming table.
struct ProgramWheelItem {
    int Id = -1;
    bool SensorState = false;
    std::string ProgramId;   // the ID to be written into the new sensor
    std::string ActivateId;  // the ID read from the sensor being replaced
    int WheelPos = -1;
};

// Host only: one picture of a picture sequence, read from "Label" and "Value".
struct UIPictureItem {
    int Id = -1;
    std::string FilePath;  // JSON "Label": the caption
    std::string Message;   // JSON "Value": the picture
};

using UIButtonList = std::list<UIButtonItem>;

struct UISelectInfo {
    int Id = -1;
    std::list<UISelectItem> Items;
    UIButtonList BottomButtons;
};

struct UIInputInfo {
    int Id = -1;
    std::string Label;
    int InputLength = 0;  // maximum number of characters
    std::string Mask;
    std::string DefaultValue;
    std::string MinValue;  // texts, not numbers
    std::string MaxValue;
    UIButtonList BottomButtons;
};

// ---- screen records -------------------------------------------------------

class UIBaseData {
public:
    std::string UIType;
    std::string VisualId;  // 16 decimal digits, echoed in the reply
    std::string Title;

    UIBaseData() = default;
    UIBaseData(const UIBaseData&) = default;
    UIBaseData& operator=(const UIBaseData&) = default;

    // The message text; empty for the base and for SensorBaseInfo.
    virtual std::string ToJson() const;
    // Parses text into document; on success moves "Data" (when it is an
    // object) into data and reads the three base members. False only on a
    // syntax error. Shared by all records.
    virtual bool ParseData(const std::string& text, JsonDocument& document, JsonValue& data);
    // The base reads only the three base members; each screen record reads
    // its own members as well.
    virtual bool FromJson(const std::string& text);
    virtual ~UIBaseData() = default;

protected:
    explicit UIBaseData(const char* uiType) : UIType(uiType) {}
};

// Base of the four sensor screens.
class SensorBaseInfo : public UIBaseData {
public:
    std::list<int> ColumnWidthRatio;
    bool WheelSelect = false;
    int WheelType = 0;  // 4: no car picture on the activation screen
    UIButtonList TopButtons;
    UIButtonList BottomButtons;

    std::string ToJson() const override;  // empty: only concrete screens are sent
    bool FromJson(const std::string& text) override;  // reads nothing

protected:
    using UIBaseData::UIBaseData;
};

class VehicleSelectInfo : public UIBaseData {
public:
    UIButtonList TopButtons;
    std::list<UITextItem> SellArea;
    std::string CurrentSellArea;
    UISelectInfo ManualSelect;
    UIInputInfo VINSelect;
    UISelectInfo OESelect;

    VehicleSelectInfo() : UIBaseData("VehicleSelect") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

class BlockSelectInfo : public UIBaseData {
public:
    bool IsABCBar = false;
    bool IsNumberBar = false;
    bool IsYear = false;
    std::list<UITextItem> Items;
    UIButtonList BottomButtons;

    BlockSelectInfo() : UIBaseData("BlockSelect") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

class InputBoxInfo : public UIBaseData {
public:
    std::string Message;
    std::string Hex;  // label of the hexadecimal entry choice
    std::string Dec;  // label of the decimal entry choice
    UIInputInfo Inputs;  // its BottomButtons travel at the level of "Data"

    InputBoxInfo() : UIBaseData("InputBox") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

class MessageBoxInfo : public UIBaseData {
public:
    std::string Message;
    std::string FilePath;  // picture; empty for none
    UIButtonList BottomButtons;

    MessageBoxInfo() : UIBaseData("MessageBox") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

class HelpMessageInfo : public UIBaseData {
public:
    std::string Message;
    UIButtonList BottomButtons;

    HelpMessageInfo() : UIBaseData("HelpMessage") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

class ProgressInfo : public UIBaseData {
public:
    std::string Message;
    int Progress = 0;  // 0 .. MaxValue
    int MaxValue = 0;
    std::string FilePath;
    UIButtonList BottomButtons;

    ProgressInfo() : UIBaseData("Progress") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

class ActiveSensorInfo : public SensorBaseInfo {
public:
    std::list<ActivateWheelItem> Items;
    std::list<UIMessageItem> Message;  // hint pages

    ActiveSensorInfo() : SensorBaseInfo("ActiveSensor") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

class ProgramSensorInfo : public SensorBaseInfo {
public:
    std::list<ProgramWheelItem> Items;
    UIButtonList SubButtons;
    std::list<std::string> AutomaticId;

    ProgramSensorInfo() : SensorBaseInfo("ProgramSensor") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

class StudyGuideInfo : public SensorBaseInfo {
public:
    std::string ComponentInfo;  // HTML sensor card
    std::string SubTitle;
    std::list<UIGuideItem> Items;

    StudyGuideInfo() : SensorBaseInfo("StudyGuide") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

class SupportVehicleInfo : public SensorBaseInfo {
public:
    std::list<UIVehicleItem> Items;

    SupportVehicleInfo() : SensorBaseInfo("SupportVehicle") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

// Host only: a sequence of pictures with captions.
class PictureInfo : public UIBaseData {
public:
    std::list<UIPictureItem> Items;
    UIButtonList BottomButtons;

    PictureInfo() : UIBaseData("Picture") {}
    std::string ToJson() const override;
    bool FromJson(const std::string& text) override;
};

// The empty record of a screen's UIType (exact, case-sensitive names), ready
// for its FromJson; null for any other type.
std::unique_ptr<UIBaseData> MakeScreenRecord(const std::string& uiType);

// ---- the reply --------------------------------------------------------------

// What the reply's Action says happened.
enum UIAction : int {
    kActionNone = 0,
    kActionProgressShown = 1,  // the progress view showed an update; the module may go on
    kActionSelectionChanged = 2,  // the sales region changed; its id in Items
    kActionPressed = 4,  // a button, choice, row or wheel; its id in one of the id fields
    kActionBack = 5,
};

// Crosses the boundary as an object: field order is part of the contract.
// No virtual destructor, by contract.
class UIACKData {
public:
    std::string UIType;
    std::string VisualId;
    int Action = kActionNone;
    int Buttons = -1;
    int TopButtons = -1;
    int BottomButtons = -1;
    int SubButtons = -1;
    int Items = -1;
    std::string Inputs;
    std::string SensorIdFormat = "Hex";
    std::string BtnText;

    virtual bool FromJson(const std::string& text);
    virtual std::string ToJson() const;
};
