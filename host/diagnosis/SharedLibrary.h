// Loading the vehicle module at run time.
//
// A thin layer over the platform's library loader: dlopen/dlsym/dlclose here,
// LoadLibraryW/GetProcAddress/FreeLibrary on Windows. The library stays loaded
// until Unload is called; destroying the object does not unload it, because
// the module must stay in memory when its unload entry point is missing.
#pragma once

#include <filesystem>
#include <string>

class SharedLibrary {
public:
    SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library at path, in the platform's own form (wide characters
    // on Windows, the file system's bytes elsewhere), so that any folder name
    // reaches the loader unchanged. False when it cannot be loaded; LastError
    // tells why.
    bool Load(const std::filesystem::path& path);
    // The address of an exported symbol; null when missing (LastError tells why).
    void* Resolve(const char* name);
    // Unloads the library; false when nothing was loaded or the loader refused.
    bool Unload();
    bool IsLoaded() const { return handle_ != nullptr; }
    // The platform's error text (or code) of the last failed call.
    const std::string& LastError() const { return lastError_; }

    // The file name extension of a shared library on this platform, with its dot.
    static const char* Extension();

private:
    void* handle_ = nullptr;
    std::string lastError_;
};

// The module library under a vehicle data directory:
// vehicleRoot + "/TPMS/QLMVehicle_Release" + the platform's extension.
std::string ModuleLibraryPath(const std::string& vehicleRoot);
