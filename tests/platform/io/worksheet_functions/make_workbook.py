#!/usr/bin/python3
"""Writes functions.xlsx, a workbook of the worksheet functions by category as xlsxwriter
writes one (the functions added since 2010 under their "_xlfn." names), functions.ods, the
same as LibreOffice Calc saves it (in OpenFormula's names), and expected.tsv, the values Calc
computes for every formula of it; and stored_results.xlsx, formulas of functions no host
computes here with the results their file stores (write_stored_results).

Run once with Debian's packages (python3-xlsxwriter, python3-openpyxl,
libreoffice-calc-nogui); the workbook, the values and the versions that made them
(versions.txt) are committed, so the tests never run these programs:

    /usr/bin/python3 tests/platform/io/worksheet_functions/make_workbook.py

Calc opens the workbook with a profile that recalculates every formula on load and saves it
again as .xlsx; the values are read back from that file's own XML with openpyxl, numbers
with Python's float() (correctly rounded) and written as float.hex(). Each sheet is one
category: its inputs in columns A to F, one formula a row in column H.

Where Calc's answer is not the one the functions' documentation gives (mostly an error value:
Calc writes its own "invalid argument" as #VALUE! where the documented error is #NUM!), the
case is a Doc with the documented value and the reason; expected.tsv keeps Calc's value
beside it.
"""

import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))

# ------------------------------------------------------------------ the cases

class Doc:
    """A case whose expected value is the one the functions' documentation gives, where Calc
    answers otherwise (mostly an error Calc writes as #VALUE! where the documented one is
    another)."""

    def __init__(self, formula, value, why="Calc's error value differs"):
        self.formula, self.value, self.why = formula, value, why


class Arr:
    """An array formula over `rows` x `cols` cells from its row."""

    def __init__(self, formula, rows, cols):
        self.formula, self.rows, self.cols = formula, rows, cols


# Each category: its input cells (address, value; a value starting with "=" is a formula)
# and its formulas, one a row in column H. An entry (formula, rows, cols) is an array
# formula over that many cells from its row.

NUM, NA_, VALUE, DIV0 = "#NUM!", "#N/A", "#VALUE!", "#DIV/0!"
TRUNCATED = "Calc rounds the rank where the documentation cuts it down (0.381 to one digit is 0.3)"
ABSENT = "Calc ranks a number that is not in the list"

STATISTICAL_INPUTS = [
    # A1:A10 and B1:B10: two samples; C1:C6 mixed; D1 an error; D3:D8 two modes; E1:F4 a
    # distribution.
    *[(f"A{i + 1}", v) for i, v in enumerate([2, 4, 4, 5, 7, 9, 11, 4, 13, 6])],
    *[(f"B{i + 1}", v) for i, v in enumerate([3, 1, 6, 8, 2, 9, 12, 5, 7, 10])],
    ("C1", 1), ("C2", "2"), ("C3", True), ("C5", 5), ("C6", "x"),
    ("D1", "=1/0"),
    ("E1", 0), ("E2", 1), ("E3", 2), ("E4", 3),
    ("F1", 0.2), ("F2", 0.3), ("F3", 0.1), ("F4", 0.4),
    ("D3", 1), ("D4", 2), ("D5", 2), ("D6", 3), ("D7", 3), ("D8", 4),
    # The documentation's examples of PERCENTRANK.INC (G1:G10) and PERCENTRANK.EXC (E6:E14).
    *[(f"G{i + 1}", v) for i, v in enumerate([13, 12, 11, 8, 4, 3, 2, 1, 1, 1])],
    *[(f"E{i + 6}", v) for i, v in enumerate([1, 2, 3, 6, 6, 6, 7, 8, 9])],
]

