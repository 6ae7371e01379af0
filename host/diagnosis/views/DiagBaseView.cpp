/*
 * Base page widget for diagnosis screens, painted opaque dark. Its layout stacks the top, content
 * and bottom boxes with stretches 60:620:120, and it has an optional TitlePanel whose button ends
 * in OnBackBtnClicked. SetScreen stores the screen's visual id and UI type, which Reply stamps
 * onto every reply. AddTabsAndBottomButtons builds the module's tab and bottom buttons. Their
 * slots fill a pressed reply with the button's id, turn it into text and pass it to SendReply,
 * which emits SignalResponeData.
 */
#include "DiagBaseView.h"

#include "PushButton.h"
#include "RadioButton.h"
#include "TitlePanel.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

// The stretches are only ratios. On an 800 px tall page the parts get about 60, 620 and 120 px, as
// far as the parts' minimum sizes allow.
constexpr int kTopStretch = 60;
constexpr int kContentStretch = 620;
constexpr int kBottomStretch = 120;
constexpr int kBottomSpacing = 5;
constexpr int kBottomMargin = 10;
const QColor kBackground(16, 16, 19);

}  // namespace

DiagBaseView::DiagBaseView(bool withTitle, QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    padding_ = UIAdapter::instance()->PaddingHor();
    // The size is matched to the parent once, at construction. Later resizes of the parent are not
    // followed here.
    if (parent != nullptr) resize(parent->size());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    topLayout_ = new QVBoxLayout;
    topLayout_->setContentsMargins(0, 0, 0, 0);
    contentLayout_ = new QBoxLayout(QBoxLayout::TopToBottom);
    bottomLayout_ = new QHBoxLayout;
    bottomLayout_->setSpacing(kBottomSpacing);
    bottomLayout_->setContentsMargins(0, 0, kBottomMargin, kBottomMargin);
    layout->addLayout(topLayout_, kTopStretch);
    layout->addLayout(contentLayout_, kContentStretch);
    layout->addLayout(bottomLayout_, kBottomStretch);

    // Without a title, the top part stays an empty box that still takes its stretch share.
    if (withTitle) {
        titlePanel_ = new TitlePanel(this);
        topLayout_->addWidget(titlePanel_);
        connect(titlePanel_, &TitlePanel::SignalBtnClicked, this, &DiagBaseView::OnBtnClicked);
    }
}

// By default the record is ignored. Pages override this to render it.
void DiagBaseView::OnUpdateData(const UIBaseData&) {}

void DiagBaseView::SendReply(const QString& text) {
    emit SignalResponeData(text);
}

void DiagBaseView::OnBackBtnClicked() {
    QLM_TRACE("back");
}

// Emits the action and value unchanged, with no reply record.
void DiagBaseView::SendOperation(const QString& action, const QString& value) {
    emit SignalOperation(action, value);
}

void DiagBaseView::SetScreen(const QString& visualId, const QString& uiType) {
    visualId_ = visualId;
    uiType_ = uiType;
}

void DiagBaseView::OnBtnClicked() {
    OnBackBtnClicked();
}

// The fill is opaque, so nothing beneath the page shows through.
void DiagBaseView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
}

UIACKData DiagBaseView::Reply(int action) const {
    return MakeReply(uiType_, visualId_, action);
}

void DiagBaseView::AddTabsAndBottomButtons(QBoxLayout* tabRow, const UIButtonList& tabs, const UIButtonList& bottom,
                                           QList<RadioButton*>* tabButtons, QList<PushButton*>* bottomButtons) {
    UIAdapter* ui = UIAdapter::instance();
    for (const UIButtonItem& item : tabs) {
        // Every tab gets the same fixed size and font from the adapter, whatever the length of its
        // label.
        auto* button = new RadioButton(this);
        button->setFixedSize(ui->LayoutSize(QStringLiteral("btn_diag_title_width")),
                             ui->LayoutSize(QStringLiteral("btn_diag_title_height")));
        button->SetFont(ui->Font(QStringLiteral("font_size_24")));
        button->SetText(QString::fromStdString(item.Label));
        button->SetId(item.Id);
        // Checked by the module, not by the technician: connected afterwards, no reply.
        button->setChecked(item.Focus);
        connect(button, &RadioButton::toggled, this, &DiagBaseView::OnTopButtonClicked);
        tabRow->addWidget(button);
        tabButtons->append(button);
    }
    // The tabs stand at the left, in the same place on every page of the vehicle.
    tabRow->addStretch();

    // The stretch goes in before the buttons, which pushes them to the right end of the bottom
    // row.
    BottomLayout()->addStretch();
    for (const UIButtonItem& item : bottom) {
        auto* button = new PushButton(this);
        button->SetId(item.Id);
        button->setText(QString::fromStdString(item.Label));
        // clicked(bool) matches the slot's bool parameter. Its value is not used.
        connect(button, &PushButton::clicked, this, &DiagBaseView::OnBottomButtonPressed);
        BottomLayout()->addWidget(button, 0, Qt::AlignRight);
        bottomButtons->append(button);
    }
}

void DiagBaseView::OnTopButtonClicked(bool checked) {
    auto* button = qobject_cast<RadioButton*>(sender());
    // A toggled(false), such as a tab being unchecked, sends nothing, and neither does a direct
    // call with no RadioButton sender.
    if (!checked || button == nullptr) return;
    // Each press starts from a fresh reply with kActionPressed. Only the id field of the button's
    // row is set.
    UIACKData reply = Reply(kActionPressed);
    reply.TopButtons = button->Id();
    SendReply(ReplyText(reply));
}

void DiagBaseView::OnBottomButtonPressed(bool) {
    // A direct call, with no PushButton as sender, sends nothing.
    auto* button = qobject_cast<PushButton*>(sender());
    if (button == nullptr) return;
    UIACKData reply = Reply(kActionPressed);
    reply.BottomButtons = button->Id();
    SendReply(ReplyText(reply));
}
