// A combo box that paints like the standard one, but shows its text in a
// lighter disabled colour while no item is selected.
#pragma once

#include <QComboBox>

class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