STATISTICAL = [
    "STDEV.S(A1:A10)", "STDEV.P(A1:A10)", "VAR.S(A1:A10)", "VAR.P(A1:A10)",
    Doc("STDEV.S(C1:C6)", 2.8284271247461903, "Calc reads the file's logical as the number 1"), "STDEV.S(5)", "VAR.P(5)", "STDEV.S(A1:A10,D1)",
    "MODE.SNGL(A1:A10)", Doc("MODE.SNGL(1,2,3)", NA_), Arr("MODE.MULT(D3:D8)", 3, 1),
    Arr("MODE.MULT(A1:A10)", 2, 1),
    "PERCENTILE.INC(A1:A10,0.3)", "PERCENTILE.INC(A1:A10,0)", "PERCENTILE.INC(A1:A10,1)",
    Doc("PERCENTILE.INC(A1:A10,1.1)", NUM), "PERCENTILE.EXC(A1:A10,0.3)",
    Doc("PERCENTILE.EXC(A1:A10,0.05)", NUM), "PERCENTILE.EXC(A1:A10,1/11)",
    "PERCENTILE.EXC(A1:A10,10/11)", Doc("PERCENTILE.EXC(A1:A10,0.95)", NUM),
    Doc("PERCENTILE.EXC(A1:A10,0)", NUM),
    "QUARTILE.INC(A1:A10,1)", "QUARTILE.INC(A1:A10,3.7)", Doc("QUARTILE.INC(A1:A10,5)", NUM),
    "QUARTILE.EXC(A1:A10,1)", "QUARTILE.EXC(A1:A10,2)", "QUARTILE.EXC(A1:A10,3)",
    Doc("QUARTILE.EXC(A1:A10,0)", NUM), Doc("QUARTILE.EXC(A1:A10,4)", NUM),
    Doc("QUARTILE.EXC({1,2},1)", NUM),
    "PERCENTRANK(A1:A10,4)", "PERCENTRANK.INC(A1:A10,4)", "PERCENTRANK.INC(A1:A10,8)",
    "PERCENTRANK.INC(A1:A10,8,5)", "PERCENTRANK.INC(A1:A10,2)", "PERCENTRANK.INC(A1:A10,13)",
    Doc("PERCENTRANK.INC(A1:A10,1)", NA_), Doc("PERCENTRANK.INC(A1:A10,14)", NA_),
    Doc("PERCENTRANK.INC(A1:A10,5,0)", NUM),
    Doc("PERCENTRANK.EXC(A1:A10,4)", 0.181, TRUNCATED), Doc("PERCENTRANK.EXC(A1:A10,8)", 0.681, TRUNCATED), "PERCENTRANK.EXC(A1:A10,8,2)",
    "PERCENTRANK.EXC(A1:A10,13)", "PERCENTRANK.INC({1,2,3,4,5,6,7,8,9,10},4)",
    "PERCENTRANK.INC(G1:G10,2)", Doc("PERCENTRANK.INC(G1:G10,4)", 0.555, TRUNCATED),
    Doc("PERCENTRANK.INC(G1:G10,8)", 0.666, TRUNCATED), "PERCENTRANK.INC(G1:G10,5)",
    "PERCENTRANK.EXC(E6:E14,7)", "PERCENTRANK.EXC(E6:E14,5.43)", Doc("PERCENTRANK.EXC(E6:E14,5.43,1)", 0.3, TRUNCATED),
    "RANK.EQ(4,A1:A10)", "RANK.EQ(4,A1:A10,1)", "RANK.AVG(4,A1:A10)", "RANK.AVG(4,A1:A10,1)",
    "RANK.AVG(13,A1:A10)", Doc("RANK.AVG(3,A1:A10)", NA_, ABSENT), Doc("RANK.EQ(3,A1:A10)", NA_, ABSENT),
    "COVARIANCE.P(A1:A10,B1:B10)", "COVARIANCE.S(A1:A10,B1:B10)", Doc("COVARIANCE.S({1},{2})", DIV0),
    Doc("COVARIANCE.S(A1:A10,B1:B9)", NA_),
    "SKEW.P(A1:A10)", "SKEW.P({1,2})", Doc("SKEW.P({2,2,2})", DIV0),
    "FORECAST.LINEAR(5,B1:B10,A1:A10)",
    "PERMUT(10,3)", "PERMUT(10.9,3.2)", Doc("PERMUT(3,4)", NUM), Doc("PERMUT(-1,0)", NUM),
    "PERMUTATIONA(3,2)", "PERMUTATIONA(2,0)", Doc("PERMUTATIONA(-1,2)", NUM),
    "PROB(E1:E4,F1:F4,2)", "PROB(E1:E4,F1:F4,1,3)", "PROB(E1:E4,F1:F4,5)",
    Doc("PROB(E1:E4,{0.2,0.3,0.1,0.5},1)", NUM), "PROB(E1:E4,F1:F3,1)",
    "GAMMA(2.5)", "GAMMA(-1.5)", Doc("GAMMA(0)", NUM), Doc("GAMMA(-2)", NUM), "GAMMA(171.7)",
    "GAUSS(2)", "GAUSS(-0.5)", "GAUSS(1E-10)", "PHI(0.75)", "PHI(-3)",
    # Calc 7.4 has no BINOM.DIST.RANGE: sums of binomial(60, k) 0.75^k 0.25^(60-k) in mpmath.
    Doc("BINOM.DIST.RANGE(60,0.75,48)", 0.08397496742904813, "Calc has no BINOM.DIST.RANGE"),
    Doc("BINOM.DIST.RANGE(60,0.75,45,50)", 0.5236297934718873, "Calc has no BINOM.DIST.RANGE"),
    Doc("BINOM.DIST.RANGE(60,0.75,50,45)", NUM, "Calc has no BINOM.DIST.RANGE"),
    Doc("BINOM.DIST.RANGE(60,1.2,45)", NUM, "Calc has no BINOM.DIST.RANGE"),
    "AVERAGEIFS(A1:A10,B1:B10,\">5\")", "AVERAGEIFS(A1:A10,B1:B10,\">5\",A1:A10,\"<10\")",
    "AVERAGEIFS(A1:A10,B1:B10,\">50\")", "AVERAGEIFS(A1:A10,B1:B9,\">5\")",
    "COUNTIFS(A1:A10,4)", "COUNTIFS(A1:A10,\">4\",B1:B10,\"<9\")", "COUNTIFS(C1:C6,\"\")",
    "COUNTIFS(A1:A10,\"<>4\")", "COUNTIFS(C1:C6,\"x\")",
    "MAXIFS(A1:A10,B1:B10,\"<9\")", "MINIFS(A1:A10,B1:B10,\">5\")", "MAXIFS(A1:A10,B1:B10,\">50\")",
    "MINIFS(A1:A10,B1:B10,\">5\",A1:A10,\">4\")",
    "NORM.DIST(42,40,1.5,TRUE)", "NORM.DIST(42,40,1.5,FALSE)", Doc("NORM.DIST(42,40,0,TRUE)", NUM),
    "NORM.INV(0.908789,40,1.5)", Doc("NORM.INV(0,40,1.5)", NUM), "NORM.S.DIST(1.333333,TRUE)",
    "NORM.S.DIST(1.333333,FALSE)", "NORM.S.DIST(-40,TRUE)", "NORM.S.INV(0.908789)",
    Doc("NORM.S.INV(1)", NUM),
    "LOGNORM.DIST(4,3.5,1.2,TRUE)", "LOGNORM.DIST(4,3.5,1.2,FALSE)", "LOGNORM.INV(0.039084,3.5,1.2)",
    "T.DIST(60,1,TRUE)", "T.DIST(8,3,FALSE)", "T.DIST(-1.5,4,TRUE)", Doc("T.DIST(1.5,0.5,TRUE)", NUM),
    "T.DIST.2T(1.959999998,60)", Doc("T.DIST.2T(-1,60)", NUM), "T.DIST.RT(1.959999998,60)",
    "T.DIST.RT(-1,4)", "T.INV(0.75,2)", "T.INV(0.01,10)", Doc("T.INV(1,2)", NUM),
    "T.INV.2T(0.546449,60)", Doc("T.INV.2T(0,60)", NUM),
    "CHISQ.DIST(0.5,1,TRUE)", "CHISQ.DIST(2,3,FALSE)", Doc("CHISQ.DIST(-1,3,TRUE)", NUM),
    Doc("CHISQ.DIST(2,0.5,TRUE)", NUM), "CHISQ.DIST.RT(18.307,10)", "CHISQ.INV(0.93,1)",
    "CHISQ.INV(0,3)", Doc("CHISQ.INV(1,3)", NUM), "CHISQ.INV.RT(0.050001,10)",
    "CHISQ.TEST({58,35;11,25;10,23},{45.35,47.65;17.56,18.44;16.09,16.91})",
    "F.DIST(15.2069,6,4,TRUE)", "F.DIST(15.2069,6,4,FALSE)", Doc("F.DIST(-1,6,4,TRUE)", NUM),
    "F.DIST.RT(15.2069,6,4)", "F.INV(0.01,6,4)", "F.INV.RT(0.01,6,4)",
    "F.TEST(A1:A10,B1:B10)", "FTEST(A1:A10,B1:B10)", Doc("F.TEST({1},B1:B10)", DIV0),
    Doc("F.TEST({1,1,1},B1:B10)", DIV0),
    "EXPON.DIST(0.2,10,TRUE)", "EXPON.DIST(0.2,10,FALSE)",
    "GAMMA.DIST(10.00001131,9,2,FALSE)", "GAMMA.DIST(10.00001131,9,2,TRUE)", "GAMMA.INV(0.068094,9,2)",
    "GAMMALN.PRECISE(4)", Doc("GAMMALN.PRECISE(0)", NUM),
    "BETA.DIST(2,8,10,TRUE,1,3)", "BETA.DIST(2,8,10,FALSE,1,3)", "BETA.DIST(0.4,2,3,TRUE)",
    "BETA.DIST(0.4,2,3,FALSE)", Doc("BETA.DIST(4,8,10,TRUE,1,3)", NUM), "BETA.INV(0.685470581,8,10,1,3)",
    "BINOM.DIST(6,10,0.5,FALSE)", "BINOM.DIST(6,10,0.5,TRUE)", "BINOM.INV(6,0.5,0.75)",
    Doc("BINOM.INV(6,0.5,1.5)", NUM),
    "NEGBINOM.DIST(10,5,0.25,FALSE)", "NEGBINOM.DIST(10,5,0.25,TRUE)",
    Doc("NEGBINOM.DIST(10,0.5,0.25,TRUE)", NUM),
    "HYPGEOM.DIST(1,4,8,20,TRUE)", "HYPGEOM.DIST(1,4,8,20,FALSE)", Doc("HYPGEOM.DIST(5,4,8,20,TRUE)", NUM),
    "POISSON.DIST(2,5,FALSE)", "POISSON.DIST(2,5,TRUE)",
    "WEIBULL.DIST(105,20,100,TRUE)", "WEIBULL.DIST(105,20,100,FALSE)",
    "CONFIDENCE.NORM(0.05,2.5,50)", "CONFIDENCE.T(0.05,1,50)", "CONFIDENCE.T(0.05,1,1)",
    Doc("CONFIDENCE.T(1,1,50)", NUM),
    "T.TEST(A1:A10,B1:B10,2,1)", "T.TEST(A1:A10,B1:B10,1,2)", "T.TEST(A1:A10,B1:B10,2,3)",
    "Z.TEST(A1:A10,5)", "Z.TEST(A1:A10,5,2)",
    "MEDIAN(A1:A10)", "AVERAGEA(C1:C6)",
]

