// The USB device interfaces present on a Windows machine, walked with SetupAPI
// and kept apart from the toolkit (DeviceManagerBackendWin tests each path
// for the QLM4800; the Windows tests run the walk without Qt).
#pragma once

#include <functional>
#include <string>

// Calls visit with the device path of each present interface of the USB
// device class {A5DCBF10-6530-11D2-901F-00C04FB951ED}, in the system's order,
// until visit returns false, the system reports no more interfaces or a path
// cannot be read (a detail buffer of 1024 bytes). False when the system
// gives no list at all; visit is then not called.
bool VisitPresentUsbInterfaces(const std::function<bool(const std::wstring& path)>& visit);
