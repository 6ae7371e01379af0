// The list dialog of the vehicle selection ("BlockSelect"): makes, models,
// years or OE parts. In letter mode the choices are grouped in rows by their
// initial, with a bar of letters (and digits) that scrolls to a row; in flat
// mode they flow alphabetically. A search entry hides what does not match.
#pragma once

#include "DiagBaseDialog.h"

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <string>

class LineEdit;
class QButtonGroup;
class QGridLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class VehicleLine;
class FlowLayout;

class BlockSelectView : public DiagBaseDialog {
    Q_OBJECT

public:
    explicit BlockSelectView(QWidget* parent = nullptr);

    void OnUpdateData(const UIBaseData& record) override;
    void OnBackBtnClicked() override;

    // The row a choice belongs to: a year's first four characters, otherwise
    // the first letter in upper case; in Chinese (language 25) the letter of
    // the character's GB2312 zone, with the pinyin table as the fallback.
    static QString InitialOf(const std::string& label, bool isYear, int language);

    LineEdit* SearchEdit() const { return search_; }
    QList<VehicleLine*> Lines() const { return lines_; }
    QList<QPushButton*> FlatButtons() const { return flatButtons_; }
    QList<QPushButton*> BarButtons() const;
    QScrollArea* ScrollArea() const { return scrollArea_; }

signals:
    void SignalAbcBtnClicked(QString letter);
    void SingalSearchChanged(QString text);

public slots:
    void OnAbcBtnClicked();
    void OnSearchTextChanged(const QString& text);
    void OnTitleBtnClicked(const QString& text);
    // A choice of either mode: its id, and its label as the module sent it.
    void OnChoiceClicked(int32_t id, const QString& label);
    void OnLineDisabled(const QString& title, bool disabled);

private:
    void BuildBar();
    void BuildLines();
    void BuildFlat();
    void ClearChoices();
    void ScrollToLine(VehicleLine* line);

    BlockSelectInfo record_;
    bool isYear_ = false;
    LineEdit* search_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* scrollContent_ = nullptr;
    QVBoxLayout* linesLayout_ = nullptr;
    FlowLayout* flowLayout_ = nullptr;
    QWidget* bar_ = nullptr;
    QGridLayout* barLayout_ = nullptr;
    QButtonGroup* barGroup_ = nullptr;
    QMultiMap<QString, const UITextItem*> initials_;
    QList<VehicleLine*> lines_;
    QList<QPushButton*> flatButtons_;
};
