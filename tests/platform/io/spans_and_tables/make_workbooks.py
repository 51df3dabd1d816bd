#!/usr/bin/python3
"""Writes the workbooks with 3-D references that the reader tests open, with xlsxwriter.

Run once with Debian's python3-xlsxwriter (3.0.2-2); the files are committed, so the tests
never run it. Each formula stores a result no program computes (42), so a test tells a
computed value from a kept one.

    /usr/bin/python3 tests/platform/io/spans_and_tables/make_workbooks.py

The values LibreOffice computes for them (expected_libreoffice.txt) were read once with
    soffice --headless --convert-to csv:"Text - txt - csv (StarCalc)":44,34,76,1,,0,false,true,false,false,false,-1 spans.xlsx
which writes every sheet as a csv file of its own.
"""

import os

import xlsxwriter

HERE = os.path.dirname(os.path.abspath(__file__))


def write_spans(path):
    wb = xlsxwriter.Workbook(path)
    summary = wb.add_worksheet("Summary")
    d = wb.add_worksheet("D")
    e = wb.add_worksheet("E")
    tail = wb.add_worksheet("Tail")
    d.write("A1", 5)
    d.write("B2", 2)
    e.write("A1", 6)
    e.write("B2", 3)
    tail.write("A1", 1000)
    summary.write_formula("A1", "=SUM(D:E!A1)", None, 42)
    summary.write_formula("A2", "=SUM(D:E!A1:B2)", None, 42)
    summary.write_formula("A3", "=COUNT(D:Tail!A1)", None, 42)
    summary.write_formula("A4", "=AVERAGE(D:E!A1:B2)", None, 42)
    summary.write_formula("A5", "=MAX(E:D!B2)", None, 42)
    wb.close()


if __name__ == "__main__":
    write_spans(os.path.join(HERE, "spans.xlsx"))
