// Readers for the files the exports write: a strict ZIP parser that keeps every header
// field, and a bridge to readers nobody here wrote (Python's zipfile and openpyxl,
// `unzip -t`).
#pragma once

#include "core/export/simple/simpleworkbookwriter.h"
#include "support/fixture.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tallyvane::test {

struct ZipHeaderFields {
    std::uint16_t versionNeeded = 0;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;
    std::uint16_t extraLength = 0;
    bool operator==(const ZipHeaderFields&) const = default;
};

struct ZipEntry {
    std::string name;
    ZipHeaderFields local;
    ZipHeaderFields central;
    std::uint16_t versionMadeBy = 0;
    std::uint16_t commentLength = 0;
    std::uint16_t disk = 0;
    std::uint16_t internalAttributes = 0;
    std::uint32_t externalAttributes = 0;
    std::uint32_t localOffset = 0;
    std::string data;      // inflated
    std::uint32_t dataCrc; // CRC-32 of the inflated data
};

struct ZipArchive {
    std::vector<ZipEntry> entries; // in the order of the local entries
    std::uint16_t diskEntries = 0;
    std::uint16_t totalEntries = 0;
    std::uint32_t directorySize = 0;
    std::uint32_t directoryOffset = 0;
    std::uint16_t commentLength = 0;
    std::size_t trailingBytes = 0; // bytes after the end record

    const ZipEntry* find(const std::string& name) const;
    // The inflated part, or an empty text when there is no such entry.
    std::string part(const std::string& name) const;
};

// Parses a whole archive: local entries back to back from offset 0, then the central
// directory, then the end record. Throws std::runtime_error on anything malformed.
ZipArchive parseZip(const std::string& bytes);

// Reads a workbook with Debian's Python, zipfile and openpyxl. The result's lines:
// "testzip ok" (or the first bad member), "xml ok" (or the parts that are not well-formed
// XML), the sheet names joined by "|", then one line per row of the first sheet: every
// cell as a JSON value (null for an empty cell), joined by tabs.
CommandResult readWorkbookWithPython(const std::filesystem::path& file);

// The four columns of the models' workbook export, with their widths.
std::vector<ExportColumn> xlsxModelColumns();

// Runs the workbook writer over rows into file and parses what it wrote.
ZipArchive runXlsx(SimpleWorkbookWriter& writer, ExportRowSource& rows,
                   const std::filesystem::path& file);

// The lines of a text (a reader's output), without their line ends.
std::vector<std::string> splitLines(const std::string& text);

// One row as readWorkbookWithPython writes it; nothing stands for an empty cell.
std::string workbookRowLine(const std::vector<std::optional<std::string>>& cells);

} // namespace tallyvane::test
