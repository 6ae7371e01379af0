// The report model: the stored activation record, the sales areas, the file
// names of reports and BuildReport, which turns what a diagnosis read into
// the translated texts the writers print.
//
// Stored activation record (the module's text per vehicle in the local
// database, one compact JSON object, written by the module's engine):
//   "Activated"       boolean  true when the table holds results read from the device
//   "ActivateResult"  array of 7 objects, one per wheel position 0 to 6:
//     "Pos"                integer  wheel position (0 LF, 1 RF, 2 RR, 3 LR, 4 SP, 5 RRO, 6 LRO)
//     "Id"                 integer  text number of the wheel's name (not used here)
//     "ProgramId_Manual"   string   ID typed by hand into the wheel's new sensor; "" none
//     "ProgramId_Clone"    string   ID copied into the wheel's new sensor; "" none
//     "ActivateId"         string   ID read from the sensor, upper-case hexadecimal; "" not read
//     "ActivateRes"        integer  0 nothing, 1 read (2, 3 used by the flows)
//     "SensorPress"        string   kPa as decimal text, or "NA"
//     "SensorTemperature"  string   degrees Celsius as decimal text, or "NA"
//     "Battery"            string   "OK", "Low" or "NA"
//     "SensorFreq"         string   the vehicle's frequency text
//     "PressureType"       integer  1 when the pressure is out of range
//     "BatteryType"        integer  1 when the battery is low
// Read tolerantly: the text must be an object with the array
// "ActivateResult"; an element that is not an object or has no integer
// "Pos" of 0 to 6 is skipped; a member missing or of another type keeps its
// default (a number where a text is expected is taken as its text).
#include "ServiceReport.h"

#include "PreferenceKeys.h"
#include "Preferences.h"
#include "SensorUnits.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <map>

namespace report {

namespace {

constexpr int kFlagged = 1;  // PressureType / BatteryType of a flagged value
// Positions 0 to 3 are on every car; the spare and the outer rear wheels only on some.
constexpr int kAlwaysPresentPositions = 4;
// The vehicle part of a report's file name, in characters.
constexpr int kMaxNamePartLength = 80;

// A member as text: a string as it is, a number as its decimal text; empty otherwise.
QString MemberText(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd()) return QString();
    const rapidjson::Value& value = member->value;
    if (value.IsString())
        return QString::fromUtf8(value.GetString(), static_cast<int>(value.GetStringLength()));
    if (value.IsInt64()) return QString::number(value.GetInt64());
    if (value.IsUint64()) return QString::number(value.GetUint64());
    if (value.IsDouble()) return FormatDecimal(value.GetDouble());
    return QString();
}

int MemberInt(const rapidjson::Value& object, const char* name, int fallback) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsInt()) return fallback;
    return member->value.GetInt();
}

// The wheel's short name, as on the activation screen's car picture.
QString WheelName(int position) {
    switch (position) {
        case 0:
            return QCoreApplication::translate("ServiceReport", "LF");
        case 1:
            return QCoreApplication::translate("ServiceReport", "RF");
        case 2:
            return QCoreApplication::translate("ServiceReport", "RR");
        case 3:
            return QCoreApplication::translate("ServiceReport", "LR");
        case 4:
            return QCoreApplication::translate("ServiceReport", "SP");
        case 5:
            return QCoreApplication::translate("ServiceReport", "RRO");
        case 6:
            return QCoreApplication::translate("ServiceReport", "LRO");
        default:
            return QString::number(position);
    }
}

QString MethodName(ProgramMethod method) {
    switch (method) {
        case ProgramMethod::Typed:
            return QCoreApplication::translate("ServiceReport", "Typed");
        case ProgramMethod::Copied:
            return QCoreApplication::translate("ServiceReport", "Copied");
        case ProgramMethod::Created:
            return QCoreApplication::translate("ServiceReport", "Created");
    }
    return QString();
}

