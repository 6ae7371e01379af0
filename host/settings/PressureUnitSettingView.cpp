/*
 * Supplies the pressure unit page's title, question, preference key, default and values to
 * ChoiceSettingView, then calls Build from the constructor, because Build calls these overrides to
 * create and check the buttons.
 */
#include "PressureUnitSettingView.h"

#include "PreferenceKeys.h"
#include "SettingTexts.h"

PressureUnitSettingView::PressureUnitSettingView(QWidget* parent) : ChoiceSettingView(parent) {
    Build();
}

QString PressureUnitSettingView::TitleText() const {
    return tr("Pressure Unit");
}

QString PressureUnitSettingView::QuestionText() const {
    return tr("Change Pressure unit to: %1?");
}

const char* PressureUnitSettingView::PreferenceKey() const {
    return PreferenceKeys::kPressureUnit;
}

int PressureUnitSettingView::DefaultValue() const {
    return PreferenceKeys::kDefaultPressureUnit;
}

int PressureUnitSettingView::ValueCount() const {
    return SettingTexts::kPressureUnitCount;
}

QString PressureUnitSettingView::ValueText(int value) const {
    return SettingTexts::PressureUnitText(value);
}

// The counterpart of ValueText: maps a button's text back to the number that is stored.
int PressureUnitSettingView::ValueNumber(const QString& text) const {
    return SettingTexts::PressureUnitNumber(text);
}
