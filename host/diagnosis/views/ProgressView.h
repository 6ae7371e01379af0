// The module's progress screen ("Progress"): a picture or animation, a
// message and a progress bar. It answers every update, so the module paces
// its work by the screen: Action 1 while running, or the technician's press
// (4, with the button's id) or back (5) as soon as it happened.
#pragma once

#include "DiagBaseDialog.h"

#include <QMutex>

class ProgressBar;
class PushButton;
class QLabel;
class QMovie;

class ProgressView : public DiagBaseDialog {
    Q_OBJECT

public:
    explicit ProgressView(QWidget* parent = nullptr);

    void OnUpdateData(const UIBaseData& record) override;
    void OnBackBtnClicked() override;

    ProgressBar* Bar() const { return bar_; }
    QLabel* MessageLabel() const { return messageLabel_; }
    PushButton* Button() const { return button_; }
    int AnswerState() const { return answerState_; }

public slots:
    void OnBottomBtnClicked();

private:
    QMutex mutex_;
    ProgressInfo record_;
    int answerState_ = kActionProgressShown;
    int pressedId_ = -1;
    QLabel* pictureLabel_ = nullptr;
    QMovie* movie_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    ProgressBar* bar_ = nullptr;
    PushButton* button_ = nullptr;
    class QHBoxLayout* row_ = nullptr;
    class QVBoxLayout* column_ = nullptr;
};
