# Reference values of the exponential-smoothing forecast tests, computed once with statsmodels
# 0.13.5 (Debian's python3-statsmodels) and numpy:
#   PYTHONPATH=<statsmodels> /usr/bin/python3 exponential_smoothing.py
# the tests hold the printed numbers.
#
# Period 1 holds the start ES0 (the first observation, or the average of the first n), so the
# smoothing runs over observations 2 to N:
#  - simple: statsmodels SimpleExpSmoothing on x[2..N], initialization "known" with initial
#    level ES0, fit(smoothing_level=alpha, optimized=False); its fitted values are the
#    forecasts of periods 2..N;
#  - Holt: statsmodels Holt likewise with initial trend 0: level, trend, fitted values
#    (forecasts of periods 2..N) and forecast(1) for period N + 1;
#  - Brown double: statsmodels Holt at alpha(2 - alpha), alpha/(2 - alpha) (the known
#    equivalence), its level and trend a and b, forecast(1), forecast(2) past the data; and
#    the textbook recursions (Montgomery, Jennings & Kulahci, ch. 4) written out below;
#  - Brown triple: the textbook recursions and coefficients, a + b T + c T^2 / 2.
# Errors from period k + 1 (k = 1, 3, 3, 4), ME, MAE, MPE, MAPE, MSE, RMSE as R's
# forecast::accuracy (fractions), SDE with the error rows less one as divisor, the standard
# error the root mean square of three forecast errors as each engine's window takes them.
import numpy as np
from statsmodels.tsa.holtwinters import Holt, SimpleExpSmoothing

x = np.array([-4.2, -2.9, -3.5, -1.1, -1.8, 0.6, 1.9, 0.4, 2.8, 3.5,
              2.1, 4.9, 5.6, 4.4, 6.8, 7.1, 6.2, 8.9, 9.4, 8.1])
N = len(x)
alpha, gamma, n_avg = 0.3, 0.4, 3


def show(name, v):
    print(f"const std::vector<double> {name} = {{" +
          ", ".join("N_" if np.isnan(t) else repr(float(t)) for t in v) + "};")


def stats(name, f, k, se):
    e = (x - f[:N])[k:]
    xs = x[k:]
    v = [np.nansum(se), e.mean(), np.abs(e).mean(), (e / xs).mean(), np.abs(e / xs).mean(), (e ** 2).mean(),
         np.sqrt((e ** 2).mean()), np.sqrt((e ** 2).sum() / (len(e) - 1))]
    print(f"constexpr Statistics {name}{{" + ", ".join(repr(float(t)) for t in v) + "};")


def se_window(f, first, lo, hi):
    # period p from `first`: sqrt of the mean of (x - f)^2 over periods p - lo .. p - hi
    out = np.full(N, np.nan)
    for p in range(first, N + 1):
        idx = [q - 1 for q in range(p - lo, p - hi + 1)]
        out[p - 1] = np.sqrt(np.mean((x[idx] - f[idx]) ** 2))
    return out


for method, es0 in (("First", x[0]), ("Average", x[:n_avg].mean())):
    # simple
    fit = SimpleExpSmoothing(x[1:], initialization_method="known", initial_level=es0).fit(
        smoothing_level=alpha, optimized=False)
    f = np.concatenate([[np.nan], fit.fittedvalues])
    show(f"kSimpleF{method}", f)
    se = se_window(f, 5, 3, 1)
    show(f"kSimpleSE{method}", se)
    stats(f"kSimpleStatistics{method}", f, 1, se)

    # Holt
    fit = Holt(x[1:], initialization_method="known", initial_level=es0, initial_trend=0.0).fit(
        smoothing_level=alpha, smoothing_trend=gamma, optimized=False)
    level = np.concatenate([[es0], fit.level])
    trend = np.concatenate([[0.0], fit.trend])
    f = np.concatenate([[np.nan], fit.fittedvalues, fit.forecast(1)])
    f[:3] = np.nan
    show(f"kHoltLevel{method}", level)
    show(f"kHoltTrend{method}", trend)
    show(f"kHoltF{method}", f)
    se = se_window(f, 6, 2, 0)
    show(f"kHoltSE{method}", se)
    stats(f"kHoltStatistics{method}", f, 3, se)

    # Brown double: the recursions, and Holt at the equivalent coefficients
    s1 = np.empty(N); s2 = np.empty(N)
    s1[0] = s2[0] = es0
    for t in range(1, N):
        s1[t] = alpha * x[t] + (1 - alpha) * s1[t - 1]
        s2[t] = alpha * s1[t] + (1 - alpha) * s2[t - 1]
    a = 2 * s1 - s2
    b = alpha / (1 - alpha) * (s1 - s2)
    fit = Holt(x[1:], initialization_method="known", initial_level=es0, initial_trend=0.0).fit(
        smoothing_level=alpha * (2 - alpha), smoothing_trend=alpha / (2 - alpha), optimized=False)
    assert np.allclose(fit.level, a[1:]) and np.allclose(fit.trend, b[1:])
    f = np.concatenate([[np.nan], fit.fittedvalues, fit.forecast(2)])
    assert np.allclose(f[3:N], (a + b)[2:N - 1])
    f[:3] = np.nan
    show(f"kBrownS1{method}", s1)
    show(f"kBrownS2{method}", s2)
    show(f"kBrownF{method}", f)
    se = se_window(f, 7, 3, 1)
    show(f"kBrownSE{method}", se)
    stats(f"kBrownStatistics{method}", f, 3, se)

    # Brown triple
    s3 = np.empty(N)
    s3[0] = es0
    for t in range(1, N):
        s3[t] = alpha * s2[t] + (1 - alpha) * s3[t - 1]
    a = 3 * s1 - 3 * s2 + s3
    b = alpha / (2 * (1 - alpha) ** 2) * ((6 - 5 * alpha) * s1 - (10 - 8 * alpha) * s2 + (4 - 3 * alpha) * s3)
    c = alpha ** 2 / (1 - alpha) ** 2 * (s1 - 2 * s2 + s3)
    f = np.full(N + 3, np.nan)
    f[4:N] = (a + b + c / 2)[3:N - 1]
    for T in (1, 2, 3):
        f[N - 1 + T] = a[-1] + b[-1] * T + c[-1] * T * T / 2
    show(f"kTripleS3{method}", s3)
    show(f"kTripleF{method}", f)
    se = se_window(f, 7, 2, 0)
    show(f"kTripleSE{method}", se)
    stats(f"kTripleStatistics{method}", f, 4, se)
