// The delimited text writer: a ";"-separated file with a title line, an empty line and
// one line per row, every line ended by CR LF, values written exactly as stored, in the
// system's 8-bit code page (the ANSI code page on Windows, UTF-8 elsewhere; see
// platform/codepage.h) and without a byte-order mark.
#pragma once

#include "export/exportwriter.h"

#include <cstdint>

namespace tallyvane {

class CsvWriter : public ExportWriter {
public:
    static constexpr std::string_view kSeparator = ";";
    static constexpr std::string_view kRecordSeparator = "\r\n";
    static constexpr std::string_view kDefaultExtension = ".TXT";

    explicit CsvWriter(std::vector<ExportColumn> columns)
        : ExportWriter(std::move(columns), kDefaultExtension, SIZE_MAX) {}

    // Whether the file starts with the caption line and the empty line after it (the
    // default); without them every line is a row.
    void setWithCaptions(bool with) { withCaptions_ = with; }

protected:
    void writeContent(platform::BinaryFile& file, const std::vector<ActiveColumn>& columns,
                      std::size_t total) override;

private:
    bool withCaptions_ = true;
};

} // namespace tallyvane
