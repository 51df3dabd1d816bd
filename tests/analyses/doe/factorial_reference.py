# Reference values of the factorial analysis tests, computed once with statsmodels OLS on the
# coded model matrix (terms coded -1/+1, a centre-point indicator, sum-to-zero blocks), as the
# design sheet lays the runs out. Run: python3 factorial_reference.py
import itertools
import numpy as np
import statsmodels.api as sm
from statsmodels.stats.outliers_influence import OLSInfluence

def fit(name, X, names, y, setting, block=None):
    res = sm.OLS(y, X).fit()
    infl = OLSInfluence(res)
    h = infl.hat_matrix_diag
    press = np.sum((res.resid / (1 - h)) ** 2)
    # Pure error: the residual of blocks and settings together (indicator columns, least squares).
    block = block or [1] * len(y)
    D = np.array([[1.0 * (s == l) for l in sorted(set(setting))] + [1.0 * (b == l) for l in sorted(set(block))[1:]]
                  for s, b in zip(setting, block)])
    pe_res = y - D @ np.linalg.lstsq(D, y, rcond=None)[0]
    pe_ss = np.sum(pe_res ** 2)
    pe_df = len(y) - np.linalg.matrix_rank(D)
    print(name)
    for n, p, b, t, pv in zip(names, res.params, res.bse, res.tvalues, res.pvalues):
        print(f"  {n:8s} coef {p:.12g} se {b:.12g} t {t:.12g} p {pv:.12g}")
    print(f"  S {np.sqrt(res.mse_resid):.12g} dfres {res.df_resid:.0f} ssres {res.ssr:.12g} R2 {res.rsquared:.12g} adj {res.rsquared_adj:.12g}")
    print(f"  PRESS {press:.12g} pure error SS {pe_ss:.12g} df {pe_df}")
    print("  leverage", " ".join(f"{v:.12g}" for v in h))
    print("  cooks", " ".join(f"{v:.12g}" for v in infl.cooks_distance[0][:4]))
    print("  studentized", " ".join(f"{v:.12g}" for v in infl.resid_studentized_internal[:4]))
    print("  deleted t", " ".join(f"{v:.12g}" for v in infl.resid_studentized_external[:4]))

# 2^3 in 8 runs, 2 replicates in 2 blocks (each replicate one block), 2 centre points per block.
yates = [(a, b, c) for c in (-1, 1) for b in (-1, 1) for a in (-1, 1)]
rows, y = [], []
resp = [12.1, 17.9, 9.6, 20.4, 13.0, 18.6, 10.9, 22.3, 15.2, 15.9,
        13.4, 19.1, 10.8, 21.7, 14.1, 20.2, 11.5, 23.9, 16.8, 16.1]
setting, blocks = [], []
for block in (1, 2):
    for (a, b, c) in yates:
        rows.append((a, b, c, 0, block)); setting.append((a, b, c)); blocks.append(block)
    for _ in range(2):
        rows.append((0, 0, 0, 1, block)); setting.append((0, 0, 0)); blocks.append(block)
X, names = [], ["const", "A", "B", "C", "AB", "AC", "BC", "ABC", "CtPt", "Block1"]
for (a, b, c, ct, block) in rows:
    X.append([1, a, b, c, a * b, a * c, b * c, a * b * c, ct, 1 if block == 1 else -1])
fit("blocked 2^3 with centre points", np.array(X, float), names, np.array(resp), setting, blocks)

# 2^2, A a text factor (cold/hot), 2 centre points in one block: centre rows at cold, cold, hot, hot.
rows = [(-1, -1), (1, -1), (-1, 1), (1, 1)]
X = [[1, a, b, a * b, 0] for a, b in rows] + [[1, a, 0, 0, 1] for a in (-1, -1, 1, 1)]
resp = [20.0, 26.5, 22.4, 31.0, 24.1, 23.3, 28.2, 27.6]
setting = [(a, b) for a, b in rows] + [(a, 0) for a in (-1, -1, 1, 1)]
fit("text factor with centre points", np.array(X, float), ["const", "A", "B", "AB", "CtPt"], np.array(resp), setting)

# Montgomery Example 6.2 reduced to A, C, D, AC, AD.
y = np.array([45, 71, 48, 65, 68, 60, 80, 65, 43, 100, 45, 104, 75, 86, 70, 96], float)
runs = [(a, b, c, d) for d in (-1, 1) for c in (-1, 1) for b in (-1, 1) for a in (-1, 1)]
X = np.array([[1, a, c, d, a * c, a * d] for a, b, c, d in runs], float)
fit("filtration reduced", X, ["const", "A", "C", "D", "AC", "AD"], y, [r for r in runs])

# 2^3 with one centre point, terms A, B, C: the centre run has leverage 1 (its studentized
# residuals are undefined; statsmodels warns); the other eight runs, and the Anderson-Darling
# A² of their standardized residuals (scipy.stats.anderson) and the normal scores of eight.
import warnings
import scipy.stats as st
warnings.simplefilter("ignore")
yates3 = [(a, b, c) for c in (-1, 1) for b in (-1, 1) for a in (-1, 1)]
y = np.array([12.1, 17.9, 9.6, 20.4, 13.0, 18.6, 10.9, 22.3, 15.2])
X = np.array([[1, a, b, c, 0] for a, b, c in yates3] + [[1, 0, 0, 0, 1]], float)
infl = OLSInfluence(sm.OLS(y, X).fit())
print("leverage one")
print("  studentized", infl.resid_studentized_internal[:8].tolist())
print("  deleted t", infl.resid_studentized_external[:8].tolist())
print("  cooks", infl.cooks_distance[0][:8].tolist())
print("  AD A2", st.anderson(infl.resid_studentized_internal[:8]).statistic)
print("  z", st.norm.ppf((np.arange(1, 9) - 0.5) / 8).tolist())

# Saturated 2^(7-4) (D = AB, E = AC, F = BC, G = ABC): the effects, each the difference of
# the level means, from the exact solve.
y = np.array([12.1, 17.9, 9.6, 20.4, 13.0, 18.6, 10.9, 22.3])
X = np.array([[1, a, b, c, a * b, a * c, b * c, a * b * c] for a, b, c in yates3], float)
print("saturated 2^(7-4) effects", (2 * np.linalg.solve(X, y)[1:]).tolist())
