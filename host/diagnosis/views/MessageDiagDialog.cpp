/*
 * Shows a message with an optional picture beside it and a row of bottom buttons, and sends back
 * which button, or back, was pressed. OnUpdateData runs under the dialog's mutex. It creates the
 * picture and message labels when first needed and updates their contents on each call. The
 * buttons are built only once, from the first record.
 */
#include "MessageDiagDialog.h"

#include "ModuleText.h"
#include "PushButton.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QImageReader>
#include <QLabel>

MessageDiagDialog::MessageDiagDialog(QWidget* parent) : DiagBaseDialog(parent) {
    // Left to right puts the picture beside the message rather than above it.
    ContentLayout()->setDirection(QBoxLayout::LeftToRight);
    ContentLayout()->setContentsMargins(0, 0, 0, 0);
}

void MessageDiagDialog::OnUpdateData(const UIBaseData& record) {
    QMutexLocker locker(&mutex_);
    const auto* info = dynamic_cast<const MessageBoxInfo*>(&record);
    if (info == nullptr) return;
    record_ = *info;
    SetScreen(Utf8(record.VisualId), Utf8(record.UIType));
    setWindowTitle(Utf8(record.Title));
    UIAdapter* ui = UIAdapter::instance();

    const QString picture = Utf8(record_.FilePath);
    if (!picture.isEmpty()) {
        if (pictureLabel_ == nullptr) {
            pictureLabel_ = new QLabel(this);
            // The label is sized once from the first picture's file; later pictures are drawn into
            // that size by border-image.
            pictureLabel_->setFixedSize(ui->PictureSize(QImageReader(picture).size()));
            ContentLayout()->addStretch();
            ContentLayout()->addWidget(pictureLabel_, 0, Qt::AlignVCenter);
            ContentLayout()->addStretch();
        }
        pictureLabel_->setStyleSheet(
            QStringLiteral("background: transparent; border-image:url(%1)").arg(picture));
    }
    if (messageLabel_ == nullptr) {
        messageLabel_ = new QLabel(this);
        messageLabel_->setAlignment(Qt::AlignCenter);
        messageLabel_->setWordWrap(true);
        messageLabel_->setFont(ui->Font(QStringLiteral("font_size_38")));
        messageLabel_->setStyleSheet(QStringLiteral("QLabel{background:transparent;color:white;}"));
        // Without a picture, the message needs its own leading stretch to sit centred; with one,
        // the stretch after the picture serves.
        if (pictureLabel_ == nullptr) ContentLayout()->addStretch();
        ContentLayout()->addWidget(messageLabel_, 0, Qt::AlignCenter);
        ContentLayout()->addStretch();
    }
    messageLabel_->setText(ReadableModuleText(Utf8(record_.Message)));

    // Later records change neither the buttons' labels nor their enabled state.
    if (buttonsToBuild_) {
        BottomLayout()->addStretch();
        for (const UIButtonItem& item : record_.BottomButtons) {
            auto* button = new PushButton(this);
            button->SetId(item.Id);
            button->setText(Utf8(item.Label));
            button->setEnabled(item.Enable);
            connect(button, &PushButton::clicked, this, &MessageDiagDialog::OnBottomBtnClicked);
            BottomLayout()->addWidget(button, 0, Qt::AlignRight);
            buttons_.append(button);
        }
        buttonsToBuild_ = false;
    }
}

void MessageDiagDialog::OnBottomBtnClicked() {
    auto* button = qobject_cast<PushButton*>(sender());
    if (button == nullptr) return;
    UIACKData reply = Reply(kActionPressed);
    // The reply names the pressed button by its id.
    reply.BottomButtons = button->Id();
    SendReply(ReplyText(reply));
}

void MessageDiagDialog::OnBackBtnClicked() {
    QLM_TRACE("back");
    SendReply(ReplyText(Reply(kActionBack)));
}
