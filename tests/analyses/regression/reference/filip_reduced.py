# The slopes of NIST Filip's fits of order 10 with one power left out, computed once in 60-digit
# arithmetic (mpmath's LU of the normal equations, exact enough at that precision) on the data
# as nist_polynomials.h holds them, and committed in polynomial_reference_test.cpp.
#   python3 filip_reduced.py
import os
import re

import mpmath as mp

mp.mp.dps = 60
header = open(os.path.join(os.path.dirname(__file__), "..", "nist_polynomials.h")).read()
y, x = (re.findall(r"[-0-9.E+]+", block) for block in re.findall(r"\{([^{}]*)\}", header[header.index('{"Filip"'):])[:2])
x = [mp.mpf(v) for v in x]
y = [mp.mpf(v) for v in y]
assert len(x) == len(y) == 82
for left in range(1, 11):
    powers = [j for j in range(1, 11) if j != left]
    X = mp.matrix([[1] + [xi ** j for j in powers] for xi in x])
    b = mp.lu_solve(X.T * X, X.T * mp.matrix(y))
    print("    {%s}," % ", ".join(mp.nstr(b[i], 12) for i in range(1, 10)))
