// The workbook package: the ZIP container field by field, and the fixed parts byte for byte.
#include "core/export/simple/simpleworkbookwriter.h"
#include "core/export/simple/xlsxparts.h"
#include "core/export/simple/zipwriter.h"

#include "support/fixture.h"
#include "support/rows.h"
#include "support/workbook.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>

using tallyvane::MemoryRowSource;
using tallyvane::SimpleWorkbookWriter;
using tallyvane::test::parseZip;
using tallyvane::test::readFile;
using tallyvane::test::TempDir;
using tallyvane::test::ZipArchive;

namespace {

// The fixed parts follow the declaration with a CRLF, but the streamed worksheet does not, so the
// prefix check shared by all parts uses the bare declaration.
const std::string kDeclOnly = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
const std::string kDecl = kDeclOnly + "\r\n";

// Writes three numbered rows under the four model columns, set out here with their widths, through
// setRowSource, setFileName and run, then parses the bytes left on disk.
ZipArchive exportSmall(const std::filesystem::path& file) {
    MemoryRowSource rows(tallyvane::test::modelFields(), tallyvane::test::numberedModelRows(3));
    SimpleWorkbookWriter writer({{"Modelname", "Modelname", true, 75},
                                 {"Path", "Path", true, 75},
                                 {"Directory", "Directory", true, 85},
                                 {"Link", "Link", true, 150}});
    writer.setRowSource(&rows);
    writer.setFileName(file);
    writer.run();
    return parseZip(readFile(file));
}

// Seconds since midnight and the day, decoded from MS-DOS time and date fields.
std::tm decodeDos(std::uint16_t time, std::uint16_t date) {
    std::tm t{};
    // The time field holds hours in bits 11 to 15, minutes in bits 5 to 10 and halved seconds in
    // bits 0 to 4, so odd seconds are lost.
    t.tm_hour = time >> 11;
    t.tm_min = (time >> 5) & 0x3F;
    t.tm_sec = (time & 0x1F) * 2;
    // The date field holds years past 1980 in bits 9 to 15, the month counted from 1 in bits 5 to
    // 8 and the day in bits 0 to 4. tm counts years from 1900 and months from 0, hence +80 and -1.
    t.tm_year = (date >> 9) + 80;
    t.tm_mon = ((date >> 5) & 0x0F) - 1;
    t.tm_mday = date & 0x1F;
    // A value of -1 lets mktime work out daylight saving for the local time these fields hold.
    t.tm_isdst = -1;
    return t;
}

} // namespace

