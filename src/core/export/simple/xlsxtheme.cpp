// The workbook's theme: the Office theme of the 2007 generation, on one line.
#include "core/export/simple/xlsxparts.h"

namespace tallyvane::xlsx {

namespace {

// Builds one colour slot holding an RGB value, e.g. ("dk2", "1F497D") gives <a:dk2><a:srgbClr
// val="1F497D"/></a:dk2>.
std::string schemeColor(std::string_view slot, std::string_view color) {
    std::string s = "<a:";
    s.append(slot).append("><a:srgbClr val=\"").append(color).append("\"/></a:");
    s.append(slot).append(">");
    return s;
}

// One font slot with a Latin typeface and empty East Asian and complex-script typefaces.
std::string font(std::string_view slot, std::string_view latin) {
    std::string s = "<a:";
    s.append(slot).append("><a:latin typeface=\"").append(latin);
    s.append("\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:").append(slot).append(">");
    return s;
}

// A placeholder colour changed by one tint or shade and a saturation change.
std::string stop(std::string_view pos, std::string_view change, std::string_view amount,
                 std::string_view saturation) {
    // pos, amount and saturation are DrawingML percentages in thousandths of a percent, so "35000"
    // is 35% and "300000" is 300%. phClr is taken as the colour the style is applied with.
    std::string s = "<a:gs pos=\"";
    s.append(pos).append("\"><a:schemeClr val=\"phClr\"><a:").append(change);
    s.append(" val=\"").append(amount).append("\"/><a:satMod val=\"").append(saturation);
    s.append("\"/></a:schemeClr></a:gs>");
    return s;
}

std::string gradient(std::string_view stops, std::string_view scaled) {
    std::string s = "<a:gradFill rotWithShape=\"1\"><a:gsLst>";
    // The angle is in 60000ths of a degree: 16200000 is 270 degrees. scaled says whether the angle
    // scales with the shape.
    s.append(stops).append("</a:gsLst><a:lin ang=\"16200000\" scaled=\"").append(scaled);
    s.append("\"/></a:gradFill>");
    return s;
}

// A solid, flat-capped single line of the placeholder colour; the width is in EMUs, 12700 per
// point.
std::string line(std::string_view width) {
    std::string s = "<a:ln w=\"";
    s.append(width).append("\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill>"
                           "<a:schemeClr val=\"phClr\"/></a:solidFill>"
                           "<a:prstDash val=\"solid\"/></a:ln>");
    return s;
}

std::string shadow(std::string_view blur, std::string_view distance, std::string_view alpha) {
    std::string s = "<a:effectStyle><a:effectLst><a:outerShdw blurRad=\"";
    s.append(blur).append("\" dist=\"").append(distance);
    // A downward outer shadow (5400000 is 90 degrees) in black. blur and distance are in EMUs, and
    // alpha is in thousandths of a percent, so "38000" is 38% opacity.
    s.append("\" dir=\"5400000\" rotWithShape=\"0\"><a:srgbClr val=\"000000\"><a:alpha val=\"");
    s.append(alpha).append("\"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectStyle>");
    return s;
}

} // namespace

std::string theme() {
    // The same name is given to the colour, font and format schemes.
    const std::string standard = "\xD0\xA1\xD1\x82\xD0\xB0\xD0\xBD\xD0\xB4\xD0\xB0\xD1\x80\xD1\x82"
                                 "\xD0\xBD\xD0\xB0\xD1\x8F"; // the scheme name, in UTF-8
    std::string part(kDeclaration);
    part.append(kLineEnd);
    // The theme's name attribute is written as raw UTF-8 bytes, matching the declaration's
    // encoding.
    part.append("<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                "name=\"\xD0\xA2\xD0\xB5\xD0\xBC\xD0\xB0 Office\"><a:themeElements>");

    part.append("<a:clrScheme name=\"" + standard + "\">");
    // The two base colours follow the system's window text and window colours. lastClr holds the
    // value for readers without them.
    part.append("<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
                "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>");
    part.append(schemeColor("dk2", "1F497D"));
    part.append(schemeColor("lt2", "EEECE1"));
    part.append(schemeColor("accent1", "4F81BD"));
    part.append(schemeColor("accent2", "C0504D"));
    part.append(schemeColor("accent3", "9BBB59"));
    part.append(schemeColor("accent4", "8064A2"));
    part.append(schemeColor("accent5", "4BACC6"));
    part.append(schemeColor("accent6", "F79646"));
    part.append(schemeColor("hlink", "0000FF"));
    part.append(schemeColor("folHlink", "800080"));
    part.append("</a:clrScheme>");

    part.append("<a:fontScheme name=\"" + standard + "\">");
    part.append(font("majorFont", "Cambria"));
    // Taken from kDefaultFont, so the theme's minor font matches the font every cell uses.
    part.append(font("minorFont", kDefaultFont));
    part.append("</a:fontScheme>");

    // The format scheme holds fill, line, effect and background-fill lists in the schema's order,
    // with three entries in each.
    part.append("<a:fmtScheme name=\"" + standard + "\"><a:fillStyleLst>");
    part.append("<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>");
    // A light gradient built only from tints, running from 50% tint to 15% tint.
    part.append(gradient(stop("0", "tint", "50000", "300000") +
                             stop("35000", "tint", "37000", "300000") +
                             stop("100000", "tint", "15000", "350000"),
                         "1"));
    // A dark gradient built from shades, with scaled off.
    part.append(gradient(stop("0", "shade", "51000", "130000") +
                             stop("80000", "shade", "93000", "130000") +
                             stop("100000", "shade", "94000", "135000"),
                         "0"));
    part.append("</a:fillStyleLst><a:lnStyleLst>");
    // Three line widths: 9525, 25400 and 38100 EMUs are 0.75, 2 and 3 points.
    part.append(line("9525") + line("25400") + line("38100"));
    part.append("</a:lnStyleLst><a:effectStyleLst>");
    part.append(shadow("40000", "20000", "38000"));
    part.append(shadow("40000", "23000", "35000"));
    part.append(shadow("40000", "23000", "35000"));
    part.append("</a:effectStyleLst><a:bgFillStyleLst>");
    part.append("<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>");
    // The background fills end in a shade at full position, unlike the fill list's tint-only
    // gradient.
    part.append(gradient(stop("0", "tint", "40000", "350000") +
                             stop("40000", "tint", "45000", "350000") +
                             stop("100000", "shade", "20000", "255000"),
                         "1"));
    part.append(gradient(
        stop("0", "tint", "80000", "300000") + stop("100000", "shade", "30000", "200000"), "1"));
    part.append("</a:bgFillStyleLst></a:fmtScheme>");

    // Empty object defaults and extra colour-scheme list close the theme.
    part.append("</a:themeElements><a:objectDefaults/><a:extraSpcLst/></a:theme>");
    return part;
}

} // namespace tallyvane::xlsx
