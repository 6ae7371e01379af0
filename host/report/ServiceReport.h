// The service report: what the tire pressure sensors read before and after
// the work on one vehicle, for the shop and its customer.
//
// Three steps, kept apart so that the window and qlm4800-cli write the same
// report:
//   1. DiagnosisLog watches the screens the module sends during one
//      diagnosis and keeps the vehicle, every reading of its sensors and every
//      sensor programmed (a stored activation record gives the same from the
//      favourites page: ReadStoredRecord).
//   2. BuildReport turns a log, the shop's details, the technician's note and
//      the preferred units into a ServiceReport: plain translated texts.
//   3. The writers: WriteCsv, WritePdf / ReportHtml (ReportWriters.h).
//
//   report::DiagnosisLog log;
//   log.OnScreen(message);             // every UI message of the diagnosis
//   report::ReportRequest request = report::RequestFromPreferences();
//   request.vehicle = log.Vehicle();
//   request.readings = log.Readings();
//   request.programmed = log.Programmed();
//   const report::ServiceReport sheet = report::BuildReport(request);
//   report::WritePdf(sheet, path);
//
// Values arrive as the module sends them: IDs in upper-case hexadecimal,
// pressures in kPa, temperatures in degrees Celsius, "NA" for no value.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace report {

// Wheel position codes of the activation screens: 0 LF, 1 RF, 2 RR, 3 LR,
// 4 SP (spare), 5 RRO, 6 LRO.
constexpr int kWheelPositions = 7;

// What one wheel's sensor said in one reading.
struct WheelReading {
    int position = -1;
    bool answered = false;    // the sensor answered: an ID was read
    QString sensorId;         // hexadecimal; empty when it did not answer
    QString pressure;         // kPa, "NA" or empty
    QString temperature;      // degrees Celsius, "NA" or empty
    QString battery;          // "OK", "Low", "NA" or empty
    QString frequency;        // MHz text ("315", "433")
    bool pressureAlarm = false;  // out of range (the screen shows it red)
    bool batteryLow = false;

    bool operator==(const WheelReading& other) const;
    bool operator!=(const WheelReading& other) const { return !(*this == other); }
};

// One results screen: the wheels in the car's layout order.
struct Reading {
    std::vector<WheelReading> wheels;

    bool operator==(const Reading& other) const { return wheels == other.wheels; }
    bool operator!=(const Reading& other) const { return !(*this == other); }
};

enum class ProgramMethod { Typed, Copied, Created };

// A sensor programmed in the diagnosis. Created sensors are not tied to a
// wheel (position -1): the tool makes the IDs, the technician fits them.
struct ProgrammedSensor {
    int position = -1;
    QString sensorId;  // hexadecimal, as the module sent it
    ProgramMethod method = ProgramMethod::Typed;

    bool operator==(const ProgrammedSensor& other) const {
        return position == other.position && sensorId == other.sensorId && method == other.method;
    }
};

struct VehicleIdentity {
    bool oe = false;    // chosen by OE part number
    QString make;       // OE vehicles: the OE make
    QString model;
    QString year;
    QString salesArea;  // its display name
    QString oePart;     // OE vehicles: the part

    bool IsEmpty() const { return make.isEmpty() && model.isEmpty() && oePart.isEmpty(); }
};

// The display name of a sales area code (104000000 "USA" ... 109000000
// "China"), translated; an unknown code gives its text unchanged.
QString SalesAreaName(const QString& code);

// Follows one diagnosis through the screens the module sends.
//
// - The vehicle: from the vehicle-selection screen's chosen make, model and
//   year (or OE make and part) and its sales area, checked against the
//   title of the activation screens ("make>model>year", "OE make>part"); a
//   stored vehicle the diagnosis started from (SetStoredVehicle) fills it too.
//   An activation screen for another vehicle (another title) starts the log
//   anew; one without a title is ignored.
// - Readings: every results screen whose wheels differ from the last kept
//   reading is a new reading (the module sends the same results again after
//   the favourite question and the tabs).
// - Programmed sensors: the module keeps programmed IDs for its life and
//   restores them from stored records, so the first programming screen that
//   shows a field only tells what was there before. A wheel whose ID in the
//   field changes (or appears) on a later screen showing the same field was
//   programmed in this diagnosis: the manual field (typed mode) gives Typed,
//   the clone field (shown by the copy and the created modes) Copied. A wheel
//   keeps the sensor programmed last. IDs that appear in the created-ID list,
//   compared with the list the previous created-mode screen showed, were
//   Created (position -1, each listed once).
class DiagnosisLog {
public:
    void Clear();
    // A UI message as the module sent it; anything else is ignored.
    void OnScreen(const std::string& message);
    // The stored-vehicle record a diagnosis was started from:
    // {"Data":{"Brand":…,"Model":…,"Year":…,"SellArea":…,"VisualId":…}}.
    void SetStoredVehicle(const std::string& historyJson);

    const VehicleIdentity& Vehicle() const { return vehicle_; }
    const std::vector<Reading>& Readings() const { return readings_; }
    const std::vector<ProgrammedSensor>& Programmed() const { return programmed_; }
    // 0 four wheels, 1 four and a spare, 2 six, 4 OE (from the last
    // activation screen; -1 before one).
    int WheelType() const { return wheelType_; }
    bool HasReadings() const { return !readings_.empty(); }

private:
    // The IDs one field of the programming screens showed last, by wheel
    // position; seen is false until a screen showed the field.
    struct ProgramField {
        bool seen = false;
        QString ids[kWheelPositions];
    };

