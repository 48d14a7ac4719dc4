// Student t, chi-square and F cumulative probabilities. The integer-df
// routines sum the classical finite series by parity of the df; the real-df
// routines interpolate them linearly between neighbouring integer df.
#include "numeric/fn_tdist.h"

#include <cmath>

#include "numeric/fn_distrib.h"

namespace zolma {

namespace {

constexpr double kBigDfT = 214748000.0;
constexpr double kBigDfChi = static_cast<double>(214748000.0f);
constexpr double kFracTol = static_cast<double>(1e-8f);  // TOLZER
constexpr double kNormalDfF = 500.0;                     // SW2NRM
constexpr double kChiRatioF = 750.0;                     // SW2CHI
constexpr std::int32_t kLargeT = 100000;                 // LARGET
constexpr double kTwoOverPi = 0.6366197723675813;        // D1
constexpr double kTwoOverPiF = 0.6366197466850281;
constexpr double kOneOverPiF = 0.31830987334251404;
constexpr double kInvSqrtPiF = 0.564189612865448;
constexpr double kLnSqrtPiF = 0.5723649263381958;
constexpr double kChiLogSwitch = 40.0;

// Linear interpolation in the df between the integer routine's values at
// trunc(nu) and trunc(nu) + 1; a fraction within TOLZER of either end counts
// as that end.
template <class IntegerDf>
double interpolateDf(double nu, IntegerDf atInteger) {
  const std::int32_t n = static_cast<std::int32_t>(std::trunc(nu));
  const double f = nu - n;
  if (f <= kFracTol) return atInteger(n);
  if (1.0 - f <= kFracTol) return atInteger(n + 1);
  return (1.0 - f) * atInteger(n) + f * atInteger(n + 1);
}

// The approximations behind the odd-df chi-square terms (the normal
// probability) and the single-precision constants of the F series can carry a
// probability a little past 0 or 1; a negative value would read as a domain error.
double unitClamp(double p) { return p < 0.0 ? 0.0 : (p > 1.0 ? 1.0 : p); }

}  // namespace

int kxiptd_(const double& t, const std::int32_t& n, double& result) {
  const double tv = t;
  if (n < 1) {
    result = 0.0;
    return 1;
  }
  if (n >= kLargeT) {
    psnrml_(tv, result);
    return 0;
  }
  const double x = std::fabs(tv) / std::sqrt(static_cast<double>(n));
  const double c = 1.0 / (1.0 + x * x);
  // a is the two-sided tail P(|T| > |t|).
  double a = 0.0, term = 0.0, g = 0.0;
  if (n % 2 == 1) {
    a = 1.0 - kTwoOverPi * std::atan(x);
    if (n > 1) {
      term = kTwoOverPi * x * c;
      a -= term;
    }
  } else {
    term = x * std::sqrt(c);
    a = 1.0 - term;
    g = 1.0;
  }
  for (std::int32_t i = 1; i <= (n - 2) / 2; ++i) {
    term = term * c * (2 * i - g) / (2 * i - g + 1);
    a -= term;
  }
  if (a < 0.0) a = 0.0;
  const double p = 1.0 - a / 2.0;
  result = tv >= 0.0 ? p : 1.0 - p;
  return 0;
}

void kxrptd_(const double& t, const double& nu, double& result) {
  const double tv = t, df = nu;
  if (df >= kBigDfT) {
    psnrml_(tv, result);
    return;
  }
  if (!(df >= 1.0)) {
    result = df - 1.0;
    return;
  }
  result = interpolateDf(df, [tv](std::int32_t n) {
    double p = 0.0;
    kxiptd_(tv, n, p);
    return p;
  });
}

int kxipcx_(const std::int32_t& k, const double& x, double& result) {
  const double xv = x;
  if (k < 1) {
    result = 0.0;
    return 1;
  }
  if (xv <= 0.0) {
    result = 0.0;
    return 0;
  }
  const double kd = k;
  const double h = 5.0 * std::sqrt(2.0 * kd);
  if (xv <= kd - h) {
    result = 0.0;
    return 0;
  }
  if (xv >= kd + h) {
    result = 1.0;
    return 0;
  }
  const bool even = k % 2 == 0;
  const double a = xv / 2.0;
  double y = 0.0, z = 0.0;  // y: upper tail so far; z: the series' running index
  if (even) {
    y = std::exp(-a);
    z = 1.0;
  } else {
    psnrml_(-std::sqrt(xv), y);
    y *= 2.0;
    z = 0.5;
  }
  if (k <= 2) {
    result = unitClamp(1.0 - y);
    return 0;
  }
  const std::int32_t steps = (k - 1) / 2;
  if (xv <= kChiLogSwitch) {
    double term = even ? 1.0 : kInvSqrtPiF / std::sqrt(a);
    double sum = 0.0;
    for (std::int32_t i = 0; i < steps; ++i) {
      term = term * a / z;
      z += 1.0;
      sum += term;
    }
    result = unitClamp(1.0 - (y + std::exp(-a) * sum));
    return 0;
  }
  // Large x: each term a^z e^-a / Gamma(z + 1) is formed through logarithms.
  double lg = even ? 0.0 : kLnSqrtPiF;
  const double lna = std::log(a);
  for (std::int32_t i = 0; i < steps; ++i) {
    lg += std::log(z);
    y += std::exp(z * lna - a - lg);
    z += 1.0;
  }
  result = unitClamp(1.0 - y);
  return 0;
}

void kxrpcx_(const double& nu, const double& x, double& result) {
  const double df = nu, xv = x;
  if (!(df >= 1.0)) {
    result = df - 1.0;
    return;
  }
  if (df >= kBigDfChi) {
    psnrml_((xv - df) / std::sqrt(2.0 * df), result);
    return;
  }
  result = interpolateDf(df, [xv](std::int32_t k) {
    double p = 0.0;
    kxipcx_(k, xv, p);
    return p;
  });
}

namespace {

// Start values r (the probability for the smallest df of each parity) and u
// (the running term) of the F series.
void fStart(bool mOdd, bool nOdd, double w, double c, double s, double& r, double& u) {
  if (mOdd && nOdd) {
    r = kTwoOverPiF * std::atan(std::sqrt(w));
    u = kOneOverPiF * c / std::sqrt(w);
  } else if (mOdd) {
    r = std::sqrt(s);
    u = 0.5 * std::sqrt(s) * c / w;
  } else if (nOdd) {
    r = 1.0 - std::sqrt(c);
    u = 0.5 * c * std::sqrt(c);
  } else {
    r = s;
    u = c * c;
  }
}

}  // namespace

void kxipfd_(const std::int32_t& m, const std::int32_t& n, const double& x, double& result) {
  const double w = m * x / n;
  const double c = 1.0 / (1.0 + w);
  const double s = c * w;
  const bool mOdd = m % 2 == 1, nOdd = n % 2 == 1;
  double r = 0.0, u = 0.0;
  fStart(mOdd, nOdd, w, c, s, r, u);
  // Series in n: ceil(n / 2) - 1 steps.
  if (n >= (nOdd ? 3 : 4)) {
    const std::int32_t steps = (n + 1) / 2 - 1;
    double j = nOdd ? -1.0 : 0.0;
    double q = nOdd ? 2.0 : 3.0;
    for (std::int32_t step = 0; step < steps; ++step) {
      j += 2.0;
      if (mOdd) {
        u = u * c * (1.0 + 1.0 / j);
        r = r + 2.0 * w * u / (c * q);
        q += 2.0;
      } else {
        r = (r + w) * c;
        u = u * c * (1.0 + 2.0 / j);
      }
    }
  }
  // Series in m.
  if (m >= (mOdd ? 3 : 4)) {
    const double i0 = mOdd ? -1.0 : 0.0;
    double q = i0 + 2.0 + n;
    for (double i = i0 + 2.0; i + 2.0 <= m; i += 2.0) {
      u = q * u * s / i;
      r = r - 2.0 * u / (c * q);
      q += 2.0;
    }
  }
  result = unitClamp(r);
}

namespace {

double fInteger(std::int32_t m, std::int32_t n, double x) {
  double p = 0.0;
  kxipfd_(m, n, x, p);
  return p;
}

// Interpolation on the triangle of the unit square of the df fractions.
double fInterpolate(double d1, double d2, double x) {
  const std::int32_t m = static_cast<std::int32_t>(std::trunc(d1));
  const std::int32_t n = static_cast<std::int32_t>(std::trunc(d2));
  double f1 = d1 - m, f2 = d2 - n;
  const double s = f1 + f2;
  if (s > 1.00000001) {
    return (f2 * fInteger(m, n + 1, x) + f1 * fInteger(m + 1, n, x)) * (2.0 - s) / s +
           (s - 1.0) * fInteger(m + 1, n + 1, x);
  }
  if (s > 0.99999999) return (f2 * fInteger(m, n + 1, x) + f1 * fInteger(m + 1, n, x)) / s;
  if (f1 <= kFracTol) f1 = 0.0;
  if (f2 <= kFracTol) f2 = 0.0;
  double result = (1.0 - f1 - f2) * fInteger(m, n, x);
  if (f1 > 0.0) result += f1 * fInteger(m + 1, n, x);
  if (f2 > 0.0) result += f2 * fInteger(m, n + 1, x);
  return result;
}

}  // namespace

void kxrpfd_(const double& d1, const double& d2, const double& x, double& result) {
  const double a = d1, b = d2, xv = x;
  if (std::isnan(a) || std::isnan(b)) {
    result = a + b;
    return;
  }
  double e = 0.0;
  if (a < 1.0) e = a - 1.0;
  if (b < 1.0) e = e + b - 1.0;
  if (e < 0.0) {
    result = e;
    return;
  }
  if (xv <= 0.0) {
    result = 0.0;
    return;
  }
  // Very large df need no step at x = 1 of their own: both large go to the
  // normal approximation, one large to the chi-square limit of the other.
  if (a >= kNormalDfF && b >= kNormalDfF) {
    psnrml_((xv - 1.0) / std::sqrt(2.0 / b + 2.0 / a), result);
    return;
  }
  if (kChiRatioF * a <= b) {
    const double ax = a * xv;
    kxrpcx_(a, ax, result);
    return;
  }
  if (kChiRatioF * b <= a) {
    const double bx = b / xv;
    double p = 0.0;
    kxrpcx_(b, bx, p);
    result = 1.0 - p;
    return;
  }
  result = fInterpolate(a, b, xv);
}

}  // namespace zolma
