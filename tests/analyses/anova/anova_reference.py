# The reference values of the family's tests, computed once with SciPy 1.10 and statsmodels
# 0.13 (Debian's python3-scipy, python3-statsmodels): /usr/bin/python3 anova_reference.py
import numpy as np
import pandas as pd
from scipy import stats
import statsmodels.formula.api as smf
from statsmodels.stats.anova import anova_lm

rng = np.random.default_rng(2026)
nan = float("nan")


def show(name, values):
    print(name, "=", ", ".join(repr(round(float(v), 1)) if name.startswith("data") else repr(float(v)) for v in values))


# One factor, L = 4, T = 6, two observations missing (unequal counts).
L, T = 4, 6
one = np.round(rng.normal([10, 11, 10.5, 12], [1, 2, 0.5, 1.5], size=(T, L)), 1)
one[5, 1] = nan
one[4, 3] = nan
show("data_one (row by row)", one.flatten())
groups = [one[:, i][~np.isnan(one[:, i])] for i in range(L)]
F, p = stats.f_oneway(*groups)
print("f_oneway F, p =", F, p)
print("bartlett =", stats.bartlett(*groups))
print("levene median =", stats.levene(*groups, center="median"))
N = sum(len(g) for g in groups)
msw = sum(((g - g.mean()) ** 2).sum() for g in groups) / (N - L)
fcrit = stats.f.isf(0.05, L - 1, N - L)
print("msw, fcrit =", msw, fcrit)
for i in range(L):
    for j in range(i + 1, L):
        d = abs(groups[i].mean() - groups[j].mean())
        crit = np.sqrt(msw * (1 / len(groups[i]) + 1 / len(groups[j])) * (L - 1) * fcrit)
        print(f"scheffe {i+1}-{j+1}: d={d!r} crit={crit!r}")

# Crossed, a = 3, b = 4, r = 3 (A outer, B inner, replicates innermost).
a, b, r = 3, 4, 3
effA = np.array([0, 1.0, 2.0])
effB = np.array([0, 0.5, -0.5, 1.0])
y = []
rows = []
for i in range(a):
    for j in range(b):
        for k in range(r):
            v = round(float(20 + effA[i] + effB[j] + 0.3 * i * j + rng.normal(0, 1 + 0.3 * j)), 1)
            y.append(v)
            rows.append((f"A{i+1}", f"B{j+1}", v))
show("data_crossed", y)
df = pd.DataFrame(rows, columns=["A", "B", "y"])
print(anova_lm(smf.ols("y ~ C(A)*C(B)", df).fit()).to_string(float_format=repr))
cells = [df[(df.A == f"A{i+1}") & (df.B == f"B{j+1}")].y.values for i in range(a) for j in range(b)]
print("bartlett cells =", stats.bartlett(*cells))
print("levene cells median =", stats.levene(*cells, center="median"))

# Crossed with one replicate, a = 3, b = 4: y ~ C(A) + C(B).
y1 = [round(float(20 + effA[i] + effB[j] + rng.normal(0, 1)), 1) for i in range(a) for j in range(b)]
show("data_crossed_r1", y1)
df1 = pd.DataFrame([(f"A{i+1}", f"B{j+1}", y1[i * b + j]) for i in range(a) for j in range(b)], columns=["A", "B", "y"])
print(anova_lm(smf.ols("y ~ C(A)+C(B)", df1).fit()).to_string(float_format=repr))

# Nested, a = 3, b = 3, r = 3, the second observation of cell 5 missing: typ=1 C(A)+C(A):C(B),
# B numbered within its level of A.
a, b, r = 3, 3, 3
yn, rowsn = [], []
for i in range(a):
    for j in range(b):
        for k in range(r):
            v = round(float(50 + 2 * i + rng.normal(0, 1.5) + (j - 1) * (1 + i)), 1)
            g = i * b + j
            if g == 4 and k == 1:
                yn.append(nan)
                continue
            yn.append(v)
            rowsn.append((f"A{i+1}", f"B{j+1}", v))
show("data_nested", yn)
dn = pd.DataFrame(rowsn, columns=["A", "B", "y"])
t = anova_lm(smf.ols("y ~ C(A) + C(A):C(B)", dn).fit(), typ=1)
print(t.to_string(float_format=repr))
msa, msb, msw = t["mean_sq"].iloc[0], t["mean_sq"].iloc[1], t["mean_sq"].iloc[2]
print("F(A) fixed =", msa / msw, "F(A) random =", msa / msb)
print("p(A) random =", stats.f.sf(msa / msb, t["df"].iloc[0], t["df"].iloc[1]))
