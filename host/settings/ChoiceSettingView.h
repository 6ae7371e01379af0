// The base of the pages that choose one stored number from a few values
// (sensor ID format, pressure unit, temperature unit): a button per value in
// one exclusive group, the stored value's button checked.
//
// A click asks for confirmation; Yes stores the number of the clicked
// button's text, anything else (No, the back button, the dialog closed
// otherwise) checks the previous button again and stores nothing. A derived
// page names its texts, its preference and its values; the value texts and
// numbers come from SettingTexts.
#pragma once

#include "SettingSubView.h"

class QAbstractButton;
class QButtonGroup;
class KSRadioButton;

class ChoiceSettingView : public SettingSubView {
    Q_OBJECT
public:
    QList<KSRadioButton*> Buttons() const { return buttons_; }
    // The button of the stored value; null when the stored number has none.
    QAbstractButton* CheckedButton() const { return checked_; }

public slots:
    void OnSetting(QAbstractButton* button);
    void RetranslateUi() override;

protected:
    explicit ChoiceSettingView(QWidget* parent = nullptr);

    // Creates the buttons and checks the stored value's; the derived
    // constructor calls it (the texts below are virtual).
    void Build();

    virtual QString TitleText() const = 0;
    // The confirmation, with %1 for the chosen button's text.
    virtual QString QuestionText() const = 0;
    virtual const char* PreferenceKey() const = 0;
    virtual int DefaultValue() const = 0;
    virtual int ValueCount() const = 0;
    virtual QString ValueText(int value) const = 0;
    virtual int ValueNumber(const QString& text) const = 0;

private:
    // Puts the check back where it was before the click.
    void Restore(QAbstractButton* clicked);

    QButtonGroup* group_ = nullptr;
    QList<KSRadioButton*> buttons_;
    QAbstractButton* checked_ = nullptr;
};
