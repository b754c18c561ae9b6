#!/usr/bin/python3
"""Dumps what a reader sees in an .xlsx workbook, one fact per line, for the tests.

    sheet <TAB> name
    freeze <TAB> top-left cell of the scrolling pane, or -
    autofilter <TAB> range, or -
    col <TAB> letter <TAB> width <TAB> hidden (0/1)
    cell <TAB> coordinate <TAB> value <TAB> font <TAB> fill <TAB> borders <TAB> number format
         <TAB> type (s text, f formula, n number)

font is name|size|bold|colour; fill the solid fill's colour or -; borders
left|top|bottom|right, each style:colour or -. Colours are ARGB hex or -.
Values have tab, line feed and backslash written as \\t, \\n, \\\\.
"""
import sys

import openpyxl


def esc(text):
    if text is None:
        return ""
    return str(text).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def color(c):
    if c is None or c.type != "rgb":
        return "-"
    return str(c.rgb)


def side(s):
    if s is None or s.style is None:
        return "-"
    return "%s:%s" % (s.style, color(s.color))


def fmt_size(size):
    if size is None:
        return "-"
    size = float(size)
    return str(int(size)) if size == int(size) else str(size)


def main(path):
    wb = openpyxl.load_workbook(path)
    out = []
    for ws in wb.worksheets:
        out.append("sheet\t" + esc(ws.title))
        out.append("freeze\t" + (ws.freeze_panes or "-"))
        out.append("autofilter\t" + (ws.auto_filter.ref or "-"))
        for key, dim in sorted(ws.column_dimensions.items()):
            lo = dim.min or openpyxl.utils.column_index_from_string(key)
            hi = dim.max or lo
            for i in range(lo, hi + 1):
                out.append("col\t%s\t%s\t%d" % (openpyxl.utils.get_column_letter(i),
                                                 dim.width, 1 if dim.hidden else 0))
        for row in ws.iter_rows():
            for cell in row:
                if cell.value is None and not cell.has_style:
                    continue
                f = cell.font
                font = "%s|%s|%d|%s" % (f.name, fmt_size(f.sz), 1 if f.b else 0, color(f.color))
                fill = color(cell.fill.fgColor) if cell.fill.fill_type == "solid" else "-"
                b = cell.border
                borders = "|".join(side(s) for s in (b.left, b.top, b.bottom, b.right))
                out.append("cell\t%s\t%s\t%s\t%s\t%s\t%s\t%s" % (
                    cell.coordinate, esc(cell.value), font, fill, borders, cell.number_format,
                    cell.data_type))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
