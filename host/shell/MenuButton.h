// One entry of the navigation bar: an icon on a dark tile. The checked entry
// shows its orange icon on the darker page colour; pressing the mouse selects
// the entry at once, without waiting for the release.
#pragma once

#include <QColor>
#include <QRadioButton>

class QLabel;

class MenuButton : public QRadioButton {
    Q_OBJECT
public:
    MenuButton(const QString& objectName, const QString& normalIcon, const QString& checkedIcon,
               const QSize& iconSize, QWidget* parent = nullptr);

    QString CurrentIcon() const { return currentIcon_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetIcon(const QString& path);

    QLabel* iconLabel_ = nullptr;
    QString normalIcon_;
    QString checkedIcon_;
    QString currentIcon_;
    QColor normalColor_{25, 25, 28};
    QColor checkedColor_{16, 16, 19};
    bool lastChecked_ = false;
};
