#!/usr/bin/env python3
"""Writes the .xls workbooks of tests/platform/io/xls_programs_test.cpp and, for each, what
xlrd (the independent reader, Debian python3-xlrd) reads of it (NAME.xlrd.txt, dump_xlrd.py).
The programs' versions are in versions.txt.

    /usr/bin/python3 make_files.py   # in this folder; needs soffice and ssconvert on PATH

lo_ms.xls: LibreOffice's .xls of response times under 0.000" ms" (A2:A11 below A1's label;
R: mean(c(12.345, 11.872, 13.01, 12.514, 12.9, 11.6, 13.2, 12.35, 12.429, 12.94)) = 12.516),
their sum under it, and numbers under "Sum: "0, [>=100]"big";"small" and a Chinese numeral
format. lo_kinds.xls, gnumeric_biff8.xls and gnumeric_biff7.xls (Excel 95) are kinds.fods as
LibreOffice and Gnumeric's ssconvert save it: a date and a time of one serial number, durations
under [h]:mm, formulas with a number, a text, a logical value and an error, merged cells B1:C2,
a hidden row (12) and column (E), a hidden sheet. xlwt_formats.xls: numbers under formats of
their own (xlwt). The files written here record by record (BIFF records, in a compound file of
our own making) hold what no program writes at will: biff5_cp1251.xls and biff5_cp936.xls,
Excel 95 workbooks in those code pages (a sheet name, texts, a number format), with formula
results, a long text result going on in CONTINUE records, a hidden and a very hidden sheet,
hidden rows and columns; biff8_odd.xls, a BIFF8 workbook whose DIMENSION is smaller than its
cells, with a BOOLERR record of 9 bytes, stored both as "Workbook" and as an older "Book"
stream of other numbers. gnumeric_sheet_names.xls: Gnumeric's file of sheets whose names a
sheet's name here cannot be (gnumeric_sheet_names below). lo_names.xls: LibreOffice's file of
names of a sheet used from another sheet (lo_names below).
"""
import os
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from fods_text import HEAD  # noqa: E402 (the folder above: the fixtures' scripts share it)


MS = [12.345, 11.872, 13.01, 12.514, 12.9, 11.6, 13.2, 12.35, 12.429, 12.94]


def cell_style(name, data_style):
    return (f'<style:style style:name="{name}" style:family="table-cell" '
            f'style:parent-style-name="Default" style:data-style-name="{data_style}"/>')


def ms_fods():
    styles = """<office:automatic-styles>
 <number:number-style style:name="N1"><number:number number:decimal-places="3" number:min-integer-digits="1"/><number:text> ms</number:text></number:number-style>
 <number:number-style style:name="N2"><number:text>Sum: </number:text><number:number number:decimal-places="0" number:min-integer-digits="1"/></number:number-style>
 <number:number-style style:name="N3P0"><number:text>big</number:text></number:number-style>
 <number:number-style style:name="N3"><number:text>small</number:text><style:map style:condition="value()&gt;=100" style:apply-style-name="N3P0"/></number:number-style>
 <number:number-style style:name="N4" number:language="zh" number:country="CN" number:transliteration-format="一" number:transliteration-language="zh" number:transliteration-country="CN"><number:number number:min-integer-digits="1"/></number:number-style>
 """ + "".join(cell_style(f"ce{i}", f"N{i}") for i in range(1, 5)) + "</office:automatic-styles>"
    rows = ['<table:table-cell office:value-type="string"><text:p>Response</text:p></table:table-cell>'
            '<table:table-cell table:style-name="ce2" office:value-type="float" office:value="42"/>']
    extra = [('ce3', 150), ('ce3', 7.25), ('ce4', 123.5)]
    for i, x in enumerate(MS):
        row = f'<table:table-cell table:style-name="ce1" office:value-type="float" office:value="{x}"/>'
        if i < len(extra):
            row += f'<table:table-cell table:style-name="{extra[i][0]}" office:value-type="float" office:value="{extra[i][1]}"/>'
        rows.append(row)
    rows.append('<table:table-cell table:style-name="ce1" table:formula="of:=SUM([.A2:.A11])" '
                'office:value-type="float" office:value="125.16"/>')
    body = "".join(f"<table:table-row>{r}</table:table-row>\n" for r in rows)
    return (HEAD + styles + '<office:body><office:spreadsheet><table:table table:name="Times">' + body +
            "</table:table></office:spreadsheet></office:body></office:document>\n")


