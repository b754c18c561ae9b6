// The delimited text writer's choice of encoding: the 8-bit code page while every text
// fits it, else UTF-8 with a byte-order mark for the whole file.
#include "core/export/csv/csvwriter.h"

#include "core/platform/codepage.h"
#include "core/platform/text.h"
#include "support/fixture.h"
#include "support/rows.h"
#include "support/textrun.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "support/fixture_win.h"

#include <windows.h>
#endif

using tallyvane::CsvWriter;
using tallyvane::test::modelFields;
using tallyvane::test::Progress;
using tallyvane::test::readFile;
using tallyvane::test::RecordingRowSource;
using tallyvane::test::runText;
using tallyvane::test::TempDir;
using tallyvane::test::textModelColumns;

namespace {

// Decodes UTF-8 (valid, as the tests give it) into code points.
std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = tallyvane::platform::sequenceLength(utf8, i);
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[i + k]); };
        // The lead byte keeps 0x7F >> n of its bits, and each continuation byte then adds 6 bits.
        // For "ä" (C3 A4): C3 & 0x1F = 0x03, then (0x03 << 6) | (0xA4 & 0x3F) = 0xE4.
        char32_t c = n == 1 ? byte(0) : byte(0) & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            c = (c << 6) | (byte(k) & 0x3F);
        }
        out += c;
        i += n;
    }
    return out;
}

// Latin-1 as the system's code page: one byte per character up to U+00FF.
CsvWriter::CodePage latin1() {
    // fits accepts a text only when every code point is at most U+00FF. convert writes each such
    // code point as its single byte, and anything above as '?'.
    CsvWriter::CodePage page;
    page.utf8 = false;
    page.fits = [](std::string_view text) {
        for (const char32_t c : codePoints(text)) {
            if (c > 0xFF) {
                return false;
            }
        }
        return true;
    };
    page.convert = [](std::string_view text) {
        std::string bytes;
        for (const char32_t c : codePoints(text)) {
            bytes += c > 0xFF ? '?' : static_cast<char>(c);
        }
        return bytes;
    };
    return page;
}

// The source is put on its last row before the run, and that row is checked afterwards. The writer
// must therefore leave the caller's current row where it was; with no rows there is nothing to
// check.
std::string written(CsvWriter& writer, const std::vector<std::vector<std::string>>& values,
                    Progress* progress = nullptr) {
    TempDir dir;
    RecordingRowSource rows(modelFields(), values);
    rows.moveTo(values.empty() ? 0 : values.size() - 1);
    runText(writer, rows, dir / "list.csv", progress);
    if (!values.empty()) {
        EXPECT_EQ(rows.currentRow(), values.size() - 1) << "the row current before";
    }
    return readFile(dir / "list.csv");
}

} // namespace

// A file stays in Latin-1 only while every written text fits. Otherwise the byte-order mark comes
// first and every line is UTF-8, rows before the one that did not fit included. An empty line
// follows the captions.
TEST(TextExportCodePage, KeepsTheCodePageWhileEveryTextFitsItElseTheWholeFileIsUtf8) {
    const std::string lodz = "Lokomotiva_\xC5\xA0koda_\xC5\x81\xC3\xB3\x64\xC5\xBA.3dm";
    const std::string kaese = "K\xC3\xA4se.3dm";
    const std::string mark(CsvWriter::kByteOrderMark);
    const struct {
        const char* what;
        std::vector<std::string> captions; // the four columns' captions
        bool withCaptions;
        std::vector<std::vector<std::string>> rows;
        std::string expected;
    } cases[] = {
        {"every text fits: the code page's bytes, as such files always were",
         {"Modell (3dm) \xC3\xA4", "Pfad", "Ordner", "Verkn\xC3\xBCpfung"},
         true,
         {{kaese, "Resourcen\\Geb\xC3\xA4ude", "C:\\\xC3\x84\\", ""}, {"a", "b", "c", "d"}},
         "Modell (3dm) \xE4;Pfad;Ordner;Verkn\xFCpfung\r\n\r\n"
         "K\xE4se.3dm;Resourcen\\Geb\xE4ude;C:\\\xC4\\;\r\na;b;c;d\r\n"},
        {"the last row's link does not fit: every line in UTF-8, after the mark",
         {"Modell \xC3\xA4", "P", "O", "V"},
         true,
         {{kaese, "", "", ""}, {"x.3dm", "", "", "C:\\" + lodz}},
         mark + "Modell \xC3\xA4;P;O;V\r\n\r\n" + kaese + ";;;\r\nx.3dm;;;C:\\" + lodz + "\r\n"},
        {"a caption does not fit",
         {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "P", "O", "V"},
         true,
         {{kaese, "", "", ""}},
         mark + "\xC5\x81\xC3\xB3\x64\xC5\xBA;P;O;V\r\n\r\n" + kaese + ";;;\r\n"},
        {"a caption that is not written does not count",
         {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "P", "O", "V"},
         false,
         {{kaese, "", "", ""}},
         "K\xE4se.3dm;;;\r\n"},
        {"no rows, captions that fit", {"\xC3\xA4", "P", "O", "V"}, true, {}, "\xE4;P;O;V\r\n\r\n"},
        {"a Czech and Polish model name alone",
         {"M", "P", "O", "V"},
         true,
         {{lodz, "Resourcen", "C:\\KVZ17\\Resourcen\\", ""}},
         mark + "M;P;O;V\r\n\r\n" + lodz + ";Resourcen;C:\\KVZ17\\Resourcen\\;\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto columns = textModelColumns();
        // Each case gives exactly four captions, one for each of the four text columns.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            columns[i].caption = c.captions[i];
        }
        CsvWriter writer(columns);
        writer.setCodePage(latin1());
        // With captions off, the caption that Latin-1 lacks is never written, so the file stays in
        // the code page with no mark.
        writer.setWithCaptions(c.withCaptions);
        EXPECT_EQ(written(writer, c.rows), c.expected);
    }
}

