/*
 * Each builder copies its model, applies the screen's fixed rules to the copy and serializes it.
 * The caller's stored model is therefore never changed by building and can be shown again.
 * SetButton and SetItem edit one button or item in place, skipping those with id -1.
 */
#include "UIManager.h"

#include "ScreenIds.h"

// The selection screen always carries its own id; it and the list, input,
// message and help screens carry no title.
std::string UIManager::MakeVehicleSelectJson(const VehicleSelectModel& model) {
    // The rules apply to a copy, so the model in QLMDisplay keeps its own VisualId and Title.
    VehicleSelectInfo record = model;
    record.VisualId = screen::kVehicleSelect;
    record.Title.clear();
    return record.ToJson();
}

std::string UIManager::MakeBlockSelectJson(const BlockSelectModel& model) {
    BlockSelectInfo record = model;
    record.Title.clear();
    return record.ToJson();
}

std::string UIManager::MakeInputBoxJson(const InputBoxModel& model) {
    InputBoxInfo record = model;
    record.Title.clear();
    return record.ToJson();
}

std::string UIManager::MakeMessageBoxJson(const MessageBoxModel& model) {
    MessageBoxInfo record = model;
    record.Title.clear();
    return record.ToJson();
}

std::string UIManager::MakeHelpMessageJson(const HelpMessageModel& model) {
    HelpMessageInfo record = model;
    record.Title.clear();
    return record.ToJson();
}

// The progress, sensor, guide and support screens are serialized as the model holds them, title
// and id included.
std::string UIManager::MakeProgressJson(const ProgressModel& model) {
    return model.ToJson();
}

std::string UIManager::MakeActiveSensorJson(const ActiveSensorModel& model) {
    return model.ToJson();
}

std::string UIManager::MakeProgramSensorJson(const ProgramSensorModel& model) {
    return model.ToJson();
}

std::string UIManager::MakeStudyGuideJson(const StudyGuideModel& model) {
    return model.ToJson();
}

std::string UIManager::MakeSupportVehicleJson(const SupportVehicleModel& model) {
    return model.ToJson();
}

// An id of -1 leaves the button unchanged and returns false. An empty label keeps the current one,
// so focus and enable can change alone.
bool UIManager::SetButton(UIButtonItem& button, bool focus, bool enable, const std::string& label) {
    if (button.Id == -1) return false;
    button.Focus = focus;
    button.Enable = enable;
    if (!label.empty()) button.Label = label;
    return true;
}

// Unlike SetButton, the label is always written, so an empty label clears it.
bool UIManager::SetItem(UISelectItem& item, const std::string& label, bool enable) {
    if (item.Id == -1) return false;
    item.Label = label;
    item.Enable = enable;
    return true;
}
