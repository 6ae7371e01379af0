/*
 * Ties the GUI-thread controller to a VehicleCommon moved onto its own worker thread. Requests go
 * out as queued signals, and screens, start failures, rollback notices and version answers come
 * back the same way. The worker thread starts on the first Start or ReadDeviceVersions. Meta-types
 * are registered first so the queued connections can copy each argument type they carry.
 */
#include "DiagController.h"

#include "AppPaths.h"
#include "SharedLibrary.h"
#include "StdStringMetaType.h"
#include "Trace.h"
#include "UIRecords.h"
#include "VehicleCommon.h"

#include <QFile>
#include <QGuiApplication>
#include <QMetaType>
#include <QScreen>

#include <string>

// UIACKData has virtual functions and, by contract, no virtual destructor;
// the meta-type system destroys its copies by their exact type.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdelete-non-abstract-non-virtual-dtor"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
#endif
Q_DECLARE_METATYPE(UIBaseData)
Q_DECLARE_METATYPE(UIACKData)
Q_DECLARE_METATYPE(UIAction)

namespace {

// Each type is registered under every spelling a signal signature may use, plain and with "&".
// Queued connections look an argument up by its type name, so an alias such as "uint8_t" must be
// known as well.
void RegisterMetaTypes() {
    qRegisterMetaType<unsigned char>("uint8_t");
    qRegisterMetaType<int>("int32_t");
    qRegisterMetaType<unsigned int>("uint32_t");
    qRegisterMetaType<UIBaseData>("UIBaseData");
    qRegisterMetaType<UIBaseData>("UIBaseData&");
    qRegisterMetaType<std::string>("string");
    qRegisterMetaType<std::string>("string&");
    qRegisterMetaType<UIACKData>("UIACKData");
    qRegisterMetaType<UIACKData>("UIACKData&");
    qRegisterMetaType<UIAction>("ACTION");
    qRegisterMetaType<UIAction>("ACTION&");
}
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

}  // namespace

DiagController::DiagController(QObject* parent) : QObject(parent) {
    RegisterMetaTypes();
    vehicleCommon_ = new VehicleCommon;
    // The object is created without a parent, which moveToThread requires. From here on, its
    // queued slots run on the worker thread.
    vehicleCommon_->moveToThread(&workerThread_);
    // The worker's objects are destroyed on the worker, as its last act.
    connect(&workerThread_, &QThread::finished, vehicleCommon_, &QObject::deleteLater);

    // Every connection to the worker is queued. Start, replies, device states, version reads and
    // close are copied into the worker's event queue and run there in the order they were emitted.
    connect(this, &DiagController::SignalStart, vehicleCommon_, &VehicleCommon::OnStartup,
            Qt::QueuedConnection);
    connect(this, &DiagController::SignalClose, vehicleCommon_, &VehicleCommon::OnClose,
            Qt::QueuedConnection);
    connect(this, &DiagController::SignalReplyData, vehicleCommon_, &VehicleCommon::OnReplyData,
            Qt::QueuedConnection);
    connect(this, &DiagController::SignalReplyDeviceState, vehicleCommon_,
            &VehicleCommon::OnReplyDeviceState, Qt::QueuedConnection);
    connect(vehicleCommon_, &VehicleCommon::SignalUpdateData, this, &DiagController::OnUpdateData,
            Qt::QueuedConnection);
    connect(vehicleCommon_, &VehicleCommon::SignalStartFailed, this, &DiagController::OnStartFailed,
            Qt::QueuedConnection);
    // Signal-to-signal connections forward the worker's rollback notice and version answer
    // unchanged.
    connect(vehicleCommon_, &VehicleCommon::SignalUpdateRolledBack, this, &DiagController::SignalUpdateRolledBack,
            Qt::QueuedConnection);
    connect(this, &DiagController::SignalReadDeviceVersions, vehicleCommon_,
            &VehicleCommon::OnReadDeviceVersions, Qt::QueuedConnection);
    connect(vehicleCommon_, &VehicleCommon::SignalDeviceVersions, this, &DiagController::SignalDeviceVersions,
            Qt::QueuedConnection);
}

DiagController::~DiagController() {
    // quit ends the worker's event loop once the event in progress returns. The finished
    // connection then deletes vehicleCommon_ on the worker, so it is not deleted here as well.
    if (workerThread_.isRunning()) {
        workerThread_.quit();
        workerThread_.wait();  // no limit: a device wait in progress runs to its time-out
    } else {
        delete vehicleCommon_;  // never started, or already stopped without its event loop
    }
    vehicleCommon_ = nullptr;
}

// The path is converted through the file-system encoding in both directions. The std::string
// helper then sees the bytes the system uses for the Vehicles folder.
QString DiagController::ModulePath() {
    const QByteArray root = QFile::encodeName(VehiclesDir());
    const std::string path = ModuleLibraryPath(std::string(root.constData(), root.size()));
    return QFile::decodeName(QByteArray(path.data(), static_cast<int>(path.size())));
}

// qobject_cast fails for a plain QCoreApplication, so a headless run, or one without a primary
// screen, changes nothing. A 1280 by 800 screen gives "1280x800".
void DiagController::PublishScreenSize() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QSize size = screen->size();
    qputenv(kScreenSizeVariable, QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()));
}

// The signal is emitted right after the start. Because vehicleCommon_ already belongs to the
// worker thread, the posted event waits in that thread's queue until its loop runs.
void DiagController::Start(const QString& path, const QString& historyData) {
    if (!workerThread_.isRunning()) workerThread_.start(QThread::InheritPriority);
    emit SignalStart(path, historyData);
}

void DiagController::ReadDeviceVersions(int request) {
    if (!workerThread_.isRunning()) workerThread_.start(QThread::InheritPriority);
    emit SignalReadDeviceVersions(request);
}

// Returns at once when no worker loop is running, or when called on the worker itself, where a
// blocking queued call would deadlock. Otherwise an empty lambda is queued behind everything
// already posted, and the caller blocks until the worker reaches it.
void DiagController::WaitForWorker() {
    if (!workerThread_.isRunning() || QThread::currentThread() == &workerThread_) return;
    QMetaObject::invokeMethod(vehicleCommon_, [] {}, Qt::BlockingQueuedConnection);
}

// Only queues the close; the worker thread keeps running, so a later Start reuses it.
void DiagController::Close() {
    emit SignalClose();
}

// Only the first 200 characters of each screen go to the trace; the full text is forwarded.
void DiagController::OnUpdateData(QString data) {
    QLM_TRACE(data.left(200));
    emit SignalUpdateData(data);
}

// Re-emitted so the queued connection carries a copy of the text to the worker.
void DiagController::OnReplyData(QString data) {
    emit SignalReplyData(data);
}

void DiagController::OnReplyDeviceState(bool state) {
    emit SignalReplyDeviceState(state);
}

void DiagController::OnStartFailed(QString reason) {
    QLM_TRACE(reason);
    emit SignalStartFailed(reason);
}
