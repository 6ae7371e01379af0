// The car picture of the relearn guide: the car seen from above with a wheel
// button over each wheel, without the information panels of the activation
// results (CarWidget_RE).
//
// Wheel position codes: 0 left front, 1 right front, 2 right rear, 3 left
// rear, 4 spare, 5 right rear outer, 6 left rear outer. The layout code (the
// screen's WheelType) picks the car and its wheels:
//
//   0  car with four wheels                  wheels 0-3
//   1  car with four wheels and a spare      wheels 0-3, 4 (lying under the car)
//   2  truck with twin rear wheels           wheels 0-3, 5, 6
//   3  truck with twin rear wheels, a spare  wheels 0-6
//
// Any other code shows the plain car. Checking a wheel button moves the
// orange frame to it and emits SignalWheelClicked with the wheel's code.
#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QRadioButton;

class CarWidget : public QWidget {
    Q_OBJECT

public:
    CarWidget(QWidget* parent, int wheelType);

    int LayoutCode() const { return layoutCode_; }
    QLabel* CarLabel() const { return carLabel_; }
    // In the order they were made: 0, 1, 2, 3, then 5, 6, then 4.
    QList<QRadioButton*> WheelButtons() const { return wheelButtons_; }
    QRadioButton* WheelButton(int code) const;

signals:
    void SignalWheelClicked(int id);

public slots:
    void OnBtnClicked(bool clicked);

protected:
    // Places the wheel buttons around the car picture.
    void showEvent(QShowEvent* event) override;

private:
    int layoutCode_ = 0;
    QLabel* carLabel_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QList<QRadioButton*> wheelButtons_;
};
