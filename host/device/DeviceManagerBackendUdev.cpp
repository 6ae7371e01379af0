/*
 * Wraps libudev for both halves of the backend: Start opens a netlink monitor filtered to "usb"
 * and hangs a QSocketNotifier on its descriptor, OnMonitorReadable turns each received event into
 * one notification, and Scan enumerates the present "usb" devices. The udev context is made by
 * whichever of Start or Scan runs first, shared by both, and released only in the destructor; Stop
 * drops the notifier and monitor but keeps the context.
 */
#include "DeviceManagerBackendUdev.h"

#include "Trace.h"

#include <QSocketNotifier>

#include <libudev.h>

DeviceManagerBackendUdev::DeviceManagerBackendUdev(QObject* parent) : DeviceManagerBackend(parent) {}

DeviceManagerBackendUdev::~DeviceManagerBackendUdev() {
    Stop();
    if (udev_ != nullptr) udev_unref(udev_);
}

bool DeviceManagerBackendUdev::Start() {
    // Calling Start again while monitoring changes nothing.
    if (monitor_ != nullptr) return true;
    if (udev_ == nullptr) udev_ = udev_new();
    if (udev_ == nullptr) {
        QLM_TRACE("udev_new failed");
        return false;
    }
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_ == nullptr) {
        QLM_TRACE("no udev monitor");
        return false;
    }
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor_, "usb", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor_) < 0) {
        QLM_TRACE("udev monitor cannot receive");
        udev_monitor_unref(monitor_);
        monitor_ = nullptr;
        return false;
    }
    // The notifier is a child of the backend; Stop deletes it before the monitor is released, so
    // nothing watches the descriptor afterwards.
    notifier_ = new QSocketNotifier(udev_monitor_get_fd(monitor_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &DeviceManagerBackendUdev::OnMonitorReadable);
    return true;
}

void DeviceManagerBackendUdev::Stop() {
    delete notifier_;
    notifier_ = nullptr;
    if (monitor_ != nullptr) {
        udev_monitor_unref(monitor_);
        monitor_ = nullptr;
    }
}

void DeviceManagerBackendUdev::OnMonitorReadable() {
    if (monitor_ == nullptr) return;
    udev_device* device = udev_monitor_receive_device(monitor_);
    if (device == nullptr) return;
    // Each activation reads one event and drops it; only the arrival of an event matters, and
    // reading it takes the event off the descriptor so the read notifier does not fire again for
    // it.
    udev_device_unref(device);
    emit SignalNotification();
}

DeviceManagerBackend::ScanResult DeviceManagerBackendUdev::Scan() {
    if (udev_ == nullptr) udev_ = udev_new();
    if (udev_ == nullptr) return ScanResult::Failed;
    udev_enumerate* enumerate = udev_enumerate_new(udev_);
    if (enumerate == nullptr) return ScanResult::Failed;
    if (udev_enumerate_add_match_subsystem(enumerate, "usb") < 0 ||
        udev_enumerate_scan_devices(enumerate) < 0) {
        udev_enumerate_unref(enumerate);
        return ScanResult::Failed;
    }
    bool found = false;
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate)) {
        const char* syspath = udev_list_entry_get_name(entry);
        udev_device* device = syspath != nullptr ? udev_device_new_from_syspath(udev_, syspath) : nullptr;
        if (device == nullptr) continue;
        // Only whole devices carry the ids; their interfaces do not.
        const char* vendor = udev_device_get_sysattr_value(device, "idVendor");
        const char* product = udev_device_get_sysattr_value(device, "idProduct");
        if (vendor != nullptr && product != nullptr) {
            // Example: idVendor "28e9" and idProduct "018a" give "VID_28e9&PID_018a"; trimming
            // removes any whitespace around the attribute values.
            const QString ids =
                QStringLiteral("VID_%1&PID_%2")
                    .arg(QString::fromLatin1(vendor).trimmed(), QString::fromLatin1(product).trimmed());
            QLM_TRACE(QString::fromLocal8Bit(syspath), " ", ids);
            found = IsQLM4800DevicePath(ids);
        }
        udev_device_unref(device);
        if (found) break;
    }
    udev_enumerate_unref(enumerate);
    return found ? ScanResult::Present : ScanResult::Absent;
}