MATH_INPUTS = [
    *[(f"A{i + 1}", v) for i, v in enumerate([1, 2, 3, 4, 5, 6])],
    *[(f"B{i + 1}", v) for i, v in enumerate([6, 5, 4, 3, 2, 1])],
    ("C1", "a"), ("C2", "b"), ("C3", "a"), ("C4", "c"), ("C5", "a"), ("C6", "b"),
    ("D1", 10), ("D2", "=SUBTOTAL(9,D1)"), ("D3", 20), ("D4", "=1/0"), ("D5", 30),
]

MATH = [
    "ACOSH(1)", "ACOSH(10)", Doc("ACOSH(0.5)", NUM), "ASINH(-2.5)", "ASINH(10)", "ATANH(0.76159416)",
    Doc("ATANH(1)", NUM), "COSH(4)", "SINH(-1)", "TANH(0.5)", "COT(30)", Doc("COT(0)", DIV0), "COTH(2)",
    Doc("COTH(0)", DIV0), "CSC(15)", Doc("CSC(0)", DIV0), "CSCH(1.5)", "SEC(45)", "SECH(0.5)", "ACOT(2)",
    "ACOT(0)", "ACOTH(6)", Doc("ACOTH(0.5)", NUM),
    "CEILING.MATH(24.3,5)", "CEILING.MATH(6.7)", "CEILING.MATH(-8.1,2)", "CEILING.MATH(-5.5,2,-1)",
    "CEILING.MATH(-5.5,-2,1)", "CEILING.MATH(5.5,0)", "FLOOR.MATH(24.3,5)", "FLOOR.MATH(6.7)",
    "FLOOR.MATH(-8.1,2)", "FLOOR.MATH(-5.5,2,-1)", "FLOOR.MATH(5.5,-2)",
    "CEILING.PRECISE(4.3)", "CEILING.PRECISE(-4.3)", "CEILING.PRECISE(4.3,2)", "CEILING.PRECISE(4.3,-2)",
    "CEILING.PRECISE(-4.3,2)", "CEILING.PRECISE(-4.3,-2)", "CEILING.PRECISE(4.3,0)",
    "FLOOR.PRECISE(-3.2,-1)", "FLOOR.PRECISE(3.2,1)", "FLOOR.PRECISE(-3.2,1)", "FLOOR.PRECISE(3.2,-1)",
    "FLOOR.PRECISE(3.2,0)", "FLOOR.PRECISE(3.2)", "ISO.CEILING(4.3)", "ISO.CEILING(-4.3,2)",
    "EVEN(1.5)", "EVEN(3)", "EVEN(2)", "EVEN(-1)", "EVEN(0)", "ODD(1.5)", "ODD(3)", "ODD(2)", "ODD(-1)",
    "ODD(-2)", "ODD(0)",
    "FACTDOUBLE(6)", "FACTDOUBLE(7)", "FACTDOUBLE(0)", Doc("FACTDOUBLE(-2)", NUM), "FACTDOUBLE(7.9)",
    "GCD(5,2)", "GCD(24,36)", "GCD(7,1)", "GCD(5,0)", "GCD(24.9,36)", Doc("GCD(-1,5)", NUM), "GCD(A1:A6)",
    "LCM(5,2)", "LCM(24,36)", "LCM(0,5)", Doc("LCM(-1,5)", NUM), "LCM(A1:A6)",
    "MROUND(10,3)", "MROUND(-10,-3)", "MROUND(1.3,0.2)", Doc("MROUND(5,-2)", NUM,
    "Calc rounds where the number and the multiple have different signs"), "MROUND(5,0)",
    "MROUND(7.5,5)", "MROUND(-7.5,-5)",
    "MULTINOMIAL(2,3,4)", "MULTINOMIAL(A1:A3)", Doc("MULTINOMIAL(-1,2)", NUM), "MULTINOMIAL(1.9,2.9)",
    "QUOTIENT(5,2)", "QUOTIENT(4.5,3.1)", "QUOTIENT(-10,3)", Doc("QUOTIENT(1,0)", DIV0),
    "ROMAN(499)", "ROMAN(499,0)", "ROMAN(499,1)", "ROMAN(499,2)", "ROMAN(499,3)", "ROMAN(499,4)",
    "ROMAN(2013)", "ROMAN(1999,1)", "ROMAN(1999,4)", "ROMAN(0)", "ROMAN(3999)", "ROMAN(4000)",
    "ROMAN(-1)", Doc("ROMAN(45,TRUE)", "XLV", "Calc reads TRUE as form 1, not the classic form 0"),
    Doc("ROMAN(45,FALSE)", "VL", "Calc reads FALSE as form 0, not the most concise form 4"), "ROMAN(999,2)", "ROMAN(95,3)",
    "ARABIC(\"LVII\")", "ARABIC(\"mcmxii\")", "ARABIC(\"\")", "ARABIC(\"ABC\")",
    Doc("ARABIC(\"-MMXI\")", -2011.0, "Calc refuses the leading minus the documentation allows"),
    Doc("ARABIC(\" XI \")", 11.0, "Calc refuses the blanks the documentation ignores"),
    "SERIESSUM(PI()/4,0,2,{1,-0.5,0.041666667,-0.001388889})", "SERIESSUM(2,1,1,A1:A3)",
    "SQRTPI(1)", "SQRTPI(2)", Doc("SQRTPI(-1)", NUM),
    "SUMX2MY2(A1:A6,B1:B6)", "SUMX2PY2(A1:A6,B1:B6)", Doc("SUMX2MY2(A1:A6,B1:B5)", NA_),
    "SUMX2PY2({1,2},{3,4})",
    "SUMIFS(A1:A6,C1:C6,\"a\")", "SUMIFS(A1:A6,C1:C6,\"a\",B1:B6,\">3\")", "SUMIFS(A1:A6,C1:C6,\"z\")",
    "SUMIFS(A1:A6,C1:C5,\"a\")", "SUMIFS(A1:A6,C1:C6,\"?\")", "SUMIFS(B1:B6,A1:A6,\">=\"&A3)",
    "SUBTOTAL(9,A1:A6)", "SUBTOTAL(109,A1:A6)", "SUBTOTAL(1,A1:A6)", "SUBTOTAL(2,C1:C6,A1:A3)",
    "SUBTOTAL(3,C1:C6)", "SUBTOTAL(4,A1:B6)", "SUBTOTAL(5,A1:B6)", "SUBTOTAL(6,A1:A6)",
    "SUBTOTAL(7,A1:A6)", "SUBTOTAL(8,A1:A6)", "SUBTOTAL(10,A1:A6)", "SUBTOTAL(11,A1:A6)",
    "SUBTOTAL(9,D1:D3)", "SUBTOTAL(9,D1:D5)", "SUBTOTAL(12,A1:A6)", "SUBTOTAL(0,A1:A6)",
    "AGGREGATE(9,0,A1:A6)", "AGGREGATE(9,6,D1:D5)", "AGGREGATE(9,4,D1:D3)", "AGGREGATE(1,6,D1:D5)",
    "AGGREGATE(4,6,D1:D5)", "AGGREGATE(14,6,D1:D5,2)", "AGGREGATE(15,6,A1:A6,2)",
    "AGGREGATE(16,0,A1:A6,0.4)", "AGGREGATE(17,0,A1:A6,1)", "AGGREGATE(18,0,A1:A6,0.4)",
    "AGGREGATE(19,0,A1:A6,1)", "AGGREGATE(12,6,D1:D5)", "AGGREGATE(13,0,{1,2,2,3})",
    "AGGREGATE(2,0,D1:D5)", "AGGREGATE(3,6,D1:D5)", "AGGREGATE(7,0,A1:A6)", "AGGREGATE(8,0,A1:A6)",
    "AGGREGATE(10,0,A1:A6)", "AGGREGATE(11,0,A1:A6)", "AGGREGATE(6,0,A1:A6)", "AGGREGATE(5,6,D1:D5)",
    "AGGREGATE(20,0,A1:A6)", "AGGREGATE(9,8,A1:A6)", "AGGREGATE(9,0,D1:D5)",
    Doc("AGGREGATE(14,6,D1:D5,5)", NUM),
    "COMBINA(4,3)", "COMBINA(10,3)", "COMBINA(3,0)", Doc("COMBINA(-1,2)", NUM),
    "BASE(7,2)", "BASE(100,16)", "BASE(15,2,10)", "BASE(35,36)", Doc("BASE(7,1)", NUM), Doc("BASE(-1,2)", NUM),
    "BASE(7.9,2)",
    "DECIMAL(\"FF\",16)", "DECIMAL(\"111\",2)", "DECIMAL(\"zap\",36)", Doc("DECIMAL(\"12\",2)", NUM),
    "DECIMAL(\"ff\",16)", "DECIMAL(\"\",10)",
    Arr("MUNIT(3)", 3, 3),
    "RANDBETWEEN(5,5)", "RANDBETWEEN(5.2,5.9)",
    "SUMPRODUCT((C1:C6=\"a\")*A1:A6)", "SUM(A1:A6)",
]

