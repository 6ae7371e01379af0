/*
 * Helpers shared by the sensor pages' car pictures. A layout code, clamped by LayoutOf, selects
 * the wheel list, the car or truck picture and the wheel buttons. Each button is named by its
 * wheel code, which callers later read back to find the wheel. Place turns an Offset into a
 * position using sizes from the scaling table, so the same Offset tables work at every scale.
 */
#include "CarPicture.h"

#include "UIAdapter.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace carpicture {

namespace {

// Indexed by layout 0 to 3. The list order is the button order, with the spare always last.
const QList<int> kWheelsOfLayout[kLayoutCount] = {
    {0, 1, 2, 3},
    {0, 1, 2, 3, kSpareCode},
    {0, 1, 2, 3, 5, 6},
    {0, 1, 2, 3, 5, 6, kSpareCode},
};

// The zero-sized indicator hides the radio circle, so only the wheel image and its frame show.
const QString kWheelStyle = QStringLiteral(
    "QRadioButton{ background: transparent; padding: 1px;border: 1px dotted orangered;"
    "image:url(:/Resources/wheel_s.png);}QRadioButton:checked {border: 1px solid orangered}"
    "QRadioButton::indicator{width: 0px;height: 0px;}");
const QString kSpareStyle = QStringLiteral(
    "QRadioButton{ background: transparent; padding: 1px;image:url(:/Resources/spare_wheel.png); "
    "border: 1px dotted orangered }QRadioButton:checked {border: 1px solid orangered}"
    "QRadioButton::indicator{width: 0px;height: 0px;}");

}  // namespace

int Size(const char* key) {
    return key == nullptr ? 0 : UIAdapter::instance()->LayoutSize(QString::fromLatin1(key));
}

// Anything outside 0 to 3, e.g. 7 or -1, falls back to layout 0.
int LayoutOf(int wheelType) {
    return wheelType >= 0 && wheelType < kLayoutCount ? wheelType : 0;
}

bool IsTruck(int layout) {
    return layout == 2 || layout == 3;
}

bool HasSpare(int layout) {
    return layout == 1 || layout == 3;
}

const QList<int>& WheelsOf(int layout) {
    return kWheelsOfLayout[LayoutOf(layout)];
}

QPoint Place(const QPoint& origin, const Offset& offset) {
    // Each axis is a sign times a scaled size. With the keys scaling to 14 and 42 and signs -1 and
    // +1, an origin of (10, 20) gives (-4, 62).
    return origin + QPoint(offset.xSign * Size(offset.xKey), offset.ySign * Size(offset.yKey));
}

QLabel* MakeCarLabel(QWidget* parent, int layout) {
    UIAdapter* ui = UIAdapter::instance();
    auto* label = new QLabel(parent);
    // Trucks use the "6" picture and cars the "5" picture; the picture's size keys are built from
    // the same digit.
    const QString kind = IsTruck(layout) ? QStringLiteral("6") : QStringLiteral("5");
    label->setStyleSheet(
        QStringLiteral("background: transparent; border-image:url(:/Resources/car_wheel%1.png);").arg(kind));
    label->setFixedSize(ui->LayoutSize(QStringLiteral("icon_carwidgth_car%1_width").arg(kind)),
                        ui->LayoutSize(QStringLiteral("icon_carwidgth_car%1_height").arg(kind)));
    return label;
}

QList<QRadioButton*> MakeWheelButtons(QWidget* parent, int layout, QButtonGroup* group) {
    UIAdapter* ui = UIAdapter::instance();
    const int wheelWidth = ui->LayoutSize(QStringLiteral("icon_carwidgth_wheel_width"));
    const int wheelHeight = ui->LayoutSize(QStringLiteral("icon_carwidgth_wheel_height"));
    QList<QRadioButton*> buttons;
    for (int code : WheelsOf(layout)) {
        auto* button = new QRadioButton(parent);
        // The wheel code is kept as the object name, which is how a button is found again and how
        // its code is reported.
        button->setObjectName(QString::number(code));
        button->setCursor(Qt::PointingHandCursor);
        if (code == kSpareCode) {
            // Width and height are swapped because the spare image lies on its side.
            button->setFixedSize(wheelHeight, wheelWidth);
            button->setStyleSheet(kSpareStyle);
        } else {
            button->setFixedSize(wheelWidth, wheelHeight);
            button->setStyleSheet(kWheelStyle);
        }
        group->addButton(button);
        buttons.append(button);
    }
    // Every layout's list starts with wheel 0 and is never empty, so the left front wheel is the
    // one checked.
    buttons.first()->setChecked(true);
    return buttons;
}

}  // namespace carpicture
