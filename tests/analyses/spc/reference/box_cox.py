# Expected values of box_cox_test.cpp, computed once with SciPy (Debian python3-scipy):
# /usr/bin/python3 box_cox.py; the p values with R's nortest::ad.test (Debian
# r-cran-nortest): Rscript box_cox.R
import numpy as np
from scipy.stats import anderson

x = np.array([2.3, 0, 4.1, -1.2, 3.3, 5.6, 1.8, 2.9, 7.4, 3.1, 2.2, 4.8, 1.1, 6.3, 2.7])
print("before", repr(anderson(x, 'norm').statistic))
for lam in [0, 0.5, -1]:
    with np.errstate(all='ignore'):
        y = np.log(x) if lam == 0 else np.power(x, lam)
    y = y[np.isfinite(y)]
    print(lam, len(y), repr(anderson(y, 'norm').statistic))
