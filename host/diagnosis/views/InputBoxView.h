// The module's entry box ("InputBox"): a sensor ID typed in hexadecimal or in
// decimal, checked before it is sent. An ID is refused when it is 0 or, in
// decimal, when it does not fit InputLength hexadecimal digits.
#pragma once

#include "DiagBaseDialog.h"

#include <QList>

class PushButton;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

class InputBoxView : public DiagBaseDialog {
    Q_OBJECT

public:
    explicit InputBoxView(QWidget* parent = nullptr);

    void OnUpdateData(const UIBaseData& record) override;
    void OnBackBtnClicked() override;

    QLineEdit* Entry() const { return entry_; }
    QLabel* ErrorLabel() const { return errorLabel_; }
    QRadioButton* HexChoice() const { return hexChoice_; }
    QRadioButton* DecChoice() const { return decChoice_; }
    QList<PushButton*> Buttons() const { return buttons_; }
    bool HexMode() const { return hexMode_; }

public slots:
    void OnHexChanged(bool checked);
    void OnBottomBtnClicked(bool clicked);
    void OnTextChanged(const QString& text);

private:
    InputBoxInfo record_;
    UIInputInfo inputs_;
    bool hexMode_ = true;
    QLineEdit* entry_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QRadioButton* hexChoice_ = nullptr;
    QRadioButton* decChoice_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    QList<PushButton*> buttons_;
};