TEXT_INPUTS = [
    ("A1", "apple pie"), ("A2", "  THIS is  A tEST  "), ("A3", 1234.567), ("A4", -1234.567),
    ("A5", "中文abc"), ("A6", "x"), ("A7", True),
    ("B1", "a"), ("B2", "b"), ("B4", "d"), ("B5", ""), ("B6", 5),
]

TEXT = [
    "CHAR(65)", "CHAR(33)", Doc("CHAR(233)", "é", "Calc reads the code in the system's encoding, not Windows-1252"),
    Doc("CHAR(0)", VALUE), "CHAR(256)", "CHAR(65.9)",
    "CODE(\"A\")", "CODE(\"!\")", "CODE(\"abc\")", Doc("CODE(\"\")", VALUE), "CODE(A3)",
    "CLEAN(CHAR(9)&\"Monthly report\"&CHAR(10))", "CLEAN(\"a\"&CHAR(31)&\"b\"&CHAR(32)&\"c\")",
    "PROPER(\"this is a TITLE\")", "PROPER(\"2-way street\")", "PROPER(\"76BudGet\")",
    "PROPER(\"don't\")", "PROPER(A5)", "PROPER(\"élan vital\")",
    "REPLACE(\"abcdefghijk\",6,5,\"*\")", "REPLACE(\"2009\",3,2,\"10\")", "REPLACE(\"123456\",1,3,\"@\")",
    "REPLACE(\"abc\",5,1,\"z\")", "REPLACE(\"abc\",0,1,\"z\")", "REPLACE(\"abc\",1,-1,\"z\")",
    "REPLACE(A5,2,2,\"-\")",
    "FIXED(1234.567,1)", "FIXED(1234.567,-1)", "FIXED(-1234.567,-1,TRUE)", "FIXED(44.332)",
    "FIXED(0.5,0)", "FIXED(1234567.891,2,FALSE)", "FIXED(-0.004,2)", "FIXED(12,128)",
    "DOLLAR(1234.567,2)", "DOLLAR(1234.567,-2)", "DOLLAR(0.123,4)", "DOLLAR(99.888)",
    Doc("DOLLAR(-1234.567,2)", "($1,234.57)", "Calc writes the negative amount in its locale's form"),
    "LENB(A5)", "LENB(\"abc\")", "LEFTB(A5,2)", "LEFTB(A5,3)", "RIGHTB(A5,4)", "MIDB(A5,3,4)",
    "FINDB(\"a\",A5)", "SEARCHB(\"B\",A5)", "REPLACEB(A5,1,2,\"x\")",
    "ASC(\"ＡＢＣ１２３\")", "ASC(\"abc\")", "JIS(\"abc123\")",
    # Calc 7.4 has no BAHTTEXT: the Thai words as the documentation forms them.
    Doc("BAHTTEXT(1234)", "หนึ่งพันสองร้อยสามสิบสี่บาทถ้วน", "Calc has no BAHTTEXT"),
    Doc("BAHTTEXT(21.25)", "ยี่สิบเอ็ดบาทยี่สิบห้าสตางค์", "Calc has no BAHTTEXT"),
    Doc("BAHTTEXT(0)", "ศูนย์บาทถ้วน", "Calc has no BAHTTEXT"),
    Doc("BAHTTEXT(-11)", "ลบสิบเอ็ดบาทถ้วน", "Calc has no BAHTTEXT"),
    Doc("BAHTTEXT(1000000)", "หนึ่งล้านบาทถ้วน", "Calc has no BAHTTEXT"),
    Doc("BAHTTEXT(101)", "หนึ่งร้อยเอ็ดบาทถ้วน", "Calc has no BAHTTEXT"),
    Doc("BAHTTEXT(0.5)", "ห้าสิบสตางค์", "Calc has no BAHTTEXT"),
    Doc("PHONETIC(A1)", "apple pie", "Calc has no PHONETIC; a cell without furigana gives its text"),
    "CONCAT(\"a\",\"b\",1)", "CONCAT(B1:B6)", "CONCAT(A6:B6,\"-\")", Doc("CONCAT(TRUE,A7)", "TRUETRUE", "Calc reads the file's logical as the number 1"),
    "TEXTJOIN(\"-\",TRUE,B1:B6)", "TEXTJOIN(\"-\",FALSE,B1:B6)", "TEXTJOIN(\", \",TRUE,\"a\",\"\",\"b\")",
    "TEXTJOIN({\"+\",\"=\"},TRUE,1,2,3)", "TEXTJOIN(\"\",TRUE,B1:B2,A6)",
    "UNICHAR(66)", "UNICHAR(32)", "UNICHAR(20013)", Doc("UNICHAR(0)", VALUE), "UNICHAR(128512)",
    "UNICODE(\"B\")", "UNICODE(\"中\")", "UNICODE(\"\")", "UNICODE(\" \")",
    "NUMBERVALUE(\"2.500,27\",\",\",\".\")",
    Doc("NUMBERVALUE(\"3.5%\")", 0.035, "Calc refuses the documentation's example"),
    Doc("NUMBERVALUE(\"\")", 0.0, "Calc refuses the empty text the documentation reads as 0"),
    "NUMBERVALUE(\" 1 000 \",\".\",\" \")", "NUMBERVALUE(\"1,5\",\",\")", "NUMBERVALUE(\"abc\")",
    "NUMBERVALUE(\"12%%\")", "NUMBERVALUE(\"1.2.3\")",
    "LEFT(A5,2)", "TRIM(A2)", "T(A1)", "T(A3)",
]

