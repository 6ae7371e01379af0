/*
 * Puts the button's text into a child label that covers the whole button and lets mouse events
 * pass through it. SetText and resizeEvent keep the label's geometry equal to rect(), SetFont sets
 * the same font on both, and hitButton makes the full area clickable.
 */
#include "RadioButton.h"

#include <QLabel>

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
    setObjectName(QStringLiteral("RadioButton"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    // Clicks on the text fall through to the button instead of stopping at the label.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setStyleSheet(QStringLiteral("background:transparent;color:white;font-weight:bold;"));
}

void RadioButton::SetText(const QString& text) {
    label_->setText(text);
    label_->setGeometry(rect());
}

QString RadioButton::Text() const {
    return label_->text();
}

void RadioButton::SetFont(const QFont& font) {
    setFont(font);
    label_->setFont(font);
}

void RadioButton::resizeEvent(QResizeEvent* event) {
    QRadioButton::resizeEvent(event);
    // Without this the label would keep its old size after the button is resized.
    label_->setGeometry(rect());
}

bool RadioButton::hitButton(const QPoint& pos) const {
    // Any point inside the button counts, not only the indicator and text area a plain
    // QRadioButton tests.
    return rect().contains(pos);
}
