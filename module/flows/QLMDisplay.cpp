// The runtime of one diagnosis: construction, resources, shutdown, reply
// dispatch and device state.
#include "QLMDisplay.h"

#include "DisplayScale.h"
#include "LearnManager.h"
#include "MenuManager.h"
#include "SalesArea.h"
#include "ScreenIds.h"
#include "ScreenSize.h"
#include "SelectionState.h"
#include "UIRecords.h"

namespace {

// Which handler answers which screen. The waiting box has no row: it has no
// buttons and is always replaced by the next screen.
struct ReplyRoute {
    const char* uiType;
    const char* visualId;
    // Member-function pointer, called on the display object through ->* in ReplyData.
    void (QLMDisplay::*handler)(const UIACKData&);
};

// Each UIType/VisualId pair occurs once, so row order never changes which handler runs; several
// screens share a handler, such as the five list screens on OnListReply.
constexpr ReplyRoute kReplyRoutes[] = {
    {uitype::kVehicleSelect, screen::kVehicleSelect, &QLMDisplay::OnVehicleSelectReply},
    {uitype::kBlockSelect, screen::kMakeList, &QLMDisplay::OnListReply},
    {uitype::kBlockSelect, screen::kModelList, &QLMDisplay::OnListReply},
    {uitype::kBlockSelect, screen::kYearList, &QLMDisplay::OnListReply},
    {uitype::kBlockSelect, screen::kOeMakeList, &QLMDisplay::OnListReply},
    {uitype::kBlockSelect, screen::kOePartList, &QLMDisplay::OnListReply},
    {uitype::kInputBox, screen::kSensorIdEntry, &QLMDisplay::OnIdEntryReply},
    {uitype::kMessageBox, screen::kBoxFoundSensors, &QLMDisplay::OnFoundSensorsReply},
    {uitype::kMessageBox, screen::kBoxNoSensorId, &QLMDisplay::OnNoSensorIdReply},
    {uitype::kMessageBox, screen::kBoxConfirmId, &QLMDisplay::OnConfirmIdReply},
    {uitype::kMessageBox, screen::kBoxProgrammingFailed, &QLMDisplay::OnProgrammingFailedReply},
    {uitype::kMessageBox, screen::kBoxFavourite, &QLMDisplay::OnFavouriteReply},
    {uitype::kMessageBox, screen::kBoxPreparationFailed, &QLMDisplay::OnErrorBoxReply},
    {uitype::kMessageBox, screen::kBoxNotConnected, &QLMDisplay::OnErrorBoxReply},
    {uitype::kMessageBox, screen::kBoxNotSupported, &QLMDisplay::OnErrorBoxReply},
    {uitype::kMessageBox, screen::kBoxStoredNotFound, &QLMDisplay::OnErrorBoxReply},
    {uitype::kMessageBox, screen::kBoxReadFailed, &QLMDisplay::OnErrorBoxReply},
    {uitype::kMessageBox, screen::kBoxStoredResults, &QLMDisplay::OnStoredResultsReply},
    {uitype::kMessageBox, screen::kBoxVinLength, &QLMDisplay::OnVinBoxReply},
    {uitype::kMessageBox, screen::kBoxVinCharacter, &QLMDisplay::OnVinBoxReply},
    {uitype::kMessageBox, screen::kBoxVinCheckDigit, &QLMDisplay::OnVinBoxReply},
    {uitype::kMessageBox, screen::kBoxVinUnknownMaker, &QLMDisplay::OnVinBoxReply},
    {uitype::kProgress, screen::kPreparationProgress, &QLMDisplay::OnPreparationReply},
    {uitype::kProgress, screen::kProgrammingProgress, &QLMDisplay::OnProgrammingProgressReply},
    {uitype::kActiveSensor, screen::kActivation, &QLMDisplay::OnActivationReply},
    {uitype::kActiveSensor, screen::kOeActivation, &QLMDisplay::OnOeActivationReply},
    {uitype::kProgramSensor, screen::kProgramming, &QLMDisplay::OnProgrammingReply},
    {uitype::kProgramSensor, screen::kOeProgramming, &QLMDisplay::OnOeProgrammingReply},
    {uitype::kStudyGuide, screen::kGuide, &QLMDisplay::OnGuideReply},
    {uitype::kHelpMessage, screen::kLearnHelp, &QLMDisplay::OnLearnHelpReply},
    {uitype::kSupportVehicle, screen::kSupportList, &QLMDisplay::OnSupportListReply},
};

}  // namespace

