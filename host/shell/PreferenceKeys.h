// Every preference key of "/Data/Preference.ini", spelled as stored.
//
// A key is a path: the part between the first and the second slash is the
// INI section, the rest the key inside it ("/setup/pressure_unit" is
// "pressure_unit" under "[setup]"). Read and write them only through the
// accessors in Preferences.h, each call with its own default.
#pragma once

namespace PreferenceKeys {

// Toolkit language number (QLocale::Language); 31 is English.
inline constexpr char kCurrentLanguageType[] = "/setup/current_language_type";
// Toolkit country number (QLocale::Country); 225 is the United States.
inline constexpr char kCurrentCountryType[] = "/setup/current_country_type";
// 0 decimal, 1 hexadecimal. The sensor views default to 1, the settings page to 0.
inline constexpr char kSensorIdFormat[] = "/setup/sensor_id_format";
// 0 kPa, 1 psi, 2 bar.
inline constexpr char kPressureUnit[] = "/setup/pressure_unit";
// 0 degrees Celsius, 1 degrees Fahrenheit.
inline constexpr char kTemperatureUnit[] = "/setup/temperature_unit";
// Version texts the device reports on connection.
inline constexpr char kBootVersion[] = "/about/boot_version";
inline constexpr char kFirmwareVersion[] = "/about/firmware_version";
// Run-time flags; the home window clears both when it is created.
inline constexpr char kInDiagnosis[] = "/dianosis/in_dianosis";
inline constexpr char kInUpgrade[] = "/upgrade/in_upgrade";

// The update service: its address (empty: the maker's address of OEM.ini),
// the token prefix it expects (empty: the one the build was given) and the
// path of its public key file (empty: the key built into the resources).
inline constexpr char kUpdateServiceUrl[] = "/upgrade/service_url";
inline constexpr char kUpdateTokenPrefix[] = "/upgrade/token_prefix";
inline constexpr char kUpdatePublicKey[] = "/upgrade/public_key";

// The service report's shop details and the technician who signs it
// (texts; the address may hold several lines; the logo is a picture file).
inline constexpr char kReportShopName[] = "/report/shop_name";
inline constexpr char kReportShopAddress[] = "/report/shop_address";
inline constexpr char kReportShopPhone[] = "/report/shop_phone";
inline constexpr char kReportShopLogo[] = "/report/shop_logo";
inline constexpr char kReportTechnician[] = "/report/technician";

inline constexpr int kDefaultLanguageType = 31;
inline constexpr int kDefaultCountryType = 225;
inline constexpr int kDefaultPressureUnit = 0;
inline constexpr int kDefaultTemperatureUnit = 0;
inline constexpr int kDefaultSensorIdFormatInViews = 1;
inline constexpr int kDefaultSensorIdFormatInSettings = 0;

}  // namespace PreferenceKeys