LOGICAL_INPUTS = [
    ("A1", 5), ("A2", "=NA()"), ("A3", "=1/0"), ("A4", True), ("A5", "x"), ("A6", 0),
    ("B1", 89), ("B2", 2), ("B3", 7),
]

LOGICAL = [
    "IFNA(A2,\"none\")", "IFNA(A1,\"none\")", "IFNA(A3,\"none\")", "IFNA(NA(),)",
    "IFS(B1>90,\"A\",B1>80,\"B\",TRUE,\"F\")", "IFS(B1>90,\"A\")", "IFS(A5,1)", "IFS(FALSE,1,TRUE,A2)",
    "IFS(0,1,2,3)",
    "SWITCH(B2,1,\"one\",2,\"two\",\"other\")", "SWITCH(B3,1,\"one\",2,\"two\",\"other\")",
    "SWITCH(B3,1,\"one\",2,\"two\")", "SWITCH(\"b\",\"A\",1,\"B\",2)", "SWITCH(A2,1,2,3)",
    "SWITCH(3,1,2,3,4,5)",
    "XOR(TRUE,FALSE)", "XOR(TRUE,TRUE)", "XOR(1,1,1)", "XOR(A4,A6,A1)", "XOR(A5)", "XOR(A1:A6)",
    "XOR(3>0,2<9)",
    "IF(A1>3,\"big\",\"small\")", "IFERROR(A3,\"err\")", "AND(A4,A1)",
]

LOOKUP_INPUTS = [
    ("A1", 1), ("A2", 2), ("A3", "=A1+A2"), ("A4", "=SUM(A1:A3)"), ("B1", "text"),
]

LOOKUP = [
    "AREAS(A1:B2)", "AREAS((A1:B2,A4,B1))", "AREAS(A1)",
    "HYPERLINK(\"http://example.com\",\"Example\")", "HYPERLINK(\"http://example.com\")",
    "HYPERLINK(\"#A1\",A1)",
    "FORMULATEXT(A3)", "FORMULATEXT(A4)", "FORMULATEXT(A1)", "FORMULATEXT(C9)",
    "INDEX(A1:A4,3)", "MATCH(2,A1:A4,0)", "VLOOKUP(2,A1:B4,1,FALSE)",
]

DATE_INPUTS = [
    ("A1", "=DATE(2011,1,15)"), ("A2", "=DATE(2011,3,31)"), ("A3", "=DATE(2012,2,29)"),
    ("A4", "=DATE(2008,12,31)"), ("A5", "=DATE(2010,1,1)"), ("A6", "=DATE(2012,1,1)"),
    ("B1", "=DATE(2011,1,17)"), ("B2", "=DATE(2011,1,20)"), ("B3", "=DATE(2011,12,26)"),
]

DATE = [
    "DAYS360(A1,A2)", "DAYS360(DATE(2011,1,30),DATE(2011,12,31))", "DAYS360(DATE(2011,1,30),DATE(2011,12,31),TRUE)",
    "DAYS360(DATE(2011,2,28),DATE(2011,3,31))", "DAYS360(DATE(2011,2,28),DATE(2011,3,31),TRUE)",
    "DAYS360(A3,DATE(2012,3,1))", "DAYS360(A2,A1)", "DAYS360(DATE(2011,1,31),DATE(2011,3,31))",
    "EDATE(A1,1)", "EDATE(A1,-1)", "EDATE(A2,-1)", "EDATE(A3,12)", "EDATE(A1,2.9)",
    Doc("EDATE(-1,1)", NUM, "Calc takes a serial before the calendar's first day"),
    "EOMONTH(A1,1)", "EOMONTH(A1,-3)", "EOMONTH(A3,0)", "EOMONTH(A3,12)", "EOMONTH(A1,0.5)",
    "NETWORKDAYS.INTL(A5,DATE(2010,2,1))", "NETWORKDAYS.INTL(A5,DATE(2010,2,1),7)",
    "NETWORKDAYS.INTL(A5,DATE(2010,2,1),11,B1:B3)", "NETWORKDAYS.INTL(A5,DATE(2010,2,1),\"0010001\")",
    "NETWORKDAYS.INTL(DATE(2006,2,28),DATE(2006,1,31))", Doc("NETWORKDAYS.INTL(A5,A6,8)", NUM),
    "NETWORKDAYS.INTL(A1,B3,1,B1:B3)",
    "WORKDAY(A1,5)", "WORKDAY(A1,5,B1:B3)", "WORKDAY(A1,-5)", "WORKDAY(A1,0)", "WORKDAY(DATE(2011,1,16),0)",
    Doc("WORKDAY.INTL(DATE(2012,1,1),30,0)", NUM), "WORKDAY.INTL(DATE(2012,1,1),90,11)",
    "WORKDAY.INTL(DATE(2012,1,1),30,17)", "WORKDAY.INTL(A1,10,\"0000011\",B1:B3)",
    "WORKDAY.INTL(A1,-10,7)",
    "WEEKNUM(DATE(2012,3,9))", "WEEKNUM(DATE(2012,3,9),2)", "WEEKNUM(DATE(2012,1,1),1)",
    "WEEKNUM(DATE(2012,1,1),2)", "WEEKNUM(DATE(2012,1,1),21)", "WEEKNUM(DATE(2012,12,31),21)",
    "WEEKNUM(DATE(2012,3,9),11)", "WEEKNUM(DATE(2012,3,9),17)", Doc("WEEKNUM(DATE(2012,3,9),3)", NUM),
    "ISOWEEKNUM(DATE(2012,3,9))", "ISOWEEKNUM(DATE(2010,1,1))", "ISOWEEKNUM(DATE(2008,12,29))",
    "YEARFRAC(A5,A6)", "YEARFRAC(A5,A6,1)", "YEARFRAC(A1,A2,0)", "YEARFRAC(A1,A2,1)", "YEARFRAC(A1,A2,2)",
    "YEARFRAC(A1,A2,3)", "YEARFRAC(A1,A2,4)", "YEARFRAC(A2,A1)", "YEARFRAC(A3,DATE(2013,2,28),1)",
    "YEARFRAC(DATE(2011,2,28),A3,0)", "YEARFRAC(A4,A3,1)", Doc("YEARFRAC(A1,A2,5)", NUM),
    "YEARFRAC(DATE(2012,1,1),DATE(2012,12,31),1)", "YEARFRAC(DATE(2011,1,31),DATE(2011,2,28),0)",
    "DAYS(DATE(2021,3,15),DATE(2021,2,1))", "DAYS(A1,A2)", "DAYS(A2,A1)",
    "DATEDIF(A1,A2,\"D\")", "DATEDIF(A4,A3,\"Y\")", "DATEDIF(A4,A3,\"M\")", "DATEDIF(A4,A3,\"MD\")",
    "DATEDIF(A4,A3,\"YM\")", "DATEDIF(A4,A3,\"YD\")", Doc("DATEDIF(A2,A1,\"D\")", NUM),
    Doc("DATEDIF(A1,A2,\"x\")", NUM),
    "DATE(2011,14,1)", "WEEKDAY(A1,2)",
]

