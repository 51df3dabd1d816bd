#!/usr/bin/env python3
"""Writes legacy.xls, the .xls fixture of tests/platform/io/xls_test.cpp, with xlwt (Debian
python3-xlwt 1.3.0): two sheets, numbers of every kind, shared texts in English and Chinese,
a date, a date with a time, a time, a logical value and a formula. xlwt computes no formula:
it stores an empty text as the formula's last result, which is what the cell reads as.

    /usr/bin/python3 make_xls.py   # in this folder, with Debian's python3-xlwt
"""
import datetime

import xlwt

book = xlwt.Workbook(encoding="utf-8")
data = book.add_sheet("Data")
for row, (x, label) in enumerate([(12, "batch"), (-1.5, "批次"), (0.1 + 0.2, "batch"),
                                  (123456789.123456789, "shaft & 轴")]):
    data.write(row, 0, x)
    data.write(row, 1, label)
dates = xlwt.easyxf(num_format_str="yyyy-mm-dd")
stamps = xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm:ss")
times = xlwt.easyxf(num_format_str="hh:mm:ss")
data.write(5, 0, datetime.date(2024, 2, 29), dates)
data.write(5, 1, datetime.datetime(2024, 2, 29, 12, 30), stamps)
data.write(5, 2, datetime.time(18, 0), times)
data.write(6, 0, True)
data.write(6, 1, xlwt.Formula("A1*2"))
second = book.add_sheet("第二 sheet")
second.write(0, 0, "only text")
second.write(2, 3, 7)
book.save("legacy.xls")
