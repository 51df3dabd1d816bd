# The reference values of the distribution tests, computed once with SciPy 1.10
# (/usr/bin/python3 reference_values.py) and committed in the tests; nothing calls this at test
# time.
from scipy import stats
import numpy as np

def show(name, values):
    print(name, ", ".join(repr(float(v)) for v in values))

# Binomial n = 10, p = 0.3: P(X), P(<=X), P(<X), P(>X), P(>=X) for X = 0 .. 10; mean, variance, sd.
b = stats.binom(10, 0.3)
ks = np.arange(11)
show("binom.pmf", b.pmf(ks)); show("binom.cdf", b.cdf(ks)); show("binom.lt", b.cdf(ks - 1))
show("binom.sf", b.sf(ks)); show("binom.ge", b.sf(ks - 1))
show("binom.stats", [b.mean(), b.var(), b.std()])

# Poisson lambda = 3.5, X = 2 .. 9; lambda = 0.
p = stats.poisson(3.5)
xs = np.arange(2, 10)
show("poisson.pmf", p.pmf(xs)); show("poisson.cdf", p.cdf(xs)); show("poisson.sf", p.sf(xs))
show("poisson0.pmf", stats.poisson(0).pmf([0, 1]))

# Hypergeometric: SciPy's hypergeom(M=N, n=K, N=n).
show("hyper.10.3.30", stats.hypergeom(30, 3, 10).pmf(np.arange(4)))
show("hyper.8.25.30", stats.hypergeom(30, 25, 8).pmf(np.arange(3, 9)))

# Exponential with rate lambda: expon.cdf(x, scale = 1/lambda).
show("expon", [stats.expon.cdf(0.1, scale=1 / 20), stats.expon.cdf(1.5, scale=1 / 2)])

# Normal calculator, mean 7, sd 2: X <= 9.5, X > 4, 5 <= X <= 9, 95 %.
show("norm.z", [(9.5 - 7) / 2, (4 - 7) / 2, (5 - 7) / 2, (9 - 7) / 2])
show("norm.cdf", [stats.norm.cdf(9.5, 7, 2), stats.norm.sf(4, 7, 2), stats.norm.cdf(9, 7, 2) - stats.norm.cdf(5, 7, 2)])
show("norm.ppf", [stats.norm.ppf(0.95), stats.norm.ppf(0.95, 7, 2)])

# Plots of 10.2, 9.8, 10.5, 9.9, 10.1, 10.0, 9.7 (sorted 9.7 .. 10.5).
d = np.array([10.2, 9.8, 10.5, 9.9, 10.1, 10.0, 9.7])
n = len(d)
i = np.arange(1, n + 1)
show("probplot.z", stats.norm.ppf(i / (n + 1)))
show("qq.z", stats.norm.ppf((i - 0.5) / n))
show("pp.normal", stats.norm.cdf(d, d.mean(), d.std(ddof=1)))
show("pp.observed", stats.rankdata(d, method="min") / n)
t = np.array([1, 2, 2, 4])
show("pp.ties", stats.rankdata(t, method="min") / len(t))