def kinds_fods():
    styles = """<office:automatic-styles>
 <number:date-style style:name="N1"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
 <number:time-style style:name="N2"><number:hours/><number:text>:</number:text><number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:time-style>
 <number:time-style style:name="N3" number:truncate-on-overflow="false"><number:hours/><number:text>:</number:text><number:minutes number:style="long"/></number:time-style>
 """ + "".join(cell_style(f"ce{i}", f"N{i}") for i in range(1, 4)) + """
 <style:style style:name="ta2" style:family="table"><style:table-properties table:display="false"/></style:style>
 <style:style style:name="ro1" style:family="table-row"><style:table-row-properties style:row-height="1cm" style:use-optimal-row-height="false"/></style:style>
 <style:style style:name="co1" style:family="table-column"><style:table-column-properties style:column-width="4cm"/></style:style>
 </office:automatic-styles>"""
    def num(x, style=None):
        s = f' table:style-name="{style}"' if style else ""
        return f'<table:table-cell{s} office:value-type="float" office:value="{x}"/>'
    rows = [
        num(45678.123456, "ce1") + '<table:table-cell office:value-type="string" table:number-columns-spanned="2" '
        'table:number-rows-spanned="2"><text:p>merged</text:p></table:table-cell><table:covered-table-cell/>',
        num(45678.123456, "ce2") + "<table:covered-table-cell/><table:covered-table-cell/>",
        num(31.25, "ce3"), num(31.75, "ce3"), num(0.5, "ce3"), num(100.125, "ce3"),
        '<table:table-cell table:formula="of:=[.A3]+[.A4]" office:value-type="float" office:value="63"/>',
        '<table:table-cell table:formula="of:=&quot;ab&quot;&amp;&quot;cd&quot;" office:value-type="string" '
        'office:string-value="abcd"><text:p>abcd</text:p></table:table-cell>',
        '<table:table-cell table:formula="of:=1&gt;0" office:value-type="boolean" office:boolean-value="true"/>',
        '<table:table-cell table:formula="of:=1/0"/>',
        num(-0.1) + num(1e-300) + num(123456789.123456789) + num(0.1 + 0.2) + num(2.5),
        num(7),  # row 12, hidden
        '<table:table-cell office:value-type="string"><text:p>last</text:p></table:table-cell>',
    ]
    body = ""
    for i, r in enumerate(rows):
        attrs = ' table:visibility="collapse"' if i == 11 else (' table:style-name="ro1"' if i == 12 else "")
        body += f"<table:table-row{attrs}>{r}</table:table-row>\n"
    columns = ('<table:table-column table:style-name="co1"/><table:table-column table:number-columns-repeated="3"/>'
               '<table:table-column table:visibility="collapse"/>')
    return (HEAD + styles + '<office:body><office:spreadsheet><table:table table:name="Kinds">' + columns + body +
            '</table:table><table:table table:name="Hidden" table:style-name="ta2"><table:table-row>' + num(3.5) +
            "</table:table-row></table:table></office:spreadsheet></office:body></office:document>\n")


