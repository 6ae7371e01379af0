#include "UIManager.h"

#include "ScreenIds.h"

namespace {

void CopySensorBase(const SensorScreenModel& model, SensorBaseInfo& record) {
    record.VisualId = model.VisualId;
    record.Title = model.Title;
    record.ColumnWidthRatio = model.ColumnWidthRatio;
    record.WheelSelect = model.WheelSelect;
    record.WheelType = model.WheelType;
    record.TopButtons = model.TopButtons;
    record.BottomButtons = model.BottomButtons;
}

}  // namespace

std::string UIManager::MakeVehicleSelectJson(const VehicleSelectModel& model) {
    VehicleSelectInfo record;
    record.VisualId = screen::kVehicleSelect;
    record.TopButtons = model.TopButtons;
    record.SellArea = model.SellArea;
    record.CurrentSellArea = model.CurrentSellArea;
    record.ManualSelect = model.ManualSelect;
    record.VINSelect = model.VINSelect;
    record.OESelect = model.OESelect;
    return record.ToJson();
}

std::string UIManager::MakeBlockSelectJson(const BlockSelectModel& model) {
    BlockSelectInfo record;
    record.VisualId = model.VisualId;
    record.IsABCBar = model.IsABCBar;
    record.IsNumberBar = model.IsNumberBar;
    record.IsYear = model.IsYear;
    record.Items = model.Items;
    record.BottomButtons = model.BottomButtons;
    return record.ToJson();
}

std::string UIManager::MakeInputBoxJson(const InputBoxModel& model) {
    InputBoxInfo record;
    record.VisualId = model.VisualId;
    record.Message = model.Message;
    record.Hex = model.Hex;
    record.Dec = model.Dec;
    record.Inputs = model.Inputs;
    return record.ToJson();
}

std::string UIManager::MakeMessageBoxJson(const MessageBoxModel& model) {
    MessageBoxInfo record;
    record.VisualId = model.VisualId;
    record.Message = model.Message;
    record.FilePath = model.FilePath;
    record.BottomButtons = model.BottomButtons;
    return record.ToJson();
}

std::string UIManager::MakeHelpMessageJson(const HelpMessageModel& model) {
    HelpMessageInfo record;
    record.VisualId = model.VisualId;
    record.Message = model.Message;
    record.BottomButtons = model.BottomButtons;
    return record.ToJson();
}

std::string UIManager::MakeProgressJson(const ProgressModel& model) {
    ProgressInfo record;
    record.VisualId = model.VisualId;
    record.Title = model.Title;
    record.Message = model.Message;
    record.Progress = model.Progress;
    record.MaxValue = model.MaxValue;
    record.FilePath = model.FilePath;
    record.BottomButtons = model.BottomButtons;
    return record.ToJson();
}

std::string UIManager::MakeActiveSensorJson(const ActiveSensorModel& model) {
    ActiveSensorInfo record;
    CopySensorBase(model, record);
    record.Items = model.Items;
    record.Message = model.Message;
    return record.ToJson();
}

std::string UIManager::MakeProgramSensorJson(const ProgramSensorModel& model) {
    ProgramSensorInfo record;
    CopySensorBase(model, record);
    record.Items = model.Items;
    record.SubButtons = model.SubButtons;
    record.AutomaticId = model.AutomaticId;
    return record.ToJson();
}

std::string UIManager::MakeStudyGuideJson(const StudyGuideModel& model) {
    StudyGuideInfo record;
    CopySensorBase(model, record);
    record.ComponentInfo = model.ComponentInfo;
    record.SubTitle = model.SubTitle;
    record.Items = model.Items;
    return record.ToJson();
}

std::string UIManager::MakeSupportVehicleJson(const SupportVehicleModel& model) {
    SupportVehicleInfo record;
    CopySensorBase(model, record);
    record.Items = model.Items;
    return record.ToJson();
}

bool UIManager::SetButton(UIButtonItem& button, bool focus, bool enable, const std::string& label) {
    if (button.Id == -1) return false;
    button.Focus = focus;
    button.Enable = enable;
    if (!label.empty()) button.Label = label;
    return true;
}

bool UIManager::SetItem(UISelectItem& item, const std::string& label, bool enable) {
    if (item.Id == -1) return false;
    item.Label = label;
    item.Enable = enable;
    return true;
}
