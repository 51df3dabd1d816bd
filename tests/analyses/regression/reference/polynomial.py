# Reference values of the polynomial regression and autoregression reports, computed once with
# statsmodels 0.13.5 (Debian 12's python3-statsmodels) and committed in
# polynomial_reference_test.cpp and auto_reference_test.cpp. The data are drawn here with a fixed
# seed and printed with the values. Tests at 95 %, intervals at 90 %.
#   python3 polynomial.py
import numpy as np
import statsmodels.api as sm
from statsmodels.stats.stattools import durbin_watson
from statsmodels.tsa.ar_model import AutoReg


def show(name, values):
    values = np.atleast_1d(values)
    print("  %-14s {%s}" % (name, ", ".join("%.17g" % v for v in values)))


def report(X, y, names, typed=()):
    # OLS with a constant on the regressor columns X; every table of the report.
    fit = sm.OLS(y, sm.add_constant(X)).fit()
    k = X.shape[1]
    show("b", fit.params)
    show("se", fit.bse)
    show("t", fit.tvalues)
    show("p", fit.pvalues)
    ci = fit.conf_int(0.05)
    show("lower", ci[:, 0])
    show("upper", ci[:, 1])
    show("r2 adj s", [fit.rsquared, fit.rsquared_adj, np.sqrt(fit.scale)])
    show("ssr sse f p", [fit.ess, fit.ssr, fit.fvalue, fit.f_pvalue])
    partial = fit.tvalues[1:] ** 2 * fit.scale  # the type II sums of squares of single terms
    show("partial ss", partial)
    show("partial p", fit.pvalues[1:])
    show("partial r2", partial / (partial + fit.ssr))
    show("standard", fit.params[1:] * X.std(axis=0, ddof=1) / y.std(ddof=1))
    show("dw", durbin_watson(fit.resid))
    # The models without one regressor: their slopes and regression sums of squares.
    for i in range(k):
        reduced = sm.OLS(y, sm.add_constant(np.delete(X, i, axis=1))).fit()
        show("without %s" % names[i], list(reduced.params[1:]) + [reduced.ess])
    frame = fit.get_prediction(sm.add_constant(X)).summary_frame(alpha=0.10)
    show("rows lower", frame["obs_ci_lower"])
    show("rows upper", frame["obs_ci_upper"])
    for x in typed:
        row = np.array([[1.0] + [x ** j for j in range(1, k + 1)]])
        f = fit.get_prediction(row).summary_frame(alpha=0.10)
        show("at %g" % x, [f["mean"][0], f["obs_ci_lower"][0], f["obs_ci_upper"][0]])
    return fit


def polynomial(p, x, y, typed):
    print("polynomial p = %d, data (y, x):" % p)
    print("\n".join("%g,%g" % (a, b) for a, b in zip(y, x)))
    X = np.column_stack([x ** j for j in range(1, p + 1)])
    report(X, y, ["X^%d" % j for j in range(1, p + 1)], typed)


rng = np.random.default_rng(20260042)
x = np.round(rng.uniform(0, 10, 20), 2)
y = np.round(3 + 1.5 * x - 0.4 * x ** 2 + rng.normal(0, 1.2, 20), 3)
polynomial(2, x, y, [x[0], 12.5])
# The same data after the first X is typed over with 4.
x2 = x.copy()
x2[0] = 4
print("polynomial p = 2, first X typed over with 4:")
fit = sm.OLS(y, sm.add_constant(np.column_stack([x2, x2 ** 2]))).fit()
show("b", fit.params)

x = np.round(rng.uniform(-3, 4, 25), 2)
y = np.round(2 - x + 0.5 * x ** 2 + 0.3 * x ** 3 + rng.normal(0, 1.5, 25), 3)
polynomial(3, x, y, [x[0], -4])


