/*
 * Implements SharedLibrary with LoadLibraryW, GetProcAddress and FreeLibrary. Each failure is
 * described by ErrorText, which reads GetLastError as its first step. A successful Load clears
 * lastError_.
 */
#include "SharedLibrary.h"

#include <climits>

#include <windows.h>

namespace {

// Converts in two passes: the first asks for the byte count, the second fills a buffer of exactly
// that size. Empty text, or text longer than an int can count, gives an empty string.
std::string Utf8(const std::wstring& text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return std::string();
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::string();
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

// What failed (a path or a symbol name, in UTF-8), the system's error code,
// which the host logs, and the system's words for it.
std::string ErrorText(const std::string& subject) {
    // Read first, before FormatMessageW can change the thread's last error.
    const DWORD code = GetLastError();
    std::string text = subject + ": error " + std::to_string(code);
    wchar_t* message = nullptr;
    // ALLOCATE_BUFFER makes the system allocate the text, so the address of message goes in, cast
    // to wchar_t*, and LocalFree releases it below. Language 0 lets the system choose.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    if (length > 0 && message != nullptr) {
        std::wstring words(message, length);
        // System messages end in a line break; trailing CR, LF and spaces are cut so that the
        // words sit cleanly inside the parentheses.
        while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ')) {
            words.pop_back();
        }
        if (!words.empty()) text += " (" + Utf8(words) + ")";
    }
    // Freed whenever the system set it, even when the length came back 0.
    if (message != nullptr) LocalFree(message);
    return text;
}

}  // namespace

bool SharedLibrary::Load(const std::filesystem::path& path) {
    // As on POSIX, a loaded handle is never replaced by a second Load.
    if (handle_ != nullptr) {
        lastError_ = "a library is already loaded";
        return false;
    }
    // The path is wide already: no code page stands between it and the
    // loader. The loader wants backslashes; the module's paths are built with "/".
    std::filesystem::path native = path;
    native.make_preferred();
    handle_ = reinterpret_cast<void*>(LoadLibraryW(native.c_str()));
    if (handle_ == nullptr) {
        // The error names the path as the caller gave it, with its original slashes, not the
        // preferred form.
        lastError_ = ErrorText(Utf8(path.wstring()));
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
    if (symbol == nullptr) lastError_ = ErrorText(name);
    return reinterpret_cast<void*>(symbol);
}

bool SharedLibrary::Unload() {
    if (handle_ == nullptr) {
        lastError_ = "no library loaded";
        return false;
    }
    const bool ok = FreeLibrary(static_cast<HMODULE>(handle_)) != 0;
    if (!ok) lastError_ = ErrorText("FreeLibrary");
    // Cleared even when FreeLibrary fails, so a later Load is allowed.
    handle_ = nullptr;
    return ok;
}

const char* SharedLibrary::Extension() { return ".dll"; }
