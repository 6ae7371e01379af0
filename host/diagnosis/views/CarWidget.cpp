#include "CarWidget.h"

#include "UIAdapter.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <iterator>

namespace {

constexpr int kSpareCode = 4;
constexpr int kLayoutCount = 4;

// Which wheels each layout has, in the order their buttons are made.
const QList<int> kWheelsOfLayout[kLayoutCount] = {
    {0, 1, 2, 3},
    {0, 1, 2, 3, kSpareCode},
    {0, 1, 2, 3, 5, 6},
    {0, 1, 2, 3, 5, 6, kSpareCode},
};

bool IsTruck(int layout) {
    return layout == 2 || layout == 3;
}

// One wheel's offset from the car picture's top-left corner: a sign and a
// size key of the scaling table for each axis (no key: 0).
struct Offset {
    int code;
    int xSign;
    const char* xKey;
    int ySign;
    const char* yKey;
};

// Car (layouts 0 and 1); the spare lies below the car's rear.
const Offset kCarWheels[] = {
    {0, -1, "pos_14", +1, "pos_42"},           {1, +1, "pos_160", +1, "pos_42"},
    {2, +1, "pos_160", +1, "pos_220"},         {3, -1, "pos_14", +1, "pos_220"},
    {kSpareCode, +1, "pos_55", +1, "pos_345"},
};
// Truck (layouts 2 and 3).
const Offset kTruckWheels[] = {
    {0, +1, nullptr, -1, "pos_10"},
    {1, +1, "pos_183", -1, "pos_10"},
    {2, +1, "pos_190", +1, "pos_270"},
    {3, -1, "pos_10", +1, "pos_270"},
    {5, +1, "pos_220", +1, "pos_270"},
    {6, -1, "pos_40", +1, "pos_270"},
    {kSpareCode, +1, "pos_80", +1, "pos_420"},
};

int Size(const char* key) {
    return key == nullptr ? 0 : UIAdapter::instance()->LayoutSize(QString::fromLatin1(key));
}

const QString kWheelStyle = QStringLiteral(
    "QRadioButton{ background: transparent; padding: 1px;border: 1px dotted orangered;"
    "image:url(:/Resources/wheel_s.png);}QRadioButton:checked {border: 1px solid orangered}"
    "QRadioButton::indicator{width: 0px;height: 0px;}");
const QString kSpareStyle = QStringLiteral(
    "QRadioButton{ background: transparent; padding: 1px;image:url(:/Resources/spare_wheel.png); "
    "border: 1px dotted orangered }QRadioButton:checked {border: 1px solid orangered}"
    "QRadioButton::indicator{width: 0px;height: 0px;}");

}  // namespace

CarWidget::CarWidget(QWidget* parent, int wheelType) : QWidget(parent) {
    layoutCode_ = wheelType >= 0 && wheelType < kLayoutCount ? wheelType : 0;
    UIAdapter* ui = UIAdapter::instance();
    setFixedSize(ui->LayoutSize(QStringLiteral("widget_carwidget_width")),
                 ui->LayoutSize(QStringLiteral("widget_carwidget_height")));
    setStyleSheet(QStringLiteral("background: transparent"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);

    carLabel_ = new QLabel(this);
    if (IsTruck(layoutCode_)) {
        carLabel_->setStyleSheet(
            QStringLiteral("background: transparent; border-image:url(:/Resources/car_wheel6.png);"));
        carLabel_->setFixedSize(ui->LayoutSize(QStringLiteral("icon_carwidgth_car6_width")),
                                ui->LayoutSize(QStringLiteral("icon_carwidgth_car6_height")));
    } else {
        carLabel_->setStyleSheet(
            QStringLiteral("background: transparent; border-image:url(:/Resources/car_wheel5.png);"));
        carLabel_->setFixedSize(ui->LayoutSize(QStringLiteral("icon_carwidgth_car5_width")),
                                ui->LayoutSize(QStringLiteral("icon_carwidgth_car5_height")));
    }
    layout->addWidget(carLabel_, 0, Qt::AlignCenter);

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    const int wheelWidth = ui->LayoutSize(QStringLiteral("icon_carwidgth_wheel_width"));
    const int wheelHeight = ui->LayoutSize(QStringLiteral("icon_carwidgth_wheel_height"));
    for (int code : kWheelsOfLayout[layoutCode_]) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QString::number(code));
        button->setCursor(Qt::PointingHandCursor);
        if (code == kSpareCode) {
            // The spare lies on its side.
            button->setFixedSize(wheelHeight, wheelWidth);
            button->setStyleSheet(kSpareStyle);
        } else {
            button->setFixedSize(wheelWidth, wheelHeight);
            button->setStyleSheet(kWheelStyle);
        }
        group_->addButton(button);
        wheelButtons_.append(button);
    }
    // The left front wheel starts framed, before anything listens.
    wheelButtons_.first()->setChecked(true);
    for (QRadioButton* button : wheelButtons_) {
        connect(button, &QRadioButton::toggled, this, &CarWidget::OnBtnClicked);
    }
}

QRadioButton* CarWidget::WheelButton(int code) const {
    for (QRadioButton* button : wheelButtons_) {
        if (button->objectName().toInt() == code) return button;
    }
    return nullptr;
}

void CarWidget::OnBtnClicked(bool clicked) {
    if (!clicked) return;
    auto* button = qobject_cast<QRadioButton*>(sender());
    if (button == nullptr) return;
    emit SignalWheelClicked(button->objectName().toInt());
}

void CarWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const QPoint origin = carLabel_->pos();
    const Offset* first = IsTruck(layoutCode_) ? std::begin(kTruckWheels) : std::begin(kCarWheels);
    const Offset* last = IsTruck(layoutCode_) ? std::end(kTruckWheels) : std::end(kCarWheels);
    for (const Offset* offset = first; offset != last; ++offset) {
        if (QRadioButton* wheel = WheelButton(offset->code)) {
            wheel->move(origin +
                        QPoint(offset->xSign * Size(offset->xKey), offset->ySign * Size(offset->yKey)));
        }
    }
}
