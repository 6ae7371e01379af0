#include "FuncButton.h"

#include "UIAdapter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

FuncButton::FuncButton(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("FuncButton"));
    setCursor(Qt::PointingHandCursor);
    UIAdapter* ui = UIAdapter::instance();
    // The owner gives the button its real size; the labels keep the heights
    // of this first one.
    setFixedSize(ui->LayoutSize(QStringLiteral("setting_content_height")),
                 ui->LayoutSize(QStringLiteral("btn_back_width")));

    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    textLabel_ = new QLabel(this);
    textLabel_->setIndent(ui->LayoutSize(QStringLiteral("space_30")));
    textLabel_->setFont(ui->Font(QStringLiteral("font_size_20")));
    textLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textLabel_->setFixedSize(width() / 2, height());
    textLabel_->setStyleSheet(
        QStringLiteral("background-color: transparent;font-weight: bold; color: #FFFFFF"));
    textLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    arrowLabel_ = new QLabel(QStringLiteral(">"), this);
    arrowLabel_->setFont(ui->Font(QStringLiteral("font_size_22")));
    arrowLabel_->setFixedSize(kArrowWidth, height());
    arrowLabel_->setAlignment(Qt::AlignCenter);
    arrowLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    layout_->addWidget(textLabel_);
    layout_->addStretch();
    layout_->addWidget(arrowLabel_);
}

void FuncButton::SetText(const QString& text) {
    textLabel_->setText(text);
}

QString FuncButton::Text() const {
    return textLabel_->text();
}

void FuncButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    // A caption held to half the button would cut off the longer names of a
    // procedure (Italian, Portuguese, Spanish) in the middle of a word.
    if (textLabel_ != nullptr) textLabel_->setFixedWidth(std::max(width() - kArrowWidth, 0));
}

void FuncButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}
