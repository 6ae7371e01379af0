/*
 * Builds the VIN entry page from its first input record and lets OnUpdateData refresh it later.
 * The constructor makes the caption, the entry and, only when the record has bottom buttons, a bar
 * with one PushButton per button item. It then calls OnUpdateData for the texts, the default value
 * and the button states. Clicking a bar button or pressing Enter emits SignalLookUp with a button
 * id and the entry's current text.
 */
#include "VINSelectView.h"

#include "PushButton.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kEntryHeight = 180;
// Room beside the VIN's own characters for the blanks and dashes it is often written with.
constexpr int kSeparatorRoom = 8;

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
    caption_->setWordWrap(true);
    layout->addWidget(caption_);
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("VINSelectView_Entry"));
    const int pageWidth = ui->LayoutSize(QStringLiteral("vehicle_select_stack_width"));
    // The entry is the page width less four horizontal paddings: a 1000-wide page with padding 20
    // gives 920.
    entry_->setFixedSize(pageWidth - 4 * padding, ui->Scaled(kEntryHeight));
    entry_->setStyleSheet(QStringLiteral("border-radius:8px;background-color:rgb(25,25,28);color:white;"));
    entry_->setFont(ui->Font(QStringLiteral("font_size_36")));
    entry_->setTextMargins(ui->LayoutSize(QStringLiteral("space_20")), 0, 0, 0);
    connect(entry_, &QLineEdit::returnPressed, this, &VINSelectView::OnReturnPressed);
    layout->addWidget(entry_);
    // With no buttons in the first record no bar is made and buttons_ stays empty, so Enter does
    // nothing for the life of the page.
    if (!record.BottomButtons.empty()) {
        bottomPanel_ = new QWidget(this);
        bottomPanel_->setObjectName(QStringLiteral("BottomPanel"));
        bottomPanel_->setFixedHeight(ui->LayoutSize(QStringLiteral("bottom_height")));
        auto* bar = new QHBoxLayout(bottomPanel_);
        bar->setContentsMargins(0, 0, 0, 0);
        for (const UIButtonItem& item : record.BottomButtons) {
            auto* button = new PushButton(bottomPanel_);
            button->SetId(item.Id);
            button->setObjectName(QString::number(item.Id));
            connect(button, &PushButton::clicked, this, &VINSelectView::OnButtonClicked);
            bar->addWidget(button);
            buttons_ << button;
        }
        bar->addStretch();
        layout->addWidget(bottomPanel_);
    }
    layout->addStretch();
    // The buttons are made without text; this call gives them their labels and enabled states.
    OnUpdateData(record);
}

void VINSelectView::OnUpdateData(const UIInputInfo& record) {
    caption_->setText(Utf8(record.Label));
    // An input length of 17 allows 25 characters; zero or a negative length leaves the entry's
    // current limit.
    if (record.InputLength > 0) entry_->setMaxLength(record.InputLength + kSeparatorRoom);
    const QString defaultValue = Utf8(record.DefaultValue);
    // The default is also written when the entry is empty, so an emptied entry gets the default
    // back on the next record.
    if (defaultValue != shownDefault_ || entry_->text().isEmpty()) entry_->setText(defaultValue);
    shownDefault_ = defaultValue;
    // The buttons are made once; later records refresh their texts and states.
    auto item = record.BottomButtons.begin();
    for (PushButton* button : buttons_) {
        // Buttons beyond the new record's list keep their old text and state; extra items in the
        // record have no button and are skipped.
        if (item == record.BottomButtons.end()) break;
        button->setText(Utf8(item->Label));
        button->setEnabled(item->Enable);
        ++item;
    }
}

void VINSelectView::OnButtonClicked() {
    // sender() is null when the slot is called directly rather than by a signal, and then nothing
    // is emitted.
    auto* button = qobject_cast<PushButton*>(sender());
    if (button == nullptr) return;
    emit SignalLookUp(button->Id(), entry_->text());
}

void VINSelectView::OnReturnPressed() {
    // Enter is ignored while the first button is disabled, so the enabled state the module sends
    // also governs the scanner path.
    if (buttons_.isEmpty() || !buttons_.first()->isEnabled()) return;
    emit SignalLookUp(buttons_.first()->Id(), entry_->text());
}