// Parses the container from one run and checks each local header, central entry and the end record
// against fixed values and the part data.
TEST(XlsxPackage, ContainerHeadersAndDirectory) {
    TempDir dir;
    // The run is bracketed by two clock readings so the stamp in each header can be checked
    // against them.
    const std::time_t before = std::time(nullptr);
    const ZipArchive zip = exportSmall(dir / "book.xlsx");
    const std::time_t after = std::time(nullptr);

    // Entries must appear in exactly this order, with sheet1, the shared strings and the styles
    // last.
    const std::vector<std::string> order = {"_rels/.rels",
                                            "docProps/app.xml",
                                            "docProps/core.xml",
                                            "xl/theme/theme1.xml",
                                            "xl/worksheets/sheet2.xml",
                                            "xl/worksheets/sheet3.xml",
                                            "xl/workbook.xml",
                                            "xl/_rels/workbook.xml.rels",
                                            "[Content_Types].xml",
                                            "xl/worksheets/sheet1.xml",
                                            "xl/sharedStrings.xml",
                                            "xl/styles.xml"};
    ASSERT_EQ(zip.entries.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& e = zip.entries[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.name, order[i]);
        // The expected values are version 2.0, no flag bits and method 8, deflate. With bit 3
        // clear, the CRC and sizes sit in the local header itself, and the central entry must
        // repeat them field for field.
        EXPECT_EQ(e.local.versionNeeded, 20);
        EXPECT_EQ(e.local.flags, 0);
        EXPECT_EQ(e.local.method, 8);
        EXPECT_EQ(e.local.extraLength, 0);
        EXPECT_EQ(e.local.crc, e.dataCrc);
        EXPECT_EQ(e.local.size, e.data.size());
        EXPECT_EQ(e.central, e.local);
        EXPECT_EQ(e.versionMadeBy, 20);
        EXPECT_EQ(e.commentLength, 0);
        EXPECT_EQ(e.disk, 0);
        EXPECT_EQ(e.internalAttributes, 0);
        // All attribute and comment fields are zero, so no file-system permissions travel with the
        // entries.
        EXPECT_EQ(e.externalAttributes, 0u);
        std::tm stamp = decodeDos(e.local.time, e.local.date);
        // mktime reads the decoded stamp as local time, so the headers must hold local time.
        const std::time_t when = std::mktime(&stamp);
        // Two seconds of slack before the run allow for the halved seconds field rounding down.
        EXPECT_GE(when, before - 2);
        EXPECT_LE(when, after);
        EXPECT_EQ(e.data.rfind(kDeclOnly, 0), 0u) << "every part starts with the declaration";
    }
    // The end record counts all twelve entries on this one disk, has no comment, and nothing
    // follows it.
    EXPECT_EQ(zip.diskEntries, 12);
    EXPECT_EQ(zip.totalEntries, 12);
    EXPECT_EQ(zip.commentLength, 0);
    EXPECT_EQ(zip.trailingBytes, 0u);
}

// Encodes a fixed local moment and checks both fields bit by bit.
TEST(XlsxPackage, DosTimeAndDate) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    t.tm_isdst = -1;
    const auto dos = tallyvane::dosDateTime(std::mktime(&t));
    // Seconds 9 are halved to 4, while hour 14 and minute 7 go in whole.
    EXPECT_EQ(dos.time, (14 << 11) | (7 << 5) | 4);
    // tm_mon 2 is the third month, so 3 goes in the month bits; 44 is the year counted from 1980,
    // and day 5 stands as it is.
    EXPECT_EQ(dos.date, (44 << 9) | (3 << 5) | 5);
    // Before 1980 the format has no date; the earliest one stands in.
    const auto early = tallyvane::dosDateTime(0);
    // This is year offset 0, month 1 and day 1, with the time at 0.
    EXPECT_EQ(early.date, (1 << 5) | 1);
    EXPECT_EQ(early.time, 0);
}

