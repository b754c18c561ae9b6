// The delimited text writer on Windows: the ANSI code page and the system's reasons.
#include "core/export/csv/csvwriter.h"

#include "support/fixture.h"
#include "support/fixture_win.h"
#include "support/rows.h"
#include "support/textrun.h"

#include <gtest/gtest.h>

using tallyvane::CsvWriter;
using tallyvane::ExportError;
using tallyvane::test::modelFields;
using tallyvane::test::readFile;
using tallyvane::test::RecordingRowSource;
using tallyvane::test::runText;
using tallyvane::test::TempDir;
using tallyvane::test::utf8;
using tallyvane::test::writeFile;

namespace {

// The system's text for an error code, as FormatMessage gives it (with its full stop and
// line end).
std::string systemMessage(DWORD code) {
    wchar_t text[1024];
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, text, 1024, nullptr);
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(
                         CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), utf8.data(),
                        static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

// The message is the prefix, then the system's own text for the code without the full
// stop and line end at its end.
void expectSystemMessage(const std::string& message, const std::string& prefix, DWORD code) {
    const std::string system = systemMessage(code);
    ASSERT_TRUE(message.starts_with(prefix)) << message;
    const std::string shown = message.substr(prefix.size());
    EXPECT_FALSE(shown.empty()) << message;
    EXPECT_TRUE(system.starts_with(shown)) << message << "\n" << system;
    EXPECT_EQ(system.find_first_not_of(".\r\n", shown.size()), std::string::npos) << message << "\n"
                                                                                  << system;
}

} // namespace

TEST(TextExport, WritesCaptionsAndValuesInTheAnsiCodePage) {
    TempDir dir;
    RecordingRowSource rows(modelFields(),
                            {{"Käse.3dm", "Resourcen\\Gebäude", "C:\\Spiele\\Ä\\", "€ 5"},
                             {"Œuvre.3dm", "", "", "Œuvre"}});
    CsvWriter writer({{"Modelname", "Modell (3dm) ä"},
                      {"Path", "Pfad"},
                      {"Directory", "Ordner"},
                      {"Link", "Verknüpfung"}});
    runText(writer, rows, dir / "Liste ä.csv");
    if (GetACP() != 1252) {
        GTEST_SKIP() << "the bytes are written out for code page 1252; this system's is "
                     << GetACP();
    }
    // Every text fits the code page: its bytes, as files have always been written (a text
    // the code page lacks makes the file UTF-8; see textexport_codepage_test.cpp).
    const std::string expected = "Modell (3dm) \xE4;Pfad;Ordner;Verkn\xFCpfung\r\n\r\n"
                                 "K\xE4se.3dm;Resourcen\\Geb\xE4ude;C:\\Spiele\\\xC4\\;\x80 5\r\n"
                                 "\x8Cuvre.3dm;;;\x8Cuvre\r\n";
    EXPECT_EQ(readFile(dir / "Liste ä.csv"), expected);
}

TEST(TextExport, ALockedFileCannotBeCreatedAndTheSystemSaysWhy) {
    TempDir dir;
    const auto target = dir / "Übersicht" / "list.csv";
    writeFile(target, "old");
    const HANDLE lock = CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    RecordingRowSource rows(modelFields(), tallyvane::test::numberedModelRows(3));
    CsvWriter writer(tallyvane::test::textModelColumns());
    try {
        runText(writer, rows, target);
        ADD_FAILURE() << "no error";
    } catch (const ExportError& e) {
        expectSystemMessage(e.what(), "Cannot create file \"" + utf8(target) + "\". ",
                            ERROR_SHARING_VIOLATION);
    }
    CloseHandle(lock);
    EXPECT_EQ(readFile(target), "old");

    // A folder where the file should go: the system refuses access.
    std::filesystem::create_directory(dir / "folder.csv");
    try {
        runText(writer, rows, dir / "folder.csv");
        ADD_FAILURE() << "no error";
    } catch (const ExportError& e) {
        expectSystemMessage(e.what(), "Cannot create file \"" + utf8(dir / "folder.csv") + "\". ",
                            ERROR_ACCESS_DENIED);
    }
}
