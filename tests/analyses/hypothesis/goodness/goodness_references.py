#!/usr/bin/python3
# The reference values of the goodness-of-fit and population-total tests, computed once with
# SciPy 1.10 (Debian 12: python3-scipy) and pasted into goodness_reference_test.cpp; not run
# by the suite. Run: /usr/bin/python3 goodness_references.py
#
# Expected counts from scipy.stats.norm.cdf (outer classes to minus and plus infinity),
# poisson.pmf and poisson.sf (the last class takes P(X >= K)) and binom.pmf; the classes
# merged by the rule of the report (an own implementation below), then
# scipy.stats.chisquare(f_obs, f_exp, ddof) on the merged classes, ddof the parameters
# estimated from the data. The totals' intervals are the textbook finite-population t
# intervals with scipy.stats.t.
import math
import statistics
from scipy.stats import binom, chisquare, norm, poisson, t


def merge(obs, exp):
    """The report's merge rule: runs of expected counts below 5 are carried to the next class;
    a class closing a run takes everything left when the classes below expect less than 5."""
    mo, me, taken_o, taken_e = [], [], 0.0, 0.0
    for r in range(len(exp)):
        if sum(exp[:r + 1]) - taken_e < 5:
            continue
        if r < len(exp) - 1 and sum(exp[r + 1:]) < 5:
            o, e = sum(obs) - taken_o, sum(exp) - taken_e
        else:
            o, e = sum(obs[:r + 1]) - taken_o, sum(exp[:r + 1]) - taken_e
        mo.append(o)
        me.append(e)
        taken_o += o
        taken_e += e
    return mo, me


def test(obs, exp, estimated):
    mo, me = merge(obs, exp)
    stat, p = chisquare(mo, me, ddof=estimated)
    return len(mo) - 1 - estimated, stat, p, me


def decimals(values):
    return max((len(repr(v)) - repr(v).find('.') - 1 if '.' in repr(v) and not float(v).is_integer() else 0)
               for v in values)


def normal(values, k):
    n, mean, sd = len(values), statistics.mean(values), statistics.stdev(values)
    u = 10 ** -decimals(values)
    w = (max(values) - min(values) + u) / k
    lower = [min(values) - u / 2]
    for _ in range(k - 1):
        lower.append(lower[-1] + w)
    upper = [x + w for x in lower]
    obs = [sum(1 for v in values if lo <= v < hi) for lo, hi in zip(lower, upper)]
    cdf = [norm.cdf(x, mean, sd) for x in upper]
    prob = [cdf[0]] + [cdf[i] - cdf[i - 1] for i in range(1, k - 1)] + [1 - cdf[k - 2]] if k > 1 else [1.0]
    exp = [q * n for q in prob]
    return obs, exp, test(obs, exp, 2)


def poisson_fit(values):
    K, mean = round(max(values)), statistics.mean(values)
    obs = [values.count(i) for i in range(K + 1)]
    prob = [poisson.pmf(i, mean) for i in range(K)] + [poisson.sf(K - 1, mean)]
    exp = [q * len(values) for q in prob]
    return obs, exp, test(obs, exp, 1)


def binomial_fit(values):
    m = max(values)
    p = sum(values) / (len(values) * m)
    obs = [values.count(i) for i in range(m + 1)]
    exp = [binom.pmf(i, m, p) * len(values) for i in range(m + 1)]
    return obs, exp, test(obs, exp, 1)


def uniform_fit(counts):
    exp = [sum(counts) / len(counts)] * len(counts)
    return counts, exp, test(counts, exp, 0)


def t_upper(q, df):
    # SciPy 1.10's t.ppf goes through CDFLIB with a tolerance near 1e-8: two Newton steps on
    # t.cdf make it agree with R's qt to the last digit.
    x = t.ppf(q, df)
    for _ in range(2):
        x -= (t.cdf(x, df) - q) / t.pdf(x, df)
    return x


def total_interval(N, n, mean, sd, level):
    fpc = math.sqrt((N - n) / (N - 1))
    se = fpc * N * sd / math.sqrt(n)
    tq = t_upper(1 - (1 - level) / 2, n - 1)
    return N * mean, fpc, se, tq, N * mean - tq * se, N * mean + tq * se


def total_difference(N, n, listed, level):
    nonzero = [d for d in listed if d != 0]  # a listed 0 is one of the items with difference 0
    diffs = nonzero + [0.0] * (n - len(nonzero))
    mean = sum(diffs) / n
    sd = statistics.stdev(diffs)
    return (sum((d - mean) ** 2 for d in diffs),) + total_interval(N, n, mean, sd, level)


# Shaft diameters (mm), 40 parts; defects per panel, 40 panels; defectives in lots of 5, 30
# lots; parts per shift, 6 shifts.
DIAMETERS = [9.8, 10.1, 10.0, 9.9, 10.3, 9.7, 10.0, 10.2, 9.9, 10.1, 10.0, 10.4, 9.6, 10.1, 9.9, 10.0,
             10.2, 9.8, 10.0, 10.1, 9.9, 10.3, 10.0, 9.8, 10.1, 10.0, 9.7, 10.2, 10.0, 9.9, 10.1, 10.5,
             9.9, 10.0, 10.2, 9.8, 10.0, 10.1, 9.9, 10.0]
DEFECTS = [0, 1, 2, 1, 0, 3, 1, 2, 0, 1, 4, 2, 1, 0, 2, 1, 3, 0, 1, 2, 1, 0, 2, 1, 5, 1, 0, 2, 1, 3,
           0, 1, 2, 1, 0, 1, 2, 0, 1, 6]
DEFECTIVES = [0, 1, 0, 2, 1, 0, 1, 3, 0, 1, 2, 0, 1, 1, 0, 2, 1, 0, 0, 1, 4, 1, 0, 2, 1, 0, 1, 0, 1, 2]
SHIFTS = [18, 22, 17, 25, 20, 18]
SMALL = [3, 4, 2, 6]

if __name__ == '__main__':
    print('normal k=6', normal(DIAMETERS, 6))
    print('normal 1..10 k=5', normal(list(range(1, 11)), 5))
    print('poisson', poisson_fit(DEFECTS))
    print('binomial', binomial_fit(DEFECTIVES))
    print('uniform', uniform_fit(SHIFTS))
    print('uniform small', uniform_fit(SMALL))
    print('total amount', total_interval(100, 10, 5, 2, 0.95))
    print('total difference', total_difference(100, 10, [2, -4], 0.95))
    print('total difference, a 0 listed', total_difference(100, 10, [2, -4, 0], 0.95))
