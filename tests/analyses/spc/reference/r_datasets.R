# The R values of r_datasets_test.cpp: Rscript r_datasets.R (R 4, base and stats only).
# Order printed: X-bar-R of faithful$waiting, X-bar-S of trees$Height, I-MR of Nile (sigma, LCL,
# CL, UCL, then LCL, CL, UCL of the dispersion chart); EWMA, CuSum and V-mask of LakeHuron;
# the p chart of esoph and the u chart of warpbreaks.
options(digits=15)
d2f <- function(n) integrate(function(w) 1 - ptukey(w, n, Inf), 0, Inf, rel.tol=1e-13)$value
d3f <- function(n) { a <- d2f(n); sqrt(2 * integrate(function(w) w * (1 - ptukey(w, n, Inf)), 0, Inf, rel.tol=1e-13)$value - a^2) }
c4f <- function(n) sqrt(2 / (n - 1)) * exp(lgamma(n / 2) - lgamma((n - 1) / 2))
xr <- function(m) { n <- ncol(m); R <- apply(m, 1, function(r) diff(range(r))); s <- mean(R) / d2f(n); g <- mean(m)
  c(s, g - 3 * s / sqrt(n), g, g + 3 * s / sqrt(n), max(0, mean(R) - 3 * d3f(n) * s), mean(R), mean(R) + 3 * d3f(n) * s) }
xs <- function(m) { n <- ncol(m); S <- apply(m, 1, sd); c4 <- c4f(n); s <- mean(S) / c4; g <- mean(m); w <- 3 * s * sqrt(1 - c4^2)
  c(s, g - 3 * s / sqrt(n), g, g + 3 * s / sqrt(n), max(0, mean(S) - w), mean(S), mean(S) + w) }
imr <- function(x) { mr <- abs(diff(x)); s <- mean(mr) / d2f(2); m <- mean(x)
  c(s, m - 3 * s, m, m + 3 * s, 0, mean(mr), mean(mr) + 3 * d3f(2) * s) }
print(xr(matrix(faithful$waiting[1:200], ncol = 10, byrow = TRUE)))
print(xs(matrix(trees$Height[1:30], ncol = 2, byrow = TRUE)))
print(imr(as.numeric(Nile)))
x <- as.numeric(LakeHuron); s <- mean(abs(diff(x))) / d2f(2); m <- mean(x); l <- 0.2
z <- stats::filter(l * x, 1 - l, method = "recursive", init = m); i <- seq_along(x)
w <- 3 * s * sqrt(l / (2 - l) * (1 - (1 - l)^(2 * i)))
print(s); print(cbind(z, m - w, m + w)[c(1, 2, 98), ]); print(sum(z > m + w | z < m - w))
cp <- 0; cm <- 0; sig <- 0; for (j in i) { cp <- max(0, x[j] - (579 + s / 2) + cp); cm <- max(0, (579 - s / 2) - x[j] + cm); sig <- sig + (cp > 4 * s || cm > 4 * s) }
print(sig)
C <- cumsum(x - 579); N <- 98; print(sum(C > C[N] + 4 * s + s / 2 * (N - i) | C < C[N] - 4 * s - s / 2 * (N - i)))
d <- esoph[1:25, ]; p <- d$ncases / (d$ncases + d$ncontrols); n <- d$ncases + d$ncontrols; pb <- sum(d$ncases) / sum(n)
print(pb); print((pb + 3 * sqrt(pb * (1 - pb) / n))[c(1, 13, 21)])
u <- warpbreaks$breaks[1:24]; un <- rep(c(2, 3, 4), 8); ub <- sum(u) / sum(un); print(ub); print(cbind(ub - 3 * sqrt(ub / un), ub + 3 * sqrt(ub / un))[1:3, ])
print(which(u / un > ub + 3 * sqrt(ub / un) | u / un < ub - 3 * sqrt(ub / un)))
