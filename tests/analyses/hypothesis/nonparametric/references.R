# The sign and one-sample median tests' reference values, computed once with R 4.2 (Debian 12's
# r-base-core): Rscript references.R, then copy what it prints into the tests.
# Sign test: pairs A, B; the smaller sign count r among the n untied pairs, binom.test's
# two-sided p value (which is at most the level exactly when r is at most the tabled value).
a <- c(12.1, 13.4, 11.8, 14.2, 12.9, 13.7, 12.5, 14.8, 13.1, 12.2, 13.9, 14.5, 13.3, 12.6)
b <- c(11.5, 13.4, 12.0, 13.1, 12.1, 12.8, 12.7, 13.6, 12.4, 11.9, 13.0, 13.8, 12.9, 12.2)
d <- a - b
r <- min(sum(d > 0), sum(d < 0)); n <- sum(d != 0)
cat("SIGN", sum(d > 0), sum(d < 0), n, binom.test(r, n, 0.5)$p.value, "\n")
# One-sample median: r about m0 and the exact binomial p values; k of the interval, the largest
# k with P(B <= k - 1) <= alpha/2 (two-sided) or alpha (one-sided), and the interval's ends.
x <- c(4.8, 5.3, 6.1, 4.2, 5.9, 6.8, 5.5, 7.2, 6.4, 5.0, 6.6, 7.9, 5.7, 6.2, 4.6, 6.9, 7.4, 5.2, 6.0, 8.3)
m0 <- 5.0
above <- sum(x > m0); below <- sum(x < m0); np <- sum(x != m0)
cat("MED1", above, below, np,
    binom.test(min(above, below), np, 0.5)$p.value,
    binom.test(below, np, 0.5, alternative = "less")$p.value, "\n")
n <- length(x); s <- sort(x)
kd <- max(which(pbinom(0:(n - 1), n, 0.5) <= 0.025))  # k - 1 = index - 1
ks <- max(which(pbinom(0:(n - 1), n, 0.5) <= 0.05))
cat("MEDK", kd, ks, s[kd], s[n + 1 - kd], s[ks], s[n + 1 - ks], "\n")
# The one-sided critical value of r, the largest r with P(B <= r) < alpha.
cat("CRIT", qbinom(0.05, np, 0.5) - 1, qbinom(0.01, np, 0.5) - 1, "\n")
