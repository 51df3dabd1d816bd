# Reference values of the multiple regression report on generated data, k = 2 and k = 3,
# computed once with R 4.2 (lm, summary.lm, confint, anova of the reduced models, car::Anova type
# II for the partial F tests, lmtest::dwtest, hatvalues, predict with intervals) and committed in
# multi_generated_test.cpp. Tests at 95 %, intervals at 90 %.
#   Rscript multi.R
options(digits = 17)
p <- function(name, v) cat(sprintf("  %-12s %s\n", name, paste(sprintf("%.17g", v), collapse = ", ")))
run <- function(k, n, seed) {
  set.seed(seed)
  X <- matrix(round(runif(n * k, 1, 20), 1), ncol = k)
  y <- round(4 + X %*% seq(0.8, by = -0.5, length.out = k) + rnorm(n, 0, 1.5), 2)
  cat(sprintf("k = %d, data (y, x1..xk):\n", k))
  cat(apply(cbind(y, X), 1, function(r) paste(r, collapse = ",")), sep = "\\n"); cat("\n")
  d <- data.frame(y = as.vector(y), X)
  fit <- lm(y ~ ., data = d); s <- summary(fit); a <- anova(fit)
  p("b", coef(fit)); p("se", s$coefficients[, 2]); p("t", s$coefficients[, 3]); p("p", s$coefficients[, 4])
  ci <- confint(fit, level = 0.95); p("lower", ci[, 1]); p("upper", ci[, 2])
  p("F", s$fstatistic[1]); p("SSR", sum(a[1:k, 2])); p("SSE", a[k + 1, 2]); p("sigma", s$sigma)
  p("r2", s$r.squared); p("adj r2", s$adj.r.squared)
  # The reduced models: each X left out in turn, their regression sums of squares.
  reduced <- sapply(1:k, function(i) { f <- lm(y ~ ., data = d[, -(i + 1)]); sum(anova(f)[1:(k - 1), 2]) })
  p("SSR without", reduced)
  av <- car::Anova(fit, type = 2); p("partial SS", av[1:k, 1]); p("partial F", av[1:k, 3]); p("partial p", av[1:k, 4])
  p("partial r2", av[1:k, 1] / (av[1:k, 1] + a[k + 1, 2]))
  p("standard", coef(fit)[-1] * apply(X, 2, sd) / sd(y))
  p("DW", lmtest::dwtest(fit)$statistic)
  first <- d[1, , drop = FALSE]
  cm <- predict(fit, first, interval = "confidence", level = 0.90); pr <- predict(fit, first, interval = "prediction", level = 0.90)
  p("q first", hatvalues(fit)[1]); p("calculator", c(cm, pr[2:3]))
  pr <- suppressWarnings(predict(fit, interval = "prediction", level = 0.90)); p("rows lower", pr[, 2]); p("rows upper", pr[, 3])
}
run(2, 15, 2802)
run(3, 20, 2803)
