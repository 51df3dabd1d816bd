// Distributions and tests, with the host's legacy argument rules: whole-number arguments are
// truncated, FDIST and CHIDIST are upper tails and FINV and CHIINV their inverses, TINV takes the
// two-tailed probability. Every probability, tail and quantile comes from a Boost.Math
// distribution object; upper tails go through complement(), never 1 - cdf.

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/negative_binomial.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/distributions/weibull.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>

#include "platform/formula/function.h"
#include "platform/formula/functions/categories.h"
#include "platform/formula/functions/stat_kernels.h"
#include "platform/formula/functions/stat_operands.h"

namespace platform::formula::stat {
namespace {

namespace bm = boost::math;
namespace bp = boost::math::policies;

// Errors come back as NaN or infinity (the host's #NUM!) rather than as exceptions; discrete
// quantiles round up, so CRITBINOM starts from the smallest count reaching the probability.
using Policy =
    bp::policy<bp::domain_error<bp::errno_on_error>, bp::pole_error<bp::errno_on_error>,
               bp::overflow_error<bp::errno_on_error>, bp::evaluation_error<bp::errno_on_error>,
               bp::rounding_error<bp::errno_on_error>, bp::discrete_quantile<bp::integer_round_up>>;

using Normal = bm::normal_distribution<double, Policy>;
using LogNormal = bm::lognormal_distribution<double, Policy>;
using StudentT = bm::students_t_distribution<double, Policy>;
using FisherF = bm::fisher_f_distribution<double, Policy>;
using ChiSquared = bm::chi_squared_distribution<double, Policy>;
using Beta = bm::beta_distribution<double, Policy>;
using Binomial = bm::binomial_distribution<double, Policy>;
using NegativeBinomial = bm::negative_binomial_distribution<double, Policy>;
using Exponential = bm::exponential_distribution<double, Policy>;
using Gamma = bm::gamma_distribution<double, Policy>;
using Hypergeometric = bm::hypergeometric_distribution<double, Policy>;
using Poisson = bm::poisson_distribution<double, Policy>;
using Weibull = bm::weibull_distribution<double, Policy>;

// The host refuses degrees of freedom from 10^10 on for F, and only above 10^10 for
// chi-square.
constexpr double kMaxDegrees = 1e10;
// Callers truncate first, so 0.9 arrives as 0 and is refused, while 10^10 itself passes. A NaN
// fails both comparisons and is refused too.
bool chiSquareDegrees(double df) { return df >= 1 && df <= kMaxDegrees; }

// A density at the end of its support where it behaves as x^(shape - 1): infinite below shape
// 1 (#NUM!), `atOne` at shape 1, 0 above; one rule for the gamma, chi-square, F, beta and
// Weibull densities at 0 (and the beta density at 1).
Value densityAtEdge(double shape, double atOne) {
  // The shape compared with 1 is half the degrees of freedom for chi-square and F. With df = 1 the
  // shape is 0.5 and the density at 0 is #NUM!, with df = 2 it is `atOne`, with df = 3 it is 0.
  if (shape < 1) return ErrorCode::Num;
  return shape == 1 ? atOne : 0.0;
}

// A computed probability or quantile as the host shows it: NaN and infinities are #NUM!.
template <typename F>
Value compute(F&& f) {
  // The callers build their distribution objects inside the callable, not before it, so an
  // exception from a constructor is caught here as well as one from cdf, pdf or quantile.
  try {
    const double v = f();
    // The policy above turns failures into NaN or infinity, so this test is where they become an
    // error value. Arithmetic the callable does on the result, such as a scale factor that
    // overflows, is covered as well.
    if (!std::isfinite(v)) return ErrorCode::Num;
    return v;
  } catch (const std::exception&) {
    return ErrorCode::Num;
  }
}

// P(T >= t) for t >= 0. Far out, where t^2 / df leaves the double range, Boost's incomplete
// beta argument df / (df + t^2) underflows; there the tail is its leading term
// (df / t^2)^(df/2) / (df B(df/2, 1/2)), whose relative error is of the order of df / t^2.
double upperTailOfT(double t, double df) {
  // Dividing twice avoids forming t * t, which is already infinite at t = 1e200. The quotient then
  // just underflows to 0 and the branch below takes over; t = 0 gives infinity and stays with
  // Boost.
  const double z = df / t / t;
  if (z >= 1e-20) return cdf(complement(StudentT(df), t));
  // The leading term is worked out in logarithms, because its power and the beta function can each
  // leave the double range while their quotient is still representable. With df = 1 and t = 1e11,
  // B(1/2, 1/2) is pi and the result is 1e-11 / pi, about 3.18e-12, which agrees with the Cauchy
  // tail 1 / (pi t).
  const double a = df / 2;
  const double logZ = std::log(df) - 2 * std::log(t);
  const double logBeta = bm::lgamma(a, Policy()) + bm::lgamma(0.5, Policy()) - bm::lgamma(a + 0.5, Policy());
  return std::exp(a * logZ - std::log(df) - logBeta);
}

// The sign of t is dropped, so a one-tailed result is the tail beyond |t| whichever way the
// difference went. At t = 0 one tail is 0.5 and two tails are 1. A NaN statistic falls through to
// the logarithmic branch, stays NaN and comes out as #NUM!, which ttest relies on.
Value tailOfT(double t, double df, double tails) {
  return compute([&] { return tails * upperTailOfT(std::fabs(t), df); });
}

}  // namespace

Value normdist(double x, double mean, double sd, bool cumulative) {
  // Written as !(sd > 0) rather than sd <= 0 so that a NaN is refused too; the range checks
  // throughout these functions use the same form, and turning one round would let NaN through.
  if (!(sd > 0)) return ErrorCode::Num;
  return compute([&] { return cumulative ? cdf(Normal(mean, sd), x) : pdf(Normal(mean, sd), x); });
}

Value normsdist(double z) {
  return compute([&] { return cdf(Normal(), z); });
}

Value norminv(double p, double mean, double sd) {
  // Both ends are open because the quantiles at 0 and 1 are infinite.
  if (!(p > 0 && p < 1) || !(sd > 0)) return ErrorCode::Num;
  return compute([&] { return quantile(Normal(mean, sd), p); });
}

Value normsinv(double p) {
  if (!(p > 0 && p < 1)) return ErrorCode::Num;
  return compute([&] { return quantile(Normal(), p); });
}

Value standardize(double x, double mean, double sd) {
  if (!(sd > 0)) return ErrorCode::Num;
  return (x - mean) / sd;
}

// The legacy name has no flag and is always the cumulative form; LOGNORM.DIST reaches the density
// through lognormDist.
Value lognormdist(double x, double mean, double sd) { return lognormDist(x, mean, sd, true); }

Value lognormDist(double x, double mean, double sd, bool cumulative) {
  // The mean and deviation belong to ln x, not to x, so the mean may be negative while x itself
  // must lie above 0.
  if (!(x > 0) || !(sd > 0)) return ErrorCode::Num;
  return compute([&] { return cumulative ? cdf(LogNormal(mean, sd), x) : pdf(LogNormal(mean, sd), x); });
}

// The inverse of the cumulative lognormDist: p = 0.5 gives e^mean, whatever the deviation.
Value loginv(double p, double mean, double sd) {
  if (!(p > 0 && p < 1) || !(sd > 0)) return ErrorCode::Num;
  return compute([&] { return quantile(LogNormal(mean, sd), p); });
}

Value tdist(double x, double df, double tails) {
  // Truncation comes before the range checks, so 1.9 degrees of freedom count as 1 and 0.9 as 0,
  // which is refused. The same order holds for the other whole-number arguments.
  df = std::trunc(df);
  tails = std::trunc(tails);
  if (!(x >= 0) || !(df >= 1) || (tails != 1 && tails != 2)) return ErrorCode::Num;
  return tailOfT(x, df, tails);
}

Value tinv(double p, double df) {
  df = std::trunc(df);
  // p = 1 is allowed: half of it in each tail puts the quantile at 0. p = 0 would need an infinite
  // t.
  if (!(p > 0 && p <= 1) || !(df >= 1)) return ErrorCode::Num;
  // The two-tailed probability is halved and looked up in the upper tail, so the result is never
  // negative: p = 0.05 with df = 10 looks up 0.025 and gives about 2.228. tInv, by contrast, takes
  // the left-tail probability as it is.
  return compute([&] { return quantile(complement(StudentT(df), p / 2)); });
}

Value fdist(double x, double df1, double df2) {
  df1 = std::trunc(df1);
  df2 = std::trunc(df2);
  // Both degrees must stay strictly below the limit, unlike chiSquareDegrees, which accepts the
  // limit itself.
  if (!(x >= 0) || !(df1 >= 1 && df1 < kMaxDegrees) || !(df2 >= 1 && df2 < kMaxDegrees))
    return ErrorCode::Num;
  return compute([&] { return cdf(complement(FisherF(df1, df2), x)); });
}

// Boost's upper F quantile leaves its second beta quantile unset on a domain error, where the
// result is NaN either way: GCC sees the unset value through the inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
Value finv(double p, double df1, double df2) {
  df1 = std::trunc(df1);
  df2 = std::trunc(df2);
  if (!(p >= 0 && p <= 1) || !(df1 >= 1 && df1 < kMaxDegrees) || !(df2 >= 1 && df2 < kMaxDegrees))
    return ErrorCode::Num;
  if (p == 0) return ErrorCode::Num;  // the upper end of the F scale is infinite
  return compute([&] {
    const double x = quantile(complement(FisherF(df1, df2), p));
    // A far upper quantile that Boost cannot form (it goes through 1 - a beta quantile near
    // 1): the reciprocal of the lower quantile of F(df2, df1), since 1/F has that
    // distribution.
    if (std::isfinite(x) && x > 0) return x;
    // P(F >= x) = p is the same statement as P(1/F <= 1/x) = p, so the same p goes in as a
    // lower-tail probability and the degrees change places. compute still rejects the reciprocal
    // if it is not finite.
    return 1 / quantile(FisherF(df2, df1), p);
  });
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

Value chidist(double x, double df) {
  df = std::trunc(df);
  if (!(x >= 0) || !chiSquareDegrees(df)) return ErrorCode::Num;
  return compute([&] { return cdf(complement(ChiSquared(df), x)); });
}

// The inverse of chidist. p = 1 is accepted because all the mass lies above 0, while p = 0 has no
// finite quantile.
Value chiinv(double p, double df) {
  df = std::trunc(df);
  if (!(p > 0 && p <= 1) || !chiSquareDegrees(df)) return ErrorCode::Num;
  return compute([&] { return quantile(complement(ChiSquared(df), p)); });
}

// The flagless legacy form is cumulative, and the bounds follow the flag in betaDist, so the
// argument order differs between the two.
Value betadist(double x, double alpha, double beta, double a, double b) {
  return betaDist(x, alpha, beta, true, a, b);
}

Value betaDist(double x, double alpha, double beta, bool cumulative, double a, double b) {
  // a < b has to hold before the rescaling below, which divides by b - a. Both ends of the
  // interval are valid values of x.
  if (!(alpha > 0) || !(beta > 0) || !(a < b) || !(x >= a && x <= b)) return ErrorCode::Num;
  const double z = (x - a) / (b - a);
  // The density at an end depends on the shape that governs that end: alpha at the lower bound,
  // beta at the upper. With that shape equal to 1 the density is the other shape over the width.
  if (!cumulative && z == 0) return densityAtEdge(alpha, beta / (b - a));
  if (!cumulative && z == 1) return densityAtEdge(beta, alpha / (b - a));
  // Only the density is divided by the width; a probability does not change with the scale. For
  // alpha = beta = 1 on [1, 5], x = 3 gives z = 0.5, a density of 1 / 4 and a cumulative
  // probability of 0.5.
  return compute([&] { return cumulative ? cdf(Beta(alpha, beta), z) : pdf(Beta(alpha, beta), z) / (b - a); });
}

Value betainv(double p, double alpha, double beta, double a, double b) {
  // p = 1 is allowed here, unlike in norminv or gammainv, because the upper bound b is finite.
  if (!(p > 0 && p <= 1) || !(alpha > 0) || !(beta > 0) || !(a < b)) return ErrorCode::Num;
  return compute([&] { return a + (b - a) * quantile(Beta(alpha, beta), p); });
}

Value binomdist(double k, double trials, double p, bool cumulative) {
  // Truncation is towards zero, so k = -0.5 becomes 0 and is accepted, while k = -1 is refused.
  k = std::trunc(k);
  trials = std::trunc(trials);
  if (!(k >= 0 && k <= trials) || !(p >= 0 && p <= 1)) return ErrorCode::Num;
  return compute([&] {
    const Binomial d(trials, p);
    // P(X <= 0) is P(X = 0) itself, so that a table's P(X < 0) = P(X <= 0) - P(X = 0) is 0.
    return cumulative && k > 0 ? cdf(d, k) : pdf(d, k);
  });
}

// The legacy form gives the probability of exactly this many failures, not of at most this many.
Value negbinomdist(double failures, double successes, double p) {
  return negbinomDist(failures, successes, p, false);
}

// Counts the failures seen before the given number of successes. The two certain cases are
// answered before Boost is asked.
Value negbinomDist(double failures, double successes, double p, bool cumulative) {
  failures = std::trunc(failures);
  successes = std::trunc(successes);
  if (!(failures >= 0) || !(successes >= 1) || !(p >= 0 && p <= 1)) return ErrorCode::Num;
  // Without any chance of success the required successes never arrive, so each finite count of
  // failures has probability 0, cumulative or not.
  if (p == 0) return 0.0;
  // The condition groups as (cumulative || failures == 0): all the mass sits at 0 failures, so the
  // cumulative probability is 1 from there on and the single probability is 1 at 0 only.
  if (p == 1) return cumulative || failures == 0 ? 1.0 : 0.0;  // every trial succeeds
  return compute([&] {
    const NegativeBinomial d(successes, p);
    return cumulative ? cdf(d, failures) : pdf(d, failures);
  });
}

Value critbinom(double trials, double p, double alpha) {
  trials = std::trunc(trials);
  if (!(trials >= 0) || !(p >= 0 && p <= 1) || !(alpha >= 0 && alpha <= 1)) return ErrorCode::Num;
  // These cases are settled directly: alpha = 0 is reached by a count of 0, p = 0 puts all the
  // mass at 0 and p = 1 puts it all at `trials`.
  if (alpha == 0 || p == 0) return 0.0;
  if (p == 1) return trials;
  return compute([&] {
    // The smallest k whose cumulative probability reaches alpha, settled on the cdf itself.
    const Binomial d(trials, p);
    // The quantile is only a starting point, clamped to 0..trials; the loops then step down while
    // a smaller count still reaches alpha, and up while this one does not. With 2 trials, p = 0.5
    // and alpha = 0.5, cdf(0) = 0.25 falls short and cdf(1) = 0.75 reaches it, so the result is 1.
    double k = std::min(trials, std::max(0.0, quantile(d, alpha)));
    while (k > 0 && cdf(d, k - 1) >= alpha) k -= 1;
    while (k < trials && cdf(d, k) < alpha) k += 1;
    return k;
  });
}

// lambda is a rate, so the mean is 1 / lambda. The density at 0 is simply lambda, which is why
// densityAtEdge is not needed.
Value expondist(double x, double lambda, bool cumulative) {
  if (!(x >= 0) || !(lambda > 0)) return ErrorCode::Num;
  return compute([&] {
    const Exponential d(lambda);
    return cumulative ? cdf(d, x) : pdf(d, x);
  });
}

Value gammadist(double x, double alpha, double beta, bool cumulative) {
  if (!(x >= 0) || !(alpha > 0) || !(beta > 0)) return ErrorCode::Num;
  // beta is a scale here, so the shape 1 case is the exponential density with rate 1 / beta, whose
  // value at 0 is 1 / beta.
  if (!cumulative && x == 0) return densityAtEdge(alpha, 1 / beta);
  return compute([&] {
    const Gamma d(alpha, beta);
    return cumulative ? cdf(d, x) : pdf(d, x);
  });
}

Value gammainv(double p, double alpha, double beta) {
  // p = 0 is allowed and belongs to the lower end of the support, 0; p = 1 is refused because the
  // upper end is infinite.
  if (!(p >= 0 && p < 1) || !(alpha > 0) || !(beta > 0)) return ErrorCode::Num;
  return compute([&] { return quantile(Gamma(alpha, beta), p); });
}

Value gammaln(double x) {
  if (!(x > 0)) return ErrorCode::Num;
  return compute([&] { return bm::lgamma(x, Policy()); });
}

Value hypgeomdist(double k, double sample, double successes, double population) {
  return hypgeomDist(k, sample, successes, population, false);
}

Value hypgeomDist(double k, double sample, double successes, double population, bool cumulative) {
  // All four counts are truncated before they are compared, so the limits below and the casts to
  // unsigned work on whole numbers.
  k = std::trunc(k);
  sample = std::trunc(sample);
  successes = std::trunc(successes);
  population = std::trunc(population);
  // Boost takes the counts as unsigned, and converting a double outside that range is undefined.
  // Bounding the population is enough, since the sample and the successes may not exceed it.
  constexpr double kLargest = std::numeric_limits<unsigned>::max();
  if (!(population > 0 && population <= kLargest) || !(sample > 0 && sample <= population) ||
      !(successes > 0 && successes <= population))
    return ErrorCode::Num;
  // The last condition is the least possible number of successes: when the sample exceeds the
  // failures in the population, some successes must be drawn. With a sample of 5 from 8 of which 6
  // are successes there are only 2 failures, so k must be at least 5 - 8 + 6 = 3.
  if (k < 0 || k > std::min(sample, successes) || k < sample - population + successes)
    return ErrorCode::Num;
  return compute([&] {
    // Boost's argument order is successes, sample, population, which is not the order of this
    // function's own parameters.
    const Hypergeometric d(static_cast<unsigned>(successes), static_cast<unsigned>(sample),
                           static_cast<unsigned>(population));
    return cumulative ? cdf(d, static_cast<unsigned>(k)) : pdf(d, static_cast<unsigned>(k));
  });
}

Value poisson(double x, double mean, bool cumulative) {
  x = std::trunc(x);
  if (!(x >= 0) || !(mean >= 0)) return ErrorCode::Num;
  // With mean 0 the distribution is a single point at 0, so the cumulative probability is 1 for
  // each accepted x and the single probability is 1 only at x = 0.
  if (mean == 0) return cumulative || x == 0 ? 1.0 : 0.0;
  return compute([&] {
    const Poisson d(mean);
    return cumulative && x > 0 ? cdf(d, x) : pdf(d, x);  // as BINOMDIST at 0
  });
}

Value weibull(double x, double alpha, double beta, bool cumulative) {
  if (!(x >= 0) || !(alpha > 0) || !(beta > 0)) return ErrorCode::Num;
  // At shape 1 the Weibull distribution is exponential with scale beta, hence 1 / beta as the
  // density at 0.
  if (!cumulative && x == 0) return densityAtEdge(alpha, 1 / beta);
  return compute([&] {
    const Weibull d(alpha, beta);
    return cumulative ? cdf(d, x) : pdf(d, x);
  });
}

Value fisher(double x) {
  // The ends are excluded because the inverse hyperbolic tangent is infinite at -1 and 1; strictly
  // between them it is finite, so compute is not needed.
  if (!(x > -1 && x < 1)) return ErrorCode::Num;
  return std::atanh(x);
}

Value fisherinv(double y) { return std::tanh(y); }

// Gives the half-width of the interval, not its ends. alpha is split over two tails: alpha = 0.05,
// sd = 2.5 and n = 50 give 1.96 * 2.5 / 7.071, about 0.693.
Value confidence(double alpha, double sd, double n) {
  n = std::trunc(n);
  if (!(alpha > 0 && alpha < 1) || !(sd > 0) || !(n >= 1)) return ErrorCode::Num;
  return compute([&] { return quantile(complement(Normal(), alpha / 2)) * sd / std::sqrt(n); });
}

Value confidenceT(double alpha, double sd, double n) {
  n = std::trunc(n);
  if (!(alpha > 0 && alpha < 1) || !(sd > 0) || !(n >= 1)) return ErrorCode::Num;
  // A single value leaves 0 degrees of freedom, reported as a division by zero. The test must come
  // before StudentT(n - 1) is built, and after the range check so that bad arguments are still
  // #NUM!.
  if (n == 1) return ErrorCode::Div0;
  return compute([&] { return quantile(complement(StudentT(n - 1), alpha / 2)) * sd / std::sqrt(n); });
}

Value normSDist(double z, bool cumulative) {
  return compute([&] { return cumulative ? cdf(Normal(), z) : pdf(Normal(), z); });
}

Value tDist(double x, double df, bool cumulative) {
  df = std::trunc(df);
  if (!(df >= 1)) return ErrorCode::Num;
  // By symmetry P(T <= x) = P(T >= -x), so the far left tail goes through upperTailOfT and keeps
  // its underflow handling: x = -2 is computed as P(T >= 2).
  if (cumulative && x < 0) return compute([&] { return upperTailOfT(-x, df); });
  return compute([&] { return cumulative ? cdf(StudentT(df), x) : pdf(StudentT(df), x); });
}

Value tDistRight(double x, double df) {
  df = std::trunc(df);
  if (!(df >= 1)) return ErrorCode::Num;
  // Only a positive x lies in the tail that can become tiny; for x <= 0 the probability is at
  // least 0.5 and the plain complement is enough.
  if (x > 0) return compute([&] { return upperTailOfT(x, df); });
  return compute([&] { return cdf(complement(StudentT(df), x)); });
}

Value tDistTwoTailed(double x, double df) {
  df = std::trunc(df);
  // A negative x is refused here, although tailOfT would take its absolute value.
  if (!(x >= 0) || !(df >= 1)) return ErrorCode::Num;
  return tailOfT(x, df, 2);
}

Value tInv(double p, double df) {
  df = std::trunc(df);
  if (!(p > 0 && p < 1) || !(df >= 1)) return ErrorCode::Num;
  // A left-tail quantile, so it is negative for p below 0.5; tinv is the two-tailed counterpart.
  return compute([&] { return quantile(StudentT(df), p); });
}

Value chisqDist(double x, double df, bool cumulative) {
  df = std::trunc(df);
  if (!(x >= 0) || !chiSquareDegrees(df)) return ErrorCode::Num;
  // Chi-square is a gamma distribution with shape df / 2 and scale 2, so at df = 2 the density at
  // 0 is 1 / 2.
  if (!cumulative && x == 0) return densityAtEdge(df / 2, 0.5);
  return compute([&] { return cumulative ? cdf(ChiSquared(df), x) : pdf(ChiSquared(df), x); });
}

Value chisqInv(double p, double df) {
  df = std::trunc(df);
  if (!(p >= 0 && p < 1) || !chiSquareDegrees(df)) return ErrorCode::Num;
  return compute([&] { return quantile(ChiSquared(df), p); });
}

Value fDist(double x, double df1, double df2, bool cumulative) {
  df1 = std::trunc(df1);
  df2 = std::trunc(df2);
  if (!(x >= 0) || !(df1 >= 1 && df1 < kMaxDegrees) || !(df2 >= 1 && df2 < kMaxDegrees)) return ErrorCode::Num;
  // At df1 = 2 the F density at 0 is 1 whatever df2 is.
  if (!cumulative && x == 0) return densityAtEdge(df1 / 2, 1);
  return compute([&] { return cumulative ? cdf(FisherF(df1, df2), x) : pdf(FisherF(df1, df2), x); });
}

Value fInv(double p, double df1, double df2) {
  df1 = std::trunc(df1);
  df2 = std::trunc(df2);
  // Left-tail inverse, so the closed and open ends are the reverse of those usable in finv: p = 0
  // is the bottom of the scale and p = 1 would be infinite.
  if (!(p >= 0 && p < 1) || !(df1 >= 1 && df1 < kMaxDegrees) || !(df2 >= 1 && df2 < kMaxDegrees))
    return ErrorCode::Num;
  return compute([&] { return quantile(FisherF(df1, df2), p); });
}

// P(s <= X <= s2), both ends included. With 10 trials, p = 0.5, s = 7 and s2 = 9, s lies above the
// mean of 5, so the result is P(X > 6) - P(X > 9) = 176/1024 - 1/1024, about 0.1709.
Value binomRange(double trials, double p, double s, double s2) {
  trials = std::trunc(trials);
  s = std::trunc(s);
  s2 = std::trunc(s2);
  if (!(trials >= 0) || !(p >= 0 && p <= 1) || !(s >= 0 && s <= trials) || !(s2 >= s && s2 <= trials))
    return ErrorCode::Num;
  return compute([&] {
    const Binomial d(trials, p);
    // A single count is read from the mass function, which avoids losing digits by subtracting two
    // nearly equal cumulative values.
    if (s == s2) return pdf(d, s);
    // From the tail on the side of the range away from the mean, so that neither term is
    // close to 1.
    if (s > trials * p) return cdf(complement(d, s - 1)) - (s2 < trials ? cdf(complement(d, s2)) : 0.0);
    // The lower term is left out at s = 0, where s - 1 would fall outside the support. In the
    // branch above, s > trials * p already implies s >= 1.
    return cdf(d, s2) - (s > 0 ? cdf(d, s - 1) : 0.0);
  });
}

Value gamma(double x) {
  // Gamma has poles at 0 and at the negative integers; other negative arguments are valid, such as
  // -0.5.
  if (x == 0 || (x < 0 && x == std::floor(x))) return ErrorCode::Num;
  return compute([&] { return bm::tgamma(x, Policy()); });
}

Value gauss(double z) {
  // Phi(z) - 0.5 written as erf(z / sqrt 2) / 2, so small z keep their digits instead of losing
  // them to the subtraction. z = 1 gives about 0.3413.
  return compute([&] { return bm::erf(z / std::numbers::sqrt2, Policy()) / 2; });
}

Value phi(double x) {
  return compute([&] { return pdf(Normal(), x); });
}

Value erf(double lower, std::optional<double> upper) {
  return compute([&] {
    // Without an upper limit the integral runs from 0 to `lower`; with one it runs from `lower` to
    // the upper limit.
    if (!upper) return bm::erf(lower, Policy());
    // erfc differences keep the digits of two values near 1 (both limits large and positive).
    if (lower > 0 && *upper > 0) return bm::erfc(lower, Policy()) - bm::erfc(*upper, Policy());
    // Since erf is odd, the range is mirrored to the positive side, where the upper limit becomes
    // the nearer one. That is why the two terms swap places.
    if (lower < 0 && *upper < 0) return bm::erfc(-*upper, Policy()) - bm::erfc(-lower, Policy());
    return bm::erf(*upper, Policy()) - bm::erf(lower, Policy());
  });
}

Value erfc(double x) {
  return compute([&] { return bm::erfc(x, Policy()); });
}

Value permut(double n, double k) {
  n = std::trunc(n);
  k = std::trunc(k);
  if (!(n > 0) || !(k >= 0) || n < k) return ErrorCode::Num;
  double p = 1;
  // The product n (n - 1) ... (n - k + 1): 5 and 2 give 5 * 4 = 20, and k = 0 leaves 1. Stopping
  // at infinity also bounds the loop: since n >= k the product is at least k!, which passes the
  // double range at k = 171, so a huge k does not run for long.
  for (double i = 0; i < k && std::isfinite(p); ++i) p *= n - i;
  if (!std::isfinite(p)) return ErrorCode::Num;
  return p;
}

Value permutationa(double n, double k) {
  n = std::trunc(n);
  k = std::trunc(k);
  if (!(n >= 0) || !(k >= 0)) return ErrorCode::Num;
  // Repetition is allowed, so k may exceed n. pow(0, 0) is 1, and an overflowing power is turned
  // into #NUM! by compute.
  return compute([&] { return std::pow(n, k); });
}

Value prob(Sample x, Sample p, double lower, std::optional<double> upper) {
  // Without an upper limit the range shrinks to one point and the result is P(X = lower). p must
  // hold at least as many entries as x, because the loop indexes both by x's size.
  const double high = upper ? *upper : lower;
  double total = 0, inside = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!(p[i] >= 0 && p[i] <= 1)) return ErrorCode::Num;
    // The total covers the whole table, not just the values in range, so the check after the loop
    // tests the full distribution. Three entries of 0.333 add up to 0.999 and are refused.
    total += p[i];
    if (x[i] >= lower && x[i] <= high) inside += p[i];
  }
  // Probabilities typed to a few decimals add up to 1 within the rounding of their sum.
  if (std::fabs(total - 1) > 1e-7) return ErrorCode::Num;
  return inside;
}

