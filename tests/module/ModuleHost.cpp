/*
 * Runs the module without a window: StartDevice brings up the device emulator and exports its link
 * as QLM4800_PORT, then StartModule opens the library and calls its main entry, and the module
 * calls back through the IDisplay methods below. Each screen from UpdateData goes into both
 * pending, which NextScreen drains, and screens, which keeps them all. Replies and device events
 * reach the module only through the vehicle it registered with SetVehicle. The destructor unloads
 * that vehicle, closes the host's Device and clears the variable; the library itself closes after
 * that, when the members go.
 */
#include "ModuleHost.h"

#include <QFile>

ModuleHost::~ModuleHost() {
    // This body runs before the members are destroyed, so module_ still holds the library when its
    // unload entry is called.
    Stop();
    device_.Close();
    qunsetenv("QLM4800_PORT");
}

bool ModuleHost::StartDevice(const std::string& scenarioJson) {
    if (!emulator.Start(QString::fromStdString(scenarioJson))) return false;
    // Exported so the device side is pointed at the emulator's pseudo-terminal; the destructor
    // removes it again.
    qputenv("QLM4800_PORT", emulator.Link().toUtf8());
    return true;
}

bool ModuleHost::StartModule(const std::string& vehicleRoot, const std::string& locale,
                             const std::string* storedVehicle, IDevice* standIn) {
    // Each call opens the library anew; assigning drops any earlier LoadedModule, whose destructor
    // closes its handle.
    module_ = std::make_unique<LoadedModule>();
    if (!module_->loaded()) return false;
    // Reset first so a second start keeps no mode or history from the previous one.
    startup_ = StartupInfo{};
    startup_.vehicleRoot = vehicleRoot;
    startup_.locale = locale;
    if (storedVehicle != nullptr) {
        // Mode 2 is the start from a stored vehicle, the one that carries historyData.
        startup_.mode = 2;
        startup_.historyData = *storedVehicle;
    }
    // startup_ is a member so the pointer handed to the module stays valid after main returns.
    // Success is judged by whether the module called SetVehicle during main, not by main's return
    // value.
    module_->main(&startup_, standIn != nullptr ? standIn : static_cast<IDevice*>(&device_), this);
    return vehicle != nullptr;
}

bool ModuleHost::Start(const transcript::Script& script, const std::string& transcriptDir,
                       const std::string& vehicleRoot) {
    std::string scenario;
    // An empty scenario name reads no file, and the emulator starts on its defaults.
    if (!script.scenario.empty()) {
        QFile file(QString::fromStdString(transcriptDir + "/" + script.scenario));
        if (!file.open(QIODevice::ReadOnly)) return false;
        scenario = file.readAll().toStdString();
    }
    if (!StartDevice(scenario)) return false;
    return StartModule(vehicleRoot, script.locale,
                       script.fromStoredVehicle ? &script.storedVehicle : nullptr);
}

void ModuleHost::Stop() {
    // Guarded so Stop does nothing before a start or a second time; clearing vehicle also stops
    // later replies and device events from reaching the unloaded object.
    if (module_ && vehicle != nullptr) module_->unload(vehicle);
    vehicle = nullptr;
}

bool ModuleHost::NextScreen(std::string& message, int) {
    // The module sends its screens inside the calls that cause them: nothing comes later.
    if (pending.empty()) return false;
    message = pending.front();
    pending.pop_front();
    return true;
}

void ModuleHost::SendReply(const UIACKData& reply) {
    // Like the host: the reply crosses as JSON text and is read back into a fresh record.
    UIACKData passed;
    // A reply that does not read back from its own JSON is dropped, and so is any reply sent
    // before the module registered a vehicle.
    if (!passed.FromJson(reply.ToJson()) || vehicle == nullptr) return;
    vehicle->ReplyData(&passed);
}

bool ModuleHost::Device(const std::string& command) {
    if (command == "unplug" || command == "plug") {
        const bool present = command == "plug";
        if (!(present ? emulator.Plug() : emulator.Unplug())) return false;
        // The host's Device learns of the change before the module does, in the order the header
        // gives for the host's USB detection.
        device_.OnReplayDeviceState(present);
        bool connected = present;
        if (vehicle != nullptr) vehicle->ReplyDeviceState(connected);
        return true;
    }
    // Any other command goes to the emulator as text; an empty answer or one starting with "error"
    // counts as failure.
    const QString answer = emulator.Command(QString::fromStdString(command));
    return !answer.isEmpty() && !answer.startsWith(QStringLiteral("error"));
}

int32_t ModuleHost::UpdateData(const std::string& message) {
    // Kept twice: pending is consumed by NextScreen, while screens stays whole for inspection
    // afterwards.
    pending.push_back(message);
    screens.push_back(message);
    return 0;
}

int32_t ModuleHost::SetVehicleInfo(VEHICLE_TYPE type, const std::string& value) {
    // A call with type 3 and "Audi" is recorded as "3=Audi".
    infoCalls.push_back(std::to_string(type) + "=" + value);
    return 0;
}

int32_t ModuleHost::SetVehicleData(const std::string& key, const std::string& value) {
    store[key] = value;
    return 0;
}

std::string ModuleHost::GetVehicleData(const std::string& key) {
    const auto found = store.find(key);
    // A missing key yields an empty string, just as a stored empty value would.
    return found == store.end() ? std::string() : found->second;
}

void ModuleHost::DeleteVehicleData(const std::string& key) {
    store.erase(key);
}

int32_t ModuleHost::LogData(const std::string&, const std::string&) {
    return 0;
}

void ModuleHost::SetVehicle(IVehicle* v) {
    vehicle = v;
}

std::string ModuleHost::RunText(const std::string& text) {
    transcript::Script script;
    std::string error;
    if (!transcript::Parse(text, script, error)) return error;
    // shown_ outlives the call, so the next transcript can begin by answering the screen this one
    // ended on; a parse error is returned without running anything.
    return transcript::Run(script, *this, shown_);
}
