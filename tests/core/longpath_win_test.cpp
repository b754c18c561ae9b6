// Paths beyond the classic limit of 260 characters on Windows. Wine does not hold programs
// to the limit, so the forms handed to the system are checked as such: a long path goes
// to the file functions as "\\?\" + its full form, which the system takes literally, and
// to the shell in its short form. Every reader and writer is then run on a deep tree.
#include "core/export/csv/csvwriter.h"
#include "core/inventory/modelinfo.h"
#include "core/inventory/scanner.h"
#include "core/platform/direnum.h"
#include "core/platform/files.h"
#include "core/platform/replacefile.h"
#include "core/platform/wintext.h"
#include "support/fixture.h"
#include "support/fixture_win.h"
#include "support/rows.h"
#include "support/tables.h"
#include "support/textrun.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cerrno>
#include <system_error>

using namespace tallyvane;
using platform::apiPath;
using platform::pathFromUtf8;
using test::TempDir;
using test::utf8;
using test::wide;

namespace {

// The folder the tests run in, in the system's form, without a separator at its end.
std::wstring workingFolder() {
    wchar_t buffer[32768];
    const DWORD n = GetCurrentDirectoryW(32768, buffer);
    std::wstring folder(buffer, n);
    if (folder.ends_with(L'\\')) {
        folder.pop_back();
    }
    return folder;
}

// Removes a tree through the long form, which also works where the system holds to the
// limit (the fixture's own clean-up might not).
void removeTree(const std::wstring& folder) {
    WIN32_FIND_DATAW data{};
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = data.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = folder + L"\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTree(path);
            } else {
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

// A folder some 330 characters deep below a temporary folder, made by the program's own
// createFolders, and taken down again at the end.
class DeepFolder {
public:
    DeepFolder() {
        path_ = utf8(dir_.path()) + "\\KVZ17";
        for (int i = 0; i < 6; ++i) {
            path_ += "\\" + std::string(50, static_cast<char>('a' + i)) + "_\xC3\xA4";
        }
    }
    ~DeepFolder() { removeTree(apiPath(utf8(dir_.path()) + "\\KVZ17")); }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string base() const { return utf8(dir_.path()) + "\\KVZ17"; }

private:
    TempDir dir_;
    std::string path_;
};

} // namespace

TEST(LongPaths, GoToTheFileFunctionsInTheirFullLongForm) {
    const std::string long1(120, 'x');
    const std::string long2(150, 'y');
    const std::wstring here = workingFolder();
    const struct {
        std::string path;
        std::wstring expected;
    } cases[] = {
        // Below the limit (with room for a file name): as it is, whatever its form.
        {"C:\\short\\a.3dm", L"C:\\short\\a.3dm"},
        {"C:/short//a/../b.3dm", L"C:/short//a/../b.3dm"},
        {"rel\\" + std::string(230, 'r'), wide("rel\\" + std::string(230, 'r'))},
        // Beyond it: the "\\?\" form of the full path, in which nothing is resolved.
        {"C:\\" + long1 + "\\" + long2, L"\\\\?\\C:\\" + wide(long1) + L"\\" + wide(long2)},
        {"C:/" + long1 + "/" + long2, L"\\\\?\\C:\\" + wide(long1) + L"\\" + wide(long2)},
        {"C:\\" + long1 + "\\\\" + long2 + "\\\\",
         L"\\\\?\\C:\\" + wide(long1) + L"\\" + wide(long2) + L"\\"},
        {"C:\\" + long1 + "\\.\\gone\\..\\" + long2,
         L"\\\\?\\C:\\" + wide(long1) + L"\\" + wide(long2)},
        {"\\\\server\\share\\" + long1 + "\\" + long2,
         L"\\\\?\\UNC\\server\\share\\" + wide(long1) + L"\\" + wide(long2)},
        {"//server/share/" + long1 + "/" + long2,
         L"\\\\?\\UNC\\server\\share\\" + wide(long1) + L"\\" + wide(long2)},
        {long1 + "\\" + long2, L"\\\\?\\" + here + L"\\" + wide(long1) + L"\\" + wide(long2)},
        // Already in a device form: untouched.
        {"\\\\?\\C:\\" + long1 + "\\\\" + long2,
         L"\\\\?\\C:\\" + wide(long1) + L"\\\\" + wide(long2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(apiPath(c.path), c.expected) << c.path;
    }
    // A name beyond ASCII keeps its letters.
    const std::string umlauts = "C:\\" + long1 + "\\Geb\xC3\xA4ude_" + long2;
    EXPECT_EQ(apiPath(umlauts), L"\\\\?\\C:\\" + wide(long1) + L"\\Geb\u00E4ude_" + wide(long2));
    EXPECT_EQ(platform::openablePathText(pathFromUtf8(umlauts)),
              "\\\\?\\C:\\" + long1 + "\\Geb\xC3\xA4ude_" + long2);
    EXPECT_EQ(platform::openablePathText(pathFromUtf8("C:\\kurz\\\xC3\xA4.xlsx")),
              "C:\\kurz\\\xC3\xA4.xlsx");
}

TEST(LongPaths, ScansReadsAndWritesADeepTree) {
    DeepFolder deep;
    ASSERT_GT(deep.path().size(), 330u);
    const std::string resourcen = deep.base() + "\\Resourcen";
    const std::string folder = resourcen + deep.path().substr(deep.base().size());
    ASSERT_TRUE(platform::createFolders(pathFromUtf8(folder)));
    EXPECT_TRUE(platform::directoryExists(folder));
    EXPECT_TRUE(platform::createFolders(pathFromUtf8(folder))) << "an existing folder";

    // The writers: a whole file and its information file beside it.
    const std::string model = folder + "\\Lok_\xC5\x81\xC3\xB3\x64\xC5\xBA.3dm";
    ASSERT_TRUE(platform::writeWholeFile(model, "3dm"));
    const std::string info = folder + "\\Lok_\xC5\x81\xC3\xB3\x64\xC5\xBA.ini";
    ASSERT_TRUE(platform::writeWholeFile(info, "[FileInfo]\r\nName_ENG=Deep\r\n"));
    EXPECT_TRUE(platform::fileExists(model));

    // The readers.
    EXPECT_EQ(platform::readWholeFile(model), "3dm");
    const auto stamp = platform::fileStamp(pathFromUtf8(model));
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->size, 3u);
    const auto modelInfo = readModelInfo(pathFromUtf8(info));
    ASSERT_TRUE(modelInfo.has_value());
    EXPECT_EQ(modelInfo->nameEng, "Deep");

    // The walker, with the installation folder as stored with a separator at its end.
    const auto table = test::scanAt(InventoryKind::Models, deep.base() + "\\");
    EXPECT_EQ(
        test::rowsOf(*table),
        (test::Rows{{"Lok_\xC5\x81\xC3\xB3\x64\xC5\xBA.3dm",
                     "Resourcen" + deep.path().substr(deep.base().size()), folder + "\\", ""}}));

    // A CSV export into a folder that does not exist yet, deeper still.
    const std::string exportFolder = folder + "\\" + std::string(40, 'e');
    test::RecordingRowSource rows(test::modelFields(), test::rowsOf(*table));
    CsvWriter writer(test::textModelColumns());
    test::runText(writer, rows, pathFromUtf8(exportFolder + "\\list.csv"));
    const auto csv = platform::readWholeFile(exportFolder + "\\list.csv");
    ASSERT_TRUE(csv.has_value());
    // Polish letters in the name: the file is UTF-8, the row whole.
    EXPECT_NE(csv->find(folder), std::string::npos) << *csv;
    platform::FolderListing listing;
    ASSERT_TRUE(listing.read(exportFolder));
    EXPECT_EQ(listing.size(), 1u) << "no temporary file left";

    // A file replaced whole, with no temporary file left beside it.
    std::string reason;
    EXPECT_TRUE(platform::replaceFileContents(pathFromUtf8(model), "new", &reason)) << reason;
    EXPECT_EQ(platform::readWholeFile(model), "new");
    ASSERT_TRUE(listing.read(folder));
    EXPECT_EQ(listing.size(), 3u) << "the model, its information file, the export's folder";
}

TEST(LongPaths, TheShellGetsTheShortFormOfALongPath) {
    DeepFolder deep;
    ASSERT_TRUE(platform::createFolders(pathFromUtf8(deep.path())));
    const std::string file = deep.path() + "\\Handbuch \xC3\x84.pdf";
    ASSERT_TRUE(platform::writeWholeFile(file, "%PDF"));
    const std::filesystem::path shell = platform::shellPath(pathFromUtf8(file));
    EXPECT_LT(shell.native().size(), static_cast<std::size_t>(MAX_PATH));
    EXPECT_EQ(shell.native().find(L"\\\\?\\"), std::wstring::npos);
    EXPECT_TRUE(platform::fileExists(shell));
    // The same file: its long name comes back from the short one.
    wchar_t longName[32768];
    const DWORD n = GetLongPathNameW(shell.c_str(), longName, 32768);
    EXPECT_EQ(std::wstring(longName, n), wide(file));
    // A short path stays as it is.
    const auto shortFile = pathFromUtf8("C:\\Spiele\\KVZ17\\Doku\\Handbuch.pdf");
    EXPECT_EQ(platform::shellPath(shortFile), shortFile);
}

TEST(LongPaths, AMissingFolderCannotBeMadeUnderAFile) {
    DeepFolder deep;
    ASSERT_TRUE(platform::createFolders(pathFromUtf8(deep.path())));
    ASSERT_TRUE(platform::writeWholeFile(deep.path() + "\\file", "x"));
    std::string reason;
    EXPECT_FALSE(platform::createFolders(pathFromUtf8(deep.path() + "\\file\\below"), &reason));
    EXPECT_EQ(reason, std::generic_category().message(ENOTDIR));
    EXPECT_FALSE(platform::readWholeFile(deep.path() + "\\missing").has_value());
    // The system's own text for the error, as FormatMessage gives it, less its full stop
    // and line end.
    wchar_t text[1024];
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, ERROR_FILE_NOT_FOUND, 0, text, 1024, nullptr);
    std::wstring system(text, n);
    while (!system.empty() &&
           (system.back() == L'\n' || system.back() == L'\r' || system.back() == L'.')) {
        system.pop_back();
    }
    const std::string shown = platform::lastErrorText();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(pathFromUtf8(shown).wstring(), system);
}
