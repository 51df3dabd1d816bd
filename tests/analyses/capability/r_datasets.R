# The R values of r_datasets_test.cpp: Rscript r_datasets.R (R 4, base and stats only).
# 1. quakes$mag[1:100] as 20 subgroups of 5 with four readings taken out (rows 3, 7 and 12):
#    the within estimators of unequal subgroups, each range and standard deviation made unbiased
#    by the constant of its own size and weighted (d2^2/d3^2, c4^2/(1 - c4^2)), the pooled
#    deviation over c4(d + 1); LSL 3.5, USL 6, sigma within the pooled one.
# 2. Nile, Box-Cox lambda 0.5 (x^0.5), LSL 500, USL 1300, target 900, sigma within by the mean
#    moving range over d2(2); Cpm with sigma about the target, sqrt(sum((y - T)^2) / (N - 1)).
options(digits = 15)
d2f <- function(n) integrate(function(w) 1 - ptukey(w, n, Inf), 0, Inf, rel.tol = 1e-13)$value
d3f <- function(n) { a <- d2f(n); sqrt(2 * integrate(function(w) w * (1 - ptukey(w, n, Inf)), 0, Inf, rel.tol = 1e-13)$value - a^2) }
c4f <- function(n) sqrt(2 / (n - 1)) * exp(lgamma(n / 2) - lgamma((n - 1) / 2))
m <- matrix(quakes$mag[1:100], ncol = 5, byrow = TRUE)
m[3, 3] <- NA; m[7, 5] <- NA; m[7, 2] <- NA; m[12, 1] <- NA
n <- rowSums(!is.na(m)); R <- apply(m, 1, function(r) diff(range(r, na.rm = TRUE))); S <- apply(m, 1, sd, na.rm = TRUE)
f <- sapply(n, d2f)^2 / sapply(n, d3f)^2; h <- sapply(n, c4f)^2 / (1 - sapply(n, c4f)^2)
sR <- sum(f * R / sapply(n, d2f)) / sum(f); sS <- sum(h * S / sapply(n, c4f)) / sum(h)
d <- sum(n - 1); sp <- sqrt(sum((n - 1) * S^2) / d) / c4f(d + 1)
x <- na.omit(as.vector(m)); mu <- mean(x); so <- sd(x); L <- 3.5; U <- 6
print(c(sR, sS, sp, so, (U - L) / (6 * sp), min(mu - L, U - mu) / (3 * sp), (U - L) / (6 * so), min(mu - L, U - mu) / (3 * so),
        1e6 * pnorm((L - mu) / sp), 1e6 * pnorm((mu - U) / sp)))
y <- sqrt(as.numeric(Nile)); L <- sqrt(500); U <- sqrt(1300); T <- sqrt(900)
sw <- mean(abs(diff(y))) / d2f(2); mu <- mean(y); so <- sd(y)
print(c(sw, so, (U - L) / (6 * sw), min(mu - L, U - mu) / (3 * sw), (U - L) / (6 * so), min(mu - L, U - mu) / (3 * so),
        1e6 * pnorm((L - mu) / sw), 1e6 * pnorm((mu - U) / sw), (U - L) / (6 * sqrt(sum((y - T)^2) / (length(y) - 1)))))
