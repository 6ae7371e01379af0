// The diagnosis views' bottom button: dark, rounded, bold white text, orange
// while pressed; it carries the id of the module's button it stands for.
#pragma once

#include <QPushButton>

class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent = nullptr);

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }

private:
    int id_ = -1;
};
