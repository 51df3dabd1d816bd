#!/usr/bin/python3
"""Runs every example workbook of the add-in folder through the runner and compares runs.

  run_examples.py run BUILD_DIR OUT_DIR [--lang 1033|2052] [--jobs N]
      For each VBSample/<X>.xlsx: opens it, selects the data block around A1 of the sheet of
      the language, runs ShowfrmX, presses OK with the dialog's defaults and saves
      OUT_DIR/<X>.xlsx; the runner's output and exit status go to OUT_DIR/<X>.log.
  run_examples.py compare OLD_DIR NEW_DIR [--values]
      Lists the workbooks whose exit status or saved parts differ, part by part; with --values,
      the cells of the sheets whose shown values differ (formula texts left aside).

A check of a change that must keep every report as it was: run before and after, compare.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import zipfile


def data_block(path, sheet):
    """The block around A1: rows down to the first empty row, columns to the first empty label."""
    import openpyxl
    ws = openpyxl.load_workbook(path, read_only=True)[sheet]
    rows = list(ws.iter_rows(min_row=1, max_row=2000, values_only=True))
    cols = 0
    if rows:
        for v in rows[0]:
            if v is None:
                break
            cols += 1
    n = 0
    for r in rows:
        if all(v is None for v in r[:max(cols, 1)]):
            break
        n += 1
    cols = max(cols, 1)
    last = ""
    c = cols
    while c:
        c, rem = divmod(c - 1, 26)
        last = chr(65 + rem) + last
    return "A1:%s%d" % (last, max(n, 1))


def run_one(build, out, name, lang):
    addin = os.path.join(build, "addin", "VBSample")
    src = os.path.join(addin, name + ".xlsx")
    sheet = "中文" if lang == "2052" else "English"
    block = data_block(src, sheet)
    cmd = [os.path.join(build, "bin", "tavostat"), "run", "--open", src, "--select",
           "'%s'!%s" % (sheet, block), "--lang", lang,
           "--command", "Showfrm" + name,
           "--click", "cmdOK", "--seed", "1", "--save", os.path.join(out, name + ".xlsx")]
    p = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
    with open(os.path.join(out, name + ".log"), "w") as f:
        f.write("exit %d\n%s%s" % (p.returncode, p.stdout, p.stderr))
    return name, p.returncode


def run(build, out, lang, jobs):
    os.makedirs(out, exist_ok=True)
    names = sorted(f[:-5] for f in os.listdir(os.path.join(build, "addin", "VBSample"))
                   if f.endswith(".xlsx"))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for name, rc in pool.map(lambda n: run_one(build, out, n, lang), names):
            print("%-40s exit %d" % (name, rc))


def parts(path):
    if not os.path.exists(path):
        return {}
    with zipfile.ZipFile(path) as z:
        return {n: z.read(n) for n in z.namelist() if n != "docProps/core.xml"}


CELL = re.compile(r'<c r="([A-Z]+[0-9]+)"([^>]*?)(?:/>|>(.*?)</c>)', re.S)
VALUE = re.compile(r'<v>(.*?)</v>|<t[^>]*>(.*?)</t>', re.S)


def cell_values(xml, strings):
    """The shown value of each cell of a sheet part: its cached number or text."""
    out = {}
    for ref, attrs, body in CELL.findall(xml.decode("utf-8")):
        m = VALUE.search(body or "")
        v = (m.group(1) if m.group(1) is not None else m.group(2)) if m else ""
        if 't="s"' in attrs and v != "":
            v = strings[int(v)]
        out[ref] = v
    return out


def shared_strings(parts):
    xml = parts.get("xl/sharedStrings.xml", b"").decode("utf-8")
    return ["".join(t for t in re.findall(r'<t[^>]*>(.*?)</t>', si, re.S))
            for si in re.findall(r'<si>(.*?)</si>', xml, re.S)]


def value_changes(a, b):
    sa, sb = shared_strings(a), shared_strings(b)
    changes = []
    for part in sorted(n for n in set(a) | set(b) if n.startswith("xl/worksheets/sheet")):
        va = cell_values(a.get(part, b""), sa)
        vb = cell_values(b.get(part, b""), sb)
        for ref in sorted(set(va) | set(vb), key=lambda r: (len(r), r)):
            if va.get(ref, "") != vb.get(ref, ""):
                changes.append("%s!%s: %r -> %r" % (part.split("/")[-1], ref, va.get(ref, ""), vb.get(ref, "")))
    return changes


def compare(old, new, values=False):
    differ = 0
    for name in sorted(set(os.listdir(old)) | set(os.listdir(new))):
        if name.endswith(".log"):
            a = open(os.path.join(old, name)).readline() if os.path.exists(os.path.join(old, name)) else ""
            b = open(os.path.join(new, name)).readline() if os.path.exists(os.path.join(new, name)) else ""
            if a != b:
                differ += 1
                print("%s: %s -> %s" % (name, a.strip(), b.strip()))
            continue
        a, b = parts(os.path.join(old, name)), parts(os.path.join(new, name))
        changed = sorted(n for n in set(a) | set(b) if a.get(n) != b.get(n))
        if values:
            cells = value_changes(a, b)
            if cells:
                differ += 1
                print("%s: %d cells" % (name, len(cells)))
                for c in cells[:12]:
                    print("    " + c)
        elif changed:
            differ += 1
            print("%s: %s" % (name, ", ".join(changed)))
    print("%d differ" % differ)
    return 1 if differ else 0


def main(argv):
    if len(argv) >= 4 and argv[1] == "run":
        lang = argv[argv.index("--lang") + 1] if "--lang" in argv else "1033"
        # A run in another language writes the add-in's settings where older builds keep
        # them: one run at a time then, unless told otherwise.
        default_jobs = os.cpu_count() if lang == "1033" else 1
        jobs = int(argv[argv.index("--jobs") + 1]) if "--jobs" in argv else default_jobs
        run(argv[2], argv[3], lang, jobs)
        return 0
    if len(argv) >= 4 and argv[1] == "compare":
        return compare(argv[2], argv[3], "--values" in argv)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
