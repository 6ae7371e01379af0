// The host's device link: what the rest of the host includes.
//
//   UARTAdapter  the serial port and packet framing
//   Device       IDevice for the vehicle module
//   PADCMD       the host's own loader and information commands
//   UpgradeManager, FirmwareUpdate  the firmware file and the update through the boot loader
//
// Packet layout and command table: contract/DevicePacket.h.
#pragma once

#include "Device.h"
#include "DevicePacket.h"
#include "FirmwareUpdate.h"
#include "PADCMD.h"
#include "UARTAdapter.h"
#include "UpgradeManager.h"
