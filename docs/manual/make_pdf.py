#!/usr/bin/python3
"""The user manuals: Markdown sources turned into PDF files.

    make_pdf.py SOURCE.md STYLE.css OUTPUT.pdf --version VERSION
        Writes the manual. The Markdown starts with metadata lines (title, subtitle,
        lang, contents); python3-markdown makes the HTML, WeasyPrint the pages. Every
        picture and every link inside the manual must exist, else nothing is written.
    make_pdf.py --compare A.md B.md
        Checks that two translations have the same outline: the same heading levels and
        the same pictures, in the same order.
    make_pdf.py --check-pdf FILE.pdf [--min-pages N]
        Checks that a file is a complete PDF with at least N pages.

Uses Debian's python3-markdown and weasyprint (run with /usr/bin/python3).
"""

import argparse
import html
import logging
import pathlib
import re
import sys

HEADING = re.compile(r"^(#{1,6})\s")
PICTURE = re.compile(r"!\[[^\]]*\]\(([^)\s]+)")


def outline(path):
    """Heading levels and picture names of a Markdown source, in order."""
    items = []
    fenced = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            continue
        match = HEADING.match(line)
        if match:
            items.append("heading level %d" % len(match.group(1)))
        # The pictures of a translation carry its language code: main-ENG.png, main-GER.png.
        items.extend("picture %s" % re.sub(r"-(ENG|GER)\.", "-*.", name)
                     for name in PICTURE.findall(line))
    return items


def compare(first, second):
    a, b = outline(first), outline(second)
    if a == b:
        print("make_pdf: %s and %s have the same outline (%d items)" % (first.name, second.name, len(a)))
        return 0
    for index, (x, y) in enumerate(zip(a + ["(end)"] * len(b), b + ["(end)"] * len(a))):
        if x != y:
            print("make_pdf: outlines differ at item %d: %s has %s, %s has %s"
                  % (index + 1, first.name, x, second.name, y), file=sys.stderr)
            return 1
    return 1


def check_pdf(path, min_pages):
    data = path.read_bytes() if path.is_file() else b""
    pages = len(re.findall(rb"/Type\s*/Page\b", data))
    problems = []
    if not data.startswith(b"%PDF-"):
        problems.append("no PDF header")
    if b"%%EOF" not in data[-64:]:
        problems.append("no end-of-file mark")
    if pages < min_pages:
        problems.append("%d pages, fewer than %d" % (pages, min_pages))
    if problems:
        print("make_pdf: %s: %s" % (path, "; ".join(problems)), file=sys.stderr)
        return 1
    print("make_pdf: %s: %d pages" % (path, pages))
    return 0


def metadata_and_body(text):
    """Leading "key: value" lines, then the Markdown."""
    meta = {}
    lines = text.splitlines()
    while lines and re.match(r"^[a-z]+:\s", lines[0]):
        key, value = lines.pop(0).split(":", 1)
        meta[key] = value.strip()
    return meta, "\n".join(lines)


def build(source, style, output, version):
    import markdown
    import weasyprint

    meta, body = metadata_and_body(source.read_text(encoding="utf-8"))
    converter = markdown.Markdown(
        extensions=["extra", "toc", "sane_lists"],
        extension_configs={"toc": {"toc_depth": "1-2", "permalink": False}},
    )
    content = converter.convert(body)

    problems = []
    for name in re.findall(r'<img[^>]+src="([^"]+)"', content):
        if not (source.parent / html.unescape(name)).is_file():
            problems.append("missing picture %s" % name)
    ids = set(re.findall(r'id="([^"]+)"', content))
    for target in re.findall(r'href="#([^"]+)"', content):
        if target not in ids:
            problems.append("link to a missing section #%s" % target)
    if problems:
        for problem in problems:
            print("make_pdf: %s: %s" % (source, problem), file=sys.stderr)
        return 1

    title = meta.get("title", "Tallyvane")
    document = """<!DOCTYPE html>
<html lang="{lang}"><head><meta charset="utf-8"><title>{title}</title>
<meta name="author" content="The Tallyvane authors"></head>
<body>
<section class="cover">
  <img class="logo" src="../../src/gui/resources/pictures/app.svg" alt="">
  <h1 class="title">{title}</h1>
  <p class="subtitle">{subtitle}</p>
  <p class="version">{version_label} {version}</p>
</section>
<nav class="toc"><h2 class="toc-title">{contents}</h2>{toc}</nav>
<main>{content}</main>
</body></html>""".format(
        lang=html.escape(meta.get("lang", "en")),
        title=html.escape(title),
        subtitle=html.escape(meta.get("subtitle", "")),
        version_label=html.escape(meta.get("version", "Version")),
        version=html.escape(version),
        contents=html.escape(meta.get("contents", "Contents")),
        toc=converter.toc,
        content=content,
    )
    # WeasyPrint reports pictures and fonts it cannot use as warnings: they are errors here.
    failures = []

    class Collect(logging.Handler):
        def emit(self, record):
            if record.levelno >= logging.WARNING:
                failures.append(record.getMessage())

    logging.getLogger("weasyprint").addHandler(Collect())
    pdf = weasyprint.HTML(string=document, base_url=str(source.parent)).write_pdf(
        stylesheets=[weasyprint.CSS(filename=str(style))])
    if failures:
        for failure in failures:
            print("make_pdf: %s: %s" % (source, failure), file=sys.stderr)
        return 1
    output.parent.mkdir(parents=True, exist_ok=True)
    temporary = output.with_suffix(".pdf.part")
    temporary.write_bytes(pdf)
    temporary.replace(output)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("files", nargs="*", type=pathlib.Path)
    parser.add_argument("--version", default="")
    parser.add_argument("--compare", action="store_true")
    parser.add_argument("--check-pdf", action="store_true")
    parser.add_argument("--min-pages", type=int, default=1)
    args = parser.parse_args()
    if args.compare and len(args.files) == 2:
        return compare(*args.files)
    if args.check_pdf and args.files:
        return max(check_pdf(path, args.min_pages) for path in args.files)
    if len(args.files) == 3 and not args.compare and not args.check_pdf:
        return build(*args.files, args.version)
    parser.print_usage(sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
