# Reference values of the straight-line report, computed once with R 4.2 (lm, summary.lm,
# anova, confint, predict, lmtest::dwtest) and committed in linear_reference_test.cpp.
#   Rscript linear.R
options(digits = 17)
set.seed(2705)
n <- 30
x <- round(runif(n, 2, 40), 2)
y <- round(12.5 + 0.83 * x + rnorm(n, 0, 3.1), 2)
cat("data (y, x):\n"); cat(sprintf("%s,%s", format(y), format(x)), sep = "\n")
fit <- lm(y ~ x)
s <- summary(fit)
a <- anova(fit)
p <- function(name, v) cat(sprintf("%-22s %.17g\n", name, v))
p("intercept", coef(fit)[1]); p("slope", coef(fit)[2])
p("slope se", s$coefficients[2, 2]); p("slope t", s$coefficients[2, 3]); p("slope p", s$coefficients[2, 4])
ci <- confint(fit, level = 0.95); p("slope lower", ci[2, 1]); p("slope upper", ci[2, 2])
p("sigma", s$sigma); p("r", cor(x, y)); p("r2", s$r.squared); p("adj r2", s$adj.r.squared)
p("F", s$fstatistic[1]); p("F p", a[1, 5])
p("SSR", a[1, 2]); p("SSE", a[2, 2]); p("MSE", a[2, 3]); p("SSX", sum((x - mean(x))^2))
p("t crit 95", qt(0.975, n - 2)); p("F crit 95", qf(0.95, 1, n - 2))
p("DW", lmtest::dwtest(fit)$statistic)
# The calculator at its default X (the mean of X) and at X = 30, at the 90 % level.
for (x0 in c(mean(x), 30)) {
  cm <- predict(fit, data.frame(x = x0), interval = "confidence", level = 0.90)
  pr <- predict(fit, data.frame(x = x0), interval = "prediction", level = 0.90)
  p(sprintf("x0 %.17g", x0), x0)
  p("  h", 1 / n + (x0 - mean(x))^2 / sum((x - mean(x))^2))
  p("  yhat", cm[1]); p("  mean lower", cm[2]); p("  mean upper", cm[3])
  p("  pred lower", pr[2]); p("  pred upper", pr[3])
}
# Every row's prediction limits at the 90 % level.
pr <- predict(fit, interval = "prediction", level = 0.90)
cat("row limits (lower, upper):\n"); cat(sprintf("{%.17g, %.17g},", pr[, 2], pr[, 3]), sep = "\n")
