# Expected values of the EWMA, one-sided CuSum and V-mask CuSum tests (time_weighted_test.cpp),
# computed from the definitions with numpy, d2 by numerical integration of the range
# distribution and c4 from its closed form (scipy), independently of the add-in's tables.
# Run with python3 (numpy, scipy); the printed values are committed in the test.
import numpy as np
from scipy import integrate, special, stats

def d2(n):
    f = lambda x: 1 - (1 - stats.norm.cdf(x)) ** n - stats.norm.cdf(x) ** n
    return integrate.quad(f, -np.inf, np.inf)[0]

def c4(n):
    return np.sqrt(2 / (n - 1)) * np.exp(special.gammaln(n / 2) - special.gammaln((n - 1) / 2))

# 10 subgroups of 4 (numpy default_rng(20261217), normal(10, 1), subgroups 7 to 10 shifted
# by 0.8, two decimals).
X = np.array([[9.36, 9.59, 9.52, 10.17], [9.08, 10.46, 9.78, 9.84], [10.69, 9.24, 9.19, 10.6],
              [9.96, 12.42, 11.19, 9.75], [10.31, 10.62, 9.12, 11.42], [12.26, 10.93, 9.53, 10.42],
              [12.22, 9.81, 11.53, 10.59], [12.31, 9.92, 10.24, 10.76], [10.95, 11.97, 9.14, 10.58],
              [11.3, 10.68, 11.24, 10.28]])
TYPED = 1.2  # sigma 0 of method 1

def sigmas(x):
    """sigma0 and the sigma of a plotted average for methods 1 to 4 (span 2)."""
    n = x.shape[1]
    avg = x.mean(axis=1)
    mr = np.abs(np.diff(avg)).mean() / d2(2)
    out = {1: TYPED, 2: mr}
    if n > 1:
        out[3] = np.ptp(x, axis=1).mean() / d2(n)
        out[4] = x.std(axis=1, ddof=1).mean() / c4(n)
    return {k: (s, s if k == 2 else s / np.sqrt(n)) for k, s in out.items()}

def ewma(x, lam, mu0):
    z, prev = [], mu0
    for a in x.mean(axis=1):
        prev = lam * a + (1 - lam) * prev
        z.append(prev)
    return np.array(z)

def ewma_limits(x, lam, sx):
    cl = x.mean()
    i = np.arange(1, x.shape[0] + 1)
    w = 3 * sx * np.sqrt(lam / (2 - lam) * (1 - (1 - lam) ** (2 * i)))
    return cl - w, cl, cl + w

def show(name, v):
    v = np.atleast_1d(v)
    print(f"{name}: {{" + ", ".join(repr(float(t)) for t in v) + "}")

print("== EWMA, lambda 0.2, mu0 the mean of the averages ==")
for x, label in ((X, "n = 4"), (X[:, :1], "n = 1")):
    print(label)
    z = ewma(x, 0.2, x.mean(axis=1).mean())
    show("z", z)
    for k, (s0, sx) in sigmas(x).items():
        lcl, cl, ucl = ewma_limits(x, 0.2, sx)
        show(f"method {k} sigma0, sigma of average, CL, LCL1, UCL1, LCL10, UCL10", [s0, sx, cl, lcl[0], ucl[0], lcl[-1], ucl[-1]])
        print("  signals:", [i + 1 for i in range(len(z)) if z[i] < lcl[i] or z[i] > ucl[i]])

# The tabular CuSum worked example of Montgomery, Introduction to Statistical Quality
# Control, chapter 9: 30 individual values, mu0 = 10, sigma = 1, k = 0.5, h = 5.
M = np.array([9.45, 7.99, 9.29, 11.66, 12.16, 10.18, 8.04, 11.46, 9.20, 10.34, 9.03, 11.47, 10.51, 9.40,
              10.08, 9.37, 10.62, 10.31, 8.52, 10.84, 10.90, 9.33, 12.29, 11.50, 10.60, 11.08, 10.38,
              11.62, 11.31, 10.52])

def tabular(x, mu0, K, fir):
    up, lo, cu, cl = [], [], fir, -fir
    for a in x:
        cu = max(0.0, cu + a - (mu0 + K))
        cl = min(0.0, cl + a - (mu0 - K))
        up.append(cu)
        lo.append(cl)
    return np.array(up), np.array(lo)

print("== one-sided CuSum, Montgomery ==")
for fir in (0.0, 2.5):
    up, lo = tabular(M, 10, 0.5, fir)
    show(f"FIR {fir} upper", up)
    show(f"FIR {fir} lower", lo)
    print("  signals:", [i + 1 for i in range(len(M)) if up[i] >= 5 or lo[i] <= -5])

print("== one-sided CuSum, X, target 10, k 0.5, h 4, method 3 ==")
s0, sx = sigmas(X)[3]
up, lo = tabular(X.mean(axis=1), 10, 0.5 * sx, 0)
show("sigma0, sigma of average, H", [s0, sx, 4 * sx])
show("upper", up)
show("lower", lo)
print("  signals:", [i + 1 for i in range(10) if up[i] >= 4 * sx or lo[i] <= -4 * sx])

print("== V mask, X, target 10, h 4, k 0.5 ==")
for k_ in (2, 3):
    s0, sx = sigmas(X)[k_]
    c = np.cumsum(X.mean(axis=1) - 10)
    s = 0.5 * sx
    vx = 10 + 4 / 0.5
    ids = np.arange(1, 11)
    lower = c[-1] - s * (vx - ids)
    upper = c[-1] + s * (vx - ids)
    print(f"method {k_}")
    show("cusum", c)
    show("slope, x, UCL0, LCL0", [s, vx, c[-1] + s * vx, c[-1] - s * vx])
    show("lower arm", lower)
    show("upper arm", upper)
    print("  signals:", [i + 1 for i in range(10) if c[i] < lower[i] or c[i] > upper[i]])
