#!/usr/bin/env python3
"""Writes the hostile and damaged workbooks of tests/platform/io/hostile_test.cpp, each small
on the disk and each asking far more of a reader than it looks:

  cells65m.xlsx   one sheet of 65,011,712 numeric cells (1,048,576 rows of 62), 975 MB of
                  sheet XML packed into about 2 MB: the rows are packed once and the packed
                  block repeated, which a deflate stream allows after a full flush.
  twoparts.xlsx   two sheet parts whose directory entries each say 400 MB, packed in 147 bytes:
                  refused for their packing, as no sheet packs.
  repeated.ods    20 rows, each a number and then an empty cell repeated 2,000,000,000 times.
  fullarray.xlsx  an array formula over A1:XFD1048576.
  twice.xlsx      the sheet part stored twice, the second time with its name in capitals;
  twice_same.xlsx the sheet part stored twice under one name.
  table.xls       a legacy .xls workbook of 2000 rows by 10 columns of numbers (a sheet
                  "Data"), written record by record (BIFF8 in an OLE compound file), and
  table_cut.xls   the same with one byte changed: the length of a NUMBER record of row 500.
  styles.xlsx     300,000 cell formats in its styles, in 10 kB.
  strings.xlsx    10,000,001 empty shared texts, its list saying so, in 100 kB.
  wholesheet.xlsx a sheet "S" of four cells, one at XFD1048576, and on "Report" the formula
                  =SUMPRODUCT(S!A:XFD,S!A:XFD) without a value: opening computes it.
  damaged.ods     numbers past any double, a negative repeat of cells and of rows, covered
                  cells no cell spans, and a text of 100 runs of 30,000 spaces.
  offset_chain.xlsx  a balance down 1,000 rows read through OFFSET from the row below, each
                  formula saved with 0: computed to its end as the file opens.
  stores.xlsx     10,000 merged ranges, 10,000 conditional formats and 10,000 validations, each
                  over cells of its own: each taken in constant time, not compared with all.

Run once in this folder with Python 3's standard library; the files are committed. The small
ones also go, behind the byte of their reader, to fuzz/seeds/workbook_readers/.

    python3 make_hostile.py

With --measure FOLDER it writes instead, into FOLDER and not committed, the files that show
what opening costs as they grow, to be timed one by one (`tavostat run --open FILE --save
out.xlsx` under /usr/bin/time -v):

  zigzag_N.xlsx   two columns reading each other a row down, A(i) = B(i+1)+1 and
                  B(i) = A(i+1)+1, N rows each, for N of 25,000, 50,000, 100,000 and 200,000:
                  the time should double with N, not grow four times;
  styles_3m.xlsx  3,000,000 cell formats;
  strings_undeclared.xlsx  46,000,000 empty shared texts whose list does not say how many,
                  read up to the budget before it is refused;
  merges_N.xlsx, conditions_N.xlsx, validations_N.xlsx  N of each, for N of 25,000 to
                  200,000: the time should double with N.

    python3 make_hostile.py --measure /tmp/measure
"""
import os
import sys
import struct
import zipfile
import zlib

CONTENT_TYPES = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/xl/workbook.xml" '
    'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
    '</Types>')
ROOT_RELS = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
    'officeDocument" Target="xl/workbook.xml"/></Relationships>')
MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'


def workbook(sheets):
    body = ''.join(f'<sheet name="{n}" sheetId="{i + 1}" r:id="rId{i + 1}"/>' for i, n in enumerate(sheets))
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>{body}</sheets></workbook>'


def workbook_rels(count):
    body = ''.join(f'<Relationship Id="rId{i + 1}" Type="{REL}/worksheet" Target="worksheets/sheet{i + 1}.xml"/>'
                   for i in range(count))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<Relationships '
            f'xmlns="http://schemas.openxmlformats.org/package/2006/relationships">{body}</Relationships>')


def sheet_xml(cells):
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<worksheet xmlns="{MAIN}"><sheetData>{cells}</sheetData></worksheet>'