INFO_INPUTS = [
    ("A1", 5), ("A2", "text"), ("A3", True), ("A4", "=1/0"), ("A5", "=A1*2"), ("A7", 2.5),
    ("B1", "=NA()"), ("B2", -3),
]

INFO = [
    "ERROR.TYPE(A4)", "ERROR.TYPE(B1)", Doc("ERROR.TYPE(#NULL!)", 1.0, "Calc has no #NULL! of its own"),
    "ERROR.TYPE(#VALUE!)", "ERROR.TYPE(#REF!)", "ERROR.TYPE(#NAME?)", "ERROR.TYPE(#NUM!)", "ERROR.TYPE(A1)",
    "ISEVEN(2)", "ISEVEN(-1)", "ISEVEN(2.5)", "ISEVEN(A2)",
    "ISODD(3)", "ISODD(-2)", "ISODD(3.9)", "ISODD(B2)",
    "ISREF(A1)", "ISREF(A1:B2)", "ISREF(5)", "ISREF(A4)",
    "TYPE(A1)", "TYPE(A2)", Doc("TYPE(A3)", 4.0, "Calc reads a logical of the file as a formula"),
    "TYPE(A4)", "TYPE(A6)", "TYPE({1,2})", "TYPE(A1+1)",
    "ISFORMULA(A5)", "ISFORMULA(A1)", "ISFORMULA(A6)",
    "SHEET()", "SHEET(A1)", "SHEETS()", "SHEETS(A1:B2)",
    "CELL(\"address\",A1)", "CELL(\"row\",A7)", "CELL(\"col\",B2)", "CELL(\"contents\",A5)",
    "CELL(\"type\",A1)", "CELL(\"type\",A2)", "CELL(\"type\",A6)", "CELL(\"prefix\",A2)",
    Doc("CELL(\"prefix\",A1)", "", "Calc writes a text of one NUL character"),
    "CELL(\"protect\",A1)",
    Doc("CELL(\"width\",A1)", 8.0, "the standard width of 8.43 characters, rounded off; Calc measures its own"),
    Doc("CELL(\"format\",A1)", "G", "Calc says F0 for the General format"),
    Doc("CELL(\"format\",A7)", "G", "Calc says F0 for the General format"),
    "CELL(\"xyz\",A1)",
    Doc("INFO(\"numfile\")", 9.0, "the worksheets of the open workbooks; Calc counts the documents"),
    "INFO(\"recalc\")", "INFO(\"xyz\")",
    "ISNUMBER(A1)", "N(A3)", "NA()",
]

DATABASE_INPUTS = [
    ("A1", "Tree"), ("B1", "Height"), ("C1", "Age"), ("D1", "Yield"), ("E1", "Profit"),
    *[(f"{c}{r}", v) for r, row in enumerate([
        ["Apple", 18, 20, 14, 105],
        ["Pear", 12, 12, 10, 96],
        ["Cherry", 13, 14, 9, 105],
        ["Apple", 14, 15, 10, 75],
        ["Pear", 9, 8, 8, 76.8],
        ["Apple", 8, 9, 6, 45],
    ], start=2) for c, v in zip("ABCDE", row)],
    # Criteria: J1:L3 (Tree "=Apple" with 10 < Height < 16, or Tree "=Pear"), N1:N2
    # (Tree "=Apple"), P1:P2 (Height > 100), R1 (Tree with no condition).
    ("J1", "Tree"), ("K1", "Height"), ("L1", "Height"),
    ("J2", "=\"=Apple\""), ("K2", ">10"), ("L2", "<16"),
    ("J3", "=\"=Pear\""),
    ("N1", "Tree"), ("N2", "=\"=Apple\""),
    ("P1", "Height"), ("P2", ">100"),
    ("R1", "Tree"),
]

DATABASE = [
    "DCOUNT(A1:E7,\"Age\",J1:L2)", "DCOUNT(A1:E7,,J1:L2)", "DCOUNTA(A1:E7,\"Profit\",J1:L2)",
    "DMAX(A1:E7,\"Profit\",J1:L3)", "DMIN(A1:E7,\"Profit\",J1:L2)", "DAVERAGE(A1:E7,\"Yield\",J1:L2)",
    "DAVERAGE(A1:E7,3,A1:E7)", "DGET(A1:E7,\"Yield\",J1:L2)", Doc("DGET(A1:E7,\"Yield\",N1:N2)", NUM),
    "DGET(A1:E7,\"Yield\",P1:P2)", "DPRODUCT(A1:E7,\"Yield\",J1:L2)", "DSTDEV(A1:E7,\"Yield\",N1:N2)",
    "DSTDEVP(A1:E7,\"Yield\",N1:N2)", "DVAR(A1:E7,\"Yield\",N1:N2)", "DVARP(A1:E7,\"Yield\",N1:N2)",
    "DSUM(A1:E7,\"Profit\",N1:N2)", "DSUM(A1:E7,\"Profit\",J1:L3)", "DSUM(A1:E7,5,R1:R2)",
    "DSUM(A1:E7,\"Weight\",N1:N2)", "DSUM(A1:E7,7,N1:N2)", "DAVERAGE(A1:E7,\"Yield\",P1:P2)",
    "DCOUNTA(A1:E7,\"tree\",N1:N2)",
]

ENGINEERING_INPUTS = [("A1", 100), ("A2", "1010")]

