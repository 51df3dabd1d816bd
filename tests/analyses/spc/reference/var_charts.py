# Expected limits of var_chart_test.cpp, computed once with numpy (Debian python3-numpy):
# /usr/bin/python3 var_charts.py. The factors are those of tools/coefgen/tables/
# tblCtrChartCoef.csv (checked against the published tables in chart_info_test.cpp).
import csv
import numpy as np

rows = {int(r["N"]): r for r in csv.DictReader(open("../../../../tools/coefgen/tables/tblCtrChartCoef.csv"))}
f = lambda n, k: float(rows[n][k])

# 25 subgroups of 5 ground shafts (the example workbook's data).
x = np.array([
    [25.010, 24.998, 25.008, 25.016, 24.977], [25.000, 25.010, 25.024, 25.018, 25.003],
    [24.988, 24.999, 25.005, 24.996, 25.001], [25.005, 24.990, 24.984, 25.001, 25.011],
    [24.992, 25.004, 25.021, 25.007, 25.011], [24.993, 24.996, 24.997, 25.000, 24.986],
    [25.001, 24.986, 25.010, 25.007, 25.003], [24.994, 24.995, 25.003, 24.993, 25.016],
    [24.990, 24.987, 25.003, 24.995, 24.998], [25.008, 24.994, 25.009, 25.005, 24.979],
    [24.984, 25.000, 24.994, 25.004, 24.991], [25.006, 25.011, 24.998, 25.008, 24.988],
    [24.987, 25.016, 24.992, 25.012, 24.989], [24.983, 24.983, 24.978, 24.987, 24.996],
    [24.994, 24.998, 25.003, 25.016, 25.002], [25.010, 25.003, 25.015, 25.006, 24.989],
    [25.014, 25.001, 24.992, 25.002, 25.003], [24.999, 25.012, 25.019, 25.007, 25.024],
    [25.002, 24.991, 25.005, 24.974, 25.013], [24.995, 25.012, 25.004, 25.009, 24.997],
    [25.003, 25.016, 25.010, 25.006, 25.015], [24.984, 25.002, 25.008, 24.992, 24.984],
    [24.987, 24.993, 24.985, 25.004, 25.017], [24.988, 25.005, 25.001, 25.004, 24.998],
    [24.983, 24.989, 25.015, 25.008, 25.004]])
n = 5
avg, rng = x.mean(axis=1), x.max(axis=1) - x.min(axis=1)
sd, med = x.std(axis=1, ddof=1), np.median(x, axis=1)

def show(name, sigma, lcl, cl, ucl, lcl2, cl2, ucl2):
    print(name)
    for k, v in [("sigma", sigma), ("lcl", lcl), ("cl", cl), ("ucl", ucl), ("lcl2", lcl2), ("cl2", cl2), ("ucl2", ucl2)]:
        print(f"  {k:6s} {v!r}")

cl, r = avg.mean(), rng.mean()
show("xbar-r", r / f(n, "d2"), cl - f(n, "A2") * r, cl, cl + f(n, "A2") * r, f(n, "D3") * r, r, f(n, "D4") * r)
s = sd.mean()
show("xbar-s", s / f(n, "c4"), cl - f(n, "A3") * s, cl, cl + f(n, "A3") * s, f(n, "B3") * s, s, f(n, "B4") * s)
m = med.mean()
show("median-r", r / f(n, "d2"), m - f(n, "A2dot") * r, m, m + f(n, "A2dot") * r, f(n, "D3") * r, r, f(n, "D4") * r)

# 30 individual values (the I-MR example workbook's data).
i = np.array([51.3, 51.4, 51.7, 51.4, 50.0, 51.0, 46.6, 49.5, 46.7, 50.9, 52.4, 50.9, 50.1, 50.8, 49.9,
              51.4, 48.4, 51.5, 49.4, 52.5, 47.6, 49.9, 50.0, 49.1, 47.5, 48.2, 52.8, 49.2, 51.9, 48.6])
mr = np.abs(np.diff(i)).mean()
xb = i.mean()
show("i-mr", mr / f(2, "d2"), xb - f(2, "E2") * mr, xb, xb + f(2, "E2") * mr, f(2, "D3") * mr, mr, f(2, "D4") * mr)