def small_xlsx(path, sheets, extra=()):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('[Content_Types].xml', CONTENT_TYPES)
        z.writestr('_rels/.rels', ROOT_RELS)
        z.writestr('xl/workbook.xml', workbook([n for n, _ in sheets]))
        z.writestr('xl/_rels/workbook.xml.rels', workbook_rels(len(sheets)))
        for i, (_, cells) in enumerate(sheets):
            z.writestr(f'xl/worksheets/sheet{i + 1}.xml', sheet_xml(cells))
        for name, data in extra:
            z.writestr(name, data)


def local_header(name, crc, packed, size):
    return struct.pack('<IHHHHHIIIHH', 0x04034b50, 20, 0, 8, 0, 0x21, crc, packed, size, len(name), 0) + name


def central_header(name, crc, packed, size, offset):
    return struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 20, 20, 0, 8, 0, 0x21, crc, packed, size,
                       len(name), 0, 0, 0, 0, 0, offset) + name


def raw_zip(path, entries):
    """A zip package of (name, crc, packed deflate bytes, unpacked size) entries as given."""
    out, directory = b'', b''
    for name, crc, packed, size in entries:
        name = name.encode()
        directory += central_header(name, crc, len(packed), size, len(out))
        out += local_header(name, crc, len(packed), size) + packed
    end = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, len(entries), len(entries), len(directory), len(out), 0)
    with open(path, 'wb') as f:
        f.write(out + directory + end)


