// The program's one window: frameless, of the scaled design size (1200x800 on
// a 1920x1080 screen), centred on the primary screen and dragged by any spot
// that is not a control.
//
// It shows the device-check page until the QLM4800 is seen for the first
// time, then the home window for the rest of the run; later connection
// changes are only passed on to the home window.
#pragma once

#include <QMainWindow>
#include <QPointer>

class CheckDeviceView;
class DeviceManager;
class HomeWindow;
class QVBoxLayout;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The page shown now: the device-check page until the first connection, then the home window.
    CheckDeviceView* CheckDevicePage() const;
    HomeWindow* Home() const;

signals:
    void SignalConnectChanged(bool connected);

public slots:
    void OnDeviceChanged(bool connected);
    void OnShowMinSize();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* centralLayout_ = nullptr;
    QPointer<CheckDeviceView> checkDeviceView_;
    QPointer<HomeWindow> homeWindow_;
    DeviceManager* deviceManager_ = nullptr;
    bool firstConnection_ = true;
    bool painted_ = false;
    bool dragging_ = false;
    QPoint pressCursor_;
    QPoint pressWindowPos_;
};
