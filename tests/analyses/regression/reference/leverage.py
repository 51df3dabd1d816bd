# The prediction limits' half widths of the multiple regression and the autoregression where
# the normal matrix X'X with its column of ones is singular to working precision: regressors
# far from 0 (about 1e8, 1e9) with a small spread, and NIST Filip's powers x .. x^10 as ten X
# columns. Computed once in 60-digit arithmetic on the doubles the reports read (the design
# solved exactly at that precision, t quantiles solved in mpmath) and committed in
# multi_reference_test.cpp and auto_reference_test.cpp.
#   python3 leverage.py
import os
import re

import mpmath as mp

mp.mp.dps = 60


def t_quantile(level, df):
    # The two-sided critical value: I_{df/(df+t^2)}(df/2, 1/2) = level.
    return mp.findroot(lambda t: mp.betainc(mp.mpf(df) / 2, mp.mpf(1) / 2, 0, df / (df + t * t),
                                            regularized=True) - level, 2)


def fit(X, y):
    # The rows of X without the ones; the leverage of each row and the residual deviation.
    n, k = len(X), len(X[0])
    D = mp.matrix([[1] + [mp.mpf(v) for v in row] for row in X])
    inverse = mp.inverse(D.T * D)
    b = inverse * (D.T * mp.matrix([mp.mpf(v) for v in y]))
    e = mp.matrix([mp.mpf(v) for v in y]) - D * b
    s = mp.sqrt(sum(r ** 2 for r in e) / (n - k - 1))
    leverage = [(D[i, :] * inverse * D[i, :].T)[0] for i in range(n)]
    return leverage, s, n - k - 1


def show(name, values):
    print("  %-12s {%s}" % (name, ", ".join(mp.nstr(v, 17) for v in values)))


# Multiple regression, two X near 1e8 (as the test's CSV writes them), intervals at 90 %.
a = ["0.37", "1.12", "-0.48", "0.95", "-1.31", "0.06", "1.74", "-0.82", "0.51", "-0.27", "1.33", "-1.05"]
b = ["-0.64", "0.29", "1.08", "-1.17", "0.42", "0.88", "-0.35", "1.51", "-0.93", "0.16", "-0.71", "1.24"]
e = ["0.012", "-0.031", "0.025", "0.004", "-0.018", "0.027", "-0.009", "0.015", "-0.022", "0.006", "0.019", "-0.028"]
X = [[float("%.2f" % (1e8 + float(p))), float("%.2f" % (1e8 + float(q)))] for p, q in zip(a, b)]
y = [float("%.3f" % (3 + 2 * float(p) - float(q) + float(r))) for p, q, r in zip(a, b, e)]
print("multiple regression near 1e8 (y, x1, x2):")
print("\n".join("%r,%.2f,%.2f" % (v, r[0], r[1]) for v, r in zip(y, X)))
h, s, df = fit(X, y)
t = t_quantile(mp.mpf("0.1"), df)
show("leverage 1", [h[0]])
show("half widths", [t * s * mp.sqrt(1 + v) for v in h])

# Autoregression of order 1 on a series near 1e9, intervals at 95 %.
steps = ["0.41", "-0.27", "0.66", "0.18", "-0.52", "0.35", "0.09", "-0.44", "0.72", "-0.13",
         "0.28", "-0.61", "0.47", "0.02", "-0.36", "0.55", "-0.19", "0.31"]
series = [1e9]
for d in steps:
    series.append(float("%.2f" % (0.6 * (series[-1] - 1e9) + 1e9 + float(d))))
print("autoregression of order 1 near 1e9:")
print(",".join("%.2f" % v for v in series))
h, s, df = fit([[v] for v in series[:-1]], series[1:])
t = t_quantile(mp.mpf("0.05"), df)
show("half widths", [t * s * mp.sqrt(1 + v) for v in h])

# Filip's powers as ten X columns, as the test's CSV writes them (x^j in double), at 95 %.
header = open(os.path.join(os.path.dirname(__file__), "..", "nist_polynomials.h")).read()
fy, fx = (re.findall(r"[-0-9.E+]+", block)
          for block in re.findall(r"\{([^{}]*)\}", header[header.index('{"Filip"'):])[:2])
X = [[float(v) ** j for j in range(1, 11)] for v in fx]
h, s, df = fit(X, [float(v) for v in fy])
t = t_quantile(mp.mpf("0.05"), df)
rows = [0, 29, 61, 81]
print("Filip's powers as columns, rows %s:" % [r + 1 for r in rows])
show("half widths", [t * s * mp.sqrt(1 + h[r]) for r in rows])
