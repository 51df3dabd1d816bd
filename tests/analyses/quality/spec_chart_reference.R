# Reference values of the spec line chart tests, computed once with R
# (Rscript spec_chart_reference.R). The data are the tests' Spec(i, j): 25 subgroups of five.
spec <- function(i, j) 600 + ((i * 7 + j * 13 + i * j * 5) %% 17 - 8) / 4
x <- as.vector(outer(0:24, 0:4, spec))
U <- 602; L <- 598
m <- mean(x); s <- sd(x)
options(digits = 15)
print(c(count = length(x), min = min(x), max = max(x), mean = m, sd = s,
        shareIn = 1 - (sum(x >= U) + sum(x <= L)) / length(x),
        shareStrict = 1 - (sum(x > U) + sum(x < L)) / length(x),
        normal = pnorm(U, m, s) - pnorm(L, m, s),
        pp = (U - L) / (6 * s), ppk = min((U - m) / (3 * s), (m - L) / (3 * s)), pr = 6 * s / (U - L)))
