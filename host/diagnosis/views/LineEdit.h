// A text entry with an icon label at its left inside (such as the search picture).
#pragma once

#include <QLineEdit>

class QLabel;

class LineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent = nullptr);

    QLabel* IconLabel() const { return iconLabel_; }

private:
    QLabel* iconLabel_ = nullptr;
};
