# Data and expected limits of att_chart_test.cpp, from the textbook formulas of the p, np, u and
# c charts (Montgomery, Introduction to Statistical Quality Control, ch. 7), written here apart
# from the report's formulas: Rscript attribute_charts.R
#   p:  p̄ = Σd/Σn,  limits p̄ ± 3 sqrt(p̄(1-p̄)/n)   (n the subgroup's, or n̄ when fixed)
#   np: np̄ ± 3 sqrt(np̄(1-p̄))
#   u:  ū = Σc/Σn,  limits ū ± 3 sqrt(ū/n)
#   c:  c̄ ± 3 sqrt(c̄)
# A lower limit below 0 is 0. The 0.75 rule: the limits are fixed (n̄) when min(n)/max(n) >= 0.75.
set.seed(20261217)
m <- 25
show <- function(name, x) cat(name, " = ", paste(format(x, digits = 17), collapse = ", "), "\n", sep = "")

limits_p <- function(d, n) {
  pbar <- sum(d) / sum(n)
  fixed <- min(n) / max(n) >= 0.75
  nn <- if (fixed) rep(mean(n), length(n)) else n
  s <- 3 * sqrt(pbar * (1 - pbar) / nn)
  list(centre = pbar, fixed = fixed, lcl = pmax(0, pbar - s), ucl = pbar + s)
}
limits_u <- function(c, n) {
  ubar <- sum(c) / sum(n)
  fixed <- min(n) / max(n) >= 0.75
  nn <- if (fixed) rep(mean(n), length(n)) else n
  s <- 3 * sqrt(ubar / nn)
  list(centre = ubar, fixed = fixed, lcl = pmax(0, ubar - s), ucl = ubar + s)
}

cat("# p chart, two count series, sample sizes 60 to 100 (variable limits)\n")
n1 <- sample(60:100, m, replace = TRUE); n1[3] <- 60; n1[7] <- 100
a1 <- rbinom(m, n1, 0.05); b1 <- rbinom(m, n1, 0.03)
show("n", n1); show("x1", a1); show("x2", b1)
l <- limits_p(a1 + b1, n1); show("pbar", l$centre); cat("fixed", l$fixed, "\n"); show("lcl", l$lcl); show("ucl", l$ucl)
show("p", (a1 + b1) / n1)

cat("# p chart, sample sizes 80 to 100 (fixed limits)\n")
n2 <- sample(80:100, m, replace = TRUE); n2[2] <- 80; n2[9] <- 100
a2 <- rbinom(m, n2, 0.06); b2 <- rbinom(m, n2, 0.04)
show("n", n2); show("x1", a2); show("x2", b2)
l <- limits_p(a2 + b2, n2); show("pbar", l$centre); cat("fixed", l$fixed, "\n"); show("lcl", l$lcl[1]); show("ucl", l$ucl[1])

cat("# np chart, one series, n = 50\n")
d3 <- rbinom(m, 50, 0.1)
show("x1", d3)
pbar <- sum(d3) / (50 * m); npbar <- mean(d3); s <- 3 * sqrt(npbar * (1 - pbar))
show("npbar", npbar); show("pbar", pbar); show("lcl", max(0, npbar - s)); show("ucl", npbar + s)

cat("# u chart, three series, units 5 to 10 (variable limits)\n")
n4 <- sample(5:10, m, replace = TRUE); n4[1] <- 5; n4[2] <- 10
a4 <- rpois(m, 0.8 * n4); b4 <- rpois(m, 0.5 * n4); c4 <- rpois(m, 0.3 * n4)
show("n", n4); show("x1", a4); show("x2", b4); show("x3", c4)
l <- limits_u(a4 + b4 + c4, n4); show("ubar", l$centre); cat("fixed", l$fixed, "\n"); show("lcl", l$lcl); show("ucl", l$ucl)

cat("# c chart, one series\n")
d5 <- rpois(m, 6)
show("x1", d5)
cbar <- mean(d5); show("cbar", cbar); show("lcl", max(0, cbar - 3 * sqrt(cbar))); show("ucl", cbar + 3 * sqrt(cbar))

cat("# p chart of the np data with the fixed sample size 50\n")
pbar <- sum(d3) / (50 * m); s <- 3 * sqrt(pbar * (1 - pbar) / 50)
show("pbar", pbar); show("lcl", max(0, pbar - s)); show("ucl", pbar + s)
