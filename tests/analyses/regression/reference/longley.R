# Reference values of the multiple regression report on NIST's Longley data, computed once with
# R 4.2 (lm, summary.lm, predict with intervals at the 95 % level) and committed in
# multi_reference_test.cpp.
#   Rscript longley.R
options(digits = 17)
y <- c(60323, 61122, 60171, 61187, 63221, 63639, 64989, 63761, 66019, 67857, 68169, 66513, 68655, 69564, 69331, 70551)
X <- matrix(c(83.0, 234289, 2356, 1590, 107608, 1947, 88.5, 259426, 2325, 1456, 108632, 1948,
              88.2, 258054, 3682, 1616, 109773, 1949, 89.5, 284599, 3351, 1650, 110929, 1950,
              96.2, 328975, 2099, 3099, 112075, 1951, 98.1, 346999, 1932, 3594, 113270, 1952,
              99.0, 365385, 1870, 3547, 115094, 1953, 100.0, 363112, 3578, 3350, 116219, 1954,
              101.2, 397469, 2904, 3048, 117388, 1955, 104.6, 419180, 2822, 2857, 118734, 1956,
              108.4, 442769, 2936, 2798, 120445, 1957, 110.8, 444546, 4681, 2637, 121950, 1958,
              112.6, 482704, 3813, 2552, 123366, 1959, 114.2, 502601, 3931, 2514, 125368, 1960,
              115.7, 518173, 4806, 2572, 127852, 1961, 116.9, 554894, 4007, 2827, 130081, 1962),
            ncol = 6, byrow = TRUE)
fit <- lm(y ~ X)
s <- summary(fit)
p <- function(name, v) cat(sprintf("%-14s %.17g\n", name, v))
for (j in 1:7) { p(sprintf("b%d", j - 1), coef(fit)[j]); p(sprintf("se%d", j - 1), s$coefficients[j, 2]) }
p("sigma", s$sigma); p("r2", s$r.squared); p("F", s$fstatistic[1])
a <- anova(fit); p("SSR", sum(a[1:1, 2])); p("SSE", a[2, 2])
# The calculator at the first observation (its leverage q) and every row's prediction limits.
# (X'X is too ill-conditioned for solve(): the leverage comes from lm's QR.)
p("q first", hatvalues(fit)[1])
cm <- predict(fit, newdata = list(X = X[1, , drop = FALSE]), interval = "confidence", level = 0.95)
pr <- predict(fit, newdata = list(X = X[1, , drop = FALSE]), interval = "prediction", level = 0.95)
p("yhat first", cm[1]); p("mean lower", cm[2]); p("mean upper", cm[3]); p("pred lower", pr[2]); p("pred upper", pr[3])
pr <- suppressWarnings(predict(fit, interval = "prediction", level = 0.95))
cat("row limits:\n"); cat(sprintf("{%.17g, %.17g},", pr[, 2], pr[, 3]), sep = "\n")
