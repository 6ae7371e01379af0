// The rules of the vehicle identification number (VIN) as the VIN lookup uses them.
//
// A VIN has 17 characters from an alphabet of the digits and the capitals
// without I, O and Q (they read like 1 and 0). The positions that matter here,
// counted from 1:
//   1-3   world manufacturer identifier: names the maker (VinTable.h)
//   4-8   vehicle descriptor: the maker's model code
//   7     in areas that use it, tells the 30-year cycle of position 10:
//         a digit for 1980-2009, a letter for 2010-2039
//   9     check digit, where the area uses one: 0-9 or X (below)
//   10    model year code, repeating every 30 years (kYearCodes)
//   11-17 plant and serial number (not used)
//
// Check digit: every character gets a value (digits their own, letters by
// the table in CharacterValue), each value is multiplied by the weight of its
// position (8 7 6 5 4 3 2 10 0 9 8 7 6 5 4 3 2), the sum is taken modulo 11,
// and a remainder of 10 is written X.
//
// What a scanner or a technician types is normalised first: upper case,
// blanks and dashes dropped. Everything else is kept, so that a wrong
// character is refused rather than silently dropped.
#pragma once

#include <cstddef>
#include <string>

namespace vin {

constexpr std::size_t kLength = 17;

// The characters a VIN is made of, in the order the entry mask lists them.
constexpr char kAlphabet[] = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";

// Model year codes of position 10: index i is 1980 + i and 2010 + i.
constexpr char kYearCodes[] = "ABCDEFGHJKLMNPRSTVWXY123456789";
constexpr int kFirstCycleStart = 1980;
constexpr int kCycleYears = 30;

// Position (from 0) of the pieces named above.
constexpr std::size_t kManufacturerLength = 3;
constexpr std::size_t kDescriptorStart = 3;
constexpr std::size_t kDescriptorLength = 5;
constexpr std::size_t kCyclePosition = 6;
constexpr std::size_t kCheckPosition = 8;
constexpr std::size_t kYearPosition = 9;

enum class Fault {
    None,
    Length,      // not 17 characters after normalising
    Character,   // a character outside kAlphabet
    CheckDigit,  // position 9 does not fit the others
};

// Upper case, with blanks (space, tab, line ends) and dashes removed.
std::string Normalise(const std::string& typed);

bool IsVinCharacter(char c);

// The first fault of a normalised VIN, in the order length, characters, check digit.
Fault Check(const std::string& vin, bool useCheckDigit);

// The check digit a 17-character VIN of kAlphabet should carry: '0'-'9' or 'X'.
char CheckDigitOf(const std::string& vin);

// The two model years a year code can mean, 30 years apart; false when the
// character is no year code.
bool YearsOfCode(char code, int& earlier, int& later);

// The years a model-year node's text covers: "2018" or a range "2018-2021"
// (blanks around the dash allowed); anything after them, such as
// " (facelift)", is ignored. False when the text starts with no year.
bool YearSpan(const std::string& text, int& first, int& last);

}  // namespace vin
