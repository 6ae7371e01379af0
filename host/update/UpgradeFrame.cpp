/*
 * Lays out a row of package cards above a progress bar and a status label. SetPackages rebuilds
 * the row on each call: the old cards go, the new list is sorted and placed between two stretches,
 * and the empty label appears only for an empty list. OnProgress and OnLabel are slots that set
 * the bar and the label from outside.
 */
#include "UpgradeFrame.h"

#include "UIAdapter.h"
#include "UpgradeDetailWidget.h"
#include "VersionCompare.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

UpgradeFrame::UpgradeFrame(QWidget* parent) : QFrame(parent) {
    UIAdapter* ui = UIAdapter::instance();
    setObjectName(QStringLiteral("UpgradeView_Frame"));
    setFixedSize(ui->LayoutSize(QStringLiteral("frame_upgrade_width")),
                 ui->LayoutSize(QStringLiteral("frame_upgrade_height")));
    auto* layout = new QVBoxLayout(this);
    const int margin = ui->LayoutSize(QStringLiteral("space_30"));
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));

    packagesLayout_ = new QHBoxLayout;
    packagesLayout_->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    empty_ = new QLabel(this);
    empty_->setObjectName(QStringLiteral("UpgradeView_Label"));
    empty_->setFont(ui->Font(QStringLiteral("font_size_24")));
    empty_->setAlignment(Qt::AlignCenter);
    // The empty label stays in the row for good; while hidden it takes no space, and the cards are
    // added after it.
    packagesLayout_->addWidget(empty_, 1);
    layout->addLayout(packagesLayout_, 1);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("UpgradeView_ProgressBar"));
    progress_->setFixedSize(ui->LayoutSize(QStringLiteral("progress_upgrade_width")),
                            ui->LayoutSize(QStringLiteral("progress_upgrade_height")));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    layout->addWidget(progress_, 0, Qt::AlignHCenter);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("UpgradeView_Label"));
    label_->setFont(ui->Font(QStringLiteral("font_size_20")));
    label_->setAlignment(Qt::AlignCenter);
    label_->setMinimumSize(ui->LayoutSize(QStringLiteral("label_upgrade_width")),
                           ui->LayoutSize(QStringLiteral("label_upgrade_height")));
    layout->addWidget(label_, 0, Qt::AlignHCenter);

    empty_->setText(EmptyText());
    // Nothing is known before the first answer of the service.
    empty_->hide();
}

void UpgradeFrame::SetPackages(const QList<SoftwareData>& packages) {
    for (UpgradeDetailWidget* detail : details_) {
        packagesLayout_->removeWidget(detail);
        // Gone from the picture now, not only once the deletion comes round.
        detail->hide();
        // Deletion waits for the event loop; details_ drops the pointers right after this loop.
        detail->deleteLater();
    }
    details_.clear();
    QList<SoftwareData> sorted = packages;
    // Sorts ascending by CompareVersions; packages that compare equal keep their given order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const SoftwareData& a, const SoftwareData& b) {
        return CompareVersions(a.getVersion(), b.getVersion()) < 0;
    });
    // The stretches around the packages of the last list.
    for (int i = packagesLayout_->count() - 1; i >= 0; --i) {
        // Only spacers, the stretches from the last call, are removed; widgets stay. Walking
        // backwards keeps the indices still to visit valid: [empty, stretch, card, stretch] loses
        // index 3, then index 1.
        if (QLayoutItem* item = packagesLayout_->itemAt(i); item->spacerItem() != nullptr) {
            packagesLayout_->removeItem(item);
            // removeItem hands ownership of the item to the caller.
            delete item;
        }
    }
    // Centred under the frame's middle, like the progress bar and the label.
    if (!sorted.isEmpty()) packagesLayout_->addStretch(1);
    for (const SoftwareData& package : sorted) {
        auto* detail = new UpgradeDetailWidget(package, this);
        packagesLayout_->addWidget(detail);
        details_.append(detail);
    }
    empty_->setVisible(details_.isEmpty());
    // The second stretch balances the first, which centres the cards. An empty list adds neither,
    // so the empty label fills the row.
    if (!details_.isEmpty()) packagesLayout_->addStretch(1);
}

QString UpgradeFrame::EmptyText() const {
    return tr("All software is up to date");
}

bool UpgradeFrame::ShowsEmptyText() const {
    // isHidden reflects only hide and setVisible, so this answers correctly even while the frame
    // itself is not shown.
    return !empty_->isHidden();
}

void UpgradeFrame::OnProgress(int percent) {
    // Clamped to the bar's range: 130 shows as 100 and -5 as 0.
    progress_->setValue(qBound(0, percent, 100));
}

void UpgradeFrame::OnLabel(const QString& text) {
    label_->setText(text);
}

void UpgradeFrame::changeEvent(QEvent* event) {
    // The status label is left alone, since its text is set from outside through OnLabel.
    if (event->type() == QEvent::LanguageChange) empty_->setText(EmptyText());
    QFrame::changeEvent(event);
}
