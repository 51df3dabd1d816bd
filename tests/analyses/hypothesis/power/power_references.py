#!/usr/bin/python3
# The reference values of the power tests (power_reference_test.cpp), computed once with
# SciPy 1.10 and statsmodels 0.13 (Debian 12: python3-scipy, python3-statsmodels) and pasted
# into the test; not run by the suite. Run: /usr/bin/python3 power_references.py
#
# Closed forms with scipy.stats.norm for the Z calculator; for the t calculators a separate
# implementation of the six steps and the candidate table with scipy.stats.t (statsmodels'
# TTestPower and TTestIndPower, noncentral t, only as a band of one observation); for the
# proportions statsmodels' NormalIndPower with Cohen's h (proportion_effectsize), whose
# ratio 1 is the two-proportion and ratio 0 the one-proportion size.
import math
from scipy.stats import norm, t
from statsmodels.stats.power import NormalIndPower, TTestIndPower, TTestPower
from statsmodels.stats.proportion import proportion_effectsize


def crit(c, typ):  # upper (1-c)/2 point for type 1, upper 1-c otherwise
    return norm.ppf(1 - (1 - c) / 2) if typ == 1 else norm.ppf(c)


def ceil(x):  # an error of the sheet (0 degrees of freedom) stays one
    return x if math.isnan(x) else math.ceil(x)


def tinv(p, df):  # the host's two-tailed inverse, degrees of freedom truncated
    if math.isnan(df) or df < 1:
        return math.nan
    # SciPy 1.10's t.ppf goes through CDFLIB with a tolerance near 1e-8: two Newton steps on
    # t.cdf make it agree with R's qt to the last digit.
    df, q = math.floor(df), 1 - p / 2
    x = t.ppf(q, df)
    for _ in range(2):
        x -= (t.cdf(x, df) - q) / t.pdf(x, df)
    return x


def tpower(s, df):  # P(T_df < s)
    return t.cdf(s, math.floor(df))


def zero_power(c, typ):
    return (1 - c) / (2 if typ == 1 else 1)


def differences(d, typ):
    text = repr(float(d)).rstrip('0').rstrip('.') if d != int(d) else str(int(d))
    decimals = len(text) - text.find('.') - 1 if '.' in text else 0
    h = 10 ** -decimals / 2
    first = 0 if typ == 2 else -d - h
    last = 0 if typ == 3 else d + h
    return [first + i * (last - first) / 10 for i in range(11)]


def one_z(d, s, c, p, typ):
    z = crit(c, typ)
    n = math.ceil((z + norm.ppf(p)) ** 2 * (s / d) ** 2)
    power = norm.cdf(math.sqrt(n * d * d / s / s) - z)
    curve = [zero_power(c, typ) if x == 0 else norm.cdf(math.sqrt(n * x * x / s / s) - z) for x in differences(d, typ)]
    return n, power, curve


def t_terms(c, p, typ, df):
    return tinv((1 if typ == 1 else 2) * (1 - c), df) + tinv(2 * (1 - p), df)


def one_t_size(d, s, c, p, typ):
    z = crit(c, typ)
    norm_size = math.ceil((z + norm.ppf(p)) ** 2 * (s / d) ** 2)
    steps = [norm_size]
    floor_df = 2 if typ == 1 else 3
    m = math.ceil(t_terms(c, p, typ, max(3, norm_size - 1)) ** 2 * (s / d) ** 2)
    steps.append(m)
    for _ in range(4):
        m = math.ceil(t_terms(c, p, typ, max(floor_df, m - 1)) ** 2 * (s / d) ** 2)
        steps.append(m)
    req = {n: t_terms(c, p, typ, n - 1) ** 2 * (s / d) ** 2 for n in range(2, 21)}
    marked = [n for n in range(2, 21) if req[n] < n and (n == 2 or req[n - 1] > n - 1)]
    size = steps[5] if norm_size > 5.5 else (marked[0] if marked else steps[5])
    return size, steps, marked


def one_t(d, s, c, p, typ):
    n, steps, marked = one_t_size(d, s, c, p, typ)
    df = max(4 - (2 if typ == 1 else 1), n - 1)
    tc = tinv((1 if typ == 1 else 2) * (1 - c), df)
    power = tpower(math.sqrt(n) * d / s - tc, df)
    curve = [zero_power(c, typ) if x == 0 else tpower(math.sqrt(n) * abs(x) / s - tc, df) for x in differences(d, typ)]
    band = TTestPower().solve_power(effect_size=d / s, alpha=1 - c, power=p,
                                    alternative='two-sided' if typ == 1 else 'larger')
    return n, power, curve, steps, marked, band


