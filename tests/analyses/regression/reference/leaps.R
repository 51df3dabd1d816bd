# Cross-check of subsets.py with R's leaps (3.1): every subset of Hald's cement data with its
# R², adjusted R² and Mallows' Cp (leaps::leaps, method "Cp", all subsets of each size); run
# once with R 4.2, the values agree with subsets.py to 12 digits and more.
#   Rscript leaps.R
options(digits = 15)
library(leaps)
y <- c(78.5, 74.3, 104.3, 87.6, 95.9, 109.2, 102.7, 72.5, 93.1, 115.9, 83.8, 113.3, 109.4)
x <- cbind(X1 = c(7, 1, 11, 11, 7, 11, 3, 1, 2, 21, 1, 11, 10),
           X2 = c(26, 29, 56, 31, 52, 55, 71, 31, 54, 47, 40, 66, 68),
           X3 = c(6, 15, 8, 8, 6, 9, 17, 22, 18, 4, 23, 9, 8),
           X4 = c(60, 52, 20, 47, 33, 22, 6, 44, 22, 26, 34, 12, 12))
for (what in c("Cp", "r2", "adjr2")) {
  l <- leaps(x, y, method = what, nbest = 6)
  label <- apply(l$which, 1, function(w) paste(colnames(x)[w], collapse = "-"))
  cat(what, "\n")
  cat(sprintf("  %-12s %.15g\n", label, l[[what]]), sep = "")
}
