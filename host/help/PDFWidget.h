// The manual viewer: the pages of a PDF file in a scroll area, with the
// floating button bar at the bottom right for the page and the zoom.
//
// The widget opens a copy of the file in the system's temporary folder
// (the copy stays there), so the file beside the application is never held
// open. A missing file leaves the widget empty with one log line ("The file
// is opend failed!"); a file that cannot be opened leaves an empty viewer
// with one log line ("failed to open file"). The wheel scrolls by its delta
// in pixels; a click on the pages slides the button bar out or back.
#pragma once

#include <QString>
#include <QWidget>

class PDFButtonBar;
class QHBoxLayout;
class QScrollArea;
class SequentialPageWidget;

class PDFWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kZoomStep = 0.1;
    static constexpr int kBottomMargin = 2;

    PDFWidget(QWidget* parent, const QSize& size, const QString& path);

    // Null when the file was missing.
    SequentialPageWidget* pageWidget() const { return pageWidget_; }
    PDFButtonBar* buttonBar() const { return buttonBar_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    // The copy that is shown; empty when the file was missing.
    QString temporaryPath() const { return tempPath_; }
    int currentPage() const { return currentPage_; }

public slots:
    void previousPage();
    void nextPage();
    void zoomIn();
    void zoomOut();
    void updateInfo(int page, int pageCount, qreal zoom);
    void showBtnBar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void scrollToCurrentPage();
    void scrollBy(int delta);
    void updateZoomButtons();

    QString tempPath_;
    int currentPage_ = 0;
    QHBoxLayout* layout_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    SequentialPageWidget* pageWidget_ = nullptr;
    PDFButtonBar* buttonBar_ = nullptr;
};
