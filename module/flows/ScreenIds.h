// Every screen and element identifier the module sends and the host echoes back.
//
// Screens carry a 16-digit VisualId; a reply is matched by its UIType and
// VisualId together. Buttons, tabs, list items and sales areas carry
// nine-digit ids grouped by their first digit: 1 vehicle selection and
// supported vehicles, 3 the input box, 4 the message boxes, 6 the progress
// screens, 7 activation, 8 programming, 9 the relearn guide. -1 means none.
#pragma once

namespace uitype {

constexpr char kVehicleSelect[] = "VehicleSelect";
constexpr char kBlockSelect[] = "BlockSelect";
constexpr char kInputBox[] = "InputBox";
constexpr char kMessageBox[] = "MessageBox";
constexpr char kHelpMessage[] = "HelpMessage";
constexpr char kProgress[] = "Progress";
constexpr char kActiveSensor[] = "ActiveSensor";
constexpr char kProgramSensor[] = "ProgramSensor";
constexpr char kStudyGuide[] = "StudyGuide";
constexpr char kSupportVehicle[] = "SupportVehicle";

}  // namespace uitype

namespace screen {

constexpr char kVehicleSelect[] = "0001000000000000";
constexpr char kMakeList[] = "0002000100010000";
constexpr char kModelList[] = "0002000100020000";
constexpr char kYearList[] = "0002000100030000";
constexpr char kOeMakeList[] = "0002000200010000";
constexpr char kOePartList[] = "0002000200020000";
constexpr char kSensorIdEntry[] = "0003000000000002";

// Message boxes.
constexpr char kBoxWaiting[] = "0004000000000003";
constexpr char kBoxFoundSensors[] = "0004000000000004";
constexpr char kBoxNoSensorId[] = "0004000000000006";
constexpr char kBoxConfirmId[] = "0004000000000007";
constexpr char kBoxProgrammingFailed[] = "0004000000000008";
constexpr char kBoxFavourite[] = "0004000000000009";
constexpr char kBoxPreparationFailed[] = "0004000000000010";
constexpr char kBoxNotConnected[] = "0004000000000011";
constexpr char kBoxNotSupported[] = "0004000000000012";
constexpr char kBoxStoredNotFound[] = "0004000000000013";
constexpr char kBoxReadFailed[] = "0004000000000014";
constexpr char kBoxStoredResults[] = "0004000000000015";
// The VIN lookup's refusals: wrong length, a character outside the VIN
// alphabet, a check digit that does not fit, a manufacturer the area's VIN
// table does not know.
constexpr char kBoxVinLength[] = "0004000000000016";
constexpr char kBoxVinCharacter[] = "0004000000000017";
constexpr char kBoxVinCheckDigit[] = "0004000000000018";
constexpr char kBoxVinUnknownMaker[] = "0004000000000019";

constexpr char kPreparationProgress[] = "0006000100000000";
constexpr char kProgrammingProgress[] = "0006000200000000";
constexpr char kActivation[] = "0007000000000000";
constexpr char kOeActivation[] = "0007000100000000";
constexpr char kProgramming[] = "0008000000000000";
constexpr char kOeProgramming[] = "0008000100000000";
constexpr char kGuide[] = "0009000000000000";
constexpr char kLearnHelp[] = "0010000000000000";
constexpr char kSupportList[] = "0010000100000000";

}  // namespace screen

