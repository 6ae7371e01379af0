// The floating button bar of the manual viewer: a narrow translucent panel
// with two groups, the page ("3/40" above previous and next page) and the
// zoom ("100%" above zoom in and zoom out). Each button shows its disabled
// picture when it cannot be used. openControlBox slides the panel out of
// the viewer to the right, or back to where it was placed.
#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QPushButton;

class PDFButtonBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 500;

    explicit PDFButtonBar(QWidget* parent = nullptr);

    // Where the panel sits when shown; openControlBox slides between there and
    // just beyond the parent's right edge.
    void setHomePosition(const QPoint& position);
    bool isOpen() const { return open_; }

    QLabel* pageLabel() const { return pageLabel_; }
    QLabel* zoomLabel() const { return zoomLabel_; }
    QPushButton* previousButton() const { return previousButton_; }
    QPushButton* nextButton() const { return nextButton_; }
    QPushButton* zoomInButton() const { return zoomInButton_; }
    QPushButton* zoomOutButton() const { return zoomOutButton_; }

signals:
    void signalPreviousPage();
    void signalNextPage();
    void signalZoomIn();
    void signalZoomOut();

public slots:
    void slotPreviousPage();
    void slotNextPage();
    void slotZoomIn();
    void slotZoomOut();
    void openControlBox();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* makeButton(const char* picture, const char* objectName);
    QLabel* makeLabel(const char* objectName);

    QLabel* pageLabel_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* zoomInButton_ = nullptr;
    QPushButton* zoomOutButton_ = nullptr;
    QPropertyAnimation* slide_ = nullptr;
    QPoint home_;
    bool open_ = true;
};
