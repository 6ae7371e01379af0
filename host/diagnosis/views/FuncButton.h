// A wide dark button of a list of functions (style sheet block
// "QPushButton#FuncButton"): a bold caption at its left, an arrow ">" at its
// right, and the id of the module's element it stands for. The caption and
// the arrow are labels of their own, so that the button's own text stays
// empty and nothing is drawn twice.
#pragma once

#include <QPushButton>

class QHBoxLayout;
class QLabel;

class FuncButton : public QPushButton {
    Q_OBJECT

public:
    // The arrow's width: a fixed pixel count, not a scaled size.
    static constexpr int kArrowWidth = 60;

    explicit FuncButton(QWidget* parent = nullptr);

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }
    // The caption.
    void SetText(const QString& text);
    QString Text() const;

    QLabel* TextLabel() const { return textLabel_; }
    QLabel* ArrowLabel() const { return arrowLabel_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The caption takes the width left of the arrow.
    void resizeEvent(QResizeEvent* event) override;

private:
    int id_ = -1;
    QHBoxLayout* layout_ = nullptr;
    QLabel* textLabel_ = nullptr;
    QLabel* arrowLabel_ = nullptr;
};
