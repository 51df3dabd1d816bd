# The reference values of the three-factor tests, computed once with SciPy 1.10 and
# statsmodels 0.13 (Debian's python3-scipy, python3-statsmodels):
#   /usr/bin/python3 anova3_reference.py
import numpy as np
import pandas as pd
from scipy import stats
import statsmodels.formula.api as smf
from statsmodels.stats.anova import anova_lm

rng = np.random.default_rng(39)
nan = float("nan")


def show(name, values):
    print(name, "=", ", ".join(repr(round(float(v), 1)) for v in values))


def cells_tests(cells):
    print("bartlett =", stats.bartlett(*cells))
    print("levene median =", stats.levene(*cells, center="median"))


# Crossed, a = 2, b = 3, c = 3, r = 3 (A outer, then B, then C, replicates innermost).
a, b, c, r = 2, 3, 3, 3
rows = []
for i in range(a):
    for j in range(b):
        for k in range(c):
            for _ in range(r):
                v = round(float(20 + 1.5 * i + 0.8 * j - 0.6 * k + 0.7 * i * (j == 2) + rng.normal(0, 1)), 1)
                rows.append((f"A{i+1}", f"B{j+1}", f"C{k+1}", v))
d = pd.DataFrame(rows, columns=["FA", "FB", "FC", "y"])
show("data_crossed", d["y"])
t = anova_lm(smf.ols("y ~ C(FA)*C(FB)*C(FC)", d).fit())
print(t.to_string(float_format=repr))
cells_tests([g["y"].to_numpy() for _, g in d.groupby(["FA", "FB", "FC"], sort=True)])
msw, dfw = t["mean_sq"].iloc[-1], t["df"].iloc[-1]
for name, levels in (("FA", a), ("FB", b), ("FC", c)):
    means = d.groupby(name)["y"].mean().to_numpy()
    counts = d.groupby(name)["y"].count().to_numpy()
    fcrit = stats.f.isf(0.05, levels - 1, dfw)
    for p in range(levels):
        for q in range(p + 1, levels):
            crit = np.sqrt(msw * (1 / counts[p] + 1 / counts[q]) * (levels - 1) * fcrit)
            print(f"scheffe {name[1]}{p+1}-{q+1}: d={abs(means[p] - means[q])!r} crit={crit!r}")

# Crossed with one replicate, a = 3, b = 3, c = 2: the three-way interaction is the error.
a, b, c = 3, 3, 2
rows = []
for i in range(a):
    for j in range(b):
        for k in range(c):
            rows.append((f"A{i+1}", f"B{j+1}", f"C{k+1}", round(float(10 + i + 0.5 * j * k + rng.normal(0, 1)), 1)))
d1 = pd.DataFrame(rows, columns=["FA", "FB", "FC", "y"])
show("data_crossed_r1", d1["y"])
print(anova_lm(smf.ols("y ~ (C(FA)+C(FB)+C(FC))**2", d1).fit()).to_string(float_format=repr))

# Nested, a = 2, b = 3, c = 2, r = 3, the third observation of cell 7 missing: typ=1
# C(A)+C(A):C(B)+C(A):C(B):C(C), B numbered within A and C within B.
a, b, c, r = 2, 3, 2, 3
yn, rows = [], []
for i in range(a):
    for j in range(b):
        for k in range(c):
            for l in range(r):
                v = round(float(30 + 3 * i + 1.5 * j * (i + 1) + rng.normal(0, 0.8) * (1 + k) + rng.normal(0, 1)), 1)
                if (i * b + j) * c + k == 7 and l == 2:
                    yn.append(nan)
                    continue
                yn.append(v)
                rows.append((f"A{i+1}", f"B{j+1}", f"C{k+1}", v))
show("data_nested", yn)
dn = pd.DataFrame(rows, columns=["FA", "FB", "FC", "y"])
t = anova_lm(smf.ols("y ~ C(FA) + C(FA):C(FB) + C(FA):C(FB):C(FC)", dn).fit(), typ=1)
print(t.to_string(float_format=repr))
ms, df = t["mean_sq"].to_numpy(), t["df"].to_numpy()
print("stochastic F(A), p(A) =", ms[0] / ms[1], stats.f.sf(ms[0] / ms[1], df[0], df[1]))
print("stochastic F(B), p(B) =", ms[1] / ms[2], stats.f.sf(ms[1] / ms[2], df[1], df[2]))
print("fixed F(A), F(B) =", ms[0] / ms[3], ms[1] / ms[3])
cells_tests([g["y"].to_numpy() for _, g in dn.groupby(["FA", "FB", "FC"], sort=True)])
