// The first page of the help window: the logo bar, the title "Help", the
// "User Manual" button that opens the manual in the viewer, and the "Video"
// list with its two entries. The entries' "Link" texts have no target yet,
// so they are shown inactive.
#pragma once

#include "StackView.h"

class QLabel;
class QToolButton;

class HelpView : public StackView {
    Q_OBJECT
public:
    explicit HelpView(QWidget* parent = nullptr);

    QString Title() const;
    QToolButton* ManualButton() const { return manualButton_; }
    QLabel* VideoHeading() const { return videoHeading_; }
    // The captions and the link texts of the two video entries, top to bottom.
    QList<QLabel*> VideoCaptions() const { return {videoCaptions_[0], videoCaptions_[1]}; }
    QList<QLabel*> VideoLinks() const { return {videoLinks_[0], videoLinks_[1]}; }

public slots:
    // Opens the manual above this page; nothing without a window.
    void OnBtnPDFClicked();
    void RetranslateUi() override;

private:
    QLabel* titleLabel_ = nullptr;
    QToolButton* manualButton_ = nullptr;
    QLabel* videoHeading_ = nullptr;
    QLabel* videoCaptions_[2] = {nullptr, nullptr};
    QLabel* videoLinks_[2] = {nullptr, nullptr};
};
