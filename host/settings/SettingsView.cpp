/*
 * Builds the settings list of six SettingsButton rows: language, sensor ID format, pressure unit,
 * temperature unit, service report and about. Each row's click opens its page through the Open
 * template, which creates the page under the window controller and pushes it. The rows' values are
 * read from the preferences again on every retranslation and every time the list is shown. That
 * way, a value changed on a page is already current when the list comes back.
 */
#include "SettingsView.h"

#include "AboutSettingView.h"
#include "LanguageSettingView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "PressureUnitSettingView.h"
#include "ReportSettingView.h"
#include "SensorSettingView.h"
#include "SettingTexts.h"
#include "SettingsButton.h"
#include "TemperatureSettingView.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "WindowController.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

SettingsView::SettingsView(QWidget* parent) : StackView(parent) {
    titleLabel_ = AddModuleHeader();
    UIAdapter* ui = UIAdapter::instance();

    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    // Each entry pairs the address of a row field with the slot that opens its page. The loop
    // creates, connects and lays out the rows in this order, which is also their order on screen.
    const std::pair<SettingsButton**, void (SettingsView::*)()> kRows[] = {
        {&languageRow_, &SettingsView::OnSettingLanguage},
        {&sensorRow_, &SettingsView::OnSettingSensor},
        {&pressureRow_, &SettingsView::OnSettingPressture},
        {&temperatureRow_, &SettingsView::OnSettingTemperature},
        {&reportRow_, &SettingsView::OnSettingReport},
        {&aboutRow_, &SettingsView::OnSettingAbout},
    };
    for (const auto& [row, slot] : kRows) {
        *row = new SettingsButton(this);
        connect(*row, &QPushButton::clicked, this, slot);
        rows->addWidget(*row, 0, Qt::AlignHCenter);
    }
    AddContentLayout(rows);
    AddContentStretch(1);

    // RetranslateUi fills both captions and values, so it must run after all six rows exist.
    RetranslateUi();
}

QString SettingsView::Title() const {
    return titleLabel_->text();
}

QList<SettingsButton*> SettingsView::Rows() const {
    return {languageRow_, sensorRow_, pressureRow_, temperatureRow_, reportRow_, aboutRow_};
}

template <typename Page>
void SettingsView::Open() {
    WindowController* window = Controller();
    // Without a controller, no page opens.
    if (window == nullptr) return;
    // If the controller is not a QWidget, the cast yields null and the page starts without a
    // parent.
    auto* page = new Page(dynamic_cast<QWidget*>(window));
    QLM_TRACE("open ", page->metaObject()->className());
    window->PushView(page);
}

void SettingsView::OnSettingLanguage() {
    Open<LanguageSettingView>();
}

void SettingsView::OnSettingSensor() {
    Open<SensorSettingView>();
}

void SettingsView::OnSettingPressture() {
    Open<PressureUnitSettingView>();
}

void SettingsView::OnSettingTemperature() {
    Open<TemperatureSettingView>();
}

void SettingsView::OnSettingReport() {
    Open<ReportSettingView>();
}

void SettingsView::OnSettingAbout() {
    Open<AboutSettingView>();
}

void SettingsView::RetranslateUi() {
    titleLabel_->setText(tr("Settings"));
    languageRow_->SetCaption(tr("Language"));
    sensorRow_->SetCaption(tr("Sensor ID Format"));
    pressureRow_->SetCaption(tr("Pressure Unit"));
    temperatureRow_->SetCaption(tr("Temperature Unit"));
    reportRow_->SetCaption(tr("Service report"));
    aboutRow_->SetCaption(tr("About"));
    // Values are refreshed here too, because the sensor format and temperature texts are
    // translated.
    RefreshValues();
}

// A page may have stored a new value while the list was hidden. Refreshing before the base class's
// showEvent has the values current when the list appears.
void SettingsView::showEvent(QShowEvent* event) {
    RefreshValues();
    StackView::showEvent(event);
}

void SettingsView::RefreshValues() {
    using namespace PreferenceKeys;
    const int language = GetPreferenceInt(QString::fromLatin1(kCurrentLanguageType), kDefaultLanguageType);
    const int country = GetPreferenceInt(QString::fromLatin1(kCurrentCountryType), kDefaultCountryType);
    // Numbers that name no language, or fall outside the toolkit's range, show as an empty value.
    languageRow_->SetValue(SettingTexts::LanguageName(language, country));
    sensorRow_->SetValue(SettingTexts::SensorIdFormatText(
        GetPreferenceInt(QString::fromLatin1(kSensorIdFormat), kDefaultSensorIdFormatInSettings)));
    pressureRow_->SetValue(SettingTexts::PressureUnitText(
        GetPreferenceInt(QString::fromLatin1(kPressureUnit), kDefaultPressureUnit)));
    temperatureRow_->SetValue(SettingTexts::TemperatureUnitText(
        GetPreferenceInt(QString::fromLatin1(kTemperatureUnit), kDefaultTemperatureUnit)));
    // The name is cleaned as the report page stores it, so a name of only spaces shows "Not set".
    const QString shopName =
        ReportSettingView::CleanLine(GetPreferenceString(QString::fromLatin1(kReportShopName), QString()));
    reportRow_->SetValue(shopName.isEmpty() ? tr("Not set") : shopName);
    // The about row has no value, and the empty text clears its label.
    aboutRow_->SetValue(QString());
}
