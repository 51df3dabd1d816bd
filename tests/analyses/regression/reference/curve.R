# Reference values of the curve report, computed once with R 4.2 and committed in
# curve_reference_test.cpp: each family's data generated from its own curve, the straight line
# fitted by lm to the transformed columns (LinEst's block), its coefficients turned into a and
# b, and the curve's sums of squares in the units of Y.
#   Rscript curve.R
options(digits = 17)
set.seed(2702)
n <- 12
families <- list(
  list(code = 1, ty = function(y) y, tx = log, a = function(A) A, b = function(B) B,
       f = function(x, a, b) a + b * log(x), truth = c(3, 2.2)),
  list(code = 2, ty = log, tx = log, a = exp, b = function(B) B,
       f = function(x, a, b) a * x^b, truth = c(1.8, 0.62)),
  list(code = 3, ty = log, tx = function(x) x, a = exp, b = function(B) B,
       f = function(x, a, b) a * exp(b * x), truth = c(2.5, 0.21)),
  list(code = 4, ty = log, tx = function(x) 1 / x, a = exp, b = function(B) B,
       f = function(x, a, b) a * exp(b / x), truth = c(6, -1.4)),
  list(code = 5, ty = log, tx = function(x) x, a = exp, b = exp,
       f = function(x, a, b) a * b^x, truth = c(1.6, 1.25)),
  list(code = 6, ty = function(y) 1 / y, tx = function(x) 1 / x, a = function(A) A, b = function(B) B,
       f = function(x, a, b) 1 / (a + b / x), truth = c(0.1, 0.5)),
  list(code = 7, ty = function(y) 1 / y, tx = function(x) exp(-x), a = function(A) A, b = function(B) B,
       f = function(x, a, b) 1 / (a + b * exp(-x)), truth = c(0.2, 1.5)))
p <- function(name, v) cat(sprintf("  %-10s %.17g\n", name, v))
for (fam in families) {
  x <- round(seq(0.6, 9.4, length.out = n) + runif(n, -0.2, 0.2), 2)
  y <- round(fam$f(x, fam$truth[1], fam$truth[2]) * exp(rnorm(n, 0, 0.04)), 3)
  cat(sprintf("family %d data (y, x): %s\n", fam$code, paste(sprintf("%s,%s", y, x), collapse = "\\n")))
  ty <- fam$ty(y); tx <- fam$tx(x)
  fit <- lm(ty ~ tx); s <- summary(fit); av <- anova(fit)
  A <- coef(fit)[1]; B <- coef(fit)[2]
  a <- fam$a(A); b <- fam$b(B)
  yhat <- fam$f(x, a, b)
  sse <- sum((yhat - y)^2); sst <- sum((y - mean(y))^2)
  p("slope", B); p("slope se", s$coefficients[2, 2]); p("r2 fit", s$r.squared); p("F fit", s$fstatistic[1])
  p("ssreg fit", av[1, 2]); p("intercept", A); p("int se", s$coefficients[1, 2]); p("sigma fit", s$sigma)
  p("df fit", av[2, 1]); p("ssres fit", av[2, 2])
  p("a", a); p("b", b); p("SSE", sse); p("SST", sst); p("index", sqrt((sst - sse) / sst))
  p("half 95", qt(0.975, n - 2) * sqrt(sse / (n - 2)) * sqrt(1 + 1 / n))
  p("yhat x1", yhat[1])
}
