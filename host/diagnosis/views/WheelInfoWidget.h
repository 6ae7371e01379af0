// The information panel beside one wheel of the car picture: five lines, top
// to bottom sensor ID, pressure, frequency, temperature and battery state, in
// the units the technician chose in the settings. A pressure or battery the
// module flags is shown red; a value the sensor did not send ("NA") hides its
// line. The panel of the selected wheel is bold. Lines that would not fit the
// panel (a long translation, a wide font) are drawn in a smaller font rather
// than cut off.
#pragma once

#include "UIRecords.h"

#include <QWidget>

class QLabel;

class WheelInfoWidget : public QWidget {
    Q_OBJECT

public:
    // The module's marker of a value the sensor did not send.
    static constexpr char kNotAvailable[] = "NA";

    explicit WheelInfoWidget(QWidget* parent = nullptr);

    void SetWheelIndex(int code) { wheelIndex_ = code; }
    // The wheel position code; -1 until set.
    int WheelIndex() const { return wheelIndex_; }
    void SetHighlighted(bool highlighted);
    // Shows the sensor of this wheel; an item without a sensor ID changes nothing.
    void SetWheelInfo(const ActivateWheelItem& item);
    // The width the lines may take from the panel's left edge, where a wheel
    // button or another panel covers the rest; the panel's width by default.
    void SetTextWidth(int pixels);
    // The largest font size (pixels, at most the design size) at which the
    // shown lines fit the panel, bold or not.
    int FittingPixelSize() const;
    // A cap on the font size, so that the panels of one car look alike; -1: none.
    void SetLargestPixelSize(int pixels);

    QLabel* IdLabel() const { return idLabel_; }
    QLabel* PressureLabel() const { return pressureLabel_; }
    QLabel* FrequencyLabel() const { return frequencyLabel_; }
    QLabel* TemperatureLabel() const { return temperatureLabel_; }
    QLabel* BatteryLabel() const { return batteryLabel_; }

private:
    QString IdText(const QString& id) const;
    QString PressureText(const QString& pressure) const;
    // The design font, or a smaller one where the shown lines need it.
    void ApplyFont();

    int wheelIndex_ = -1;
    bool highlighted_ = false;
    int textWidth_ = -1;
    int largestPixelSize_ = -1;
    QLabel* idLabel_ = nullptr;
    QLabel* pressureLabel_ = nullptr;
    QLabel* frequencyLabel_ = nullptr;
    QLabel* temperatureLabel_ = nullptr;
    QLabel* batteryLabel_ = nullptr;
};
