// The host's side of IDisplay, on the module's worker thread.
//
// Screens leave as SignalUpdateData (a QString copy of the UTF-8 message) and
// the call returns at once; the window shows them later on the GUI thread.
// The technician's answers and the device state come back through the two
// slots, which hand them to the module's IVehicle. The module's vehicle data
// lives in the local database: every operation opens its own table object on
// this thread's connection and drops it again, so nothing is kept open
// between two calls from the module.
#pragma once

#include "CollectionInfo.h"
#include "VehicleInterfaces.h"

#include <QObject>
#include <QString>

class Display : public QObject, public IDisplay {
    Q_OBJECT

public:
    explicit Display(QObject* parent = nullptr);
    ~Display() override = default;

    int32_t UpdateData(const std::string& message) override;
    // 2 make, 3 model, 4 year, 7 sales region, 10 visual id; 11 stores the
    // record as a history entry and forgets the vehicle (the region stays).
    int32_t SetVehicleInfo(VEHICLE_TYPE type, const std::string& value) override;
    int32_t SetVehicleData(const std::string& key, const std::string& value) override;
    std::string GetVehicleData(const std::string& key) override;
    void DeleteVehicleData(const std::string& key) override;
    int32_t LogData(const std::string& key, const std::string& value) override;
    void SetVehicle(IVehicle* vehicle) override;

    IVehicle* Vehicle() const { return vehicle_; }
    const CollectionInfo& CurrentVehicle() const { return current_; }
    // How many screens the module has sent so far; the bridge tells a start
    // that showed nothing from one that did.
    int ScreensSent() const { return screensSent_; }

signals:
    void SignalUpdateData(QString data);

public slots:
    // The technician's answer: parsed into a UIACKData that lives for the
    // length of the module's ReplyData call. Text that does not parse is
    // still delivered, as a record of defaults, which the module ignores.
    void OnReplayData(QString data);
    void OnReplayDeviceState(bool state);

private:
    IVehicle* vehicle_ = nullptr;
    CollectionInfo current_;
    int screensSent_ = 0;
};
