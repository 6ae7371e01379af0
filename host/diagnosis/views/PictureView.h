// A gallery page ("Picture", a screen only the host knows): one picture at a
// time with its caption, and previous and next buttons. It sends no reply.
#pragma once

#include "DiagBaseView.h"

#include <QMutex>

class QLabel;
class QPushButton;

class PictureView : public DiagBaseView {
    Q_OBJECT

public:
    // With a parent the page has a title panel; the diagnosis window creates it without.
    explicit PictureView(QWidget* parent = nullptr);

    void OnUpdateData(const UIBaseData& record) override;

    int Index() const { return index_; }
    QLabel* CaptionLabel() const { return captionLabel_; }
    QLabel* PictureLabel() const { return pictureLabel_; }
    QPushButton* PrevButton() const { return prevButton_; }
    QPushButton* NextButton() const { return nextButton_; }

public slots:
    void OnBtnPrevClicked();
    void OnBtnNextClicked();

private:
    void ShowItem(int index);

    QMutex mutex_;
    PictureInfo record_;
    int index_ = 0;
    QPushButton* prevButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QLabel* captionLabel_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
};
