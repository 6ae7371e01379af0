// The built QLMVehicle_Release, loaded the way the host loads it: by path,
// with its two entry points looked up by name.
#pragma once

#include "VehicleInterfaces.h"

#include <dlfcn.h>

class LoadedModule {
public:
    explicit LoadedModule(const char* path = QLM_MODULE_LIBRARY) {
        handle_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) return;
        main = reinterpret_cast<QLMMainFunction>(dlsym(handle_, kQLMMainSymbol));
        unload = reinterpret_cast<QLMUnloadFunction>(dlsym(handle_, kQLMUnloadSymbol));
    }
    ~LoadedModule() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    bool loaded() const { return handle_ != nullptr && main != nullptr && unload != nullptr; }
    void* handle() const { return handle_; }

    QLMMainFunction main = nullptr;
    QLMUnloadFunction unload = nullptr;

private:
    void* handle_ = nullptr;
};
