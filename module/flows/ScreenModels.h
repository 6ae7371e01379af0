// The screen models: what a flow keeps of each screen it shows.
//
// A model holds the fields of its screen record without the UIType; the
// UIManager builders turn a model into the UI message. Models stay in
// QLMDisplay between replies, so that a reply is read against the screen
// that was shown and a screen can be shown again unchanged.
#pragma once

#include "UIRecords.h"

#include <list>
#include <string>

struct VehicleSelectModel {
    std::string VisualId;  // the builder always writes the vehicle-selection id
    std::string Title;
    UIButtonList TopButtons;
    std::list<UITextItem> SellArea;
    std::string CurrentSellArea;
    UISelectInfo ManualSelect;
    UIInputInfo VINSelect;
    UISelectInfo OESelect;
};

struct BlockSelectModel {
    std::string VisualId;
    std::string Title;
    bool IsABCBar = false;
    bool IsNumberBar = false;
    bool IsYear = false;
    std::list<UITextItem> Items;
    UIButtonList BottomButtons;
};

struct InputBoxModel {
    std::string VisualId;
    std::string Title;
    std::string Message;
    std::string Hex;
    std::string Dec;
    UIInputInfo Inputs;
};

struct MessageBoxModel {
    std::string VisualId;
    std::string Title;
    std::string Message;
    std::string FilePath;
    UIButtonList BottomButtons;
};

struct HelpMessageModel {
    std::string VisualId;
    std::string Title;
    std::string Message;
    UIButtonList BottomButtons;
};

struct ProgressModel {
    std::string VisualId;
    std::string Title;
    std::string Message;
    int Progress = 0;
    int MaxValue = 0;
    std::string FilePath;
    UIButtonList BottomButtons;
};

// The members the four sensor screens share.
struct SensorScreenModel {
    std::string VisualId;
    std::string Title;
    std::list<int> ColumnWidthRatio;
    bool WheelSelect = false;
    int WheelType = 0;
    UIButtonList TopButtons;
    UIButtonList BottomButtons;
};

struct ActiveSensorModel : SensorScreenModel {
    std::list<ActivateWheelItem> Items;
    std::list<UIMessageItem> Message;
};

struct ProgramSensorModel : SensorScreenModel {
    std::list<ProgramWheelItem> Items;
    UIButtonList SubButtons;
    std::list<std::string> AutomaticId;
};

struct StudyGuideModel : SensorScreenModel {
    std::string ComponentInfo;
    std::string SubTitle;
    std::list<UIGuideItem> Items;
};

struct SupportVehicleModel : SensorScreenModel {
    std::list<UIVehicleItem> Items;
};
