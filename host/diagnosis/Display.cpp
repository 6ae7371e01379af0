/*
 * Turns the module's display calls into Qt signals and local database work. Screens are converted
 * from UTF-8 and emitted. Vehicle identity fields collect in current_ until a store request saves
 * them to the collection table. Keyed vehicle data goes through a table opened for each call by
 * WithTable. Replies and the device state reach the module only after SetVehicle has given it a
 * vehicle.
 */
#include "Display.h"

#include "CollectionInfoTable.h"
#include "LocalDatabase.h"
#include "Trace.h"
#include "UIRecords.h"
#include "VehicleInfoTable.h"

namespace {

// The length is passed explicitly, so the converted text runs to the string's size and not just to
// its first NUL byte.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The byte count is taken from the QByteArray, so any NUL inside the UTF-8 text is kept.
std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

Display::Display(QObject* parent) : QObject(parent) {}

int32_t Display::UpdateData(const std::string& message) {
    const QString data = FromUtf8(message);
    // Only screens that mention ActiveSensor are traced; all others pass silently.
    if (data.contains(QLatin1String("ActiveSensor"))) QLM_TRACE(data);
    // Counted before the emit, so VehicleCommon can compare the count around the module's entry
    // call and tell whether any screen came.
    ++screensSent_;
    emit SignalUpdateData(data);
    return 0;
}

int32_t Display::SetVehicleInfo(VEHICLE_TYPE type, const std::string& value) {
    const QString text = FromUtf8(value);
    switch (type) {
    case VEHICLE_TYPE_BRAND:
        current_.SetBrand(text);
        break;
    case VEHICLE_TYPE_MODEL:
        current_.SetModel(text);
        break;
    case VEHICLE_TYPE_YEAR:
        current_.SetYear(text);
        break;
    case VEHICLE_TYPE_SELL_AREA:
        current_.SetSellArea(text);
        break;
    case VEHICLE_TYPE_VISUAL_ID:
        current_.SetVisualId(text);
        break;
    // The record is saved with whatever identity fields have arrived since the last store;
    // clearing them afterwards keeps the next vehicle from inheriting them.
    case VEHICLE_TYPE_STORE: {
        WithTable<CollectionInfoTable>(LocalDatabase::kCollectionConnection,
                                       [this](CollectionInfoTable& table) { table.SaveVehicle(current_); });
        current_.ClearIdentity();
        break;
    }
    // Other types are accepted and ignored; the call returns 0 either way.
    default:
        break;
    }
    return 0;
}

int32_t Display::SetVehicleData(const std::string& key, const std::string& value) {
    WithTable<VehicleInfoTable>(LocalDatabase::kVehicleConnection,
                                [&](VehicleInfoTable& table) { table.SetData(FromUtf8(key), FromUtf8(value)); });
    return 0;
}

// The lambda writes value by reference, so it is read only after WithTable has returned.
std::string Display::GetVehicleData(const std::string& key) {
    QString value;
    WithTable<VehicleInfoTable>(LocalDatabase::kVehicleConnection,
                                [&](VehicleInfoTable& table) { value = table.GetData(FromUtf8(key)); });
    return ToUtf8(value);
}

void Display::DeleteVehicleData(const std::string& key) {
    WithTable<VehicleInfoTable>(LocalDatabase::kVehicleConnection,
                                [&](VehicleInfoTable& table) { table.RemoveData(FromUtf8(key)); });
}

// Log entries are accepted and dropped.
int32_t Display::LogData(const std::string&, const std::string&) {
    return 0;
}

void Display::SetVehicle(IVehicle* vehicle) {
    vehicle_ = vehicle;
}

// The text is parsed even when no vehicle is set, and the result is then thrown away.
void Display::OnReplayData(QString data) {
    UIACKData reply;
    reply.FromJson(ToUtf8(data));
    if (vehicle_ != nullptr) vehicle_->ReplyData(&reply);
}

// Without a vehicle the state is dropped; nothing is kept for a later SetVehicle.
void Display::OnReplayDeviceState(bool state) {
    if (vehicle_ == nullptr) return;
    bool connected = state;
    vehicle_->ReplyDeviceState(connected);
}