# Units whose sizes are defined exactly (the international pound and foot, the standard
# gravity and atmosphere, the international table calorie): the documented factors, where
# Calc still uses older measured ones.
LBM = 0.45359237
LBF = LBM * 9.80665

ENGINEERING = [
    "DEC2BIN(9)", "DEC2BIN(9,4)", "DEC2BIN(-100)", Doc("DEC2BIN(512)", NUM), Doc("DEC2BIN(9,3)", NUM),
    "DEC2BIN(9.9)", "DEC2BIN(-512)", "DEC2OCT(58,3)", "DEC2OCT(-100)", "DEC2HEX(100,4)", "DEC2HEX(-54)",
    "DEC2HEX(28)", Doc("DEC2HEX(64,1)", NUM), Doc("DEC2HEX(549755813888)", NUM), "DEC2HEX(-549755813888)",
    "BIN2DEC(1100100)", "BIN2DEC(1111111111)", "BIN2DEC(A2)", Doc("BIN2DEC(\"12\")", NUM),
    Doc("BIN2DEC(\"11111111111\")", NUM),
    "BIN2HEX(11111011,4)", "BIN2HEX(1110)", "BIN2HEX(1111111111)", "BIN2OCT(1001,3)", "BIN2OCT(1111111111)",
    "HEX2BIN(\"F\",8)", "HEX2BIN(\"B7\")", "HEX2BIN(\"FFFFFFFFFF\")", Doc("HEX2BIN(\"200\")", NUM),
    "HEX2DEC(\"A5\")", "HEX2DEC(\"FFFFFFFF5B\")", "HEX2DEC(\"3DA408B9\")", Doc("HEX2DEC(\"g\")", NUM),
    "HEX2OCT(\"F\",3)", "HEX2OCT(\"3B4E\")", "HEX2OCT(\"FFFFFFFF00\")",
    "OCT2BIN(3,3)", "OCT2BIN(7777777000)", "OCT2DEC(54)", "OCT2DEC(7777777533)", "OCT2HEX(100,4)",
    "OCT2HEX(7777777533)", Doc("OCT2DEC(8)", NUM),
    Doc("CONVERT(1,\"lbm\",\"kg\")", LBM, "Calc's pound is an older measurement"),
    "CONVERT(68,\"F\",\"C\")", Doc("CONVERT(2.5,\"ft\",\"sec\")", NA_),
    "CONVERT(CONVERT(100,\"ft\",\"m\"),\"ft\",\"m\")", "CONVERT(1,\"in\",\"cm\")", "CONVERT(1,\"mi\",\"km\")",
    "CONVERT(1,\"yd\",\"m\")", "CONVERT(100,\"C\",\"K\")",
    Doc("CONVERT(1,\"atm\",\"Pa\")", 101325.0, "Calc's atmosphere is an older measurement"),
    Doc("CONVERT(1,\"psi\",\"kPa\")", LBF / 0.0254 ** 2 / 1000, "Calc's pound is an older measurement"),
    "CONVERT(1,\"gal\",\"l\")", "CONVERT(1,\"hr\",\"mn\")", "CONVERT(1,\"day\",\"sec\")",
    Doc("CONVERT(1,\"lbf\",\"N\")", LBF, "Calc's pound is an older measurement"),
    Doc("CONVERT(1,\"HP\",\"W\")", 550 * 0.3048 * LBF, "Calc's pound is an older measurement"),
    Doc("CONVERT(1,\"cal\",\"J\")", 4.1868, "Calc's calorie is an older measurement"),
    Doc("CONVERT(1,\"ozm\",\"g\")", LBM * 1000 / 16, "Calc's pound is an older measurement"),
    "CONVERT(1,\"kg\",\"g\")", "CONVERT(1,\"mg\",\"g\")", "CONVERT(1,\"um\",\"m\")",
    "CONVERT(1,\"ft2\",\"m2\")", "CONVERT(1,\"ft3\",\"l\")", "CONVERT(1,\"Nmi\",\"m\")",
    "CONVERT(1,\"kn\",\"m/h\")", "CONVERT(1,\"mph\",\"m/s\")", "CONVERT(1,\"byte\",\"bit\")",
    "CONVERT(1,\"kibyte\",\"byte\")", "CONVERT(1,\"T\",\"ga\")",
    "CONVERT(1,\"Wh\",\"J\")", "CONVERT(1,\"dyn\",\"N\")", "CONVERT(1,\"ang\",\"m\")", "CONVERT(1,\"ha\",\"m2\")",
    "CONVERT(1,\"cup\",\"oz\")", "CONVERT(1,\"tsp\",\"ml\")", "CONVERT(1,\"Rank\",\"K\")",
    "CONVERT(1,\"Reau\",\"C\")",
    Doc("CONVERT(1,\"stone\",\"lbm\")", 14.0, "Calc's pound is an older measurement"),
    Doc("CONVERT(1,\"ton\",\"kg\")", 2000 * LBM, "Calc's pound is an older measurement"),
    Doc("CONVERT(1,\"xyz\",\"m\")", NA_), Doc("CONVERT(1,\"m\",\"kg\")", NA_), "CONVERT(1,\"km\",\"mm\")",
    Doc("CONVERT(1,\"Pa\",\"atm\")", 1 / 101325.0, "Calc's atmosphere is an older measurement"),
    "DELTA(5,4)", "DELTA(5,5)", "DELTA(0.5,0)", "DELTA(5)", "GESTEP(5,4)", "GESTEP(5,5)", "GESTEP(-4,-5)",
    "GESTEP(-1)",
    "ERF(0.74500)", "ERF(1)", "ERF(0,1)", "ERF(1,0)", "ERF(-1)", "ERFC(1)", "ERFC(-1)", "ERFC(10)",
    "ERF.PRECISE(0.745)", "ERF.PRECISE(1)", "ERFC.PRECISE(1)", "ERFC.PRECISE(-3)",
]

CATEGORIES = [
    ("Statistical", STATISTICAL_INPUTS, STATISTICAL),
    ("Math", MATH_INPUTS, MATH),
    ("Text", TEXT_INPUTS, TEXT),
    ("Logical", LOGICAL_INPUTS, LOGICAL),
    ("Lookup", LOOKUP_INPUTS, LOOKUP),
    ("Date", DATE_INPUTS, DATE),
    ("Information", INFO_INPUTS, INFO),
    ("Database", DATABASE_INPUTS, DATABASE),
    ("Engineering", ENGINEERING_INPUTS, ENGINEERING),
]

# ------------------------------------------------------------------ writing


def cases(formulas):
    """(formula, rows, cols, documented or None) for each case of a category."""
    for case in formulas:
        if isinstance(case, Arr):
            yield case.formula, case.rows, case.cols, None
        elif isinstance(case, Doc):
            yield case.formula, 1, 1, case
        else:
            yield case, 1, 1, None


