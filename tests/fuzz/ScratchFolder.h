// A temporary folder of the fuzz target's own, made on first use and removed
// when the process ends: the data files a target reads are written there
// once, not for every input.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// name: the start of the folder's name under the temporary directory.
inline const std::string& ScratchFolder(const char* name) {
    static const std::string* folder = [name] {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return new std::string(pattern);  // kept until the exit handler below has run
    }();
    static const bool cleanup = std::atexit([] {
                                    std::error_code error;
                                    std::filesystem::remove_all(*folder, error);
                                }) == 0;
    (void)cleanup;
    return *folder;
}
