/*
 * Builds a window-sized page from UIAdapter's scaled sizes. A top row, pushed right by a stretch,
 * holds Min and Close; below it the picture and the orange text sit centred between two stretches.
 * RetranslateUi sets the text and tooltips at construction and again on each LanguageChange, so a
 * language switch updates them in place. Min is forwarded through SignalRouter; Close asks first.
 */
#include "CheckDeviceView.h"

#include "MessageDialog.h"
#include "SignalRouter.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CheckDeviceView::CheckDeviceView(QWidget* parent) : QWidget(parent) {
    // The page deletes itself when closed, so a held pointer must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets a style sheet rule for this object name paint the background, which a plain QWidget
    // subclass otherwise skips.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("CheckDeviceView"));
    UIAdapter* ui = UIAdapter::instance();
    setFixedSize(ui->WindowSize());

    auto* layout = new QVBoxLayout(this);
    const int edge = ui->LayoutSize(QStringLiteral("space_10"));
    layout->setContentsMargins(edge, edge, edge, edge);
    layout->setSpacing(0);

    auto* topRow = new QHBoxLayout;
    topRow->setSpacing(ui->LayoutSize(QStringLiteral("space_10")));
    const int buttonSide = ui->LayoutSize(QStringLiteral("btn_close_width"));
    minButton_ = new QPushButton(this);
    minButton_->setObjectName(QStringLiteral("Min"));
    minButton_->setFixedSize(buttonSide, buttonSide);
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("Close"));
    closeButton_->setFixedSize(buttonSide, buttonSide);
    connect(minButton_, &QPushButton::clicked, this, &CheckDeviceView::OnBtnMinClicked);
    connect(closeButton_, &QPushButton::clicked, this, &CheckDeviceView::OnClose);
    // The leading stretch pushes both buttons to the right edge.
    topRow->addStretch();
    topRow->addWidget(minButton_);
    topRow->addWidget(closeButton_);
    layout->addLayout(topRow);
    // Together with the stretch after the text, this splits the spare height so the picture and
    // text stay vertically centred.
    layout->addStretch();

    // No pixmap is set here; the object name is what a style sheet can select it by.
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("CheckDeviece_Image"));
    image->setFixedSize(ui->LayoutSize(QStringLiteral("icon_check_device_width")),
                        ui->LayoutSize(QStringLiteral("icon_check_device_height")));
    layout->addWidget(image, 0, Qt::AlignHCenter);
    layout->addSpacing(ui->LayoutSize(QStringLiteral("space_40")));

    textLabel_ = new QLabel(this);
    textLabel_->setFont(ui->Font(QStringLiteral("font_size_20")));
    textLabel_->setStyleSheet(QStringLiteral("QLabel{color: rgb(255,102,19)}"));
    textLabel_->setAlignment(Qt::AlignCenter);
    layout->addWidget(textLabel_, 0, Qt::AlignHCenter);
    layout->addStretch();

    // Fills the text once now; later calls come only from language changes.
    RetranslateUi();
    QLM_TRACE("waiting for the device");
}

void CheckDeviceView::OnClose() {
    const int result = MessageDialog::ShowMessage(this, tr("Are you sure to close the application?"),
                                                  Dialog::kYes | Dialog::kNo);
    // Only Yes quits; any other answer leaves the page open.
    if (result == Dialog::kYes) QApplication::quit();
}

void CheckDeviceView::OnBtnMinClicked() {
    emit SignalRouter::instance()->SignalShowMinSize();
}

void CheckDeviceView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

void CheckDeviceView::RetranslateUi() {
    textLabel_->setText(tr("Connect devices to QLM4800 via USB ...."));
    minButton_->setToolTip(tr("Minimize"));
    closeButton_->setToolTip(tr("Close"));
}