def xlwt_formats():
    import xlwt
    book = xlwt.Workbook(encoding="utf-8")
    ws = book.add_sheet("Formats")
    cases = [(11.685944, '#,##0.00\\ "mk"'), (45678.123456, "yyyy-mm-dd"), (0.1234606, "h:mm:ss"),
             (31.25, "[h]:mm"), (12.345, '0.000" ms"'), (1234.5, '"Sum: "0'), (-7.125, "0.00;[Red]-0.00"),
             (0.25, "0%"), (3.0, "General")]
    for row, (x, fmt) in enumerate(cases):
        ws.write(row, 0, x, xlwt.easyxf(num_format_str=fmt))
        ws.write(row, 1, fmt)
    ws.write(0, 2, xlwt.Formula("A1*2"))
    book.save("xlwt_formats.xls")


def gnumeric_sheet_names():
    """gnumeric_sheet_names.xls: sheets whose names a sheet's name here cannot be, one of 42
    characters (Gnumeric keeps it whole) and "Line:2" (no program writes it: Gnumeric wrote
    "Line_2", whose ":" is set here in its BOUNDSHEET record), with formulas and names naming
    them: Data!A1 ='Measurements of the second production line'!A1*2, A2 =SUM(Line_2!A1:A3),
    A3 =Total (SUM of the long sheet's A1:A3), Line_2!B1 =SUM(Local), Local a name of the sheet
    Line_2 for its A1:A3. The values are Gnumeric's."""
    import openpyxl
    from openpyxl.workbook.defined_name import DefinedName
    long_name = "Measurements of the second production line"
    with tempfile.TemporaryDirectory() as tmp:
        wb = openpyxl.Workbook()
        data = wb.active
        data.title = "Data"
        measured, line = wb.create_sheet(long_name), wb.create_sheet("Line_2")
        for i, x in enumerate([1.5, 2.25, 4.0]):
            measured.cell(i + 1, 1, x)
            line.cell(i + 1, 1, 10 * x)
        data["A1"] = f"='{long_name}'!A1*2"
        data["A2"] = "=SUM(Line_2!A1:A3)"
        data["A3"] = "=Total"
        line["B1"] = "=SUM(Local)"
        wb.defined_names.append(DefinedName("Total", attr_text=f"SUM('{long_name}'!$A$1:$A$3)"))
        wb.defined_names.append(DefinedName("Local", localSheetId=2, attr_text="Line_2!$A$1:$A$3"))
        src = os.path.join(tmp, "names.xlsx")
        wb.save(src)
        out = os.path.join(tmp, "names.xls")
        subprocess.run(["ssconvert", src, out], check=True, capture_output=True)
        data = bytearray(open(out, "rb").read())
    # BOUNDSHEET (0x0085): position, state, kind, the name's length, its flags, the name.
    at = data.find(b"\x06\x00Line_2")
    assert at > 10 and struct.unpack_from("<H", data, at - 10)[0] == 0x0085, at
    data[at + 6] = ord(":")
    open("gnumeric_sheet_names.xls", "wb").write(bytes(data))


def lo_names():
    """lo_names.xls: names of a sheet named from another sheet, which the file writes as
    external names of its own workbook: Data!A1 =SUM(Line2!Local), A2 =Glob*2, A3 =SUM(Local),
    Line2!B1 =SUM(Local), B2 =SUM(Data!Local); Local is a name of Line2 for its A1:A3 and one of
    Data for its B1:B3, Glob a name of the workbook for Line2!A2. The values are LibreOffice's."""
    import openpyxl
    from openpyxl.workbook.defined_name import DefinedName
    with tempfile.TemporaryDirectory() as tmp:
        wb = openpyxl.Workbook()
        data = wb.active
        data.title = "Data"
        line = wb.create_sheet("Line2")
        for i, x in enumerate([1.5, 2.25, 4.0]):
            line.cell(i + 1, 1, x)
            data.cell(i + 1, 2, 100 * x)
        data["A1"], data["A2"], data["A3"] = "=SUM(Line2!Local)", "=Glob*2", "=SUM(Local)"
        line["B1"], line["B2"] = "=SUM(Local)", "=SUM(Data!Local)"
        wb.defined_names.append(DefinedName("Local", localSheetId=1, attr_text="Line2!$A$1:$A$3"))
        wb.defined_names.append(DefinedName("Local", localSheetId=0, attr_text="Data!$B$1:$B$3"))
        wb.defined_names.append(DefinedName("Glob", attr_text="Line2!$A$2"))
        src = os.path.join(tmp, "lo_names.xlsx")
        wb.save(src)
        subprocess.run(["soffice", "--headless", "--convert-to", "xls", "--outdir", tmp, src], check=True,
                       capture_output=True)
        os.replace(os.path.join(tmp, "lo_names.xls"), "lo_names.xls")


