// A rounded dark bar holding a progress bar and its percentage.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

class ProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    // percent: 0 to 100.
    void SetValue(int percent);
    int Value() const;
    QString PercentText() const;

private:
    QProgressBar* bar_ = nullptr;
    QLabel* percentLabel_ = nullptr;
};
