/*
 * Supplies the sensor ID format page with its title, its confirmation question, the preference key
 * /setup/sensor_id_format with its default, and the two value texts from SettingTexts, so
 * ChoiceSettingView can show and store the choice.
 */
#include "SensorSettingView.h"

#include "PreferenceKeys.h"
#include "SettingTexts.h"

SensorSettingView::SensorSettingView(QWidget* parent) : ChoiceSettingView(parent) {
    // Build runs here and not in the base constructor, because inside ChoiceSettingView's
    // constructor virtual calls would not reach the overrides below.
    Build();
}

QString SensorSettingView::TitleText() const {
    return tr("Sensor ID Format");
}

QString SensorSettingView::QuestionText() const {
    return tr("Change sensor ID format to: %1?");
}

const char* SensorSettingView::PreferenceKey() const {
    return PreferenceKeys::kSensorIdFormat;
}

int SensorSettingView::DefaultValue() const {
    return PreferenceKeys::kDefaultSensorIdFormatInSettings;
}

int SensorSettingView::ValueCount() const {
    return SettingTexts::kSensorIdFormatCount;
}

QString SensorSettingView::ValueText(int value) const {
    return SettingTexts::SensorIdFormatText(value);
}

// A text that matches neither format yields 0, Decimal.
int SensorSettingView::ValueNumber(const QString& text) const {
    return SettingTexts::SensorIdFormatNumber(text);
}
