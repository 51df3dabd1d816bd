#!/usr/bin/env python3
"""Writes the hostile and damaged workbooks of tests/platform/io/hostile_test.cpp, each small
on the disk and each asking far more of a reader than it looks:

  cells65m.xlsx   one sheet of 65,011,712 numeric cells (1,048,576 rows of 62), 975 MB of
                  sheet XML packed into about 2 MB: the rows are packed once and the packed
                  block repeated, which a deflate stream allows after a full flush.
  twoparts.xlsx   two sheet parts whose directory entries each say 400 MB: together they pass
                  what a workbook may unpack, each alone does not.
  repeated.ods    20 rows, each a number and then an empty cell repeated 2,000,000,000 times.
  fullarray.xlsx  an array formula over A1:XFD1048576.
  twice.xlsx      the sheet part stored twice, the second time with its name in capitals;
  twice_same.xlsx the sheet part stored twice under one name.
  table.xls       a legacy .xls workbook of 2000 rows by 10 columns of numbers (a sheet
                  "Data"), written record by record (BIFF8 in an OLE compound file), and
  table_cut.xls   the same with one byte changed: the length of a NUMBER record of row 500.

Run once in this folder with Python 3's standard library; the files are committed. The small
ones also go, behind the byte of their reader, to fuzz/seeds/workbook_readers/.

    python3 make_hostile.py
"""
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


def repeated_ods():
    office = 'urn:oasis:names:tc:opendocument:xmlns:office:1.0'
    table = 'urn:oasis:names:tc:opendocument:xmlns:table:1.0'
    row = ('<table:table-row><table:table-cell office:value-type="float" office:value="1"/>'
           '<table:table-cell table:number-columns-repeated="2000000000"/></table:table-row>')
    content = (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content xmlns:office="{office}" '
               f'xmlns:table="{table}" office:version="1.2"><office:body><office:spreadsheet>'
               f'<table:table table:name="Data">{row * 20}</table:table></office:spreadsheet></office:body>'
               '</office:document-content>')
    manifest = ('<?xml version="1.0" encoding="UTF-8"?>\n<manifest:manifest '
                'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
                '<manifest:file-entry manifest:full-path="/" '
                'manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
                '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
                '</manifest:manifest>')
    with zipfile.ZipFile('repeated.ods', 'w') as z:
        z.writestr('mimetype', 'application/vnd.oasis.opendocument.spreadsheet', zipfile.ZIP_STORED)
        z.writestr('content.xml', content, zipfile.ZIP_DEFLATED)
        z.writestr('META-INF/manifest.xml', manifest, zipfile.ZIP_DEFLATED)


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
    for name, reader in [('repeated.ods', 2), ('twice.xlsx', 1), ('fullarray.xlsx', 1)]:
        with open(name, 'rb') as f, open(folder + 'hostile_' + name, 'wb') as out:
            out.write(bytes([reader]) + f.read())


if __name__ == '__main__':
    cells65m()
    twoparts()
    repeated_ods()
    fullarray()
    twice()
    xls_files()
    seeds()
