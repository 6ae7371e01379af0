/*
 * Builds a frameless dark notice box that never takes the focus, sizes it to its text, places it
 * centred above the lower edge of the main window and runs a fade-in, hold and fade-out animation
 * that ends by closing the box. The constructor builds the label and the animation group, and
 * SetText fixes both the label's and the dialog's size. Showing the box positions it and starts
 * the group; the group's finished signal reaches AnimationFinished, which reports the text and
 * closes the box. Delete-on-close then frees it, and each resize places it again.
 */
#include "SingleToast.h"

#include "UIAdapter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>

namespace {

constexpr int kMarginHorizontal = 25;
constexpr int kMarginVertical = 15;

// The main window the notice belongs over: the active one, else the first.
QWidget* MainWindowForToast() {
    // Falls back to the first visible top-level main window when the active window is not a main
    // window or there is none; a null result leaves the box where it is.
    if (auto* active = qobject_cast<QMainWindow*>(QApplication::activeWindow())) return active;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) return widget;
    }
    return nullptr;
}

}  // namespace

SingleToast::SingleToast(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Starts fully transparent so nothing shows before the fade-in raises the opacity.
    setWindowOpacity(0.0);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setObjectName(QStringLiteral("SingleToast"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QDialog#SingleToast{background: #404040;border-radius: 5px;}"));
    setFont(UIAdapter::instance()->Font(QStringLiteral("font_size_20")));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMarginHorizontal, kMarginVertical, kMarginHorizontal, kMarginVertical);
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    label_->setStyleSheet(QStringLiteral("background: transparent; color:white"));
    label_->setFont(font());
    layout->addWidget(label_, 0, Qt::AlignCenter);

    animation_ = new QSequentialAnimationGroup(this);
    auto* fadeIn = new QPropertyAnimation(this, "windowOpacity", animation_);
    fadeIn->setDuration(FadeInMs(durationMs_));
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(kOpacity);
    animation_->addAnimation(fadeIn);
    animation_->addPause(HoldMs(durationMs_));
    auto* fadeOut = new QPropertyAnimation(this, "windowOpacity", animation_);
    fadeOut->setDuration(FadeOutMs(durationMs_));
    fadeOut->setStartValue(kOpacity);
    fadeOut->setEndValue(0.0);
    animation_->addAnimation(fadeOut);
    connect(animation_, &QSequentialAnimationGroup::finished, this, &SingleToast::AnimationFinished);
    hide();
}

void SingleToast::SetText(const QString& text) {
    label_->setText(text);
    const QFontMetrics metrics(label_->font());
    // Example: a single line measuring 700 by 28 pixels exceeds 540, so it is measured again
    // wrapped inside a 540 by 420 box; a 300 by 28 line is kept, and the dialog becomes 350 by 58
    // with the margins.
    QSize size = metrics.size(Qt::AlignCenter | Qt::TextSingleLine, text);
    if (size.width() > kTextWidthLimit) {
        label_->setWordWrap(true);
        size = metrics.boundingRect(QRect(0, 0, kTextWidthLimit, kTextHeightLimit),
                                    Qt::AlignCenter | Qt::TextWordWrap, text).size();
    }
    label_->setFixedSize(size);
    setFixedSize(size + QSize(2 * kMarginHorizontal, 2 * kMarginVertical));
}

QString SingleToast::Text() const {
    return label_->text();
}

void SingleToast::AnimationFinished() {
    // The text is read before close(), which with delete-on-close schedules the dialog's deletion.
    emit signalAnimationFinished(label_->text());
    close();
}

void SingleToast::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceOverMainWindow();
    // Showing the box again while the animation runs does not restart it.
    if (animation_->state() != QAbstractAnimation::Running) animation_->start();
}

void SingleToast::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceOverMainWindow();
}

void SingleToast::PlaceOverMainWindow() {
    const QWidget* mainWindow = MainWindowForToast();
    if (mainWindow == nullptr) return;
    const QRect frame = mainWindow->geometry();
    const int bottomGap = UIAdapter::instance()->LayoutSize(QStringLiteral("bottom_height"));
    // Example: a 1280 by 800 window at the origin, a 350 by 58 box and a bottom gap of 100 give
    // the position 465, 642.
    move(frame.x() + (frame.width() - width()) / 2, frame.y() + frame.height() - bottomGap - height());
}
