// The page the main window shows from start until the QLM4800 is first
// plugged in: the device picture and "Connect devices to QLM4800 via USB
// ....", with "Min" and "Close" buttons in the top right corner.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class CheckDeviceView : public QWidget {
    Q_OBJECT
public:
    explicit CheckDeviceView(QWidget* parent = nullptr);

    QPushButton* MinButton() const { return minButton_; }
    QPushButton* CloseButton() const { return closeButton_; }

public slots:
    // "Close": asks first, then ends the application.
    void OnClose();
    void OnBtnMinClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QPushButton* minButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* textLabel_ = nullptr;
};
