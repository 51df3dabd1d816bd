# Reference values of the best subsets report: for every non-empty subset of the X variables,
# statsmodels OLS with an intercept (R², adjusted R², standard error, SSE) and Mallows' Cp with
# the residual mean square of the fit on every X; computed once with Debian's python3 3.11,
# numpy 1.24 and statsmodels 0.13.5 and committed in subsets_reference_test.cpp. leaps.R
# cross-checks R², adjusted R² and Cp with R's leaps::leaps.
#   /usr/bin/python3 subsets.py
import itertools

import numpy as np
import statsmodels.api as sm

# Hald's cement data (Draper & Smith, Applied Regression Analysis, 3rd ed., ch. 15): heat
# evolved against the four ingredients.
HALD_Y = [78.5, 74.3, 104.3, 87.6, 95.9, 109.2, 102.7, 72.5, 93.1, 115.9, 83.8, 113.3, 109.4]
HALD_X = [[7, 1, 11, 11, 7, 11, 3, 1, 2, 21, 1, 11, 10],
          [26, 29, 56, 31, 52, 55, 71, 31, 54, 47, 40, 66, 68],
          [6, 15, 8, 8, 6, 9, 17, 22, 18, 4, 23, 9, 8],
          [60, 52, 20, 47, 33, 22, 6, 44, 22, 26, 34, 12, 12]]


def generated(n, m, seed):
    """Y on n X variables, m observations, two decimals: a few strong X and the rest noise."""
    rng = np.random.default_rng(seed)
    x = np.round(rng.uniform(1, 20, size=(n, m)), 2)
    b = np.array([1.5, -0.8, 0.0, 0.6, 0.0, 0.3, 0.0, -0.2, 0.0, 0.1][:n])
    y = np.round(5 + b @ x + rng.normal(0, 2.5, m), 2)
    return y.tolist(), x.tolist()


def report(name, y, xs):
    y = np.array(y)
    X = np.array(xs).T
    n = X.shape[1]
    full = sm.OLS(y, sm.add_constant(X)).fit()
    sigma2 = full.mse_resid
    print(f"// {name}: y, then x1..x{n}")
    print("y", ", ".join(repr(v) for v in y))
    for j in range(n):
        print(f"x{j + 1}", ", ".join(repr(float(v)) for v in X[:, j]))
    print(f"all-X standard error {np.sqrt(sigma2)!r}")
    for s in range(1, n + 1):
        for pick in itertools.combinations(range(n), s):
            fit = sm.OLS(y, sm.add_constant(X[:, pick])).fit()
            cp = fit.ssr / sigma2 - (len(y) - 2 * (s + 1))
            label = "-".join(f"X{i + 1}" for i in pick)
            print(f"{{\"{label}\", {fit.rsquared!r}, {fit.rsquared_adj!r}, {np.sqrt(fit.mse_resid)!r}, "
                  f"{fit.ssr!r}, {cp!r}}},")


report("Hald", HALD_Y, HALD_X)
report("generated, n = 5, m = 30, seed 4301", *generated(5, 30, 4301))
