study <- function(seed, p, a, r, partsd, apprsd, intsd, noise) {
  set.seed(seed)
  part <- rnorm(p, 0, partsd); appr <- rnorm(a, 0, apprsd); int <- matrix(rnorm(p*a, 0, intsd), p, a)
  y <- array(0, c(p, a, r))
  for (i in 1:p) for (j in 1:a) for (t in 1:r) y[i,j,t] <- round(part[i] + appr[j] + int[i,j] + rnorm(1,0,noise), 2)
  y
}
analyse <- function(y, level=0.05, leveldel=0.25, k=6, tol=NA, hist=NA) {
  p <- dim(y)[1]; a <- dim(y)[2]; r <- dim(y)[3]
  d <- data.frame(y=as.vector(y), part=factor(rep(1:p, a*r)), appr=factor(rep(rep(1:a, each=p), r)))
  t1 <- anova(lm(y ~ appr*part, d)); 
  dfA<-t1$Df[1]; dfP<-t1$Df[2]; dfAP<-t1$Df[3]; dfE<-t1$Df[4]
  ssA<-t1$"Sum Sq"[1]; ssP<-t1$"Sum Sq"[2]; ssAP<-t1$"Sum Sq"[3]; ssE<-t1$"Sum Sq"[4]
  msA<-ssA/dfA; msP<-ssP/dfP; msAP<-ssAP/dfAP; msE<-ssE/dfE
  FA<-msA/msAP; FP<-msP/msAP; FAP<-msAP/msE
  pA<-pf(FA,dfA,dfAP,lower.tail=FALSE); pP<-pf(FP,dfP,dfAP,lower.tail=FALSE); pAP<-pf(FAP,dfAP,dfE,lower.tail=FALSE)
  t2 <- anova(lm(y ~ appr+part, d))
  dfPool <- t2$Df[3]; msPool <- t2$"Mean Sq"[3]
  FA2<-msA/msPool; FP2<-msP/msPool
  pA2<-pf(FA2,dfA,dfPool,lower.tail=FALSE); pP2<-pf(FP2,dfP,dfPool,lower.tail=FALSE)
  sig <- pAP <= leveldel
  if (sig) { ve<-msE; va<-max(0,(msA-msAP)/(p*r)); vi<-max(0,(msAP-msE)/r); vp<-max(0,(msP-msAP)/(a*r)) } else
           { ve<-msPool; va<-max(0,(msA-msPool)/(p*r)); vi<-0; vp<-max(0,(msP-msPool)/(a*r)) }
  EV<-k*sqrt(ve); AV<-k*sqrt(va); INT<-k*sqrt(vi); GRR<-sqrt(EV^2+AV^2+INT^2); PV<-k*sqrt(vp); TV<-sqrt(GRR^2+PV^2)
  est <- c(EV,AV,INT,GRR,PV,TV)
  cat(sprintf("table: df %d %d %d %d %d\n", dfA,dfP,dfAP,dfE,p*a*r-1))
  cat("ss", sprintf("%.17g", c(ssA,ssP,ssAP,ssE,sum((y-mean(y))^2))), "\n")
  cat("F", sprintf("%.17g", c(FA,FP,FAP)), "\n")
  cat("F0", sprintf("%.17g", c(qf(1-level,dfA,dfAP), qf(1-level,dfP,dfAP), qf(1-level,dfAP,dfE))), "\n")
  cat("p", sprintf("%.17g", c(pA,pP,pAP)), "\n")
  cat("pooled df", dfPool, "F", sprintf("%.17g", c(FA2,FP2)), "p", sprintf("%.17g", c(pA2,pP2)), "\n")
  cat("msA msAP msP msPool", sprintf("%.17g", c(msA,msAP,msP,msPool)), "\n")
  cat("sig", sig, "\n")
  cat("est", sprintf("%.17g", est), "\n")
  cat("%TV", sprintf("%.17g", round(est/TV*100,2)), "\n")
  cat("%contrib", sprintf("%.17g", round((est/TV)^2*100,2)), "\n")
  if (!is.na(tol)) cat("%tol", sprintf("%.17g", round(est/tol*100,2)), "\n")
  if (!is.na(hist)) cat("%hist", sprintf("%.17g", round(est/k/hist*100,2)), "\n")
  cat("ndc", floor(1.41*PV/GRR), "\n")
}
show <- function(y) { p <- dim(y)[1]; a <- dim(y)[2]; r <- dim(y)[3]
  for (i in 1:p) { v <- c(); for (j in 1:a) for (t in 1:r) v <- c(v, y[i,j,t]); cat("{", paste(sprintf("%.2f", v), collapse=", "), "},\n") } }

