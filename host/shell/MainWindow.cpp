/*
 * Sets up a frameless, centred window with a central vertical layout, and lets the DeviceManager's
 * reports decide which page fills it. The first connected report swaps the device-check page for a
 * new HomeWindow and clears firstConnection_. After that, each report is only re-emitted as
 * SignalConnectChanged. A left press that reaches the window starts a drag that follows the cursor
 * until release.
 */
#include "MainWindow.h"

#include "AppPaths.h"
#include "CheckDeviceView.h"
#include "DeviceManager.h"
#include "HomeWindow.h"
#include "SignalRouter.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("KSMainWindow"));
    setWindowTitle(QStringLiteral("QLM4800"));
    setWindowIcon(QIcon(QStringLiteral(":/Resources/ic_launcher.ico")));
    setStyleSheet(QStringLiteral("QMainWindow#KSMainWindow{background-color:rgba(0,0,0,0)}"));
    QDir::setCurrent(AppRootDir());

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const QSize size = UIAdapter::instance()->WindowSize();
    setFixedSize(size);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : size;
    // With a 1200x800 window on a 1920x1080 screen, the window goes to (360, 140); with no primary
    // screen the sizes cancel and it goes to (0, 0).
    move((screenSize.width() - size.width()) / 2, (screenSize.height() - size.height()) / 2);

    auto* central = new QWidget(this);
    centralLayout_ = new QVBoxLayout(central);
    centralLayout_->setContentsMargins(0, 0, 0, 0);
    centralLayout_->setSpacing(0);
    setCentralWidget(central);
    QLM_TRACE("HomeWindow finj");

    connect(SignalRouter::instance(), &SignalRouter::SignalShowMinSize, this, &MainWindow::OnShowMinSize);

    deviceManager_ = new DeviceManager(this);
    deviceManager_->hide();
    qApp->installNativeEventFilter(deviceManager_);
    connect(deviceManager_, &DeviceManager::SignalDeviceChanged, this, &MainWindow::OnDeviceChanged);
    // Scanned last, after the connection above, so the first result can reach OnDeviceChanged.
    deviceManager_->Scan();
}

MainWindow::~MainWindow() {
    // The filter is removed here, before the child DeviceManager is destroyed along with the
    // window.
    qApp->removeNativeEventFilter(deviceManager_);
}

CheckDeviceView* MainWindow::CheckDevicePage() const {
    return checkDeviceView_;
}

HomeWindow* MainWindow::Home() const {
    return homeWindow_;
}

void MainWindow::OnDeviceChanged(bool connected) {
    QLM_TRACE("connected=", connected);
    if (!firstConnection_) {
        emit SignalConnectChanged(connected);
        return;
    }
    if (connected) {
        if (checkDeviceView_ != nullptr) {
            checkDeviceView_->hide();
            // Once deleteLater has destroyed the page, the QPointer turns null, so CheckDevicePage
            // then returns null.
            checkDeviceView_->deleteLater();
        }
        homeWindow_ = new HomeWindow(centralWidget());
        connect(this, &MainWindow::SignalConnectChanged, homeWindow_, &HomeWindow::OnConnectChanged);
        centralLayout_->addWidget(homeWindow_);
        // This report is not re-emitted, so the new home window is told about it directly.
        homeWindow_->OnConnectChanged(true);
        firstConnection_ = false;
        QLM_TRACE("home window shown");
    } else if (checkDeviceView_ == nullptr) {
        checkDeviceView_ = new CheckDeviceView(centralWidget());
        centralLayout_->addWidget(checkDeviceView_);
    }
}

void MainWindow::OnShowMinSize() {
    showMinimized();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressCursor_ = event->globalPos();
        pressWindowPos_ = frameGeometry().topLeft();
        dragging_ = true;
        // The grab keeps move and release events coming to this window while the cursor is outside
        // it.
        grabMouse();
    }
    QMainWindow::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        // The window moves by the cursor's travel since the press: pressed at (500, 300) with the
        // window at (360, 140), a cursor at (520, 310) puts it at (380, 150).
        move(pressWindowPos_ + event->globalPos() - pressCursor_);
    }
    QMainWindow::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        releaseMouse();
    }
    QMainWindow::mouseReleaseEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    QLM_TRACE("enent-type: ", static_cast<int>(event->type()), ", windowState(): ", static_cast<int>(windowState()),
              ", isHidden(): ", isHidden());
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    QLM_TRACE("main window shown");
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // The end of the start-up, for the start-time benchmark.
    if (!painted_) {
        painted_ = true;
        QLM_TRACE("main window painted");
    }
}
