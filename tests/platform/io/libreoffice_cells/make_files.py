#!/usr/bin/env python3
"""Writes the workbook of tests/platform/io/libreoffice_cells_test.cpp: flat .fods text made
here, converted by LibreOffice (versions.txt) to the .ods file it saves itself, then to .csv
(one per sheet) for the values LibreOffice computes, which the test holds as numbers.

    /usr/bin/python3 make_files.py   # in this folder; needs soffice on PATH

cells.ods, sheet "Data": A1:A4 1..4 and B1:B4 10..40; C1 {=SUM(A1:A4*B1:B4)}, C2
{=MAX(IF(A1:A4>2,B1:B4))} (array formulas of one cell), D1:G1 {=TRANSPOSE(A1:A4)}; C3 a text
that is a hyperlink; C4 =LEN("abc"); B5:C5 merged, holding 5 and, covered, 7; D5 =SUM(B5:C5);
A7:A11 the dates 1899-12-30, 1899-12-31, 1900-01-01, 1900-02-28 and 1900-03-01; A12:A14 the
number formats ";;;", "##0.0E+0" and "000\\-00\\-0000"; conditional formats: A1:A4 ">2" in style
"Bad" (a fill) and "between(0,1.5)" in "Good" (italic red text), B1:B4 "formula-is(B1>A1*15)" in
"Good", A1:B4 "duplicate" in "Bad" (printed below as LibreOffice saves them as .xlsx). Sheets
"Measurements of the second production line" and "...production run" (the same first 31
characters) hold 1.5, 2.5 and 4, 8 in A1:A2; sheet "Sum" sums each. The title is "Title".

bounds.ods: sheet "Data" A1:A3 5, 50, 500 under a validation of whole numbers between the long
sheet's A1 and A2 (1 and 100), and the conditional formats "formula-is(A1>long sheet's A1*10)"
in "Bad" and "< long sheet's A2" in "Good"; the long sheet is "Measurements of the second
production line".
"""
import os
import re
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from fods_text import head  # noqa: E402 (the folder above: the fixtures' scripts share it)

HEAD = head(' xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:dc="http://purl.org/dc/elements/1.1/"\n'
            ' xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"\n',
            "<office:meta><dc:title>Title</dc:title></office:meta>\n")

STYLES = """<office:styles>
 <style:style style:name="Bad" style:family="table-cell" style:parent-style-name="Default">
  <style:table-cell-properties fo:background-color="#ffcccc"/></style:style>
 <style:style style:name="Good" style:family="table-cell" style:parent-style-name="Default">
  <style:text-properties fo:color="#cc0000" fo:font-style="italic"/></style:style>
</office:styles>
<office:automatic-styles>
 <number:date-style style:name="N1"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
 <number:number-style style:name="N2P0" style:volatile="true"><number:text/></number:number-style>
 <number:number-style style:name="N2P1" style:volatile="true"><number:text/></number:number-style>
 <number:number-style style:name="N2P2" style:volatile="true"><number:text/></number:number-style>
 <number:text-style style:name="N2"><number:text/><style:map style:condition="value()&gt;0" style:apply-style-name="N2P0"/><style:map style:condition="value()&lt;0" style:apply-style-name="N2P1"/><style:map style:condition="value()=0" style:apply-style-name="N2P2"/></number:text-style>
 <number:number-style style:name="N3"><number:scientific-number number:decimal-places="1" number:min-decimal-places="1" number:min-integer-digits="1" number:min-exponent-digits="1" number:exponent-interval="3" number:forced-exponent-sign="true"/></number:number-style>
 <number:number-style style:name="N4"><number:number number:decimal-places="0" number:min-decimal-places="0" number:min-integer-digits="9"><number:embedded-text number:position="6">-</number:embedded-text><number:embedded-text number:position="4">-</number:embedded-text></number:number></number:number-style>
""" + "".join(f'<style:style style:name="ce{n}" style:family="table-cell" style:parent-style-name="Default" '
              f'style:data-style-name="N{n}"/>\n' for n in range(1, 5)) + "</office:automatic-styles>"


def cell(attributes="", text=None):
    inner = f"<text:p>{text}</text:p>" if text is not None else ""
    return f"<table:table-cell {attributes}>{inner}</table:table-cell>"


def number(v, style=""):
    return cell((f'table:style-name="{style}" ' if style else "") + f'office:value-type="float" office:value="{v}"')


def array(formula, cols=1, rows=1):
    return cell(f'table:formula="{formula}" table:number-matrix-columns-spanned="{cols}" '
                f'table:number-matrix-rows-spanned="{rows}"')


def row(*cells):
    return "<table:table-row>" + "".join(cells) + "</table:table-row>\n"


LONG = ["Measurements of the second production line", "Measurements of the second production run"]


