#include "CarWidget_RE.h"

#include "CarPicture.h"
#include "UIAdapter.h"
#include "WheelInfoWidget.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

using namespace carpicture;

// Car (layouts 0 and 1).
const Offset kCarWheels[] = {
    {0, -1, "pos_14", +1, "pos_42"},            // left front
    {1, +1, "pos_160", +1, "pos_42"},           // right front
    {2, +1, "pos_160", +1, "pos_220"},          // right rear
    {3, -1, "pos_14", +1, "pos_220"},           // left rear
    {kSpareCode, +1, "pos_55", +1, "pos_320"},  // under the car
};
const Offset kCarPanels[] = {
    {0, -1, "pos_190", +1, "space_30"},           // left of the car
    {1, +1, "pos_220", +1, "space_30"},           // right of the car
    {2, +1, "pos_220", +1, "pos_220"},            // right of the car
    {3, -1, "pos_190", +1, "pos_220"},            // left of the car
    {kSpareCode, +1, "space_30", +1, "pos_345"},  // under the spare
};
// Truck (layouts 2 and 3). Its spare panel is placed apart (see showEvent).
const Offset kTruckWheels[] = {
    {0, +1, nullptr, -1, "pos_10"},             // left front
    {1, +1, "pos_183", -1, "pos_10"},           // right front
    {2, +1, "pos_190", +1, "pos_270"},          // right rear inner
    {3, -1, "pos_10", +1, "pos_270"},           // left rear inner
    {5, +1, "pos_220", +1, "pos_270"},          // right rear outer
    {6, -1, "pos_40", +1, "pos_270"},           // left rear outer
    {kSpareCode, +1, "pos_80", +1, "pos_420"},  // under the truck
};
const Offset kTruckPanels[] = {
    {0, -1, "pos_183", -1, "space_20"},  // left of the cab
    {1, +1, "pos_220", -1, "space_20"},  // right of the cab
    {2, +1, "pos_250", +1, "pos_270"},   // right of the twin wheels
    {3, -1, "pos_220", +1, "pos_270"},   // left of the twin wheels
    {5, +1, "pos_420", +1, "pos_270"},   // beside panel 2
    {6, -1, "pos_400", +1, "pos_270"},   // beside panel 3
};

}  // namespace

CarWidget_RE::CarWidget_RE(QWidget* parent, const ActiveSensorInfo& record)
    : QWidget(parent), record_(record) {
    // Only the four layouts exist; any other code shows the plain car.
    layoutCode_ = LayoutOf(record.WheelType);
    UIAdapter* ui = UIAdapter::instance();
    setFixedSize(ui->LayoutSize(QStringLiteral("widget_car_re_width")),
                 ui->LayoutSize(QStringLiteral("widget_car_re_height")));
    setStyleSheet(QStringLiteral("background: transparent"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);

    carLabel_ = MakeCarLabel(this, layoutCode_);
    layout->addWidget(carLabel_, 0, Qt::AlignCenter);
    // Room under the car for the spare lying on its side.
    if (HasSpare(layoutCode_))
        layout->addSpacerItem(new QSpacerItem(1, ui->LayoutSize(QStringLiteral("space_60"))));

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    wheelButtons_ = MakeWheelButtons(this, layoutCode_, group_);
    for (QRadioButton* button : wheelButtons_)
        connect(button, &QRadioButton::toggled, this, &CarWidget_RE::OnBtnClicked);

    for (QRadioButton* button : wheelButtons_) {
        auto* panel = new WheelInfoWidget(this);
        panel->SetWheelIndex(button->objectName().toInt());
        panels_.append(panel);
    }
    panels_.first()->SetHighlighted(true);
    // A panel's edge may reach over its wheel; the wheel stays clickable.
    for (QRadioButton* button : wheelButtons_) button->raise();
}

QRadioButton* CarWidget_RE::WheelButton(int code) const {
    for (QRadioButton* button : wheelButtons_) {
        if (button->objectName().toInt() == code) return button;
    }
    return nullptr;
}

WheelInfoWidget* CarWidget_RE::Panel(int code) const {
    for (WheelInfoWidget* panel : panels_) {
        if (panel->WheelIndex() == code) return panel;
    }
    return nullptr;
}

void CarWidget_RE::UpdateWheels(const ActiveSensorInfo& record) {
    record_ = record;
    for (const ActivateWheelItem& item : record_.Items) {
        if (WheelInfoWidget* panel = Panel(item.WheelPos)) panel->SetWheelInfo(item);
    }
    MatchPanelFonts();
}

void CarWidget_RE::OnBtnClicked(bool clicked) {
    if (!clicked) return;
    auto* button = qobject_cast<QRadioButton*>(sender());
    if (button == nullptr) return;
    const int code = button->objectName().toInt();
    for (WheelInfoWidget* panel : panels_) panel->SetHighlighted(panel->WheelIndex() == code);
    emit SignalWheelClicked(code);
}

void CarWidget_RE::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const QPoint origin = carLabel_->pos();
    const bool truck = IsTruck(layoutCode_);
    auto place = [&](const Offset* first, const Offset* last, auto find) {
        for (const Offset* offset = first; offset != last; ++offset) {
            if (QWidget* widget = find(offset->code)) widget->move(Place(origin, *offset));
        }
    };
    auto findWheel = [this](int code) -> QWidget* { return WheelButton(code); };
    auto findPanel = [this](int code) -> QWidget* { return Panel(code); };
    if (truck) {
        place(std::begin(kTruckWheels), std::end(kTruckWheels), findWheel);
        place(std::begin(kTruckPanels), std::end(kTruckPanels), findPanel);
    } else {
        place(std::begin(kCarWheels), std::end(kCarWheels), findWheel);
        place(std::begin(kCarPanels), std::end(kCarPanels), findPanel);
    }
    // The truck's spare lies under the truck's rear, with no room below it:
    // its panel stands under the right rear panel, level with the spare.
    if (truck) {
        QRadioButton* spare = WheelButton(kSpareCode);
        WheelInfoWidget* sparePanel = Panel(kSpareCode);
        if (spare != nullptr && sparePanel != nullptr) {
            sparePanel->move(origin.x() + Size("pos_250"),
                             spare->geometry().center().y() - sparePanel->height() / 2);
        }
    }
    // A wheel or a panel reaching over a panel's right end shortens its lines.
    const int gap = Size("space_5");
    for (WheelInfoWidget* panel : panels_) {
        int textWidth = panel->width();
        QList<QWidget*> others;
        for (QRadioButton* button : wheelButtons_) others.append(button);
        for (WheelInfoWidget* other : panels_) {
            if (other != panel) others.append(other);
        }
        for (QWidget* other : others) {
            // Touching edges (the spare over its panel, say) leave the lines alone.
            const QRect overlap = other->geometry() & panel->geometry();
            if (overlap.height() > gap && other->x() > panel->x()) {
                textWidth = std::min(textWidth, other->x() - panel->x() - gap);
            }
        }
        panel->SetTextWidth(textWidth);
    }
    MatchPanelFonts();
}

void CarWidget_RE::MatchPanelFonts() {
    int pixels = -1;
    for (WheelInfoWidget* panel : panels_) {
        const int fitting = panel->FittingPixelSize();
        if (pixels < 0 || fitting < pixels) pixels = fitting;
    }
    for (WheelInfoWidget* panel : panels_) panel->SetLargestPixelSize(pixels);
}
