// The screen models: what a flow keeps of each screen it shows.
//
// A model is its screen's record; the UIManager builders apply each screen's
// rules (the fixed id of the selection screen, no title where the screen has
// none) and write the UI message. Models stay in QLMDisplay between replies,
// so that a reply is read against the screen that was shown and a screen can
// be shown again unchanged.
#pragma once

#include "UIRecords.h"

using VehicleSelectModel = VehicleSelectInfo;
using BlockSelectModel = BlockSelectInfo;
using InputBoxModel = InputBoxInfo;
using MessageBoxModel = MessageBoxInfo;
using HelpMessageModel = HelpMessageInfo;
using ProgressModel = ProgressInfo;
// The members the four sensor screens share.
using SensorScreenModel = SensorBaseInfo;
using ActiveSensorModel = ActiveSensorInfo;
using ProgramSensorModel = ProgramSensorInfo;
using StudyGuideModel = StudyGuideInfo;
using SupportVehicleModel = SupportVehicleInfo;
