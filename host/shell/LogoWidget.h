// The logo bar on top of the first page of a module: the company logo on the
// left, the product logo and the "Min" and "Close" buttons on the right, and a
// 2-pixel divider under them. The buttons reach the main and home windows
// through the SignalRouter.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class LogoWidget : public QWidget {
    Q_OBJECT
public:
    explicit LogoWidget(QWidget* parent = nullptr);

public slots:
    void OnBtnMinClicked();
    void OnBtnCloseClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QPushButton* minButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
