# The reference values of the nonparametric tests' checks, computed once with SciPy 1.10 and
# statsmodels 0.13 (Debian 12's python3-scipy and python3-statsmodels): run with python3 and
# copy what it prints into the tests. Nothing here runs at test time.
import numpy as np
from scipy import stats
from statsmodels.sandbox.stats.runs import runstest_1samp, Runs

def show(name, *values):
    print(name, ", ".join(repr(float(v)) if not isinstance(v, str) else v for v in values))

# Mann-Whitney: U of sample 1 as the report counts it (pairs where sample 1 is the smaller)
# is SciPy's U of sample 2; the exact two-sided p value decides at 5% and 10%.
mw = [
    ([1.1, 2.3, 3.5, 4.2, 5.8, 6.1, 7.4, 8.9], [3.9, 5.1, 6.6, 7.7, 8.2, 9.3, 9.9, 10.4, 11.6, 12.8]),
    ([12.4, 15.1, 9.8, 14.2, 11.7], [16.3, 18.9, 13.5, 17.2, 19.8, 15.9]),
]
for x, y in mw:
    u2 = stats.mannwhitneyu(y, x, method="exact").statistic
    p = stats.mannwhitneyu(x, y, method="exact", alternative="two-sided").pvalue
    show("MW", u2, len(x) * len(y) - u2, p)

# Wilcoxon rank sum: SciPy's ranksums (no continuity or tie correction) of sample 1 against 2.
wr = [
    ([19.2, 21.5, 18.7, 22.3, 20.1], [23.4, 22.9, 24.8, 21.9, 25.6, 23.1]),
    ([23.4, 22.9, 24.8, 21.9, 25.6, 23.1], [19.2, 21.5, 18.7, 22.3, 20.1]),
    ([5.5, 6.1, 4.8, 7.2, 6.6, 5.9, 6.3], [5.1, 4.9, 6.0, 5.2, 4.4, 5.7, 4.7]),
]
for x, y in wr:
    out = [stats.ranksums(x, y, alternative=a) for a in ("two-sided", "greater", "less")]
    show("WR", out[0].statistic, *[o.pvalue for o in out])

# Kruskal-Wallis on tie-free data (H with and without the tie correction agree).
kw = [[2.9, 3.0, 2.5, 2.6, 3.2], [3.8, 2.7, 4.0, 2.4], [2.8, 3.4, 3.7, 2.2, 2.0]]
h = stats.kruskal(*kw)
show("KW", h.statistic, h.pvalue, stats.chi2.ppf(0.95, 2))

# Run test for randomness: statsmodels, cutoff the mean (a value at the mean codes as above).
seq = [10.2, 9.8, 10.5, 10.9, 9.6, 9.9, 10.4, 10.1, 9.5, 9.7, 10.8, 10.6, 10.3, 9.4, 9.9,
       10.7, 10.2, 9.3, 9.8, 10.5, 10.6, 9.6, 10.9, 10.1, 9.2]
z, p = runstest_1samp(np.array(seq), cutoff="mean", correction=False)
show("RUN", z, p)

# Run test for difference on the exchange sort's order of the pooled tags.
def exchange(items):
    items = list(items)
    for i in range(len(items) - 1):
        for j in range(i + 1, len(items)):
            if items[i][1] > items[j][1]:
                items[i], items[j] = items[j], items[i]
    return items
s1 = [float(v) for v in range(1, 26)]
s2 = [v + 0.5 for v in range(3, 23)]
tags = [t for t, _ in exchange([("A", v) for v in s1] + [("B", v) for v in s2])]
r = Runs(np.array([1 if t == "A" else 0 for t in tags]))
z, p = r.runs_test(correction=False)
show("RUNDIFF", r.n_runs, z, p)

# Two-sample median test: SciPy, values at the grand median ignored, no continuity correction.
a = [7.1, 8.4, 6.9, 9.2, 8.8, 7.5, 9.9, 8.1]
b = [6.2, 7.0, 5.8, 7.3, 6.6, 8.0, 6.4, 7.1]
m = stats.median_test(a, b, ties="ignore", correction=False)
show("MED2", m.statistic, m.pvalue, m.median, *np.ravel(m.table))
