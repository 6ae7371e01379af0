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
//   PendingFlows.cpp        operations of the activation, programming and relearn flows still to come
#pragma once

#include "ActivateManager.h"
#include "CommunicationManager.h"
#include "ProgramManager.h"
#include "ScreenModels.h"
#include "TextCatalog.h"
#include "UIManager.h"
#include "VehicleInterfaces.h"

#include <list>
#include <memory>
#include <string>

class LearnManager;
class MenuManager;
class UIACKData;

// The state the flows share.
struct FlowState {
    int flowMode = 0;              // flow:: values of ScreenIds.h
    int selectedRow = 0;           // wheel row chosen last; 0 after every tab change
    bool fromSupportList = false;  // "back" returns to the supported-vehicle list
    bool deviceConnected = true;   // last state the host reported
    std::string vehiclePath;       // title of the function screens
};

class QLMDisplay : public UIManager {
public:
    // The UI languages that have text files, in the order they are tried.
    static constexpr const char* kSupportedLanguages[] = {"de_DE", "en_US", "es_ES", "fr_FR", "it_IT",
                                                          "pl_PL", "pt_PT", "ru_RU", "zh_CN"};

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
    // Frees the tables, the singletons and the engine, in that order.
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
    // The three function tabs of the activation, programming and relearn screens.
    void HandleTabs(const UIACKData& reply);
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
    void ReturnToVehicleSelect();
    void StartFromStoredVehicle(const std::string& storedVehicle);
    void OnDeviceState(bool connected);
    // Hands the current vehicle to the engine (protocol, image, device set-up).
    bool PrepareEngine();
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

    // ---- activation, programming and relearn flows (still to come) --------
    void ShowActivationGuide();
    void ShowActivationResults();
    void ShowOeActivationGuide();
    void ShowOeActivationResults();
    void ShowProgramming(const std::list<std::string>& createdIds = {});
    void ShowGuide();
    void ShowSupportList();
    void SaveResults();

private:
    void RefreshConfirmButtons();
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

    int screenWidth_ = 0;
    int screenHeight_ = 0;
    float displayScale_ = 1.0f;
    FlowState flow_;
    std::string textPath_;
    std::string makeTreeMenuPath_;
    std::string oeTreeMenuPath_;
    std::string libraryPath_;
};
