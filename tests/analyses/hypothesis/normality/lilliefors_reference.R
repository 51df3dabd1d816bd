# Reference values of the Kolmogorov-Smirnov normality tests (kolmogorov_smirnov_test.cpp), R 4.2
# with nortest 1.0-4 (Debian r-cran-nortest). The mean and deviation are the sample's, so the
# test is Lilliefors': lillie.test gives D and its p value (Dallal and Wilkinson's approximation,
# Stephens' polynomials above 0.1). The critical value at a level is the D at which that p value
# reaches the level: lillie.test's own statements of its p value from D, solved by uniroot.
library(nortest)
statements <- as.list(body(lillie.test))
pstatements <- statements[10:(length(statements) - 3)]  # from "if (n <= 100)" to the p value
pvalue <- function(K, n) { e <- environment(); for (s in pstatements) eval(s, e); pvalue }
critical <- function(n, level) uniroot(function(K) pvalue(K, n) - level, c(1e-6, 1), tol = 1e-15)$root
levels <- c(0.2, 0.15, 0.1, 0.05, 0.01)
for (n in c(5, 10, 15, 20, 35, 36, 70, 250))
  cat(n, sprintf("%.12f", sapply(levels, function(a) critical(n, a))), "\n")
s1 <- c(9.87, 10.12, 10.03, 9.95, 10.21, 9.78, 10.05, 10.33, 9.91, 10.08,
        9.99, 10.15, 9.84, 10.27, 10.01, 9.93, 10.11, 9.88, 10.19, 10.02)
s2 <- c(0.12, 0.35, 0.08, 1.9, 0.44, 0.27, 3.1, 0.61, 0.19, 0.93, 0.05, 2.4, 0.31, 0.72, 0.15)
ties <- c(1, 2, 2, 3, 3, 3, 4, 5, 5, 6)
for (x in list(s1, s2, ties, precip)) { t <- lillie.test(x); cat(length(x), sprintf("%.15g", c(t$statistic, t$p.value)), "\n") }
cat(sprintf("%.1f", precip), sep = ", "); cat("\n")
# A sanity check of the approximation, not a reference: the simulated 0.95 point of D for 70 values.
set.seed(1); d <- replicate(20000, { x <- rnorm(70); lillie.test(x)$statistic }); cat("simulated", quantile(d, 0.95), "\n")
