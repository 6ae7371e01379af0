/*
 * Shows one block of text in a dialog under a fixed heading. OnUpdateData accepts only a
 * HelpMessageInfo record: it keeps a copy, passes the record's visual id and UI type to SetScreen
 * and replaces the panel's text. Any other record type leaves the dialog as it was. The back
 * button sends a back reply and nothing else.
 */
#include "StudyGuideInfoView.h"

#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

namespace {

constexpr int kScrollBarWidth = 8;

}  // namespace

StudyGuideInfoView::StudyGuideInfoView(QWidget* parent) : DiagBaseDialog(parent) {
    setObjectName(QStringLiteral("StudyGuideInfoView"));
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // gives it.
    setAttribute(Qt::WA_StyledBackground);
    UIAdapter* ui = UIAdapter::instance();
    // Top to bottom puts the heading above the text panel; the zero margins let the fixed sizes
    // below fill the content area.
    ContentLayout()->setDirection(QBoxLayout::TopToBottom);
    ContentLayout()->setContentsMargins(0, 0, 0, 0);

    heading_ = new QLabel(tr("Study Guide"), this);
    heading_->setFixedSize(ui->LayoutSize(QStringLiteral("label_study_guide_info_width")),
                           ui->LayoutSize(QStringLiteral("label_study_guide_info_height")));
    heading_->setFont(ui->Font(QStringLiteral("font_size_28")));
    ContentLayout()->addWidget(heading_, 0, Qt::AlignCenter);

    textPanel_ = new QTextEdit(this);
    textPanel_->setFixedSize(ui->LayoutSize(QStringLiteral("textedit_study_info_width")),
                             ui->LayoutSize(QStringLiteral("textedit_study_info_height")));
    textPanel_->setReadOnly(true);
    // Runs without spaces, such as long part numbers, are broken anywhere, so the fixed-width
    // panel never needs a horizontal scroll bar.
    textPanel_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textPanel_->setFont(ui->Font(QStringLiteral("font_size_18")));
    textPanel_->setStyleSheet(QStringLiteral("QTextEdit{padding: %1px;border-radius: %2px;}")
                                  .arg(ui->LayoutSize(QStringLiteral("space_25")))
                                  .arg(ui->LayoutSize(QStringLiteral("space_10"))));
    textPanel_->verticalScrollBar()->setStyleSheet(
        QStringLiteral(
            "QScrollBar::vertical{width: %1px; background: white; border: none;}"
            "QScrollBar::handle::vertical{width: %1px;background: rgb(173,173,173);}"
            "QScrollBar::add-line::vertical{border: none;}QScrollBar::sub-line::vertical{border: none;}")
            .arg(ui->Scaled(kScrollBarWidth)));
    ContentLayout()->addWidget(textPanel_, 0, Qt::AlignCenter);
    // The trailing stretch keeps heading and panel at the top when the dialog is taller than both.
    ContentLayout()->addStretch();
}

void StudyGuideInfoView::OnUpdateData(const UIBaseData& record) {
    QLM_TRACE(Utf8(record.VisualId));
    // A record of another type returns here before SetScreen, so the screen ids and the text stay
    // those of the last HelpMessageInfo.
    const auto* info = dynamic_cast<const HelpMessageInfo*>(&record);
    if (info == nullptr) return;
    record_ = *info;
    SetScreen(Utf8(record.VisualId), Utf8(record.UIType));
    // A procedure's lines are plain text; setText also takes a styled one.
    textPanel_->setText(Utf8(record_.Message));
}

void StudyGuideInfoView::OnBackBtnClicked() {
    SendReply(ReplyText(Reply(kActionBack)));
}
