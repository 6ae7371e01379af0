/*
 * Lists the present USB device interfaces through SetupAPI. One device-information list is opened,
 * each interface is enumerated by index, and its detail record is read into one reused 1024-byte
 * buffer. The path goes to the caller's visitor until either side stops, and the list is destroyed
 * on every exit after it was opened.
 */
#include "UsbInterfaces.h"

#include <windows.h>

#include <setupapi.h>

#include <algorithm>
#include <vector>

namespace {

// The USB device interface class.
const GUID kUsbDeviceInterface = {
    0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
constexpr DWORD kDetailBufferBytes = 1024;

}  // namespace

bool VisitPresentUsbInterfaces(const std::function<bool(const std::wstring& path)>& visit) {
    HDEVINFO list =
        SetupDiGetClassDevsW(&kUsbDeviceInterface, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (list == INVALID_HANDLE_VALUE) return false;

    // DWORD-aligned storage for the variable-length detail record.
    std::vector<DWORD> buffer(kDetailBufferBytes / sizeof(DWORD));
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    for (DWORD index = 0;; ++index) {
        SP_DEVICE_INTERFACE_DATA data{};
        data.cbSize = sizeof(data);
        if (!SetupDiEnumDeviceInterfaces(list, nullptr, &kUsbDeviceInterface, index, &data)) break;
        std::fill(buffer.begin(), buffer.end(), 0);
        // SetupAPI wants the size of the record's fixed part here; the buffer's full size is
        // passed to the call below.
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        if (!SetupDiGetDeviceInterfaceDetailW(list, &data, detail, kDetailBufferBytes, nullptr, nullptr))
            break;
        // The last wide character of the buffer stays 0: the path always ends.
        if (!visit(std::wstring(detail->DevicePath))) break;
    }
    SetupDiDestroyDeviceInfoList(list);
    // True even when no interface was present and visit never ran.
    return true;
}