namespace element {

// Vehicle selection.
constexpr int kTabMakeTree = 101000000;
constexpr int kTabOe = 103000000;
constexpr int kItemMake = 100000101;
constexpr int kItemModel = 100000102;
constexpr int kItemYear = 100000103;
constexpr int kButtonMakeTreeClear = 100000104;
constexpr int kButtonMakeTreeConfirm = 100000105;
constexpr int kItemOeMake = 100000301;
constexpr int kItemOePart = 100000302;
constexpr int kButtonOeClear = 100000303;
constexpr int kButtonOeConfirm = 100000304;
// The VIN tab, offered between the two others where the area has a VIN table.
constexpr int kTabVin = 102000000;
constexpr int kButtonVinLookUp = 100000201;

// Supported-vehicle list.
constexpr int kTabSupportList = 100001001;
constexpr int kButtonSupportOpen = 100001002;
constexpr int kButtonSupportBack = 100001003;

// Sensor ID entry.
constexpr int kInputSensorId = 300020001;
constexpr int kButtonInputConfirm = 300020002;

// Message box buttons.
constexpr int kBoxFoundBack = 400000002;
constexpr int kBoxFoundProgram = 400000003;
constexpr int kBoxNoSensorIdBack = 400000005;
constexpr int kBoxConfirmIdYes = 400000006;
constexpr int kBoxConfirmIdNo = 400000007;
constexpr int kBoxProgrammingFailedBack = 400000008;
constexpr int kBoxFavouriteYes = 400000009;
constexpr int kBoxFavouriteNo = 400000010;
constexpr int kBoxPreparationFailedBack = 400000011;
constexpr int kBoxNotConnectedBack = 400000012;
constexpr int kBoxNotSupportedBack = 400000013;
constexpr int kBoxStoredNotFoundBack = 400000014;
constexpr int kBoxReadFailedBack = 400000015;
constexpr int kBoxStoredResultsClear = 400000016;
constexpr int kBoxStoredResultsKeep = 400000017;
constexpr int kBoxVinLengthBack = 400000018;
constexpr int kBoxVinCharacterBack = 400000019;
constexpr int kBoxVinCheckDigitBack = 400000020;
constexpr int kBoxVinUnknownMakerBack = 400000021;

// Progress screens.
constexpr int kButtonProgressCancel = 600010001;

// Activation, make-tree vehicle; the wheel names 700010002 .. 700010008 are
// the wheel rows' ids (positions 0, 1, 2, 3, then 5, 6, and 4 the spare).
constexpr int kTabActivation = 700010001;
constexpr int kWheelLeftFront = 700010002;
constexpr int kWheelRightFront = 700010003;
constexpr int kWheelRightRear = 700010004;
constexpr int kWheelLeftRear = 700010005;
constexpr int kWheelRightRearOuter = 700010006;
constexpr int kWheelLeftRearOuter = 700010007;
constexpr int kWheelSpare = 700010008;
constexpr int kButtonFavourite = 700010009;
constexpr int kButtonReadResults = 700010010;
constexpr int kButtonActivationBack = 700010011;
// Activation, OE vehicle.
constexpr int kTabOeActivation = 700020001;
constexpr int kButtonOeReadResults = 700020010;
constexpr int kButtonOeActivationBack = 700020011;

// Programming, make-tree vehicle.
constexpr int kTabProgramming = 800010001;
constexpr int kSubManualId = 800010009;
constexpr int kSubCopyId = 800010010;
constexpr int kSubCreatedIds = 800010011;
constexpr int kButtonProgramManual = 800010012;
constexpr int kButtonProgramCopy = 800010013;
constexpr int kButtonProgramCreated = 800010014;
constexpr int kButtonProgrammingBack = 800010015;
// Programming, OE vehicle.
constexpr int kTabOeProgramming = 800020001;
constexpr int kSubOeManualId = 800020009;
constexpr int kSubOeCopyId = 800020010;
constexpr int kSubOeCreatedIds = 800020011;
constexpr int kButtonOeProgramManual = 800020012;
constexpr int kButtonOeProgramCopy = 800020013;
constexpr int kButtonOeProgramCreated = 800020014;
constexpr int kButtonOeProgrammingBack = 800020015;

// Relearn guide.
constexpr int kTabGuide = 900010001;
constexpr int kGuideGeneral = 900010002;
constexpr int kGuideSelfLearn = 900010003;
constexpr int kGuideStaticLearn = 900010004;
constexpr int kButtonGuideBack = 900010006;

}  // namespace element

// flowMode: which function screen (and for programming, which mode) is current.
namespace flow {

constexpr int kVehicleSelection = 0;
constexpr int kActivation = 1;
constexpr int kProgramManual = 2;
constexpr int kProgramCopy = 3;
constexpr int kProgramCreated = 4;
constexpr int kGuide = 5;
constexpr int kOeActivation = 6;
constexpr int kOeProgramManual = 7;
constexpr int kOeProgramCopy = 8;
constexpr int kOeProgramCreated = 9;
constexpr int kSupportList = 10;

// Modes 1 to 5 belong to a make-tree vehicle, 6 to 10 to an OE vehicle.
constexpr bool IsOeMode(int mode) {
    return mode >= kOeActivation && mode <= kSupportList;
}
constexpr bool IsMakeTreeProgramming(int mode) {
    return mode >= kProgramManual && mode <= kProgramCreated;
}
constexpr bool IsOeProgramming(int mode) {
    return mode >= kOeProgramManual && mode <= kOeProgramCreated;
}

}  // namespace flow
