// One row of the settings list: the setting's caption at the left, its
// current value at the right and an arrow that says the row opens a page.
#pragma once

#include <QPushButton>

class QLabel;

class SettingsButton : public QPushButton {
    Q_OBJECT
public:
    explicit SettingsButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetValue(const QString& value);
    QString Value() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* caption_ = nullptr;
    QLabel* value_ = nullptr;
};
