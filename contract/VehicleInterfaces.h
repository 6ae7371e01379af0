// The binary boundary between the host program and the vehicle module.
//
// Both deliverables are compiled from this one header with the same compiler
// and standard library. The interfaces are abstract classes called through
// their tables of virtual functions, so the order of the virtual functions
// below is the ABI: never move, remove or insert one without rebuilding both
// sides. The same holds for the field order of StartupInfo.
//
// Strings cross as std::string copies. vehicleRoot and every path the module
// derives from it are in the system's ANSI code page; locale is ASCII; every
// other string (UI messages, replies, history data, vehicle data) is UTF-8.
#pragma once

#include <cstdint>
#include <string>

class UIACKData;

// The start record. The host owns it for the whole diagnosis; the module
// copies it on entry and keeps no pointer to it.
struct StartupInfo {
    int32_t mode = 0;          // 0 normal start, 2 start from a stored vehicle; 1 and 3 reserved
    int32_t reservedFlag = 1;  // set to 1 by the host, never read by the module
    std::string reserved1;     // always empty
    std::string vehicleRoot;   // application directory + "/Vehicles", no trailing slash
    std::string reserved2;     // always empty
    std::string reserved3;     // always empty
    std::string locale;        // "en_US", "zh_CN", ...
    std::string mode1Data;     // argument of the mode 1 entry; the host leaves it empty
    std::string historyData;   // mode 2 only: the stored-vehicle JSON
    std::string mode3Data;     // argument of the mode 3 entry; the host leaves it empty
};

// Reply lengths stored by IDevice besides a positive byte count.
enum IDeviceResult : int32_t {
    kDeviceNoReply = 0,       // no valid reply in time
    kDeviceBadArgument = -1,  // null buffer or negative time-out
    kDeviceNoPort = -3,       // no usable device port
    kDeviceWriteFailed = -5,  // the request was not written whole
    kDeviceWaitFailed = -6,   // the wait itself failed
};

// Implemented by the host; the module's device command layer talks to the
// QLM4800 through it. Both calls block the module's thread.
class IDevice {
public:
    // Writes one complete request packet and waits for the reply packet with
    // the same packet index. *replyLength holds the capacity of reply on entry
    // and the reply length (or a code of IDeviceResult) on return. True
    // exactly when the stored length is greater than 0.
    virtual bool SendReceive(const unsigned char* request, const int32_t* requestLength,
                             unsigned char* reply, int32_t* replyLength, int32_t timeoutMs) = 0;
    // Waits for one more reply to the last request; writes nothing.
    virtual bool Receive(unsigned char* reply, int32_t* replyLength, int32_t timeoutMs) = 0;

protected:
    ~IDevice() = default;
};

// Selector of IDisplay::SetVehicleInfo.
enum VEHICLE_TYPE : int32_t {
    VEHICLE_TYPE_BRAND = 2,
    VEHICLE_TYPE_MODEL = 3,
    VEHICLE_TYPE_YEAR = 4,
    VEHICLE_TYPE_SELL_AREA = 7,
    VEHICLE_TYPE_VISUAL_ID = 10,
    VEHICLE_TYPE_STORE = 11,  // the value is ignored; the record is saved as a history entry
};

class IVehicle;

// Implemented by the host: shows screens and keeps vehicle data.
class IDisplay {
public:
    virtual int32_t UpdateData(const std::string& message) = 0;
    virtual int32_t SetVehicleInfo(VEHICLE_TYPE type, const std::string& value) = 0;
    virtual int32_t SetVehicleData(const std::string& key, const std::string& value) = 0;
    virtual std::string GetVehicleData(const std::string& key) = 0;
    virtual void DeleteVehicleData(const std::string& key) = 0;
    virtual int32_t LogData(const std::string& key, const std::string& value) = 0;
    virtual void SetVehicle(IVehicle* vehicle) = 0;

protected:
    ~IDisplay() = default;
};

// Implemented by the module's Vehicle. Every operation returns true.
class IVehicle {
public:
    virtual bool StartDiagnosis(const std::string& unused) = 0;
    virtual bool StartHistoryDiagnosis(const std::string& historyData) = 0;
    virtual bool StartReserved1(const std::string& mode1Data) = 0;
    virtual bool StartReserved3(const std::string& mode3Data) = 0;
    virtual bool Release() = 0;
    virtual bool Reserved5() = 0;
    virtual bool Reserved6() = 0;
    virtual bool Reserved7() = 0;
    // The reply is the host's object, valid only during the call.
    virtual bool ReplyData(UIACKData* reply) = 0;
    virtual bool ReplyDeviceState(bool& connected) = 0;
    virtual ~IVehicle() = default;
};

// The module's two exports, looked up by these plain names.
extern "C" {
using QLMMainFunction = int32_t (*)(StartupInfo* startup, IDevice* device, IDisplay* display);
using QLMUnloadFunction = int32_t (*)(IVehicle* vehicle);
}

constexpr const char* kQLMMainSymbol = "QLMMain";
constexpr const char* kQLMUnloadSymbol = "QLMUnload";
