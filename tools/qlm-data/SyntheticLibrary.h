// Plausible TPMS library entries made up from a few numbers, for synthetic data
// sets, tests and benchmarks. The same arguments always give the same bytes.
//
// The information block of a made-up image (the device's business; this is the
// layout the sample library uses too):
//   0   6  "FXTH87", the sensor family
//   6   2  image length, big-endian
//   8   1  band: 1 = 315 MHz, 2 = 433 MHz
//   9   1  image format, 1
//   10  4  32-bit sum of the image bytes, big-endian
//   14  4  build date as BCD digits, yyyymmdd
//   18  14 zeros
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "KstArchive.h"

namespace syntheticlibrary {

// Readable LF trigger settings; patternBytes numbers in the trigger pattern.
std::string LfText(unsigned variant, std::size_t patternBytes = 24);
// Readable RF reception settings with every key the device record carries.
std::string RfText(unsigned variant);
// An image of length bytes and its information block.
std::string Image(std::size_t length, unsigned seed);
std::string ImageInfo(const std::string& image, unsigned band);

// Entries "LfSendCfg\<lf>.cfg", "RfRecCfg\<rf>" and "TpmsBin\FXTH87\<fw>.bin"
// (images of imageBytes bytes), in that order.
std::vector<KstArchive::Entry> Entries(const std::vector<std::string>& lfNames,
                                       const std::vector<std::string>& rfNames,
                                       const std::vector<std::string>& firmwareNames, std::size_t imageBytes);

}  // namespace syntheticlibrary