// "NA" and blanks are no value: empty.
QString Value(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed == QLatin1String("NA") ? QString() : trimmed;
}

// "315", "315MHz" and "315 MHz" all print as "315 MHz"; any other text as it is.
QString FrequencyText(const QString& text) {
    static const QRegularExpression kMegahertz(QStringLiteral("^(\\d+(?:\\.\\d+)?)\\s*(?:MHz)?$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString value = Value(text);
    const QRegularExpressionMatch match = kMegahertz.match(value);
    return match.hasMatch() ? match.captured(1) + QStringLiteral(" MHz") : value;
}

QString BatteryText(const QString& text) {
    const QString value = Value(text);
    if (value.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0) {
        return QCoreApplication::translate("ServiceReport", "OK");
    }
    if (value.compare(QLatin1String("Low"), Qt::CaseInsensitive) == 0) {
        return QCoreApplication::translate("ServiceReport", "Low");
    }
    return value;
}

ServiceReport::Values ValuesOf(const WheelReading& wheel, const ReportUnits& units) {
    ServiceReport::Values values;
    values.answered = wheel.answered ? QCoreApplication::translate("ServiceReport", "Yes")
                                     : QCoreApplication::translate("ServiceReport", "No");
    if (wheel.answered) values.sensorId = SensorIdInFormat(wheel.sensorId.trimmed(), units.idFormat);
    values.pressure = PressureInUnit(Value(wheel.pressure), units.pressureUnit);
    values.temperature = TemperatureInUnit(Value(wheel.temperature), units.temperatureUnit);
    values.battery = BatteryText(wheel.battery);
    values.frequency = FrequencyText(wheel.frequency);
    values.pressureAlarm = wheel.pressureAlarm && !values.pressure.isEmpty();
    values.batteryLow = wheel.batteryLow;
    return values;
}

const WheelReading* WheelAt(const Reading& reading, int position) {
    for (const WheelReading& wheel : reading.wheels) {
        if (wheel.position == position) return &wheel;
    }
    return nullptr;
}

QString PressureUnitName(int unit) {
    switch (unit) {
        case SensorUnit::kPressureUnitPsi:
            return QStringLiteral("psi");
        case SensorUnit::kPressureUnitBar:
            return QStringLiteral("bar");
        default:
            return QStringLiteral("kPa");
    }
}

// Characters no file system takes in a name, and control characters, become
// "_"; runs of blanks one space; dots and spaces trimmed from both ends (a
// name of dots alone is a folder); the length capped.
QString FileNamePart(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c)) {
            out += QLatin1Char('_');
        } else {
            out += c.isSpace() ? QChar(QLatin1Char(' ')) : c;
        }
    }
    out = out.simplified();
    int start = 0;
    int end = out.size();
    while (start < end && (out[start] == QLatin1Char('.') || out[start] == QLatin1Char(' '))) ++start;
    while (end > start && (out[end - 1] == QLatin1Char('.') || out[end - 1] == QLatin1Char(' '))) --end;
    out = out.mid(start, end - start);
    if (out.size() > kMaxNamePartLength) {
        int cut = kMaxNamePartLength;
        if (out.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
        out = out.left(cut);
        while (out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char(' '))) out.chop(1);
    }
    return out;
}

}  // namespace

bool WheelReading::operator==(const WheelReading& other) const {
    return position == other.position && answered == other.answered && sensorId == other.sensorId &&
           pressure == other.pressure && temperature == other.temperature && battery == other.battery &&
           frequency == other.frequency && pressureAlarm == other.pressureAlarm &&
           batteryLow == other.batteryLow;
}

