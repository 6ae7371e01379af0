// The title bar of a stack window's pages: a back button, the title text
// centred a little to the left, and a 2-pixel divider under it.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class TitlePanel : public QWidget {
    Q_OBJECT
public:
    explicit TitlePanel(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString Text() const;
    QPushButton* BackButton() const { return backButton_; }

signals:
    void SignalBtnClicked();

public slots:
    void OnBtnClicked();

private:
    QPushButton* backButton_ = nullptr;
    QLabel* titleLabel_ = nullptr;
};