def workbook():
    data = [
        row(number(1), number(10), array("of:=SUM([.A1:.A4]*[.B1:.B4])"), array("of:=TRANSPOSE([.A1:.A4])", 4),
            cell(), cell(), cell()),
        row(number(2), number(20), array("of:=MAX(IF([.A1:.A4]&gt;2;[.B1:.B4]))")),
        row(number(3), number(30), cell('office:value-type="string"',
                                        '<text:a xlink:href="https://example.com/" xlink:type="simple">site</text:a>')),
        row(number(4), number(40), cell('table:formula="of:=LEN(&quot;abc&quot;)"')),
        row(cell(), cell('table:number-columns-spanned="2" table:number-rows-spanned="1" office:value-type="float" '
                         'office:value="5"'),
            '<table:covered-table-cell office:value-type="float" office:value="7"/>',
            cell('table:formula="of:=SUM([.B5:.C5])"')),
        row(cell()),
    ]
    for d in ["1899-12-30", "1899-12-31", "1900-01-01", "1900-02-28", "1900-03-01"]:
        data.append(row(cell(f'table:style-name="ce1" office:value-type="date" office:date-value="{d}"')))
    data += [row(number(12345.678, "ce2")), row(number(12345.678, "ce3")), row(number(123456789, "ce4"))]
    formats = ('<calcext:conditional-formats><calcext:conditional-format calcext:target-range-address="Data.A1:Data.A4">'
               '<calcext:condition calcext:apply-style-name="Bad" calcext:value="&gt;2" '
               'calcext:base-cell-address="Data.A1"/>'
               '<calcext:condition calcext:apply-style-name="Good" calcext:value="between(0,1.5)" '
               'calcext:base-cell-address="Data.A1"/></calcext:conditional-format>'
               '<calcext:conditional-format calcext:target-range-address="Data.B1:Data.B4">'
               '<calcext:condition calcext:apply-style-name="Good" calcext:value="formula-is([.B1]&gt;[.A1]*15)" '
               'calcext:base-cell-address="Data.B1"/></calcext:conditional-format>'
               '<calcext:conditional-format calcext:target-range-address="Data.A1:Data.B4">'
               '<calcext:condition calcext:apply-style-name="Bad" calcext:value="duplicate" '
               'calcext:base-cell-address="Data.A1"/></calcext:conditional-format></calcext:conditional-formats>')
    sheets = '<table:table table:name="Data">' + "".join(data) + formats + "</table:table>"
    for name, values in zip(LONG, [(1.5, 2.5), (4, 8)]):
        sheets += f'<table:table table:name="{name}">' + "".join(row(number(v)) for v in values) + "</table:table>"
    sums = "".join(row(cell(f"table:formula=\"of:=SUM([$'{name}'.A1:.A2])\"")) for name in LONG)
    sheets += '<table:table table:name="Sum">' + sums + "</table:table>"
    return (HEAD + STYLES + "<office:body><office:spreadsheet>" + sheets +
            "</office:spreadsheet></office:body></office:document>\n")


def bounds():
    long = f"[$'{LONG[0]}'.$A$1]", f"[$'{LONG[0]}'.$A$2]"
    validations = ('<table:content-validations><table:content-validation table:name="val1" '
                   f'table:condition="of:cell-content-is-whole-number() and cell-content-is-between({long[0]},{long[1]})" '
                   'table:allow-empty-cell="true" table:base-cell-address="Data.A1"/></table:content-validations>')
    formats = ('<calcext:conditional-formats><calcext:conditional-format calcext:target-range-address="Data.A1:Data.A3">'
               f'<calcext:condition calcext:apply-style-name="Bad" calcext:value="formula-is([.A1]&gt;{long[0]}*10)" '
               'calcext:base-cell-address="Data.A1"/>'
               f'<calcext:condition calcext:apply-style-name="Good" calcext:value="&lt;{long[1]}" '
               'calcext:base-cell-address="Data.A1"/></calcext:conditional-format></calcext:conditional-formats>')
    data = "".join(row(cell(f'table:content-validation-name="val1" office:value-type="float" office:value="{v}"'))
                   for v in (5, 50, 500))
    sheets = ('<table:table table:name="Data">' + data + formats + "</table:table>" +
              f'<table:table table:name="{LONG[0]}">' + row(number(1)) + row(number(100)) + "</table:table>")
    return (HEAD + STYLES + "<office:body><office:spreadsheet>" + validations + sheets +
            "</office:spreadsheet></office:body></office:document>\n")


with tempfile.TemporaryDirectory() as tmp:
    source = os.path.join(tmp, "bounds.fods")
    with open(source, "w", encoding="utf-8") as f:
        f.write(bounds())
    subprocess.run(["soffice", "-env:UserInstallation=file://" + tmp + "/profile", "--headless",
                    "--convert-to", "ods", "--outdir", ".", source], check=True, capture_output=True)

with tempfile.TemporaryDirectory() as tmp:
    source = os.path.join(tmp, "cells.fods")
    with open(source, "w", encoding="utf-8") as f:
        f.write(workbook())
    subprocess.run(["soffice", "-env:UserInstallation=file://" + tmp + "/profile", "--headless",
                    "--convert-to", "ods", "--outdir", ".", source], check=True, capture_output=True)
    # The values LibreOffice computes, every sheet as .csv (its filter's options: comma, quote,
    # UTF-8, first line 1, formatted as shown = false, ..., sheet -1 = each sheet).
    subprocess.run(["soffice", "-env:UserInstallation=file://" + tmp + "/profile", "--headless", "--convert-to",
                    "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
                    "--outdir", tmp, "cells.ods"], check=True, capture_output=True)
    subprocess.run(["soffice", "-env:UserInstallation=file://" + tmp + "/profile", "--headless", "--convert-to",
                    "xlsx", "--outdir", tmp, "cells.ods"], check=True, capture_output=True)
    with zipfile.ZipFile(os.path.join(tmp, "cells.xlsx")) as z:
        sheet = z.read("xl/worksheets/sheet1.xml").decode()
        styles = z.read("xl/styles.xml").decode()
        print("== conditional formats as .xlsx")
        print("\n".join(re.findall(r"<conditionalFormatting.*?</conditionalFormatting>", sheet)))
        print("\n".join(re.findall(r"<dxfs.*?</dxfs>", styles)))
    for name in sorted(os.listdir(tmp)):
        if name.endswith(".csv"):
            print("==", name)
            print(open(os.path.join(tmp, name), encoding="utf-8").read())
