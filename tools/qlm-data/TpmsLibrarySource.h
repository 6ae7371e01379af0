// The readable sources of the TPMS library: a manifest that names each entry
// and the file it is made from.
//
// manifest.json:
//   {"entries": [
//     {"name": "LfSendCfg\\LF_125K_A.cfg", "file": "lf/LF_125K_A.cfg"},
//     {"name": "TpmsBin\\FXTH87\\FW_SENSOR_A.bin", "file": "images/FW_SENSOR_A.hex"},
//     {"name": "Notes", "file": "notes.bin", "raw": true}
//   ]}
//   "name"  the stored entry name; the module looks it up without its extension
//   "file"  the source, relative to the manifest's folder:
//             LF and RF entries  the readable text, every line ending in a line feed
//                                (the packer adds the filler bytes)
//             image entries      a hex dump of the image and its information block
//                                (KstArchive::ReadImageSource; the packer builds the frame)
//             other entries      the stored bytes
//   "raw"   optional; true stores the file's bytes as they are, whatever the family
// The entries are stored in the order of the manifest.
#pragma once

#include <string>
#include <vector>

#include "KstArchive.h"

class TpmsLibrarySource {
public:
    // Reads the manifest and every source it names; false when any is faulty.
    bool Load(const std::string& manifestPath);
    const std::vector<KstArchive::Entry>& Entries() const { return entries_; }
    const std::vector<std::string>& Errors() const { return errors_; }

    // Writes the sources of a library file into dir: manifest.json and one file
    // per entry, so that packing the manifest gives the same file again.
    static bool Unpack(const std::string& fileBytes, const std::string& dir,
                       std::vector<std::string>& errors);

private:
    void Error(const std::string& file, const std::string& message);

    std::vector<KstArchive::Entry> entries_;
    std::vector<std::string> errors_;
};