# --- BIFF records and a compound file, written by hand

def rec(rtype, data=b""):
    return struct.pack("<HH", rtype, len(data)) + data


def compound(streams):
    """A compound file of 512-byte sectors holding `streams` (name, bytes), each padded with
    zeros to 4,096 bytes at least so that it lies in sectors of its own."""
    body, dirents, fat = b"", [], []
    for name, data in streams:
        data = data + b"\0" * max(0, 4096 - len(data))
        start, count = len(fat), (len(data) + 511) // 512
        fat += [start + k + 1 for k in range(count - 1)] + [0xFFFFFFFE]
        body += data + b"\0" * (count * 512 - len(data))
        dirents.append((name, start, len(data)))
    dir_sector = len(fat)
    fat.append(0xFFFFFFFE)
    fat_sector = len(fat)
    fat.append(0xFFFFFFFD)
    assert len(fat) <= 128

    def entry(name, etype, start, size, left=0xFFFFFFFF, right=0xFFFFFFFF, child=0xFFFFFFFF):
        n = name.encode("utf-16-le") + b"\0\0"
        return (n.ljust(64, b"\0") + struct.pack("<HBBIII", len(n), etype, 1, left, right, child) + b"\0" * 36 +
                struct.pack("<III", start, size, 0))
    # The root's child is the first stream; each stream's right sibling the next (names in
    # the order a red-black tree of compound files wants them: shorter first).
    entries = [entry("Root Entry", 5, 0xFFFFFFFE, 0, child=1 if dirents else 0xFFFFFFFF)]
    for i, (name, start, size) in enumerate(dirents):
        entries.append(entry(name, 2, start, size, right=i + 2 if i + 1 < len(dirents) else 0xFFFFFFFF))
    directory = b"".join(entries).ljust(512, b"\0")
    fat_bytes = b"".join(struct.pack("<I", x) for x in fat).ljust(512, b"\xFF")
    header = (b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16 + struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) +
              b"\0" * 6 + struct.pack("<IIIIIIIII", 0, 1, dir_sector, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0) +
              struct.pack("<I", fat_sector))
    header = header.ljust(512, b"\xFF")
    return header + body + directory + fat_bytes


def workbook(version, globals_records, sheets, name_bytes):
    """A workbook stream: BOF, the workbook's records, one BOUNDSHEET a sheet (name bytes as
    `name_bytes` writes them), EOF, then each sheet (state, records)."""
    bof_len = 16 if version == 0x0600 else 8

    def bof(kind):
        data = struct.pack("<HH", version, kind) + (struct.pack("<HHII", 0x0DBB, 0x07CC, 0, 6) if bof_len == 16 else
                                                    struct.pack("<HH", 0x096C, 0x07C9))
        return rec(0x0809, data)
    head = bof(0x0005) + globals_records
    bounds = [rec(0x0085, struct.pack("<IBB", 0, state, 0) + name_bytes(name)) for name, state, _ in sheets]
    size = len(head) + sum(len(b) for b in bounds) + 4
    out, at = head, size
    bodies = []
    for (name, state, records), b in zip(sheets, bounds):
        body = bof(0x0010) + records + rec(0x000A)
        out += b[:4] + struct.pack("<I", at) + b[8:]
        bodies.append(body)
        at += len(body)
    return out + rec(0x000A) + b"".join(bodies)


def cellrec(rtype, row, col, xf, rest):
    return rec(rtype, struct.pack("<HHH", row, col, xf) + rest)


