/*
 * Builds a dark, rounded container with a fixed-size progress bar that draws no text of its own,
 * beside a label that repeats the value with a percent sign. SetValue keeps the bar and the label
 * in step.
 */
#include "ProgressBar.h"

#include "UIAdapter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace {

constexpr int kFullPercent = 100;

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProgressWidget"));
    setAttribute(Qt::WA_StyledBackground);
    UIAdapter* ui = UIAdapter::instance();
    // The corner radius scales with the layout size `space_10`.
    setStyleSheet(QStringLiteral("QWidget#ProgressWidget{background: rgb(25,25,28); border-radius: %1px}")
                      .arg(ui->LayoutSize(QStringLiteral("space_10"))));
    auto* row = new QHBoxLayout(this);
    const int space30 = ui->LayoutSize(QStringLiteral("space_30"));
    row->setContentsMargins(space30, 0, space30, 0);
    row->setSpacing(space30);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressWidget_Progress"));
    bar_->setFixedSize(ui->LayoutSize(QStringLiteral("progressbar_bar_width")),
                       ui->LayoutSize(QStringLiteral("progressbar_bar_height")));
    bar_->setTextVisible(false);
    // The bar counts in percent, 0 to 100, so callers pass a percentage, not raw progress.
    bar_->setRange(0, kFullPercent);
    row->addWidget(bar_);
    percentLabel_ = new QLabel(this);
    percentLabel_->setFixedWidth(ui->LayoutSize(QStringLiteral("space_50")));
    percentLabel_->setFont(ui->Font(QStringLiteral("font_size_18")));
    percentLabel_->setStyleSheet(QStringLiteral("QLabel{background:transparent;color:white;}"));
    row->addWidget(percentLabel_);
    // Starting at 0 makes the label read "0%" instead of staying empty.
    SetValue(0);
}

void ProgressBar::SetValue(int percent) {
    bar_->setValue(percent);
    // Example: 42 sets the bar to 42 and the label to "42%".
    percentLabel_->setText(QString::number(percent) + QLatin1Char('%'));
}

int ProgressBar::Value() const {
    // Read back from the bar, not parsed from the label.
    return bar_->value();
}

QString ProgressBar::PercentText() const {
    return percentLabel_->text();
}
