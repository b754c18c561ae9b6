/*
 * Builds the XML text of each part of the spreadsheet package as strings. These are the package
 * and workbook relationships, document properties, content types, styles, an empty sheet, and the
 * heads and tails that wrap the streamed data sheet and shared strings. Whole parts start with the
 * declaration and a line end through startPart(); the sheet head writes the declaration without
 * the line end. Ids must agree across parts: workbook() points its three sheets at rId1 to rId3,
 * and workbookRelationships() maps those ids to sheet1 to sheet3.
 */
#include "core/export/simple/xlsxparts.h"

#include "core/export/xmltext.h"

#include <array>
#include <cstdio>

namespace tallyvane::xlsx {

namespace {

// These namespace texts are written verbatim into xmlns attributes of several parts, so they must
// stay exactly as given.
constexpr std::string_view kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kPackageRelNs =
    "http://schemas.openxmlformats.org/package/2006/relationships";

// The part's first line: the declaration and a line end.
std::string startPart() {
    std::string part(kDeclaration);
    part.append(kLineEnd);
    return part;
}

// Values are appended without XML escaping, so id, type and target must hold no quotes or
// ampersands; every caller here passes fixed texts.
std::string relationship(std::string_view id, std::string_view type, std::string_view target) {
    std::string r = "<Relationship Id=\"";
    r.append(id).append("\" Type=\"").append(type).append("\" Target=\"");
    r.append(target).append("\"/>");
    return r;
}

// Joins the relationships namespace and a kind with a slash, giving the type text for worksheet,
// styles, theme and the like.
std::string officeRel(std::string_view kind) {
    return std::string(kRelNs) + "/" + std::string(kind);
}

// The same margins close both the empty sheets and the data sheet's tail.
constexpr std::string_view kPageMargins =
    R"(<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)";

std::string worksheetStart() {
    std::string s = "<worksheet xmlns=\"";
    s.append(kMainNs).append("\" xmlns:r=\"").append(kRelNs).append("\">");
    return s;
}

std::string overrideType(std::string_view part, std::string_view type) {
    std::string s = "<Override PartName=\"";
    s.append(part).append("\" ContentType=\"").append(type).append("\"/>");
    return s;
}

std::string defaultType(std::string_view extension, std::string_view type) {
    std::string s = "<Default Extension=\"";
    s.append(extension).append("\" ContentType=\"").append(type).append("\"/>");
    return s;
}

} // namespace

// Links the package to its three top-level parts; these ids only need to be unique within this
// part.
std::string packageRelationships() {
    std::string part = startPart();
    part.append("<Relationships xmlns=\"").append(kPackageRelNs).append("\">");
    part.append(relationship("rId3", officeRel("extended-properties"), "docProps/app.xml"));
    part.append(relationship("rId2", std::string(kPackageRelNs) + "/metadata/core-properties",
                             "docProps/core.xml"));
    part.append(relationship("rId1", officeRel("officeDocument"), "xl/workbook.xml"));
    part.append("</Relationships>");
    return part;
}

// The text is fixed: the heading pairs count 3 worksheets and the titles name three sheets, as
// workbook() declares three.
std::string appProperties() {
    std::string part = startPart();
    part.append("<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/"
                "officeDocument/2006/docPropsVTypes\">");
    part.append("  <Application>Microsoft Excel</Application>"
                "  <DocSecurity>0</DocSecurity>"
                "  <ScaleCrop>false</ScaleCrop>"
                "  <HeadingPairs><vt:vector size=\"2\" baseType=\"variant\">"
                "<vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant>"
                "<vt:variant><vt:i4>3</vt:i4></vt:variant></vt:vector></HeadingPairs>"
                "  <TitlesOfParts><vt:vector size=\"3\" baseType=\"lpstr\">"
                "<vt:lpstr>Sheet1</vt:lpstr><vt:lpstr>Sheet2</vt:lpstr><vt:lpstr>Sheet3</vt:lpstr>"
                "</vt:vector></TitlesOfParts>"
                "  <Company>Scalabium Software</Company>"
                "  <LinksUpToDate>false</LinksUpToDate>"
                "  <SharedDoc>false</SharedDoc>"
                "  <HyperlinksChanged>false</HyperlinksChanged>"
                "  <AppVersion>12.0000</AppVersion>");
    part.append("</Properties>");
    return part;
}

std::string coreProperties(std::time_t moment) {
    // Converts to UTC so the stamp can end in Z. gmtime_s on Windows and gmtime_r elsewhere both
    // fill the caller's struct rather than a shared static one.
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &moment);
#else
    gmtime_r(&moment, &utc);
#endif
    std::array<char, 96> stamp{};
    // tm_year counts from 1900 and tm_mon from 0, hence the additions; the 96-byte buffer leaves
    // ample room for the 20 characters of the stamp.
    std::snprintf(stamp.data(), stamp.size(), "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    const std::string when(stamp.data());
    std::string part = startPart();
    part.append(
        "<cp:coreProperties "
        "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
        "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<dc:creator>SMExport suite</dc:creator>"
        "<cp:lastModifiedBy>SMExport suite</cp:lastModifiedBy>");
    // One stamp serves as both the created and the modified time.
    part.append("<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + when + "</dcterms:created>");
    part.append("<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + when + "</dcterms:modified>");
    part.append("</cp:coreProperties>");
    return part;
}

std::string emptySheet() {
    std::string part = startPart();
    part.append(worksheetStart());
    // A sheet with no cells: its dimension is the single cell A1 and sheetData is empty.
    part.append("<dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
                "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData/>");
    part.append(kPageMargins);
    part.append("</worksheet>");
    return part;
}

// The first sheet takes the given name, escaped as XML, or Sheet1 when the name is empty. The
// other two sheets keep fixed names, and each r:id must exist in workbookRelationships().
std::string workbook(std::string_view sheetName) {
    std::string part = startPart();
    part.append("<workbook xmlns=\"").append(kMainNs).append("\" xmlns:r=\"").append(kRelNs);
    part.append("\"><fileVersion appName=\"xl\" lastEdited=\"4\" lowestEdited=\"4\" "
                "rupBuild=\"4505\"/><workbookPr defaultThemeVersion=\"124226\"/>"
                "<bookViews><workbookView xWindow=\"120\" yWindow=\"45\" windowWidth=\"15135\" "
                "windowHeight=\"8130\"/></bookViews><sheets><sheet name=\"");
    // Escaping matters here because the name comes from the caller and lands inside a quoted
    // attribute.
    appendEscapedXml(part, sheetName.empty() ? std::string_view("Sheet1") : sheetName);
    part.append("\" sheetId=\"1\" r:id=\"rId1\"/>"
                "<sheet name=\"Sheet2\" sheetId=\"2\" r:id=\"rId2\"/>"
                "<sheet name=\"Sheet3\" sheetId=\"3\" r:id=\"rId3\"/>"
                "</sheets><calcPr calcId=\"124519\"/></workbook>");
    return part;
}

// rId1 to rId3 must match the r:id values in workbook(). The targets are relative to the xl
// folder, unlike the package-level targets in packageRelationships().
std::string workbookRelationships() {
    std::string part = startPart();
    part.append("<Relationships xmlns=\"").append(kPackageRelNs).append("\">");
    part.append(relationship("rId3", officeRel("worksheet"), "worksheets/sheet3.xml"));
    part.append(relationship("rId2", officeRel("worksheet"), "worksheets/sheet2.xml"));
    part.append(relationship("rId1", officeRel("worksheet"), "worksheets/sheet1.xml"));
    part.append(relationship("rId6", officeRel("sharedStrings"), "sharedStrings.xml"));
    part.append(relationship("rId5", officeRel("styles"), "styles.xml"));
    part.append(relationship("rId4", officeRel("theme"), "theme/theme1.xml"));
    part.append("</Relationships>");
    return part;
}

// The rels and xml extensions get defaults, which cover both relationship parts. Each part the
// writer adds under xl and docProps also gets an override naming its exact content type.
std::string contentTypes() {
    constexpr std::string_view kOffice = "application/vnd.openxmlformats-officedocument.";
    const std::string worksheet = std::string(kOffice) + "spreadsheetml.worksheet+xml";
    std::string part = startPart();
    part.append("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">");
    part.append(defaultType("bmp", "image/bmp"));
    part.append(overrideType("/xl/theme/theme1.xml", std::string(kOffice) + "theme+xml"));
    part.append(overrideType("/xl/styles.xml", std::string(kOffice) + "spreadsheetml.styles+xml"));
    part.append(defaultType("rels", "application/vnd.openxmlformats-package.relationships+xml"));
    part.append(defaultType("xml", "application/xml"));
    part.append(
        overrideType("/xl/workbook.xml", std::string(kOffice) + "spreadsheetml.sheet.main+xml"));
    part.append(
        overrideType("/docProps/app.xml", std::string(kOffice) + "extended-properties+xml"));
    part.append(overrideType("/xl/worksheets/sheet2.xml", worksheet));
    part.append(overrideType("/xl/worksheets/sheet3.xml", worksheet));
    part.append(overrideType("/xl/worksheets/sheet1.xml", worksheet));
    part.append(overrideType("/xl/sharedStrings.xml",
                             std::string(kOffice) + "spreadsheetml.sharedStrings+xml"));
    part.append(overrideType("/docProps/core.xml",
                             "application/vnd.openxmlformats-package.core-properties+xml"));
    part.append("</Types>");
    return part;
}

std::string styles(int currencyPosition) {
    const std::string currency = "\\ [$\xE2\x82\xAC]"; // the euro sign in UTF-8
    const std::string amount = "#,##0.00";
    std::string format;
    // Places the currency text by position code. Code 1 puts it straight after the amount, 2
    // before it with a blank, and 3 after it with a blank. Code 0 or any other code puts it
    // straight before. Example: code 3 gives the amount format, a blank, then the currency text.
    switch (currencyPosition) {
    case 1:
        format = amount + currency;
        break;
    case 2:
        format = currency + " " + amount;
        break;
    case 3:
        format = amount + " " + currency;
        break;
    default:
        format = currency + amount;
        break;
    }
    std::string part = startPart();
    part.append("<styleSheet xmlns=\"").append(kMainNs).append("\">");
    // The currency format is defined under both ids 44 and 164, and the cellXfs entries below
    // refer to both ids.
    part.append("<numFmts count=\"2\"><numFmt numFmtId=\"44\" formatCode=\"" + format +
                "\"/><numFmt numFmtId=\"164\" formatCode=\"" + format + "\"/></numFmts>");
    part.append("<fonts count=\"1\"><font><sz val=\"11\"/><color theme=\"1\"/><name val=\"");
    part.append(kDefaultFont);
    part.append("\"/><family val=\"2\"/><scheme val=\"minor\"/></font></fonts>"
                "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
                "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
                "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/>"
                "</border></borders>"
                "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
                "borderId=\"0\"/></cellStyleXfs>"
                "<cellXfs count=\"8\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
                "xfId=\"0\"><alignment wrapText=\"1\"/></xf>");
    // Seven number-format styles follow the wrapped default style, giving the eight that the
    // cellXfs count declares. A cell's style index points into this list, so order matters: index
    // 0 wraps text, index 2 uses format 44 and index 3 uses 164.
    for (const char* id : {"14", "44", "164", "2", "22", "20", "1"}) {
        part.append("<xf numFmtId=\"").append(id);
        part.append("\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                    "applyNumberFormat=\"1\"/>");
    }
    part.append("</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" "
                "builtinId=\"0\"/></cellStyles><dxfs count=\"0\"/><tableStyles count=\"0\" "
                "defaultTableStyle=\"TableStyleMedium9\" "
                "defaultPivotStyle=\"PivotStyleLight16\"/></styleSheet>");
    return part;
}

// The dimension and columns arrive already padded to their reserved widths, and the dimension
// brings its own quotes. The writer builds this head once with placeholders and once with final
// values of equal width, so the second can overwrite the first in place.
std::string sheetHead(std::string_view dimension, std::string_view columns) {
    std::string head(kDeclaration);
    head.append(worksheetStart());
    head.append(" <dimension ref=").append(dimension).append("/>");
    head.append(" <sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
                "<selection activeCell=\"A1\" sqref=\"A1\"/></sheetView></sheetViews>");
    head.append(" <sheetFormatPr defaultRowHeight=\"15\"/> ");
    head.append(columns);
    head.append(" <sheetData>");
    head.append(kLineEnd);
    return head;
}

// Built once into a function-local static, so the returned view stays valid after the call.
std::string_view sheetTail() {
    static const std::string tail =
        "</sheetData>" + std::string(kPageMargins) + "</worksheet>" + std::string(kLineEnd);
    return tail;
}

// count and uniqueCount arrive quoted and padded, as the sheet head's fields do, so the
// placeholder head and the final head have the same length. The writer passes one value for both,
// since each cell adds its own entry.
std::string sharedStringsHead(std::string_view count, std::string_view uniqueCount) {
    std::string head = startPart();
    head.append("<sst xmlns=\"").append(kMainNs).append("\" count=").append(count);
    head.append(" uniqueCount=").append(uniqueCount).append(">");
    head.append(kLineEnd);
    return head;
}

// Kept in a function-local static for the same reason as sheetTail(): the view must outlive the
// call.
std::string_view sharedStringsTail() {
    static const std::string tail = "</sst>" + std::string(kLineEnd);
    return tail;
}

} // namespace tallyvane::xlsx
