// The host's modal dialog: a dark, translucent overlay that covers the whole
// main window (it becomes a child of the main window at (0, 0)), with a back
// button at the top left, content in the middle and its Yes and No buttons at
// the bottom right. The widget it was opened for is blurred while it lives.
//
// The result code uses the toolkit's message-box button values: Yes 0x4000,
// No 0x10000, Close 0x200000 (the back button), 0 when closed otherwise (the
// Escape key).
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QGraphicsBlurEffect;
class QHBoxLayout;
class QPushButton;

class Dialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kYes = 0x4000;
    static constexpr int kNo = 0x10000;
    static constexpr int kClose = 0x200000;

    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    // Replaces the Yes and No buttons by those in flags (kYes, kNo); the texts,
    // when given, name Yes first and then No instead of the translated defaults.
    virtual void SetButtons(int flags, const QStringList& texts = QStringList());
    // Plain, non-modal show.
    virtual void Show();

    int ResultCode() const { return resultCode_; }
    QPushButton* YesButton() const { return yesButton_; }
    QPushButton* NoButton() const { return noButton_; }
    QPushButton* BackButton() const { return backButton_; }

public slots:
    virtual void OnButtonYesClicked();
    virtual void OnButtonNoClicked();
    void OnBack();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The row in the middle of the dialog that subclasses fill.
    QHBoxLayout* ContentLayout() const { return contentLayout_; }

private:
    QPushButton* MakeButton(const QString& text);

    int resultCode_ = 0;
    QPointer<QWidget> blurredWidget_;
    QPointer<QGraphicsBlurEffect> blur_;
    QPushButton* backButton_ = nullptr;
    QPushButton* yesButton_ = nullptr;
    QPushButton* noButton_ = nullptr;
    QHBoxLayout* contentLayout_ = nullptr;
    QHBoxLayout* buttonLayout_ = nullptr;
};
