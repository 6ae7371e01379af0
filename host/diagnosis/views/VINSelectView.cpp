#include "VINSelectView.h"

#include "UIAdapter.h"
#include "ViewReply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kEntryHeight = 180;

}  // namespace

VINSelectView::VINSelectView(const UIInputInfo& record, QWidget* parent) : QWidget(parent) {
    UIAdapter* ui = UIAdapter::instance();
    const int padding = ui->PaddingHor();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    caption_ = new QLabel(this);
    caption_->setFont(ui->Font(QStringLiteral("font_size_22")));
    caption_->setStyleSheet(QStringLiteral("QLabel{background:transparent;color:white;}"));
    layout->addWidget(caption_);
    entry_ = new QLineEdit(this);
    const int pageWidth = ui->LayoutSize(QStringLiteral("vehicle_select_stack_width"));
    entry_->setFixedSize(pageWidth - 4 * padding, ui->Scaled(kEntryHeight));
    entry_->setStyleSheet(QStringLiteral("border-radius:8px;background-color:rgb(25,25,28);color:white;"));
    entry_->setFont(ui->Font(QStringLiteral("font_size_36")));
    layout->addWidget(entry_);
    layout->addStretch();
    if (!record.BottomButtons.empty()) {
        bottomPanel_ = new QWidget(this);
        bottomPanel_->setObjectName(QStringLiteral("BottomPanel"));
        bottomPanel_->setFixedHeight(ui->LayoutSize(QStringLiteral("bottom_height")));
        auto* bar = new QHBoxLayout(bottomPanel_);
        bar->setContentsMargins(0, 0, 0, 0);
        bar->addStretch();
        for (const UIButtonItem& item : record.BottomButtons) {
            auto* button = new QPushButton(Utf8(item.Label), bottomPanel_);
            button->setObjectName(QString::number(item.Id));
            button->setEnabled(item.Enable);
            bar->addWidget(button);
        }
        layout->addWidget(bottomPanel_);
    }
    OnUpdateData(record);
}

void VINSelectView::OnUpdateData(const UIInputInfo& record) {
    caption_->setText(Utf8(record.Label));
    entry_->setText(Utf8(record.DefaultValue));
}
