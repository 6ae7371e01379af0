// The firmware file: the data tool's writer (pack-firmware), the host's
// reader and check, the chunks, and the version text of the device.
#include "FirmwareFixtures.h"
#include "TestSupport.h"
#include "UpgradeManager.h"

#include "TempAppDir.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <sstream>

using namespace firmwarefixtures;

namespace {

// Checks the CRC against the standard CRC-32 check value for "123456789", then loads a file around
// that image and expects a trace line giving 0xCBF43926 in decimal (3421780262) beside the hex
// text of the stored field, "2639f4cb", which is the same value byte-reversed.
TEST(FirmwareFile, CrcIsTheCommonOneAndIsLoggedWithTheStoredField) {
    const QByteArray image("123456789");
    EXPECT_EQ(crc::Crc32(reinterpret_cast<const uint8_t*>(image.constData()), 9), 0xCBF43926u);

    testsupport::TraceCapture trace;
    // An empty path is enough here, because LoadData takes the bytes directly and never opens a
    // file.
    UpgradeManager manager{QString()};
    ASSERT_TRUE(manager.LoadData(File(image)));
    EXPECT_TRUE(trace.Messages().contains(QStringLiteral("crc32:3421780262 2639f4cb")))
        << trace.Messages().join(QLatin1Char('\n')).toStdString();
}

// One table row per file: what LoadData should return and, after that load, the fields, the image
// length, the chunk count and the size of the last chunk.
struct FileCase {
    const char* name;
    QByteArray file;
    bool valid;
    QString model;
    QString version;
    int imageLength;
    int chunkCount;
    int lastChunk;
};

// Flips the lowest bit of one byte; the file is taken by value, so the caller's array is left
// unchanged.
QByteArray Flipped(QByteArray file, int at) {
    file[at] = static_cast<char>(file[at] ^ 0x01);
    return file;
}

// A file whose model field holds nothing but padding; its CRC still matches.
QByteArray WithoutModel(QByteArray file) {
    file.replace(ModelAt(file.size()), static_cast<int>(firmwarefile::kModelBytes),
                 QByteArray(static_cast<int>(firmwarefile::kModelBytes), '\0'));
    return file;
}

// Lets gtest report a failing row by its name instead of dumping the file bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class FirmwareFileRead : public ::testing::TestWithParam<FileCase> {};

TEST_P(FirmwareFileRead, FieldsAndChunks) {
    const FileCase& c = GetParam();
    UpgradeManager manager{QString()};
    // ASSERT stops here when the outcome is wrong, so the field checks below only ever run against
    // the expected state.
    ASSERT_EQ(manager.LoadData(c.file), c.valid);
    EXPECT_EQ(manager.LastError().isEmpty(), c.valid) << manager.LastError().toStdString();
    EXPECT_EQ(manager.FileModel(), c.model);
    EXPECT_EQ(manager.FileVersion(), c.version);
    // A refused file leaves the check value at 0, just as it leaves the model and version empty.
    EXPECT_EQ(manager.FileCheckValue(), c.valid ? kCheckValue : 0u);
    EXPECT_EQ(manager.ImageLength(), c.imageLength);
    ASSERT_EQ(manager.ChunkCount(), c.chunkCount);

    // The chunks are the image in order; nothing outside them.
    QByteArray joined;
    for (int j = 0; j < manager.ChunkCount(); ++j) {
        const QByteArray chunk = manager.Chunk(j);
        // Every chunk but the last is kChunkBytes long. The rows fix that at 2048: 2049 bytes give
        // 2 chunks, the last one 1 byte long, and 4090 bytes give 2048 + 2042.
        EXPECT_EQ(chunk.size(), j + 1 < manager.ChunkCount() ? UpgradeManager::kChunkBytes : c.lastChunk)
            << j;
        joined += chunk;
    }
    // The image is the file's leading imageLength bytes, so joining the chunks must rebuild
    // exactly that prefix and none of the fields after it.
    EXPECT_EQ(joined, c.file.left(c.imageLength));
    // Indices outside 0..ChunkCount()-1 give an empty array rather than failing.
    EXPECT_TRUE(manager.Chunk(-1).isEmpty());
    EXPECT_TRUE(manager.Chunk(manager.ChunkCount()).isEmpty());
}

// Shared by the rows that modify a valid 4096-byte file; each helper works on its own copy.
const QByteArray k4096 = File(Image(4096));

// The failing rows cover short or empty input and single-bit changes in the first image byte, the
// last image byte and the stored CRC. They also cover dropping the first byte, which shifts the
// image against its fields. With model_only_padding, an all-padding model still loads and reads as
// an empty string.
INSTANTIATE_TEST_SUITE_P(
    Files, FirmwareFileRead,
    ::testing::Values(
        FileCase{"one_image_byte", File(Image(1)), true, "QLM4800", kVersion, 1, 1, 1},
        FileCase{"one_chunk", File(Image(2048)), true, "QLM4800", kVersion, 2048, 1, 2048},
        FileCase{"one_byte_over", File(Image(2049)), true, "QLM4800", kVersion, 2049, 2, 1},
        FileCase{"two_chunks", k4096, true, "QLM4800", kVersion, 4096, 2, 2048},
        FileCase{"short_last_chunk", File(Image(4090)), true, "QLM4800", kVersion, 4090, 2, 2042},
        FileCase{"full_fields", File(Image(100), "QLM4800-EXTENDED-ABC", "V12.34.567"), true,
                 "QLM4800-EXTENDED-ABC", "V12.34.567", 100, 1, 100},
        FileCase{"model_only_padding", WithoutModel(k4096), true, "", kVersion, 4096, 2, 2048},
        FileCase{"trailer_alone", k4096.right(38), false, "", "", 0, 0, 0},
        FileCase{"shorter_than_trailer", k4096.right(20), false, "", "", 0, 0, 0},
        FileCase{"empty", QByteArray(), false, "", "", 0, 0, 0},
        FileCase{"flipped_first_image_byte", Flipped(k4096, 0), false, "", "", 0, 0, 0},
        FileCase{"flipped_last_image_byte", Flipped(k4096, 4095), false, "", "", 0, 0, 0},
        FileCase{"flipped_crc_byte", Flipped(k4096, CrcAt(k4096.size()) + 3), false, "", "", 0, 0, 0},
        FileCase{"image_cut_short", k4096.mid(1), false, "", "", 0, 0, 0}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(FirmwareFile, LoadFileReadsTheDownloadedFile) {
    // TempAppDir supplies the application root, which DefaultFilePath builds on.
    TempAppDir root;
    EXPECT_EQ(UpgradeManager::DefaultFilePath(), root.Path() + QStringLiteral("/Downloads/QLM4800.bin"));

    UpgradeManager missing;
    // With no file at the default path yet, LoadFile fails.
    EXPECT_FALSE(missing.LoadFile());
    ASSERT_TRUE(Write(UpgradeManager::DefaultFilePath(), File(Image(3000))));
    UpgradeManager manager;
    EXPECT_TRUE(manager.LoadFile());
    // 3000 image bytes split as 2048 + 952, giving two chunks.
    EXPECT_EQ(manager.ChunkCount(), 2);
    // A refused file leaves nothing behind from the one before.
    ASSERT_TRUE(Write(UpgradeManager::DefaultFilePath(), Flipped(File(Image(3000)), 7)));
    EXPECT_FALSE(manager.LoadFile());
    EXPECT_EQ(manager.ChunkCount(), 0);
    EXPECT_TRUE(manager.FileModel().isEmpty());
}

// With 19 characters (a space between the halves), the first nine and last nine still select the
// two versions. A text shorter than nine characters, such as "V1.0", becomes both values.
TEST(FirmwareFile, SplitVersionTextTakesFirstAndLastNineCharacters) {
    const struct {
        QString text, boot, firmware;
    } cases[] = {
        {"V1.00.002V2.03.015", "V1.00.002", "V2.03.015"},
        {"V1.00.002 V2.03.015", "V1.00.002", "V2.03.015"},
        {"V1.0", "V1.0", "V1.0"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const DeviceVersions versions = SplitVersionText(c.text);
        EXPECT_EQ(versions.boot, c.boot) << c.text.toStdString();
        EXPECT_EQ(versions.firmware, c.firmware) << c.text.toStdString();
    }
}

// qlm-data pack-firmware, read back by the host.
TEST(PackFirmware, WritesWhatTheHostReads) {
    QTemporaryDir dir;
    const QString imagePath = dir.filePath(QStringLiteral("image.raw"));
    const QString emptyPath = dir.filePath(QStringLiteral("empty.raw"));
    ASSERT_TRUE(Write(imagePath, Image(5000)));
    ASSERT_TRUE(Write(emptyPath, QByteArray()));
    const std::string image = imagePath.toStdString();
    const std::string out = dir.filePath(QStringLiteral("out.bin")).toStdString();

    // By the rows, status 2 marks a bad command line: a duplicated or missing option, or a check
    // value that is negative or wider than 32 bits. Status 1 marks bad content: a version of 11
    // characters (10 pass), a model of 21 (20 pass), an empty model, or an empty or missing image.
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        quint32 checkValue;
        // The check value goes into the file most significant byte first, so 0x11223344 is stored
        // as "11223344".
        const char* checkBytes;  // the four stored bytes, in file order
    } cases[] = {
        {"hexadecimal check value",
         {image, "--version", "V3.00.001", "--model", "QLM4800", "--check", "0x11223344", out},
         0,
         0x11223344,
         "11223344"},
        {"decimal check value",
         {image, "--version", "V3.00.001", "--model", "QLM4800", "--check", "3405705229", out},
         0,
         0xCAFEF00D,
         "cafef00d"},
        {"options in another order",
         {image, "--check", "4294967295", "--model", "QLM4800", "--version", "V3.00.001", out},
         0,
         0xFFFFFFFF,
         "ffffffff"},
        {"check value above 32 bits",
         {image, "--version", "V3.00.001", "--model", "QLM4800", "--check", "0x100000000", out},
         2,
         0,
         ""},
        {"negative check value",
         {image, "--version", "V3.00.001", "--model", "QLM4800", "--check", "-1", out},
         2,
         0,
         ""},
        {"option twice", {image, "--version", "V3.00.001", "--version", "V3", "--check", "1", out}, 2, 0, ""},
        {"no check value", {image, "--version", "V3.00.001", "--model", "QLM4800", out}, 2, 0, ""},
        {"version too long",
         {image, "--version", "V3.00.00001", "--model", "QLM4800", "--check", "1", out},
         1,
         0,
         ""},
        {"model too long",
         {image, "--version", "V3", "--model", "QLM4800QLM4800QLM4800", "--check", "1", out},
         1,
         0,
         ""},
        {"empty model", {image, "--version", "V3", "--model", "", "--check", "1", out}, 1, 0, ""},
        {"empty image",
         {emptyPath.toStdString(), "--version", "V3", "--model", "QLM4800", "--check", "1", out},
         1,
         0,
         ""},
        {"missing image",
         {image + ".none", "--version", "V3", "--model", "QLM4800", "--check", "1", out},
         1,
         0,
         ""},
    };
    for (const auto& c : cases) {
        // Removing the previous output means a failing case can only load if PackCommand itself
        // wrote a file.
        QFile::remove(QString::fromStdString(out));
        std::ostringstream err;
        EXPECT_EQ(firmwarefile::PackCommand(c.args, err), c.status) << c.name;
        // Error text appears exactly when the status is non-zero.
        EXPECT_EQ(err.str().empty(), c.status == 0) << c.name << ": " << err.str();
        UpgradeManager manager(QString::fromStdString(out));
        ASSERT_EQ(manager.LoadFile(), c.status == 0) << c.name;
        if (c.status != 0) continue;
        EXPECT_EQ(manager.FileModel(), QStringLiteral("QLM4800")) << c.name;
        EXPECT_EQ(manager.FileVersion(), QStringLiteral("V3.00.001")) << c.name;
        EXPECT_EQ(manager.FileCheckValue(), c.checkValue) << c.name;
        QFile written(QString::fromStdString(out));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray bytes = written.readAll();
        // CheckValueAt takes the file size and gives the offset of the four check bytes within the
        // written file.
        EXPECT_EQ(bytes.mid(CheckValueAt(bytes.size()), 4).toHex(), QByteArray(c.checkBytes)) << c.name;
        // A 5000-byte image splits into 2048 + 2048 + 904, so three chunks rebuild it.
        EXPECT_EQ(manager.Chunk(0) + manager.Chunk(1) + manager.Chunk(2), Image(5000)) << c.name;
    }
}

}  // namespace
