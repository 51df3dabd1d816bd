# p values of the Anderson-Darling tests of box_cox_test.cpp: Rscript box_cox.R
library(nortest)
x <- c(2.3, 0.6, 4.1, 1.2, 3.3, 5.6, 1.8, 2.9, 7.4, 3.1, 2.2, 4.8, 1.1, 6.3, 2.7)
cat("before", format(ad.test(x)$p.value, digits = 15), "\n")
for (lam in c(0, 0.5, -1)) {
  y <- if (lam == 0) log(x) else x^lam
  cat(lam, length(y), format(ad.test(y)$statistic, digits = 15), format(ad.test(y)$p.value, digits = 15), "\n")
}
