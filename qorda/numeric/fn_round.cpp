// Rounding functions and closed-form inverse distributions. Every truncation
// goes through CalcFloor, which snaps a value lying within a relative 1.1e-14
// of the next integer away from zero onto that integer, so that decimal
// fractions carried in binary (2.675, 1.005) round as written.
#include "numeric/fn_round.h"

#include <algorithm>
#include <cmath>

#include "numeric/fn_tables.h"

namespace zolma {

namespace {

constexpr double kFloorZero = 2.220446049250313e-16;  // 2^-52
constexpr double kDigitNudge = 1e-8;
constexpr double kExactTol = 1e-15;
constexpr double kDensityClamp = 8.0;
constexpr double kInvSqrt2Pi = 0.3989422803;
constexpr double kNormTail = 1e-18;
constexpr double kNormTailValue = 8.0;
constexpr double kExpoLogFloor = 1e-11;

double floorOf(double v) {
  double w = 0.0;
  CalcFloor(v, w);
  return w;
}

// The digit count: clamped to -14..14, nudged away from zero by 1e-8, then
// truncated. A count that is not a number counts as 0 digits.
double digitCount(double n) {
  if (std::isnan(n)) return 0.0;
  const double clamped = std::clamp(n, -14.0, 14.0);
  return floorOf(clamped >= 0.0 ? clamped + kDigitNudge : clamped - kDigitNudge);
}

double withSign(double x, double r) {
  if (x > 0.0) return r;
  if (x < 0.0) return -r;
  return 0.0;
}

// Adds one unit of the last kept digit.
double addUnit(double r, double digits) {
  if (digits > 0.0) {
    const double f = std::pow(10.0, digits);
    return (r * f + 1.0) / f;
  }
  return r + std::pow(10.0, -digits);
}

// Shared start of CalcRound and CalcRoundUp on a = |x|: e = floor(a); c is the
// part that is rounded (the fraction for N >= 0, the integer part for N < 0);
// r is c truncated to N digits.
struct RoundParts {
  double e, c, r;
};

RoundParts roundParts(double a, double digits) {
  RoundParts p{};
  p.e = std::floor(a);
  p.c = digits >= 0.0 ? a - p.e : p.e;
  const double f = std::pow(10.0, digits);
  p.r = floorOf(p.c * f) / f;
  return p;
}

}  // namespace

int CalcFloor(double v, double& result) {
  const double mag = std::fabs(v);
  const double e = mag <= kFloorZero ? 0.0 : std::trunc(std::log10(mag));
  const double tol = 1.1 * std::pow(10.0, e - 14.0);
  double w = std::trunc(v);
  // An integer is its own integer part. (Beyond 1e14 the tolerance exceeds 1
  // and would otherwise move every integer one further from zero.)
  if (w != v) {
    if (v > 0.0 && (w + 1.0) - v < tol) w += 1.0;
    if (v < 0.0 && v - (w - 1.0) < tol) w -= 1.0;
  }
  result = w;
  return 0;
}

int CalcRoundDown(double x, double n, double& result) {
  const double digits = digitCount(n);
  const double a = std::fabs(x);
  const double f = std::pow(10.0, digits);
  const double scaled = a * f;
  // A magnitude so large that scaling overflows has no digits to drop.
  const double r = std::isfinite(scaled) ? floorOf(scaled) / f : a;
  result = withSign(x, r);
  return 0;
}

int CalcRoundUp(double x, double n, double& result) {
  const double digits = digitCount(n);
  RoundParts p = roundParts(std::fabs(x), digits);
  if (std::fabs(p.r - p.c) > kExactTol) p.r = addUnit(p.r, digits);
  if (digits >= 0.0) p.r += p.e;
  result = withSign(x, p.r);
  return 0;
}

int CalcRound(double x, double n, double& result) {
  const double digits = digitCount(n);
  RoundParts p = roundParts(std::fabs(x), digits);
  const double d = p.c - p.r;
  const double half = 5.0 * std::pow(10.0, -digits - 1.0);
  if (std::fabs(d - half) < kExactTol || d > half) p.r = addUnit(p.r, digits);
  if (digits >= 0.0) p.r += p.e;
  result = withSign(x, p.r);
  return 0;
}

int CalcPSNrml(double x, double& result) {
  const double b = std::min(std::fabs(x), kDensityClamp);
  result = kInvSqrt2Pi * std::exp(-b * b / 2.0);
  return 0;
}

int CalcNormInv(double p, double mean, double sd, double& result) {
  const double q = p > 0.5 ? 1.0 - p : p;
  double z = kNormTailValue;
  // Tails, p outside 0..1 and a p that is not a number all give 8 deviations.
  if (q > kNormTail) {
    const double y = std::sqrt(-std::log(q * q));
    double num = 0.0, den = 0.0;
    for (int k = 4; k >= 0; --k) {
      num = num * y + kNormInvNum[k];
      den = den * y + kNormInvDen[k];
    }
    z = y + num / den;
  }
  if (p < 0.5) z = -z;
  result = z * sd + mean;
  return 0;
}

namespace {

// Accumulates the violation measure of an argument check: each failed
// condition adds its (negative) distance.
struct Violation {
  double measure = 0.0;
  bool failed = false;
  void add(bool condition, double distance) {
    if (!condition) return;
    measure += distance;
    failed = true;
  }
};

// Probability outside 0..1.
void checkProbability(Violation& v, double p) {
  v.add(p < 0.0, p);
  v.add(p > 1.0, 1.0 - p);
}

}  // namespace

int CalcTriaInv(double p, double low, double mode, double high, double& result) {
  Violation v;
  v.add(low > mode, low - mode);
  v.add(high < mode, high - mode);
  checkProbability(v, p);
  if (low == high) v.measure = high;
  if (v.failed) {
    result = v.measure;
    return kCalcInvalidArgument;
  }
  // With low = high the ratio is not a number and the second branch gives high.
  if ((mode - low) / (high - low) >= p)
    result = low + std::sqrt(p * (mode - low) * (high - low));
  else
    result = high - std::sqrt((1.0 - p) * (high - mode) * (high - low));
  return 0;
}

int CalcExpoInv(double p, double mean, double& result) {
  Violation v;
  v.add(mean < 0.0, mean);
  checkProbability(v, p);
  if (v.failed) {
    result = v.measure;
    return kCalcInvalidArgument;
  }
  double g = 1.0 - p;
  if (g == 0.0) g = kExpoLogFloor;
  result = -mean * std::log(g);
  return 0;
}

int CalcUnifInv(double p, double low, double high, double& result) {
  Violation v;
  v.add(low > high, high - low);
  checkProbability(v, p);
  if (v.failed) {
    result = v.measure;
    return kCalcInvalidArgument;
  }
  result = low + p * (high - low);
  return 0;
}

double _CALCROUND(const double& x, const double& n) {
  double r = 0.0;
  CalcRound(x, n, r);
  return r;
}

double _CALCROUNDUP(const double& x, const double& n) {
  double r = 0.0;
  CalcRoundUp(x, n, r);
  return r;
}

double _CALCROUNDDOWN(const double& x, const double& n) {
  double r = 0.0;
  CalcRoundDown(x, n, r);
  return r;
}

int _CALCFLOOR(const double& x, double& result) {
  double r = 0.0;
  const int status = CalcFloor(x, r);
  result = r;
  return status;
}

double _CALCNORMSDENS(const double& x) {
  double r = 0.0;
  CalcPSNrml(x, r);
  return r;
}

double _CALCNORMSINV(const double& p) {
  double r = 0.0;
  CalcNormInv(p, 0.0, 1.0, r);
  return r;
}

double _CALCNORMINV(const double& p, const double& mean, const double& sd, std::int32_t& ierr) {
  double r = 0.0;
  ierr = CalcNormInv(p, mean, sd, r);
  return r;
}

double _CALCTRIAINV(const double& p, const double& low, const double& mode, const double& high) {
  double r = 0.0;
  CalcTriaInv(p, low, mode, high, r);
  return r;
}

double _CALCEXPOINV(const double& p, const double& mean, std::int32_t& ierr) {
  double r = 0.0;
  ierr = CalcExpoInv(p, mean, r);
  return r;
}

double _CALCUNIFINV(const double& p, const double& low, const double& high, std::int32_t& ierr) {
  double r = 0.0;
  ierr = CalcUnifInv(p, low, high, r);
  return r;
}

}  // namespace zolma
