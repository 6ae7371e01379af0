// The OE page of the vehicle selection: the same steps as the manual page,
// for choosing the make and the part number of the fitted sensor.
#pragma once

#include "ManualSelectView.h"

class OESelectView : public ManualSelectView {
    Q_OBJECT

public:
    explicit OESelectView(QWidget* parent = nullptr) : ManualSelectView(false, parent) {}
};