def formula5(row, col, xf, result, tokens):
    return cellrec(0x0006, row, col, xf, result + struct.pack("<HI", 0, 0) + struct.pack("<H", len(tokens)) + tokens)


def special(kind, value):
    return bytes([kind, 0, value, 0, 0, 0, 0xFF, 0xFF])


def xf_records(biff8, formats):
    out = b""
    for i in range(16):  # 15 style formats and the default cell format, General
        out += rec(0x00E0, struct.pack("<HHH", 0, 0, 0xFFF5 if i < 15 else 0x0001) + b"\0" * (14 if biff8 else 10))
    for f in formats:
        out += rec(0x00E0, struct.pack("<HHH", 0, f, 0x0001) + b"\0" * (14 if biff8 else 10))
    return out


def biff5(codepage, encoding, sheet_name, texts, fmt, long_text):
    def b(s):
        return s.encode(encoding)
    fonts = b"".join(rec(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + bytes([5]) + b"Arial")
                     for _ in range(5))
    # Cell formats 16: the code page's own number format 164; 17 yyyy-mm-dd (165); 18 h:mm:ss
    # (166); 19 [h]:mm (167).
    formats = b"".join(rec(0x041E, struct.pack("<HB", i, len(b(code))) + b(code))
                       for i, code in [(164, fmt), (165, "yyyy-mm-dd"), (166, "h:mm:ss"), (167, "[h]:mm")])
    glob = rec(0x0042, struct.pack("<H", codepage)) + rec(0x0022, struct.pack("<H", 0)) + fonts + formats + \
        xf_records(False, [164, 165, 166, 167])
    long_text = b(long_text) * 40
    first, rest = long_text[:200], long_text[200:]
    cells = (
        rec(0x007D, struct.pack("<HHHHHH", 3, 3, 2560, 15, 1, 0)) +  # column D hidden
        rec(0x0200, struct.pack("<HHHHH", 0, 3, 0, 2, 0)) +  # DIMENSION smaller than the cells
        rec(0x0208, struct.pack("<HHHHHHHH", 5, 0, 1, 0x00FF, 0, 0, 0x0120, 0x000F)) +  # row 6 hidden
        cellrec(0x0204, 0, 0, 15, struct.pack("<H", len(b(texts[0]))) + b(texts[0])) +
        cellrec(0x0203, 0, 1, 16, struct.pack("<d", 1234.5678)) +
        cellrec(0x0203, 1, 0, 17, struct.pack("<d", 45678.123456)) +
        cellrec(0x0203, 1, 1, 18, struct.pack("<d", 45678.123456)) +
        cellrec(0x027E, 2, 0, 19, struct.pack("<I", (3125 << 2) | 3)) +  # RK 31.25 as hundredths
        cellrec(0x00BD, 2, 1, 19, struct.pack("<IHIH", (3175 << 2) | 3, 15, 0x3FF00000, 2)) +  # MULRK 31.75, 1
        formula5(3, 0, 15, struct.pack("<d", 63.0), b"\x1E\x3F\x00") +  # =63
        formula5(3, 1, 15, special(0, 0), b"\x17\x01x") +  # a text result, long
        rec(0x0207, struct.pack("<H", len(long_text)) + first) + rec(0x003C, rest) +
        formula5(4, 0, 15, special(1, 1), b"\x1D\x01") +  # =TRUE
        formula5(4, 1, 15, special(2, 0x07), b"\x1E\x01\x00\x1E\x00\x00\x06") +  # =1/0
        cellrec(0x0205, 5, 0, 15, b"\x00\x00") +  # FALSE, in the hidden row
        cellrec(0x0203, 6, 3, 15, struct.pack("<d", 0.1 + 0.2)) +  # in the hidden column
        cellrec(0x00D6, 7, 0, 15, struct.pack("<H", len(b(texts[1]))) + b(texts[1]) + b"\x01\x00\x00")
    )
    sheets = [(sheet_name, 0, cells), ("Hidden", 1, cellrec(0x0203, 0, 0, 15, struct.pack("<d", 1.0))),
              ("Very hidden", 2, cellrec(0x0203, 0, 0, 15, struct.pack("<d", 2.0)))]
    name_bytes = lambda name: bytes([len(b(name))]) + b(name)
    return workbook(0x0500, glob, sheets, name_bytes)


