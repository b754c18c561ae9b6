// Saving the built-in engine's workbook as an ".xlsx" file through libxlsxwriter.
#include "core/export/formatted/sheetmodel.h"
#include "core/export/xmltext.h"
#include "core/platform/colors.h"
#include "core/platform/files.h"
#include "core/platform/replacefile.h"

#include <xlsxwriter.h>

namespace tallyvane::automation {

namespace {

// libxlsxwriter's colour (0xRRGGBB, black spelt LXW_COLOR_BLACK) of a colour number.
lxw_color_t toLxwColor(ColorNumber color) {
    // Colour numbers hold red in the low byte; swapping the outer bytes gives libxlsxwriter's
    // 0xRRGGBB, so 0x0000FF becomes 0xFF0000. A result of 0 is passed as LXW_COLOR_BLACK, since
    // libxlsxwriter's format fields read a plain 0 as no colour.
    const ColorNumber bgr = platform::colorToRgb(color) & 0xFFFFFFu;
    const lxw_color_t rgb = ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

std::uint8_t toLxwBorder(const EdgeStyle& edge) {
    // Medium and thick edges take the medium variant of a dashed style, as the format has no thick
    // dashes.
    const bool heavy = edge.weight == xlMedium || edge.weight == xlThick;
    switch (edge.lineStyle) {
    case xlLineStyleNone:
        return LXW_BORDER_NONE;
    case xlDash:
        return heavy ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case xlDashDot:
        return heavy ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case xlDashDotDot:
        return heavy ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case xlDot:
        // A dotted edge of hairline weight becomes the hair border; any other weight stays dotted.
        return edge.weight == xlHairline ? LXW_BORDER_HAIR : LXW_BORDER_DOTTED;
    case xlDouble:
        return LXW_BORDER_DOUBLE;
    case xlSlantDashDot:
        return LXW_BORDER_SLANT_DASH_DOT;
    default:
        // xlContinuous, and the line style values without a drawing of their own:
        // a continuous line of the edge's weight.
        switch (edge.weight) {
        case xlHairline:
            return LXW_BORDER_HAIR;
        case xlMedium:
            return LXW_BORDER_MEDIUM;
        case xlThick:
            return LXW_BORDER_THICK;
        default:
            return LXW_BORDER_THIN;
        }
    }
}

std::uint8_t toLxwHorizontal(int alignment) {
    switch (alignment) {
    case xlLeft:
        return LXW_ALIGN_LEFT;
    case xlRight:
        return LXW_ALIGN_RIGHT;
    case xlCenter:
        return LXW_ALIGN_CENTER;
    case xlFill:
        return LXW_ALIGN_FILL;
    case xlJustify:
        return LXW_ALIGN_JUSTIFY;
    case xlDistributed:
        return LXW_ALIGN_DISTRIBUTED;
    case 7: // centre across the selection
        return LXW_ALIGN_CENTER_ACROSS;
    default:
        return LXW_ALIGN_NONE;
    }
}

std::uint8_t toLxwVertical(int alignment) {
    switch (alignment) {
    case xlTop:
        return LXW_ALIGN_VERTICAL_TOP;
    case xlCenter:
        return LXW_ALIGN_VERTICAL_CENTER;
    case xlJustify:
        return LXW_ALIGN_VERTICAL_JUSTIFY;
    case xlDistributed:
        return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    default:
        return LXW_ALIGN_NONE; // bottom, the format's default
    }
}

std::int16_t toLxwRotation(int orientation) {
    switch (orientation) {
    case -4171: // xlUpward
        return 90;
    case -4170: // xlDownward
        return -90;
    case -4166: // xlVertical: stacked letters
        return 270;
    case -4128: // xlHorizontal
        return 0;
    // Any other value is passed on as it stands, as an angle in degrees.
    default:
        return static_cast<std::int16_t>(orientation);
    }
}

// An edge drawn as none sets nothing on that side and its colour is dropped with it; a drawn edge
// without a colour gets the border in the default colour.
void applyEdge(lxw_format* format, const EdgeStyle& edge, EdgeSlot slot) {
    const std::uint8_t border = toLxwBorder(edge);
    if (border == LXW_BORDER_NONE) {
        return;
    }
    const lxw_color_t color = edge.hasColor ? toLxwColor(edge.color) : LXW_COLOR_UNSET;
    switch (slot) {
    case kLeftEdge:
        format_set_left(format, border);
        if (color != LXW_COLOR_UNSET) {
            format_set_left_color(format, color);
        }
        break;
    case kTopEdge:
        format_set_top(format, border);
        if (color != LXW_COLOR_UNSET) {
            format_set_top_color(format, color);
        }
        break;
    case kBottomEdge:
        format_set_bottom(format, border);
        if (color != LXW_COLOR_UNSET) {
            format_set_bottom_color(format, color);
        }
        break;
    case kRightEdge:
        format_set_right(format, border);
        if (color != LXW_COLOR_UNSET) {
            format_set_right_color(format, color);
        }
        break;
    }
}

// One libxlsxwriter format per cell style in use, so every combination of border
// edges of a range's outline gets its own.
class FormatCache {
public:
    // Slots start null and are filled on first use, so only styles that cells actually carry
    // become libxlsxwriter formats.
    FormatCache(lxw_workbook* workbook, const WorkbookPools& pools)
        : workbook_(workbook), pools_(pools), formats_(pools.styleCount(), nullptr) {}

    lxw_format* get(std::uint32_t id) {
        // Style 0 is the default style: such cells are written with no format, which libxlsxwriter
        // takes as its default.
        if (id == 0) {
            return nullptr;
        }
        if (formats_[id] == nullptr) {
            formats_[id] = make(pools_.style(id));
        }
        return formats_[id];
    }

private:
    lxw_format* make(const CellStyle& s) {
        // A null result means libxlsxwriter could not make the format; it is reported rather than
        // writing cells without one.
        lxw_format* f = workbook_add_format(workbook_);
        if (f == nullptr) {
            throw AutomationError("the workbook has no room for another cell format");
        }
        // Only fields that differ from CellStyle's defaults are set, so every default field leaves
        // libxlsxwriter's own default in place.
        if (s.fontName != 0) {
            format_set_font_name(f, pools_.name(s.fontName).c_str());
        }
        if (s.fontSize > 0) {
            format_set_font_size(f, s.fontSize);
        }
        if (s.hasFontColor) {
            format_set_font_color(f, toLxwColor(s.fontColor));
        }
        if (s.bold) {
            format_set_bold(f);
        }
        if (s.italic) {
            format_set_italic(f);
        }
        if (s.underline) {
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        }
        if (s.numberFormat != 0) {
            format_set_num_format(f, pools_.name(s.numberFormat).c_str());
        }
        if (s.hasInterior) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, toLxwColor(s.interior));
        }
        applyEdge(f, s.edges[kLeftEdge], kLeftEdge);
        applyEdge(f, s.edges[kTopEdge], kTopEdge);
        applyEdge(f, s.edges[kBottomEdge], kBottomEdge);
        applyEdge(f, s.edges[kRightEdge], kRightEdge);
        if (s.orientation != 0) {
            format_set_rotation(f, toLxwRotation(s.orientation));
        }
        if (s.wrap) {
            format_set_text_wrap(f);
        }
        // format_set_align takes horizontal and vertical values alike; each is set only when it
        // maps to something other than none.
        if (const auto h = toLxwHorizontal(s.horizontal); h != LXW_ALIGN_NONE) {
            format_set_align(f, h);
        }
        if (const auto v = toLxwVertical(s.vertical); v != LXW_ALIGN_NONE) {
            format_set_align(f, v);
        }
        return f;
    }