def two_t_sizes(d, s1, s2, c, p, typ):
    k = 2 if typ == 1 else 1
    zz = norm.ppf(1 - (1 - c) / k) + norm.ppf(p)
    norm1 = ceil(zz ** 2 * s1 * (s1 + s2) / d ** 2)
    norm2 = ceil(zz ** 2 * s2 * (s1 + s2) / d ** 2)
    eq = [ceil(2 * t_terms(c, p, typ, max(3, 2 * norm1 - 2)) ** 2 * (s1 / d) ** 2)]
    un1 = [ceil(t_terms(c, p, typ, max(3, norm1 - 1)) ** 2 * s1 * (s1 + s2) / d ** 2)]
    un2 = [ceil(t_terms(c, p, typ, max(3, norm2 - 1)) ** 2 * s2 * (s1 + s2) / d ** 2)]
    for _ in range(4):
        eq.append(ceil(2 * t_terms(c, p, typ, max(3, 2 * eq[-1] - 2)) ** 2 * (s1 / d) ** 2))
        un1.append(ceil(t_terms(c, p, typ, un1[-1] - 1) ** 2 * s1 * (s1 + s2) / d ** 2))
        un2.append(ceil(t_terms(c, p, typ, un2[-1] - 1) ** 2 * s2 * (s1 + s2) / d ** 2))

    def marked(req):
        hits = [n for n in range(2, 21) if req(n) < n and (n == 2 or req(n - 1) > n - 1)]  # NaN compares false
        return hits[0] if hits else 0

    eq_hit = marked(lambda n: 2 * t_terms(c, p, typ, 2 * n - 2) ** 2 * (s1 / d) ** 2)
    un1_hit = marked(lambda n: t_terms(c, p, typ, n - 1) ** 2 * s1 * (s1 + s2) / d ** 2)
    un2_hit = marked(lambda n: t_terms(c, p, typ, n - 1) ** 2 * s2 * (s1 + s2) / d ** 2)
    if s1 == s2:
        n1 = eq[4] if norm1 > 5.5 else (eq_hit or eq[4])
        n2 = eq[4] if norm2 > 5.5 else (eq_hit or eq[4])
    else:
        n1 = un1[4] if un1[0] > 8.5 else (un1_hit or un1[4])
        n2 = un2[4] if un2[0] > 8.5 else (un2_hit or un2[4])
    return (n1, n2), (norm1, norm2), eq, un1, un2


def two_t(d, s1, s2, c, p, typ):
    sizes, norms, eq, un1, un2 = two_t_sizes(d, s1, s2, c, p, typ)
    powers, curves = [], []
    for n, s in zip(sizes, (s1, s2)):
        df = max(3, 2 * n - 2)
        tc = tinv((1 if typ == 1 else 2) * (1 - c), df)
        powers.append(tpower(math.sqrt(n / (2 * (s / d) ** 2)) - tc, df))
        curves.append([zero_power(c, typ) if x == 0 else tpower(math.sqrt(n / (2 * (s / x) ** 2)) - tc, df)
                       for x in differences(d, typ)])
    band = TTestIndPower().solve_power(effect_size=d / s1, alpha=1 - c, power=p,
                                       alternative='two-sided' if typ == 1 else 'larger') if s1 == s2 else None
    return sizes, powers, curves, norms, eq, un1, un2, band


def props(pa, pb, c, p, typ, ratio):
    h = proportion_effectsize(pa, pb)  # Cohen's h = 2 asin sqrt(pa) - 2 asin sqrt(pb)
    alt = 'two-sided' if typ == 1 else 'larger'
    n = math.ceil(NormalIndPower().solve_power(effect_size=abs(h), alpha=1 - c, power=p, ratio=ratio,
                                               alternative=alt))
    za = abs(norm.ppf((1 - c) / (2 if typ == 1 else 1)))
    factor = 1 if ratio == 0 else 0.5  # h² n for one proportion, h² n / 2 for two
    power = norm.cdf(math.sqrt(n * factor * h * h) - za)
    dd = abs(pa - pb)
    xs = [pa - dd + i * dd / 5 if typ == 1 else (pa + i * dd / 10 if typ == 2 else pa - dd + i * dd / 10)
          for i in range(11)]
    curve = [None if x < 0 or x > 1 else norm.cdf(math.sqrt(n * factor * proportion_effectsize(pa, x) ** 2) - za)
             for x in xs]
    return n, power, xs, curve


def show(label, *values):
    print(label, ', '.join(repr(v) for v in values))


if __name__ == '__main__':
    for case in [(1, 2, .95, .9, 1), (1, 2, .95, .9, 2), (1, 2, .95, .9, 3), (0.5, 1.2, .9, .8, 1),
                 (2.5, 4, .99, .95, 2), (0.3, 0.5, .95, .85, 3), (10, 1, .95, .9, 1)]:
        show('one Z', case, *one_z(*case))
    for case in [(1, 2, .95, .9, 1), (1, 2, .95, .9, 2), (2, 1, .95, .8, 1), (2, 1, .95, .8, 2),
                 (0.5, 1.2, .9, .8, 1), (2.5, 4, .99, .95, 3), (3, 2, .9, .9, 2)]:
        show('one t', case, *one_t(*case))
    for case in [(1, 1, 1, .95, .8, 1), (1, 1, 2, .95, .8, 1), (1, 1, 1.5, .9, .8, 1), (1, 1, 0.01, .95, .55, 1),
                 (1, 2, 2, .95, .9, 2), (0.8, 1.5, 1, .99, .9, 3), (3, 1, 1, .95, .8, 1)]:
        show('two t', case, *two_t(*case))
    for case in [(.5, .6, .95, .9, 1), (.5, .6, .95, .9, 2), (.3, .2, .9, .8, 1), (.12, .2, .99, .95, 3)]:
        show('two prop', case, *props(*case, ratio=1))
    for case in [(.5, .6, .95, .9, 1), (.5, .6, .95, .9, 2), (.1, .3, .95, .9, 1), (.85, .7, .9, .8, 3)]:
        show('one prop', case, *props(*case, ratio=0))
