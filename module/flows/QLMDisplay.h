// Everything one diagnosis needs: texts, menus, the sensor engine, the
// screen models and the flow state.
//
// One object per diagnosis, built by Vehicle inside QLMMain and destroyed by
// IVehicle::Release. Every operation runs inside a call from the host on the
// host's module thread; a screen is requested with Send and the answer
// arrives later as a new ReplyData call, so no operation waits for the host.
//
// The implementation is split by flow:
//   QLMDisplay.cpp          construction, resources, shutdown, reply dispatch, device state
//   MessageFlow.cpp         styled texts, message boxes and their replies, tabs, back, engine reset
//   VehicleSelectFlow.cpp   vehicle selection, the start from a stored vehicle, device preparation
//   VinSelectFlow.cpp       the VIN tab of the vehicle selection and the VIN lookup
//   ActivationFlow.cpp      reading the sensors, the stored results, the favourite question
//   ProgrammingFlow.cpp     programming sensors by hand-entered, copied and created IDs
//   GuideFlow.cpp           the relearn guide, the learn texts, the vehicles of an OE part
#pragma once

#include "ActivateManager.h"
#include "CommunicationManager.h"
#include "MenuManager.h"
#include "ProgramManager.h"
#include "ScreenModels.h"
#include "TextCatalog.h"
#include "UIManager.h"
#include "VehicleInterfaces.h"
#include "VinTable.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class LearnManager;
class UIACKData;

// The state the flows share.
struct FlowState {
    int flowMode = 0;              // flow:: values of ScreenIds.h
    int selectedRow = 0;           // wheel row chosen last; 0 after every tab change
    bool fromSupportList = false;  // "back" returns to the supported-vehicle list
    bool deviceConnected = true;   // last state the host reported
    bool preparing = false;        // the job is being uploaded to the device, one packet per progress reply
    std::string vehiclePath;       // title of the function screens
};

class QLMDisplay : public UIManager {
public:
    QLMDisplay(const StartupInfo& startup, IDevice* device, IDisplay* display);
    ~QLMDisplay() override;
    QLMDisplay(const QLMDisplay&) = delete;
    QLMDisplay& operator=(const QLMDisplay&) = delete;

    // ---- runtime ----------------------------------------------------------
    // Reads the text table and the menus of the chosen paths; false when a
    // file cannot be read.
    bool LoadResources();
    // Every screen leaves the module here.
    void Send(const std::string& message);
    // Frees the singletons with their tables, then the engine.
    void Shutdown();

    void StartDiagnosis();
    void StartHistoryDiagnosis(const std::string& historyData);
    // Runs the handler of the screen the reply answers; other replies are ignored.
    void ReplyData(const UIACKData& reply);
    void ReplyDeviceState(bool connected);

