// Which archive entry names the installer unpacks, and where to.
#include "ArchiveEntryName.h"

#include <gtest/gtest.h>

namespace {

// The raw entry name, the path it must become below the root, and whether it names a folder.
struct AcceptedCase {
    QByteArray name;
    const char* path;
    bool directory;
};

// Backslashes become slashes, "." and empty segments are dropped, and a trailing separator marks a
// folder and is removed.
TEST(ArchiveEntryName, AcceptedNamesBecomePathsBelowTheRoot) {
    const AcceptedCase cases[] = {
        {"TPMS/version.txt", "TPMS/version.txt", false},
        {"TpmsLib.kst", "TpmsLib.kst", false},
        {"TPMS/", "TPMS", true},
        {"TPMS/V1.20/Res/", "TPMS/V1.20/Res", true},
        {"TPMS\\Res\\Menu\\UENMenu.cbf", "TPMS/Res/Menu/UENMenu.cbf", false},  // made on Windows
        {"TPMS\\Res\\", "TPMS/Res", true},
        {"./TPMS//Res/./a.png", "TPMS/Res/a.png", false},
        {"TPMS/..a/b..", "TPMS/..a/b..", false},  // dots inside a name are no parent folder
        {"TPMS/.keep", "TPMS/.keep", false},
        {"TPMS/Res/Text/zh_CN.cbf", "TPMS/Res/Text/zh_CN.cbf", false},
        {"TPMS/Res/Picture/\xe8\xbd\xa6.png", "TPMS/Res/Picture/\xe8\xbd\xa6.png", false},
        {"TPMS/CONSOLE.txt", "TPMS/CONSOLE.txt", false},
        {"TPMS/COM10", "TPMS/COM10", false},
    };
    for (const AcceptedCase& c : cases) {
        QString path;
        // Starts opposite to the expected value, so the check proves ArchiveEntryPath wrote it.
        bool directory = !c.directory;
        ASSERT_TRUE(ArchiveEntryPath(c.name, path, directory)) << c.name.constData();
        EXPECT_EQ(path, QString::fromUtf8(c.path)) << c.name.constData();
        EXPECT_EQ(directory, c.directory) << c.name.constData();
    }
}

// Each name must be refused and leave the output path untouched.
TEST(ArchiveEntryName, NamesThatLeaveTheRootOrAreNotFileNamesAreRefused) {
    const QByteArray cases[] = {
        // leaving the root
        "../evil",
        "TPMS/../../x",
        "TPMS/../version.txt",
        "a\\..\\b",
        "..\\evil",
        "TPMS/..",
        "..",
        // absolute
        "/abs",
        "/",
        "\\abs",
        "\\\\server\\share\\x",
        "C:/x",
        "C:x",
        "c:\\windows\\x",
        "TPMS/a:b",
        // what Windows reads as ".."
        "TPMS/.. /x",
        "TPMS/.../x",
        "TPMS/. ./x",
        "TPMS/ /x",
        // devices on Windows
        "TPMS/CON",
        "TPMS/con.txt",
        "NUL",
        "TPMS/LPT1.log",
        "TPMS/COM9",
        "aux/x",
        // the installer's own folders
        ".staging/x",
        "TPMS/.previous/x",
        ".manifest",
        "TPMS/.STAGING",
        // no name, or not a name
        "",
        "./",
        ".",
        "//",
        "TPMS/a\tb",
        "TPMS/a\nb",
        "TPMS/\x7f",
        QByteArray("TPMS/\xff\xfe.png"),
        QByteArray("TPMS/\xc3", 6),
    };
    for (const QByteArray& name : cases) {
        // Set to a marker, so any write on refusal shows up.
        QString path = QStringLiteral("unchanged");
        bool directory = true;
        EXPECT_FALSE(ArchiveEntryPath(name, path, directory)) << name.constData();
        EXPECT_EQ(path, QStringLiteral("unchanged")) << name.constData();
    }
}

}  // namespace
