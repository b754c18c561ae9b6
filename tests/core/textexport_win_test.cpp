// The delimited text writer on Windows: the ANSI code page and the system's reasons.
#include "export/textexport.h"

#include "support/fixture.h"
#include "support/fixture_win.h"
#include "support/rows.h"
#include "support/textrun.h"

#include <gtest/gtest.h>

using tallyvane::CsvWriter;
using tallyvane::ExportError;
using tallyvane::test::ansi;
using tallyvane::test::modelFields;
using tallyvane::test::readFile;
using tallyvane::test::RecordingRowSource;
using tallyvane::test::runText;
using tallyvane::test::systemMessage;
using tallyvane::test::TempDir;
using tallyvane::test::utf8;
using tallyvane::test::writeFile;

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
    // The system's own conversion (a text the code page lacks makes the file UTF-8; see
    // textexport_codepage_test.cpp).
    const std::string expected = ansi(L"Modell (3dm) ä;Pfad;Ordner;Verknüpfung\r\n\r\n"
                                      L"Käse.3dm;Resourcen\\Gebäude;C:\\Spiele\\Ä\\;€ 5\r\n"
                                      L"Œuvre.3dm;;;Œuvre\r\n");
    EXPECT_EQ(readFile(dir / "Liste ä.csv"), expected);
    if (GetACP() == 1252) {
        EXPECT_EQ(readFile(dir / "Liste ä.csv").substr(0, 15), "Modell (3dm) \xE4;");
    }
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
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + utf8(target) + "\". " +
                                             systemMessage(ERROR_SHARING_VIOLATION));
    }
    CloseHandle(lock);
    EXPECT_EQ(readFile(target), "old");

    // A folder where the file should go: the system refuses access.
    std::filesystem::create_directory(dir / "folder.csv");
    try {
        runText(writer, rows, dir / "folder.csv");
        ADD_FAILURE() << "no error";
    } catch (const ExportError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + utf8(dir / "folder.csv") +
                                             "\". " + systemMessage(ERROR_ACCESS_DENIED));
    }
}
