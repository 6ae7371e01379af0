/*
 * Reads, writes and lists files for the data tool, reporting failures as text instead of throwing.
 * Every filesystem call takes an error_code, so no path throws on its own. Writes go to a
 * temporary file beside the target, which is then renamed over it. ListFiles sorts its result so
 * callers see the same order on every run.
 */
#include "FileIO.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace fileio {

bool ReadFile(const std::string& path, std::string& bytes, std::string& error) {
    std::error_code ec;
    // A directory or a missing path is rejected here, so both give the same "cannot open" message.
    if (!fs::is_regular_file(path, ec)) {
        error = "cannot open " + path;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets eofbit and failbit, so only badbit marks a real read error.
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error) {
    std::string existing;
    std::string ignored;
    // Identical content returns early without touching the file. Any read error only means the
    // file gets rewritten.
    if (IsRegularFile(path) && ReadFile(path, existing, ignored) && existing == bytes) return true;

    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            error = "cannot create folder " + target.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    // The process id in the name keeps two tool runs from sharing one temporary file, and the same
    // folder keeps the rename on one filesystem.
    const std::string temp = path + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temp;
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + temp;
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    // The block above has closed the stream, so the temporary file is complete before the rename
    // replaces the target.
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot rename " + temp + " to " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::vector<std::string> ListFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return names;
    // An iteration error ends the listing quietly with what was gathered so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Entries whose type cannot be read count as not regular and are left out.
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace fileio
