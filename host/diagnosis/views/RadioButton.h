// A tab-like radio button (style sheet block "QRadioButton#RadioButton") whose
// text sits in a centred inner label, and which carries a module id.
#pragma once

#include <QRadioButton>

class QLabel;

class RadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit RadioButton(QWidget* parent = nullptr);

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }
    // Shows the text in the inner label, sized to the button.
    void SetText(const QString& text);
    QString Text() const;
    void SetFont(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The text lives in the inner label, not beside an indicator: the whole button is the target.
    bool hitButton(const QPoint& pos) const override;

private:
    int id_ = -1;
    QLabel* label_ = nullptr;
};
