// The text of one relearn procedure ("HelpMessage"), shown over the relearn
// guide: a "Study Guide" heading above a scrollable read-only panel. Each
// screen replaces the text; the back button (Action 5) is the only answer.
#pragma once

#include "DiagBaseDialog.h"

class QLabel;
class QTextEdit;

class StudyGuideInfoView : public DiagBaseDialog {
    Q_OBJECT

public:
    explicit StudyGuideInfoView(QWidget* parent = nullptr);

    void OnUpdateData(const UIBaseData& record) override;
    void OnBackBtnClicked() override;

    QLabel* Heading() const { return heading_; }
    QTextEdit* TextPanel() const { return textPanel_; }

private:
    HelpMessageInfo record_;
    QLabel* heading_ = nullptr;
    QTextEdit* textPanel_ = nullptr;
};
