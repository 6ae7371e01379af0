// The sensor ID format page: decimal or hexadecimal IDs in the sensor views.
#pragma once

#include "ChoiceSettingView.h"

class SensorSettingView : public ChoiceSettingView {
    Q_OBJECT
public:
    explicit SensorSettingView(QWidget* parent = nullptr);

protected:
    QString TitleText() const override;
    QString QuestionText() const override;
    const char* PreferenceKey() const override;
    int DefaultValue() const override;
    int ValueCount() const override;
    QString ValueText(int value) const override;
    int ValueNumber(const QString& text) const override;
};
