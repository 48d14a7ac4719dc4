// Values of the instruction codes. The numeric rules (division, powers, logarithms,
// exponentials, wrap, the inverse functions) are those of the generator's constant
// folding, and the special functions are the numeric library's own routines, so a
// row evaluates here to what the generator would have folded it to.
#include <algorithm>
#include <cmath>

#include "eval.h"
#include "numeric/fn_distrib.h"
#include "numeric/fn_queue.h"
#include "numeric/fn_random.h"
#include "numeric/fn_round.h"
#include "numeric/fn_tdist.h"
#include "opcodes.h"
#include "qorda/qorda.h"

namespace qorda {

namespace {

// Largest magnitude divide lets a quotient reach when the divisor is below 1. Its logarithm
// kLogInf, about 706.9, is the matching limit on exponents in power and expOf.
constexpr double kInfinity = 1e307;
const double kLogInf = std::log(kInfinity);
// Smallest argument logOf takes and smallest modulus wrap takes, so zero and negative values fail
// the same test.
constexpr double kLogFloor = 1e-30;
constexpr double kPi = 3.141592653589793;
constexpr int kErr = QORDA_ERR_NUMERIC;

double b(bool v) { return v ? 1.0 : 0.0; }

int divide(double x, double y, double& r) {
  // Multiplying the limit by |y| avoids dividing first, so 1/0 is refused here because 1 > 0. A
  // divisor of at least 1 cannot enlarge x and skips the test. 0/0 passes it, gives NaN and is
  // refused by evalOp's finiteness check.
  if (std::fabs(y) < 1.0 && std::fabs(x) > kInfinity * std::fabs(y)) return kErr;
  r = x / y;
  return 0;
}

// x^y: 0 needs y > 0; a negative base an integral exponent; a positive base must not
// overflow (tested before the power is taken).
int power(double x, double y, double& r) {
  if (x == 0.0) {
    if (y <= 0.0) return kErr;
    r = 0.0;
    return 0;
  }
  if (x < 0.0) {
    if (y != std::trunc(y)) return kErr;
    // The power is taken of the magnitude and the sign put back for an odd exponent: (-2)^3 gives
    // 8, then -8. fmod is -1 for a negative odd y, hence the comparison with zero rather than with
    // 1.
    r = std::pow(-x, y);
    if (std::fmod(y, 2.0) != 0.0) r = -r;
    return 0;
  }
  const double ay = std::fabs(y);
  if (ay > 1.0) {
    // Using the larger of x and 1/x keeps the logarithm nonnegative, so 0.5^-3 is judged as 2^3.
    const double base = std::max(x, 1.0 / x);
    const bool grows = (x > 1.0 && y > 0.0) || (x < 1.0 && y < 0.0);
    // base / 4 + 1 is always above log(base), so the first test cheaply rules out overflow and the
    // logarithm is taken only when it fails to. For 10^400 the first gives about 1.98 and the
    // second 921 > 706.9, an error; 10^-400 does not grow and simply becomes 0.
    if ((base / 4.0 + 1.0) * ay / kLogInf > 1.0 && ay * std::log(base) > kLogInf && grows)
      return kErr;
  }
  r = std::pow(x, y);
  return 0;
}

int logOf(double x, bool ten, double& r) {
  if (x < kLogFloor) return kErr;
  r = ten ? std::log10(x) : std::log(x);
  return 0;
}

int expOf(double x, double& r) {
  if (x >= kLogInf) return kErr;
  // Far negative arguments give an exact 0 instead of a tiny remainder; only the upper end is an
  // error.
  r = x <= -kLogInf ? 0.0 : std::exp(x);
  return 0;
}

int wrap(double i, double n, double& r) {
  if (n < kLogFloor) return kErr;
  // fmod keeps the sign of i - 1, so the remainder can fall below 1 and needs one more n. With n =
  // 5, i = 7 gives 2, while i = 0 gives -1 + 1 = 0 and then 5.
  r = std::fmod(i - 1.0, n) + 1.0;
  if (r < 1.0) r += n;
  return 0;
}

double floorOf(double x) {
  double r = 0.0;
  zolma::_CALCFLOOR(x, r);
  return r;
}

int intOf(double x, double& r) {
  // NaN needs its own test because it compares false with the limit, which lies just inside the
  // 32-bit integer range.
  if (std::isnan(x) || std::fabs(x) >= 2147483640.0) return kErr;
  r = floorOf(x) - (x < 0.0 ? 1.0 : 0.0);
  return 0;
}

// p, then k probabilities, then k values: the value where the running sum reaches p.
int multinv(const double* a, int n, double& r) {
  // With n = 7, k is 3: a[1] to a[3] are probabilities and a[4] to a[6] values. For p = 0.6,
  // probabilities 0.25, 0.5, 0.25 and values 10, 20, 30, the sum reaches 0.75 at the second and r
  // is 20.
  const int k = (n - 1) / 2;
  if (k < 1) return kErr;
  double sum = 0.0;
  for (int i = 0; i < k; ++i)
    if (a[1 + i] < 0.0 || a[1 + i] > 1.0) return kErr;
  // The last value stands when the probabilities, whose total is not checked, add up to less than
  // p.
  r = a[1 + k + k - 1];
  if (a[0] <= 0.0) {
    r = a[1 + k];
    return 0;
  }
  for (int i = 0; i < k; ++i) {
    sum += a[1 + i];
    if (sum >= a[0]) {
      r = a[1 + k + i];
      return 0;
    }
  }
  return 0;
}

int annuity(double i, double n, bool present, double& r) {
  if (i < 0.0 || n < 0.0) return kErr;
  const double f = std::pow(1.0 + i, -n);
  // At a zero rate the quotient would be 0/0, so its limit n is used. For i = 0.1 and n = 2, f is
  // about 0.8264 and the present value about 1.7355.
  r = present ? (i == 0.0 ? n : (1.0 - f) / i) : f;
  return 0;
}

// Takes a negative result from a library routine as its failure signal.
int probability(double v, double& r) {
  if (v < 0.0) return kErr;
  r = v;
  return 0;
}

int inverseFn(int code, const double* a, double& r) {
  int ierr = 0;
  const double p = a[0];
  switch (code) {
    case 1065:
      if (a[2] < 0.0 || p < 0.0 || p > 1.0) return kErr;
      r = zolma::_CALCNORMINV(a[0], a[1], a[2], ierr);
      break;
    case 1068:
      if (a[2] < a[1] || p < 0.0 || p > 1.0) return kErr;
      r = zolma::_CALCUNIFINV(a[0], a[1], a[2], ierr);
      break;
    case 1066:
      if (p < 0.0 || p > 1.0 || a[3] < a[1] || a[1] > a[2] || a[2] > a[3]) return kErr;
      r = zolma::_CALCTRIAINV(a[0], a[1], a[2], a[3]);
      break;
    // Reached only by 1067, since dispatch sends just four codes here; a code added there needs
    // its own case or it is evaluated as this one.
    default:  // 1067
      if (p < 0.0 || a[1] < 0.0) return kErr;
      r = zolma::_CALCEXPOINV(a[0], a[1], ierr);
      break;
  }
  return ierr != 0 ? kErr : 0;
}

// The library's special functions: normal, binomial, Poisson, hypergeometric, gamma,
// queueing, t, chi-square and F.
int specialFn(int code, const double* a, double& r) {
  double v = 0.0, w = 0.0;
  switch (code) {
    case 1035: zolma::psnrml_(a[0], r); return 0;
    case 1036:
      zolma::psnrml_(a[0], v);
      // The normal density less a[0] times the upper tail, the expected excess of a standard
      // normal over a[0]. At a[0] = 0 only the density's 0.3989422803 remains.
      r = 0.3989422803 * std::exp(-0.5 * a[0] * a[0]) - a[0] * (1.0 - v);
      return 0;
    case 1037:
      zolma::logama_(a[0], r, w);
      return w != 0.0 ? kErr : 0;
    case 1042: zolma::erlngl_(a[0], a[1], v); return probability(v, r);
    case 1043: zolma::erlngb_(a[0], a[1], v); return probability(v, r);
    case 1044: zolma::cumpoi_(a[0], a[1], v, w); return probability(v, r);
    case 1045:
      // The same call as 1044, but the second output is the result; the first is still what shows
      // failure.
      zolma::cumpoi_(a[0], a[1], v, w);
      if (v < 0.0) return kErr;
      r = w;
      return 0;
    // The instruction's argument order differs from the routine's here and in 1050 and 1167, so
    // the indices must not be straightened.
    case 1046: zolma::kxrptd_(a[1], a[0], v); return probability(v, r);
    case 1047: zolma::kxrpcx_(a[0], a[1], v); return probability(v, r);
    case 1050: zolma::finsrc_(a[1], a[2], a[0], v); return probability(v, r);
    case 1051: zolma::kxrpfd_(a[0], a[1], a[2], v); return probability(v, r);
    case 1052: zolma::cumhyg_(a[0], a[1], a[2], a[3], v, w); return probability(v, r);
    case 1167: zolma::cumbin_(a[1], a[0], a[2], v); return probability(v, r);
    // A negative return means the code belongs to another family, not that evaluation failed;
    // dispatch relies on this to try the next one.
    default: return -1;
  }
}

int roundingFn(int code, const double* a, double& r) {
  switch (code) {
    case 1039: r = floorOf(a[0]); return 0;
    case 1089: return intOf(a[0], r);
    case 1163: r = zolma::_CALCROUND(a[0], a[1]); return 0;
    case 1164: r = zolma::_CALCROUNDUP(a[0], a[1]); return 0;
    case 1165: r = zolma::_CALCROUNDDOWN(a[0], a[1]); return 0;
    case 1053: zolma::randlf_(a[0], r); return 0;
    case 1064: r = zolma::_CALCNORMSDENS(a[0]); return 0;
    case 1088:
      if (a[0] < 0.0 || a[0] > 1.0) return kErr;
      r = zolma::_CALCNORMSINV(a[0]);
      return 0;
    default: return -1;
  }
}

int arithmetic(int code, const double* a, double& r) {
  const double x = a[0];
  switch (code) {
    case 1001: r = x + a[1]; return 0;
    case 1002: r = x - a[1]; return 0;
    case 1003: r = x * a[1]; return 0;
    case 1004: return divide(x, a[1], r);
    case 1005: return power(x, a[1], r);
    case 1006: r = b(x == a[1]); return 0;
    case 1007: r = b(x != a[1]); return 0;
    case 1008: r = b(x <= a[1]); return 0;
    case 1009: r = b(x >= a[1]); return 0;
    case 1010: r = b(x < a[1]); return 0;
    case 1011: r = b(x > a[1]); return 0;
    case 1012: r = b(x != 0.0 && a[1] != 0.0); return 0;
    case 1013: r = b(x != 0.0 || a[1] != 0.0); return 0;
    case 1014: r = b(x == 0.0); return 0;
    case 1016: r = x; return 0;
    case 1017: r = -x; return 0;
    // The result takes the sign of x, so -7 and 3 give -1. A zero modulus gives NaN, which evalOp
    // turns into an error.
    case 1031: r = std::fmod(x, a[1]); return 0;
    case 1034: r = x != 0.0 ? a[1] : a[2]; return 0;
    case 1038: r = x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); return 0;
    case 1048: return wrap(x, a[1], r);
    case 1040: return annuity(x, a[1], true, r);
    case 1041: return annuity(x, a[1], false, r);
    case 1077: r = x * x; return 0;
    default: return -1;
  }
}

// Functions without a domain test here, such as asin, acosh and atanh, rely on evalOp to refuse
// their NaN or infinite results.
int elementary(int code, const double* a, double& r) {
  const double x = a[0];
  switch (code) {
    case 1018: r = std::fabs(x); return 0;
    case 1019:
      if (x < 0.0) return kErr;
      r = std::sqrt(x);
      return 0;
    case 1020: return logOf(x, true, r);
    case 1021: return logOf(x, false, r);
    case 1022: r = kPi; return 0;
    case 1023: r = std::sin(x); return 0;
    case 1024: r = std::cos(x); return 0;
    case 1025: r = std::tan(x); return 0;
    case 1026:
      // The finiteness check would miss this case, as std::atan2 returns a finite value at the
      // origin. The first argument is the x coordinate, the second y.
      if (x == 0.0 && a[1] == 0.0) return kErr;
      r = std::atan2(a[1], x);
      return 0;
    case 1027: r = std::atan(x); return 0;
    case 1028: r = std::asin(x); return 0;
    case 1029: r = std::acos(x); return 0;
    case 1030: return expOf(x, r);
    case 1032: r = std::exp(1.0); return 0;
    case 1033: r = 1.0; return 0;
    case 1078: r = std::sinh(x); return 0;
    case 1079: r = std::cosh(x); return 0;
    case 1080: r = std::tanh(x); return 0;
    case 1081: r = std::asinh(x); return 0;
    case 1082: r = std::acosh(x); return 0;
    case 1083: r = std::atanh(x); return 0;
    case 1084:
      // A base of 1 would divide by log 1 = 0. Bases below 1 are valid: 8 to base 0.5 gives -3.
      if (x <= 0.0 || a[1] <= 0.0 || a[1] == 1.0) return kErr;
      r = std::log(x) / std::log(a[1]);
      return 0;
    case 1161: r = x * kPi / 180.0; return 0;
    case 1162: r = x * 180.0 / kPi; return 0;
    case 1166: r = std::erf(x); return 0;
    default: return -1;
  }
}

int dispatch(int code, const double* a, int n, double& r, const UserFn& user) {
  switch (code) {
    case 1057: case 1058:
      // An empty range has no smallest element to dereference.
      if (n < 1) return kErr;
      r = code == 1057 ? *std::min_element(a, a + n) : *std::max_element(a, a + n);
      return 0;
    case 1069: case 1138: return multinv(a, n, r);
    case 1054: {
      if (!user) return QORDA_ERR_NOT_SUPPORTED;
      // Whatever nonzero code the user function returns, the caller sees only the numeric error.
      return user(n, a, r) != 0 ? kErr : 0;
    }
    case 1065: case 1066: case 1067: case 1068: return inverseFn(code, a, r);
    default: break;
  }
  // Each family is tried until one returns 0 or a real error; evalDist comes last and its return
  // is passed on unchanged.
  int rc = arithmetic(code, a, r);
  if (rc < 0) rc = elementary(code, a, r);
  if (rc < 0) rc = roundingFn(code, a, r);
  if (rc < 0) rc = specialFn(code, a, r);
  if (rc < 0) rc = evalDist(code, a, n, r);
  return rc;
}

}  // namespace

int evalOp(int code, const double* a, int n, double& r, const UserFn& user) {
  r = 0.0;
  const int arity = arityOf(code);
  // The count is checked before dispatch because most readers index a without looking at n.
  // Negative arities other than kArityUnsupported leave the count to the function itself.
  if (arity == kArityUnsupported || (arity >= 0 && n != arity) || n < 0)
    return QORDA_ERR_BAD_INSTRUCTION;
  const double none[4] = {0.0, 0.0, 0.0, 0.0};
  if (n == 0) a = none;  // constants read no argument, but the readers take a[0]
  int rc = dispatch(code, a, n, r, user);
  // The one place that catches NaN and infinity from every family, so a return of 0 guarantees a
  // finite r.
  if (rc == 0 && !std::isfinite(r)) rc = kErr;
  return rc;
}

}  // namespace qorda
