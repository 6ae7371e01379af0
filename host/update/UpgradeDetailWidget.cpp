/*
 * Shows one package as a fixed-width card. The constructor lays out the name, version and size
 * labels, and RetranslateUi fills them from the stored package. It does so again on each language
 * change, so the captions follow the current translation.
 */
#include "UpgradeDetailWidget.h"

#include "UIAdapter.h"
#include "UpdatePlan.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

UpgradeDetailWidget::UpgradeDetailWidget(const SoftwareData& package, QWidget* parent)
    : QFrame(parent), package_(package) {
    UIAdapter* ui = UIAdapter::instance();
    setObjectName(QStringLiteral("UpgradeDetailWidget"));
    setFixedWidth(ui->LayoutSize(QStringLiteral("widget_upgrade_detail_width")));
    // The object-name selector limits the background and rounded corners to this frame; the labels
    // are transparent so that background shows through.
    setStyleSheet(QStringLiteral("QFrame#UpgradeDetailWidget{background: rgb(16,16,19); border-radius: %1px;}"
                                 "QLabel{background: transparent; color: white;}")
                      .arg(ui->LayoutSize(QStringLiteral("space_10"))));
    auto* layout = new QVBoxLayout(this);
    const int margin = ui->LayoutSize(QStringLiteral("space_15"));
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(ui->LayoutSize(QStringLiteral("space_5")));
    name_ = new QLabel(this);
    QFont nameFont = ui->Font(QStringLiteral("font_size_20"));
    nameFont.setBold(true);
    name_->setFont(nameFont);
    name_->setWordWrap(true);
    version_ = new QLabel(this);
    size_ = new QLabel(this);
    for (QLabel* label : {version_, size_}) label->setFont(ui->Font(QStringLiteral("font_size_16")));
    layout->addWidget(name_);
    layout->addWidget(version_);
    layout->addWidget(size_);
    // Keeps the labels at the top when the card is taller than its text.
    layout->addStretch();
    // Runs last, since it writes into all three labels.
    RetranslateUi();
}

QString UpgradeDetailWidget::NameText() const {
    return name_->text();
}

QString UpgradeDetailWidget::VersionText() const {
    return version_->text();
}

QString UpgradeDetailWidget::SizeLabelText() const {
    return size_->text();
}

void UpgradeDetailWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QFrame::changeEvent(event);
}

void UpgradeDetailWidget::RetranslateUi() {
    name_->setText(package_.getSoft_name());
    version_->setText(tr("Version") + QStringLiteral(": ") + package_.getVersion());
    size_->setText(tr("Size") + QStringLiteral(": ") + SizeText(package_.getSoft_size()));
}
