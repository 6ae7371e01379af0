// The module's message box ("MessageBox"): a text, an optional picture beside
// it, and the module's buttons at the bottom right.
#pragma once

#include "DiagBaseDialog.h"

#include <QList>
#include <QMutex>

class PushButton;
class QLabel;

class MessageDiagDialog : public DiagBaseDialog {
    Q_OBJECT

public:
    explicit MessageDiagDialog(QWidget* parent = nullptr);

    void OnUpdateData(const UIBaseData& record) override;
    void OnBackBtnClicked() override;

    QLabel* MessageLabel() const { return messageLabel_; }
    QLabel* PictureLabel() const { return pictureLabel_; }
    QList<PushButton*> Buttons() const { return buttons_; }

public slots:
    void OnBottomBtnClicked();

private:
    QMutex mutex_;
    MessageBoxInfo record_;
    QLabel* pictureLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QList<PushButton*> buttons_;
    bool buttonsToBuild_ = true;
};
