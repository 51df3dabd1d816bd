# Reference of the stepwise regression report: the rules of the report written out on the
# correlation matrix in plain floating point (import of the candidate of largest contribution
# when its F = (N - l - 2) V / (r00 - V) exceeds F(1 - alpha; 1, N - E), then removal of the
# model's candidate of smallest F = (N - l - 1) r0i^2 / (r00 rii) when any of them does not
# exceed it), and the final model against statsmodels OLS. Computed once with Debian's python3
# 3.11, numpy 1.24, scipy 1.10 and statsmodels 0.13.5; committed in stepwise_reference_test.cpp.
#   /usr/bin/python3 stepwise.py
import numpy as np
import statsmodels.api as sm
from scipy import stats

HALD_Y = [78.5, 74.3, 104.3, 87.6, 95.9, 109.2, 102.7, 72.5, 93.1, 115.9, 83.8, 113.3, 109.4]
HALD_X = [[7, 1, 11, 11, 7, 11, 3, 1, 2, 21, 1, 11, 10],
          [26, 29, 56, 31, 52, 55, 71, 31, 54, 47, 40, 66, 68],
          [6, 15, 8, 8, 6, 9, 17, 22, 18, 4, 23, 9, 8],
          [60, 52, 20, 47, 33, 22, 6, 44, 22, 26, 34, 12, 12]]


def sweep(a, p):
    b = a.copy()
    for i in range(len(a)):
        for j in range(len(a)):
            if i == p and j == p:
                b[i, j] = 1 / a[p, p]
            elif i == p:
                b[i, j] = a[p, j] / a[p, p]
            elif j == p:
                b[i, j] = -a[i, p] / a[p, p]
            else:
                b[i, j] = a[i, j] - a[p, j] * a[i, p] / a[p, p]
    return b


def stepwise(name, y, candidates, labels, alpha=0.05, level=0.05, e=2):
    y = np.array(y, dtype=float)
    c = np.array(candidates, dtype=float)
    n = len(y)
    m = len(c)
    a = np.corrcoef(np.vstack([y, c]))
    fcrit = stats.f.isf(alpha, 1, n - e)
    print(f"== {name}: N = {n}, M = {m}, F critical {fcrit!r}")
    contribution = lambda a: [a[j, 0] ** 2 / a[j, j] for j in range(1, m + 1)]
    v = contribution(a)
    pick = int(np.argmax(v)) + 1
    f = (n - 2) * v[pick - 1] / (1 - v[pick - 1])
    ties = [j + 1 for j in range(m) if v[j] == v[pick - 1]]
    print(f"step 1: V {v}\n  import X{pick} F {f!r}" + (f" (tie of {ties})" if len(ties) > 1 else ""))
    a = sweep(a, pick)
    imported, current, size, step = [pick], [pick], 1, 2
    while True:
        v = contribution(a)
        best, pick = 0.0, 0
        for j in range(1, m + 1):
            if j not in imported and v[j - 1] > best:
                best, pick = v[j - 1], j
        f = (n - size - 2) * best / (a[0, 0] - best)
        print(f"step {step}: V {v}\n  candidate X{pick} F {f!r} {'(*)' if f > fcrit else '(-)'}")
        if not f > fcrit:
            break
        size += 1
        imported.append(pick)
        current.append(pick)
        a = sweep(a, pick)
        removal = {i: (n - size - 1) * a[0, i] ** 2 / (a[0, 0] * a[i, i]) for i in current}
        print("  removal F " + ", ".join(f"X{i} {removal[i]!r}" for i in sorted(removal)))
        if any(not fi > fcrit for fi in removal.values()):
            worst = min(sorted(removal), key=lambda i: removal[i])
            print(f"  remove X{worst}")
            current.remove(worst)
            size -= 1
            a = sweep(a, worst)
        step += 1
    print(f"final step {step + 1}: current {['X%d' % i for i in current]}")
    x = c[[i - 1 for i in current]].T
    fit = sm.OLS(y, sm.add_constant(x)).fit()
    print(f"  coefficients b0 {fit.params[0]!r}, " + ", ".join(f"b{i} {b!r}" for i, b in zip(current, fit.params[1:])))
    print(f"  from the matrix: r00 {a[0, 0]!r}; b " + ", ".join(
        f"b{i} {a[i, 0] * np.std(y) / np.std(c[i - 1])!r}" for i in current))
    print(f"  ANOVA SSR {fit.ess!r} SSE {fit.ssr!r} df {fit.df_model} {fit.df_resid} F {fit.fvalue!r} "
          f"p {fit.f_pvalue!r} R {np.sqrt(fit.rsquared)!r} R2 {fit.rsquared!r}")
    print("  equation labels", [labels[i - 1] for i in current])


stepwise("Hald", HALD_Y, HALD_X, ["X1", "X2", "X3", "X4"])

# Generated: 16 rows in pairs that share Y, X1 and X4 and swap X2 and X3, so that X2 and X3 tie
# exactly at Step 1 (the lower index is imported); the additional variable X1*X4 is imported
# and X4 removed at Step 5. Levels 0.1 and 0.05, E = 2. (A search over numpy seeds for such
# data found seed 47; the values are written out here.)
G_Y = [-136, -59, -145, -47, -111, -160, -127, -100, -136, -59, -145, -47, -111, -160, -127, -100]
G_X = [[2, 9, 2, 17, 3, 6, 19, 3, 2, 9, 2, 17, 3, 6, 19, 3],
       [15, 10, 20, 5, 11, 16, 12, 13, 11, 3, 8, 9, 10, 17, 17, 6],
       [11, 3, 8, 9, 10, 17, 17, 6, 15, 10, 20, 5, 11, 16, 12, 13],
       [28, 23, 31, 32, 25, 40, 47, 23, 28, 23, 31, 32, 25, 40, 47, 23]]
G_X1X4 = [a * b for a, b in zip(G_X[0], G_X[3])]
stepwise("Generated", G_Y, G_X + [G_X1X4], ["X1", "X2", "X3", "X4", "X1*X4"], alpha=0.1)
