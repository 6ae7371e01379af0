// The programming page ("ProgramSensor"): the screen's tabs, a second row of
// three mode buttons (hand entry, copy, IDs created by the device) and under
// them one page per mode (ManualProgramView, CloneProgramView,
// AutoProgramView), each created the first time its mode has the focus.
//
// The module's focus decides which tab and mode button are checked; applying
// it to a button that was not checked answers as a press would, so the module
// hears of the tab, the mode and (when the page becomes visible) the chosen
// wheel. A bottom button's reply also tells the module the base in which the
// copy page shows the read IDs ("Hex" or "Dec"), which is the base the module
// confirms a copied ID in.
//
// Replies (Action 4): a tab checked (TopButtons), a mode button checked
// (SubButtons), a wheel chosen (Buttons = the row's item Id), a bottom button
// (BottomButtons and SensorIdFormat); the back button (Action 5).
#pragma once

#include "DiagBaseView.h"
#include "ProgramPage.h"

#include <QList>

class AutoProgramView;
class CloneProgramView;
class ManualProgramView;
class PushButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class RadioButton;

class ProgramView : public DiagBaseView {
    Q_OBJECT

public:
    // The view supports this many tabs, mode buttons (one page each) and bottom buttons.
    static constexpr int kTabCount = 3;
    static constexpr int kModeCount = 3;
    static constexpr int kBottomButtonCount = 2;

    explicit ProgramView(QWidget* parent = nullptr);

    void OnUpdateData(const UIBaseData& record) override;

    const ProgramSensorInfo& Record() const { return record_; }
    QList<RadioButton*> TopButtons() const { return topButtons_; }
    QList<RadioButton*> SubButtons() const { return subButtons_; }
    QList<PushButton*> BottomButtons() const { return bottomButtons_; }
    QStackedWidget* Stack() const { return stack_; }
    ManualProgramView* ManualPage() const { return manualPage_; }
    CloneProgramView* ClonePage() const { return clonePage_; }
    AutoProgramView* AutoPage() const { return autoPage_; }
    // "Hex" or "Dec": the base sent with a bottom button.
    QString IdFormat() const { return idFormat_; }

public slots:
    void OnBackBtnClicked() override;
    void OnSubButtonClicked(bool checked);
    void OnBottomBtnClicked(bool clicked);
    void OnListItemClicked(int row);
    void OnIdFormatChanged(SensorIdFormat idFormat);

private:
    void UpdateTabs();
    void UpdateModes();
    void ShowPage(int mode);
    void UpdateBottomButtons();

    ProgramSensorInfo record_;
    QHBoxLayout* topRow_ = nullptr;
    QHBoxLayout* modeRow_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QLabel* separator_ = nullptr;
    QList<RadioButton*> topButtons_;
    QList<RadioButton*> subButtons_;
    QList<PushButton*> bottomButtons_;
    ManualProgramView* manualPage_ = nullptr;
    CloneProgramView* clonePage_ = nullptr;
    AutoProgramView* autoPage_ = nullptr;
    QString idFormat_;
    // The first screen's focus is answered as presses; later screens' focus
    // only shows (see UpdateTabs).
    bool focusAnswered_ = false;
};