# d2, d3 by their integrals; d2* = sqrt(d2^2 + d3^2 / g) (Patnaik's scaled chi); the control
# chart factors A2 = 3 / (d2 sqrt(n)), D4 = 1 + 3 d3 / d2.
d2 <- function(n) integrate(function(x) 1 - pnorm(x)^n - (1-pnorm(x))^n, -Inf, Inf)$value
PRgt <- function(w, n) 1 - n*integrate(function(x) dnorm(x)*(pnorm(x+w)-pnorm(x))^(n-1), -12, 12, rel.tol=1e-12, subdivisions=1000)$value
ER2 <- function(n) 2*integrate(function(y) sapply(y, function(yy) yy*PRgt(yy, n)), 0, 40, rel.tol=1e-10, subdivisions=1000)$value
d3 <- function(n) sqrt(ER2(n) - d2(n)^2)
d2star <- function(m, g) sqrt(d2(m)^2 + d3(m)^2/g)

# The range-method comparison of a study: R-bar, X Diff, Rp and EV, AV, GRR, PV, TV with
# K1 = round(1 / d2*(r, a p)) while a p <= 20, else round(1 / d2(r)), K2 = 1 / d2*(a, 1),
# K3 = 1 / d2*(p, 1), each to 4 decimals.
rangemethod <- function(y) {
  p <- dim(y)[1]; a <- dim(y)[2]; r <- dim(y)[3]
  K1 <- round(1/(if (a*p <= 20) d2star(r, a*p) else d2(r)), 4); K2 <- round(1/d2star(a,1),4); K3 <- round(1/d2star(p,1),4)
  cellavg <- apply(y, c(1,2), mean); cellrng <- apply(y, c(1,2), function(v) max(v)-min(v))
  rbar <- mean(cellrng); xdiff <- diff(range(colMeans(cellavg))); rp <- diff(range(rowMeans(cellavg)))
  EV <- rbar*K1; AV <- sqrt(max(0,(xdiff*K2)^2 - EV^2/(p*r))); GRR <- sqrt(EV^2+AV^2); PV <- rp*K3; TV <- sqrt(GRR^2+PV^2)
  cat("K1 K2 K3", K1, K2, K3, "\n")
  cat("rbar xdiff rp", sprintf("%.17g", c(rbar,xdiff,rp)), "\n")
  cat("EV AV GRR PV TV", sprintf("%.17g", c(EV,AV,GRR,PV,TV)), "\n")
  cat("%", sprintf("%.17g", round(c(EV,AV,GRR,PV)/TV*100,2)), "\n")
  cat("CLX", sprintf("%.17g", mean(cellavg)), "UCLX", sprintf("%.17g", mean(cellavg) + 3/(d2(r)*sqrt(r))*rbar),
      "UCLR", sprintf("%.17g", rbar*(1+3*d3(r)/d2(r))), "\n")
}

y <- study(1, 5, 3, 2, 1, 0.05, 0.4, 0.1); show(y); analyse(y, tol=2.5, hist=0.9)  # S1
analyse(y, leveldel=1e-12); analyse(y, level=0.01)                                 # S1 re-marked
y <- study(2, 4, 2, 3, 0, 0.2, 0, 0.1); show(y); analyse(y)                         # S2
y <- study(7, 10, 2, 3, 1, 0.1, 0.05, 0.15); show(y); rangemethod(y)               # S3
