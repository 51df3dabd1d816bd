#!/usr/bin/python3
"""Recalculates saved reports in LibreOffice Calc and in Gnumeric and lists every cell whose
value either computes otherwise than the value the report was saved with.

  agree.py OURS_DIR OUT_DIR [--rel 1e-9] [--abs 0] [--jobs N] [--only X,Y,...] [--skip-convert]

Calc converts every OURS_DIR/<X>.xlsx to OUT_DIR/lo/<X>.xlsx in one start, with a profile of
its own (OUT_DIR/lo_profile) that recalculates every formula on load; Gnumeric's ssconvert
--recalc writes OUT_DIR/gnm/<X>.xlsx. A probe file whose formula cell holds a wrong cached value
goes through both first: the check stops when either program does not recalculate it. Numbers
agree within --rel of the larger magnitude (or within --abs), texts exactly, an empty cell
and an empty text alike (texts read with their _xHHHH_ escapes undone). Cells whose formula
calls RAND, RANDBETWEEN, NOW or TODAY are counted apart, not compared. The differences go to stdout and OUT_DIR/differences.tsv as
report, sheet, cell, formula, ours, Calc, Gnumeric.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import zipfile

import openpyxl
from openpyxl.utils import get_column_letter

PROFILE = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" \
xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse">\
<value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse">\
<value>0</value></prop></item>
</oor:items>
"""

# A workbook of one sheet: A1 = 2 and B1 = A1*3 saved with the wrong cached value 999.
PROBE = {
    "[Content_Types].xml": '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>',
    "_rels/.rels": '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>',
    "xl/workbook.xml": '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Probe" sheetId="1" r:id="rId1"/></sheets></workbook>',
    "xl/_rels/workbook.xml.rels": '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>',
    "xl/worksheets/sheet1.xml": '<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1"><v>2</v></c><c r="B1"><f>A1*3</f><v>999</v></c></row></sheetData></worksheet>',
}
PROBE_NAME = "zz_recalc_probe"


def write_probe(folder):
    path = os.path.join(folder, PROBE_NAME + ".xlsx")
    with zipfile.ZipFile(path, "w") as z:
        for name, text in PROBE.items():
            z.writestr(name, text)
    return path


def convert(ours, out, names, jobs):
    lo, gnm, src = (os.path.join(out, d) for d in ("lo", "gnm", "src"))
    for d in (lo, gnm, src):
        os.makedirs(d, exist_ok=True)
    profile = os.path.join(out, "lo_profile")
    os.makedirs(os.path.join(profile, "user"), exist_ok=True)
    with open(os.path.join(profile, "user", "registrymodifications.xcu"), "w") as f:
        f.write(PROFILE)
    files = [write_probe(src)] + [os.path.join(ours, n + ".xlsx") for n in names]
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.abspath(profile), "--headless",
                    "--norestore", "--convert-to", "xlsx", "--outdir", lo] + files,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=3600)

    def ssconvert(path):
        target = os.path.join(gnm, os.path.basename(path))
        subprocess.run(["ssconvert", "--recalc", path, target], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=600)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(ssconvert, files))
    for d, who in ((lo, "LibreOffice"), (gnm, "Gnumeric")):
        got = openpyxl.load_workbook(os.path.join(d, PROBE_NAME + ".xlsx"), data_only=True)["Probe"]["B1"].value
        if got != 6:
            sys.exit("%s did not recalculate the probe: B1 = %r, not 6" % (who, got))


VOLATILE = re.compile(r"\b(RAND|RANDBETWEEN|NOW|TODAY)\(", re.I)
ESCAPE = re.compile(r"_x([0-9A-Fa-f]{4})_")


def cells(path, data_only):
    """{(sheet, cell): value} of the cells holding something. Read-only: the charts are left
    unread (openpyxl cannot read some Gnumeric writes)."""
    out = {}
    book = openpyxl.load_workbook(path, data_only=data_only, read_only=True)
    for ws in book.worksheets:
        ws.reset_dimensions()
        for r, row in enumerate(ws.iter_rows(values_only=True), 1):
            for c, v in enumerate(row, 1):
                if isinstance(v, str):
                    v = ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), v)
                if v is not None and v != "":
                    out[(ws.title, get_column_letter(c) + str(r))] = v
    book.close()
    return out


def values(path):
    """The shown values, or None when the file is missing."""
    return cells(path, True) if os.path.exists(path) else None


def formulas(path):
    out = {}
    for key, v in cells(path, False).items():
        if isinstance(v, str) and v.startswith("="):
            out[key] = v
        elif hasattr(v, "text"):  # an array formula
            out[key] = "{%s}" % v.text
    return out


def same(a, b, rel, tol):
    number = (int, float)
    if isinstance(a, bool) or isinstance(b, bool):
        return a == b
    if isinstance(a, number) and isinstance(b, number):
        return abs(a - b) <= max(tol, rel * max(abs(a), abs(b)))
    return a == b


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    ours, out = argv[1], argv[2]
    opt = lambda k, d: argv[argv.index(k) + 1] if k in argv else d
    rel, tol, jobs = float(opt("--rel", "1e-9")), float(opt("--abs", "0")), int(opt("--jobs", "6"))
    only = opt("--only", None)
    names = sorted(f[:-5] for f in os.listdir(ours) if f.endswith(".xlsx") and (not only or f[:-5] in only.split(",")))
    os.makedirs(out, exist_ok=True)
    if "--skip-convert" not in argv:
        convert(ours, out, names, jobs)
    rows, summary = [], []
    for name in names:
        mine = values(os.path.join(ours, name + ".xlsx"))
        lo = values(os.path.join(out, "lo", name + ".xlsx"))
        gnm = values(os.path.join(out, "gnm", name + ".xlsx"))
        texts = formulas(os.path.join(ours, name + ".xlsx"))
        count = {"lo": 0, "gnm": 0, "volatile": 0}
        for key in sorted(set(mine) | set(lo or {}) | set(gnm or {}), key=lambda k: (k[0], len(k[1]), k[1])):
            a = mine.get(key)
            b = lo.get(key) if lo is not None else "(no file)"
            c = gnm.get(key) if gnm is not None else "(no file)"
            bad_lo, bad_gnm = not same(a, b, rel, tol), not same(a, c, rel, tol)
            if VOLATILE.search(texts.get(key, "")):
                count["volatile"] += 1
            elif bad_lo or bad_gnm:
                count["lo"] += bad_lo
                count["gnm"] += bad_gnm
                rows.append((name, key[0], key[1], texts.get(key, ""), a, b, c))
        summary.append((name, len(texts), count["volatile"], count["lo"], count["gnm"]))
    with open(os.path.join(out, "differences.tsv"), "w") as f:
        f.write("report\tsheet\tcell\tformula\tours\tLibreOffice\tGnumeric\n")
        for r in rows:
            f.write("\t".join(repr(x) if not isinstance(x, str) else x for x in r) + "\n")
    print("%-34s %8s %8s %6s %6s" % ("report", "formulas", "volatile", "Calc", "Gnm"))
    for s in summary:
        print("%-34s %8d %8d %6d %6d" % s)
    for r in rows:
        print("%s | %s!%s | %s | ours %r | Calc %r | Gnumeric %r" % r)
    return 1 if rows else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
