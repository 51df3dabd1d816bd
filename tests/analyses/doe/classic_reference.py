# Reference values of the Classic DOE tests, computed once: k, K, r and R with numpy (K the
# mean of the measurements at a level), each column's sum of squares and the pooled error
# with statsmodels anova_lm over ols("y ~ C(F1) + ...") (all columns: each column's SS and
# df; the columns not blank: the residual is the Total Error), F critical and p with
# scipy.stats.f, ranks with scipy.stats.rankdata (largest first, ties sharing the lowest).
# The measurements are drawn here with a fixed seed and printed with the values.
# Its output is the cases of classic_reference.h.
# Run: /usr/bin/python3 classic_reference.py   (Debian's python3-numpy, -scipy, -statsmodels)
import csv
import os

import numpy as np
import pandas as pd
import statsmodels.formula.api as smf
from scipy import stats
from statsmodels.stats.anova import anova_lm

TABLES = os.path.join(os.path.dirname(__file__), "../../../tools/coefgen/tables")


def table(suffix):
    with open(os.path.join(TABLES, "tblL" + suffix + ".csv")) as f:
        rows = list(csv.DictReader(f))
    k = len(rows[0]) - 2
    return np.array([[int(r["F%d" % j]) for j in range(1, k + 1)] for r in rows])


def case(name, item, suffix, r, blank, seed, alpha=0.05):
    L = table(suffix)
    n, k = L.shape
    m = L.max()
    rng = np.random.default_rng(seed)
    effect = rng.normal(0, 3, size=(k, m))
    y = np.round(50 + sum(effect[j][L[:, j] - 1] for j in range(k))[:, None] + rng.normal(0, 1.5, size=(n, r)), 1)
    long = pd.DataFrame({"y": y.ravel()})
    for j in range(k):
        long["F%d" % (j + 1)] = np.repeat(L[:, j], r)
    ksum = np.full((m, k), np.nan)
    kmean = np.full((m, k), np.nan)
    for j in range(k):
        for i in range(1, L[:, j].max() + 1):
            ksum[i - 1, j] = y[L[:, j] == i].sum()
            kmean[i - 1, j] = y[L[:, j] == i].mean()
    rr = np.nanmax(ksum, 0) - np.nanmin(ksum, 0)
    RR = np.nanmax(kmean, 0) - np.nanmin(kmean, 0)
    full = anova_lm(smf.ols("y ~ " + " + ".join("C(F%d)" % (j + 1) for j in range(k)), long).fit())
    ss = full["sum_sq"].values[:k]
    df = full["df"].values[:k]
    kept = [j for j in range(k) if j + 1 not in blank]
    pooled = anova_lm(smf.ols("y ~ " + " + ".join("C(F%d)" % (j + 1) for j in kept), long).fit())
    sse, dfe = pooled["sum_sq"]["Residual"], pooled["df"]["Residual"]
    mse = sse / dfe
    repeat_ss = ((y - y.mean(1, keepdims=True)) ** 2).sum()
    repeat_df = n * (r - 1)
    total_ss = ((y - y.mean()) ** 2).sum()
    blank_ss = sum(ss[j - 1] for j in blank)
    blank_df = sum(df[j - 1] for j in blank)
    expe_ss = sse - blank_ss - repeat_ss
    expe_df = dfe - blank_df - repeat_df
    rows = [(ss[j], df[j]) for j in range(k)] + [(blank_ss, blank_df), (repeat_ss, repeat_df), (expe_ss, expe_df)]
    print("// %s: %s, r = %d, blank %s, seed %d" % (name, "tblL" + suffix, r, blank, seed))
    print("const ClassicCase k%s{\"%s\", %d, %d, %d, %d, {%s}," % (name, item, n, k, m, r, ", ".join(map(str, blank))))
    print("    {%s}," % ", ".join("%.1f" % v for v in y.ravel()))
    print("    {%s}," % ", ".join("%.12g" % v if not np.isnan(v) else "kNone" for v in ksum.ravel()))
    print("    {%s}," % ", ".join("%.12g" % v if not np.isnan(v) else "kNone" for v in kmean.ravel()))
    print("    {%s}," % ", ".join("%.12g" % v for v in rr))
    print("    {%s}," % ", ".join("%.12g" % v for v in RR))
    out = []
    for s_, d_ in rows:
        # An error without degrees of freedom has no sum of squares to show (only round-off).
        if d_ == 0:
            out.append("{kNone, %g, kNone, kNone, kNone, kNone}" % d_)
            continue
        ms = s_ / d_
        # A part of the error that is all of it is not tested against itself.
        if len(out) > k and d_ == dfe:
            out.append("{%.12g, %g, %.12g, kNone, kNone, kNone}" % (s_, d_, ms))
            continue
        F = ms / mse
        out.append("{%.12g, %g, %.12g, %.12g, %.3f, %.3f}" % (s_, d_, ms, F, stats.f.ppf(1 - alpha, d_, dfe),
                                                                stats.f.sf(F, d_, dfe)))
    print("    {%s}," % ",\n     ".join(out))
    print("    {%s, %g, %.12g, %.12g}," % ("%.12g" % sse if dfe else "kNone", dfe, total_ss, n * r - 1))
    print("    {%s}," % ", ".join("%d" % v for v in stats.rankdata(-np.round(RR, 9), method="min")))
    print("    {%s}," % ", ".join("%d" % (np.nanargmax(kmean[:, j]) + 1) for j in range(k)))
    ms_all = np.array([ss[j] / df[j] for j in range(k)])
    print("    {%s}};" % ", ".join("%d" % v for v in stats.rankdata(-np.round(ms_all, 9), method="min")))


case("L8", "L 8 (2^7)", "827", 3, [7], 8)
case("L9", "L 9 (3^4)", "934", 2, [4], 9)
case("L18", "L 18 (2^1×3^7)", "182137", 2, [7, 8], 18)
