# Reference values of the quality charts on awkward data (awkward_data_test.cpp), computed
# once with NumPy 1.24 and SciPy 1.10 (Debian 12) and committed beside the tests:
# /usr/bin/python3 awkward_data_reference.py
import numpy as np
from scipy.stats import norm

# Spec line chart: two measurements of five subgroups, against one or equal limits.
x = np.array([9.6, 10.0, 10.1, 9.7, 9.9, 10.2, 10.4, 9.5, 9.4, 10.3])
m, s = x.mean(), x.std(ddof=1)
print("mean", repr(m), "sd", repr(s))
for name, usl, lsl, inclusive in [("lower 9.5", None, 9.5, True), ("lower 9.5 strict", None, 9.5, False),
                                  ("all at the largest", 10.4, 10.4, True)]:
    beyond = np.zeros(len(x), bool)
    if usl is not None:
        beyond |= (x >= usl) if inclusive else (x > usl)
    if lsl is not None:
        beyond |= (x <= lsl) if inclusive else (x < lsl)
    up = norm.cdf(usl, m, s) if usl is not None else 1.0
    down = norm.cdf(lsl, m, s) if lsl is not None else 0.0
    sides = [(usl - m) / (3 * s)] if usl is not None else []
    sides += [(m - lsl) / (3 * s)] if lsl is not None else []
    pp = (usl - lsl) / (6 * s) if usl is not None and lsl is not None else None
    print(name, "observed", 1 - beyond.mean(), "normal", repr(max(0.0, up - down)), "pp", pp, "ppk", repr(min(sides)))

# Run chart: one value a subgroup, three of them one ulp above 9.78 and on the median.
above = np.nextafter(9.78, 10)
seq = np.array([9.8, above, 9.7, 9.9, above, 9.75, 10, 9.76, above, 9.77])
centre = np.median(seq)
signs = seq > centre
m, n, N = int(signs.sum()), int((~signs).sum()), len(seq)
runs = 1 + int((signs[1:] != signs[:-1]).sum())
z = (runs - 1 - 2 * m * n / N) / np.sqrt(2 * m * n * (2 * m * n - N) / (N ** 2 * (N - 1)))
print("centre", repr(centre), "m", m, "n", n, "runs", runs, "z", repr(z), "p", repr(norm.cdf(z)))