namespace {

// The sample standard deviation as STDEV computes it (scaled, so finite for huge and tiny
// values); 0 below two values, NaN beyond the double range.
double sampleDeviation(Sample x) {
  // The callers read 0 as "no spread to divide by" and answer with a division by zero, while NaN
  // passes their == 0 tests and is meant to end as #NUM!.
  if (x.size() < 2) return 0;
  const Value s = standardDeviation(x, true);
  return s.isNumber() ? s.asNumber() : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

Value ftest(Sample a, Sample b) {
  if (a.size() < 2 || b.size() < 2) return ErrorCode::Div0;
  const double sa = sampleDeviation(a), sb = sampleDeviation(b);
  if (sa == 0 || sb == 0) return ErrorCode::Div0;
  return compute([&] {
    const FisherF d(static_cast<double>(a.size() - 1), static_cast<double>(b.size() - 1));
    // Dividing before squaring keeps the ratio finite where the variances are not: deviations of
    // 2e200 and 1e200 have infinite squares but give a ratio of 4.
    const double f = (sa / sb) * (sa / sb);  // the variances' ratio, formed from the deviations'
    // Doubling the smaller tail makes the test two-sided and independent of the order of the
    // samples, since swapping them turns f into 1 / f and exchanges the tails.
    return 2 * std::min(cdf(d, f), cdf(complement(d, f)));
  });
}

Value ttest(Sample a, Sample b, double tails, double type) {
  tails = std::trunc(tails);
  type = std::trunc(type);
  if ((tails != 1 && tails != 2) || (type != 1 && type != 2 && type != 3)) return ErrorCode::Num;
  // The paired test is a one-sample test on the differences. It indexes b by a's size, so the
  // caller must pass samples already matched pair by pair, as TTEST does through pairedNumbers.
  if (type == 1) {
    if (a.size() < 2) return ErrorCode::Div0;
    std::vector<double> d(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) d[i] = a[i] - b[i];
    const double n = static_cast<double>(d.size());
    const double sd = sampleDeviation(d);
    // Identical differences have no spread, so the statistic would divide by zero even if their
    // mean is not 0.
    if (sd == 0) return ErrorCode::Div0;
    return tailOfT(compensatedMean(d) / (sd / std::sqrt(n)), n - 1, tails);
  }
  const double n1 = static_cast<double>(a.size());
  const double n2 = static_cast<double>(b.size());
  const double m1 = compensatedMean(a);
  const double m2 = compensatedMean(b);
  // The variances in units of the larger deviation, so that neither overflows nor underflows.
  const double s1 = sampleDeviation(a), s2 = sampleDeviation(b);
  const double unit = std::max(s1, s2);
  if (std::isnan(unit)) return ErrorCode::Num;
  // Each ratio lies between 0 and 1, and the larger deviation gives exactly 1. The means'
  // difference is divided by the same unit further down, so the unit cancels out of t.
  const double r1 = unit > 0 ? (s1 / unit) * (s1 / unit) : 0, r2 = unit > 0 ? (s2 / unit) * (s2 / unit) : 0;
  if (type == 2) {
    // One sample may hold a single value here: its deviation is 0 and its weight n - 1 is 0, so
    // the pooled variance comes from the other sample alone. Sizes 1 and 3 give 2 degrees of
    // freedom.
    const double df = n1 + n2 - 2;
    if (n1 < 1 || n2 < 1 || df < 1) return ErrorCode::Div0;
    const double se = std::sqrt((r1 * (n1 - 1) + r2 * (n2 - 1)) / df * (1 / n1 + 1 / n2));
    if (unit == 0 || se == 0) return ErrorCode::Div0;
    return tailOfT((m1 - m2) / unit / se, df, tails);
  }
  // Welch's test: separate variances, Satterthwaite's degrees of freedom (not rounded).
  if (n1 < 2 || n2 < 2) return ErrorCode::Div0;
  const double v1 = r1 / n1;
  const double v2 = r2 / n2;
  if (unit == 0 || v1 + v2 == 0) return ErrorCode::Div0;
  // The unit cancels here too, as both parts carry its fourth power. Two samples of 5 with equal
  // spread have v1 = v2 = 0.2, giving 0.16 / 0.02 = 8; if one has no spread the result falls to 4,
  // the other sample's n - 1.
  const double df = (v1 + v2) * (v1 + v2) / (v1 * v1 / (n1 - 1) + v2 * v2 / (n2 - 1));
  return tailOfT((m1 - m2) / unit / std::sqrt(v1 + v2), df, tails);
}

Value ztest(Sample x, double mu, std::optional<double> sigma) {
  if (x.empty()) return ErrorCode::NA;
  const double n = static_cast<double>(x.size());
  const double mean = compensatedMean(x);
  double sd = 0;
  // A given sigma allows a sample of one value; without it the deviation is estimated, which needs
  // at least two values that differ.
  if (sigma) {
    if (!(*sigma > 0)) return ErrorCode::Num;
    sd = *sigma;
  } else {
    if (x.size() < 2) return ErrorCode::Div0;
    sd = sampleDeviation(x);
    if (sd == 0) return ErrorCode::Div0;
  }
  // One-tailed: the probability of a mean at least this large if the true mean is mu. A sample
  // mean below mu therefore gives a result above 0.5.
  return compute([&] { return cdf(complement(Normal(), (mean - mu) / (sd / std::sqrt(n)))); });
}

Value chitest(Sample actual, Sample expected, std::int32_t rows, std::int32_t cols) {
  // A table has (rows - 1)(cols - 1) degrees of freedom and a single row or column its length less
  // one: 3 by 2 gives 2, 1 by 5 gives 4, and one cell gives 0, answered with #N/A. The cast to
  // double comes before the multiplication, so a large range cannot overflow the integer product.
  const double df =
      rows > 1 && cols > 1 ? double(rows - 1) * (cols - 1) : double(std::max(rows, cols) - 1);
  if (df < 1 || actual.empty()) return ErrorCode::NA;
  double chi2 = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (expected[i] == 0) return ErrorCode::Div0;
    const double d = actual[i] - expected[i];
    chi2 += d * d / expected[i];
  }
  // Negative expected counts can pull the sum below 0, and a NaN fails the comparison as well;
  // neither is passed on as a statistic.
  if (!(chi2 >= 0)) return ErrorCode::Num;
  return compute([&] { return cdf(complement(ChiSquared(df), chi2)); });
}

}  // namespace platform::formula::stat