// Compares the parts that do not depend on the rows with their exact bytes.
TEST(XlsxPackage, FixedPartsByteForByte) {
    TempDir dir;
    const ZipArchive zip = exportSmall(dir / "book.xlsx");
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    // The package relationships point rId1 at the workbook, rId2 at the core properties and rId3
    // at the extended properties, listed from rId3 down.
    EXPECT_EQ(zip.part("_rels/.rels"),
              kDecl +
                  "<Relationships "
                  "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  "<Relationship Id=\"rId3\" Type=\"" +
                  rel +
                  "extended-properties\" Target=\"docProps/app.xml\"/>"
                  "<Relationship Id=\"rId2\" "
                  "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                  "core-properties\" Target=\"docProps/core.xml\"/>"
                  "<Relationship Id=\"rId1\" Type=\"" +
                  rel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    // The extended properties name three worksheets, matching the three sheet parts in the
    // package; pairs of blanks separate the elements.
    EXPECT_EQ(zip.part("docProps/app.xml"),
              kDecl +
                  "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                  "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/"
                  "officeDocument/2006/docPropsVTypes\">  <Application>Microsoft "
                  "Excel</Application>  <DocSecurity>0</DocSecurity>  <ScaleCrop>false</ScaleCrop>"
                  "  <HeadingPairs><vt:vector size=\"2\" baseType=\"variant\"><vt:variant>"
                  "<vt:lpstr>Worksheets</vt:lpstr></vt:variant><vt:variant><vt:i4>3</vt:i4>"
                  "</vt:variant></vt:vector></HeadingPairs>  <TitlesOfParts><vt:vector size=\"3\" "
                  "baseType=\"lpstr\"><vt:lpstr>Sheet1</vt:lpstr><vt:lpstr>Sheet2</vt:lpstr>"
                  "<vt:lpstr>Sheet3</vt:lpstr></vt:vector></TitlesOfParts>  <Company>Scalabium "
                  "Software</Company>  <LinksUpToDate>false</LinksUpToDate>  "
                  "<SharedDoc>false</SharedDoc>  <HyperlinksChanged>false</HyperlinksChanged>  "
                  "<AppVersion>12.0000</AppVersion></Properties>");
    // Sheets 2 and 3 are the same empty sheet: dimension A1, an empty sheetData and, unlike
    // sheet1, no tabSelected view.
    const std::string empty =
        kDecl + "<worksheet xmlns=\"" + main + "\" xmlns:r=\"" +
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData/><pageMargins left=\"0.7\" "
        "right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
    EXPECT_EQ(zip.part("xl/worksheets/sheet2.xml"), empty);
    EXPECT_EQ(zip.part("xl/worksheets/sheet3.xml"), empty);
    // The workbook's three sheets get ids 1 to 3 and relationship ids rId1 to rId3, which
    // xl/_rels/workbook.xml.rels resolves.
    EXPECT_EQ(zip.part("xl/workbook.xml"),
              kDecl + "<workbook xmlns=\"" + main + "\" xmlns:r=\"" +
                  "http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                  "<fileVersion appName=\"xl\" lastEdited=\"4\" lowestEdited=\"4\" "
                  "rupBuild=\"4505\"/><workbookPr defaultThemeVersion=\"124226\"/><bookViews>"
                  "<workbookView xWindow=\"120\" yWindow=\"45\" windowWidth=\"15135\" "
                  "windowHeight=\"8130\"/></bookViews><sheets>"
                  "<sheet name=\"SMExport 5.0 (b56)\" sheetId=\"1\" r:id=\"rId1\"/>"
                  "<sheet name=\"Sheet2\" sheetId=\"2\" r:id=\"rId2\"/>"
                  "<sheet name=\"Sheet3\" sheetId=\"3\" r:id=\"rId3\"/></sheets>"
                  "<calcPr calcId=\"124519\"/></workbook>");
    // The workbook relationships list the sheets as rId3 down to rId1, then rId6 for shared
    // strings, rId5 for styles and rId4 for the theme.
    EXPECT_EQ(
        zip.part("xl/_rels/workbook.xml.rels"),
        kDecl +
            "<Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId3\" Type=\"" +
            rel +
            "worksheet\" Target=\"worksheets/sheet3.xml\"/><Relationship Id=\"rId2\" Type=\"" +
            rel +
            "worksheet\" Target=\"worksheets/sheet2.xml\"/><Relationship Id=\"rId1\" "
            "Type=\"" +
            rel +
            "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
            "<Relationship Id=\"rId6\" Type=\"" +
            rel +
            "sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rId5\" "
            "Type=\"" +
            rel +
            "styles\" Target=\"styles.xml\"/><Relationship Id=\"rId4\" "
            "Type=\"" +
            rel + "theme\" Target=\"theme/theme1.xml\"/></Relationships>");
    // The two .rels parts fall under the rels default, and every other part except
    // [Content_Types].xml itself gets its own override.
    const std::string office = "application/vnd.openxmlformats-officedocument.";
    const std::string sheetType = office + "spreadsheetml.worksheet+xml";
    EXPECT_EQ(
        zip.part("[Content_Types].xml"),
        kDecl +
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"bmp\" ContentType=\"image/bmp\"/>"
            "<Override PartName=\"/xl/theme/theme1.xml\" ContentType=\"" +
            office + "theme+xml\"/><Override PartName=\"/xl/styles.xml\" ContentType=\"" + office +
            "spreadsheetml.styles+xml\"/><Default Extension=\"rels\" "
            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
            office +
            "spreadsheetml.sheet.main+xml\"/><Override PartName=\"/docProps/app.xml\" "
            "ContentType=\"" +
            office +
            "extended-properties+xml\"/>"
            "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"" +
            sheetType + "\"/><Override PartName=\"/xl/worksheets/sheet3.xml\" ContentType=\"" +
            sheetType + "\"/><Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" +
            sheetType + "\"/><Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + office +
            "spreadsheetml.sharedStrings+xml\"/><Override PartName=\"/docProps/core.xml\" "
            "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/></Types>");
}

// The created and modified stamps must be the same UTC moment, in whole seconds, and fall within
// the two clock readings around the run.
TEST(XlsxPackage, CorePropertiesCarryTheMomentInUtc) {
    TempDir dir;
    const std::time_t before = std::time(nullptr);
    const std::string core = exportSmall(dir / "book.xlsx").part("docProps/core.xml");
    const std::time_t after = std::time(nullptr);
    // \1 makes modified repeat created character for character, and $ ties the match to the end of
    // the part.
    const std::regex shape(
        "<dc:creator>SMExport suite</dc:creator><cp:lastModifiedBy>SMExport "
        "suite</cp:lastModifiedBy><dcterms:created "
        "xsi:type=\"dcterms:W3CDTF\">(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ)</dcterms:created>"
        "<dcterms:modified "
        "xsi:type=\"dcterms:W3CDTF\">\\1</dcterms:modified></cp:coreProperties>$");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(core, m, shape)) << core;
    // The captured stamp is parsed back into numbers, and sscanf must fill all six.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    ASSERT_EQ(std::sscanf(m[1].str().c_str(), "%d-%d-%dT%d:%d:%dZ", &year, &month, &day, &hour,
                          &minute, &second),
              6);
    using namespace std::chrono;
    // year is qualified because the local int year hides std::chrono::year under the using
    // directive; sys_days counts in UTC, so no time-zone shift applies, unlike mktime in
    // ContainerHeadersAndDirectory.
    const sys_days date{std::chrono::year{year} / month / day};
    const std::time_t when =
        system_clock::to_time_t(date + hours{hour} + minutes{minute} + seconds{second});
    // No slack is needed here, since both readings and the stamp are whole seconds.
    EXPECT_GE(when, before);
    EXPECT_LE(when, after);
    // The four namespaces are only checked to appear somewhere in the part.
    for (const char* ns :
         {"http://purl.org/dc/elements/1.1/", "http://purl.org/dc/terms/",
          "http://purl.org/dc/dcmitype/", "http://www.w3.org/2001/XMLSchema-instance"}) {
        EXPECT_NE(core.find(ns), std::string::npos) << ns;
    }
}

