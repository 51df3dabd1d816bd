# Reference values of the quality tests, computed once with SciPy 1.10, NumPy 1.24 and
# pandas 1.5 (Debian 12) and committed beside the tests: /usr/bin/python3 reference_values.py
import datetime as dt

import numpy as np
import pandas as pd
from scipy.stats import rankdata

# Pareto: counts with ties; the rank is the position in falling count, ties in input order.
counts = [(i * 7) % 11 + 1 for i in range(15)]
print("counts", counts)
print("ranks", list(rankdata([-c for c in counts], method="ordinal").astype(int)))

# Generator: records of the tests' formulas (the same in Records() of generator_test.cpp).
kinds = ["Scratch", "Dent", "Crack", "Stain", "Burr"]
groups, defects, freqs = [], [], []
for i in range(60):
    groups.append("" if i % 13 == 5 else "G%d" % ((i * 5) % 7 + 1))
    defects.append("" if i % 17 == 3 else kinds[(i * 7 + i // 3) % 5])
    freqs.append((i * 3) % 4 + 1)
df = pd.DataFrame({"g": groups, "d": defects, "f": freqs}).replace("", np.nan)
order_d = list(dict.fromkeys(d for d in defects if d))
order_g = list(dict.fromkeys(g for g in groups if g))
print("defects", order_d)
print("groups", order_g)
print("value_counts", [int(df["d"].value_counts()[d]) for d in order_d])
print("weighted", [int(df.groupby("d")["f"].sum()[d]) for d in order_d])
ct = pd.crosstab(df["d"], df["g"]).reindex(index=order_d, columns=order_g, fill_value=0)
print("crosstab", ct.values.tolist())
ctw = pd.crosstab(df["d"], df["g"], values=df["f"], aggfunc="sum").reindex(index=order_d, columns=order_g).fillna(0)
print("crosstab_weighted", ctw.astype(int).values.tolist())

# Gantt: working days from start to end inclusive, weekends and holidays out.
holidays = ["2026-01-01", "2026-01-19", "2026-02-16", "2026-03-06", "2026-03-09", "2026-03-10", "2026-03-11"]
tasks = [("2026-01-05", "2026-01-30"), ("2026-01-05", "2026-01-28"), ("2026-02-02", "2026-03-13"),
         ("2026-02-03", "2026-03-20"), ("2026-03-02", "2026-03-12")]
for s, e in tasks:
    end = dt.date.fromisoformat(e) + dt.timedelta(days=1)
    print("busdays", s, e, int(np.busday_count(s, end.isoformat(), holidays=holidays)),
          "without holidays", int(np.busday_count(s, end.isoformat())))
