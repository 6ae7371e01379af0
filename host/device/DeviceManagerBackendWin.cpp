#include "DeviceManagerBackendWin.h"

#include "Trace.h"

#include <windows.h>

#include <dbt.h>
#include <setupapi.h>

#include <algorithm>
#include <vector>

namespace {

// The USB device interface class.
const GUID kUsbDeviceInterface = {
    0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
constexpr DWORD kDetailBufferBytes = 1024;

}  // namespace

// The native event filter delivers the messages; nothing to set up.
bool DeviceManagerBackendWin::Start() {
    return true;
}

void DeviceManagerBackendWin::Stop() {}

bool DeviceManagerBackendWin::IsDeviceChangeMessage(const QByteArray& eventType, void* message) const {
    if (message == nullptr || (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")) {
        return false;
    }
    const MSG* msg = static_cast<const MSG*>(message);
    return msg->message == WM_DEVICECHANGE && msg->wParam == DBT_DEVNODES_CHANGED;
}

DeviceManagerBackend::ScanResult DeviceManagerBackendWin::Scan() {
    HDEVINFO list =
        SetupDiGetClassDevsW(&kUsbDeviceInterface, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (list == INVALID_HANDLE_VALUE) return ScanResult::Failed;

    // DWORD-aligned storage for the variable-length detail record.
    std::vector<DWORD> buffer(kDetailBufferBytes / sizeof(DWORD));
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    bool found = false;
    for (DWORD index = 0; !found; ++index) {
        SP_DEVICE_INTERFACE_DATA data{};
        data.cbSize = sizeof(data);
        if (!SetupDiEnumDeviceInterfaces(list, nullptr, &kUsbDeviceInterface, index, &data)) break;
        std::fill(buffer.begin(), buffer.end(), 0);
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        if (!SetupDiGetDeviceInterfaceDetailW(list, &data, detail, kDetailBufferBytes, nullptr, nullptr))
            break;
        const QString path = QString::fromWCharArray(detail->DevicePath);
        QLM_TRACE(path);
        found = IsQLM4800DevicePath(path);
    }
    SetupDiDestroyDeviceInfoList(list);
    return found ? ScanResult::Present : ScanResult::Absent;
}
