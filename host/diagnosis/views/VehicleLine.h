// One row of a list in letter mode: the initial as a round title button on the
// left and the choices of that initial flowing to the right. Search hides the
// choices that do not match; a row without visible choices hides itself and
// reports its title as disabled.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>

class FlowLayout;
class QPushButton;

class VehicleLine : public QWidget {
    Q_OBJECT

public:
    // A title longer than one character (a year) is shown disabled, in orange.
    VehicleLine(const QString& title, int padding, QWidget* parent = nullptr);

    // Adds a choice button: label as given (its "&" doubled for display), the id as object name.
    QPushButton* AddItem(int32_t id, const QString& label);
    QString TitleText() const { return title_; }
    QPushButton* TitleButton() const { return titleButton_; }
    QList<QPushButton*> Items() const { return items_; }

signals:
    void SignalTitleBtnClicked(QString text);
    // A choice pressed: its id and its label as given to AddItem.
    void SignalBtnClicked(int32_t id, QString label);
    void SignalDisabled(QString title, bool disabled);

public slots:
    // Checks the title button when its text is the letter, unchecks it otherwise.
    void OnTitleBtnUpdate(const QString& letter);
    void OnSearchTextChanged(const QString& text);
    void OnTitleBtnClicked();

private:
    QString title_;
    int padding_ = 0;
    QPushButton* titleButton_ = nullptr;
    FlowLayout* flow_ = nullptr;
    QList<QPushButton*> items_;
    bool searchHidden_ = false;
};
