/*
 * Relearn guide's car view. It builds the picture and wheel buttons through the carpicture helpers
 * and turns their toggles into wheel codes. The buttons are placed only when the widget is shown,
 * because the car label's position comes from the layout. The offset tables give each wheel's
 * place relative to the car; wheels the layout lacks have no button and are skipped.
 */
#include "CarWidget.h"

#include "CarPicture.h"
#include "UIAdapter.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <iterator>

namespace {

using namespace carpicture;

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

}  // namespace

CarWidget::CarWidget(QWidget* parent, int wheelType) : QWidget(parent) {
    // The clamped code is kept, and every later lookup uses it.
    layoutCode_ = LayoutOf(wheelType);
    UIAdapter* ui = UIAdapter::instance();
    setFixedSize(ui->LayoutSize(QStringLiteral("widget_carwidget_width")),
                 ui->LayoutSize(QStringLiteral("widget_carwidget_height")));
    setStyleSheet(QStringLiteral("background: transparent"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);

    carLabel_ = MakeCarLabel(this, layoutCode_);
    layout->addWidget(carLabel_, 0, Qt::AlignCenter);

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    wheelButtons_ = MakeWheelButtons(this, layoutCode_, group_);
    // Connected after MakeWheelButtons has checked the first wheel, so that initial check emits
    // nothing.
    for (QRadioButton* button : wheelButtons_) {
        connect(button, &QRadioButton::toggled, this, &CarWidget::OnBtnClicked);
    }
}

QRadioButton* CarWidget::WheelButton(int code) const {
    for (QRadioButton* button : wheelButtons_) {
        // Returns nullptr for a wheel the layout lacks, such as 5 on a car.
        if (button->objectName().toInt() == code) return button;
    }
    return nullptr;
}

void CarWidget::OnBtnClicked(bool clicked) {
    // toggled also fires for the button losing its check; only the newly checked one is reported.
    if (!clicked) return;
    auto* button = qobject_cast<QRadioButton*>(sender());
    if (button == nullptr) return;
    emit SignalWheelClicked(button->objectName().toInt());
}

void CarWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The car label's position is final only once the layout has run, which is why placing waits
    // for show. Placing runs again on every show.
    const QPoint origin = carLabel_->pos();
    const Offset* first = IsTruck(layoutCode_) ? std::begin(kTruckWheels) : std::begin(kCarWheels);
    const Offset* last = IsTruck(layoutCode_) ? std::end(kTruckWheels) : std::end(kCarWheels);
    for (const Offset* offset = first; offset != last; ++offset) {
        // The car table lists the spare for layout 0 too; with no such button, that entry is
        // skipped.
        if (QRadioButton* wheel = WheelButton(offset->code)) {
            wheel->move(Place(origin, *offset));
        }
    }
}
