/*
 * Shows the module's progress screen and answers each update. OnUpdateData builds the picture,
 * message, bar and optional button on the first update, then refreshes the message and percentage
 * and sends a reply on every update. That reply carries `answerState_` and `pressedId_`. The
 * button and back slots each move `answerState_` away from `kActionProgressShown` once. After that
 * further presses are ignored. The press is reported with the next update or at once. `mutex_`
 * keeps the update handler and the two slots from running over each other.
 */
#include "ProgressView.h"

#include "ModuleText.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMovie>

namespace {

constexpr int kFullPercent = 100;

}  // namespace

ProgressView::ProgressView(QWidget* parent) : DiagBaseDialog(parent) {
    UIAdapter* ui = UIAdapter::instance();
    // The content stacks vertically, and the stretches above and below the row centre it.
    ContentLayout()->setDirection(QBoxLayout::TopToBottom);
    ContentLayout()->setContentsMargins(0, 0, 0, 0);
    row_ = new QHBoxLayout;
    row_->setSpacing(ui->LayoutSize(QStringLiteral("space_60")));
    column_ = new QVBoxLayout;
    column_->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    ContentLayout()->addStretch();
    ContentLayout()->addLayout(row_);
    ContentLayout()->addStretch();
}

void ProgressView::OnUpdateData(const UIBaseData& record) {
    QMutexLocker locker(&mutex_);
    // Other record types get no reply.
    const auto* info = dynamic_cast<const ProgressInfo*>(&record);
    if (info == nullptr) return;
    SetScreen(Utf8(record.VisualId), Utf8(record.UIType));
    record_ = *info;
    TitleLabel()->setText(Utf8(record.Title));
    UIAdapter* ui = UIAdapter::instance();

    // A missing message label marks the first update, so the layout is built only once.
    const bool first = messageLabel_ == nullptr;
    if (first) {
        row_->addStretch();
        const QString picture = Utf8(record_.FilePath);
        if (!picture.isEmpty()) {
            pictureLabel_ = new QLabel(this);
            // A file ending in "gif" plays as an animation; any other picture is drawn still as a
            // border image.
            if (picture.endsWith(QLatin1String("gif"))) {
                movie_ = new QMovie(picture, QByteArray(), this);
                // Moving to frame 0 gives currentImage the animation's own size before it is
                // scaled.
                movie_->jumpToFrame(0);
                const QSize size = ui->PictureSize(movie_->currentImage().size());
                movie_->setScaledSize(size);
                pictureLabel_->setFixedSize(size);
                pictureLabel_->setMovie(movie_);
                movie_->start();
            } else {
                // The size is read from the picture file and adapted to the screen.
                pictureLabel_->setFixedSize(ui->PictureSize(QImageReader(picture).size()));
                pictureLabel_->setStyleSheet(
                    QStringLiteral("background: transparent; border-image:url(%1)").arg(picture));
            }
            row_->addWidget(pictureLabel_, 0, Qt::AlignVCenter);
        }
        messageLabel_ = new QLabel(this);
        messageLabel_->setFont(ui->Font(QStringLiteral("font_size_18")));
        messageLabel_->setFixedWidth(ui->LayoutSize(QStringLiteral("progressbar_width")));
        messageLabel_->setWordWrap(true);
        messageLabel_->setStyleSheet(QStringLiteral("QLabel{background:transparent;color:white;}"));
        bar_ = new ProgressBar(this);
        bar_->setFixedSize(ui->LayoutSize(QStringLiteral("progressbar_width")),
                           ui->LayoutSize(QStringLiteral("progressbar_height")));
        column_->addStretch();
        column_->addWidget(messageLabel_);
        column_->addWidget(bar_);
        column_->addStretch();
        row_->addLayout(column_);
        row_->addStretch();
    }
    messageLabel_->setText(ReadableModuleText(Utf8(record_.Message)));
    // Example: Progress 30 of MaxValue 120 gives 30*100/120 = 25 (integer division). A MaxValue of
    // 0 or below shows 0 instead of dividing by zero.
    const int percent = record_.MaxValue > 0 ? record_.Progress * kFullPercent / record_.MaxValue : 0;
    bar_->SetValue(percent);

    // Only the first bottom button is shown, and only when the first update builds the screen.
    if (first && !record_.BottomButtons.empty()) {
        const UIButtonItem& item = record_.BottomButtons.front();
        button_ = new PushButton(this);
        button_->SetId(item.Id);
        button_->setText(Utf8(item.Label));
        button_->setEnabled(item.Enable);
        connect(button_, &PushButton::clicked, this, &ProgressView::OnBottomBtnClicked);
        BottomLayout()->addStretch();
        BottomLayout()->addWidget(button_, 0, Qt::AlignRight);
    }

    // While nothing is pressed this answers with the progress state and id -1. After a press it
    // answers kActionPressed with the button's id.
    UIACKData reply = Reply(answerState_);
    reply.BottomButtons = pressedId_;
    SendReply(ReplyText(reply));
}

void ProgressView::OnBottomBtnClicked() {
    QMutexLocker locker(&mutex_);
    // Only the first press counts, and only while the screen is still in its progress state.
    if (answerState_ != kActionProgressShown || button_ == nullptr) return;
    answerState_ = kActionPressed;
    pressedId_ = button_->Id();
    // At the end no further update comes to carry the press: answer at once.
    if (record_.Progress == record_.MaxValue) {
        UIACKData reply = Reply(kActionPressed);
        reply.BottomButtons = pressedId_;
        SendReply(ReplyText(reply));
    }
}

void ProgressView::OnBackBtnClicked() {
    QMutexLocker locker(&mutex_);
    // `pressedId_` is still -1 here, because a press would already have moved the state away from
    // progress.
    if (answerState_ != kActionProgressShown) return;
    answerState_ = kActionBack;
    UIACKData reply = Reply(kActionBack);
    reply.BottomButtons = pressedId_;
    SendReply(ReplyText(reply));
}