    void OnVehicleSelect(const std::string& message);
    void OnActivation(const std::string& message);
    void OnProgramming(const std::string& message);
    // The log's vehicle for an activation screen's title: the selection or
    // stored vehicle when it is the one titled, else what the title names.
    VehicleIdentity VehicleForTitle(bool oe, const QString& title) const;
    void NotePrograms(ProgramField& field, const QString (&ids)[kWheelPositions], const bool (&shown)[kWheelPositions],
                      ProgramMethod method);
    void AddProgrammed(const ProgrammedSensor& sensor);

    VehicleIdentity vehicle_;
    std::vector<Reading> readings_;
    std::vector<ProgrammedSensor> programmed_;
    int wheelType_ = -1;

    VehicleIdentity selectedByMake_;  // the selection's make, model and year, or the stored vehicle
    VehicleIdentity selectedByPart_;  // the selection's OE make and part
    bool titled_ = false;        // an activation screen named the log's vehicle
    QString title_;              // its title
    ProgramField manualIds_;     // typed by hand
    ProgramField cloneIds_;      // copied from the read sensor (shown in the created mode too)
    bool automaticSeen_ = false;
    QStringList automaticIds_;   // the created IDs the last created-mode screen showed
};

// A stored activation record (the module's per-vehicle JSON text of the
// local database; the format is described in ServiceReport.cpp) as one
// reading and the programmed IDs it keeps (ProgramId_Manual as Typed,
// ProgramId_Clone as Copied), in position order. Positions 0-3 always give a
// wheel; 4-6 only when they hold a read sensor ID. False (and nothing
// filled) for a text that is not such a record.
bool ReadStoredRecord(const QString& recordJson, Reading* reading, std::vector<ProgrammedSensor>* programmed);

// The key under which the module stores a make-tree vehicle's record, from
// the favourites' "make/model/year" ids ("12/3/45" -> "N12345"); empty when
// the ids are not three numbers.
QString StoredRecordKey(const QString& visualId);

struct ShopDetails {
    QString name;
    QString address;    // may hold several lines
    QString telephone;
    QString logoPath;   // a picture file; empty: no logo
    QString technician;
};

// Display units: idFormat 0 decimal, 1 hexadecimal; pressureUnit 0 kPa,
// 1 psi, 2 bar; temperatureUnit 0 degrees Celsius, 1 Fahrenheit (the
// numbers of the settings).
struct ReportUnits {
    int idFormat = 1;
    int pressureUnit = 0;
    int temperatureUnit = 0;
};

struct ReportRequest {
    ShopDetails shop;
    ReportUnits units;
    QDateTime when;
    QString vehicleNote;  // VIN or licence plate, typed by the technician
    VehicleIdentity vehicle;
    std::vector<Reading> readings;
    std::vector<ProgrammedSensor> programmed;
};

// Shop details and units from the preferences, the current time.
ReportRequest RequestFromPreferences();

// The report as plain texts, translated, in the preferred units.
struct ServiceReport {
    struct Field {
        QString label;
        QString value;
    };
    // The values of one wheel in one reading, already formatted with units.
    struct Values {
        QString sensorId;
        QString pressure;
        QString temperature;
        QString battery;
        QString frequency;
        QString answered;  // "Yes" / "No"; empty when the wheel was not in the reading
        bool pressureAlarm = false;  // the module flagged the pressure out of range
        bool batteryLow = false;     // the module flagged the battery low
    };
    // The fixed order of header and vehicle, so that the writers can pick a
    // field: header[kDateField], vehicle[kOePartField], ...
    enum HeaderField { kDateField = 0, kTechnicianField, kHeaderFields };
    enum VehicleField {
        kMakeField = 0,
        kModelField,
        kYearField,
        kSalesAreaField,
        kOePartField,
        kVehicleNoteField,
        kVehicleFields
    };
    struct Row {
        QString wheel;         // "LF", "RF", ...
        Values before;         // the first reading
        Values after;          // the last reading; equal to before with one reading
        QString programmedId;  // empty: none
        QString method;        // "Typed", "Copied", "Created"; empty: none
    };

    QString title;              // "Tire pressure sensor service report"
    QString shopName;
    QStringList shopLines;      // address lines, then the telephone line
    QString logoPath;
    std::vector<Field> header;  // date and time, technician (HeaderField order)
    std::vector<Field> vehicle; // make, model, year, sales area, OE part, VIN / plate (VehicleField order)
    bool beforeAndAfter = false;  // more than one reading
    QStringList valueLabels;    // column heads of Values, in its order, with units
    std::vector<Row> rows;      // the car's layout order
    std::vector<Field> created; // sensors created by the tool, not tied to a wheel
    QString noReadingText;      // shown instead of the table when nothing was read
    QString signatureLabel;     // "Technician's signature"
    QString footer;             // product and time of writing
    bool oe = false;            // an OE vehicle: the OE part is part of its name
    QString flaggedText;        // explains the mark of a flagged value
    QString beforeText;         // "Before", "After": the reading column
    QString afterText;
    QString readingLabel;       // column heads of the wheel, the reading, the programmed ID and its method
    QString wheelLabel;
    QString programmedIdLabel;
    QString methodLabel;
    QString createdTitle;       // "Sensors created by the tool"
    QString vehicleTitle;       // "Vehicle", "Sensors": section heads
    QString sensorsTitle;
};

ServiceReport BuildReport(const ReportRequest& request);

// The file name (without folder and extension) of a report written at when
// for the vehicle: "yyyyMMdd-HHmmss Make Model Year", with characters no
// file system takes replaced by "_".
QString ReportBaseName(const QDateTime& when, const VehicleIdentity& vehicle);

}  // namespace report
