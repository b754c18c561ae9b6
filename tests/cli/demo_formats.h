// Structure checks of picture and document files, for the tests of the demo installation.
//
// Each check reads the whole file's bytes and either describes the layout it found
// (for example "dds:BC1:mips" or "tga:32:rle:top") or names what is wrong. The checks
// test the container (headers, sizes, offsets, checksums), not the picture.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane::test {

struct FileCheck {
    bool ok = false;
    std::string layout; // when ok: a short description of the layout found
    std::string error;  // when not ok
    int width = 0;
    int height = 0;
};

// DirectDraw Surface: the header, the pixel format (FourCC, extended header or bit
// masks) and a file size that matches every mip level of every face exactly.
FileCheck checkDds(std::string_view bytes);

// Truevision TGA, true colour or grey, raw or run-length encoded: the pixel data (after
// the image ID) covers exactly width x height pixels and ends at the file's end or at
// the TGA 2.0 footer.
FileCheck checkTga(std::string_view bytes);

// PNG: signature, chunk checksums, IHDR first and IEND last, and image data that
// inflates to exactly one filter byte and one row of pixels per line.
FileCheck checkPng(std::string_view bytes);

// Windows bitmap: the sizes and offsets of the headers match the file.
FileCheck checkBmp(std::string_view bytes);

// Baseline JPEG: start and end markers, quantisation and Huffman tables, a frame
// header with three components before the scan.
FileCheck checkJpeg(std::string_view bytes);

// PDF: header, end marker, and a cross-reference table whose every entry points at
// the object it names.
FileCheck checkPdf(std::string_view bytes);

// The check for a file name's extension (any letter case); an error for other names.
FileCheck checkByExtension(std::string_view name, std::string_view bytes);

} // namespace tallyvane::test