def autoregression(p, series):
    print("autoregression p = %d, series:" % p)
    print(",".join("%g" % v for v in series))
    n = len(series)
    X = np.column_stack([series[p - j:n - j] for j in range(1, p + 1)])
    y = series[p:]
    fit = report(X, y, ["X%d" % j for j in range(1, p + 1)])
    ar = AutoReg(series, lags=p, trend="c", old_names=False).fit()
    assert np.allclose(ar.params, fit.params, rtol=1e-10, atol=0)


series = [50.0]
for t in range(39):
    series.append(20 + 0.9 * series[-1] - 0.3 * (series[-2] if t else 50) + rng.normal(0, 2))
series = np.round(np.array(series), 2)
autoregression(2, series)
autoregression(1, np.array([3.0, 5, 4, 6, 8]))


# The partial sum of squares of X^1 in the fit of order 5 to y = 1 + x + ... + x^5 + 100(-1)^x,
# x = 0..20, in exact rational arithmetic: the full model's regression sum of squares less the
# one without X^1.
from fractions import Fraction


def regression_ss(xs, ys, powers):
    rows = [[Fraction(1)] + [Fraction(x) ** j for j in powers] for x in xs]
    k = len(rows[0])
    m = [[sum(r[a] * r[b] for r in rows) for b in range(k)] + [sum(r[a] * y for r, y in zip(rows, ys))]
         for a in range(k)]
    for c in range(k):
        pivot = next(r for r in range(c, k) if m[r][c] != 0)
        m[c], m[pivot] = m[pivot], m[c]
        for r in range(k):
            if r != c and m[r][c] != 0:
                f = m[r][c] / m[c][c]
                m[r] = [a - f * b for a, b in zip(m[r], m[c])]
    beta = [m[i][k] / m[i][i] for i in range(k)]
    mean = Fraction(sum(ys), len(ys))
    return sum((sum(b * v for b, v in zip(beta, r)) - mean) ** 2 for r in rows)


xs = list(range(21))
ys = [sum(x ** j for j in range(6)) + 100 * (-1) ** x for x in xs]
print("alternating order 5: partial SS of X^1 %.17g" %
      float(regression_ss(xs, ys, [1, 2, 3, 4, 5]) - regression_ss(xs, ys, [2, 3, 4, 5])))


# Nine equally spaced X, the first at their mean (5): that row's standardised X is 0, and the
# calculator starts at it. Drawn from a generator of its own, so the values above stay.
# With 6 residual degrees of freedom SciPy's t quantiles are off in the tenth digit
# (t.ppf(0.975, 6) = 2.44691184879 for 2.44691185114), so the limits are printed again with
# the quantile solved in mpmath.
rng = np.random.default_rng(20260088)
x = np.array([5.0, 1, 2, 3, 4, 6, 7, 8, 9])
y = np.round(1 + 2 * x - 0.15 * x ** 2 + rng.normal(0, 0.5, 9), 3)
polynomial(2, x, y, [x[0]])
import mpmath as mp

mp.mp.dps = 30


def t_quantile(level, df):
    # The two-sided critical value: I_{df/(df+t^2)}(df/2, 1/2) = level.
    return float(mp.findroot(lambda t: mp.betainc(mp.mpf(df) / 2, mp.mpf(1) / 2, 0, df / (df + t * t),
                                                    regularized=True) - level, 2))


X = sm.add_constant(np.column_stack([x, x ** 2]))
fit = sm.OLS(y, X).fit()
t95, t90 = t_quantile(0.05, fit.df_resid), t_quantile(0.10, fit.df_resid)
show("lower", fit.params - t95 * fit.bse)
show("upper", fit.params + t95 * fit.bse)
rows = fit.get_prediction(X)
half = t90 * np.sqrt(rows.se_mean ** 2 + fit.scale)
show("rows lower", rows.predicted_mean - half)
show("rows upper", rows.predicted_mean + half)
show("at 5", [rows.predicted_mean[0], rows.predicted_mean[0] - half[0], rows.predicted_mean[0] + half[0]])