def biff8_odd():
    def name_bytes(name):
        return bytes([len(name), 1]) + name.encode("utf-16-le")
    fonts = b"".join(rec(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + bytes([5, 0]) + b"Arial")
                     for _ in range(5))
    glob = rec(0x0042, struct.pack("<H", 1200)) + fonts + xf_records(True, [2])
    cells = (
        rec(0x0200, struct.pack("<IIHHH", 0, 2, 0, 1, 0)) +  # DIMENSION: A1:A2 of cells reaching C5
        cellrec(0x0203, 0, 0, 15, struct.pack("<d", 0.1)) +
        cellrec(0x0205, 1, 0, 15, b"\x01\x00\x00") +  # BOOLERR of 9 bytes: TRUE
        cellrec(0x0203, 3, 1, 16, struct.pack("<d", 2.675)) +
        cellrec(0x0205, 4, 2, 15, b"\x07\x01") +  # #DIV/0!
        cellrec(0x0204, 2, 2, 15, struct.pack("<HB", 4, 1) + "past".encode("utf-16-le"))
    )
    book = workbook(0x0600, glob, [("Data", 0, cells)], name_bytes)
    # The older stream beside it: a BIFF5 workbook of other numbers, which Excel does not read.
    old = workbook(0x0500, rec(0x0042, struct.pack("<H", 1252)) + xf_records(False, []),
                   [("Old", 0, cellrec(0x0203, 0, 0, 15, struct.pack("<d", 99.0)))],
                   lambda name: bytes([len(name)]) + name.encode("ascii"))
    return compound([("Book", old), ("Workbook", book)])


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in [("lo_ms", ms_fods()), ("kinds", kinds_fods())]:
            with open(os.path.join(tmp, name + ".fods"), "w", encoding="utf-8") as f:
                f.write(text)
        subprocess.run(["soffice", "--headless", "--convert-to", "xls", "--outdir", tmp,
                        os.path.join(tmp, "lo_ms.fods"), os.path.join(tmp, "kinds.fods")], check=True, capture_output=True)
        subprocess.run(["soffice", "--headless", "--convert-to", "ods", "--outdir", tmp, os.path.join(tmp, "kinds.fods")],
                       check=True, capture_output=True)
        os.replace(os.path.join(tmp, "lo_ms.xls"), "lo_ms.xls")
        os.replace(os.path.join(tmp, "kinds.xls"), "lo_kinds.xls")
        for biff in ("7", "8"):
            subprocess.run(["ssconvert", "-T", "Gnumeric_Excel:excel_biff" + biff, os.path.join(tmp, "kinds.ods"),
                            f"gnumeric_biff{biff}.xls"], check=True, capture_output=True)
    xlwt_formats()
    gnumeric_sheet_names()
    lo_names()
    with open("biff5_cp1251.xls", "wb") as f:
        f.write(compound([("Book", biff5(1251, "cp1251", "Данные", ["Привет", "Жирный"], '0.00" кг"', "длинный текст "))]))
    with open("biff5_cp936.xls", "wb") as f:
        f.write(compound([("Book", biff5(936, "gbk", "数据", ["你好", "粗体"], '0.00" 公斤"', "long text "))]))
    with open("biff8_odd.xls", "wb") as f:
        f.write(biff8_odd())
    for name in sorted(os.listdir(".")):
        if name.endswith(".xls"):
            with open(name[:-4] + ".xlrd.txt", "w", encoding="utf-8") as out:
                subprocess.run(["/usr/bin/python3", "dump_xlrd.py", name], check=True, stdout=out)


main()
