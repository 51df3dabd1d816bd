# The two-sample t power references of power_reference_test.cpp (kTwoTCases), computed once
# with R 4.2 (Debian 12) and pasted into the test; not run by the suite.
# Run: Rscript welch_power_references.R
#
# The power of Welch's t test of n1 and n2 observations with planning deviations s1 and s2:
# Welch-Satterthwaite degrees of freedom, R's noncentral t (pt with ncp), the side of the
# difference only; the curve at the same sizes over the report's eleven differences, the test's
# level at a difference of 0.
welch <- function(n1, n2, s1, s2, d, level, type) {
  v <- s1^2 / n1 + s2^2 / n2
  df <- v^2 / ((s1^2 / n1)^2 / (n1 - 1) + (s2^2 / n2)^2 / (n2 - 1))
  a <- if (type == 1) (1 - level) / 2 else 1 - level
  if (d == 0) return(a)
  pt(qt(1 - a, df), df, ncp = abs(d) / sqrt(v), lower.tail = FALSE)
}
differences <- function(d, type) {
  text <- format(d, scientific = FALSE)
  decimals <- if (grepl(".", text, fixed = TRUE)) nchar(sub(".*\\.", "", text)) else 0
  h <- 10^-decimals / 2
  first <- if (type == 2) 0 else -d - h
  last <- if (type == 3) 0 else d + h
  first + (0:10) * (last - first) / 10
}
cases <- list(  # d, s1, s2, level, type, n1, n2 (the report's sizes)
  c(1, 1, 1, 0.95, 1, 17, 17), c(1, 1, 2, 0.95, 1, 26, 50), c(1, 1, 1.5, 0.90, 1, 18, 25),
  c(1, 1, 0.01, 0.95, 1, 7, 2), c(1, 2, 2, 0.95, 2, 70, 70), c(0.8, 1.5, 1, 0.99, 3, 79, 54),
  c(3, 1, 1, 0.95, 1, 4, 4))
for (k in cases) {
  p <- welch(k[6], k[7], k[2], k[3], k[1], k[4], k[5])
  curve <- sapply(differences(k[1], k[5]), function(x) welch(k[6], k[7], k[2], k[3], x, k[4], k[5]))
  cat(sprintf("%.17g", p), "{", paste(sprintf("%.17g", curve), collapse = ", "), "}\n")
}
