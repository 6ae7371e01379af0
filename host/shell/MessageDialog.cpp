/*
 * Shows one message in a centred bold label inside a Dialog, and offers a static helper that runs
 * it modally and returns the result code.
 */
#include "MessageDialog.h"

#include "UIAdapter.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kSideMargin = 10;

}  // namespace

MessageDialog::MessageDialog(const QString& text, QWidget* parent) : Dialog(parent) {
    label_ = new QLabel(text, this);
    label_->setStyleSheet(QStringLiteral("background:transparent;font-weight:bold;color: white;"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    label_->setFont(UIAdapter::instance()->Font(QStringLiteral("font_size_34")));
    label_->setWordWrap(true);
    // Sized from the dialog's size at this point: for 600x400 the label is 400x200, with the width
    // divided before it is doubled.
    label_->setFixedSize(width() / 3 * 2, height() / 2);
    ContentLayout()->addWidget(label_, 0, Qt::AlignCenter);
}

int MessageDialog::ShowMessage(QWidget* parent, const QString& text, int buttonFlags,
                               const QStringList& buttonTexts) {
    MessageDialog dialog(text, parent);
    dialog.SetButtons(buttonFlags, buttonTexts);
    dialog.exec();
    return dialog.ResultCode();
}

QString MessageDialog::Text() const {
    return label_->text();
}
