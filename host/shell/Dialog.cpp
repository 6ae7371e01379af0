/*
 * Builds a frameless overlay dialog whose vertical layout holds, from top to bottom, the
 * back-button row, a stretch, the content row that subclasses fill, a second stretch and the
 * bottom button row. The constructor moves it over the main window and blurs the widget it was
 * opened for. The destructor removes that blur only while the blur is still the widget's effect.
 * SetButtons rebuilds the Yes and No buttons through MakeButton. Each of those buttons, and the
 * back button, stores a result code before done() ends the dialog.
 */
#include "Dialog.h"

#include "FirstMainWindow.h"
#include "UIAdapter.h"

#include <QGraphicsBlurEffect>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kBlurRadius = 8;
constexpr int kOverlayAlpha = 220;
constexpr int kBackRowLeft = 40;
constexpr int kBackRowTop = 20;
constexpr int kButtonSpacing = 5;
constexpr int kButtonRowRight = 10;
constexpr int kButtonRowBottom = 10;

}  // namespace

Dialog::Dialog(QWidget* parent) : QDialog(parent) {
    // ORing in windowFlags() keeps the flags the dialog already has next to frameless and
    // stay-on-top.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | windowFlags());
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("Dialog"));
    setStyleSheet(QStringLiteral("QDialog#Dialog{background:#FFFFFF}"));
    setAttribute(Qt::WA_TranslucentBackground);
    UIAdapter* ui = UIAdapter::instance();
    setFixedSize(ui->WindowSize());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* backRow = new QHBoxLayout;
    backRow->setContentsMargins(kBackRowLeft, kBackRowTop, 0, 0);
    const int backSide = ui->LayoutSize(QStringLiteral("btn_back_width"));
    backButton_ = new QPushButton(this);
    backButton_->setFixedSize(backSide, backSide);
    backButton_->setCursor(Qt::PointingHandCursor);
    backButton_->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border-image:url(:/Resources/back.png);}"
                       "QPushButton:pressed{border-image:url(:/Resources/back.png);}"));
    backRow->addWidget(backButton_, 0, Qt::AlignLeft);
    connect(backButton_, &QPushButton::clicked, this, &Dialog::OnBack);
    layout->addLayout(backRow);
    layout->addStretch();

    contentLayout_ = new QHBoxLayout;
    layout->addLayout(contentLayout_);
    layout->addStretch();

    buttonLayout_ = new QHBoxLayout;
    buttonLayout_->setSpacing(kButtonSpacing);
    buttonLayout_->setContentsMargins(0, 0, kButtonRowRight, kButtonRowBottom);
    // The leading stretch pushes every button that MakeButton adds later to the right end of the
    // row.
    buttonLayout_->addStretch();
    layout->addLayout(buttonLayout_);

    // Cover the main window: as its child at (0, 0) the overlay sits over
    // everything in it. Without a main window the dialog stays a window.
    if (QMainWindow* mainWindow = FirstMainWindow()) {
        // Masking out the window-type bits turns the dialog into a plain child widget, so it is
        // drawn inside the main window instead of as a separate top-level window.
        setParent(mainWindow, windowFlags() & ~Qt::WindowType_Mask);
        move(0, 0);
    }
    // The blur goes on the widget the dialog was opened for, unless that widget
    // now contains the dialog (the main window itself): the dialog would blur too.
    if (parent != nullptr && !parent->isAncestorOf(this)) {
        blurredWidget_ = parent;
        blur_ = new QGraphicsBlurEffect;
        blur_->setBlurRadius(kBlurRadius);
        parent->setGraphicsEffect(blur_);
    }
}

Dialog::~Dialog() {
    // The QPointers are null if the widget or the effect was deleted first, and the equality check
    // leaves alone an effect that someone else has installed since.
    if (blurredWidget_ != nullptr && blur_ != nullptr && blurredWidget_->graphicsEffect() == blur_) {
        blurredWidget_->setGraphicsEffect(nullptr);  // deletes the effect
    }
}

void Dialog::SetButtons(int flags, const QStringList& texts) {
    // Deleting a button also takes it out of buttonLayout_, so calling SetButtons again replaces
    // the buttons instead of adding more of them.
    delete yesButton_;
    yesButton_ = nullptr;
    delete noButton_;
    noButton_ = nullptr;
    if ((flags & kYes) != 0) {
        yesButton_ = MakeButton(tr("Yes"));
        connect(yesButton_, &QPushButton::clicked, this, &Dialog::OnButtonYesClicked);
    }
    if ((flags & kNo) != 0) {
        noButton_ = MakeButton(tr("No"));
        connect(noButton_, &QPushButton::clicked, this, &Dialog::OnButtonNoClicked);
    }
    // Texts go, in order, to the buttons that exist. With flags kNo alone and texts {"Cancel"},
    // "Cancel" names the No button. Texts beyond the buttons are ignored.
    int next = 0;
    for (QPushButton* button : {yesButton_, noButton_}) {
        if (button != nullptr && next < texts.size()) button->setText(texts.at(next++));
    }
}

void Dialog::Show() {
    // Returns at once; a caller reads ResultCode after the dialog has finished.
    show();
}

void Dialog::OnButtonYesClicked() {
    resultCode_ = kYes;
    done(QDialog::Accepted);
}

void Dialog::OnButtonNoClicked() {
    resultCode_ = kNo;
    done(QDialog::Rejected);
}

// Ends with Rejected like No, but with the code kClose, so callers can tell the back button from
// No.
void Dialog::OnBack() {
    resultCode_ = kClose;
    done(QDialog::Rejected);
}

void Dialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole dialog is painted black with alpha 220 out of 255, which darkens whatever lies
    // beneath it.
    painter.fillRect(rect(), QColor(0, 0, 0, kOverlayAlpha));
}

QPushButton* Dialog::MakeButton(const QString& text) {
    UIAdapter* ui = UIAdapter::instance();
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("FuncButton"));
    button->setEnabled(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(ui->Font(QStringLiteral("font_size_24")));
    button->setFixedHeight(ui->LayoutSize(QStringLiteral("dialog_btn_height")));
    button->setMinimumWidth(ui->LayoutSize(QStringLiteral("dialog_btn_width")));
    // adjustSize runs after the minimum width is set, so a long text can widen the button past
    // that minimum.
    button->adjustSize();
    button->setStyleSheet(QStringLiteral("QPushButton{border-radius: 10px}"));
    // Buttons land after the stretch in creation order, so Yes, created first by SetButtons, sits
    // left of No.
    buttonLayout_->addWidget(button, 0, Qt::AlignRight);
    return button;
}
