/*
 * Implements the host's vehicle interface by forwarding each call to the owned QLMDisplay inside
 * Guarded, so no exception crosses the library boundary and every slot returns true. After Release
 * the display is gone, and the forwarding slots do nothing; the reserved slots never do anything.
 */
#include "Vehicle.h"

#include "UIRecords.h"

namespace {

// Runs one step of the diagnosis; whatever goes wrong inside stays inside.
template <typename Step>
void Guarded(Step&& step) noexcept {
    // catch (...) swallows every exception, so the caller only sees true whether or not the step
    // failed.
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

Vehicle::Vehicle(const StartupInfo& startup, IDevice* device, IDisplay* display)
    : qlmDisplay_(std::make_unique<QLMDisplay>(startup, device, display)) {}

Vehicle::~Vehicle() {
    Release();
}

bool Vehicle::StartDiagnosis(const std::string&) {
    Guarded([this] {
        // The argument is ignored; QLMDisplay starts from the start record it copied at
        // construction.
        if (qlmDisplay_) qlmDisplay_->StartDiagnosis();
    });
    return true;
}

bool Vehicle::StartHistoryDiagnosis(const std::string& historyData) {
    Guarded([this, &historyData] {
        if (qlmDisplay_) qlmDisplay_->StartHistoryDiagnosis(historyData);
    });
    return true;
}

bool Vehicle::StartReserved1(const std::string&) {
    return true;
}

bool Vehicle::StartReserved3(const std::string&) {
    return true;
}

bool Vehicle::Release() {
    Guarded([this] {
        if (!qlmDisplay_) return;
        // Shutdown runs while the display still exists, before it is destroyed. The null check
        // above makes a second Release, such as the destructor's after an explicit one, do
        // nothing.
        qlmDisplay_->Shutdown();
        qlmDisplay_.reset();
    });
    return true;
}

bool Vehicle::Reserved5() {
    return true;
}

bool Vehicle::Reserved6() {
    return true;
}

bool Vehicle::Reserved7() {
    return true;
}

bool Vehicle::ReplyData(UIACKData* reply) {
    Guarded([this, reply] {
        // A null reply is dropped without reaching the diagnosis.
        if (qlmDisplay_ && reply != nullptr) qlmDisplay_->ReplyData(*reply);
    });
    return true;
}

bool Vehicle::ReplyDeviceState(bool& connected) {
    Guarded([this, &connected] {
        // With no display, connected keeps the value the caller passed in.
        if (qlmDisplay_) qlmDisplay_->ReplyDeviceState(connected);
    });
    return true;
}