QString SalesAreaName(const QString& code) {
    static const std::map<QString, const char*> kNames = {
        {QStringLiteral("104000000"), QT_TRANSLATE_NOOP("ServiceReport", "USA")},
        {QStringLiteral("105000000"), QT_TRANSLATE_NOOP("ServiceReport", "Europe")},
        {QStringLiteral("106000000"), QT_TRANSLATE_NOOP("ServiceReport", "Australia")},
        {QStringLiteral("107000000"), QT_TRANSLATE_NOOP("ServiceReport", "Korea")},
        {QStringLiteral("108000000"), QT_TRANSLATE_NOOP("ServiceReport", "Japan")},
        {QStringLiteral("109000000"), QT_TRANSLATE_NOOP("ServiceReport", "China")},
    };
    const auto found = kNames.find(code.trimmed());
    return found == kNames.end() ? code : QCoreApplication::translate("ServiceReport", found->second);
}

bool ReadStoredRecord(const QString& recordJson, Reading* reading,
                      std::vector<ProgrammedSensor>* programmed) {
    rapidjson::Document document;
    const QByteArray utf8 = recordJson.toUtf8();
    document.Parse(utf8.constData(), static_cast<size_t>(utf8.size()));
    if (document.HasParseError() || !document.IsObject()) return false;
    const auto results = document.FindMember("ActivateResult");
    if (results == document.MemberEnd() || !results->value.IsArray()) return false;

    std::array<WheelReading, kWheelPositions> wheels;
    std::array<bool, kWheelPositions> seen{};
    std::vector<ProgrammedSensor> ids;
    for (const rapidjson::Value& element : results->value.GetArray()) {
        if (!element.IsObject()) continue;
        const int position = MemberInt(element, "Pos", -1);
        if (position < 0 || position >= kWheelPositions) continue;
        WheelReading& wheel = wheels[static_cast<std::size_t>(position)];
        wheel.position = position;
        wheel.sensorId = MemberText(element, "ActivateId").trimmed();
        wheel.answered = !wheel.sensorId.isEmpty();
        wheel.pressure = MemberText(element, "SensorPress");
        wheel.temperature = MemberText(element, "SensorTemperature");
        wheel.battery = MemberText(element, "Battery");
        wheel.frequency = MemberText(element, "SensorFreq");
        wheel.pressureAlarm = MemberInt(element, "PressureType", 0) == kFlagged;
        wheel.batteryLow = MemberInt(element, "BatteryType", 0) == kFlagged;
        seen[static_cast<std::size_t>(position)] = true;
        // A later element of the same position replaces the earlier one's IDs.
        ids.erase(std::remove_if(ids.begin(), ids.end(),
                                 [position](const ProgrammedSensor& p) { return p.position == position; }),
                  ids.end());
        const QString manual = MemberText(element, "ProgramId_Manual").trimmed();
        const QString clone = MemberText(element, "ProgramId_Clone").trimmed();
        if (!manual.isEmpty()) ids.push_back({position, manual, ProgramMethod::Typed});
        if (!clone.isEmpty()) ids.push_back({position, clone, ProgramMethod::Copied});
    }

    Reading read;
    for (int position = 0; position < kWheelPositions; ++position) {
        WheelReading& wheel = wheels[static_cast<std::size_t>(position)];
        if (position >= kAlwaysPresentPositions &&
            !(seen[static_cast<std::size_t>(position)] && wheel.answered)) {
            continue;
        }
        wheel.position = position;
        read.wheels.push_back(wheel);
    }
    std::sort(ids.begin(), ids.end(),
              [](const ProgrammedSensor& a, const ProgrammedSensor& b) { return a.position < b.position; });
    if (reading != nullptr) *reading = read;
    if (programmed != nullptr) *programmed = ids;
    return true;
}

QString StoredRecordKey(const QString& visualId) {
    const QStringList parts = visualId.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3) return QString();
    static const QRegularExpression kNumber(QStringLiteral("^\\d{1,18}$"));
    QString key = QStringLiteral("N");
    for (const QString& part : parts) {
        if (!kNumber.match(part).hasMatch()) return QString();
        key += part;
    }
    return key;
}

