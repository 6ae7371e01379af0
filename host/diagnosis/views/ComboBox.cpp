/*
 * Paints the combo box through the current style like a standard one. While currentIndex() is -1
 * (nothing selected), its text is painted faded.
 */
#include "ComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

constexpr int kLighterPercent = 150;

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {}

void ComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (currentIndex() < 0) {
        // The faded colour is the palette's disabled text colour made 50% lighter (factor 150). It
        // is set on both roles the label may be drawn with.
        const QColor faded =
            option.palette.color(QPalette::Disabled, QPalette::Text).lighter(kLighterPercent);
        option.palette.setColor(QPalette::ButtonText, faded);
        option.palette.setColor(QPalette::Text, faded);
    }
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
