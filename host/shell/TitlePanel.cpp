/*
 * Builds the title bar once in the constructor: a row with the back button, a stretch, the title
 * label and another stretch, above a thin dark divider, all sized from UIAdapter's layout values.
 * A click on the back button is passed on as SignalBtnClicked. SetText and Text only touch the
 * label.
 */
#include "TitlePanel.h"

#include "UIAdapter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDividerHeight = 2;
constexpr int kLayoutSpacing = 2;

}  // namespace

TitlePanel::TitlePanel(QWidget* parent) : QWidget(parent) {
    UIAdapter* ui = UIAdapter::instance();
    setFixedHeight(ui->LayoutSize(QStringLiteral("title_height")));
    // The width is copied from the parent once, at construction.
    if (parent != nullptr) setFixedWidth(parent->width());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kLayoutSpacing);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(ui->LayoutSize(QStringLiteral("space_50")), 0,
                            ui->LayoutSize(QStringLiteral("space_10")), 0);

    const int backSide = ui->LayoutSize(QStringLiteral("btn_back_width"));
    backButton_ = new QPushButton(this);
    backButton_->setFixedSize(backSide, backSide);
    backButton_->setCursor(Qt::PointingHandCursor);
    // Both states use the same image, so pressing the button changes nothing visible.
    backButton_->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/Resources/back.png);}"
                                              "QPushButton:pressed{border-image:url(:/Resources/back.png);}"));
    connect(backButton_, &QPushButton::clicked, this, &TitlePanel::OnBtnClicked);

    titleLabel_ = new QLabel(this);
    titleLabel_->setAlignment(Qt::AlignVCenter);
    titleLabel_->setFont(ui->Font(QStringLiteral("font_size_22")));
    titleLabel_->setStyleSheet(QStringLiteral("color: rgb(255,255,255); font-weight: normal"));

    row->addWidget(backButton_);
    // The 3 to 4 stretches split the free space so the title sits left of centre: 700 free pixels
    // give 300 on its left and 400 on its right.
    row->addStretch(3);
    row->addWidget(titleLabel_, 0, Qt::AlignVCenter);
    row->addStretch(4);
    layout->addLayout(row);

    auto* divider = new QWidget(this);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setFixedHeight(kDividerHeight);
    divider->setStyleSheet(QStringLiteral("background:#19191C"));
    layout->addWidget(divider);
}

void TitlePanel::SetText(const QString& text) {
    titleLabel_->setText(text);
}

QString TitlePanel::Text() const {
    return titleLabel_->text();
}

void TitlePanel::OnBtnClicked() {
    emit SignalBtnClicked();
}
