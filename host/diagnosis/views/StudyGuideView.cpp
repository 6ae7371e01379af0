/*
 * Builds a relearn guide page once, from the first record it receives. The constructor only lays
 * out an empty frame: a top row for tabs, then a content row between two stretches. The first
 * OnUpdateData copies the StudyGuideInfo record and fills both: the car widget on the left, the
 * right column from BuildColumn, then the top and bottom buttons from BuildButtons. Clicks on the
 * column's procedure buttons reach OnItemClicked, which sends a pressed reply carrying the
 * button's id.
 */
#include "StudyGuideView.h"

#include "CarWidget.h"
#include "FuncButton.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TitlePanel.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

namespace {

constexpr int kTopRowSpacing = 2;
constexpr int kColumnSpacing = 2;
constexpr int kScrollBarWidth = 6;

}  // namespace

StudyGuideView::StudyGuideView(QWidget* parent) : DiagBaseView(true, parent) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("General_Widget"));
    UIAdapter* ui = UIAdapter::instance();

    topRow_ = new QHBoxLayout;
    topRow_->setSpacing(kTopRowSpacing);
    topRow_->setContentsMargins(0, 0, 0, 0);
    contentRow_ = new QHBoxLayout;
    contentRow_->setSpacing(0);
    contentRow_->setContentsMargins(0, 0, 0, 0);
    rightColumn_ = new QVBoxLayout;
    rightColumn_->setSpacing(kColumnSpacing);
    rightColumn_->setContentsMargins(0, 0, 0, 0);

    const int margin = ui->LayoutSize(QStringLiteral("space_10"));
    // The same margin on all four sides, taken from the adapter's layout table.
    ContentLayout()->setContentsMargins(margin, margin, margin, margin);
    ContentLayout()->addLayout(topRow_);
    ContentLayout()->addStretch();
    ContentLayout()->addLayout(contentRow_);
    ContentLayout()->addStretch();
}

void StudyGuideView::OnUpdateData(const UIBaseData& record) {
    // The flag is cleared before the type check, so a first record of another type leaves the page
    // empty for good.
    if (!firstUpdate_) return;
    firstUpdate_ = false;
    QLM_TRACE(Utf8(record.VisualId));
    const auto* info = dynamic_cast<const StudyGuideInfo*>(&record);
    if (info == nullptr) return;
    record_ = *info;
    if (Title() != nullptr) Title()->SetText(Utf8(record_.Title));

    // The car picture depends on the record's wheel type, so it can only be made here, not in the
    // constructor.
    car_ = new CarWidget(this, record_.WheelType);
    BuildColumn();
    // Stretch, car, stretch, column: the car is centred in the room left of the column and the
    // column stays at the right edge.
    contentRow_->addStretch();
    contentRow_->addWidget(car_);
    contentRow_->addStretch();
    contentRow_->addLayout(rightColumn_);
    // The base class gets topRow_, both button lists of the record and pointers to the two member
    // lists.
    BuildButtons();
}

void StudyGuideView::BuildColumn() {
    UIAdapter* ui = UIAdapter::instance();
    // One width for the sensor card, the heading and every procedure button, so the column's edges
    // line up.
    const int width = ui->LayoutSize(QStringLiteral("label_study_guide_width"));

    componentPanel_ = new QTextEdit(this);
    componentPanel_->setFixedSize(width, ui->LayoutSize(QStringLiteral("label_study_guide_height")));
    componentPanel_->setReadOnly(true);
    // Unlike the help dialog, lines here break only between words.
    componentPanel_->setWordWrapMode(QTextOption::WordWrap);
    componentPanel_->setFont(ui->Font(QStringLiteral("font_size_18")));
    componentPanel_->setStyleSheet(
        QStringLiteral("QTextEdit{padding-left: %1px;padding-right:%2;padding-top:%2;padding-bottom:%2;"
                       "border-radius: %2px;}")
            .arg(ui->LayoutSize(QStringLiteral("space_30")))
            .arg(ui->LayoutSize(QStringLiteral("space_15"))));
    componentPanel_->verticalScrollBar()->setStyleSheet(
        QStringLiteral(
            "QScrollBar::vertical{width: %1px; background: white; border: none;}"
            "QScrollBar::handle::vertical{width: %1px;background: rgb(173,173,173);}"
            "QScrollBar::add-line::vertical{border: none;}QScrollBar::sub-line::vertical{border: none;}")
            .arg(ui->Scaled(kScrollBarWidth)));
    // The module's sensor card is HTML; setText tells it from plain text.
    componentPanel_->setText(Utf8(record_.ComponentInfo));

    heading_ = new QLabel(tr("Study Guide"), this);
    heading_->setObjectName(QStringLiteral("StudyGuide_Label"));
    heading_->setFont(ui->Font(QStringLiteral("font_size_28")));
    heading_->setFixedSize(width, ui->LayoutSize(QStringLiteral("label_study_guide_s_height")));
    heading_->setIndent(ui->LayoutSize(QStringLiteral("space_30")));

    // This stretch and the one after the buttons centre the card, heading and buttons vertically
    // in the content row.
    rightColumn_->addStretch();
    rightColumn_->addWidget(componentPanel_);
    rightColumn_->addWidget(heading_);
    const int buttonHeight = ui->LayoutSize(QStringLiteral("btn_study_guide_height"));
    // Buttons follow the record's order; an empty Items list leaves the heading with no buttons
    // under it.
    for (const UIGuideItem& item : record_.Items) {
        auto* button = new FuncButton(this);
        button->SetId(item.Id);
        button->SetText(Utf8(item.Label));
        button->setFixedSize(width, buttonHeight);
        // The lambda reads the id from the button at click time, so each button replies with the
        // id set from its own item.
        connect(button, &FuncButton::clicked, this, [this, button] { OnItemClicked(button->Id()); });
        rightColumn_->addWidget(button);
        itemButtons_.append(button);
    }
    rightColumn_->addStretch();
}

void StudyGuideView::BuildButtons() {
    AddTabsAndBottomButtons(topRow_, record_.TopButtons, record_.BottomButtons, &topButtons_, &bottomButtons_);
}

void StudyGuideView::OnItemClicked(int id) {
    UIACKData reply = Reply(kActionPressed);
    reply.Buttons = id;
    SendReply(ReplyText(reply));
}

void StudyGuideView::OnBackBtnClicked() {
    SendReply(ReplyText(Reply(kActionBack)));
}