    lxw_workbook* workbook_;
    const WorkbookPools& pools_;
    std::vector<lxw_format*> formats_;
};

// Turns a libxlsxwriter error into an AutomationError carrying the step's name and the library's
// text.
void check(lxw_error error, const char* what) {
    if (error != LXW_NO_ERROR) {
        throw AutomationError(std::string(what) + ": " + lxw_strerror(error));
    }
}

// Cells go out row by row, top to bottom and left to right, as the constant-memory mode turned on
// in saveWorkbookXlsx needs: there a cell written to a row above one already written is dropped.
void writeSheet(lxw_workbook* workbook, const SheetModel& sheet, FormatCache& formats) {
    // libxlsxwriter returns null for a sheet name it refuses, such as a duplicate, one over 31
    // characters or one holding characters like '[' or ':'.
    lxw_worksheet* ws = workbook_add_worksheet(workbook, sheet.name().c_str());
    if (ws == nullptr) {
        throw AutomationError("the worksheet name \"" + sheet.name() + "\" is not accepted");
    }
    // Only columns with a width or hidden get an entry; a hidden column without a width keeps the
    // library's default width.
    for (int c = 1; c <= sheet.lastColumnInfo(); ++c) {
        const ColumnInfo& info = sheet.column(c);
        if (!info.width && !info.hidden) {
            continue;
        }
        lxw_row_col_options options{};
        options.hidden = info.hidden ? 1 : 0;
        const auto col = static_cast<lxw_col_t>(c - 1);
        check(worksheet_set_column_opt(ws, col, col, info.width.value_or(LXW_DEF_COL_WIDTH),
                                       nullptr, &options),
              "column width");
    }
    // frozenAt is 1-based and the freeze takes the 0-based first unfrozen row and column, so
    // frozenAt at A9 gives (8, 0) and keeps rows 1 to 8 in view.
    if (sheet.frozenAt) {
        worksheet_freeze_panes(ws, static_cast<lxw_row_t>(sheet.frozenAt->row - 1),
                               static_cast<lxw_col_t>(sheet.frozenAt->column - 1));
    }
    if (sheet.autoFilter) {
        const Area& a = *sheet.autoFilter;
        check(worksheet_autofilter(
                  ws, static_cast<lxw_row_t>(a.top - 1), static_cast<lxw_col_t>(a.left - 1),
                  static_cast<lxw_row_t>(a.bottom - 1), static_cast<lxw_col_t>(a.right - 1)),
              "auto-filter");
    }
    const WorkbookPools& pools = sheet.pools();
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        const auto& cells = sheet.row(r);
        const auto row = static_cast<lxw_row_t>(r - 1);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell& cell = cells[i];
            const auto col = static_cast<lxw_col_t>(i);
            lxw_format* format = formats.get(cell.style);
            switch (cell.kind) {
            case CellKind::Text:
                check(worksheet_write_string(ws, row, col,
                                             workbookCellText(pools.text(cell.text), true).c_str(),
                                             format),
                      "cell text");
                break;
            case CellKind::Formula: {
                // A formula is stored with the value the engine shows for it, since libxlsxwriter
                // does not calculate formulas; a reader that does not recalculate sees that value.
                const std::string shown = workbookCellText(sheet.shownText(cell), true);
                check(worksheet_write_formula_str(
                          ws, row, col, workbookCellText(pools.text(cell.text), false).c_str(),
                          format, shown.c_str()),
                      "cell formula");
                break;
            }
            case CellKind::Empty:
                // An empty cell is written only when it carries a format, so formatted blanks such
                // as a coloured band keep their fill while untouched cells stay absent.
                if (format != nullptr) {
                    check(worksheet_write_blank(ws, row, col, format), "cell format");
                }
                break;
            }
        }
    }
}

} // namespace