// After the declaration and its CRLF the whole theme is one line. The checks look for the theme
// name, the colour, font and format scheme names, and fixed colour and font entries.
TEST(XlsxPackage, ThemeIsTheOfficeThemeOnOneLine) {
    TempDir dir;
    const std::string theme = exportSmall(dir / "book.xlsx").part("xl/theme/theme1.xml");
    // kDecl includes the CRLF, so body starts right after it, and any further line break fails the
    // test.
    const std::string body = theme.substr(kDecl.size());
    EXPECT_EQ(body.find('\n'), std::string::npos);
    // The scheme names are compared as raw UTF-8 bytes, and the same name is expected on all three
    // schemes.
    const std::string standard = "\xD0\xA1\xD1\x82\xD0\xB0\xD0\xBD\xD0\xB4\xD0\xB0\xD1\x80\xD1\x82"
                                 "\xD0\xBD\xD0\xB0\xD1\x8F";
    for (const std::string& piece : {
             std::string("name=\"\xD0\xA2\xD0\xB5\xD0\xBC\xD0\xB0 Office\""),
             "<a:clrScheme name=\"" + standard + "\">",
             "<a:fontScheme name=\"" + standard + "\">",
             "<a:fmtScheme name=\"" + standard + "\">",
             std::string("<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"),
             std::string("<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>"),
             std::string("<a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2>"),
             std::string("<a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2>"),
             std::string("<a:accent1><a:srgbClr val=\"4F81BD\"/>"),
             std::string("<a:accent2><a:srgbClr val=\"C0504D\"/>"),
             std::string("<a:accent3><a:srgbClr val=\"9BBB59\"/>"),
             std::string("<a:accent4><a:srgbClr val=\"8064A2\"/>"),
             std::string("<a:accent5><a:srgbClr val=\"4BACC6\"/>"),
             std::string("<a:accent6><a:srgbClr val=\"F79646\"/>"),
             std::string("<a:hlink><a:srgbClr val=\"0000FF\"/>"),
             std::string("<a:folHlink><a:srgbClr val=\"800080\"/>"),
             std::string("<a:majorFont><a:latin typeface=\"Cambria\"/>"),
             std::string("<a:minorFont><a:latin typeface=\"Calibri\"/>"),
         }) {
        EXPECT_NE(body.find(piece), std::string::npos) << piece;
    }
}

