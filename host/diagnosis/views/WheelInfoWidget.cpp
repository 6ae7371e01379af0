/*
 * Fills the five lines of one wheel's panel from a sensor reading and keeps their font small
 * enough to fit. SetWheelInfo writes each line's text in the technician's preferred units, hides
 * lines whose value is missing and colours flagged values. Every change of text, visibility,
 * highlight, width or cap ends in ApplyFont, which asks FittingPixelSize for the largest size that
 * fits and applies it to all lines. The size is measured in bold whatever the highlight, so a
 * panel keeps its size when it is selected or deselected.
 */
#include "WheelInfoWidget.h"

#include "PreferenceKeys.h"
#include "Preferences.h"
#include "SensorUnits.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Qt's weight scale on which 75 is bold and 50 normal.
constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;

// The module's flag of a pressure out of range and of a weak battery.
constexpr int kFlagged = 1;

const QString kRed = QStringLiteral("color: red");

// Reads an integer setting by its Latin-1 key, falling back to the given default.
int Preference(const char* key, int defaultValue) {
    return GetPreferenceInt(QString::fromLatin1(key), defaultValue);
}

// A value the module flags is red; a later reading without the flag is not.
void SetFlagged(QLabel* label, bool flagged) {
    // An empty style sheet removes a red set by an earlier reading.
    label->setStyleSheet(flagged ? kRed : QString());
}

// A line the sensor sent no value for is hidden; a later reading with a value shows it again.
bool ShowUnlessMissing(QLabel* label, const QString& value) {
    // Only the exact marker counts as missing; an empty value still shows its line.
    const bool missing = value == QLatin1String(WheelInfoWidget::kNotAvailable);
    label->setVisible(!missing);
    return !missing;
}

}  // namespace

WheelInfoWidget::WheelInfoWidget(QWidget* parent) : QWidget(parent) {
    UIAdapter* ui = UIAdapter::instance();
    // The panel's size is fixed, so fitting depends only on the text and the font.
    setFixedSize(ui->LayoutSize(QStringLiteral("btn_vehicle_select_height")),
                 ui->LayoutSize(QStringLiteral("bth_list_item_btn_height")));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Labels go into the layout in this order, which is the top-to-bottom order of the lines.
    for (QLabel** label :
         {&idLabel_, &pressureLabel_, &frequencyLabel_, &temperatureLabel_, &batteryLabel_}) {
        *label = new QLabel(this);
        layout->addWidget(*label);
    }
    layout->addStretch();
    ApplyFont();
}

void WheelInfoWidget::SetHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    ApplyFont();
}

void WheelInfoWidget::SetTextWidth(int pixels) {
    textWidth_ = pixels;
    ApplyFont();
}

void WheelInfoWidget::SetLargestPixelSize(int pixels) {
    largestPixelSize_ = pixels;
    ApplyFont();
}

int WheelInfoWidget::FittingPixelSize() const {
    UIAdapter* ui = UIAdapter::instance();
    // Measured bold, so that choosing another wheel does not resize the lines.
    QFont font = ui->Font(QStringLiteral("font_size_16"));
    font.setWeight(kBoldWeight);
    // A width set by SetTextWidth can only narrow the space, never widen it beyond the panel.
    const int width = textWidth_ >= 0 ? std::min(textWidth_, this->width()) : this->width();
    const int smallest = ui->Font(QStringLiteral("font_size_12")).pixelSize();
    auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        int lines = 0;
        for (QLabel* label : {idLabel_, pressureLabel_, frequencyLabel_, temperatureLabel_, batteryLabel_}) {
            // Hidden lines take neither width nor height.
            if (!label->isVisibleTo(this)) continue;
            ++lines;
            if (metrics.horizontalAdvance(label->text()) > width) return false;
        }
        // All shown lines stacked must fit the panel's height too.
        return lines * metrics.height() <= height();
    };
    while (font.pixelSize() > smallest && !fits(font)) font.setPixelSize(font.pixelSize() - 1);
    return font.pixelSize();
}

void WheelInfoWidget::ApplyFont() {
    QFont font = UIAdapter::instance()->Font(QStringLiteral("font_size_16"));
    int pixels = FittingPixelSize();
    // A cap of zero or below means no cap.
    if (largestPixelSize_ > 0) pixels = std::min(pixels, largestPixelSize_);
    font.setPixelSize(pixels);
    // The weight is chosen after the size, which was measured in bold, so the normal weight fits
    // as well.
    font.setWeight(highlighted_ ? kBoldWeight : kNormalWeight);
    for (QLabel* label : {idLabel_, pressureLabel_, frequencyLabel_, temperatureLabel_, batteryLabel_}) {
        label->setFont(font);
    }
}

void WheelInfoWidget::SetWheelInfo(const ActivateWheelItem& item) {
    // A reading without a sensor ID leaves the panel as it was.
    if (item.ActivateId.empty()) return;
    idLabel_->setText(tr("ID") + QStringLiteral(": ") + IdText(Utf8(item.ActivateId)));

    const QString pressure = Utf8(item.SensorPress);
    if (ShowUnlessMissing(pressureLabel_, pressure)) {
        pressureLabel_->setText(tr("Pressure") + QStringLiteral(": ") + PressureText(pressure));
    }
    // The flag is set even when the line is hidden, so the colour is already right when a later
    // reading shows it.
    SetFlagged(pressureLabel_, item.PressureType == kFlagged);

    // Frequency has no missing check and is always shown as sent.
    frequencyLabel_->setText(tr("Frequency") + QStringLiteral(": ") + Utf8(item.SensorFreq));

    const QString temperature = Utf8(item.SensorTemprature);
    if (ShowUnlessMissing(temperatureLabel_, temperature)) {
        const int unit = Preference(PreferenceKeys::kTemperatureUnit, PreferenceKeys::kDefaultTemperatureUnit);
        const bool fahrenheit = unit == SensorUnit::kTemperatureUnitFahrenheit;
        const QString value = TemperatureInUnit(temperature, unit);
        if (fahrenheit) QLM_TRACE(FormatDecimal(value.toDouble()));
        const QString shown = value + (fahrenheit ? QStringLiteral("\u00B0F") : QStringLiteral("\u00B0C"));
        temperatureLabel_->setText(tr("Temperature") + QStringLiteral(": ") + shown);
    }

    const QString battery = Utf8(item.SensorBs);
    if (ShowUnlessMissing(batteryLabel_, battery)) {
        batteryLabel_->setText(tr("Battery state") + QStringLiteral(": ") + battery);
    }
    SetFlagged(batteryLabel_, item.BatteryType == kFlagged);
    // Texts and visibilities have changed, so the fitting size is measured again.
    ApplyFont();
}

QString WheelInfoWidget::IdText(const QString& id) const {
    // The ID's format comes from the settings on every call, so a changed setting shows on the
    // next reading.
    return SensorIdInFormat(
        id, Preference(PreferenceKeys::kSensorIdFormat, PreferenceKeys::kDefaultSensorIdFormatInViews));
}

QString WheelInfoWidget::PressureText(const QString& pressure) const {
    const int unit = Preference(PreferenceKeys::kPressureUnit, PreferenceKeys::kDefaultPressureUnit);
    switch (unit) {
        case SensorUnit::kPressureUnitPsi:
            return PressureInUnit(pressure, unit) + QStringLiteral("psi");
        case SensorUnit::kPressureUnitBar:
            return PressureInUnit(pressure, unit) + QStringLiteral("bar");
        // Any other unit shows the module's value unconverted, labelled kpa.
        default:
            return pressure + QStringLiteral("kpa");
    }
}
