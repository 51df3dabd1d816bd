# Reference values of the nested gauge R&R tests (nested_test.cpp), R 4.2: aov(y ~ appr/part)
# for the table, the appraiser then tested against the parts within appraisers by hand (pf,
# qf), and the components of the two-stage nested model (Montgomery, Design and Analysis of
# Experiments, the two-stage nested design): repeatability MS_E, reproducibility
# max(0, (MS_A - MS_P(A)) / (p r)), part-to-part max(0, (MS_P(A) - MS_E) / r).
nestedstudy <- function(seed, a, p, r, apprsd, partsd, noise) {
  set.seed(seed)
  appr <- rnorm(a, 0, apprsd); part <- matrix(rnorm(a*p, 0, partsd), a, p)
  y <- array(0, c(a, p, r))
  for (i in 1:a) for (j in 1:p) for (t in 1:r) y[i,j,t] <- round(10 + appr[i] + part[i,j] + rnorm(1, 0, noise), 2)
  y
}
show <- function(y) { a <- dim(y)[1]; p <- dim(y)[2]
  for (i in 1:a) for (j in 1:p) cat("{", paste(sprintf("%.2f", y[i,j,]), collapse=", "), "},\n") }
nested <- function(y, level=0.05, tol=NA, psd=NA) {
  a <- dim(y)[1]; p <- dim(y)[2]; r <- dim(y)[3]
  d <- data.frame(y=as.vector(y), appr=factor(rep(1:a, p*r)), part=factor(rep(rep(1:p, each=a), r)))
  s <- summary(aov(y ~ appr/part, d))[[1]]
  df <- s$Df; ss <- s$"Sum Sq"; ms <- s$"Mean Sq"
  FA <- ms[1]/ms[2]; FP <- ms[2]/ms[3]
  cat("df", df, sum(df), "\n"); cat("ss", sprintf("%.17g", c(ss, sum(ss))), "\n"); cat("ms", sprintf("%.17g", ms), "\n")
  cat("F", sprintf("%.17g", c(FA, FP)), "\n")
  cat("Fcrit", sprintf("%.17g", c(qf(1-level, df[1], df[2]), qf(1-level, df[2], df[3]))), "\n")
  pv <- c(pf(FA, df[1], df[2], lower.tail=FALSE), pf(FP, df[2], df[3], lower.tail=FALSE))
  cat("p", sprintf("%.17g", pv), "marks", ifelse(pv < level, "*", "-"), "\n")
  rep <- ms[3]; repro <- max(0, (ms[1]-ms[2])/(p*r)); grr <- rep + repro; ptp <- max(0, (ms[2]-ms[3])/r); tot <- grr + ptp
  v <- c(grr, rep, repro, ptp, tot); sdv <- sqrt(v); sv <- 6*sdv
  cat("var", sprintf("%.17g", v), "\n"); cat("contrib", sprintf("%.17g", v/tot), "\n")
  cat("sd", sprintf("%.17g", sdv), "\n"); cat("studyshare", sprintf("%.17g", sv/sv[5]), "\n")
  if (!is.na(tol)) cat("tolshare", sprintf("%.17g", sv/tol), "\n")
  if (!is.na(psd)) cat("procshare", sprintf("%.17g", sdv/psd), "\n")
  ratio <- sdv[4]/sdv[1]*1.41
  cat("ndc", if (sdv[4] == 0) 1 else max(1, floor(ratio)), "(ratio", ratio, ")\n")
  means <- apply(y, c(1,2), mean); ranges <- apply(y, c(1,2), function(v) max(v)-min(v))
  cat("RBar", sprintf("%.17g", mean(ranges)), "XBar", sprintf("%.17g", mean(means)), "\n")
}
# N1: a clear appraiser effect (reproducibility above 0); tolerance 3, sigma 0.8.
y <- nestedstudy(11, 3, 5, 2, 1, 0.5, 0.1); show(y); nested(y, tol=3, psd=0.8)
# N2: appraisers alike, parts apart: MS_A below MS_P(A), reproducibility 0.
y <- nestedstudy(4, 2, 4, 3, 0, 1, 0.1); show(y); nested(y)
# N3: parts alike, trials scattered: MS_P(A) at most MS_E, part-to-part 0, ndc 1.
y <- nestedstudy(1, 2, 3, 4, 0.3, 0, 0.2); show(y); nested(y)
# The control-chart factors by their integrals: A2 = 3 / (d2 sqrt n), D4 = 1 + 3 d3 / d2,
# D3 = max(0, 1 - 3 d3 / d2).
d2 <- function(n) integrate(function(x) 1 - pnorm(x)^n - (1-pnorm(x))^n, -Inf, Inf)$value
PRgt <- function(w, n) 1 - n*integrate(function(x) dnorm(x)*(pnorm(x+w)-pnorm(x))^(n-1), -12, 12, rel.tol=1e-12, subdivisions=1000)$value
ER2 <- function(n) 2*integrate(function(y) sapply(y, function(yy) yy*PRgt(yy, n)), 0, 40, rel.tol=1e-10, subdivisions=1000)$value
d3 <- function(n) sqrt(ER2(n) - d2(n)^2)
for (n in c(2, 3, 4, 7)) cat(n, "A2", sprintf("%.15g", 3/(d2(n)*sqrt(n))), "D4", sprintf("%.15g", 1+3*d3(n)/d2(n)),
                            "D3", sprintf("%.15g", max(0, 1-3*d3(n)/d2(n))), "\n")
