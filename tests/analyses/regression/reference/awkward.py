# Reference values of the awkward-data cases of awkward_data_test.cpp, computed once with
# Debian's python3 3.11 and numpy 1.24 and committed there.
#   /usr/bin/python3 awkward.py
import numpy as np

# Exponential 1, Y = a e^(bX), fitted as ln Y = ln a + bX, on data whose one large Y the curve
# misses by more than the mean does: the regression sum of squares in the units of Y,
# SST - SSE, is below 0, and so is the correlation index square.
x = np.array([1.0, 2.0, 3.0, 4.0, 5.0])
y = np.array([1.0, 1.0, 1.0, 1.0, 1000.0])
b, ln_a = np.polyfit(x, np.log(y), 1)
predicted = np.exp(ln_a) * np.exp(b * x)
sse = float(np.sum((predicted - y) ** 2))
sst = float(np.sum((y - y.mean()) ** 2))
print(f"exponential 1: a {np.exp(ln_a)!r} b {b!r} SSE {sse!r} SST {sst!r} R2 {1 - sse / sst!r}")

# A straight line through 0.3 + 0.1x, x = 1..20, as decimals: an exact fit up to round-off.
x = np.arange(1, 21, dtype=float)
y = np.round(0.3 + 0.1 * x, 10)
slope, intercept = np.polyfit(x, y, 1)
print(f"line: intercept {intercept!r} slope {slope!r} SST {float(np.sum((y - y.mean()) ** 2))!r}")

# Y = 1 + X^2 on X = -3..4: the order-2 polynomial fits exactly with the coefficients 1, 0, 1.
x = np.arange(-3, 5, dtype=float)
print("polynomial:", np.polyfit(x, 1 + x ** 2, 2)[::-1])
