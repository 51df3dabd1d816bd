// Distribution kernels against multiple-precision references, tails included.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/formula/functions/stat_kernels.h"

namespace platform::formula::stat {
namespace formula_functions_stat_distribution_test {

// Runs the distribution kernels over a table of rows with precomputed answers and over calls that
// must be refused or must give an exact value. A row names a kernel by a string key; evaluate
// turns the key into a call, describe turns the row into a failure label, and the reference test
// compares the result by relative error. The domain tests call the kernels directly and store the
// results beside the wanted error code. A new key therefore needs both a row in the table and a
// branch in evaluate. The last two tests pin end points, truncation and small closed-form cases.
struct Case {
  // Key that evaluate matches, not necessarily the kernel's own name: "tDistLeft" and
  // "tDistDensity" both call tDist, with a different flag.
  const char* function;
  // Positional arguments in the order the matching branch of evaluate reads them, with flags and
  // tail counts stored as doubles too. Vector indexing does not check the length, so a row must
  // hold at least as many values as its branch uses.
  std::vector<double> args;
  // Zero is a special value here: the reference test then takes the absolute error, because a
  // relative one would divide by zero.
  double expected;
};

// Expected values: mpmath 1.2.1 at 60 digits on the exact double arguments (whole-number
// arguments truncated first, as the host does):
//   t upper tail: betainc(df/2, 1/2, 0, df/(df + x^2), regularized=True) / 2, times tails;
//   F upper tail: betainc(d2/2, d1/2, 0, d2/(d2 + d1 x), regularized=True), for d1, d2 >= 1000
//     x^a (1-x)^b / (a B(a,b)) hyp2f1(a+b, 1, a+1, x) with x = d2/(d2 + d1 x), a = d2/2, b = d1/2;
//   chi-square upper tail: gammainc(df/2, x/2, inf, regularized=True);
//   normal: erfc(-z/sqrt(2))/2 and npdf; beta: betainc(a, b, 0, x, regularized=True);
//   binomial, Poisson, hypergeometric, negative binomial: exact sums of binomial()/factorial();
//   gamma: gammainc(a, 0, x/b, regularized=True) and the density; gammaln: loggamma;
//   exponential and Weibull: -expm1(...) and the densities; lognormal: the normal cdf of ln x;
//   fisher: atanh / tanh; confidence: z(1 - alpha/2) sd / sqrt(n).
// Quantiles (TINV, FINV, CHIINV, NORMSINV, NORMINV, BETAINV, GAMMAINV, CONFIDENCE) are the roots
// of log(tail(x)) = log(p) found with mpmath's Illinois solver to 45 digits, bracketed around
// SciPy 1.10's double estimate.
const Case kCases[] = {
    {"tdist", {0.0, 1.0, 1.0}, 5.0e-1},
    {"tdist", {1.0, 1.0, 2.0}, 5.0e-1},
    {"tdist", {2.5, 10.0, 1.0}, 1.5723422118304402e-2},
    {"tdist", {2.5, 10.0, 2.0}, 3.1446844236608804e-2},
    {"tdist", {0.001, 5.0, 2.0}, 9.9924078677219765e-1},
    {"tdist", {40.0, 3.0, 1.0}, 1.7190340394579264e-5},
    {"tdist", {1e+150, 1.0, 1.0}, 3.1830988618379068e-151},
    {"tdist", {3.0, 1000000.0, 2.0}, 2.6998625414217971e-3},
    {"tdist", {30.0, 1000.0, 2.0}, 1.5374687444043482e-141},
    {"tdist", {1.5, 7.9, 2.0}, 1.7729848698997003e-1},
    {"tdist", {0.7, 1000000.0, 1.0}, 2.4196373364327072e-1},
    {"tdist", {12.0, 2.0, 2.0}, 6.8729336771584601e-3},
    {"tinv", {0.05, 1.0}, 1.2706204736174704e+1},
    {"tinv", {0.05, 10.0}, 2.2281388519862747},
    {"tinv", {1e-300, 1.0}, 6.3661977236758133e+299},
    {"tinv", {1e-300, 10.0}, 2.7485906095604866e+30},
    {"tinv", {1e-300, 1000000.0}, 3.7078531718230499e+1},
    {"tinv", {0.5, 30.0}, 6.8275569332129255e-1},
    {"tinv", {0.999, 5.0}, 1.3171532190938223e-3},
    {"tinv", {0.05, 2.9}, 4.3026527297494637},
    {"tinv", {1e-10, 3.0}, 2.8042938253395256e+3},
    {"tinv", {0.3173, 1000000.0}, 1.0000222133449628},
    {"fdist", {1.0, 1.0, 1.0}, 5.0e-1},
    {"fdist", {3.5, 4.0, 20.0}, 2.5385230866441275e-2},
    {"fdist", {0.2, 10.0, 3.0}, 9.7738607724890372e-1},
    {"fdist", {50.0, 5.0, 5.0}, 2.8634393165790489e-4},
    {"fdist", {100000.0, 2.0, 10.0}, 3.1242188671738295e-22},
    {"fdist", {1.005, 1000000.0, 1000000.0}, 6.3197414175047438e-3},
    {"fdist", {1.01, 1000000.0, 1000000.0}, 3.2597907372698106e-7},
    {"fdist", {2.5, 3.7, 12.2}, 1.0915471239500628e-1},
    {"fdist", {300.0, 30.0, 60.0}, 4.4888179700889566e-55},
    {"fdist", {100.0, 29.0, 29.0}, 3.0104684543764509e-22},
    {"finv", {0.05, 4.0, 20.0}, 2.8660814020156586},
    {"finv", {0.01, 1.0, 1.0}, 4.052180695476829e+3},
    {"finv", {1e-300, 5.0, 5.0}, 1.9678841755505359e+120},
    {"finv", {0.5, 10.0, 3.0}, 1.183319115004501},
    {"finv", {0.999, 2.0, 30.0}, 1.0005337010226499e-3},
    {"finv", {1e-100, 30.0, 60.0}, 1.0067519181549585e+4},
    {"finv", {0.05, 1000000.0, 1000000.0}, 1.0032951258486101},
    {"finv", {0.05, 2.9, 10.0}, 4.1028210151304012},
    {"chidist", {0.0, 1.0}, 1.0},
    {"chidist", {3.84, 1.0}, 5.0043521248705103e-2},
    {"chidist", {10.0, 3.0}, 1.8566135463043233e-2},
    {"chidist", {1500.0, 10.0}, 2.5205290499993794e-316},
    {"chidist", {1005000.0, 1000000.0}, 2.0767800946703003e-4},
    {"chidist", {0.001, 2.0}, 9.9950012497916927e-1},
    {"chidist", {700.0, 1.0}, 2.9902269751246203e-154},
    {"chidist", {5.5, 2.9}, 6.3927861206707573e-2},
    {"chiinv", {0.05, 1.0}, 3.8414588206941259},
    {"chiinv", {0.05, 10.0}, 1.8307038053275147e+1},
    {"chiinv", {1e-300, 1.0}, 1.3738726312223941e+3},
    {"chiinv", {1e-300, 100.0}, 1.7567875331838768e+3},
    {"chiinv", {0.5, 1000000.0}, 9.9999933333341235e+5},
    {"chiinv", {0.999, 3.0}, 2.4297585815692748e-2},
    {"chiinv", {1e-05, 2.9}, 2.3025850929940457e+1},
    {"normsdist", {-37.5}, 4.6053530095819548e-308},
    {"normsdist", {-10.0}, 7.6198530241605261e-24},
    {"normsdist", {-10.562329954624206}, 2.2273263137785474e-26},  // upper tails of reports, as -z
    {"normsdist", {-1.0}, 1.5865525393145705e-1},
    {"normsdist", {0.0}, 5.0e-1},
    {"normsdist", {1.96}, 9.7500210485177956e-1},
    {"normsdist", {8.0}, 9.9999999999999938e-1},
    {"normsinv", {1e-300}, -3.7047096299361199e+1},
    {"normsinv", {1e-10}, -6.3613409024040562},
    {"normsinv", {0.025}, -1.9599639845400542},
    {"normsinv", {0.5}, 0.0},  // exactly 0 (the solver stopped at -6e-50)
    {"normsinv", {0.975}, 1.9599639845400539},
    {"normsinv", {0.9999999999}, 6.3613408896974219},
    {"normdist", {42.0, 40.0, 1.5, 1.0}, 9.0878878027413213e-1},
    {"normdist", {42.0, 40.0, 1.5, 0.0}, 1.0934004978399575e-1},
    {"normdist", {-3.0, 2.0, 0.5, 1.0}, 7.6198530241605261e-24},
    {"normdist", {100.0, 0.0, 1.0, 0.0}, 0.0},  // 1.344313467781723e-2172, below the least double
    {"norminv", {0.908789, 40.0, 1.5}, 4.2000002009566161e+1},
    {"norminv", {1e-20, -3.0, 2.0}, -2.1524680179596815e+1},
    {"betadist", {2.0, 8.0, 10.0, 1.0, 3.0}, 6.854705810546875e-1},
    {"betadist", {0.3, 0.5, 0.5, 0.0, 1.0}, 3.6901011956554538e-1},
    {"betadist", {0.999, 2.0, 3.0, 0.0, 1.0}, 9.99999996003e-1},
    {"betadist", {1e-05, 0.2, 5.0, 0.0, 1.0}, 1.4783901440806395e-1},
    {"betainv", {0.685470581, 8.0, 10.0, 1.0, 3.0}, 1.9999999999631428},
    {"betainv", {0.975, 3.0, 25.0, 0.0, 1.0}, 2.4289834684562716e-1},
    {"betainv", {1e-10, 2.0, 2.0, 0.0, 1.0}, 5.7735138030608275e-6},
    {"betainv", {0.5, 0.5, 0.5, -1.0, 1.0}, 0.0},  // exactly 0 by symmetry
    {"binomdist", {6.0, 10.0, 0.5, 0.0}, 2.05078125e-1},
    {"binomdist", {6.0, 10.0, 0.5, 1.0}, 8.28125e-1},
    {"binomdist", {0.0, 1000.0, 0.3, 0.0}, 1.2532566399657382e-155},
    {"binomdist", {990.0, 1000.0, 0.3, 1.0}, 1.0},
    {"binomdist", {300.0, 1000.0, 0.3, 1.0}, 5.1559351981412026e-1},
    {"binomdist", {100.0, 1000.0, 0.5, 1.0}, 6.7017177900062963e-162},
    {"binomdist", {3.9, 20.0, 0.1, 0.0}, 1.901198713761989e-1},
    {"hypgeomdist", {1.0, 4.0, 8.0, 20.0}, 3.6326109391124871e-1},
    {"hypgeomdist", {0.0, 10.0, 5.0, 100.0}, 5.837523669261519e-1},
    {"hypgeomdist", {5.0, 10.0, 5.0, 100.0}, 3.3471682956219039e-6},
    {"hypgeomdist", {200.0, 500.0, 1000.0, 5000.0}, 5.9442935516634698e-28},
    {"poisson", {2.0, 5.0, 0.0}, 8.4224337488568339e-2},
    {"poisson", {2.0, 5.0, 1.0}, 1.2465201948308114e-1},
    {"poisson", {0.0, 0.01, 0.0}, 9.9004983374916805e-1},
    {"poisson", {150.0, 100.0, 1.0}, 9.9999876690558084e-1},
    {"poisson", {40.0, 100.0, 1.0}, 7.5196466909067517e-12},
    {"poisson", {7.9, 3.0, 0.0}, 2.1604031452483818e-2},
    {"gammadist", {10.0, 9.0, 2.0, 1.0}, 6.8093634721848559e-2},
    {"gammadist", {10.0, 9.0, 2.0, 0.0}, 3.2639019674079372e-2},
    {"gammadist", {0.001, 0.5, 3.0, 1.0}, 2.0599001971146891e-2},
    {"gammadist", {500.0, 100.0, 4.0, 1.0}, 9.906208683311739e-1},
    {"gammadist", {0.49, 24.5, 2.0, 1.0}, 2.7723869093221284e-40},  // chi-square lower tail
    {"gammainv", {0.068094, 9.0, 2.0}, 1.0000011191437178e+1},
    {"gammainv", {0.5, 0.5, 1.0}, 2.2746821155978638e-1},
    {"gammainv", {1e-12, 3.0, 2.0}, 3.6344062925274888e-4},
    {"gammainv", {0.999999, 50.0, 0.1}, 9.1063388559713077},
    {"gammaln", {4.0}, 1.791759469228055},
    {"gammaln", {0.5}, 5.7236494292470009e-1},
    {"gammaln", {1e-08}, 1.8420680738180209e+1},
    {"gammaln", {171.5}, 7.0914316303092824e+2},
    {"gammaln", {1000000.0}, 1.2815504569147612e+7},
    {"expondist", {0.2, 10.0, 1.0}, 8.6466471676338732e-1},
    {"expondist", {0.2, 10.0, 0.0}, 1.3533528323661268},
    {"expondist", {1e-12, 3.0, 1.0}, 2.9999999999954999e-12},
    {"weibull", {105.0, 20.0, 100.0, 1.0}, 9.2958139006927678e-1},
    {"weibull", {105.0, 20.0, 100.0, 0.0}, 3.5588864024504382e-2},
    {"weibull", {0.001, 0.5, 2.0, 1.0}, 2.2112532794724172e-2},
    {"confidence", {0.05, 2.5, 50.0}, 6.9295191217483896e-1},
    {"confidence", {1e-10, 1.0, 1.0}, 6.4669510872405162},
    {"confidence", {0.5, 3.0, 7.9}, 7.6479948894896206e-1},
    {"lognormdist", {4.0, 3.5, 1.2}, 3.9083555706800468e-2},
    {"lognormdist", {0.001, 0.0, 1.0}, 2.4619120188155007e-12},
    {"negbinomdist", {10.0, 5.0, 0.25}, 5.504866037517786e-2},
    {"negbinomdist", {0.0, 3.0, 0.5}, 1.25e-1},
    {"fisher", {0.75}, 9.7295507452765665e-1},
    {"fisher", {-0.3}, -3.095196042031117e-1},
    {"fisherinv", {0.972955}, 7.499999673941484e-1},
    // The functions added since 2010: left tails and densities from the same integrals, the
    // t density Gamma((df+1)/2) / (sqrt(df pi) Gamma(df/2)) (1 + x^2/df)^(-(df+1)/2), the chi-square
    // and F densities in closed form, cumulative negative binomial, hypergeometric and binomial
    // ranges as exact sums, CONFIDENCE.T from the t quantile, gamma, erf and erfc from mpmath's
    // own; quantiles as above, the solver (Anderson's) bracketed around SciPy's estimate.
    {"tDistLeft", {60.0, 1.0}, 0.9946953263673767},
    {"tDistLeft", {-1.5, 4.0}, 0.104},
    {"tDistLeft", {0.3, 10.0}, 0.6148396962171007},
    {"tDistLeft", {-8.0, 3.0}, 0.002038288793892734},
    {"tDistLeft", {-40.0, 5.0}, 9.205981085886477e-08},
    {"tDistLeft", {2.5, 1000000.0}, 0.9937902552489184},
    {"tDistDensity", {8.0, 3.0}, 0.0007369065209469263},
    {"tDistDensity", {0.0, 1.0}, 0.3183098861837907},
    {"tDistDensity", {-2.5, 30.0}, 0.021057019220621632},
    {"tDistDensity", {50.0, 2.0}, 7.990409591048058e-06},
    {"tDistRight", {-1.0, 4.0}, 0.8130495168499705},
    {"tDistRight", {1.959999998, 60.0}, 0.027322464987960433},
    {"tDistRight", {30.0, 1000.0}, 7.687343722021741e-142},
    {"tDistRight", {-0.2, 7.0}, 0.576416624255101},
    {"tInv", {0.75, 2.0}, 0.816496580927726},
    {"tInv", {0.01, 10.0}, -2.763769458112696},
    {"tInv", {1e-10, 3.0}, -2225.7692846830932},
    {"tInv", {0.999999, 7.0}, 14.241469651921154},
    {"tInv", {0.5, 5.0}, 0.0},
    {"chisqDistLeft", {0.5, 1.0}, 0.5204998778130465},
    {"chisqDistLeft", {3.0, 3.0}, 0.608374823728911},
    {"chisqDistLeft", {1e-06, 2.0}, 4.999998750000208e-07},
    {"chisqDistLeft", {200.0, 100.0}, 0.9999999882154993},
    {"chisqDistLeft", {0.01, 30.0}, 2.322815509929918e-47},
    {"chisqDistDensity", {2.0, 3.0}, 0.20755374871029736},
    {"chisqDistDensity", {0.5, 1.0}, 0.4393912894677224},
    {"chisqDistDensity", {10.0, 10.0}, 0.08773368488392536},
    {"chisqInv", {0.93, 1.0}, 3.2830202867595366},
    {"chisqInv", {1e-12, 4.0}, 2.8284284580803877e-06},
    {"chisqInv", {0.5, 100.0}, 99.33412923598846},
    {"chisqInv", {0.999, 2.0}, 13.815510557964272},
    {"fDistLeft", {15.2069, 6.0, 4.0}, 0.9900000430027627},
    {"fDistLeft", {0.01, 3.0, 8.0}, 0.001488522210903003},
    {"fDistLeft", {2.0, 1.0, 1.0}, 0.6081734479693928},
    {"fDistLeft", {1.2, 100.0, 200.0}, 0.8599566424723363},
    {"fDistDensity", {15.2069, 6.0, 4.0}, 0.0012237917087831733},
    {"fDistDensity", {0.5, 3.0, 8.0}, 0.621165860307541},
    {"fInv", {0.01, 6.0, 4.0}, 0.10930991412457854},
    {"fInv", {1e-09, 2.0, 30.0}, 1.0000000005333334e-09},
    {"fInv", {0.95, 10.0, 10.0}, 2.9782370160823213},
    {"betaDensity", {2.0, 8.0, 10.0, 1.0, 3.0}, 1.4837646484375},
    {"betaDensity", {0.4, 2.0, 3.0, 0.0, 1.0}, 1.728},
    {"betaDensity", {0.999, 0.5, 0.5, 0.0, 1.0}, 10.07087911994709},
    {"negbinomCumulative", {10.0, 5.0, 0.25}, 0.3135140584781766},
    {"negbinomCumulative", {0.0, 3.0, 0.5}, 0.125},
    {"negbinomCumulative", {40.0, 2.0, 0.1}, 0.9321557472988152},
    {"hypgeomCumulative", {1.0, 4.0, 8.0, 20.0}, 0.46542827657378744},
    {"hypgeomCumulative", {3.0, 10.0, 5.0, 100.0}, 0.9997456152095328},
    {"hypgeomCumulative", {200.0, 500.0, 1000.0, 5000.0}, 1.0},
    {"binomRange", {60.0, 0.75, 48.0, 48.0}, 0.0839749674290475},
    {"binomRange", {60.0, 0.75, 45.0, 50.0}, 0.5236297934718872},
    {"binomRange", {1000.0, 0.01, 0.0, 3.0}, 0.010072654772014378},
    {"binomRange", {1000.0, 0.5, 600.0, 1000.0}, 1.3642320780330092e-10},
    {"binomRange", {50.0, 0.3, 0.0, 50.0}, 1.0},
    {"confidenceT", {0.05, 1.0, 50.0}, 0.2841968554957299},
    {"confidenceT", {0.01, 2.5, 5.0}, 5.1475345535983665},
    {"confidenceT", {0.5, 3.0, 2.0}, 2.1213203435596424},
    {"gamma", {2.5}, 1.329340388179137},
    {"gamma", {-1.5}, 2.363271801207355},
    {"gamma", {0.5}, 1.772453850905516},
    {"gamma", {171.5}, 9.4833675668248e+307},
    {"gamma", {1e-08}, 99999999.42278434},
    {"gamma", {-0.5}, -3.544907701811032},
    {"gauss", {2.0}, 0.4772498680518208},
    {"gauss", {-0.5}, -0.1914624612740131},
    {"gauss", {1e-10}, 3.989422804014327e-11},
    {"gauss", {8.0}, 0.4999999999999994},
    {"phi", {0.75}, 0.30113743215480443},
    {"phi", {-3.0}, 0.0044318484119380075},
    {"phi", {40.0}, 0.0},
    {"erf", {0.745}, 0.7079289200957377},
    {"erf", {1e-10}, 1.1283791670955126e-10},
    {"erf", {-2.0}, -0.9953222650189527},
    {"erf", {5.0, 6.0}, 1.5374382746913223e-12},
    {"erf", {-6.0, -5.0}, 1.5374382746913223e-12},
    {"erf", {0.0, 1.0}, 0.8427007929497149},
    {"erf", {1.0, 0.0}, -0.8427007929497149},
    {"erfc", {1.0}, 0.15729920705028513},
    {"erfc", {-1.0}, 1.8427007929497148},
    {"erfc", {10.0}, 2.088487583762545e-45},
    {"lognormDensity", {4.0, 3.5, 1.2}, 0.017617596681819222},
    {"lognormDensity", {0.001, 0.0, 1.0}, 1.7349107871679237e-08},
    {"normSDensity", {1.333333}, 0.16401014756936722},
    {"normSDensity", {-40.0}, 0.0},
};

// Compares the key with one name after another and returns from the first match. Some branches do
// more than forward the arguments: they turn a number into a flag, supply a flag the row does not
// hold, or reorder the arguments.
Value evaluate(const Case& c) {
  // The std::string makes the == tests below compare characters; two const char* values would
  // compare addresses.
  const std::string f = c.function;
  const std::vector<double>& a = c.args;
  // The third argument is the number of tails and goes through as a number. At x = 2.5 with 10
  // degrees of freedom, 1 tail expects 0.0157 and 2 tails expect twice that, 0.0314.
  if (f == "tdist") return tdist(a[0], a[1], a[2]);
  if (f == "tinv") return tinv(a[0], a[1]);
  if (f == "fdist") return fdist(a[0], a[1], a[2]);
  // Takes an upper-tail probability, so a small p means a large result: p = 0.05 with 4 and 20
  // degrees of freedom expects 2.87. The fInv key below works from the left tail, where p = 0.01
  // with 6 and 4 expects 0.109.
  if (f == "finv") return finv(a[0], a[1], a[2]);
  if (f == "chidist") return chidist(a[0], a[1]);
  if (f == "chiinv") return chiinv(a[0], a[1]);
  if (f == "normsdist") return normsdist(a[0]);
  if (f == "normsinv") return normsinv(a[0]);
  // A nonzero last argument selects the cumulative form and zero the density. For x = 42, mean 40
  // and deviation 1.5 the rows expect 0.9088 with 1.0 and 0.1093 with 0.0.
  if (f == "normdist") return normdist(a[0], a[1], a[2], a[3] != 0);
  if (f == "norminv") return norminv(a[0], a[1], a[2]);
  if (f == "betadist") return betadist(a[0], a[1], a[2], a[3], a[4]);
  if (f == "betainv") return betainv(a[0], a[1], a[2], a[3], a[4]);
  if (f == "binomdist") return binomdist(a[0], a[1], a[2], a[3] != 0);
  // The order is successes drawn, number drawn, successes in the population, population size. The
  // row 1, 4, 8, 20 is C(8,1) C(12,3) / C(20,4) = 8 * 220 / 4845 = 0.3633.
  if (f == "hypgeomdist") return hypgeomdist(a[0], a[1], a[2], a[3]);
  if (f == "poisson") return poisson(a[0], a[1], a[2] != 0);
  if (f == "gammadist") return gammadist(a[0], a[1], a[2], a[3] != 0);
  if (f == "gammainv") return gammainv(a[0], a[1], a[2]);
  if (f == "gammaln") return gammaln(a[0]);
  if (f == "expondist") return expondist(a[0], a[1], a[2] != 0);
  if (f == "weibull") return weibull(a[0], a[1], a[2], a[3] != 0);
  // The sample size is a whole number to the kernel: the row with 7.9 expects 0.7648, which is
  // 0.6745 * 3 / sqrt(7), not the 0.7199 that sqrt(7.9) would give.
  if (f == "confidence") return confidence(a[0], a[1], a[2]);
  if (f == "lognormdist") return lognormdist(a[0], a[1], a[2]);
  // The first argument counts failures and the second successes, so 0, 3, 0.5 is three successes
  // in a row, 0.5^3 = 0.125.
  if (f == "negbinomdist") return negbinomdist(a[0], a[1], a[2]);
  if (f == "fisher") return fisher(a[0]);
  if (f == "fisherinv") return fisherinv(a[0]);
  // The flag comes from the key, not from the row: true gives the left-tail probability, false the
  // density. At x = 0 with 1 degree of freedom the density is 1/pi = 0.3183.
  if (f == "tDistLeft") return tDist(a[0], a[1], true);
  if (f == "tDistDensity") return tDist(a[0], a[1], false);
  // Accepts a negative x, unlike tdist: x = -1 with 4 degrees of freedom expects 0.813, more than
  // half of the distribution lying to its right.
  if (f == "tDistRight") return tDistRight(a[0], a[1]);
  // Inverts the left tail, so probabilities below 0.5 give negative results (0.01 with 10 degrees
  // of freedom expects -2.76). The tinv key inverts the two-tailed probability, and its rows
  // expect positive results.
  if (f == "tInv") return tInv(a[0], a[1]);
  if (f == "chisqDistLeft") return chisqDist(a[0], a[1], true);
  if (f == "chisqDistDensity") return chisqDist(a[0], a[1], false);
  if (f == "chisqInv") return chisqInv(a[0], a[1]);
  if (f == "fDistLeft") return fDist(a[0], a[1], a[2], true);
  if (f == "fDistDensity") return fDist(a[0], a[1], a[2], false);
  if (f == "fInv") return fInv(a[0], a[1], a[2]);
  // The flag sits between the shape parameters and the bounds, so a[3] and a[4] move one place to
  // the right. For 2, 8, 10, 1, 3 the point is the middle of [1, 3]: the unit-interval density
  // 194480 / 2^16 = 2.9675 is divided by the width 2, giving 1.4838.
  if (f == "betaDensity") return betaDist(a[0], a[1], a[2], false, a[3], a[4]);
  if (f == "negbinomCumulative") return negbinomDist(a[0], a[1], a[2], true);
  // Sums the point probabilities from 0 up to the first argument. For 1, 4, 8, 20 that is 495 /
  // 4845 + 1760 / 4845 = 0.4654.
  if (f == "hypgeomCumulative") return hypgeomDist(a[0], a[1], a[2], a[3], true);
  // Both ends of the range count: 48 to 48 is the point probability of 48 successes, and 0 to 50
  // of 50 trials is 1.
  if (f == "binomRange") return binomRange(a[0], a[1], a[2], a[3]);
  // Uses size - 1 degrees of freedom. For 0.5, 3, 2 that leaves 1 degree, whose 0.75 quantile is
  // 1, so the answer is 1 * 3 / sqrt(2) = 2.1213.
  if (f == "confidenceT") return confidenceT(a[0], a[1], a[2]);
  // The row at 171.5 expects 9.48e307, close to the largest double, about 1.8e308. At 172 the
  // result would be 171!, about 1.24e309, and the domain test wants Num there.
  if (f == "gamma") return gamma(a[0]);
  // This is the normal cumulative probability less one half, but a kernel that subtracts 0.5 would
  // fail the row at 1e-10. Doubles just above 0.5 are 1.1e-16 apart, so rounding can cost about
  // one part in a million of 3.99e-11.
  if (f == "gauss") return gauss(a[0]);
  if (f == "phi") return phi(a[0]);
  // With two bounds the result is the integral from the first to the second; with one it starts at
  // 0. The missing bound has to differ from a bound of 0, since the row 1, 0 is the integral run
  // backwards and expects -0.8427.
  if (f == "erf") return erf(a[0], a.size() > 1 ? std::optional<double>(a[1]) : std::nullopt);
  if (f == "erfc") return erfc(a[0]);
  if (f == "lognormDensity") return lognormDist(a[0], a[1], a[2], false);
  if (f == "normSDensity") return normSDist(a[0], false);
  // A key without a branch becomes an error value, which the reference test rejects at its
  // isNumber check, so a misspelled row cannot pass unnoticed.
  return ErrorCode::Name;
}

// Builds the label shown with a failure, the key followed by the arguments. std::to_string writes
// six decimals, so 1e-300 appears as 0.000000 and rows that differ only in tiny arguments read
// alike; the wanted value in the message tells them apart.
std::string describe(const Case& c) {
  std::string s = c.function;
  for (double v : c.args) s += " " + std::to_string(v);
  return s;
}

TEST(StatDistribution, MatchesMultiplePrecisionReferences) {
  for (const Case& c : kCases) {
    // Declared inside the loop so that the label covers this row's checks and is dropped before
    // the next row starts.
    SCOPED_TRACE(describe(c));
    const Value got = evaluate(c);
    // The result must be known to be a number before asNumber reads it. A failure here ends the
    // whole test, so later rows stay unchecked, while a failed tolerance below lets the loop go
    // on.
    ASSERT_TRUE(got.isNumber());
    const double want = c.expected;
    // Dividing by the wanted value is what makes the tail rows count: against 1.5e-141 an absolute
    // limit of 1e-12 would accept a plain 0.
    const double error =
        want == 0 ? std::fabs(got.asNumber()) : std::fabs(got.asNumber() - want) / std::fabs(want);
    // The limit is about 4500 times the relative spacing of doubles near 1. For the chidist row of
    // 2.52e-316 it is stricter: doubles there are 4.9e-324 apart, about 2e-8 of the value, so one
    // step away already fails. A NaN result fails too, because no comparison with NaN holds.
    EXPECT_LE(error, 1e-12) << "got " << got.asNumber() << " want " << want;
  }
}

TEST(StatDistribution, LegacyDomainErrors) {
  // The kernels run while this array is being filled, before the loop starts, so an entry keeps
  // the result and not the arguments that led to it.
  struct Want {
    Value got;
    ErrorCode want;
  } cases[] = {
      {tdist(-0.5, 10, 2), ErrorCode::Num},
      {tdist(1, 0.9, 2), ErrorCode::Num},
      {tdist(1, 10, 3), ErrorCode::Num},
      {tinv(0, 10), ErrorCode::Num},
      {tinv(1.01, 10), ErrorCode::Num},
      {tinv(0.05, 0.5), ErrorCode::Num},
      {fdist(-1, 2, 3), ErrorCode::Num},
      {fdist(1, 0, 3), ErrorCode::Num},
      {fdist(1, 2, 1e10), ErrorCode::Num},
      {finv(-0.1, 2, 3), ErrorCode::Num},
      {finv(0, 2, 3), ErrorCode::Num},
      {chidist(-1, 2), ErrorCode::Num},
      {chidist(1, 0.5), ErrorCode::Num},
      {chiinv(0, 2), ErrorCode::Num},
      {chiinv(1.5, 2), ErrorCode::Num},
      {normsinv(0), ErrorCode::Num},
      {normsinv(1), ErrorCode::Num},
      {norminv(0.5, 0, 0), ErrorCode::Num},
      {normdist(0, 0, -1, true), ErrorCode::Num},
      {standardize(1, 0, 0), ErrorCode::Num},
      {betadist(1.5, 2, 3, 0, 1), ErrorCode::Num},
      {betadist(0.5, 0, 3, 0, 1), ErrorCode::Num},
      {betainv(0, 2, 3, 0, 1), ErrorCode::Num},
      {binomdist(11, 10, 0.5, false), ErrorCode::Num},
      {binomdist(-1, 10, 0.5, false), ErrorCode::Num},
      {binomdist(1, 10, 1.5, false), ErrorCode::Num},
      {critbinom(-1, 0.5, 0.5), ErrorCode::Num},
      {critbinom(10, 0.5, 1.5), ErrorCode::Num},
      {expondist(-1, 1, true), ErrorCode::Num},
      {expondist(1, 0, true), ErrorCode::Num},
      {gammadist(-1, 1, 1, true), ErrorCode::Num},
      {gammainv(1, 2, 1), ErrorCode::Num},
      {gammainv(0.5, 0, 1), ErrorCode::Num},
      {gammaln(0), ErrorCode::Num},
      {hypgeomdist(5, 4, 8, 20), ErrorCode::Num},   // more successes than drawn
      {hypgeomdist(0, 15, 8, 20), ErrorCode::Num},  // at least 3 successes must be drawn
      {hypgeomdist(1, 21, 8, 20), ErrorCode::Num},
      {hypgeomdist(1, 4, 0, 20), ErrorCode::Num},
      {poisson(-1, 2, true), ErrorCode::Num},
      {poisson(1, -2, true), ErrorCode::Num},
      {weibull(1, 0, 1, true), ErrorCode::Num},
      {fisher(1), ErrorCode::Num},
      {confidence(0, 1, 10), ErrorCode::Num},
      {confidence(0.05, 1, 0.5), ErrorCode::Num},
      {lognormdist(0, 0, 1), ErrorCode::Num},
      {loginv(1, 0, 1), ErrorCode::Num},
  };
  // Checks entries by position, since that is the one thing left to identify them by.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The label is a zero-based index: 2 in a failure message means the third entry, tdist(1, 10,
    // 3).
    SCOPED_TRACE(i);
    // Guards asError below; a kernel that returns a number here ends the test and leaves the later
    // entries unchecked.
    ASSERT_TRUE(cases[i].got.isError());
    EXPECT_EQ(cases[i].got.asError(), cases[i].want);
  }
}

// The argument rules of the functions added since 2010 where they differ from the legacy ones.
TEST(StatDistribution, DomainsOfTheNewRules) {
  // The ends of the probability range swap sides against the legacy inverses. chiinv works from
  // the upper tail, refusing 0 and giving 0 at 1; chisqInv works from the left tail, giving 0 at 0
  // and refusing 1. fInv mirrors finv in the same way, while tInv refuses both ends because its
  // quantiles run to infinity on either side.
  struct Want {
    Value got;
    // Kept per entry because the codes differ: confidenceT with a size of 1 has 1 - 1 = 0 degrees
    // of freedom and wants Div0, while its alpha of 1 wants Num.
    ErrorCode want;
  } cases[] = {
      {tDist(1, 0.9, true), ErrorCode::Num},
      {tDistTwoTailed(-1, 10), ErrorCode::Num},
      {tInv(0, 10), ErrorCode::Num},
      {tInv(1, 10), ErrorCode::Num},
      {chisqDist(-1, 3, true), ErrorCode::Num},
      {chisqInv(1, 3), ErrorCode::Num},
      {fDist(-1, 2, 3, false), ErrorCode::Num},
      {fInv(1, 2, 3), ErrorCode::Num},
      {lognormDist(0, 0, 1, false), ErrorCode::Num},
      {betaDist(4, 8, 10, false, 1, 3), ErrorCode::Num},
      {negbinomDist(1, 0.5, 0.5, true), ErrorCode::Num},
      {hypgeomDist(5, 4, 8, 20, true), ErrorCode::Num},
      {binomRange(60, 0.75, 50, 45), ErrorCode::Num},
      {binomRange(60, 0.75, 45, 61), ErrorCode::Num},
      {confidenceT(0.05, 1, 1), ErrorCode::Div0},
      {confidenceT(1, 1, 10), ErrorCode::Num},
      {gamma(0), ErrorCode::Num},
      {gamma(-2), ErrorCode::Num},
      {gamma(172), ErrorCode::Num},
      {permut(3, 4), ErrorCode::Num},
      {permut(0, 0), ErrorCode::Num},
      {permutationa(-1, 2), ErrorCode::Num},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(cases[i].got.isError());
    // Compares the code itself, so a kernel that refuses the arguments for a different reason
    // still fails.
    EXPECT_EQ(cases[i].got.asError(), cases[i].want);
  }
  // The left-tail inverses start at 0; the densities of a flag at FALSE.
  EXPECT_EQ(chisqInv(0, 3), Value(0.0));
  EXPECT_EQ(fInv(0, 3, 4), Value(0.0));
  EXPECT_EQ(tDist(1.5, 7.9, true), tDist(1.5, 7, true));  // degrees of freedom truncated
  // With p = 1 the number of failures is certainly 0. The general formula needs care here, as 0
  // failures times log(1 - p) is 0 times minus infinity, a NaN.
  EXPECT_EQ(negbinomDist(0, 5, 1, false), Value(1.0));  // every trial succeeds
  // The whole probability sits at 0 failures, so the cumulative value at 10 is already 1.
  EXPECT_EQ(negbinomDist(10, 5, 1, true), Value(1.0));
  // Zero choices out of zero with repetition is 0^0, taken as 1, whereas permut(0, 0) above is
  // refused.
  EXPECT_EQ(permutationa(0, 0), Value(1.0));
}

// Pins the accepted end points that border on the refused ones in LegacyDomainErrors, along with
// truncation and degenerate parameters. The comparisons have no tolerance, so a result that is
// merely close does not pass where equality is asked for.
TEST(StatDistribution, EdgesOfTheLegacyRules) {
  EXPECT_EQ(tinv(1, 10), Value(0.0));  // two-tailed probability 1: the centre
  // An upper-tail probability of 1 covers the whole distribution, which starts at 0.
  EXPECT_EQ(finv(1, 3, 4), Value(0.0));
  EXPECT_EQ(chiinv(1, 3), Value(0.0));
  // Unlike the two above, this inverse takes a left-tail probability, so 0 is the end that maps to
  // 0; a probability of 1 is refused.
  EXPECT_EQ(gammainv(0, 2, 1), Value(0.0));
  EXPECT_EQ(tdist(1.5, 7.9, 2), tdist(1.5, 7, 2));  // degrees of freedom truncated
  // The success count is truncated, not rounded: 3.9 counts as 3, where rounding would give 4.
  EXPECT_EQ(binomdist(3.9, 10, 0.3, false), binomdist(3, 10, 0.3, false));
  // A mean of 0 puts the whole probability on the count 0, so 3 gets 0 and the next line gets 1,
  // even though the formula there contains 0^0.
  EXPECT_EQ(poisson(3, 0, false), Value(0.0));
  EXPECT_EQ(poisson(0, 0, false), Value(1.0));
  // At 0 the cumulative probability is the point probability to the last bit, so a table's
  // P(X < 0) = P(X <= 0) - P(X = 0) shows 0.
  EXPECT_EQ(binomdist(0, 10, 0.3, true), binomdist(0, 10, 0.3, false));
  EXPECT_EQ(poisson(0, 3.5, true), poisson(0, 3.5, false));
  // CRITBINOM: the smallest k whose cumulative probability reaches alpha.
  EXPECT_EQ(critbinom(6, 0.5, 0.75), Value(4.0));  // cdf(3) = 42/64 < 0.75 <= cdf(4) = 57/64
  // Reaching alpha includes being equal to it. cdf(3) is 42/64, which a double holds exactly, so a
  // cumulative sum that came out one step low would move the answer to 4.
  EXPECT_EQ(critbinom(6, 0.5, 42.0 / 64), Value(3.0));
  EXPECT_EQ(critbinom(6, 0.5, 0), Value(0.0));
  // The cumulative probability reaches 1 at the last count, so the search has to end at 6.
  EXPECT_EQ(critbinom(6, 0.5, 1), Value(6.0));
  // With certain success the cumulative probability is 0 up to 5 and 1 at 6; with p = 0 on the
  // next line it is 1 from the start.
  EXPECT_EQ(critbinom(6, 1, 0.5), Value(6.0));
  EXPECT_EQ(critbinom(6, 0, 0.5), Value(0.0));
  // The far tails are computed, not 1 - cdf: these would be 0 that way.
  EXPECT_GT(normdist(40, 0, 1, true).asNumber(), 0.99);
  EXPECT_GT(chidist(1000, 10).asNumber(), 0);
  // The tail with 3 degrees of freedom falls off as 1/x^3. From the reference 1.7e-5 at x = 40 it
  // comes to about 1.1e-24 here, far below the 1.1e-16 spacing of doubles just under 1.
  EXPECT_GT(tdist(1e8, 3, 1).asNumber(), 0);
}

TEST(StatTests, ChiSquareAndZ) {
  // CHITEST of a 2 x 3 table: chi2 = sum (a - e)^2 / e = 2.4 on (2-1)(3-1) = 2 degrees of
  // freedom, where the upper tail is exp(-chi2 / 2) (closed form).
  const std::vector<double> actual{12, 18, 30, 18, 12, 30};
  // Both tables are flat lists of six cells, and the 2 and 3 passed to chitest give their shape
  // and so the degrees of freedom.
  const std::vector<double> expected{15, 15, 30, 15, 15, 30};
  const Value p = chitest(actual, expected, 2, 3);
  ASSERT_TRUE(p.isNumber());
  // Four cells differ by 3 from an expected 15 and add 9/15 = 0.6 each; the two cells of 30 match
  // and add nothing. The wanted probability is exp(-1.2) = 0.3012.
  const double chi2 = 9.0 / 15 * 4;  // 2.4
  EXPECT_NEAR(p.asNumber(), std::exp(-chi2 / 2), 1e-15);
  // The expected 0 in the second cell would be a divisor, (18 - 0)^2 / 0, and has to come back as
  // an error value instead of an infinite statistic.
  EXPECT_EQ(chitest(actual, std::vector<double>{15, 0, 30, 15, 15, 30}, 2, 3),
            Value(ErrorCode::Div0));
  // An empty sample has its own code, NA, and must not fall through to the Div0 of the next line.
  EXPECT_EQ(ztest(std::vector<double>{}, 1, std::nullopt), Value(ErrorCode::NA));
  // With no third argument the spread has to come from the sample, and a single value leaves n - 1
  // = 0 to divide by.
  EXPECT_EQ(ztest(std::vector<double>{1}, 1, std::nullopt), Value(ErrorCode::Div0));
}

}  // namespace formula_functions_stat_distribution_test
}  // namespace platform::formula::stat
