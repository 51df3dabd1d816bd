# Expected values of the capability tests, computed once with SciPy 1.10 (Debian 12) from
# their definitions, independently of the coefficient tables and of the report:
#   d2(n), d3(n)   moments of the range of n standard normals by quadrature of its
#                  distribution: E R = ∫ 1 - Φ^n - (1-Φ)^n, E R² = 2∫∫_{x<y} (1 - Φ(y)^n
#                  - (1-Φ(x))^n + (Φ(y)-Φ(x))^n)
#   d4(n)          the median of that range, P(R <= r) = n ∫ φ(x) (Φ(x+r) - Φ(x))^(n-1) = 1/2;
#                  d4(2) = √2 Φ⁻¹(0.75)
#   c4(n)          √(2/(n-1)) Γ(n/2)/Γ((n-1)/2)
#   c4'(K)         E √(MSSD/2) of K standard normals, MSSD/2 = Σ λ_i χ²_1 over the eigenvalues
#                  of the successive-difference form, E √Q = (1/(2√π)) ∫ (1 - Π(1+2tλ)^-1/2) t^-3/2 dt
# and the estimators, PPM and indices by their textbook formulas over the test data sets,
# which the tests make with the same integer formula (Data() below). Run: /usr/bin/python3 reference_values.py
import functools
import math
import numpy as np
from scipy import integrate, optimize, special, stats

@functools.cache
def d2(n):
    f = lambda x: 1 - stats.norm.cdf(x)**n - stats.norm.sf(x)**n
    return integrate.quad(f, -12, 12, epsabs=1e-13, epsrel=1e-13, limit=200)[0]

@functools.cache
def d3(n):
    inner = lambda y: integrate.quad(lambda x: 1 - stats.norm.cdf(y)**n - stats.norm.sf(x)**n
                                     + (stats.norm.cdf(y) - stats.norm.cdf(x))**n, -12, y,
                                     epsabs=1e-13, epsrel=1e-12, limit=200)[0]
    er2 = 2 * integrate.quad(inner, -12, 12, epsabs=1e-12, epsrel=1e-12, limit=200)[0]
    return math.sqrt(er2 - d2(n)**2)

@functools.cache
def d4(n):
    cdf = lambda r: n * integrate.quad(lambda x: stats.norm.pdf(x) * (stats.norm.cdf(x + r) - stats.norm.cdf(x))**(n - 1),
                                       -12, 12, epsabs=1e-14, epsrel=1e-13, limit=200)[0]
    return optimize.brentq(lambda r: cdf(r) - 0.5, 1e-6, 10, xtol=1e-14)

def c4(n):
    return math.sqrt(2 / (n - 1)) * math.exp(special.gammaln(n / 2) - special.gammaln((n - 1) / 2))

@functools.cache
def c4prime(K):
    D = np.diff(np.eye(K), axis=0)
    lam = np.linalg.eigvalsh(D.T @ D / (2 * (K - 1)))
    lam = lam[lam > 1e-12]
    g = lambda t: (1 - np.prod((1 + 2 * t * lam) ** -0.5)) * t ** -1.5
    val = integrate.quad(g, 0, 1, epsabs=1e-14, limit=400)[0] + integrate.quad(g, 1, np.inf, epsabs=1e-14, limit=400)[0]
    return val / (2 * math.sqrt(math.pi))

def value(j, i):
    # subgroup j, position i (from 0): the tests' data, 9.45 to 10.55
    return 10 + ((37 * j + 11 * i * i + 5 * i) % 23 - 11) / 20

def Data(n, k, blanks=()):
    return [[None if (j, i) in blanks else value(j, i) for i in range(n)] for j in range(k)]

def estimates(rows, unbias):
    groups = [[x for x in r if x is not None] for r in rows]
    cnt = [len(g) for g in groups]
    R = [max(g) - min(g) for g in groups]
    S = [np.std(g, ddof=1) for g in groups]
    SS = [np.sum((np.array(g) - np.mean(g))**2) for g in groups]
    if unbias:
        f = [d2(c)**2 / d3(c)**2 for c in cnt]
        e1 = sum(fj * Rj / d2(c) for fj, Rj, c in zip(f, R, cnt)) / sum(f)
        h = [c4(c)**2 / (1 - c4(c)**2) for c in cnt]
        e2 = sum(hj * Sj / c4(c) for hj, Sj, c in zip(h, S, cnt)) / sum(h)
    else:
        e1, e2 = np.mean(R), np.mean(S)
    d = sum(c - 1 for c in cnt)
    e3 = math.sqrt(sum(SS) / d) / (c4(d + 1) if unbias and d < 100 else 1)
    # (estimates 4 to 6 describe individual values only: see the individual values below)
    allv = [x for g in groups for x in g]
    so = np.std(allv, ddof=1) / (c4(len(allv)) if unbias else 1)
    return [e1, e2, e3, so]

