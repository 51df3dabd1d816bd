# The letters special_causes_test.cpp expects, from the rules as the criteria tables state
# them (not from the report's formulas): /usr/bin/python3 cause_tests.py
CL, S = 10.0, 1.0
LCL, UCL = CL - 3 * S, CL + 3 * S

def num(v): return isinstance(v, (int, float))

def fires(test, xs, j, k):  # j from 0
    x = xs[j]
    if test == 1:
        return num(x) and (x > UCL or x < LCL)
    if j + 1 < k: return False
    w = xs[j - k + 1:j + 1]
    if test == 2:
        return sum(num(v) and v >= CL for v in w) == k or sum(num(v) and v <= CL for v in w) == k
    if test in (3, 4):
        steps = [(w[i], w[i + 1]) for i in range(k - 1)]
        down = [a >= b for a, b in steps]; up = [a <= b for a, b in steps]
        if test == 3: return all(down) or all(up)
        odd_up = all(up[i] if i % 2 == 0 else down[i] for i in range(k - 1))
        odd_down = all(down[i] if i % 2 == 0 else up[i] for i in range(k - 1))
        return odd_up or odd_down
    if test in (5, 6):
        span, d = (3, 2 * S) if test == 5 else (5, S)
        w = [v for v in xs[max(0, j - span + 1):j + 1] if num(v)]
        return sum(v >= CL + d for v in w) >= k or sum(v <= CL - d for v in w) >= k
    out = sum(num(v) and (v > CL + S or v < CL - S) for v in w)
    return out == 0 if test == 7 else out == k

def pattern(test, xs, k=0):
    return "".join("ABCDEFGH"[test - 1] if fires(test, xs, j, k) else "." for j in range(len(xs)))

cases = {
    (1, 0): [13, 13.01, 7, 6.99, "", 10, 10, 10, 10, 10, 14, 10, 10, 10, 10, 10, 10, 10, 10, 10],
    (2, 7): [10, 11, 12, 10, 11, 10, 12, 9, 10, 11, 12, 13, 11, 10, 9, 8, 9, 10, 9, 8],
    (2, 5): [10, 11, 12, 10, 11, 10, 12, 9, 10, 11, 12, 13, 11, 10, 9, 8, 9, 10, 9, 8],
    (2, 9): [10, 11, 12, 10, 11, 10, 12, 9, 10, 11, 12, 13, 11, 10, 9, 8, 9, 10, 9, 8],
    (3, 6): [1, 2, 3, 3, 4, 5, 4, 5, 6, 7, 8, 9, 9, 8, 7, 6, 6, 5, 7, 8],
    (3, 4): [1, 2, 3, 3, 4, 5, 4, 5, 6, 7, 8, 9, 9, 8, 7, 6, 6, 5, 7, 8],
    (4, 14): [10, 12, 9, 12, 9, 12, 9, 12, 9, 12, 9, 12, 9, 12, 9, 8, 9, 8, 8, 7],
    (4, 12): [12, 9, 12, 9, 12, 9, 12, 9, 12, 9, 12, 9, 10, 11, 10, 11, 12, 11, 12, 13],
    (5, 2): [10, 12, 12.5, 10, 10, 12, 10, 7.99, 8, 10, 12, 8, 10, 13, 10, 10, 10, 11.9, 12, 10],
    (5, 1): [10, 12, 12.5, 10, 10, 12, 10, 7.99, 8, 10, 12, 8, 10, 13, 10, 10, 10, 11.9, 12, 10],
    (5, 3): [10, 12, 12.5, 12, 10, 12, 10, 7.99, 8, 7, 12, 8, 10, 13, 10, 10, 10, 11.9, 12, 10],
    (6, 4): [11, 11, 12, 11, 10, 11, 9, 9, 8, 9, 10, 9, 11, 10.5, 11, 12, 11, 9, 8, 10],
    (7, 13): [10, 11, 9, 10.5, 9.5, 10, 11, 9, 10, 10, 10, 10, 10, 10, 11.01, 10, 10, 10, 10, 10],
    (7, 17): [10, 11, 9, 10.5, 9.5, 10, 11, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 11.5],
    (8, 8): [11.5, 8.5, 12, 7, 11.01, 8.99, 13, 8, 11, 12, 8, 12, 8, 12, 8, 12, 8, 12, 8, 10],
    (8, 6): [11.5, 8.5, 12, 7, 11.01, 8.99, 13, 8, 11, 12, 8, 12, 8, 12, 8, 12, 8, 12, 8, 10],
}
for (test, k), xs in cases.items():
    print(test, k, pattern(test, xs, k))

# The attribute chart's case of tests 1 to 4 together (k 7, 6, 14).
xs = [8, 9, 10, 11, 12, 14, 9, 11, 9, 11, 9, 11, 9, 11, 9, 11, 9, 11, 9, 11]
for test, k in ((1, 0), (2, 7), (3, 6), (4, 14)):
    print("attribute", test, k, pattern(test, xs, k))
