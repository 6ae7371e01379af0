/*
 * A checkable tile that swaps its icon label's image between the normal and checked paths when its
 * checked state changes. It paints its own flat background instead of a radio indicator. A left
 * press clicks it at once, and the release is swallowed.
 */
#include "MenuButton.h"

#include "UIAdapter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

MenuButton::MenuButton(const QString& objectName, const QString& normalIcon, const QString& checkedIcon,
                       const QSize& iconSize, QWidget* parent)
    : QRadioButton(parent), normalIcon_(normalIcon), checkedIcon_(checkedIcon) {
    setObjectName(objectName);
    UIAdapter* ui = UIAdapter::instance();
    setFixedSize(ui->LayoutSize(QStringLiteral("right_width")), ui->LayoutSize(QStringLiteral("space_60")));
    setCursor(Qt::PointingHandCursor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    iconLabel_ = new QLabel(this);
    iconLabel_->setFixedSize(iconSize);
    iconLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(iconLabel_, 0, Qt::AlignCenter);
    SetIcon(normalIcon_);
}

void MenuButton::paintEvent(QPaintEvent*) {
    // A paint that finds the checked state changed only swaps the icon and asks for another paint;
    // that next paint draws the background in the new colour.
    if (isChecked() != lastChecked_) {
        lastChecked_ = isChecked();
        SetIcon(lastChecked_ ? checkedIcon_ : normalIcon_);
        update();
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? checkedColor_ : normalColor_);
    painter.drawRect(rect());
}

void MenuButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // click() checks the button and emits clicked; QRadioButton is auto-exclusive by default,
        // so the checked sibling unchecks.
        click();
        event->accept();
        return;
    }
    QRadioButton::mousePressEvent(event);
}

void MenuButton::mouseReleaseEvent(QMouseEvent* event) {
    // The press has clicked already; a release must not click a second time.
    event->accept();
}

void MenuButton::SetIcon(const QString& path) {
    currentIcon_ = path;
    iconLabel_->setStyleSheet(QStringLiteral("background-color: transparent; border-image: url(%1)").arg(path));
}
