// One notice of the toast queue: a small dark box over the lower part of the
// main window that fades in, stays and fades out, then closes itself.
//
// Over a display duration D (2000 ms) the window opacity goes 0 -> 0.8 in
// D/30*3 ms, stays D/30*15 ms and goes 0.8 -> 0 in D/30*12 ms (198, 990 and
// 792 ms). The box never takes the focus.
#pragma once

#include <QDialog>

class QLabel;
class QSequentialAnimationGroup;

class SingleToast : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 2000;
    static constexpr int kTextWidthLimit = 540;
    static constexpr int kTextHeightLimit = 420;
    static constexpr double kOpacity = 0.8;

    explicit SingleToast(QWidget* parent = nullptr);

    // Sets the text and sizes the box for it: one line, or wrapped within
    // 540 pixels when one line would be wider.
    void SetText(const QString& text);
    QString Text() const;
    QLabel* Label() const { return label_; }

    // The three phases of the fade, in milliseconds.
    static int FadeInMs(int durationMs) { return durationMs / 30 * 3; }
    static int HoldMs(int durationMs) { return durationMs / 30 * 15; }
    static int FadeOutMs(int durationMs) { return durationMs / 30 * 12; }

signals:
    void signalAnimationFinished(const QString& msg);

public slots:
    void AnimationFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceOverMainWindow();

    int durationMs_ = kDurationMs;
    QLabel* label_ = nullptr;
    QSequentialAnimationGroup* animation_ = nullptr;
};
