// Queueing functions: Erlang loss and busy probabilities and the finite-source
// queue. Like the discrete distributions, the sums run over terms relative to a
// starting state near the load and stop at a relative cutoff.
#include "numeric/fn_queue.h"

#include <algorithm>
#include <cmath>

#include "numeric/fn_distrib.h"

namespace zolma {

namespace {

constexpr double kTermTol = static_cast<double>(1e-14f);  // single-precision cutoff
constexpr double kNormalSwitch = 2147483648.0;            // 2^31
constexpr double kTailLimit = 6.0;
constexpr double kFewServers = 6.0;
constexpr double kSqrt2Pi = 2.5066282749176025;
constexpr double kSourceTol = 1e-12;  // ZTOL
constexpr double kExactServers = 32700.0;
constexpr double kMaxState = 32767.0;

// Erlang terms t(j) = A^j / j!, relative to t(start) = 1 for start = min(m, s).
struct ErlangTerms {
  double ts = 0.0;   // t(s)
  double ts1 = 0.0;  // t(s + 1)
  double sum = 0.0;  // terms at j <= s
};

// Fills the terms for load a and s = trunc(S) servers; false when the walk up
// to s ran below the cutoff (the probability is then 0).
bool erlangTerms(double a, double s, ErlangTerms& out) {
  const double m = std::trunc(a);
  const double start = m < s ? m : s;
  double term = 1.0;
  out.sum = 1.0;
  for (double j = start + 1.0; j <= s; j += 1.0) {
    if (term <= kTermTol) return false;
    term = term * a / j;
    out.sum += term;
  }
  out.ts = term;
  out.ts1 = term * a / (s + 1.0);
  term = 1.0;
  for (double j = start; j > 0.0 && term > kTermTol; j -= 1.0) {
    term = term * j / a;
    out.sum += term;
  }
  return true;
}

double erlangError(double a, double s) {
  double e = 0.0;
  if (s < 0.0) e = 10.0 * s;
  if (a < 0.0) e = e + 10.0 * a;
  return e;
}

double normalDensity(double z, double a) {
  return std::exp(-0.5 * z * z) / (std::sqrt(a) * kSqrt2Pi);
}

}  // namespace

void erlngl_(const double& a, const double& s, double& result) {
  const double load = a, servers = s;
  const double e = erlangError(load, servers);
  if (e < 0.0) {
    result = e;
    return;
  }
  if (load <= 0.0) {
    result = 0.0;
    return;
  }
  if (servers > kFewServers || load >= kNormalSwitch) {
    const double z = (servers - load) / std::sqrt(load);
    if (z >= kTailLimit) {
      result = 0.0;
      return;
    }
    if (!(servers < kNormalSwitch && load < kNormalSwitch)) {
      double p = 0.0;
      psnrml_(z, p);
      // Deep in the lower tail the density over the probability is the Mills
      // ratio -z, so the loss tends to (A - S) / A, the share of the load the
      // servers cannot carry.
      result = p <= kTermTol ? 1.0 - servers / load : normalDensity(z, load) / p;
      return;
    }
  }
  const double sInt = std::trunc(servers);
  ErlangTerms t;
  if (!erlangTerms(load, sInt, t)) {
    result = 0.0;
    return;
  }
  result = t.ts1 * (servers - sInt) / (t.sum + t.ts1) + t.ts * (sInt + 1.0 - servers) / t.sum;
}

void erlngb_(const double& a, const double& s, double& result) {
  const double load = a, servers = s;
  const double e = erlangError(load, servers);
  if (e < 0.0) {
    result = e;
    return;
  }
  if (servers <= load) {
    result = 1.0;
    return;
  }
  if (servers > kFewServers) {
    if (load <= 0.0) {
      result = 0.0;
      return;
    }
    const double z = (servers - load) / std::sqrt(load);
    if (z >= kTailLimit) {
      result = 0.0;
      return;
    }
    if (servers >= kNormalSwitch) {
      // The cumulative sum up to S is approximated by P, the term at S by the
      // normal density, the waiting states' sum by that term times rho / (1 - rho).
      double p = 0.0;
      psnrml_(z, p);
      const double d = normalDensity(z, load);
      const double q = d * (load / servers) / (1.0 - load / servers);
      result = (d + q) / (p + q);
      return;
    }
  }
  const double sInt = std::trunc(servers);
  ErlangTerms t;
  if (!erlangTerms(load, sInt, t)) {
    result = 0.0;
    return;
  }
  const double rho = load / servers;
  const double q = t.ts * rho / (1.0 - rho);
  result = ((sInt + 1.0 - servers) * t.ts + q) / (t.sum + q);
}

void srcfin_(const std::int32_t& s, const double& c, const double& a, const std::int32_t& start,
             double& result) {
  const double servers = s, pop = c, load = a;
  const double j0 = pop < start ? std::trunc(pop) : static_cast<double>(start);
  double sum0 = 1.0, sum1 = j0;
  if (j0 < pop) {
    const double highest = pop >= kMaxState ? kMaxState : std::trunc(pop);
    double term = 1.0;
    for (double j = j0; j + 1.0 <= highest; j += 1.0) {
      term = term * (1.0 - j / pop) * load / std::min(j + 1.0, servers);
      sum0 += term;
      sum1 += (j + 1.0) * term;
      if (term < kSourceTol) break;
    }
  }
  double term = 1.0;
  for (double j = j0 - 1.0; j >= 0.0; j -= 1.0) {
    term = term * std::min(j + 1.0, servers) / ((1.0 - j / pop) * load);
    sum0 += term;
    sum1 += j * term;
    if (term < kSourceTol) break;
  }
  result = sum1 / sum0;
}

namespace {

double sourceError(double s, double c, double a) {
  double e = 0.0;
  if (s < 1.0) e = 100.0 * s - 101.0;
  if (c < 0.0) e = e - 1000.0 * (1.0 - c);
  if (a < 0.0) e = e - 1000.0 * (1.0 - a);
  return e;
}

// The two closed-form estimates: every customer served at once, or the servers
// saturated. With no load or no customers the system is empty.
double sourceEstimate(double s, double c, double a) {
  if (!(a > 0.0 && c > 0.0)) return 0.0;
  double approx = a / (a / c + 1.0);
  if (c > s) approx = std::max(approx, c * (1.0 - s / a));
  return approx;
}

bool estimateSuffices(double s, double c, double a, double approx) {
  if (approx <= s && approx + 4.0 * std::sqrt(approx) <= s) return true;
  if (approx > s + 25.0 && (1.0 / s - 1.0 / c) * a > 15.0) return true;
  return s > kExactServers;
}

}  // namespace

void finsrc_(const double& s, const double& c, const double& a, double& result) {
  const double servers = s, pop = c, load = a;
  const double e = sourceError(servers, pop, load);
  if (e < 0.0) {
    result = e;
    return;
  }
  const double approx = sourceEstimate(servers, pop, load);
  if (pop <= servers || estimateSuffices(servers, pop, load, approx)) {
    result = approx;
    return;
  }
  // The exact sums hold at most 32767 customers: a start beyond that state
  // (a huge population) is brought back to it.
  const std::int32_t start =
      static_cast<std::int32_t>(std::min(std::trunc(approx + 1.0), kMaxState));
  const std::int32_t si = static_cast<std::int32_t>(std::trunc(servers));
  const double fs = servers - si;
  const double ci = pop <= kExactServers ? std::trunc(pop) : pop;
  const double fc = pop - ci;
  const std::int32_t si1 = si + 1;
  const double ci1 = ci + 1.0;
  double r00 = 0.0, r01 = 0.0, r10 = 0.0, r11 = 0.0;
  srcfin_(si, ci, load, start, r00);
  if (fs < fc) {
    srcfin_(si, ci1, load, start, r01);
    if (fs > 0.0) srcfin_(si1, ci1, load, start, r11);
    result = r00 + (r01 - r00) * fc + (r11 - r01) * fs;
  } else {
    if (fs > 0.0) srcfin_(si1, ci, load, start, r10);
    if (fs > 0.0 && fc > 0.0) srcfin_(si1, ci1, load, start, r11);
    result = r00 + (r10 - r00) * fs + (r11 - r10) * fc;
  }
}

}  // namespace zolma
