#include "SharedLibrary.h"

#include <windows.h>

namespace {

// The loader takes wide paths; the path arrives in the system's ANSI code page.
constexpr int kWidePathCapacity = 1024;

std::string ErrorCodeText() { return "error " + std::to_string(GetLastError()); }

}  // namespace

bool SharedLibrary::Load(const std::string& path) {
    if (handle_ != nullptr) {
        lastError_ = "a library is already loaded";
        return false;
    }
    wchar_t widePath[kWidePathCapacity] = {};
    if (MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, kWidePathCapacity) == 0) {
        lastError_ = ErrorCodeText();
        return false;
    }
    handle_ = reinterpret_cast<void*>(LoadLibraryW(widePath));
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