def write_workbook(path):
    import xlsxwriter
    wb = xlsxwriter.Workbook(path, {"use_future_functions": True})
    wb.set_properties({"created": datetime.datetime(2024, 1, 1)})  # the same file each run
    for name, inputs, formulas in CATEGORIES:
        ws = wb.add_worksheet(name)
        for cell, value in inputs:
            if isinstance(value, str) and value.startswith("="):
                ws.write_formula(cell, value)
            elif isinstance(value, bool):
                ws.write_boolean(cell, value)
            elif isinstance(value, str):
                ws.write_string(cell, value)
            else:
                ws.write_number(cell, value)
        row = 0
        for f, rows, cols, _ in cases(formulas):
            if rows > 1 or cols > 1:
                ws.write_array_formula(row, 7, row + rows - 1, 7 + cols - 1, "{=" + f + "}")
            else:
                ws.write_formula(row, 7, "=" + f)
            row += rows
    wb.close()


def write_stored_results(path):
    """A workbook whose formulas call functions no host computes here (a macro add-in's
    _xludf. functions, a later version's XLOOKUP), each with the result its file stores."""
    import xlsxwriter
    wb = xlsxwriter.Workbook(path)
    wb.set_properties({"created": datetime.datetime(2024, 1, 1)})
    ws = wb.add_worksheet("Data")
    ws.write_number("A1", 3)
    ws.write_number("A2", 4)
    ws.write_formula("B1", "=_xludf.MyFunc(A1)", None, 42)
    ws.write_formula("B2", "=_xludf.MyFunc(A2)", None, 43)
    ws.write_formula("C1", "=B1*2", None, 0)  # a stale result: the host computes it
    ws.write_formula("D1", "=_xlfn.XLOOKUP(A1,A1:A2,A1:A2)", None, 3)
    ws.write_formula("E1", "=_xludf.MyFunc(A5)", None, "text")
    ws.write_array_formula("F1:F2", "{=_xludf.Pair(A1:A2)}", None, 7)
    ws.write_formula("G1", "=SUM(A1:A2)+_xludf.MyFunc(A1)", None, 49)
    ws.write_formula("H1", "=_xludf.MyFunc(NOW())", None, 5)
    wb.close()
    # xlsxwriter stores one value for an array formula: the second cell's is set by hand.
    with zipfile.ZipFile(path) as z:
        parts = {n: z.read(n) for n in z.namelist()}
    sheet = parts["xl/worksheets/sheet1.xml"].decode()
    sheet = sheet.replace('<c r="F2"><v>0</v></c>', '<c r="F2"><v>8</v></c>')
    parts["xl/worksheets/sheet1.xml"] = sheet.encode()
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for n, data in parts.items():
            z.writestr(zipfile.ZipInfo(n, date_time=(2024, 1, 1, 0, 0, 0)), data)


def calc_profile(work):
    user = os.path.join(work, "profile", "user")
    os.makedirs(user, exist_ok=True)
    with open(os.path.join(user, "registrymodifications.xcu"), "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<oor:items xmlns:oor="http://openoffice.org/2001/registry" '
                'xmlns:xs="http://www.w3.org/2001/XMLSchema" '
                'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n'
                '<item oor:path="/org.openoffice.Office.Calc/Formula/Load">'
                '<prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>\n'
                '</oor:items>\n')
    return "file://" + os.path.join(work, "profile")


def typed(value):
    """(kind, text) of a value as expected.tsv writes it."""
    if isinstance(value, bool):
        return "b", "TRUE" if value else "FALSE"
    if isinstance(value, (int, float)):
        return "n", float(value).hex()
    if isinstance(value, str) and value.startswith("#"):
        return "e", value
    return "s", value


def calc_values(source):
    """The values Calc computes for every formula cell of `source`: {(sheet, cell): (kind, text)}."""
    import openpyxl
    from openpyxl.utils.datetime import to_excel
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "out")
        os.makedirs(out)
        src = os.path.join(work, "in.xlsx")
        shutil.copy(source, src)
        subprocess.run(["soffice", "-env:UserInstallation=" + calc_profile(work), "--headless",
                        "--norestore", "--convert-to", "xlsx", "--outdir", out, src],
                       check=True, stdout=subprocess.DEVNULL)
        wb = openpyxl.load_workbook(os.path.join(out, "in.xlsx"), data_only=True)
        values = {}
        for ws in wb.worksheets:
            for row in ws.iter_rows():
                for c in row:
                    v = c.value
                    if v is None:
                        values[(ws.title, c.coordinate)] = ("s", "")  # a formula's empty text
                    elif c.data_type == "e":
                        values[(ws.title, c.coordinate)] = ("e", v)
                    elif hasattr(v, "year"):  # a number Calc formatted as a date
                        values[(ws.title, c.coordinate)] = ("n", float(to_excel(v)).hex())
                    else:
                        values[(ws.title, c.coordinate)] = typed(v)
        return values


def calc_ods(source, target):
    """The workbook as Calc saves it in OpenDocument form, its formulas in OpenFormula names."""
    with tempfile.TemporaryDirectory() as work:
        src = os.path.join(work, "functions.xlsx")
        shutil.copy(source, src)
        subprocess.run(["soffice", "-env:UserInstallation=" + calc_profile(work), "--headless",
                        "--norestore", "--convert-to", "ods", "--outdir", work, src],
                       check=True, stdout=subprocess.DEVNULL)
        shutil.copy(os.path.join(work, "functions.ods"), target)


def escape(s):
    return s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def main():
    write_stored_results(os.path.join(HERE, "stored_results.xlsx"))
    book = os.path.join(HERE, "functions.xlsx")
    write_workbook(book)
    calc_ods(book, os.path.join(HERE, "functions.ods"))
    values = calc_values(book)
    lines = ["# sheet\tcell\tformula as typed\tkind (n s b e)\tvalue (numbers as float.hex()): what "
             "LibreOffice Calc computes, or where a case says so the documented value\t"
             "for those, Calc's value and why it is not taken"]
    for name, _, formulas in CATEGORIES:
        row = 0
        for f, rows, cols, doc in cases(formulas):
            for r in range(rows):
                for c in range(cols):
                    cell = "%s%d" % (chr(ord("H") + c), row + r + 1)
                    kind, value = values[(name, cell)]
                    note = ""
                    if doc:
                        note = "Calc: %s %s; %s" % (kind, value, doc.why)
                        kind, value = typed(doc.value)
                        if (kind, value) == values[(name, cell)]:
                            sys.exit("%s!%s: Calc gives the documented value; drop the Doc" % (name, cell))
                    text = "=" + f if r == 0 and c == 0 else ""
                    lines.append("\t".join([name, cell, escape(text), kind, escape(value), escape(note)]))
            row += rows
    with open(os.path.join(HERE, "expected.tsv"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    versions = subprocess.run(["dpkg-query", "-W", "-f", "${Package} ${Version}\n", "libreoffice-calc-nogui",
                               "python3", "python3-openpyxl", "python3-xlsxwriter"],
                              capture_output=True, text=True).stdout
    with open(os.path.join(HERE, "versions.txt"), "w") as out:
        out.write("# The Debian packages that wrote functions.xlsx, functions.ods and expected.tsv (make_workbook.py).\n")
        out.write(versions)


if __name__ == "__main__":
    sys.exit(main())
