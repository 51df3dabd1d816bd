#!/usr/bin/env python3
"""Counts the report cells written at a literal (row, column) in the analyses' tables, and
those of them at row 20 or below, file by file: what is left to move onto tables of rows.

  literal_rows.py [FOLDER] [FILES]   FOLDER defaults to analyses/, FILES (25) the files listed
"""
import collections
import pathlib
import re
import sys

CELL = re.compile(r"\b(?:[A-Z][A-Za-z]*(?:Cell|Area|Frame)\(|ReportCell\{)\s*(\d+)\s*,\s*(\d+)\s*,")


def main(argv):
    folder = pathlib.Path(argv[1] if len(argv) > 1 else "analyses")
    listed = int(argv[2]) if len(argv) > 2 else 25
    total, deep, per_file = 0, 0, collections.Counter()
    for path in sorted(folder.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        for m in CELL.finditer(path.read_text()):
            total += 1
            if int(m.group(1)) >= 20:
                deep += 1
                per_file[str(path)] += 1
    print(f"cells at a literal (row, column): {total}; at row 20 or below: {deep}")
    for name, n in per_file.most_common(listed):
        print(f"{n:5d} {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
