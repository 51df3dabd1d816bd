# The reference values of the family's test at an offset: readings of about 1E6 with three
# decimals, the offset removed before the fit (R 4.x, anova(lm(...)), sequential sums of
# squares; nested terms as A/B and A/B/C). Run once: Rscript offset_reference.R
set.seed(88)
show <- function(name, v) cat(name, "=", paste(sprintf("%.3f", v), collapse = ", "), "\n")
pr <- function(t) print(format(as.data.frame(t), digits = 17))
# Two factors nested, a = b = r = 3
a <- 3; b <- 3; r <- 3
A <- factor(rep(1:a, each = b * r)); B <- factor(rep(rep(1:b, each = r), a))
v <- round(5 + c(0, 0.4, 0.9)[A] + 0.3 * rnorm(a * b)[as.integer(A) * 0 + (as.integer(A) - 1) * b + as.integer(B)] + rnorm(a * b * r, sd = 0.25), 3)
show("nested2", v)
t <- anova(lm(v ~ A / B)); pr(t)
cat("F(A) over B:", sprintf("%.17g", t[1, 3] / t[2, 3]), "\n")
# Three factors crossed, a = 2, b = 3, c = 2, r = 2
a <- 2; b <- 3; c <- 2; r <- 2
A <- factor(rep(1:a, each = b * c * r)); B <- factor(rep(rep(1:b, each = c * r), a)); C <- factor(rep(rep(1:c, each = r), a * b))
v <- round(5 + 0.5 * (A == 2) + c(0, 0.2, 0.6)[B] - 0.3 * (C == 2) + 0.25 * (A == 2) * (B == 3) + rnorm(a * b * c * r, sd = 0.2), 3)
show("crossed3", v)
pr(anova(lm(v ~ A * B * C)))
# Three factors nested, a = 2, b = 2, c = 2, r = 3
a <- 2; b <- 2; c <- 2; r <- 3
A <- factor(rep(1:a, each = b * c * r)); B <- factor(rep(rep(1:b, each = c * r), a)); C <- factor(rep(rep(1:c, each = r), a * b))
cellB <- rnorm(a * b, sd = 0.4); cellC <- rnorm(a * b * c, sd = 0.2)
v <- round(5 + 0.8 * (A == 2) + cellB[(as.integer(A) - 1) * b + as.integer(B)] + cellC[((as.integer(A) - 1) * b + as.integer(B) - 1) * c + as.integer(C)] + rnorm(a * b * c * r, sd = 0.15), 3)
show("nested3", v)
t <- anova(lm(v ~ A / B / C)); pr(t)
cat("F(A) over B:", sprintf("%.17g", t[1, 3] / t[2, 3]), " F(B) over C:", sprintf("%.17g", t[2, 3] / t[3, 3]), "\n")
