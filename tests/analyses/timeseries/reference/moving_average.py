# Reference values of the moving-average forecast tests, computed once with numpy and pandas
# (/usr/bin/python3 moving_average.py); the tests hold the printed numbers.
#
# The series: a trend with noise that crosses zero, so that the percentage errors of negative
# observations show their sign. Errors and their statistics as R's forecast::accuracy defines
# them (ME, RMSE, MAE, MPE and MAPE, here as fractions), SDE with the divisor of the report
# (the error rows less one), the double moving average of Hanke & Wichern (Business
# Forecasting): M1 and M2 by pandas' rolling mean, a = 2 M1 - M2, b = 2 (M1 - M2) / (m - 1),
# the forecast of period t from period t - 1, a + T b for T periods past the data.
import numpy as np
import pandas as pd

x = np.array([-4.2, -2.9, -3.5, -1.1, -1.8, 0.6, 1.9, 0.4, 2.8, 3.5,
              2.1, 4.9, 5.6, 4.4, 6.8, 7.1, 6.2, 8.9, 9.4, 8.1])
n, m = len(x), 3
s = pd.Series(x)


def stats(f, k):
    e = (x - f)[k:]
    xs = x[k:]
    return dict(ME=e.mean(), MAE=np.abs(e).mean(), MPE=(e / xs).mean(), MAPE=np.abs(e / xs).mean(),
                MSE=(e ** 2).mean(), RMSE=np.sqrt((e ** 2).mean()), SDE=np.sqrt((e ** 2).sum() / (len(e) - 1)))


def moving_se(f, first):
    # sqrt of the mean squared error over the m rows ending at each period, from `first` (1-based)
    out = np.full(n, np.nan)
    for t in range(first - 1, n):
        w = slice(t - m + 1, t + 1)
        out[t] = np.sqrt(((x[w] - f[w]) ** 2).sum() / m)
    return out


def show(name, v):
    print(name, ", ".join("NAN" if np.isnan(a) else repr(float(a)) for a in v))


# Simple: M of period t averages t-m+1..t, the forecast of t is M of t-1.
M = s.rolling(m).mean().to_numpy()
F = np.concatenate([[np.nan], M[:-1]])
show("simple M", M)
show("simple F", F)
print("simple next", M[-1])
se = moving_se(F, 2 * m)
show("simple SE", se)
print("simple total SE", np.nansum(se))
print("simple", stats(F, m))

# Double.
M1 = s.rolling(m).mean()
M2 = M1.rolling(m).mean()
a = (2 * M1 - M2).to_numpy()
b = (2 * (M1 - M2) / (m - 1)).to_numpy()
F2 = np.concatenate([[np.nan], (a + b)[:-1]])
show("double M1", M1.to_numpy())
show("double M2", M2.to_numpy())
show("double a", a)
show("double b", b)
show("double F", F2)
print("double next", [a[-1] + T * b[-1] for T in (1, 2, 3)])
se2 = moving_se(F2, 3 * m - 1)
show("double SE", se2)
print("double total SE", np.nansum(se2))
print("double", stats(F2, 2 * m - 1))

# The interval 5 on the same series, as a live report recomputes it.
m = 5
M5 = s.rolling(m).mean().to_numpy()
print("simple m5 next", M5[-1])
F5 = np.concatenate([[np.nan], M5[:-1]])
print("simple m5", stats(F5, m))
