// One row of the settings list: the setting's caption at the left, its
// current value at the right and an arrow that says the row opens a page. A
// value too long for the row (a shop's name, say) is shown cut with "…" and
// in full as the row's tool tip; Value() is always the whole text.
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
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fits the value into the room the caption leaves.
    void ShowValue();

    QLabel* caption_ = nullptr;
    QLabel* value_ = nullptr;
    QString valueText_;
};
