# Expected values of box_cox_test.cpp, computed once with SciPy (Debian python3-scipy):
# /usr/bin/python3 box_cox.py. The p values are those of R's nortest::ad.test, whose formula
# (D'Agostino and Stephens 1986, Table 4.9, on the statistic adjusted for n) is written out
# below; box_cox.R gives the same with R where it is installed.
import numpy as np
from scipy.stats import anderson


def ad_p(a2, n):
    aa = a2 * (1 + 0.75 / n + 2.25 / n ** 2)
    if aa < 0.2:
        return 1 - np.exp(-13.436 + 101.14 * aa - 223.73 * aa ** 2)
    if aa < 0.34:
        return 1 - np.exp(-8.318 + 42.796 * aa - 59.938 * aa ** 2)
    if aa < 0.6:
        return np.exp(0.9177 - 4.279 * aa - 1.38 * aa ** 2)
    if aa < 10:
        return np.exp(1.2937 - 5.709 * aa + 0.0186 * aa ** 2)
    return 3.7e-24


x = np.array([2.3, 0.6, 4.1, 1.2, 3.3, 5.6, 1.8, 2.9, 7.4, 3.1, 2.2, 4.8, 1.1, 6.3, 2.7])
a = anderson(x, 'norm').statistic
print("before", repr(a), repr(ad_p(a, len(x))))
for lam in [0, 0.5, -1]:
    y = np.log(x) if lam == 0 else np.power(x, lam)
    a = anderson(y, 'norm').statistic
    print(lam, len(y), repr(a), repr(ad_p(a, len(y))))
