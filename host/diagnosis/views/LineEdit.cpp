/*
 * A line edit with a fixed-size icon label held at its left by an inner layout, with the text
 * margin pushed past the icon.
 */
#include "LineEdit.h"

#include "UIAdapter.h"

#include <QHBoxLayout>
#include <QLabel>

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_StyledBackground);
    UIAdapter* ui = UIAdapter::instance();
    auto* layout = new QHBoxLayout(this);
    const int left = ui->LayoutSize(QStringLiteral("space_17"));
    // This inset also sets the text margin: an inset of 16 and an icon 30 wide start the text at
    // 54.
    layout->setContentsMargins(left, 0, 0, 0);
    iconLabel_ = new QLabel(this);
    iconLabel_->setFixedSize(ui->LayoutSize(QStringLiteral("icon_lineedit_width")),
                             ui->LayoutSize(QStringLiteral("icon_lineedit_height")));
    layout->addWidget(iconLabel_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch();
    // The typed text starts after the icon.
    setTextMargins(left + iconLabel_->width() + left / 2, 0, 0, 0);
}
