// The relearn guide page ("StudyGuide"): the car picture of the vehicle's
// wheel layout beside a column with the sensor card (the module's rich text:
// maker, frequency, part numbers, valve nut torque), a "Study Guide" heading
// and one button per relearn procedure. A procedure's button asks the module
// for its text, which comes back as a "HelpMessage" dialog.
//
// The page is built from its first screen and never changes afterwards.
//
// Replies: a top button checked, a procedure or a bottom button clicked
// (Action 4), the back button (Action 5). The car's wheel buttons only move
// their frame; they send nothing.
#pragma once

#include "DiagBaseView.h"

#include <QList>

class CarWidget;
class FuncButton;
class PushButton;
class QHBoxLayout;
class QLabel;
class QTextEdit;
class QVBoxLayout;
class RadioButton;

class StudyGuideView : public DiagBaseView {
    Q_OBJECT

public:
    explicit StudyGuideView(QWidget* parent = nullptr);

    // Builds the page from the first screen; later screens change nothing.
    void OnUpdateData(const UIBaseData& record) override;
    void OnBackBtnClicked() override;

    CarWidget* Car() const { return car_; }
    QTextEdit* ComponentPanel() const { return componentPanel_; }
    QLabel* Heading() const { return heading_; }
    QList<FuncButton*> ItemButtons() const { return itemButtons_; }
    QList<RadioButton*> TopButtons() const { return topButtons_; }
    QList<PushButton*> BottomButtons() const { return bottomButtons_; }

public slots:
    // A procedure's button: its id goes to the module.
    void OnItemClicked(int id);

private:
    void BuildColumn();
    void BuildButtons();

    StudyGuideInfo record_;
    bool firstUpdate_ = true;

    QHBoxLayout* topRow_ = nullptr;
    QHBoxLayout* contentRow_ = nullptr;
    QVBoxLayout* rightColumn_ = nullptr;
    CarWidget* car_ = nullptr;
    QTextEdit* componentPanel_ = nullptr;
    QLabel* heading_ = nullptr;
    QList<FuncButton*> itemButtons_;
    QList<RadioButton*> topButtons_;
    QList<PushButton*> bottomButtons_;
};