namespace platform::formula::functions {
namespace {

// An argument left off the end and one left empty between separators both take the default.
double number(CallArgs& a, std::size_t i, double otherwise) {
  return a.size() > i && !a.isMissing(i) ? a.number(i) : otherwise;
}

template <Value (*F)(double)>
Operand unary(CallArgs& a) {
  // The function is a template argument, so each instantiation is a plain function that the table
  // below can hold by address; binary, ternary and the flag variants work the same way.
  return F(a.number(0));
}
template <Value (*F)(double, double)>
Operand binary(CallArgs& a) {
  return F(a.number(0), a.number(1));
}
template <Value (*F)(double, double, double)>
Operand ternary(CallArgs& a) {
  return F(a.number(0), a.number(1), a.number(2));
}
// Three numbers and the cumulative flag.
template <Value (*F)(double, double, double, bool)>
Operand withFlag(CallArgs& a) {
  return F(a.number(0), a.number(1), a.number(2), a.boolean(3));
}

Operand EXPONDIST(CallArgs& a) { return stat::expondist(a.number(0), a.number(1), a.boolean(2)); }
Operand POISSON(CallArgs& a) { return stat::poisson(a.number(0), a.number(1), a.boolean(2)); }

Operand BETADIST(CallArgs& a) {
  // The bounds default to the unit interval, each on its own, so a call may give the lower bound
  // and leave out the upper.
  return stat::betadist(a.number(0), a.number(1), a.number(2), number(a, 3, 0), number(a, 4, 1));
}
Operand BETAINV(CallArgs& a) {
  return stat::betainv(a.number(0), a.number(1), a.number(2), number(a, 3, 0), number(a, 4, 1));
}

Operand HYPGEOMDIST(CallArgs& a) {
  return stat::hypgeomdist(a.number(0), a.number(1), a.number(2), a.number(3));
}

// F(x, y) of two independent samples, each side's own numbers; an error value in either is
// the result.
template <typename F>
Operand withTwoSamples(CallArgs& a, F&& f) {
  // The two ranges are collected separately, so they may differ in length; a paired test must not
  // come this way. If both hold an error, the first argument's is returned.
  auto x = stat::numbersOf(a.operand(0), a.context());
  auto y = stat::numbersOf(a.operand(1), a.context());
  if (auto* e = std::get_if<ErrorCode>(&x)) return *e;
  if (auto* e = std::get_if<ErrorCode>(&y)) return *e;
  return f(std::get<std::vector<double>>(x), std::get<std::vector<double>>(y));
}

Operand TTEST(CallArgs& a) {
  const double tails = a.number(2);
  const double type = a.number(3);
  // The type is truncated here just as stat::ttest does it, so that both agree on what is paired:
  // 1.7 is matched pair by pair here and takes the paired branch there.
  if (std::trunc(type) == 1) {
    const stat::PairedNumbers p = stat::pairedNumbers(a.operand(0), a.operand(1), a.context());
    if (p.error) return *p.error;
    return stat::ttest(p.x, p.y, tails, type);
  }
  return withTwoSamples(a, [&](stat::Sample x, stat::Sample y) { return stat::ttest(x, y, tails, type); });
}

Operand ZTEST(CallArgs& a) {
  const std::vector<double>& x = a.numbers(0);
  // An absent sigma is passed on as nullopt rather than 0, because stat::ztest estimates it from
  // the sample in one case and refuses it in the other.
  const std::optional<double> sigma =
      a.size() > 2 && !a.isMissing(2) ? std::optional<double>(a.number(2)) : std::nullopt;
  return stat::ztest(x, a.number(1), sigma);
}

template <Value (*F)(double, bool)>
Operand numberAndFlag(CallArgs& a) {
  return F(a.number(0), a.boolean(1));
}
template <Value (*F)(double, double, bool)>
Operand twoAndFlag(CallArgs& a) {
  return F(a.number(0), a.number(1), a.boolean(2));
}

Operand BETA_DIST(CallArgs& a) {
  // The flag sits in position 3, so the optional bounds are one place further along than in
  // BETADIST.
  return stat::betaDist(a.number(0), a.number(1), a.number(2), a.boolean(3), number(a, 4, 0), number(a, 5, 1));
}

Operand HYPGEOM_DIST(CallArgs& a) {
  return stat::hypgeomDist(a.number(0), a.number(1), a.number(2), a.number(3), a.boolean(4));
}

Operand BINOM_DIST_RANGE(CallArgs& a) {
  const double s = a.number(2);
  // Without a second count the range is s to s, which binomRange answers with the probability of
  // exactly s successes.
  return stat::binomRange(a.number(0), a.number(1), s, number(a, 3, s));
}

// F.TEST takes each sample's own numbers, as an independent-samples TTEST does.
Operand FTEST(CallArgs& a) {
  return withTwoSamples(a, [](stat::Sample x, stat::Sample y) { return Operand(stat::ftest(x, y)); });
}

Operand ERF(CallArgs& a) {
  // A default of 0 would not do for the missing limit: erf(0) - erf(lower) has the opposite sign
  // of erf(lower).
  const std::optional<double> upper = a.size() > 1 && !a.isMissing(1) ? std::optional<double>(a.number(1)) : std::nullopt;
  return stat::erf(a.number(0), upper);
}
Operand ERF_PRECISE(CallArgs& a) { return stat::erf(a.number(0), std::nullopt); }

Operand CHITEST(CallArgs& a) {
  const auto shapeA = stat::operandShape(a.operand(0));
  const auto shapeE = stat::operandShape(a.operand(1));
  // The shapes are compared, not just the numbers of cells: 2 by 3 against 3 by 2 has six cells on
  // both sides but is still #N/A. The shape is also what chitest derives its degrees of freedom
  // from.
  if (shapeA != shapeE) return ErrorCode::NA;
  const stat::PairedNumbers p = stat::pairedNumbers(a.operand(0), a.operand(1), a.context());
  if (p.error) return *p.error;
  return stat::chitest(p.x, p.y, shapeA.first, shapeA.second);
}

// Each row gives the name, the least and greatest argument count, one letter per argument and the
// handler. The letters must agree with how the handler reads its arguments: n goes with number(),
// b with boolean(), a with operand() and N with numbers(). Newer names often share a legacy
// handler but not always the one that looks alike: F.DIST.RT is FDIST, while F.DIST is the left
// tail, and T.INV.2T is TINV, while T.INV is left-tailed.
constexpr FunctionSpec kDistributions[] = {
    {"NORMDIST", 4, 4, "nnnb", withFlag<stat::normdist>, kPureNumbers},
    {"NORMSDIST", 1, 1, "n", unary<stat::normsdist>, kPureNumbers},
    {"NORMINV", 3, 3, "nnn", ternary<stat::norminv>},
    {"NORMSINV", 1, 1, "n", unary<stat::normsinv>},
    {"STANDARDIZE", 3, 3, "nnn", ternary<stat::standardize>},
    {"LOGNORMDIST", 3, 3, "nnn", ternary<stat::lognormdist>},
    {"LOGINV", 3, 3, "nnn", ternary<stat::loginv>},
    {"TDIST", 3, 3, "nnn", ternary<stat::tdist>},
    {"TINV", 2, 2, "nn", binary<stat::tinv>},
    {"FDIST", 3, 3, "nnn", ternary<stat::fdist>},
    {"FINV", 3, 3, "nnn", ternary<stat::finv>},
    {"CHIDIST", 2, 2, "nn", binary<stat::chidist>},
    {"CHIINV", 2, 2, "nn", binary<stat::chiinv>},
    {"BETADIST", 3, 5, "nnnnn", BETADIST},
    {"BETAINV", 3, 5, "nnnnn", BETAINV},
    {"BINOMDIST", 4, 4, "nnnb", withFlag<stat::binomdist>},
    {"NEGBINOMDIST", 3, 3, "nnn", ternary<stat::negbinomdist>},
    {"CRITBINOM", 3, 3, "nnn", ternary<stat::critbinom>},
    {"EXPONDIST", 3, 3, "nnb", EXPONDIST},
    {"GAMMADIST", 4, 4, "nnnb", withFlag<stat::gammadist>},
    {"GAMMAINV", 3, 3, "nnn", ternary<stat::gammainv>},
    {"GAMMALN", 1, 1, "n", unary<stat::gammaln>},
    {"HYPGEOMDIST", 4, 4, "nnnn", HYPGEOMDIST},
    {"POISSON", 3, 3, "nnb", POISSON},
    {"WEIBULL", 4, 4, "nnnb", withFlag<stat::weibull>},
    {"FISHER", 1, 1, "n", unary<stat::fisher>},
    {"FISHERINV", 1, 1, "n", unary<stat::fisherinv>},
    {"CONFIDENCE", 3, 3, "nnn", ternary<stat::confidence>},
    {"TTEST", 4, 4, "aann", TTEST},
    {"ZTEST", 2, 3, "Nnn", ZTEST},
    {"CHITEST", 2, 2, "aa", CHITEST, kArrayArgs},
    {"FTEST", 2, 2, "aa", FTEST},
    // The names in use since 2010, and the functions added with them.
    {"NORM.DIST", 4, 4, "nnnb", withFlag<stat::normdist>, kFilePrefix},
    {"NORM.INV", 3, 3, "nnn", ternary<stat::norminv>, kFilePrefix},
    {"NORM.S.DIST", 2, 2, "nb", numberAndFlag<stat::normSDist>, kFilePrefix},
    {"NORM.S.INV", 1, 1, "n", unary<stat::normsinv>, kFilePrefix},
    {"LOGNORM.DIST", 4, 4, "nnnb", withFlag<stat::lognormDist>, kFilePrefix},
    {"LOGNORM.INV", 3, 3, "nnn", ternary<stat::loginv>, kFilePrefix},
    {"T.DIST", 3, 3, "nnb", twoAndFlag<stat::tDist>, kFilePrefix},
    {"T.DIST.RT", 2, 2, "nn", binary<stat::tDistRight>, kFilePrefix},
    {"T.DIST.2T", 2, 2, "nn", binary<stat::tDistTwoTailed>, kFilePrefix},
    {"T.INV", 2, 2, "nn", binary<stat::tInv>, kFilePrefix},
    {"T.INV.2T", 2, 2, "nn", binary<stat::tinv>, kFilePrefix},
    {"CHISQ.DIST", 3, 3, "nnb", twoAndFlag<stat::chisqDist>, kFilePrefix},
    {"CHISQ.DIST.RT", 2, 2, "nn", binary<stat::chidist>, kFilePrefix},
    {"CHISQ.INV", 2, 2, "nn", binary<stat::chisqInv>, kFilePrefix},
    {"CHISQ.INV.RT", 2, 2, "nn", binary<stat::chiinv>, kFilePrefix},
    {"CHISQ.TEST", 2, 2, "aa", CHITEST, kFilePrefix | kArrayArgs},
    {"F.DIST", 4, 4, "nnnb", withFlag<stat::fDist>, kFilePrefix},
    {"F.DIST.RT", 3, 3, "nnn", ternary<stat::fdist>, kFilePrefix},
    {"F.INV", 3, 3, "nnn", ternary<stat::fInv>, kFilePrefix},
    {"F.INV.RT", 3, 3, "nnn", ternary<stat::finv>, kFilePrefix},
    {"F.TEST", 2, 2, "aa", FTEST, kFilePrefix},
    {"BETA.DIST", 4, 6, "nnnbnn", BETA_DIST, kFilePrefix},
    {"BETA.INV", 3, 5, "nnnnn", BETAINV, kFilePrefix},
    {"BINOM.DIST", 4, 4, "nnnb", withFlag<stat::binomdist>, kFilePrefix},
    {"BINOM.INV", 3, 3, "nnn", ternary<stat::critbinom>, kFilePrefix},
    {"BINOM.DIST.RANGE", 3, 4, "nnnn", BINOM_DIST_RANGE, kFilePrefix},
    {"NEGBINOM.DIST", 4, 4, "nnnb", withFlag<stat::negbinomDist>, kFilePrefix},
    {"HYPGEOM.DIST", 5, 5, "nnnnb", HYPGEOM_DIST, kFilePrefix},
    {"EXPON.DIST", 3, 3, "nnb", EXPONDIST, kFilePrefix},
    {"GAMMA.DIST", 4, 4, "nnnb", withFlag<stat::gammadist>, kFilePrefix},
    {"GAMMA.INV", 3, 3, "nnn", ternary<stat::gammainv>, kFilePrefix},
    {"GAMMALN.PRECISE", 1, 1, "n", unary<stat::gammaln>, kFilePrefix},
    {"POISSON.DIST", 3, 3, "nnb", POISSON, kFilePrefix},
    {"WEIBULL.DIST", 4, 4, "nnnb", withFlag<stat::weibull>, kFilePrefix},
    {"CONFIDENCE.NORM", 3, 3, "nnn", ternary<stat::confidence>, kFilePrefix},
    {"CONFIDENCE.T", 3, 3, "nnn", ternary<stat::confidenceT>, kFilePrefix},
    {"T.TEST", 4, 4, "aann", TTEST, kFilePrefix},
    {"Z.TEST", 2, 3, "Nnn", ZTEST, kFilePrefix},
    {"GAMMA", 1, 1, "n", unary<stat::gamma>, kFilePrefix},
    {"GAUSS", 1, 1, "n", unary<stat::gauss>, kFilePrefix},
    {"PHI", 1, 1, "n", unary<stat::phi>, kFilePrefix},
    // The engineering category's error functions.
    {"ERF", 1, 2, "nn", ERF},
    {"ERF.PRECISE", 1, 1, "n", ERF_PRECISE, kFilePrefix},
    {"ERFC", 1, 1, "n", unary<stat::erfc>},
    {"ERFC.PRECISE", 1, 1, "n", unary<stat::erfc>, kFilePrefix},
};

}  // namespace

// The table has static storage, so its rows stay valid after this call returns.
void registerDistributionFunctions() { registerFunctions(kDistributions); }

}  // namespace platform::formula::functions
