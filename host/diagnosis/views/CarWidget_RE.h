// The car picture of the activation results: the car seen from above, a
// wheel button over each wheel and an information panel beside it.
//
// Wheel position codes, shared with the module's rows: 0 left front, 1 right
// front, 2 right rear, 3 left rear, 4 spare, 5 right rear outer, 6 left rear
// outer. The layout code (the screen's WheelType, taken once) picks the car
// and its wheels:
//
//   0  car with four wheels                  wheels 0-3
//   1  car with four wheels and a spare      wheels 0-3, 4 (lying under the car)
//   2  truck with twin rear wheels           wheels 0-3, 5, 6
//   3  truck with twin rear wheels, a spare  wheels 0-6
//
// Checking a wheel button makes its panel bold and emits SignalWheelClicked
// with the wheel's code.
#pragma once

#include "UIRecords.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QRadioButton;
class WheelInfoWidget;

class CarWidget_RE : public QWidget {
    Q_OBJECT

public:
    CarWidget_RE(QWidget* parent, const ActiveSensorInfo& record);

    // Hands each row to the panel of its wheel; rows of wheels the layout
    // does not have are left out.
    void UpdateWheels(const ActiveSensorInfo& record);

    int LayoutCode() const { return layoutCode_; }
    QLabel* CarLabel() const { return carLabel_; }
    // In the order they were made: 0, 1, 2, 3, then 5, 6, then 4.
    QList<QRadioButton*> WheelButtons() const { return wheelButtons_; }
    QList<WheelInfoWidget*> Panels() const { return panels_; }
    QRadioButton* WheelButton(int code) const;
    WheelInfoWidget* Panel(int code) const;

signals:
    void SignalWheelClicked(int id);

public slots:
    void OnBtnClicked(bool clicked);

protected:
    // Places the wheel buttons and panels around the car picture.
    void showEvent(QShowEvent* event) override;

private:
    // All panels in the largest font in which every panel's lines fit.
    void MatchPanelFonts();

    ActiveSensorInfo record_;
    int layoutCode_ = 0;
    QLabel* carLabel_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QList<QRadioButton*> wheelButtons_;
    QList<WheelInfoWidget*> panels_;
};
