// The car pictures of the sensor pages (the activation results and the relearn
// guide): the picture of a wheel layout and one framed button per wheel.
//
// Layouts: 0 a car, 1 a car with a monitored spare, 2 a truck with twin rear
// wheels, 3 the truck with a spare. Wheel codes as everywhere: 0 left front,
// 1 right front, 2 right rear, 3 left rear, 4 spare, 5 right rear outer,
// 6 left rear outer.
#pragma once

#include <QList>
#include <QPoint>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QWidget;

namespace carpicture {

constexpr int kSpareCode = 4;
constexpr int kLayoutCount = 4;

// The layout of a screen's WheelType; any other code shows the plain car.
int LayoutOf(int wheelType);
bool IsTruck(int layout);
bool HasSpare(int layout);
// Which wheels the layout has, in the order their buttons are made.
const QList<int>& WheelsOf(int layout);

// One place relative to the car picture's top-left corner: a sign and a size
// key of the scaling table for each axis (no key: 0).
struct Offset {
    int code;
    int xSign;
    const char* xKey;
    int ySign;
    const char* yKey;
};
QPoint Place(const QPoint& origin, const Offset& offset);
// A size of the scaling table by key; 0 without a key.
int Size(const char* key);

// The picture of the layout, at its scaled size.
QLabel* MakeCarLabel(QWidget* parent, int layout);
// One framed button per wheel of the layout, in WheelsOf order, in the
// exclusive group; the spare lies on its side. The left front wheel is
// checked; nothing is connected yet, so no answer goes out for it.
QList<QRadioButton*> MakeWheelButtons(QWidget* parent, int layout, QButtonGroup* group);

}  // namespace carpicture