    float DisplayScale() const { return displayScale_; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    const std::string& TextPath() const { return textPath_; }
    const std::string& MakeTreeMenuPath() const { return makeTreeMenuPath_; }
    const std::string& OeTreeMenuPath() const { return oeTreeMenuPath_; }
    const std::string& LibraryPath() const { return libraryPath_; }
    const FlowState& Flow() const { return flow_; }
    const VehicleSelectModel& VehicleSelect() const { return vehicleSelect_; }

    // ---- messages and navigation -----------------------------------------
    // Resets the three engine objects and returns to flowMode 0.
    void ResetEngine();
    // The text's lines, one paragraph per style, sized by the display scale.
    std::string StyledHtml(const std::string& text, const textcatalog::StyleList& styles) const;
    // The text of textId in the line styles the catalogue gives it for this language.
    std::string StyledText(const std::string& textId) const;
    // The message boxes that need no further data; others have their own operations below.
    void ShowMessageBox(const std::string& visualId);
    void ShowFoundSensors(int flag, int count);
    void ConfirmId(const std::string& id, const std::string& formatName);
    void ShowFavouriteBox();
    void OnErrorBoxReply(const UIACKData& reply);
    // The three function tabs of the activation, programming and relearn screens;
    // false (nothing done) when TopButtons names no tab.
    bool HandleTabs(const UIACKData& reply);
    // HandleTabs for the tabs a make-tree (oe false) or OE screen carries; others are ignored.
    bool HandleScreenTabs(const UIACKData& reply, bool oe);
    // "Back" on a function screen.
    void GoBack();
    // The make-tree (OE) activation screen, with results when the engine holds some.
    void ShowActivation();
    void ShowOeActivation();
    // The programming screen of the current mode, make tree or OE; nothing in other modes.
    void BackToProgramming();

    // ---- vehicle selection ------------------------------------------------
    void BuildVehicleSelect(bool show);
    void ShowVehicleSelect();
    // Builds and sends one of the five list screens (make, model, year, OE make, OE part).
    void ShowList(const std::string& visualId);
    void ReturnToVehicleSelect();
    void OnVehicleSelectReply(const UIACKData& reply);
    void OnListReply(const UIACKData& reply);
    void ConfirmMakeTree();
    void ConfirmOe();
    void StartFromStoredVehicle(const std::string& storedVehicle);
    void OnDeviceState(bool connected);
    // Hands the current vehicle to the engine (protocol, image, device set-up).
    bool PrepareEngine();
    // PrepareEngine, then the first preparation screen; the preparation-failed box when it fails.
    void StartPreparation();
    void ShowPreparation(int progress);
    // The device-preparation screen: each Action 1 sends the next packet of the job.
    void OnPreparationReply(const UIACKData& reply);
    // The question whether the stored results of the vehicle are kept.
    void OnStoredResultsReply(const UIACKData& reply);
    // Refills the wheel table from the results stored under the vehicle key.
    void RestoreResults();
    // The key of the current vehicle's results: "N..." in flow modes 1 to 5, "O..." in 6 to 10.
    std::string VehicleKey() const;

    // ---- VIN lookup ---------------------------------------------------------
    // Reads the VIN table of the current sales area (none when the area has no file).
    void LoadVinTable();
    // Adds the VIN tab and fills VINSelect when the area has a table; otherwise
    // takes both away, so that the screen is the two-tab one.
    void ApplyVinTab();
    // The lookup button of the VIN tab with the typed text.
    void LookUpVin(const std::string& typed);
    void OnVinBoxReply(const UIACKData& reply);
    const VinTable& Vin() const { return vinTable_; }

    // ---- activation ---------------------------------------------------------
    void ShowActivationGuide();
    void ShowActivationResults();
    void ShowOeActivationGuide();
    void ShowOeActivationResults();
    // The activation screen of the current flow mode, make tree (kActivation) or
    // OE (kOeActivation), as guide or results; nothing in any other mode.
    void ShowActivationOfMode(bool results);
    // Reads the device's wheel table and shows it; a box when the device is away or has nothing.
    void ReadAndShow();
    // Stores the wheel table under the vehicle key in the host.
    void SaveResults();
    void OnActivationReply(const UIACKData& reply);
    void OnOeActivationReply(const UIACKData& reply);
    void OnFavouriteReply(const UIACKData& reply);

    // ---- programming --------------------------------------------------------
    // The programming screen of the current mode; createdIds fill the created-IDs mode.
    void ShowProgramming(const std::list<std::string>& createdIds = {});
    void AskForId();
    // Asks the device for new IDs of the sensors in range and shows how many it found.
    void StartCreated();
    void ShowProgrammingProgress(int progress);
    // Stops the device's operation and returns to the programming screen.
    void CancelOnDevice();
    void OnProgrammingReply(const UIACKData& reply);
    void OnOeProgrammingReply(const UIACKData& reply);
    void OnIdEntryReply(const UIACKData& reply);
    void OnConfirmIdReply(const UIACKData& reply);
    void OnFoundSensorsReply(const UIACKData& reply);
    void OnProgrammingProgressReply(const UIACKData& reply);
    void OnNoSensorIdReply(const UIACKData& reply);
    void OnProgrammingFailedReply(const UIACKData& reply);

    // ---- relearn guide and supported vehicles -------------------------------
    void ShowGuide();
    void ShowLearnHelp(const std::string& learnText);
    void ShowSupportList();
    void OnGuideReply(const UIACKData& reply);
    void OnLearnHelpReply(const UIACKData& reply);
    void OnSupportListReply(const UIACKData& reply);

private:
    void RefreshConfirmButtons();
    // The two clear buttons: the tab's items, ids and names, and its confirm button.
    void ClearMakeTreeChoice();
    void ClearOeChoice();
    // The make-tree tab shows the selection's make, model and year, with the
    // year step and the confirm button enabled as given.
    void FillMakeTreeTab(bool yearEnabled, bool confirmEnabled);
    // Takes the choice of a list reply; false when the list did not offer it.
    bool ApplyListChoice(const UIACKData& reply);
    // The wheel rows of the current vehicle's layout: positions 0-3, 0-4, or 0-3, 5 and 6.
    std::vector<const WheelRecord*> LayoutWheels() const;
    void SendActivation(bool oe, bool results);
    // One read of the device's wheel table: saved and shown when it brought
    // results, otherwise the read-failed box and the stored results stay.
    void ReadSaveAndShow();
    // The copy of the ID read at the chosen wheel; oe asks for the OE screen's rule.
    void CopyReadId(const UIACKData& reply, bool oe);
    void OnAnyProgrammingReply(const UIACKData& reply, bool oe);
    // The vehicle's job is loaded and the device holds all of it.
    bool EngineReady() const;
    // Fills the make-tree tab with what a VIN determined (id 0: not determined) and shows it.
    void ApplyVinChoice(const MenuEntry& make, const MenuEntry& model, const MenuEntry& year);
    // Writes the chosen make-tree vehicle into the host's favourites and history record.
    void StoreVehicleInHost();
    std::string Text(const std::string& textId) const;
    std::string PicturePath(const std::string& name) const;
    bool HoldsResults() const;

    StartupInfo startup_;
    IDevice* device_ = nullptr;
    IDisplay* display_ = nullptr;
    LearnManager* learn_ = nullptr;
    MenuManager* menus_ = nullptr;
    std::unique_ptr<ActivateManager> activate_;
    std::unique_ptr<ProgramManager> program_;
    std::unique_ptr<CommunicationManager> communication_;

    VehicleSelectModel vehicleSelect_;
    BlockSelectModel makeList_;
    BlockSelectModel modelList_;
    BlockSelectModel yearList_;
    BlockSelectModel oeMakeList_;
    BlockSelectModel oePartList_;
    ProgressModel preparationProgress_;
    ProgressModel programmingProgress_;
    ActiveSensorModel activation_;
    ProgramSensorModel programming_;
    StudyGuideModel guide_;
    ActiveSensorModel oeActivation_;
    ProgramSensorModel oeProgramming_;
    SupportVehicleModel supportList_;
    // The vehicles of the OE part, as its confirm found them; the rows of the supported-vehicle list.
    MenuList partVehicles_;
    // The VIN table of the current sales area; not loaded when the area has none.
    VinTable vinTable_;
    // The codes of the sales areas whose four menu files exist, in kSalesAreas
    // order, as found when the object was built; the first is the start area.
    std::vector<int> offeredAreas_;

    int screenWidth_ = 0;
    int screenHeight_ = 0;
    float displayScale_ = 1.0f;
    FlowState flow_;
    std::string textPath_;
    std::string makeTreeMenuPath_;
    std::string oeTreeMenuPath_;
    std::string libraryPath_;
};
