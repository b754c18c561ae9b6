// The delimited text writer: a ";"-separated file with a title line, an empty line and
// one line per row, every line ended by CR LF, values written exactly as stored, in the
// system's 8-bit code page (the ANSI code page on Windows, UTF-8 elsewhere; see
// platform/codepage.h) and without a byte-order mark. When a caption or value holds a
// character that code page lacks, the whole file is UTF-8 with a byte-order mark instead,
// so that nothing is lost.
#pragma once

#include "core/export/exportwriter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tallyvane {

class CsvWriter : public ExportWriter {
public:
    static constexpr std::string_view kSeparator = ";";
    static constexpr std::string_view kRecordSeparator = "\r\n";
    static constexpr std::string_view kDefaultExtension = ".TXT";

    explicit CsvWriter(std::vector<ExportColumn> columns)
        : ExportWriter(std::move(columns), kDefaultExtension, SIZE_MAX) {}

    // The 8-bit code page of the files: texts that fit it are written in it.
    struct CodePage {
        bool utf8 = true; // the texts go out as they are
        std::function<bool(std::string_view utf8)> fits;
        std::function<std::string(std::string_view utf8)> convert;
    };
    static CodePage systemCodePage();
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    // The system's code page unless told otherwise (tests give one of their own).
    void setCodePage(CodePage codePage) { codePage_ = std::move(codePage); }

    // Whether the file starts with the caption line and the empty line after it (the
    // default); without them every line is a row.
    void setWithCaptions(bool with) { withCaptions_ = with; }

protected:
    void writeContent(platform::BinaryFile& file, const std::vector<ActiveColumn>& columns,
                      std::size_t total) override;

private:
    // Whether every caption and value of the run fits the code page (moves through all
    // rows).
    bool everyTextFits(const std::vector<ActiveColumn>& columns, std::size_t total);

    bool withCaptions_ = true;
    CodePage codePage_ = systemCodePage();
};

} // namespace tallyvane
