// The copy page of the programming screen: the wheels in a table with the ID
// each new sensor is to get and the ID read from the sensor it replaces, under
// a header whose two boxes show each ID column in hexadecimal or decimal,
// beside a picture of a sensor.
//
// It reports the chosen wheel as every wheel page does (ProgramWheelPage), and
// a base chosen in a box lasts for the page's life. The base of the read IDs is also
// the base the module confirms a copied ID in: a change of the read-ID box is
// reported as SignalIDFormatChanged.
#pragma once

#include "ProgramPage.h"
#include "ProgramWheelPage.h"

class ComboBox;
class ProgramInfoModel;

class CloneProgramView : public ProgramWheelPage {
    Q_OBJECT

public:
    CloneProgramView(QWidget* parent, const ProgramSensorInfo& record);

    // Shows the rows of a new screen, keeping the chosen row and bases.
    void SetRecord(const ProgramSensorInfo& record);

    ComboBox* ProgramIdBox() const { return programIdBox_; }
    ComboBox* ActivateIdBox() const { return activateIdBox_; }
    ProgramInfoModel* Model() const { return model_; }

signals:
    void SignalIDFormatChanged(SensorIdFormat idFormat);

public slots:
    void OnSensorProgramIdFormatChanged(const QString& text);
    void OnSensorActivateIdFormatChanged(const QString& text);

protected:
    // Built once, from the first screen, as on the hand-entry page.
    void BuildColumn(QVBoxLayout* column) override;

private:
    // Rewrites one ID column for the box text chosen; false for a text that is neither entry.
    bool Rewrite(const QString& text, const QString& hexEntry, const QString& decEntry,
                 std::string ProgramWheelItem::*field, SensorIdFormat* format);

    QString programIdText_;
    QString activateIdText_;
    ComboBox* programIdBox_ = nullptr;
    ComboBox* activateIdBox_ = nullptr;
    ProgramInfoModel* model_ = nullptr;
};
