/*
 * Shows a busy overlay with an animation in its middle. The constructor sizes it to cover the main
 * window, the parent, or only the animation, and leaves it hidden. ShowFor shows it and starts a
 * timer that closes it, and the animation plays only while the overlay is visible.
 */
#include "Loading.h"

#include "FirstMainWindow.h"
#include "UIAdapter.h"

#include <QLabel>
#include <QMovie>
#include <QTimerEvent>
#include <QVBoxLayout>

Loading::Loading(QWidget* parent, bool leaveTitle) : QDialog(parent), leaveTitle_(leaveTitle) {
    UIAdapter* ui = UIAdapter::instance();
    animationSize_ = ui->LayoutSize(QStringLiteral("space_80"));

    if (QMainWindow* mainWindow = FirstMainWindow()) {
        setParent(mainWindow);  // a child overlay, no longer a window of its own
        setWindowFlags(Qt::FramelessWindowHint | Qt::Widget);
        resize(mainWindow->size());
        // With leaveTitle_ set, the overlay starts title_height below the top, leaving the title
        // bar uncovered.
        move(0, leaveTitle_ ? ui->LayoutSize(QStringLiteral("title_height")) : 0);
    } else if (parent != nullptr) {
        setWindowFlags(Qt::FramelessWindowHint | windowFlags());
        // Without a main window the overlay stays a window of its own, sized to the parent.
        resize(parent->size());
    } else {
        setWindowFlags(Qt::FramelessWindowHint | windowFlags());
        resize(animationSize_, animationSize_);
    }
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:rgba(254,254,254,16)"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    animationLabel_ = new QLabel(this);
    animationLabel_->setAttribute(Qt::WA_TranslucentBackground);
    animationLabel_->setStyleSheet(QStringLiteral("background: transparent"));
    animationLabel_->setFixedSize(animationSize_, animationSize_);
    movie_ = new QMovie(QStringLiteral(":/Resources/loading.gif"), QByteArray(), this);
    movie_->setScaledSize(QSize(animationSize_, animationSize_));
    animationLabel_->setMovie(movie_);
    layout->addWidget(animationLabel_, 0, Qt::AlignCenter);
    hide();
}

void Loading::ShowFor(int milliseconds) {
    setWindowModality(Qt::WindowModal);
    show();
    raise();
    // A second call restarts the timer. For example, ShowFor(3000) followed by ShowFor(1000)
    // closes 1000 ms after the second call.
    if (timerId_ != 0) killTimer(timerId_);
    timerId_ = startTimer(milliseconds);
}

void Loading::showEvent(QShowEvent* event) {
    movie_->start();
    QDialog::showEvent(event);
}

void Loading::hideEvent(QHideEvent* event) {
    movie_->stop();
    QDialog::hideEvent(event);
}

void Loading::timerEvent(QTimerEvent* event) {
    // Timers that are not this one go to the base class.
    if (event->timerId() != timerId_) {
        QDialog::timerEvent(event);
        return;
    }
    // Killing the repeating timer after its first event makes it one-shot; a timerId_ of 0 means
    // no timer is running.
    killTimer(timerId_);
    timerId_ = 0;
    close();
}
