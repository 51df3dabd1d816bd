# Expected values of chart_info_test.cpp's fixture, computed once with numpy and SciPy
# (Debian python3-numpy, python3-scipy): /usr/bin/python3 chart_info.py
import numpy as np
from scipy.stats import norm

nan = np.nan
x = np.array([
    [10.2, 9.8, 10.1, 10.0, 9.9], [10.4, 10.1, 9.7, 10.0, 10.3], [9.6, 10.0, 10.2, 9.9, 10.1],
    [10.5, 10.3, 10.0, 10.2, 10.4], [9.8, 9.9, 10.1, nan, 10.0], [10.1, 10.2, 9.9, 10.3, 10.0],
    [9.7, 9.9, 10.0, 9.8, 10.2], [10.3, 10.0, 10.4, 10.1, 9.9]])
# Factors of n = 5 as tools/coefgen/tables/tblCtrChartCoef.csv holds them.
A2, d2, D3, D4 = 0.5768193341, 2.325928947, 0.0, 2.114499145
usl, csl, lsl = 10.8, 10.0, 9.2

vals = x[~np.isnan(x)]
N = vals.size
mean, sd = vals.mean(), vals.std(ddof=1)
avg = np.nanmean(x, axis=1)
rng = np.nanmax(x, axis=1) - np.nanmin(x, axis=1)
cl, rbar = avg.mean(), rng.mean()
sigw = rbar / d2
lcl, ucl = cl - A2 * rbar, cl + A2 * rbar
s1 = (ucl - cl) / 3
lcl2, ucl2 = D3 * rbar, D4 * rbar
s2 = (ucl2 - rbar) / 3
cp = (usl - lsl) / (6 * sigw)
cpu, cpl = (usl - mean) / (3 * sigw), (mean - lsl) / (3 * sigw)
pp = (usl - lsl) / (6 * sd)
ppu, ppl = (usl - mean) / (3 * sd), (mean - lsl) / (3 * sd)
zu, zl = (usl - mean) / sigw, (mean - lsl) / sigw
pzu, pzl = norm.sf(zu), norm.sf(zl)
sigm = np.sqrt(((vals - csl) ** 2).sum() / (N - 1))
cpm = (usl - lsl) / (6 * sigm)

def zones(stat, bins):
    # FREQUENCY: <= b1, (b_i-1, b_i], > b7
    edges = [-np.inf] + list(bins) + [np.inf]
    return [int(((stat > lo) & (stat <= hi)).sum()) if i else int((stat <= bins[0]).sum())
            for i, (lo, hi) in enumerate(zip(edges[:-1], edges[1:]))]

loc_bins = [lcl, cl - 2 * s1, cl - s1, cl, cl + s1, cl + 2 * s1, ucl]
disp_bins = [max(0, rbar - 3 * s2), max(0, rbar - 2 * s2), max(0, rbar - s2), rbar,
             rbar + s2, rbar + 2 * s2, rbar + 3 * s2]
for name, v in [("count", N), ("mean", mean), ("sd", sd), ("sigw", sigw), ("lcl", lcl), ("cl", cl),
                ("ucl", ucl), ("-2s", cl - 2 * s1), ("+1s", cl + s1), ("rbar", rbar), ("ucl2", ucl2),
                ("cp", cp), ("cpl", cpl), ("cpk", min(cpu, cpl)), ("cr", 1 / cp), ("pp", pp),
                ("ppk", min(ppu, ppl)), ("zusl", zu), ("pzusl", pzu), ("ptotal", pzu + pzl),
                ("sigm", sigm), ("cpm", cpm)]:
    print(f"{name:8s} {v!r}")
print("loc zones ", zones(avg, loc_bins))
print("disp zones", zones(rng, disp_bins))
