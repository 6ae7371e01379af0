// The hand-entry page of the programming screen: the wheels in a table with
// the ID each new sensor is to get, under a header whose box shows those IDs
// in hexadecimal or decimal, beside a picture of a sensor.
//
// It reports the chosen wheel as every wheel page does (ProgramWheelPage). A
// base chosen in the box lasts for the page's life: the next screen's rows
// arrive in hexadecimal and are shown in the chosen base again.
#pragma once

#include "ProgramWheelPage.h"

class ComboBox;
class ManualProgramModel;

class ManualProgramView : public ProgramWheelPage {
    Q_OBJECT

public:
    ManualProgramView(QWidget* parent, const ProgramSensorInfo& record);

    // Shows the rows of a new screen, keeping the chosen row and base.
    void SetRecord(const ProgramSensorInfo& record);

    ComboBox* ProgramIdBox() const { return programIdBox_; }
    ManualProgramModel* Model() const { return model_; }

public slots:
    void OnSensorProgramIdFormatChanged(const QString& text);

protected:
    // The header and the table are built once, from the first screen: their
    // widths and the table's height stay as first built.
    void BuildColumn(QVBoxLayout* column) override;

private:
    QString programIdText_;
    ComboBox* programIdBox_ = nullptr;
    ManualProgramModel* model_ = nullptr;
};
