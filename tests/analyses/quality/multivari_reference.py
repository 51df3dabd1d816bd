# Reference line means of the multi-vari tests, computed once with pandas 1.5 (Debian 12):
#   /usr/bin/python3 tests/analyses/quality/multivari_reference.py
# Data row g (from 1) of a design's Testing Data Sheet holds 10 + ((37 g) mod 23) / 8, factor 1
# changing slowest and the repeats together; the levels are grouped by pandas, which skips the
# empty cells (NaN) in a mean. A line value of factors k..F is printed against the combination
# row that shows it (combinations numbered with factor 1 changing fastest, shown in the middle
# of their group).
import math
import pandas as pd

def value(g):
    return 10 + ((37 * g) % 23) / 8

def rows(levels, repeats, empty=()):
    F = len(levels)
    n = repeats * math.prod(levels)
    out = []
    for g in range(1, n + 1):
        rec = {}
        for k in range(F):
            run = repeats * math.prod(levels[k + 1:])
            rec[k] = (g - 1) // run % levels[k] + 1
        rec['y'] = float('nan') if g in empty else value(g)
        out.append(rec)
    return pd.DataFrame(out)

def lines(levels, repeats, empty=()):
    df = rows(levels, repeats, empty)
    F = len(levels)
    P = math.prod(levels)
    result = []
    for k in range(1, F + 1):
        w = math.prod(levels[:k - 1])
        means = df.groupby(list(range(k - 1, F)))['y'].mean()
        for first in range(0, P, w):
            c = first + w // 2 + 1  # the row that shows the group's mean
            key = []
            for i in range(k - 1, F):
                h = math.prod(levels[:i])
                key.append((c - 1) // h % levels[i] + 1)
            v = means.loc[tuple(key)] if len(key) > 1 else means.loc[key[0]]
            result.append((c, k, float(v)))
    return result

designs = {
    'worked': ([3, 2], 2, ()),
    'worked_empty5': ([3, 2], 2, (5,)),
    'two_three': ([2, 3], 3, ()),
    'two_two_two': ([2, 2, 2], 1, ()),
    'two_three_two': ([2, 3, 2], 3, ()),
}
for name, (levels, repeats, empty) in designs.items():
    print(name)
    print(',\n'.join('{%d, %d, %.15g}' % t for t in lines(levels, repeats, empty)))
