# Expected values of the Z-MR tests (zmr_test.cpp), from the definitions of the four pooling
# methods with numpy, independently of the report's formulas. A row without a numeric
# measurement takes no part: no MR' (nor as the neighbour of one), no share in a mean or σ.
# Run with python3 (numpy); the printed values are committed in the test.
import math
import numpy as np

EXAMPLE = [(1, 134, 1.435), (1, 134, 1.572), (1, 134, 1.486), (2, 221, 1.883), (2, 221, 1.715),
           (2, 221, 1.799), (3, 134, 1.511), (3, 134, 1.457), (3, 134, 1.548), (4, 221, 1.768),
           (4, 221, 1.711), (4, 221, 1.832), (5, 77, 1.427), (5, 77, 1.344), (5, 77, 1.404)]

def zmr(rows, method):
    runs = [r for r, _, _ in rows]
    parts = [p for _, p, _ in rows]
    xs = [x for _, _, x in rows]
    num = [x is not None for x in xs]
    f = (lambda x: math.log(x)) if method == 4 else (lambda x: x)
    avg = []
    for p in parts:
        v = [f(x) for pp, x, ok in zip(parts, xs, num) if pp == p and ok]
        avg.append(np.mean(v))
    mr = [None] * len(rows)
    for i in range(1, len(rows)):
        if not num[i]:
            continue
        if method == 1:
            if runs[i] == runs[i - 1] and num[i - 1]:
                mr[i] = abs(xs[i] - xs[i - 1])
        elif method == 2:
            before = [j for j in range(i) if parts[j] == parts[i] and num[j]]
            if before:
                mr[i] = abs(xs[i] - xs[before[-1]])
        elif num[i - 1]:
            mr[i] = abs((f(xs[i]) - avg[i]) - (f(xs[i - 1]) - avg[i - 1]))
    sigma = []
    for i in range(len(rows)):
        if method == 1:
            v = [m for m, r in zip(mr, runs) if r == runs[i] and m is not None]
        elif method == 2:
            v = [m for m, p in zip(mr, parts) if p == parts[i] and m is not None]
        else:
            v = [m for m in mr if m is not None]
        sigma.append(np.mean(v) / 1.128 if v else float("nan"))
    z = [(f(x) - a) / s if ok else None for x, a, s, ok in zip(xs, avg, sigma, num)]
    mrz = [None] + [abs(z[i] - z[i - 1]) if num[i] and num[i - 1] else None for i in range(1, len(rows))]
    return avg, mr, sigma, z, mrz

def show(name, v):
    print(f"{name}: {{" + ", ".join("NaN" if t is None or (isinstance(t, float) and math.isnan(t)) else repr(float(t)) for t in v) + "}")

for m in (1, 2, 3, 4):
    print(f"== example, method {m} ==")
    for name, v in zip(("average", "MR'", "sigma", "Z", "MR"), zmr(EXAMPLE, m)):
        show(name, v)

# A second fixture: run 1 used again after run 2, a part (9) with a single row, a row of part
# 134 without a measurement.
SECOND = [(1, 134, 1.435), (1, 134, 1.572), (2, 221, 1.883), (2, 221, 1.715), (1, 134, 1.486),
          (1, 134, 1.511), (3, 9, 1.6), (4, 134, None), (4, 134, 1.457)]
for m in (1, 2, 3):
    print(f"== second, method {m} ==")
    for name, v in zip(("average", "MR'", "sigma", "Z", "MR"), zmr(SECOND, m)):
        show(name, v)
