// The first page of the settings window: the logo bar, the title "Settings"
// and one row per setting (language, sensor ID format, pressure unit,
// temperature unit, service report, About) with its current value; the
// service report's value is the shop's name, or "Not set". A row opens its page in
// the settings window; the values are read from the preferences again each
// time the page is shown or the language changes.
#pragma once

#include "StackView.h"

class QLabel;
class SettingsButton;

class SettingsView : public StackView {
    Q_OBJECT
public:
    explicit SettingsView(QWidget* parent = nullptr);

    QString Title() const;
    // The six rows, top to bottom.
    QList<SettingsButton*> Rows() const;

public slots:
    void OnSettingLanguage();
    void OnSettingSensor();
    void OnSettingPressture();
    void OnSettingTemperature();
    void OnSettingReport();
    void OnSettingAbout();
    void RetranslateUi() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the stored values into the rows.
    void RefreshValues();
    // Creates the page and pushes it into the settings window; nothing
    // without a window.
    template <typename Page>
    void Open();

    QLabel* titleLabel_ = nullptr;
    SettingsButton* languageRow_ = nullptr;
    SettingsButton* sensorRow_ = nullptr;
    SettingsButton* pressureRow_ = nullptr;
    SettingsButton* temperatureRow_ = nullptr;
    SettingsButton* reportRow_ = nullptr;
    SettingsButton* aboutRow_ = nullptr;
};
