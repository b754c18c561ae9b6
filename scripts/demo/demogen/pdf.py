"""Minimal one-page PDF documents: a title, a few lines of text and a coloured bar,
with a correct cross-reference table."""


def _literal(text):
    """A PDF string literal in the standard Latin text encoding (umlauts included)."""
    raw = text.encode("cp1252", errors="replace")
    out = bytearray(b"(")
    for byte in raw:
        if byte in b"()\\":
            out += b"\\" + bytes((byte,))
        elif byte < 32 or byte > 126:
            out += b"\\%03o" % byte
        else:
            out.append(byte)
    return bytes(out + b")")


def pdf(title, lines, colour=(0.2, 0.35, 0.6)):
    """A valid PDF 1.4 file of one A4 page."""
    content = bytearray()
    content += b"%.3f %.3f %.3f rg 50 760 495 36 re f\n" % colour
    content += b"BT /F1 20 Tf 1 1 1 rg 62 771 Td " + _literal(title) + b" Tj ET\n"
    y = 720
    for line in lines:
        content += b"BT /F1 12 Tf 0 0 0 rg 62 %d Td " % y + _literal(line) + b" Tj ET\n"
        y -= 18
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
        b"/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        b"<< /Length %d >>\nstream\n" % len(content) + bytes(content) + b"endstream",
        b"<< /Title " + _literal(title) + b" /Producer (Tallyvane demo) >>",
    ]
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R /Info 6 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, xref)
    return bytes(out)
