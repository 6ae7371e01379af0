// Picks the screen record for a UIType the way the host's diagnosis window
// does: exact, case-sensitive names; nullptr for anything else.
#pragma once

#include "UIRecords.h"

#include <memory>
#include <string>

inline std::unique_ptr<UIBaseData> makeRecord(const std::string& uiType) {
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
