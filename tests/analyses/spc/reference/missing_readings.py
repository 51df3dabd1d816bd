# Expected values of missing_readings_test.cpp, computed once with NumPy (Debian
# python3-numpy): /usr/bin/python3 missing_readings.py. A missing reading (None) is left out
# of every statistic: the moving ranges beside it, the means and the sums; a subgroup
# without any reading is a gap.
import numpy as np

nan = np.nan
# X-bar R, subgroups of three, the third without any reading.
x = np.array([[10.2, 10.5, 9.8], [10.1, 10.0, 10.4], [nan, nan, nan],
              [9.9, 10.3, 10.0], [10.6, 10.1, 9.9], [10.0, 9.7, 10.2]])
avg = [np.nanmean(r) for r in x if np.isfinite(r).any()]
rng = [np.nanmax(r) - np.nanmin(r) for r in x if np.isfinite(r).sum() >= 2]
v = x[np.isfinite(x)]
print("xbar CL", repr(np.mean(avg)), "Rbar", repr(np.mean(rng)), "count", len(v),
      "stdev", repr(np.std(v, ddof=1)))
sm = np.sqrt(np.sum((v - 10) ** 2) / (len(v) - 1))
print("sigma_m", repr(sm), "Cpm", repr((11 - 9) / (6 * sm)))

# Individuals, one reading missing.
i = np.array([10.2, 10.5, nan, 9.8, 10.1, 10.4, 9.9, 10.3])
mr = [abs(i[k] - i[k - 1]) for k in range(1, len(i)) if np.isfinite(i[k]) and np.isfinite(i[k - 1])]
print("imr mean", repr(np.nanmean(i)), "MRbar", repr(np.mean(mr)))

# EWMA of the same individuals: lambda 0.2, mu0 the mean, the gap carrying the last EWMA.
lam, mu0 = 0.2, np.nanmean(i)
z, last = [], mu0
for value in i:
    if np.isfinite(value):
        last = lam * value + (1 - lam) * last
        z.append(last)
    else:
        z.append(None)
print("ewma", [repr(a) for a in z])

# V-mask sums about the target 10, the last reading missing too.
c = np.array([10.2, 10.5, nan, 9.8, 10.1, 10.4, 9.9, nan])
s, total = [], 0.0
for value in c:
    if np.isfinite(value):
        total = total + (value - 10)
        s.append(total)
    else:
        s.append(None)
print("vmask", [repr(a) for a in s])
