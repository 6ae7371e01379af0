// A busy overlay: a faint veil over the main window (below its title bar when
// asked) with the loading animation in the middle.
#pragma once

#include <QDialog>

class QLabel;
class QMovie;

class Loading : public QDialog {
    Q_OBJECT
public:
    explicit Loading(QWidget* parent = nullptr, bool leaveTitle = false);

    // Opens the overlay window-modally without blocking and closes it after the time.
    void ShowFor(int milliseconds);
    QMovie* Movie() const { return movie_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool leaveTitle_ = false;
    int animationSize_ = 0;
    int timerId_ = 0;
    QLabel* animationLabel_ = nullptr;
    QMovie* movie_ = nullptr;
};
