"""Prints what zipfile and openpyxl find in a workbook (see tests/support/workbook.h)."""
import json
import sys
import zipfile
import xml.etree.ElementTree as ElementTree

import openpyxl

path = sys.argv[1]
with zipfile.ZipFile(path) as archive:
    bad = archive.testzip()
    print("testzip ok" if bad is None else "testzip bad " + bad)
    malformed = []
    for name in archive.namelist():
        try:
            ElementTree.fromstring(archive.read(name))
        except ElementTree.ParseError as error:
            malformed.append(name + ": " + str(error))
    print("xml ok" if not malformed else "xml bad " + "; ".join(malformed))
book = openpyxl.load_workbook(path)
print("|".join(book.sheetnames))
sheet = book.worksheets[0]
for row in sheet.iter_rows(values_only=True):
    print("\t".join(json.dumps(v, ensure_ascii=False) for v in row))
