#include "ScrambledJson.h"

#include "SystemPath.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// A RapidJSON input stream over a scrambled file: it reads the file a chunk
// at a time and unscrambles each chunk as it arrives, so the whole file is
// never held in memory besides the document. Like every RapidJSON stream it
// answers '\0' at the end, which is also where a zero byte in the text
// ends it.
class ScrambledFileStream {
public:
    using Ch = char;

    ScrambledFileStream(std::FILE* file, const scramble::KeyTable& key) : file_(file), key_(key) { Refill(); }

    Ch Peek() const { return static_cast<Ch>(*current_); }
    Ch Take() {
        const Ch c = static_cast<Ch>(*current_);
        Advance();
        return c;
    }
    std::size_t Tell() const { return consumed_ + static_cast<std::size_t>(current_ - buffer_); }
    bool ReadFailed() const { return readFailed_; }

    // Reading only; RapidJSON's stream concept asks for these.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

private:
    static constexpr std::size_t kChunkBytes = kScrambledReadChunkBytes;
    static_assert(kChunkBytes % scramble::kKeyLength == 0, "every chunk must start at key byte 0");

    void Advance() {
        if (current_ < last_) {
            ++current_;
        } else if (!atEnd_) {
            consumed_ += filled_;
            Refill();
        }
    }

    void Refill() {
        filled_ = std::fread(buffer_, 1, kChunkBytes, file_);
        if (filled_ < kChunkBytes && std::ferror(file_) != 0) readFailed_ = true;
        scramble::XorWithKey(buffer_, filled_, key_);
        current_ = buffer_;
        if (filled_ < kChunkBytes) {
            buffer_[filled_] = 0;  // the end marker; the buffer has room for it
            last_ = buffer_ + filled_;
            atEnd_ = true;
        } else {
            last_ = buffer_ + filled_ - 1;
        }
    }

    std::FILE* file_;
    const scramble::KeyTable& key_;
    uint8_t buffer_[kChunkBytes + 1];
    std::size_t filled_ = 0;
    std::size_t consumed_ = 0;
    uint8_t* current_ = buffer_;
    uint8_t* last_ = buffer_;
    bool atEnd_ = false;
    bool readFailed_ = false;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ReadScrambledJson(const std::string& path, const scramble::KeyTable& key,
                       rapidjson::Document& document) {
    document.SetNull();
    std::unique_ptr<std::FILE, FileCloser> file(OpenFileForReading(path));
    if (!file) return false;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long length = std::ftell(file.get());
    if (length < 0 || static_cast<unsigned long>(length) > kMaxDataFileBytes) return false;
    if (std::fseek(file.get(), 0, SEEK_SET) != 0) return false;

    auto stream = std::make_unique<ScrambledFileStream>(file.get(), key);
    rapidjson::Document parsed;
    parsed.ParseStream<rapidjson::kParseIterativeFlag>(*stream);
    if (parsed.HasParseError() || stream->ReadFailed()) return false;
    document.Swap(parsed);
    return true;
}