// styles takes the position of the currency sign: 0 and 2 put it in front, 1 and 3 put it behind,
// and 2 and 3 add a blank between sign and number.
TEST(XlsxPackage, StyleSheetPlacesTheCurrencySign) {
    const std::string sign = "\\ [$\xE2\x82\xAC]";
    const std::pair<int, std::string> cases[] = {
        {0, sign + "#,##0.00"},
        {1, "#,##0.00" + sign},
        {2, sign + " #,##0.00"},
        {3, "#,##0.00 " + sign},
    };
    for (const auto& [position, code] : cases) {
        SCOPED_TRACE(position);
        // Both custom formats, 44 and 164, carry the same code, and only that code changes between
        // positions. The rest of the style sheet stays fixed, with eight cell formats, the first
        // of which wraps text.
        EXPECT_EQ(tallyvane::xlsx::styles(position),
                  kDecl +
                      "<styleSheet "
                      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                      "<numFmts count=\"2\"><numFmt numFmtId=\"44\" formatCode=\"" +
                      code + "\"/><numFmt numFmtId=\"164\" formatCode=\"" + code +
                      "\"/></numFmts>"
                      "<fonts count=\"1\"><font><sz val=\"11\"/><color theme=\"1\"/>"
                      "<name val=\"Calibri\"/><family val=\"2\"/><scheme val=\"minor\"/></font>"
                      "</fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/>"
                      "</fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
                      "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/>"
                      "</border></borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" "
                      "fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                      "<cellXfs count=\"8\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
                      "borderId=\"0\" xfId=\"0\"><alignment wrapText=\"1\"/></xf>"
                      "<xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                      "applyNumberFormat=\"1\"/><xf numFmtId=\"44\" fontId=\"0\" fillId=\"0\" "
                      "borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/><xf numFmtId=\"164\" "
                      "fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                      "applyNumberFormat=\"1\"/><xf numFmtId=\"2\" fontId=\"0\" fillId=\"0\" "
                      "borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/><xf numFmtId=\"22\" "
                      "fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                      "applyNumberFormat=\"1\"/><xf numFmtId=\"20\" fontId=\"0\" fillId=\"0\" "
                      "borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/><xf numFmtId=\"1\" "
                      "fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                      "applyNumberFormat=\"1\"/></cellXfs><cellStyles count=\"1\"><cellStyle "
                      "name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles><dxfs "
                      "count=\"0\"/><tableStyles count=\"0\" "
                      "defaultTableStyle=\"TableStyleMedium9\" "
                      "defaultPivotStyle=\"PivotStyleLight16\"/></styleSheet>");
    }
}

// An empty name is not written as such; the first sheet entry falls back to Sheet1 with id 1.
TEST(XlsxPackage, SheetNameFallsBackToSheet1) {
    EXPECT_NE(tallyvane::xlsx::workbook("").find("<sheet name=\"Sheet1\" sheetId=\"1\""),
              std::string::npos);
}
