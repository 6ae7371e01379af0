// Base of the diagnosis window's dialog views: a dark translucent overlay over
// the whole main window with a back button and a title at the top left, a
// content box in the middle and a bottom row of buttons on the right.
#pragma once

#include "UIRecords.h"

#include <QDialog>
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

class DiagBaseDialog : public QDialog {
    Q_OBJECT

public:
    explicit DiagBaseDialog(QWidget* parent = nullptr);

    virtual void OnUpdateData(const UIBaseData& record);
    virtual void SendReply(const QString& text);
    virtual void OnBackBtnClicked();
    virtual QString UIType() const { return uiType_; }
    virtual QString VisualId() const { return visualId_; }
    virtual void SetScreen(const QString& visualId, const QString& uiType);

    QPushButton* BackButton() const { return backButton_; }
    QLabel* TitleLabel() const { return titleLabel_; }

signals:
    void SignalResponeData(QString data);

public slots:
    void OnBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

    UIACKData Reply(int action) const;
    QBoxLayout* ContentLayout() const { return contentLayout_; }
    QHBoxLayout* BottomLayout() const { return bottomLayout_; }
    int Padding() const { return padding_; }

private:
    QString uiType_;
    QString visualId_;
    int padding_ = 0;
    QPushButton* backButton_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QBoxLayout* contentLayout_ = nullptr;
    QHBoxLayout* bottomLayout_ = nullptr;
};
