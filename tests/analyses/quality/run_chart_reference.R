# Reference values of the run chart tests, computed once with R (Rscript run_chart_reference.R):
# the runs about the centre line by rle(), the runs up or down by rle() of the signs of diff(),
# the p values by pnorm(). The data are the tests' Value(i, q).
value <- function(i, q) ((i * 7 + q * 13 + i * q * 5) %% 17) / 4 + 10
runs <- function(stat) {
  N <- length(stat)
  centre <- median(stat)
  s <- ifelse(stat > centre, "+", "-")
  m <- sum(s == "+"); n <- sum(s == "-")
  R <- length(rle(s)$lengths)
  z <- (R - 1 - 2 * m * n / N) / sqrt(2 * m * n * (2 * m * n - N) / (N^2 * (N - 1)))
  ud <- ifelse(diff(stat) > 0, "+", "-")
  Rud <- length(rle(ud)$lengths)
  zud <- (Rud - (2 * N - 1) / 3) / sqrt((16 * N - 29) / 90)
  lp <- function(sig, c) { r <- rle(sig); if (any(r$values == c)) max(r$lengths[r$values == c]) else 0 }
  c(centre = centre, m = m, n = n, runs = R, longPlus = lp(s, "+"), longMinus = lp(s, "-"), z = z,
    pCluster = pnorm(z), pMix = 1 - pnorm(z), udRuns = Rud, udLongPlus = lp(ud, "+"),
    udLongMinus = lp(ud, "-"), udZ = zud, udPCluster = pnorm(zud), udPMix = 1 - pnorm(zud))
}
x <- outer(0:19, 0:2, value)
options(digits = 15)
cat("median basis\n"); print(runs(apply(x, 1, median)))
cat("average basis\n")
avg <- apply(x, 1, mean)
r <- runs(avg)
# The centre line of the average basis is the average of the row averages.
centre <- mean(avg)
s <- ifelse(avg > centre, "+", "-")
print(c(centre = centre, m = sum(s == "+"), runs = length(rle(s)$lengths)))
m <- sum(s == "+"); n <- sum(s == "-"); N <- 20; R <- length(rle(s)$lengths)
z <- (R - 1 - 2 * m * n / N) / sqrt(2 * m * n * (2 * m * n - N) / (N^2 * (N - 1)))
print(c(z = z, pCluster = pnorm(z)))
cat("verdict sequences (min p)\n")
seqs <- list(drift = 1:20, cluster = c(rep(1, 10), rep(5, 10)) + (0:19) %% 2 * 0.1,
             oscillation = rep(c(1, 5), 10), random = c(5, 3, 8, 9, 2, 7, 7, 1, 4, 6, 9, 3, 2, 8, 5, 6, 1, 4, 9, 2))
for (nm in names(seqs)) { r <- runs(seqs[[nm]]); cat(nm, r[c("pCluster", "pMix", "udPCluster", "udPMix")], "\n") }
cat("mixtures far in the tail: 1 and 5 alternating, 200 values\n")
r <- runs(rep(c(1, 5), 100)); print(c(r[c("z", "udZ")], pMix = pnorm(-r[["z"]]), udPMix = pnorm(-r[["udZ"]])))
