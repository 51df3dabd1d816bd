# The order-6 polynomial of R's uspop on its raw years 1790..1970 (polynomial_reference_test.cpp,
# PredictedValuesKeepTheirDigitsOnRawYears), computed once with R 4.2 and pasted into the test.
# Run: Rscript uspop.R
# lm on orthogonal polynomials (the same fit as on raw powers) gives the fitted values and
# residuals to working precision; the Durbin-Watson statistic from those residuals.
year <- as.numeric(time(uspop)); pop <- as.numeric(uspop)
fit <- lm(pop ~ poly(year, 6))
e <- residuals(fit)
cat(sprintf("%.17g", fitted(fit)), sep = ", "); cat("\n")
cat(sprintf("%.17g", e), sep = ", "); cat("\n")
cat(sprintf("%.17g", sum(diff(e)^2) / sum(e^2)), "\n")
cat(paste(sprintf("%g,%g", pop, year), collapse = "\\n"), "\n")
