// Local first and second partial derivatives of the instruction codes: closed forms for
// the arithmetic and elementary functions, zero for the piecewise-constant ones, and
// central differences of the values for the special, distribution and user functions.
#include <algorithm>
#include <cmath>
#include <vector>

#include "eval.h"
#include "qorda/qorda.h"

namespace qorda {

namespace {

constexpr int kErr = QORDA_ERR_NUMERIC;

// Unary function: f', f'' at x; false when the code is not a smooth unary function.
bool unary(int code, double x, double r, double& d1, double& d2) {
  // r is the function's own value at x, already computed, and several derivatives are written
  // through it: with x = 4 and r = 2, case 1019 gives d1 = 0.5 / 2 = 0.25 and d2 = -0.25 / (2 * 4)
  // = -0.03125. No domain is tested here; a zero divisor leaves an infinity or NaN for opPartials
  // to reject.
  switch (code) {
    case 1016: d1 = 1.0; d2 = 0.0; return true;
    case 1017: d1 = -1.0; d2 = 0.0; return true;
    // The kink at 0 has no derivative; 0 is used there.
    case 1018: d1 = x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); d2 = 0.0; return true;
    case 1019: d1 = 0.5 / r; d2 = -0.25 / (r * x); return true;
    case 1020: d1 = 1.0 / (x * std::log(10.0)); d2 = -d1 / x; return true;
    case 1021: d1 = 1.0 / x; d2 = -1.0 / (x * x); return true;
    case 1023: d1 = std::cos(x); d2 = -r; return true;
    case 1024: d1 = -std::sin(x); d2 = -r; return true;
    case 1025: d1 = 1.0 + r * r; d2 = 2.0 * r * d1; return true;
    case 1027: d1 = 1.0 / (1.0 + x * x); d2 = -2.0 * x * d1 * d1; return true;
    case 1028: d1 = 1.0 / std::sqrt(1.0 - x * x); d2 = x * d1 * d1 * d1; return true;
    case 1029: d1 = -1.0 / std::sqrt(1.0 - x * x); d2 = x * d1 * d1 * d1; return true;
    case 1030: d1 = r; d2 = r; return true;
    case 1077: d1 = 2.0 * x; d2 = 2.0; return true;
    case 1078: d1 = std::cosh(x); d2 = r; return true;
    case 1079: d1 = std::sinh(x); d2 = r; return true;
    case 1080: d1 = 1.0 - r * r; d2 = -2.0 * r * d1; return true;
    case 1081: d1 = 1.0 / std::sqrt(x * x + 1.0); d2 = -x * d1 * d1 * d1; return true;
    case 1082: d1 = 1.0 / std::sqrt(x * x - 1.0); d2 = -x * d1 * d1 * d1; return true;
    case 1083: d1 = 1.0 / (1.0 - x * x); d2 = 2.0 * x * d1 * d1; return true;
    case 1161: d1 = M_PI / 180.0; d2 = 0.0; return true;
    case 1162: d1 = 180.0 / M_PI; d2 = 0.0; return true;
    case 1166: d1 = 2.0 / std::sqrt(M_PI) * std::exp(-x * x); d2 = -2.0 * x * d1; return true;
    default: return false;
  }
}

// Binary function: gradient g[2] and Hessian h[4]; false when not one of them.
bool binary(int code, const double* a, double r, double* g, double* h) {
  const double x = a[0], y = a[1];
  // h is the 2 by 2 matrix by rows, with h[1] and h[2] the equal mixed partials. Clearing it lets
  // each case set only its nonzero entries.
  std::fill(h, h + 4, 0.0);
  switch (code) {
    case 1001: g[0] = 1.0; g[1] = 1.0; return true;
    case 1002: g[0] = 1.0; g[1] = -1.0; return true;
    case 1003: g[0] = y; g[1] = x; h[1] = h[2] = 1.0; return true;
    case 1004:
      // For 6 / 2 this gives g = (0.5, -1.5), mixed partials -0.25 and h[3] = 12 / 8 = 1.5.
      g[0] = 1.0 / y; g[1] = -x / (y * y);
      h[1] = h[2] = -1.0 / (y * y); h[3] = 2.0 * x / (y * y * y);
      return true;
    case 1005: {
      // A base of zero or below has no real logarithm, so the partials that need one become 0
      // instead of NaN.
      const double lx = x > 0.0 ? std::log(x) : 0.0;
      const double p1 = std::pow(x, y - 1.0);
      g[0] = x == 0.0 && y == 1.0 ? 1.0 : y * p1;
      g[1] = r * lx;
      // The exponents 1 and 2 are constants because the general formula breaks at x = 0: with y =
      // 1 it would multiply 0 by pow(0, -1), which is infinite, and give NaN.
      h[0] = y == 1.0 ? 0.0 : (y == 2.0 ? 2.0 : y * (y - 1.0) * std::pow(x, y - 2.0));
      h[1] = h[2] = x > 0.0 ? p1 * (1.0 + y * lx) : 0.0;
      h[3] = r * lx * lx;
      return true;
    }
    // Between jumps the quotient's integer part is fixed, so the result is linear: 7 and 3 give
    // g[1] = -2, and the Hessian stays zero.
    case 1031: g[0] = 1.0; g[1] = -std::trunc(x / y); return true;
    case 1026: {  // atan2(y, x)
      // The abscissa is the first argument, hence g[0] = -y / q. At the origin q is 0 and the
      // quotients are NaN.
      const double q = x * x + y * y;
      g[0] = -y / q; g[1] = x / q;
      h[0] = 2.0 * x * y / (q * q); h[3] = -h[0];
      h[1] = h[2] = (y * y - x * x) / (q * q);
      return true;
    }
    case 1084: {  // ln x / ln b
      const double lb = std::log(y);
      // r already holds ln x / ln b, so the derivative by the base is -r / (b ln b); for x = 8 and
      // b = 2 that is -3 / (2 * 0.693), about -2.16.
      g[0] = 1.0 / (x * lb); g[1] = -r / (y * lb);
      h[0] = -g[0] / x;
      h[1] = h[2] = -1.0 / (x * y * lb * lb);
      h[3] = r * (2.0 + lb) / (y * y * lb * lb);
      return true;
    }
    default: return false;
  }
}

// Central differences of the values. The steps allow for the special functions being
// approximations accurate to about 1e-8.
int numeric(int code, const double* a, int n, double r, double* g, double* h,
            const UserFn& user) {
  // The steps are made in a copy, so the caller's arguments stay as they are.
  std::vector<double> p(a, a + n);
  auto at = [&](double& v) { return evalOp(code, p.data(), n, v, user); };
  for (int k = 0; k < n; ++k) {
    // The step grows with the argument but is at least 1e-4: an argument of 2000 moves by 0.2.
    const double s = 1e-4 * std::max(1.0, std::fabs(a[k]));
    double fp = 0.0, fm = 0.0;
    p[k] = a[k] + s;
    int rc = at(fp);
    p[k] = a[k] - s;
    rc = rc ? rc : at(fm);
    p[k] = a[k];
    // A failure on either side fails the whole call, so an argument closer to the edge of its
    // domain than one step may have no numeric derivative.
    if (rc) return rc;
    g[k] = (fp - fm) / (2.0 * s);
  }
  if (!h) return 0;
  for (int k = 0; k < n; ++k)
    for (int l = 0; l <= k; ++l) {
      // Ten times the gradient's step, since a second difference divides by the step squared: four
      // errors of 1e-8 over 4e-6 leave at most about 0.01, where steps of 1e-4 could leave 1.
      const double sk = 1e-3 * std::max(1.0, std::fabs(a[k]));
      const double sl = 1e-3 * std::max(1.0, std::fabs(a[l]));
      double f[4];
      const double dk[4] = {sk, sk, -sk, -sk}, dl[4] = {sl, -sl, sl, -sl};
      for (int c = 0; c < 4; ++c) {
        // Both steps are added, not assigned, so for k == l they fall on one entry and the four
        // points are x + 2s, x, x and x - 2s.
        p[k] += dk[c];
        p[l] += dl[c];
        int rc = at(f[c]);
        p[k] = a[k];
        p[l] = a[l];
        if (rc) return rc;
      }
      double v = (f[0] - f[1] - f[2] + f[3]) / (4.0 * sk * sl);
      if (k == l) {  // f(x + 2s) - 2 f(x) + f(x - 2s) over (2s)^2
        v = (f[0] - 2.0 * r + f[3]) / (4.0 * sk * sk);
      }
      // Only l <= k is computed; the other triangle is its mirror.
      h[k * n + l] = h[l * n + k] = v;
    }
  return 0;
}

}  // namespace