def packed(data):
    c = zlib.compressobj(1, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


def cells65m():
    rows_per_block, blocks = 4096, 256  # 1,048,576 rows
    row = b'<row>' + b'<c><v>1</v></c>' * 62 + b'</row>'
    block = row * rows_per_block
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<worksheet xmlns="{MAIN}"><sheetData>').encode()
    tail = b'</sheetData></worksheet>'
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    stream = c.compress(head) + c.flush(zlib.Z_FULL_FLUSH)
    # After a full flush the packer starts afresh: the block packs to the same bytes each time.
    once = c.compress(block) + c.flush(zlib.Z_FULL_FLUSH)
    stream += once * blocks
    stream += c.compress(tail) + c.flush()
    crc = zlib.crc32(head)
    for _ in range(blocks):
        crc = zlib.crc32(block, crc)
    crc = zlib.crc32(tail, crc)
    size = len(head) + len(block) * blocks + len(tail)
    small = [(n, zlib.crc32(d.encode()), packed(d.encode()), len(d.encode())) for n, d in
             [('[Content_Types].xml', CONTENT_TYPES), ('_rels/.rels', ROOT_RELS),
              ('xl/workbook.xml', workbook(['Data'])), ('xl/_rels/workbook.xml.rels', workbook_rels(1))]]
    raw_zip('cells65m.xlsx', small + [('xl/worksheets/sheet1.xml', crc, stream, size)])


def twoparts():
    # Entries whose directory claims 400 MB each; the bytes behind them are a small sheet.
    data = sheet_xml('<row r="1"><c r="A1"><v>1</v></c></row>').encode()
    small = [(n, zlib.crc32(d.encode()), packed(d.encode()), len(d.encode())) for n, d in
             [('[Content_Types].xml', CONTENT_TYPES), ('_rels/.rels', ROOT_RELS),
              ('xl/workbook.xml', workbook(['One', 'Two'])), ('xl/_rels/workbook.xml.rels', workbook_rels(2))]]
    claim = 400 << 20
    raw_zip('twoparts.xlsx', small + [(f'xl/worksheets/sheet{i}.xml', zlib.crc32(data), packed(data), claim)
                                       for i in (1, 2)])


def ods(path, rows):
    """An .ods workbook of one table "Data" of the given rows' XML."""
    office = 'urn:oasis:names:tc:opendocument:xmlns:office:1.0'
    table = 'urn:oasis:names:tc:opendocument:xmlns:table:1.0'
    text = 'urn:oasis:names:tc:opendocument:xmlns:text:1.0'
    content = (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content xmlns:office="{office}" '
               f'xmlns:table="{table}" xmlns:text="{text}" office:version="1.2"><office:body><office:spreadsheet>'
               f'<table:table table:name="Data">{rows}</table:table></office:spreadsheet></office:body>'
               '</office:document-content>')
    manifest = ('<?xml version="1.0" encoding="UTF-8"?>\n<manifest:manifest '
                'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
                '<manifest:file-entry manifest:full-path="/" '
                'manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
                '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
                '</manifest:manifest>')
    with zipfile.ZipFile(path, 'w') as z:
        z.writestr('mimetype', 'application/vnd.oasis.opendocument.spreadsheet', zipfile.ZIP_STORED)
        z.writestr('content.xml', content, zipfile.ZIP_DEFLATED)
        z.writestr('META-INF/manifest.xml', manifest, zipfile.ZIP_DEFLATED)


def repeated_ods():
    row = ('<table:table-row><table:table-cell office:value-type="float" office:value="1"/>'
           '<table:table-cell table:number-columns-repeated="2000000000"/></table:table-row>')
    ods('repeated.ods', row * 20)


def float_cell(value, extra=''):
    return f'<table:table-cell office:value-type="float" office:value="{value}"{extra}/>'


def damaged_ods():
    """Cells a damaged .ods holds: numbers past any double, a negative repeat, covered cells
    that no cell spans, and a text of 100 runs of 30,000 spaces."""
    rows = [
        float_cell('1e400') + float_cell('-1e400') + float_cell('1.797693134862316e+308') + float_cell('2'),
        float_cell('5', ' table:number-columns-repeated="-3"') + float_cell('7'),
        ('<table:covered-table-cell office:value-type="float" office:value="9"/>' + float_cell('8') +
         '<table:table-cell table:number-columns-spanned="2" office:value-type="float" office:value="3"/>'
         '<table:covered-table-cell office:value-type="float" office:value="4"/>'),
        ('<table:table-cell office:value-type="string"><text:p>a' + '<text:s text:c="30000"/>' * 100 +
         'b</text:p></table:table-cell>' + float_cell('6')),
    ]
    row_repeat = '<table:table-row table:number-rows-repeated="-2">' + float_cell('1') + '</table:table-row>'
    ods('damaged.ods', ''.join(f'<table:table-row>{r}</table:table-row>' for r in rows) + row_repeat +
        '<table:table-row>' + float_cell('10') + '</table:table-row>')


def fullarray():
    small_xlsx('fullarray.xlsx', [('Data', '<row r="1"><c r="A1"><f t="array" ref="A1:XFD1048576">1</f>'
                                           '<v>1</v></c></row>')])


def twice():
    second = sheet_xml('<row r="1"><c r="A1"><v>2</v></c></row>')
    small_xlsx('twice.xlsx', [('Data', '<row r="1"><c r="A1"><v>1</v></c></row>')],
               extra=[('XL/WORKSHEETS/SHEET1.XML', second)])
    import warnings
    with warnings.catch_warnings():
        warnings.simplefilter('ignore')  # zipfile warns of the name it is given twice
        small_xlsx('twice_same.xlsx', [('Data', '<row r="1"><c r="A1"><v>1</v></c></row>')],
                   extra=[('xl/worksheets/sheet1.xml', second)])


def repeated_part(head, unit, count, tail):
    """A part of `count` copies of `unit` between `head` and `tail`, packed small: a block of
    units is packed once after a full flush and repeated. Returns (crc, packed, size)."""
    per_block = max(1, (1 << 16) // len(unit))
    blocks, rest = divmod(count, per_block)
    block = unit * per_block
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    stream = c.compress(head) + c.flush(zlib.Z_FULL_FLUSH)
    once = c.compress(block) + c.flush(zlib.Z_FULL_FLUSH)
    stream += once * blocks
    stream += c.compress(unit * rest + tail) + c.flush()
    crc = zlib.crc32(head)
    for _ in range(blocks):
        crc = zlib.crc32(block, crc)
    crc = zlib.crc32(unit * rest + tail, crc)
    return crc, stream, len(head) + len(block) * blocks + len(unit) * rest + len(tail)


def with_part(path, name, part, extra_types=''):
    """A one-sheet workbook (A1 = 1) with the part `name`, given as repeated_part's result."""
    crc, stream, size = part
    types = CONTENT_TYPES.replace('</Types>', extra_types + '</Types>')
    rels = workbook_rels(1).replace('</Relationships>', extra_rel(name) + '</Relationships>')
    small = [(n, zlib.crc32(d.encode()), packed(d.encode()), len(d.encode())) for n, d in
             [('[Content_Types].xml', types), ('_rels/.rels', ROOT_RELS),
              ('xl/workbook.xml', workbook(['Data'])), ('xl/_rels/workbook.xml.rels', rels),
              ('xl/worksheets/sheet1.xml', sheet_xml('<row r="1"><c r="A1"><v>1</v></c></row>'))]]
    raw_zip(path, small + [('xl/' + name, crc, stream, size)])


def extra_rel(name):
    kind = 'styles' if name == 'styles.xml' else 'sharedStrings'
    return f'<Relationship Id="rId90" Type="{REL}/{kind}" Target="{name}"/>'


def styles(path, count):
    head = (f'<?xml version="1.0" encoding="UTF-8"?>\n<styleSheet xmlns="{MAIN}">'
            '<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
            '<fills count="1"><fill><patternFill patternType="none"/></fill></fills>'
            '<borders count="1"><border/></borders>'
            f'<cellXfs count="{count}">').encode()
    unit = b'<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
    with_part(path, 'styles.xml', repeated_part(head, unit, count, b'</cellXfs></styleSheet>'))


def strings(path, count, declared):
    says = f' count="{count}" uniqueCount="{count}"' if declared else ''
    head = f'<?xml version="1.0" encoding="UTF-8"?>\n<sst xmlns="{MAIN}"{says}>'.encode()
    with_part(path, 'sharedStrings.xml', repeated_part(head, b'<si/>', count, b'</sst>'))


def wholesheet():
    data = ('<row r="1"><c r="A1"><v>2</v></c></row><row r="2"><c r="B2" t="inlineStr"><is><t>x</t></is></c></row>'
            '<row r="5"><c r="C5"><v>3</v></c></row><row r="1048576"><c r="XFD1048576"><v>4</v></c></row>')
    report = '<row r="1"><c r="A1"><f>SUMPRODUCT(S!A:XFD,S!A:XFD)</f></c></row>'
    small_xlsx('wholesheet.xlsx', [('S', data), ('Report', report)])


def zigzag(path, n):
    rows = ['<row r="1"><c r="A1"><f t="shared" ref="A1:A%d" si="0">B2+1</f></c>'
            '<c r="B1"><f t="shared" ref="B1:B%d" si="1">A2+1</f></c></row>' % (n, n)]
    rows += ['<row r="%d"><c r="A%d"><f t="shared" si="0"/></c><c r="B%d"><f t="shared" si="1"/></c></row>'
             % (r, r, r) for r in range(2, n + 1)]
    rows.append('<row r="%d"><c r="A%d"><v>0</v></c><c r="B%d"><v>100</v></c></row>' % (n + 1, n + 1, n + 1))
    small_xlsx(path, [('Data', ''.join(rows))])


def stores(path, kinds, n):
    """A sheet of n merged ranges, conditional formats and data validations (those of `kinds`),
    each over cells of its own (row 2i+1: A:B merged, C a condition, D a validation), with a
    number in each first cell."""
    cells = ''.join(f'<row r="{2 * i + 1}"><c r="A{2 * i + 1}"><v>{i}</v></c></row>' for i in range(n))
    extra = ''
    if 'merges' in kinds:
        extra += f'<mergeCells count="{n}">' + ''.join(
            f'<mergeCell ref="A{2 * i + 1}:B{2 * i + 1}"/>' for i in range(n)) + '</mergeCells>'
    if 'conditions' in kinds:
        extra += ''.join(f'<conditionalFormatting sqref="C{2 * i + 1}"><cfRule type="cellIs" priority="{i + 1}" '
                         f'operator="greaterThan"><formula>{i}</formula></cfRule></conditionalFormatting>'
                         for i in range(n))
    if 'validations' in kinds:
        extra += f'<dataValidations count="{n}">' + ''.join(
            f'<dataValidation type="whole" operator="between" sqref="D{2 * i + 1}"><formula1>0</formula1>'
            f'<formula2>{i}</formula2></dataValidation>' for i in range(n)) + '</dataValidations>'
    xml = (f'<?xml version="1.0" encoding="UTF-8"?>\n<worksheet xmlns="{MAIN}"><sheetData>{cells}</sheetData>'
           f'{extra}</worksheet>')
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('[Content_Types].xml', CONTENT_TYPES)
        z.writestr('_rels/.rels', ROOT_RELS)
        z.writestr('xl/workbook.xml', workbook(['Data']))
        z.writestr('xl/_rels/workbook.xml.rels', workbook_rels(1))
        z.writestr('xl/worksheets/sheet1.xml', xml)


def offset_chain(path, n):
    """A remaining balance down n rows, B(i) = OFFSET(B(i),1,0)+A(i) with A(i) = 1, each formula
    saved with the value 0: opening computes the chain from its end."""
    rows = [f'<row r="1"><c r="A1"><v>1</v></c><c r="B1"><f t="shared" ref="B1:B{n}" si="0">OFFSET(B1,1,0)+A1</f>'
            '<v>0</v></c></row>']
    rows += [f'<row r="{r}"><c r="A{r}"><v>1</v></c><c r="B{r}"><f t="shared" si="0"/><v>0</v></c></row>'
             for r in range(2, n + 1)]
    small_xlsx(path, [('Data', ''.join(rows))])


def measure(folder):
    os.makedirs(folder, exist_ok=True)
    for n in (25000, 50000, 100000, 200000):
        zigzag(os.path.join(folder, f'zigzag_{n}.xlsx'), n)
    styles(os.path.join(folder, 'styles_3m.xlsx'), 3000000)
    strings(os.path.join(folder, 'strings_undeclared.xlsx'), 46000000, False)
    for kind in ('merges', 'conditions', 'validations'):
        for n in (25000, 50000, 100000, 200000):
            stores(os.path.join(folder, f'{kind}_{n}.xlsx'), (kind,), n)


# ------------------------------------------------------------------ legacy .xls

def record(kind, data=b''):
    return struct.pack('<HH', kind, len(data)) + data


def bof(kind):
    return record(0x0809, struct.pack('<HHHHII', 0x0600, kind, 0x0DBB, 0x07CC, 0, 0x0006))


def xls_stream(rows, cols):
    font = record(0x0031, struct.pack('<HHHHHBBBB', 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + b'\x05\x00Arial')
    xf = record(0x00E0, struct.pack('<HHHBBBBIIH', 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    cell_xf = record(0x00E0, struct.pack('<HHHBBBBIIH', 0, 0, 0x0001, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    name = 'Data'.encode('latin-1')
    globals_head = bof(0x0005) + record(0x0042, struct.pack('<H', 1200)) + font * 5 + xf * 15 + cell_xf
    sheet = bof(0x0010) + record(0x0200, struct.pack('<IIHHH', 0, rows, 0, cols, 0))
    for r in range(rows):
        sheet += record(0x0208, struct.pack('<HHHHHHI', r, 0, cols, 0x00FF, 0, 0, 0x000F0100))
    for r in range(rows):
        for c in range(cols):
            sheet += record(0x0203, struct.pack('<HHHd', r, c, 15, r * 10 + c + 0.5))
    sheet += record(0x000A)
    boundsheet_len = 4 + 8 + len(name)
    globals_len = len(globals_head) + boundsheet_len + 4
    boundsheet = record(0x0085, struct.pack('<IBBBB', globals_len, 0, 0, len(name), 0) + name)
    stream = globals_head + boundsheet + record(0x000A) + sheet
    assert len(globals_head) + len(boundsheet) + 4 == globals_len
    return stream


def compound_file(stream):
    """An OLE compound file (version 3, 512-byte sectors) holding one stream, "Workbook"."""
    sector = 512
    if len(stream) < 4096:
        stream += b'\0' * (4096 - len(stream))
    data_sectors = (len(stream) + sector - 1) // sector
    stream_padded = stream + b'\0' * (data_sectors * sector - len(stream))
    # Sectors: the stream's, then the directory's one, then the FAT's.
    total = data_sectors + 1
    fat_sectors = 1
    while (total + fat_sectors) > fat_sectors * 128:
        fat_sectors += 1
    assert fat_sectors <= 109
    dir_sector = data_sectors
    fat = [i + 1 for i in range(data_sectors - 1)] + [0xFFFFFFFE]
    fat += [0xFFFFFFFE]                       # the directory
    fat += [0xFFFFFFFD] * fat_sectors         # the FAT itself
    fat += [0xFFFFFFFF] * (fat_sectors * 128 - len(fat))
    header = struct.pack('<8s16sHHHHH6s', b'\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1', b'\0' * 16, 0x003E, 0x0003,
                         0xFFFE, 9, 6, b'\0' * 6)
    header += struct.pack('<IIIIIIII', 0, fat_sectors, dir_sector, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE)
    header += struct.pack('<I', 0)  # no DIFAT sectors
    difat = [data_sectors + 1 + i for i in range(fat_sectors)] + [0xFFFFFFFF] * (109 - fat_sectors)
    header += struct.pack('<109I', *difat)
    assert len(header) == 512

    def entry(name, kind, child, start, size):
        n = (name + '\0').encode('utf-16-le')
        return (n + b'\0' * (64 - len(n)) + struct.pack('<HBB', len(n), kind, 1) +
                struct.pack('<III', 0xFFFFFFFF, 0xFFFFFFFF, child) + b'\0' * 16 + b'\0' * 4 + b'\0' * 16 +
                struct.pack('<IIH', start, size, 0) + b'\0' * 2)
    directory = entry('Root Entry', 5, 1, 0xFFFFFFFE, 0) + entry('Workbook', 2, 0xFFFFFFFF, 0, len(stream))
    directory += b'\0' * (sector - len(directory))
    # Unused directory entries are empty (type 0) with no siblings.
    fats = struct.pack(f'<{len(fat)}I', *fat)
    return header + stream_padded + directory + fats


def xls_files():
    rows, cols = 2000, 10
    stream = xls_stream(rows, cols)
    with open('table.xls', 'wb') as f:
        f.write(compound_file(stream))
    # The length of the NUMBER record of row 500, column 0: 14 becomes 13.
    target = struct.pack('<HHHHH', 0x0203, 14, 500, 0, 15)
    at = stream.index(target)
    cut = stream[:at + 2] + struct.pack('<H', 13) + stream[at + 4:]
    with open('table_cut.xls', 'wb') as f:
        f.write(compound_file(cut))


def seeds():
    folder = '../../../../fuzz/seeds/workbook_readers/'
    for name, reader in [('repeated.ods', 2), ('twice.xlsx', 1), ('fullarray.xlsx', 1), ('damaged.ods', 2)]:
        with open(name, 'rb') as f, open(folder + 'hostile_' + name, 'wb') as out:
            out.write(bytes([reader]) + f.read())


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == '--measure':
        measure(sys.argv[2])
        sys.exit(0)
    cells65m()
    twoparts()
    repeated_ods()
    damaged_ods()
    fullarray()
    twice()
    xls_files()
    styles('styles.xlsx', 300000)
    strings('strings.xlsx', 10000001, True)
    wholesheet()
    stores('stores.xlsx', ('merges', 'conditions', 'validations'), 10000)
    offset_chain('offset_chain.xlsx', 1000)
    seeds()
