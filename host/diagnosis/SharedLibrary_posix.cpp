/*
 * Implements SharedLibrary with dlopen, dlsym and dlclose. Each failure stores dlerror's text in
 * lastError_, or a fixed message when it has none. A successful Load clears lastError_.
 */
#include "SharedLibrary.h"

#include <dlfcn.h>

bool SharedLibrary::Load(const std::filesystem::path& path) {
    // A second Load without an Unload is refused, so the first handle is never replaced or lost.
    if (handle_ != nullptr) {
        lastError_ = "a library is already loaded";
        return false;
    }
    // RTLD_LOCAL keeps the module's symbols out of the global namespace, so a
    // reload after unloading starts from fresh module-wide state.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* error = dlerror();
        lastError_ = error != nullptr ? error : "dlopen failed";
        return false;
    }
    lastError_.clear();
    return true;
}

void* SharedLibrary::Resolve(const char* name) {
    if (handle_ == nullptr) {
        lastError_ = "no library loaded";
        return nullptr;
    }
    dlerror();  // clear an older error
    void* symbol = dlsym(handle_, name);
    // Because of the earlier dlerror call, any text read here belongs to this dlsym alone.
    if (symbol == nullptr) {
        const char* error = dlerror();
        lastError_ = error != nullptr ? error : std::string("symbol not found: ") + name;
    }
    return symbol;
}

bool SharedLibrary::Unload() {
    if (handle_ == nullptr) {
        lastError_ = "no library loaded";
        return false;
    }
    const bool ok = dlclose(handle_) == 0;
    if (!ok) {
        const char* error = dlerror();
        lastError_ = error != nullptr ? error : "dlclose failed";
    }
    // The handle is dropped even when dlclose fails, so IsLoaded turns false and a later Load is
    // allowed.
    handle_ = nullptr;
    return ok;
}

const char* SharedLibrary::Extension() { return ".so"; }
