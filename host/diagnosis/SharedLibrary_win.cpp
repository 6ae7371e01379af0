#include "SharedLibrary.h"

#include <windows.h>

namespace {

std::string ErrorCodeText() { return "error " + std::to_string(GetLastError()); }

}  // namespace

bool SharedLibrary::Load(const std::filesystem::path& path) {
    if (handle_ != nullptr) {
        lastError_ = "a library is already loaded";
        return false;
    }
    // The path is wide already: no code page stands between it and the loader.
    handle_ = reinterpret_cast<void*>(LoadLibraryW(path.c_str()));
    if (handle_ == nullptr) {
        lastError_ = ErrorCodeText();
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
    FARPROC symbol = GetProcAddress(static_cast<HMODULE>(handle_), name);
    if (symbol == nullptr) lastError_ = ErrorCodeText();
    return reinterpret_cast<void*>(symbol);
}

bool SharedLibrary::Unload() {
    if (handle_ == nullptr) {
        lastError_ = "no library loaded";
        return false;
    }
    const bool ok = FreeLibrary(static_cast<HMODULE>(handle_)) != 0;
    if (!ok) lastError_ = ErrorCodeText();
    handle_ = nullptr;
    return ok;
}

const char* SharedLibrary::Extension() { return ".dll"; }
