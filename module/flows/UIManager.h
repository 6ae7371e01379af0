// Turning screen models into UI messages.
//
// Each builder makes the record of its UIType from a model and returns its
// JSON text; the caller sends it. The builders fix what the model does not
// decide: the vehicle-selection screen always has its own VisualId, and the
// selection, list, input, message and help screens carry no title.
#pragma once

#include "ScreenModels.h"

#include <string>

class UIManager {
public:
    UIManager() = default;
    virtual ~UIManager() = default;

    static std::string MakeVehicleSelectJson(const VehicleSelectModel& model);
    static std::string MakeBlockSelectJson(const BlockSelectModel& model);
    static std::string MakeInputBoxJson(const InputBoxModel& model);
    static std::string MakeMessageBoxJson(const MessageBoxModel& model);
    static std::string MakeHelpMessageJson(const HelpMessageModel& model);
    static std::string MakeProgressJson(const ProgressModel& model);
    static std::string MakeActiveSensorJson(const ActiveSensorModel& model);
    static std::string MakeProgramSensorJson(const ProgramSensorModel& model);
    static std::string MakeStudyGuideJson(const StudyGuideModel& model);
    static std::string MakeSupportVehicleJson(const SupportVehicleModel& model);

    // Sets focus, enable and (when label is not empty) the label of a button
    // with an id; a button with id -1 stays as it is. True when it had an id.
    static bool SetButton(UIButtonItem& button, bool focus, bool enable, const std::string& label);
    // Sets the label (also to empty) and enable of an item with an id; true when it had one.
    static bool SetItem(UISelectItem& item, const std::string& label, bool enable);
};
