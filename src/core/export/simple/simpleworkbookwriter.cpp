#include "core/export/simple/simpleworkbookwriter.h"

#include "core/export/celladdress.h"
#include "core/export/simple/xlsxparts.h"
#include "core/export/simple/zipwriter.h"
#include "core/export/xmltext.h"
#include "core/platform/binaryfile.h"
#include "core/platform/currency.h"

#include <charconv>

namespace tallyvane {

namespace {

// Widths of the fields reserved in the heads of the streamed parts and filled in at the end.
constexpr std::size_t kDimensionWidth = 20;
constexpr std::size_t kColumnsWidth = 56320;
constexpr std::size_t kCountWidth = 20;
// No col element is added that would leave less than this much of its field free.
constexpr std::size_t kColumnsMargin = 71;
// Lines gathered before they go to a work buffer.
constexpr std::size_t kLinesPerBlock = 1000;
constexpr std::size_t kReadChunk = 1024 * 1024;

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

std::string inQuotes(std::string_view text) {
    std::string quotedText;
    quotedText.reserve(text.size() + 2);
    quotedText.push_back('"');
    quotedText.append(text);
    quotedText.push_back('"');
    return quotedText;
}

void appendNumber(std::string& out, std::uint64_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// A part being streamed: in memory, or in a self-deleting temporary file.
class WorkBuffer {
public:
    // Switches to a temporary file; throws when none can be created.
    void useTemporaryFile() {
        if (!file_.createTemporary("SME")) {
            throw ExportError("Unable to create temporary file. " + file_.errorText());
        }
    }

    void useMemory() { file_.close(); }

    void append(std::string_view bytes) {
        if (!file_.isOpen()) {
            memory_.append(bytes);
        } else if (!file_.write(bytes)) {
            writeFailed();
        }
    }

    // Replaces bytes at the start of what was written (the head with its reserved fields).
    void overwriteHead(std::string_view bytes) {
        if (!file_.isOpen()) {
            memory_.replace(0, bytes.size(), bytes);
        } else if (!file_.writeAt(0, bytes)) {
            writeFailed();
        }
    }

    // Hands the whole content to the container as one part.
    void addTo(ZipWriter& zip, std::string_view name) {
        if (!file_.isOpen()) {
            zip.addPart(name, memory_);
            return;
        }
        zip.beginPart(name);
        std::string chunk(kReadChunk, '\0');
        for (std::uint64_t at = 0; at < file_.size();) {
            const std::int64_t n = file_.readAt(at, chunk.data(), chunk.size());
            if (n <= 0) {
                throw ExportError("Cannot read temporary file. " + file_.errorText());
            }
            zip.partData(std::string_view(chunk.data(), static_cast<std::size_t>(n)));
            at += static_cast<std::uint64_t>(n);
        }
        zip.endPart();
    }

private:
    [[noreturn]] void writeFailed() {
        throw ExportError("Cannot write temporary file. " + file_.errorText());
    }

    std::string memory_;
    platform::BinaryFile file_;
};

// Lines waiting to go to a work buffer.
class LineBlock {
public:
    explicit LineBlock(WorkBuffer& buffer) : buffer_(buffer) {}

    std::string& text() { return text_; }

    // Counts a finished line; more than a block's worth goes to the buffer.
    void lineDone() {
        if (++lines_ > kLinesPerBlock) {
            flush();
        }
    }

    void flush() {
        buffer_.append(text_);
        text_.clear();
        lines_ = 0;
    }

private:
    WorkBuffer& buffer_;
    std::string text_;
    std::size_t lines_ = 0;
};

// The data sheet and the shared strings, built side by side.
class SheetBuilder {
public:
    SheetBuilder(const SheetBuilder&) = delete;
    SheetBuilder& operator=(const SheetBuilder&) = delete;
    explicit SheetBuilder(std::size_t columnCount) : sheetLines_(sheet_), stringLines_(strings_) {
        for (std::size_t i = 1; i <= columnCount; ++i) {
            letters_.push_back(automation::columnLetters(static_cast<int>(i)));
        }
    }

    // Switches both parts to temporary files; when that fails both stay in memory.
    void useTemporaryFiles() {
        try {
            sheet_.useTemporaryFile();
            strings_.useTemporaryFile();
        } catch (...) {
            sheet_.useMemory();
            strings_.useMemory();
            throw;
        }
    }

    void start(const std::vector<ExportColumn>& widths) {
        columns_ = columnsElement(widths);
        sheet_.append(xlsx::sheetHead(padded("!DIMENSION!", kDimensionWidth),
                                      padded("!COLUMNWIDTHS!", kColumnsWidth)));
        strings_.append(xlsx::sharedStringsHead(padded("!SSTCOUNT!", kCountWidth),
                                                padded("!SSTUNIQUECOUNT!", kCountWidth)));
    }

    // Starts row number n; cells follow, then endRow().
    void beginRow(std::size_t n) {
        row_ = n;
        std::string& line = sheetLines_.text();
        line.append("<row r=\"");
        appendNumber(line, n);
        line.append("\">");
    }

    // A cell of the current row in column position i (from 0); empty values get none.
    void cell(std::size_t i, std::string_view value) {
        if (value.empty()) {
            return;
        }
        std::string& line = sheetLines_.text();
        line.append("<c r=\"");
        line.append(letters_[i]);
        appendNumber(line, row_);
        line.append("\" t=\"s\"><v>");
        appendNumber(line, entries_);
        line.append("</v></c>");
        ++entries_;

        std::string& entry = stringLines_.text();
        entry.append(value.front() == ' ' ? "<si><t xml:space=\"preserve\">" : "<si><t>");
        appendEscapedXml(entry, value);
        entry.append("</t></si>\r\n");
        stringLines_.lineDone();
    }

    void endRow() {
        sheetLines_.text().append("</row>\r\n");
        sheetLines_.lineDone();
        lastRow_ = row_;
    }

    void finishSheet(ZipWriter& zip) {
        sheetLines_.flush();
        sheet_.append(xlsx::sheetTail());
        const std::string last = letters_.empty() ? "A" : letters_.back();
        std::string dimension = "A1:" + last;
        appendNumber(dimension, lastRow_);
        sheet_.overwriteHead(xlsx::sheetHead(padded(inQuotes(dimension), kDimensionWidth),
                                             padded(columns_, kColumnsWidth)));
        sheet_.addTo(zip, "xl/worksheets/sheet1.xml");
    }

    void finishSharedStrings(ZipWriter& zip) {
        stringLines_.flush();
        strings_.append(xlsx::sharedStringsTail());
        std::string count;
        appendNumber(count, entries_);
        const std::string field = padded(inQuotes(count), kCountWidth);
        strings_.overwriteHead(xlsx::sharedStringsHead(field, field));
        strings_.addTo(zip, "xl/sharedStrings.xml");
    }

private:
    // The cols element for the visible columns, or nothing when there are none.
    static std::string columnsElement(const std::vector<ExportColumn>& columns) {
        if (columns.empty()) {
            return std::string();
        }
        std::string text = "<cols>";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            int width = columns[i].width;
            if (width == 10 || width < 1) {
                width = 12;
            }
            std::string col = "<col min=\"";
            appendNumber(col, i + 1);
            col.append("\" max=\"");
            appendNumber(col, i + 1);
            col.append("\" width=\"" + std::to_string(width) + "\" customWidth=\"1\"/>");
            if (text.size() + col.size() + kColumnsMargin > kColumnsWidth) {
                break;
            }
            text.append(col);
        }
        text.append("</cols>");
        return text;
    }

    WorkBuffer sheet_;
    WorkBuffer strings_;
    LineBlock sheetLines_;
    LineBlock stringLines_;
    std::vector<std::string> letters_;
    std::string columns_;
    std::size_t row_ = 0;
    std::size_t lastRow_ = 0;
    std::uint64_t entries_ = 0;
};

} // namespace

void SimpleWorkbookWriter::writeContent(platform::BinaryFile& file,
                                        const std::vector<ActiveColumn>& active,
                                        std::size_t total) {
    ExportRowSource& rows = source();
    const std::string name = fileNameText();
    const std::time_t started = std::time(nullptr);

    std::vector<ExportColumn> columns;
    for (const auto& c : active) {
        columns.push_back(*c.column);
    }
    SheetBuilder sheet(columns.size());
    if (total > kMaxRowsInMemory) {
        sheet.useTemporaryFiles();
    }

    ZipWriter zip(file, name);
    sheet.start(columns);
    zip.addPart("_rels/.rels", xlsx::packageRelationships());
    zip.addPart("docProps/app.xml", xlsx::appProperties());
    zip.addPart("docProps/core.xml", xlsx::coreProperties(started));
    zip.addPart("xl/theme/theme1.xml", xlsx::theme());
    const std::string empty = xlsx::emptySheet();
    zip.addPart("xl/worksheets/sheet2.xml", empty);
    zip.addPart("xl/worksheets/sheet3.xml", empty);
    zip.addPart("xl/workbook.xml", xlsx::workbook(xlsx::kKeyGenerator));
    zip.addPart("xl/_rels/workbook.xml.rels", xlsx::workbookRelationships());
    zip.addPart("[Content_Types].xml", xlsx::contentTypes());

    sheet.beginRow(1);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sheet.cell(i, columns[i].caption);
    }
    sheet.endRow();
    sheet.beginRow(2);
    sheet.endRow();
    for (std::size_t row = 0; row < total; ++row) {
        rows.readAhead(row + ExportRowSource::kReadAhead);
        rows.moveTo(row);
        if (reportProgress(row, total)) {
            break; // a cancel: the package is finished with the rows so far
        }
        const std::size_t number = row + 3;
        if (number > kMaxRowNumber) {
            throw ExportError("MS Excel spreadsheet can not contain more than " +
                              std::to_string(kMaxRowNumber) + " rows");
        }
        sheet.beginRow(number);
        for (std::size_t i = 0; i < active.size(); ++i) {
            sheet.cell(i, valueOf(active[i]));
        }
        sheet.endRow();
    }

    sheet.finishSheet(zip);
    sheet.finishSharedStrings(zip);
    zip.addPart("xl/styles.xml", xlsx::styles(platform::currencyPosition()));
    zip.finish();
}

} // namespace tallyvane
