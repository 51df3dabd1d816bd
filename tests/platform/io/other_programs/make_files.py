#!/usr/bin/env python3
"""Writes the workbooks of tests/platform/io/other_programs_test.cpp: flat .fods text made
here, converted by LibreOffice (versions.txt) to the .ods and .xls files it saves itself.

    /usr/bin/python3 make_files.py   # in this folder; needs soffice on PATH

dates1904.ods and dates1904.xls count their dates from 1904-01-01 (table:null-date, which
LibreOffice saves as the DATEMODE record of .xls); dates1899.ods from 1899-12-31. Each holds
dates, a date and time, times (one negative), a plain number, a date of 1850 and formulas on
them; gnumeric_dates1904.ods is dates1904.ods as Gnumeric's ssconvert saves it (its null date
written "1904-1-1"). formulas.xls holds formulas of every kind of token (formulas.fods below);
references.xls the functions that take a reference, each storing 42 in place of its result. layout.xls holds
merged cells (B1:C2), a row 1 cm high (2), a hidden row (3), a hidden column (D), a print area and a formula on a name
for another file's cell (E1). long_text.xls holds
a text of 20,000 characters and a number; gnumeric_long.xls, which Gnumeric's ssconvert writes
from a text file, one of 40,000 characters (more than a cell holds) and the number 2. formats.ods
is formats.fods, written by hand: a number format a row, the style's name
beside the cell.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from fods_text import HEAD  # noqa: E402 (the folder above: the fixtures' scripts share it)


def cell_style(name, data_style):
    return (f'<style:style style:name="{name}" style:family="table-cell" '
            f'style:parent-style-name="Default" style:data-style-name="{data_style}"/>')


def dates(null_date):
    styles = """<office:automatic-styles>
 <number:date-style style:name="N1"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
 <number:date-style style:name="N2"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/><number:text> </number:text><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/></number:date-style>
 <number:time-style style:name="N3"><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/></number:time-style>
 """ + cell_style("ce1", "N1") + cell_style("ce2", "N2") + cell_style("ce3", "N3") + "</office:automatic-styles>"
    rows = [
        'table:style-name="ce1" office:value-type="date" office:date-value="2024-01-02"',  # A1
        'table:style-name="ce2" office:value-type="date" office:date-value="2024-01-02T12:30:00"',  # A2
        'table:style-name="ce3" office:value-type="time" office:time-value="PT18H00M00S"',  # A3
        'table:style-name="ce3" office:value-type="time" office:time-value="-PT06H00M00S"',  # A4
        'office:value-type="float" office:value="43831"',  # A5
        'table:style-name="ce1" table:formula="of:=[.A1]+1"',  # A6
        'table:formula="of:=YEAR([.A1])"',  # A7
        'table:formula="of:=DATEVALUE(&quot;2024-01-02&quot;)"',  # A8
        'table:formula="of:=[.A1]-[.A5]"',  # A9
        'table:style-name="ce1" table:formula="of:=[.A5]"',  # A10
        'table:style-name="ce1" office:value-type="date" office:date-value="1850-06-01"',  # A11
        'table:formula="of:=[.A3]-1"',  # A12
    ]
    body = "".join(f"<table:table-row><table:table-cell {r}/></table:table-row>\n" for r in rows)
    return (HEAD + styles + "<office:body><office:spreadsheet><table:calculation-settings>"
            f'<table:null-date table:date-value="{null_date}"/></table:calculation-settings>'
            '<table:table table:name="Dates">\n' + body +
            "</table:table></office:spreadsheet></office:body></office:document>\n")


def convert(text, name, formats):
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, os.path.splitext(name)[0] + ".fods")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        for fmt in formats:
            subprocess.run(["soffice", "--headless", "--convert-to", fmt, "--outdir", ".", source],
                           check=True, capture_output=True)


def formulas():
    """Sheet "Calc" of formulas on the numbers 1.5, 3 ... 15 of A1:A10: a column of the same
    formula (LibreOffice saves it as a shared formula), an array formula, references to another
    sheet and across three (3-D), a workbook's name and a sheet's own, a name relative to the
    cell using it, IF and CHOOSE (whose jumps .xls keeps as attributes), text, logical and
    error results, dates, a reference to another file; below, a whole column, a union and IFERROR."""
    cells = {
        "B": [f"of:=[.A{r}]*2" for r in range(1, 11)],
        "C": ["of:=SUM([$'Other 表'.A1:.A3])", "of:=SUM([$'Other 表'.A1:$'It''s 3rd'.A1])", "of:=Glob*2",
              "of:=Own+1", "of:=SUM(LeftOf)", 'of:=IF([.A1]&gt;1;"big";"small")', 'of:=CHOOSE(3;"a";"b";"c")',
              "of:=1/0", "of:=[.A1]&gt;1", 'of:=REPT("ab";3)&amp;[.A2]'],
        "D": ["of:=DATE(2024;2;29)", "of:=YEAR([.D1])", 'of:=DATEVALUE("2024-03-01")', "of:=ISERROR([.C8])",
              "of:=NA()", "of:=SUMPRODUCT([.A1:.A3];[.A1:.A3])", "of:=ROUND(PI();4)", "of:=INDEX([.A1:.A10];3)",
              "of:=VLOOKUP(3;[.A1:.B10];2;0)", "of:=['file:///tmp/elsewhere.ods'#$Sheet1.A1]+1"],
    }
    rows = []
    for r in range(10):
        row = f'<table:table-cell office:value-type="float" office:value="{1.5 * (r + 1)}"/>'
        for col in "BCD":
            style = ' table:style-name="ce1"' if (col, r) == ("D", 0) else ""
            text = cells[col][r].replace('"', "&quot;")
            row += f'<table:table-cell{style} table:formula="{text}"/>'
        if r == 0:  # E1:E3, one array formula
            row += ('<table:table-cell table:formula="of:=[.A1:.A3]*10" table:number-matrix-columns-spanned="1" '
                    'table:number-matrix-rows-spanned="3"/>')
        rows.append(f"<table:table-row>{row}</table:table-row>")
    # A whole column, a union of two cells, and a function .xls has no number for.
    for text in ("of:=SUM([.A:.A])", "of:=SUM(([.A1];[.A3]))", "of:=IFERROR(1/0;&quot;none&quot;)"):
        rows.append(f'<table:table-row><table:table-cell/><table:table-cell table:formula="{text}"/></table:table-row>')
    other = "".join(f'<table:table-row><table:table-cell office:value-type="float" office:value="{r}"/></table:table-row>'
                    for r in range(1, 4))
    third = '<table:table-row><table:table-cell office:value-type="float" office:value="100"/></table:table-row>'
    styles = """<office:automatic-styles>
 <number:date-style style:name="N1"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
 """ + cell_style("ce1", "N1") + "</office:automatic-styles>"
    return (HEAD + styles + "<office:body><office:spreadsheet>" +
            '<table:table table:name="Calc">' + "\n".join(rows) +
            '<table:named-expressions><table:named-range table:name="Own" table:base-cell-address="$Calc.$A$1" '
            'table:cell-range-address="$Calc.$A$2"/></table:named-expressions></table:table>'
            "<table:table table:name=\"Other 表\">" + other + "</table:table>"
            '<table:table table:name="It&apos;s 3rd">' + third + "</table:table>"
            '<table:named-expressions><table:named-range table:name="Glob" table:base-cell-address="$Calc.$A$1" '
            "table:cell-range-address=\"$'Other 表'.$A$3\"/>"
            '<table:named-range table:name="LeftOf" table:base-cell-address="$Calc.$B$1" '
            'table:cell-range-address="$Calc.A1"/></table:named-expressions>'
            "</office:spreadsheet></office:body></office:document>\n")


def references():
    """Sheet "Refs" of the functions that take a reference (AREAS of an area, of unions and of
    an intersection, ROWS, COLUMNS, OFFSET, CELL, INDEX's reference form, SUBTOTAL, ISREF) on
    1..14 in A and 10..140 in B."""
    forms = ["AREAS([.A1:.B5])", "AREAS(([.A1:.B5]~[.C4]))", "AREAS(((([.A4]~[.C7])~[.C8])~[.E10]))",
             "ROWS([.A1:.B5])", "COLUMNS([.A1:.B5])", "SUM(OFFSET([.A1];1;0;3;1))", "CELL(&quot;address&quot;;[.B3])",
             "INDEX(([.A1:.A5]~[.B1:.B5]);2;1;2)", "SUBTOTAL(9;[.A1:.A5])", "ISREF([.A1])", "ROWS(([.A1:.B5]))",
             "SUM(INDEX([.A1:.B5];0;2))", "AREAS([.A1:.B5]![.B2:.C3])",
             "ROWS(OFFSET([.A1:.B5];1;1))"]
    rows = []
    for r in range(len(forms)):
        rows.append(f'<table:table-row><table:table-cell office:value-type="float" office:value="{r + 1}"/>'
                    f'<table:table-cell office:value-type="float" office:value="{10 * (r + 1)}"/>'
                    f'<table:table-cell table:number-columns-repeated="3"/>'
                    f'<table:table-cell table:formula="of:={forms[r]}"/></table:table-row>')
    return (HEAD + '<office:body><office:spreadsheet><table:table table:name="Refs">' + "\n".join(rows) +
            "</table:table></office:spreadsheet></office:body></office:document>\n")


def store_42(path):
    """Makes every number a FORMULA record of `path` stores 42, so that only a formula computed
    afresh shows the right value. The Workbook stream of so small a file lies in the file in
    order, no record across two sectors, so each FORMULA record is found by its bytes (xlrd
    reads every number back as 42)."""
    import struct
    data = bytearray(open(path, "rb").read())
    at = data.find(b"\x09\x08\x10\x00\x00\x06\x10\x00")  # the worksheet's BOF
    while True:
        at = data.find(b"\x06\x00", at)
        if at < 0:
            break
        size, row, col = struct.unpack("<HHH", data[at + 2:at + 8])
        if 22 <= size < 200 and col == 5 and row < 100 and struct.unpack("<H", data[at + 16:at + 18])[0] != 0xFFFF:
            data[at + 10:at + 18] = struct.pack("<d", 42.0)
            at += 4 + size
        else:
            at += 1
    open(path, "wb").write(data)


convert(dates("1904-01-01"), "dates1904", ["ods", "xls"])
convert(dates("1899-12-31"), "dates1899", ["ods"])
subprocess.run(["ssconvert", "dates1904.ods", "gnumeric_dates1904.ods"], check=True, capture_output=True)
with open("formats.fods", encoding="utf-8") as f:
    convert(f.read(), "formats", ["ods"])
convert(formulas(), "formulas", ["xls"])
convert(references(), "references", ["xls"])
store_42("references.xls")
convert(HEAD + '<office:automatic-styles><style:style style:name="ro1" style:family="table-row">'
        '<style:table-row-properties style:row-height="1cm" style:use-optimal-row-height="false"/></style:style>'
        '</office:automatic-styles><office:body><office:spreadsheet><table:table table:name="Layout" '
        'table:print-ranges="$Layout.$A$1:$C$3">'
        '<table:table-column/><table:table-column/><table:table-column/>'
        '<table:table-column table:visibility="collapse"/>'
        '<table:table-row><table:table-cell office:value-type="float" office:value="1"/>'
        '<table:table-cell table:number-columns-spanned="2" table:number-rows-spanned="2" office:value-type="string">'
        '<text:p>merged</text:p></table:table-cell><table:covered-table-cell/>'
        '<table:table-cell office:value-type="string"><text:p>hidden column</text:p></table:table-cell>'
        '<table:table-cell table:formula="of:=Ext+1"/></table:table-row>'
        '<table:table-row table:style-name="ro1"><table:table-cell office:value-type="float" office:value="2"/>'
        '<table:covered-table-cell/>'
        '<table:covered-table-cell/></table:table-row>'
        '<table:table-row table:visibility="collapse"><table:table-cell office:value-type="string">'
        '<text:p>hidden row</text:p></table:table-cell></table:table-row>'
        '</table:table><table:named-expressions><table:named-range table:name="Ext" '
        'table:base-cell-address="$Layout.$A$1" table:cell-range-address="\'file:///tmp/elsewhere.ods\'#$Sheet1.$A$1"/>'
        "</table:named-expressions></office:spreadsheet></office:body></office:document>\n", "layout", ["xls"])
convert(HEAD + '<office:body><office:spreadsheet><table:table table:name="Long">'
        '<table:table-row><table:table-cell office:value-type="string"><text:p>' + "x" * 20000 +
        '</text:p></table:table-cell></table:table-row><table:table-row><table:table-cell office:value-type="float" '
        'office:value="5"/><table:table-cell table:formula="of:=LEN([.A1])"/></table:table-row>'
        "</table:table></office:spreadsheet></office:body></office:document>\n", "long_text", ["xls"])
with tempfile.TemporaryDirectory() as tmp:
    text = os.path.join(tmp, "Long.csv")
    with open(text, "w", encoding="utf-8") as f:
        f.write("x" * 40000 + ",2\n")
    subprocess.run(["ssconvert", text, "gnumeric_long.xls"], check=True, capture_output=True)