void saveWorkbookXlsx(const std::vector<const SheetModel*>& sheets,
                      const std::filesystem::path& file) {
    // These checks come before any file is touched: no sheet, no file name part or a folder at the
    // path each throw at once.
    if (sheets.empty()) {
        throw AutomationError("the workbook has no worksheet");
    }
    const std::string shown = platform::pathToUtf8(file);
    if (file.filename().empty()) {
        throw AutomationError("\"" + shown + "\" is not a file name");
    }
    if (platform::directoryExists(file)) {
        throw AutomationError("cannot write \"" + shown + "\": it is a folder");
    }
    // libxlsxwriter writes into a temporary file beside the target, which takes the
    // target's place only once the workbook is complete: a failure leaves an existing
    // file as it was. Claiming the temporary file first reports a folder or a file that
    // cannot be written with the system's reason.
    platform::ReplacementFile target;
    if (!target.open(file)) {
        throw AutomationError("cannot write \"" + shown + "\": " + target.errorText());
    }
    const std::filesystem::path temporary = target.handOver();
    lxw_workbook_options options{};
    // Rows go out in order, so libxlsxwriter need not hold them: the engine has them.
    options.constant_memory = LXW_TRUE;
    // libxlsxwriter opens UTF-8 file names on Windows (a long one in the "\\?\" form), the
    // bytes as they are elsewhere.
    lxw_workbook* workbook =
        workbook_new_opt(platform::openablePathText(temporary).c_str(), &options);
    if (workbook == nullptr) {
        throw AutomationError("cannot start the workbook file \"" + shown + "\"");
    }
    try {
        // One format cache serves every sheet, which takes all sheets to share the first sheet's
        // pools, so that a style id means the same in each.
        FormatCache formats(workbook, sheets.front()->pools());
        for (const SheetModel* sheet : sheets) {
            writeSheet(workbook, *sheet, formats);
        }
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    // workbook_close is where libxlsxwriter assembles and writes the file, so write errors surface
    // here.
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) {
        throw AutomationError("cannot write \"" + shown + "\": " + lxw_strerror(closed));
    }
    // Only now does the temporary file take the target's place.
    if (!target.commit()) {
        throw AutomationError("cannot write \"" + shown + "\": " + target.errorText());
    }
}

} // namespace tallyvane::automation