// localPartials tests this list first, so a code in it gets a zero gradient even at its jumps and
// never reaches the closed forms.
bool piecewiseConstant(int code) {
  switch (code) {
    case 1006: case 1007: case 1008: case 1009: case 1010: case 1011: case 1012: case 1013:
    case 1014: case 1022: case 1032: case 1033: case 1038: case 1039: case 1053: case 1089:
    case 1163: case 1164: case 1165:
      return true;
    default: return false;
  }
}

// The codes whose local second partials (below) are zero at every point.
Curvature curvatureOf(int code) {
  // This must agree with localPartials: a code may stand under kNone only if its h stays zero
  // there. Codes not named fall to kAny, which promises nothing.
  switch (code) {
    case 1001: case 1002: case 1016: case 1017: case 1018: case 1031: case 1034: case 1057:
    case 1058: case 1161: case 1162:
      return Curvature::kNone;
    case 1003: return Curvature::kProduct;
    case 1004: return Curvature::kQuotient;
    default: return piecewiseConstant(code) ? Curvature::kNone : Curvature::kAny;
  }
}

// Writes n partials to g and, unless h is null, n * n second partials by rows. The early branches
// rely on h being cleared first. Values that are not finite pass through unreported.
int localPartials(int code, const double* a, int n, double r, double* g, double* h,
                  const UserFn& user) {
  if (h) std::fill(h, h + n * n, 0.0);
  if (piecewiseConstant(code)) {
    std::fill(g, g + n, 0.0);
    return 0;
  }
  if (code == 1057 || code == 1058) {
    std::fill(g, g + n, 0.0);
    // The result is one of the arguments, and the first one equal to it takes the whole gradient:
    // (3, 5, 5) with r = 5 gives (0, 1, 0).
    for (int k = 0; k < n; ++k)
      if (a[k] == r) {
        g[k] = 1.0;
        break;
      }
    return 0;
  }
  if (code == 1034) {
    g[0] = 0.0;
    // The first argument only chooses between the other two, so its own partial is 0 and the
    // chosen one's is 1.
    g[1] = a[0] != 0.0 ? 1.0 : 0.0;
    g[2] = 1.0 - g[1];
    return 0;
  }
  // binary fills its Hessian in any case, so it needs this local one when h is null.
  double d1 = 0.0, d2 = 0.0, hb[4];
  if (n == 1 && unary(code, a[0], r, d1, d2)) {
    g[0] = d1;
    if (h) h[0] = d2;
  } else if (n == 2 && binary(code, a, r, g, hb)) {
    if (h) std::copy(hb, hb + 4, h);
  } else {
    return numeric(code, a, n, r, g, h, user);
  }
  return 0;
}

// Adds to localPartials the test that every requested partial is finite, so poles and domain edges
// come back as an error.
int opPartials(int code, const double* a, int n, double r, double* g, double* h,
               const UserFn& user) {
  if (int rc = localPartials(code, a, n, r, g, h, user)) return rc;
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(g[k])) return kErr;
  if (h)
    for (int k = 0; k < n * n; ++k)
      if (!std::isfinite(h[k])) return kErr;
  return 0;
}

}  // namespace qorda