def show(name, xs):
    print(name, ", ".join("%.15g" % x for x in xs))

def report_values():
    # n = 5, k = 20, LSL 9.5, target 10.05, USL 10.5; sigma within by the pooled estimate
    # unbiased (the dialog's default), sigma overall without unbiasing.
    rows = Data(5, 20)
    allv = np.array([x for r in rows for x in r])
    sw, so = estimates(rows, True)[2], np.std(allv, ddof=1)
    mu, L, T, U = allv.mean(), 9.5, 10.05, 10.5
    show("sigma within, overall, mean", [sw, so, mu])
    show("PPM within < > ; overall < >", [stats.norm.cdf(L, mu, sw) * 1e6, stats.norm.sf(U, mu, sw) * 1e6,
                                         stats.norm.cdf(L, mu, so) * 1e6, stats.norm.sf(U, mu, so) * 1e6])
    show("observed <=L <L >=U >U (PPM)", [np.sum(allv <= L) / 100 * 1e6, np.sum(allv < L) / 100 * 1e6,
                                          np.sum(allv >= U) / 100 * 1e6, np.sum(allv > U) / 100 * 1e6])
    show("Cp CPL CPU Cpk", [(U - L) / (6 * sw), (mu - L) / (3 * sw), (U - mu) / (3 * sw),
                           min((mu - L) / (3 * sw), (U - mu) / (3 * sw))])
    show("Pp PPL PPU Ppk", [(U - L) / (6 * so), (mu - L) / (3 * so), (U - mu) / (3 * so),
                           min((mu - L) / (3 * so), (U - mu) / (3 * so))])
    sm = math.sqrt(np.sum((allv - T)**2) / (len(allv) - 1))
    show("sigma_m Cpm Zlsl P_Zusl", [sm, (U - L) / (6 * sm), (mu - L) / sw, stats.norm.sf((U - mu) / sw)])
    # Box-Cox λ = 0.5 with a historical sigma of 0.3: the data, limits and target as square
    # roots, the sigma to first order at the data's mean: 0.5·μ^-0.5·0.3; λ = 0: 0.3/μ.
    t = np.sqrt(allv)
    show("Box-Cox 0.5: mean sd L U hist-sigma; log hist-sigma", [t.mean(), np.std(t, ddof=1), math.sqrt(L), math.sqrt(U),
                                                                 0.5 * mu ** -0.5 * 0.3, 0.3 / mu])
    # sigma overall unbiased beyond the table: 5 x 120 values, c4(600) in closed form.
    rows = Data(5, 120)
    allv = np.array([x for r in rows for x in r])
    show("overall unbiased N=600", [np.std(allv, ddof=1) / c4(600)])
    show("c4'(500) and 1-3/(8*499)", [c4prime(500), 1 - 3 / (8 * 499)])

if __name__ == "__main__":
    show("d2 2..5", [d2(n) for n in range(2, 6)])
    show("d3 2..5", [d3(n) for n in range(2, 6)])
    show("d4 2 3", [d4(2), math.sqrt(2) * stats.norm.ppf(0.75), d4(3)])
    show("c4 100 1000", [c4(100), c4(1000)])
    show("c4' 20 30", [c4prime(20), c4prime(30)])
    for name, rows in [("equal n=5 k=20", Data(5, 20)),
                       ("blanks n=5 k=20", Data(5, 20, {(3, 2), (7, 0), (7, 4), (12, 1)}))]:
        show(name + " unbiased", estimates(rows, True))
        show(name + " plain", estimates(rows, False))
    ind = Data(1, 30)
    groups = [r[0] for r in ind]
    mr = np.abs(np.diff(groups))
    show("individual n=1 k=30 E4 E5 E6 unbiased", [np.mean(mr) / d2(2), np.median(mr) / d4(2),
                                                  math.sqrt(0.5 * np.sum(np.diff(groups)**2) / 29) / c4prime(30)])
    show("pooled d=100 (n=5 k=25)", [estimates(Data(5, 25), True)[2]])
    show("pooled d=99 (one blank)", [estimates(Data(5, 25, {(0, 0)}), True)[2]])
    report_values()


# capability_test.cpp, MissingReadingsUndefinedSigmasAndLimitsOnTheTransformedScale: twelve
# individual values with the sixth missing; the moving ranges (l = 2) and the successive
# differences exist only between two present values.
ind = [value(j, 0) for j in range(12)]
ind[5] = None
mr = [abs(ind[j] - ind[j - 1]) for j in range(1, 12) if ind[j] is not None and ind[j - 1] is not None]
print("gap MR mean", repr(sum(mr) / len(mr)), "MSSD", repr((0.5 * sum(d * d for d in mr) / len(mr)) ** 0.5))