ReportRequest RequestFromPreferences() {
    using namespace PreferenceKeys;
    ReportRequest request;
    request.shop.name = GetPreferenceString(QLatin1String(kReportShopName), QString());
    request.shop.address = GetPreferenceString(QLatin1String(kReportShopAddress), QString());
    request.shop.telephone = GetPreferenceString(QLatin1String(kReportShopPhone), QString());
    request.shop.logoPath = GetPreferenceString(QLatin1String(kReportShopLogo), QString());
    request.shop.technician = GetPreferenceString(QLatin1String(kReportTechnician), QString());
    request.units.idFormat = GetPreferenceInt(QLatin1String(kSensorIdFormat), kDefaultSensorIdFormatInViews);
    request.units.pressureUnit = GetPreferenceInt(QLatin1String(kPressureUnit), kDefaultPressureUnit);
    request.units.temperatureUnit =
        GetPreferenceInt(QLatin1String(kTemperatureUnit), kDefaultTemperatureUnit);
    request.when = QDateTime::currentDateTime();
    return request;
}

ServiceReport BuildReport(const ReportRequest& request) {
    ServiceReport sheet;
    const ReportUnits& units = request.units;
    sheet.title = QCoreApplication::translate("ServiceReport", "Tire pressure sensor service report");
    sheet.shopName = request.shop.name.trimmed();
    for (const QString& line : request.shop.address.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        if (!line.trimmed().isEmpty()) sheet.shopLines << line.trimmed();
    }
    if (!request.shop.telephone.trimmed().isEmpty()) {
        sheet.shopLines
            << QCoreApplication::translate("ServiceReport", "Tel. %1").arg(request.shop.telephone.trimmed());
    }
    sheet.logoPath = request.shop.logoPath.trimmed();
    const QString when = request.when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    sheet.header = {
        {QCoreApplication::translate("ServiceReport", "Date"), when},
        {QCoreApplication::translate("ServiceReport", "Technician"), request.shop.technician.trimmed()}};

    const VehicleIdentity& vehicle = request.vehicle;
    sheet.oe = vehicle.oe;
    sheet.vehicle = {
        {QCoreApplication::translate("ServiceReport", "Make"), vehicle.make.trimmed()},
        {QCoreApplication::translate("ServiceReport", "Model"), vehicle.model.trimmed()},
        {QCoreApplication::translate("ServiceReport", "Year"), vehicle.year.trimmed()},
        {QCoreApplication::translate("ServiceReport", "Sales area"), vehicle.salesArea.trimmed()},
        {QCoreApplication::translate("ServiceReport", "OE part"), vehicle.oePart.trimmed()},
        {QCoreApplication::translate("ServiceReport", "VIN / plate"), request.vehicleNote.trimmed()}};

    sheet.beforeAndAfter = request.readings.size() > 1;
    const bool decimal = units.idFormat == SensorUnit::kIdFormatDecimal;
    sheet.valueLabels << (decimal ? QCoreApplication::translate("ServiceReport", "Sensor ID (DEC)")
                                  : QCoreApplication::translate("ServiceReport", "Sensor ID (HEX)"))
                      << QCoreApplication::translate("ServiceReport", "Pressure (%1)")
                             .arg(PressureUnitName(units.pressureUnit))
                      << QCoreApplication::translate("ServiceReport", "Temperature (%1)")
                             .arg(units.temperatureUnit == SensorUnit::kTemperatureUnitFahrenheit
                                      ? QStringLiteral("\u00B0F")
                                      : QStringLiteral("\u00B0C"))
                      << QCoreApplication::translate("ServiceReport", "Battery")
                      << QCoreApplication::translate("ServiceReport", "Frequency")
                      << QCoreApplication::translate("ServiceReport", "Answered");

    // The wheels in the car's layout order: the last reading's, then any only
    // the first reading has, then wheels only programmed.
    std::vector<int> positions;
    auto addPosition = [&positions](int position) {
        if (position < 0 || position >= kWheelPositions) return;
        if (std::find(positions.begin(), positions.end(), position) == positions.end())
            positions.push_back(position);
    };
    if (!request.readings.empty()) {
        for (const WheelReading& wheel : request.readings.back().wheels) addPosition(wheel.position);
        for (const WheelReading& wheel : request.readings.front().wheels) addPosition(wheel.position);
    }
    std::vector<int> programmedOnly;
    for (const ProgrammedSensor& sensor : request.programmed) {
        if (sensor.position >= 0 && sensor.position < kWheelPositions &&
            std::find(positions.begin(), positions.end(), sensor.position) == positions.end()) {
            programmedOnly.push_back(sensor.position);
        }
    }
    std::sort(programmedOnly.begin(), programmedOnly.end());
    for (int position : programmedOnly) addPosition(position);

    for (int position : positions) {
        ServiceReport::Row row;
        row.wheel = WheelName(position);
        if (!request.readings.empty()) {
            const WheelReading* first = WheelAt(request.readings.front(), position);
            const WheelReading* last = WheelAt(request.readings.back(), position);
            if (first != nullptr) row.before = ValuesOf(*first, units);
            if (last != nullptr) row.after = ValuesOf(*last, units);
        }
        // The wheel holds the sensor programmed last.
        for (const ProgrammedSensor& sensor : request.programmed) {
            if (sensor.position != position || sensor.sensorId.trimmed().isEmpty()) continue;
            row.programmedId = SensorIdInFormat(sensor.sensorId.trimmed(), units.idFormat);
            row.method = MethodName(sensor.method);
        }
        sheet.rows.push_back(row);
    }
    for (const ProgrammedSensor& sensor : request.programmed) {
        if (sensor.position >= 0 && sensor.position < kWheelPositions) continue;
        if (sensor.sensorId.trimmed().isEmpty()) continue;
        sheet.created.push_back(
            {MethodName(sensor.method), SensorIdInFormat(sensor.sensorId.trimmed(), units.idFormat)});
    }

    if (request.readings.empty())
        sheet.noReadingText =
            QCoreApplication::translate("ServiceReport", "No sensor was read in this diagnosis.");
    sheet.signatureLabel = QCoreApplication::translate("ServiceReport", "Technician's signature");
    sheet.footer = QCoreApplication::translate("ServiceReport", "Written by QLM4800 on %1").arg(when);
    sheet.flaggedText = QCoreApplication::translate(
        "ServiceReport", "! The tool flagged this value: pressure out of range or battery low.");
    sheet.beforeText = QCoreApplication::translate("ServiceReport", "Before");
    sheet.afterText = QCoreApplication::translate("ServiceReport", "After");
    sheet.wheelLabel = QCoreApplication::translate("ServiceReport", "Wheel");
    sheet.readingLabel = QCoreApplication::translate("ServiceReport", "Reading");
    sheet.programmedIdLabel = QCoreApplication::translate("ServiceReport", "Programmed ID");
    sheet.methodLabel = QCoreApplication::translate("ServiceReport", "Method");
    sheet.createdTitle = QCoreApplication::translate("ServiceReport", "Sensors created by the tool");
    sheet.vehicleTitle = QCoreApplication::translate("ServiceReport", "Vehicle");
    sheet.sensorsTitle = QCoreApplication::translate("ServiceReport", "Sensors");
    return sheet;
}

QString ReportBaseName(const QDateTime& when, const VehicleIdentity& vehicle) {
    QStringList words;
    if (vehicle.oe) {
        words << vehicle.make << vehicle.oePart;
    } else {
        words << vehicle.make << vehicle.model << vehicle.year;
    }
    words.removeAll(QString());
    const QString name = FileNamePart(words.join(QLatin1Char(' ')));
    const QString stamp = when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return name.isEmpty() ? stamp : stamp + QLatin1Char(' ') + name;
}

}  // namespace report