// Paths left empty here make LoadResources skip the matching load, so a missing root or locale
// yields a runtime that loads nothing and still reports success.
QLMDisplay::QLMDisplay(const StartupInfo& startup, IDevice* device, IDisplay* display)
    : startup_(startup), device_(device), display_(display) {
    learn_ = LearnManager::Instance();
    menus_ = MenuManager::Instance();
    activate_ = std::make_unique<ActivateManager>();
    program_ = std::make_unique<ProgramManager>();
    communication_ = std::make_unique<CommunicationManager>(device_);

    // The scale is derived once from the primary screen's size; later screen changes are not seen.
    const ScreenSize size = PrimaryScreenSize();
    screenWidth_ = size.width;
    screenHeight_ = size.height;
    displayScale_ = DisplayScaleFor(screenWidth_, screenHeight_);

    // offeredAreas_ keeps kSalesAreas order, so US wins whenever its four files exist.
    for (const SalesArea& area : kSalesAreas) {
        if (RegionFilesExist(startup_.vehicleRoot, area.region)) offeredAreas_.push_back(area.code);
    }

    const std::string& root = startup_.vehicleRoot;
    const std::string& locale = startup_.locale;
    // Returning here leaves libraryPath_, textPath_ and both menu paths empty.
    if (root.empty() || locale.empty()) return;

    libraryPath_ = root + "/TpmsLib/" + "TpmsLib.kst";
    // Only a locale equal to one of the catalogue's languages gets a text file; any other locale
    // leaves textPath_ empty and no text table is read.
    for (const char* language : textcatalog::kLanguages) {
        if (locale == language) {
            textPath_ = root + "/TPMS/Res/Text/" + locale + ".cbf";
            break;
        }
    }
    // With no offered area the menu paths stay empty, so neither menus nor the VIN table are
    // loaded.
    if (!offeredAreas_.empty()) {
        Selection().currentSalesArea = offeredAreas_.front();
        const MenuPaths paths = MenuPathsFor(root, offeredAreas_.front(), locale);
        makeTreeMenuPath_ = paths.makeTree;
        oeTreeMenuPath_ = paths.oeTree;
    }
}

// Shutdown nulls both pointers, so after an explicit Shutdown this skips a second Destroy of the
// singletons.
QLMDisplay::~QLMDisplay() {
    // Release shuts down first; this covers an object dropped without it.
    if (learn_ != nullptr || menus_ != nullptr) Shutdown();
}

bool QLMDisplay::LoadResources() {
    // Also false after Shutdown, since both pointers are then null.
    if (learn_ == nullptr || menus_ == nullptr) return false;
    if (!textPath_.empty() && !learn_->LoadTexts(textPath_)) return false;
    // Both menu paths are needed; the VIN table is read only after the menus load, since it
    // belongs to the current sales area.
    if (!makeTreeMenuPath_.empty() && !oeTreeMenuPath_.empty()) {
        if (!menus_->LoadMenus(makeTreeMenuPath_, oeTreeMenuPath_)) return false;
        LoadVinTable();
    }
    return true;
}

void QLMDisplay::Send(const std::string& message) {
    // Without a display the screen is dropped silently.
    if (display_ != nullptr) display_->UpdateData(message);
}

// Destroying a singleton frees its table; the engine objects send nothing to
// the device when they go.
void QLMDisplay::Shutdown() {
    if (learn_ != nullptr) {
        // Destroy acts on the class, not on learn_; nulling the pointer is what keeps the
        // destructor from destroying twice.
        LearnManager::Destroy();
        learn_ = nullptr;
    }
    if (menus_ != nullptr) {
        MenuManager::Destroy();
        menus_ = nullptr;
    }
    activate_.reset();
    program_.reset();
    communication_.reset();
}

void QLMDisplay::StartDiagnosis() {
    // When resources fail no screen is sent, so the host sees nothing.
    if (!LoadResources()) return;
    BuildVehicleSelect(true);
}

void QLMDisplay::StartHistoryDiagnosis(const std::string& historyData) {
    if (!LoadResources()) return;
    StartFromStoredVehicle(historyData);
}

void QLMDisplay::ReplyData(const UIACKData& reply) {
    // A linear scan of the route table; a reply matching no row, such as one for the waiting box,
    // is ignored.
    for (const ReplyRoute& route : kReplyRoutes) {
        if (reply.UIType == route.uiType && reply.VisualId == route.visualId) {
            (this->*route.handler)(reply);
            return;
        }
    }
}

void QLMDisplay::ReplyDeviceState(bool connected) {
    OnDeviceState(connected);
}

std::string QLMDisplay::Text(const std::string& textId) const {
    // Empty after Shutdown instead of touching a destroyed singleton.
    return learn_ != nullptr ? learn_->GetText(textId) : std::string();
}

std::string QLMDisplay::PicturePath(const std::string& name) const {
    // The path is built without checking that the picture exists.
    return startup_.vehicleRoot + "/TPMS/Res/Picture/" + name;
}

bool QLMDisplay::HoldsResults() const {
    // False once Shutdown has reset communication_.
    return communication_ && communication_->AnyValid();
}
