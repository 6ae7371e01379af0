// The host's side of IDevice: the vehicle module's requests go out through
// one UARTAdapter and the reply packets come back unchanged. The module
// builds and checks its packets itself; this class only carries them and
// follows the device being plugged in and pulled out.
//
// Lives on the module's worker thread; OnReplayDeviceState arrives there by
// a queued signal, between two IDevice calls.
//
// While its port is open the Device holds the port's lease (DevicePort.h), so
// that no other part of the program opens the port under the module; a
// request that cannot get the lease in time fails as "port not usable".
#pragma once

#include "DevicePort.h"
#include "UARTAdapter.h"
#include "VehicleInterfaces.h"

#include <QObject>

class Device : public QObject, public IDevice {
    Q_OBJECT

public:
    explicit Device(QObject* parent = nullptr);
    ~Device() override;

    // IDevice slot 0: *replyLength holds the capacity on entry and the
    // adapter's result on return (reply length, 0, or a negative code).
    bool SendReceive(const unsigned char* request, const int32_t* requestLength, unsigned char* reply,
                     int32_t* replyLength, int32_t timeoutMs) override;
    // IDevice slot 1: one more reply carrying the index of the last request.
    bool Receive(unsigned char* reply, int32_t* replyLength, int32_t timeoutMs) override;

    // Closes the port and hands back its lease; the module bridge calls it
    // after unloading the module.
    void Close();

    UARTAdapter* Adapter() { return &adapter_; }
    // The adapter with the port's lease taken for it, for other requests
    // made on this thread between the module's (the device's versions); null
    // when another user keeps the port past the lease's wait.
    UARTAdapter* Link();

public slots:
    // true: the device is present; the port is closed so that the next
    // request opens it afresh. false: stop waiting for it and close the port.
    void OnReplayDeviceState(bool present);

private:
    UARTAdapter adapter_;
    deviceport::PortLease lease_;
};
