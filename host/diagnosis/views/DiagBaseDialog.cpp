#include "DiagBaseDialog.h"

#include "Trace.h"
#include "UIAdapter.h"
#include "ViewReply.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kOverlayAlpha = 220;

}  // namespace

DiagBaseDialog::DiagBaseDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | windowFlags());
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    UIAdapter* ui = UIAdapter::instance();
    padding_ = ui->PaddingHor();
    setFixedSize(ui->WindowSize());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(padding_);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(ui->LayoutSize(QStringLiteral("space_40")), 0, 0, 0);
    const int backSide = ui->LayoutSize(QStringLiteral("btn_back_width"));
    backButton_ = new QPushButton(this);
    backButton_->setFixedSize(backSide, backSide);
    backButton_->setCursor(Qt::PointingHandCursor);
    backButton_->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/Resources/back.png);}"
                       "QPushButton:pressed{border-image:url(:/Resources/back.png);}"));
    connect(backButton_, &QPushButton::clicked, this, &DiagBaseDialog::OnBtnClicked);
    titleRow->addWidget(backButton_, 0, Qt::AlignLeft);
    titleLabel_ = new QLabel(this);
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleLabel_->setFont(ui->Font(QStringLiteral("font_size_20")));
    titleLabel_->setStyleSheet(QStringLiteral("color: rgb(255,255,255); font-weight: normal"));
    titleRow->addWidget(titleLabel_, 1);
    layout->addLayout(titleRow);
    layout->addSpacing(padding_);

    contentLayout_ = new QBoxLayout(QBoxLayout::TopToBottom);
    layout->addLayout(contentLayout_, 1);
    layout->addSpacing(padding_);

    bottomLayout_ = new QHBoxLayout;
    const int space10 = ui->LayoutSize(QStringLiteral("space_10"));
    bottomLayout_->setSpacing(ui->LayoutSize(QStringLiteral("space_5")));
    bottomLayout_->setContentsMargins(0, 0, space10, space10);
    layout->addLayout(bottomLayout_);

    // Over everything in the main window: its child at (0, 0). Without a main
    // window (tests, tools) the dialog stays a window of its own.
    if (parent != nullptr) {
        if (auto* mainWindow = qobject_cast<QMainWindow*>(parent->window())) {
            setParent(mainWindow, windowFlags() & ~Qt::WindowType_Mask);
            move(0, 0);
        }
    }
}

void DiagBaseDialog::OnUpdateData(const UIBaseData&) {}

void DiagBaseDialog::SendReply(const QString& text) {
    emit SignalResponeData(text);
}

void DiagBaseDialog::OnBackBtnClicked() {
    QLM_TRACE("back");
}

void DiagBaseDialog::SetScreen(const QString& visualId, const QString& uiType) {
    visualId_ = visualId;
    uiType_ = uiType;
}

void DiagBaseDialog::OnBtnClicked() {
    OnBackBtnClicked();
}

void DiagBaseDialog::paintEvent(QPaintEvent* event) {
    // The page under the overlay is blurred by a graphics effect, and a repaint
    // of only part of the overlay (a button's hover, a letter disabled by the
    // search) composes that part without the overlay and its children. Such a
    // repaint is followed at once by one of the whole overlay.
    if (!event->rect().contains(rect())) update();
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, kOverlayAlpha));
}

UIACKData DiagBaseDialog::Reply(int action) const {
    return MakeReply(uiType_, visualId_, action);
}