TEST(TextExportCodePage, TheUtf8FileReportsEveryRowOnceAndCanBeCancelled) {
    std::vector<std::vector<std::string>> values;
    for (int i = 0; i < 5; ++i) {
        // Only the last row's link holds a character that Latin-1 lacks.
        values.push_back({"m" + std::to_string(i), "", "", i == 4 ? "\xC5\x81" : ""});
    }
    CsvWriter writer(textModelColumns());
    writer.setCodePage(latin1());
    Progress progress;
    const std::string file = written(writer, values, &progress);
    EXPECT_TRUE(file.starts_with(CsvWriter::kByteOrderMark));
    // Progress comes as (done, total): once before the first row and once after each row, so five
    // rows give six calls. rowsSeen climbs 0 to 4 and stays at 4 for the last call.
    EXPECT_EQ(progress.calls, (std::vector<std::pair<std::size_t, std::size_t>>{
                                  {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    EXPECT_EQ(progress.rowsSeen, (std::vector<std::optional<std::size_t>>{0, 1, 2, 3, 4, 4}));

    // Stopped before the row that needed UTF-8: the file is UTF-8 all the same.
    TempDir dir;
    RecordingRowSource rows(modelFields(), values);
    // The expected file holds only m0 and m1. It still starts with the mark, though the row that
    // Latin-1 cannot hold is never written.
    runText(writer, rows, dir / "cut.csv", nullptr, 2);
    EXPECT_EQ(readFile(dir / "cut.csv"), std::string(CsvWriter::kByteOrderMark) +
                                             "Model filename (3dm);Resource path;File path;Link"
                                             "\r\n\r\nm0;;;\r\nm1;;;\r\n");
}

TEST(TextExportCodePage, AUtf8CodePageNeverGetsAMark) {
    CsvWriter writer(textModelColumns());
    // With an empty CodePage, the test expects the texts' UTF-8 bytes as they are, with no mark.
    writer.setCodePage({});
    EXPECT_EQ(written(writer, {{"\xC5\x81\xC3\xB3\x64\xC5\xBA.3dm", "", "", "\xE6\x97\xA5"}}),
              "Model filename (3dm);Resource path;File path;Link\r\n\r\n"
              "\xC5\x81\xC3\xB3\x64\xC5\xBA.3dm;;;\xE6\x97\xA5\r\n");
#ifndef _WIN32
    // Linux's 8-bit code page is UTF-8: files are written as they always were.
    CsvWriter system(textModelColumns());
    // Without setCodePage, the writer is expected to write UTF-8 here with no mark.
    EXPECT_EQ(written(system, {{"\xC5\x81.3dm", "", "", ""}}),
              "Model filename (3dm);Resource path;File path;Link\r\n\r\n\xC5\x81.3dm;;;\r\n");
#endif
}

#ifdef _WIN32
// The system's own code page: a name in a script of no 8-bit code page (Polish, Japanese
// and Arabic letters at once) turns the file to UTF-8; names it holds stay single bytes.
TEST(TextExportCodePage, TheSystemCodePageKeepsWhatFitsAndTurnsToUtf8ForTheRest) {
    // The asserts that follow establish that the system page lacks these letters but holds plain
    // ASCII, so the expected file does not depend on which 8-bit page the system uses.
    const std::string mixed = "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x97\xA5\xE6\x9C\xAC \xD8\xB9.3dm";
    ASSERT_FALSE(tallyvane::platform::systemCodePageIsUtf8())
        << "the test needs an 8-bit code page";
    ASSERT_FALSE(tallyvane::platform::fitsSystemCodePage(mixed));
    ASSERT_TRUE(tallyvane::platform::fitsSystemCodePage("plain"));
    CsvWriter writer(textModelColumns());
    // The first row fits but the second does not, so the whole file, the first row included, is
    // UTF-8 after the mark.
    EXPECT_EQ(written(writer, {{"K\xC3\xA4se.3dm", "", "", ""}, {mixed, "", "", ""}}),
              std::string(CsvWriter::kByteOrderMark) +
                  "Model filename (3dm);Resource path;File path;Link\r\n\r\n"
                  "K\xC3\xA4se.3dm;;;\r\n" +
                  mixed + ";;;\r\n");
    // The page's bytes are spelled out only for 1252. There Š becomes 0x8A and ä becomes 0xE4, and
    // the file has no mark.
    if (GetACP() == 1252) {
        // Š is in the Western code page, Ł is not: the file keeps the code page's bytes
        // until a name holds Ł.
        EXPECT_TRUE(tallyvane::platform::fitsSystemCodePage("\xC5\xA0koda"));
        EXPECT_FALSE(tallyvane::platform::fitsSystemCodePage("\xC5\x81\xC3\xB3\x64\xC5\xBA"));
        EXPECT_EQ(written(writer, {{"\xC5\xA0koda \xC3\xA4.3dm", "", "", ""}}),
                  "Model filename (3dm);Resource path;File path;Link\r\n\r\n"
                  "\x8Akoda \xE4.3dm;;;\r\n");
    }
}
#endif
