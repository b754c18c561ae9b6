// Paths as UTF-8 text, existence tests and the program's own folder.
#include "core/platform/files.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace tallyvane::platform;
using tallyvane::test::makeTree;
using tallyvane::test::TempDir;

TEST(Files, Utf8PathsSurviveTheWayThroughPathObjects) {
    for (const char* text : {"plain.3dm", "Käse.3dm", "Straße/日本.dds", "\xF0\x9F\x98\x80"}) {
        // Each text goes to a path and back unchanged, including a non-ASCII folder part and a
        // four-byte UTF-8 character.
        const std::filesystem::path path = pathFromUtf8(text);
        EXPECT_EQ(pathToUtf8(path), text);
        // The bytes are reinterpreted as char8_t, so they can be compared with path::u8string.
        const std::u8string expected(reinterpret_cast<const char8_t*>(text));
        // (Debian's GoogleTest cannot print a u8string: compare without printing.)
        EXPECT_TRUE(path.u8string() == expected) << text;
    }
}

// "Kase" differs from "Käse" only by the umlaut and is not found. A missing parent folder makes
// both checks false.
TEST(Files, ExistenceOfFilesAndFolders) {
    TempDir dir;
    makeTree(dir.path(), {"Gebäude/Käse.3dm", "leer/"});
    const std::string base = pathToUtf8(dir.path());
    const struct {
        std::string path;
        bool file;
        bool folder;
    } cases[] = {
        {base + "/Gebäude/Käse.3dm", true, false},
        {base + "/Gebäude", false, true},
        {base + "/leer", false, true},
        {base + "/Gebäude/Kase.3dm", false, false},
        {base + "/fehlt/Käse.3dm", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileExists(c.path), c.file) << c.path;
        EXPECT_EQ(directoryExists(c.path), c.folder) << c.path;
    }
}

TEST(Files, TheProgramsFolderHoldsTheProgram) {
    const std::filesystem::path folder = executableDirectory();
    EXPECT_TRUE(directoryExists(folder));
    // The test binary is named core_tests, with ".exe" added on Windows.
    EXPECT_TRUE(fileExists(folder / "core_tests") || fileExists(folder / "core_tests.exe"))
        << pathToUtf8(folder);
}
