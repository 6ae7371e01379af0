// Base of the diagnosis window's page views: a screen's UIType and VisualId,
// an optional title panel, and three stacked parts (top, content, bottom row)
// in the proportions 60 : 620 : 120. A page view renders the record it is
// given and answers with SendReply; it talks to nothing but the window.
#pragma once

#include "UIRecords.h"

#include <QString>
#include <QWidget>

class PushButton;
class QBoxLayout;
class RadioButton;
class QHBoxLayout;
class QVBoxLayout;
class TitlePanel;

class DiagBaseView : public QWidget {
    Q_OBJECT

public:
    explicit DiagBaseView(bool withTitle, QWidget* parent = nullptr);

    // Renders a screen record of the view's UIType (the window keeps the record).
    virtual void OnUpdateData(const UIBaseData& record);
    // Emits SignalResponeData with the reply text.
    virtual void SendReply(const QString& text);
    virtual void OnBackBtnClicked();
    virtual void SendOperation(const QString& action, const QString& value);

    QString UIType() const { return uiType_; }
    QString VisualId() const { return visualId_; }
    void SetScreen(const QString& visualId, const QString& uiType);
    TitlePanel* Title() const { return titlePanel_; }

signals:
    void SignalResponeData(QString data);
    void SignalOperation(QString action, QString value);

public slots:
    void OnBtnClicked();
    // The technician checked a tab: answered with its id as TopButtons.
    void OnTopButtonClicked(bool checked);
    // A bottom button pressed: answered with its id as BottomButtons.
    void OnBottomButtonPressed(bool clicked);

protected:
    void paintEvent(QPaintEvent* event) override;

    // A fresh reply to the shown screen.
    UIACKData Reply(int action) const;
    // The module's tabs in tabRow, then a stretch (its focus is checked before
    // they are connected: no answer), and its bottom buttons at the right of
    // the bottom row; the buttons go into the lists.
    void AddTabsAndBottomButtons(QBoxLayout* tabRow, const UIButtonList& tabs, const UIButtonList& bottom,
                                 QList<RadioButton*>* tabButtons, QList<PushButton*>* bottomButtons);

    QVBoxLayout* TopLayout() const { return topLayout_; }
    QBoxLayout* ContentLayout() const { return contentLayout_; }
    QHBoxLayout* BottomLayout() const { return bottomLayout_; }
    int Padding() const { return padding_; }

private:
    QString uiType_;
    QString visualId_;
    int padding_ = 0;
    TitlePanel* titlePanel_ = nullptr;
    QVBoxLayout* topLayout_ = nullptr;
    QBoxLayout* contentLayout_ = nullptr;
    QHBoxLayout* bottomLayout_ = nullptr;
};
