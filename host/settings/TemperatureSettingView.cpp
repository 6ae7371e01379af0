/*
 * Supplies ChoiceSettingView with everything specific to the temperature unit: the title, a
 * question whose %1 takes the chosen value's text, the preference key and default, and the value
 * count and text-number mapping from SettingTexts. Build runs after the base is fully constructed,
 * so any virtual call it makes reaches these overrides.
 */
#include "TemperatureSettingView.h"

#include "PreferenceKeys.h"
#include "SettingTexts.h"

TemperatureSettingView::TemperatureSettingView(QWidget* parent) : ChoiceSettingView(parent) {
    Build();
}

QString TemperatureSettingView::TitleText() const {
    return tr("Temperature Unit");
}

QString TemperatureSettingView::QuestionText() const {
    return tr("Change temperature unit to: %1?");
}

const char* TemperatureSettingView::PreferenceKey() const {
    return PreferenceKeys::kTemperatureUnit;
}

int TemperatureSettingView::DefaultValue() const {
    return PreferenceKeys::kDefaultTemperatureUnit;
}

int TemperatureSettingView::ValueCount() const {
    return SettingTexts::kTemperatureUnitCount;
}

QString TemperatureSettingView::ValueText(int value) const {
    return SettingTexts::TemperatureUnitText(value);
}

int TemperatureSettingView::ValueNumber(const QString& text) const {
    return SettingTexts::TemperatureUnitNumber(text);
}
