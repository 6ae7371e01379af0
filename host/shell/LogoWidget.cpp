/*
 * Builds the logo bar once in the constructor. A vertical layout holds a row of logos and buttons
 * above a thin dark divider, and every size comes from the UIAdapter's layout table. The two
 * buttons only forward clicks to SignalRouter signals. Their tooltips are set by RetranslateUi at
 * construction and again on each language change.
 */
#include "LogoWidget.h"

#include "SignalRouter.h"
#include "UIAdapter.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDividerHeight = 2;
constexpr int kLayoutSpacing = 2;

}  // namespace

LogoWidget::LogoWidget(QWidget* parent) : QWidget(parent) {
    UIAdapter* ui = UIAdapter::instance();
    setFixedHeight(ui->LayoutSize(QStringLiteral("title_height")));
    // The width is copied from the parent once, so a later resize of the parent does not change
    // it; without a parent no fixed width is set.
    if (parent != nullptr) setFixedWidth(parent->width());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kLayoutSpacing);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    row->setSpacing(ui->LayoutSize(QStringLiteral("space_10")));
    // Left margin space_50 and right margin space_10 keep the company logo further from its edge
    // than the close button is from its edge.
    row->setContentsMargins(ui->LayoutSize(QStringLiteral("space_50")), 0,
                            ui->LayoutSize(QStringLiteral("space_10")), 0);

    auto* companyLogo = new QLabel(this);
    companyLogo->setObjectName(QStringLiteral("company_logo"));
    companyLogo->setFixedSize(ui->LayoutSize(QStringLiteral("icon_logo_width")),
                              ui->LayoutSize(QStringLiteral("icon_logo_height")));
    auto* toolLogo = new QLabel(this);
    toolLogo->setObjectName(QStringLiteral("tool_logo"));
    toolLogo->setFixedSize(ui->LayoutSize(QStringLiteral("icon_qlm4800_width")),
                           ui->LayoutSize(QStringLiteral("icon_qlm4800_height")));

    const int buttonSide = ui->LayoutSize(QStringLiteral("btn_close_width"));
    minButton_ = new QPushButton(this);
    minButton_->setObjectName(QStringLiteral("Min"));
    minButton_->setFixedSize(buttonSide, buttonSide);
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("Close"));
    closeButton_->setFixedSize(buttonSide, buttonSide);
    connect(minButton_, &QPushButton::clicked, this, &LogoWidget::OnBtnMinClicked);
    connect(closeButton_, &QPushButton::clicked, this, &LogoWidget::OnBtnCloseClicked);

    row->addWidget(companyLogo, 0, Qt::AlignVCenter);
    // The stretch pushes the product logo and both buttons to the right end of the row.
    row->addStretch();
    row->addWidget(toolLogo, 0, Qt::AlignVCenter);
    row->addWidget(minButton_, 0, Qt::AlignVCenter);
    row->addWidget(closeButton_, 0, Qt::AlignVCenter);
    layout->addLayout(row);

    auto* divider = new QWidget(this);
    // A plain QWidget paints a style-sheet background only with this attribute set.
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setFixedHeight(kDividerHeight);
    divider->setStyleSheet(QStringLiteral("background:#19191C"));
    layout->addWidget(divider);

    // Called last, because it needs both buttons to exist.
    RetranslateUi();
}

void LogoWidget::OnBtnMinClicked() {
    emit SignalRouter::instance()->SignalShowMinSize();
}

void LogoWidget::OnBtnCloseClicked() {
    emit SignalRouter::instance()->SignalCloseWindow();
}

void LogoWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

void LogoWidget::RetranslateUi() {
    minButton_->setToolTip(tr("Minimize"));
    closeButton_->setToolTip(tr("Close"));
}
