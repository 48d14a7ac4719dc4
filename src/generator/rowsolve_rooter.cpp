// The root finder in reverse-communication form: each call takes the value at
// the point just evaluated (entry 0) and proposes the next point, moving
// through the phases start (0), both start points outside the domain (1), one
// valid and one invalid point (2), search for a sign change (3) and root
// bracketed (4). Phase 0 on return means converged.
#include <cmath>

#include "generator/rowsolve.h"

namespace zolma {

namespace {

// Tolerances are single-precision values held in doubles.
constexpr double T17 = 9.99999983775159e-18;
constexpr double T14 = 9.9999998245167e-15;
constexpr double D7 = 1.0000000116860974e-07;

// View of the caller's arrays. Entry 0 is the newest point, 1 and 2 are remembered ones; s is the
// sign of f, or 0 where the point is invalid and g, its distance from the domain, counts instead.
struct Root {
  double* x;
  double* f;
  double* g;
  std::int32_t* s;
  std::int32_t& phase() { return s[3]; }
  void copy(int to, int from) {
    x[to] = x[from];
    f[to] = f[from];
    g[to] = g[from];
    s[to] = s[from];
  }
};

double withSign(double magnitude, double sign) { return sign < 0 ? -magnitude : magnitude; }

// Steps from valid point v away from invalid point u by 1/128 of their distance: v = 10 and u = 2
// give 10.0625. Values are read first because entry 1 can be both source and target.
void stepOut(Root& r, int v, int u) {
  const double xv = r.x[v], xu = r.x[u];
  const double fv = r.f[v], fu = r.f[u], gv = r.g[v], gu = r.g[u];
  const std::int32_t sv = r.s[v];
  r.x[2] = xu, r.f[2] = fu, r.g[2] = gu;
  r.x[1] = xv, r.f[1] = fv, r.g[1] = gv;
  r.s[1] = sv;
  r.s[2] = 0;
  r.x[0] = 1.0078125 * xv - 0.0078125 * xu;
  r.phase() = 2;
}

// The step left the domain: the failed point becomes the far limit in entry 2, and the next try
// goes a quarter of the way from entry 1 towards it.
void retreat(Root& r) {
  r.x[2] = r.x[0];
  r.g[2] = r.g[0];
  r.x[0] = 0.75 * r.x[1] + 0.25 * r.x[0];
  r.phase() = 3;
}

// Secant step on g instead of f, used to find the domain. With g = 3 at x = 4 and g = 1 at x = 2
// it proposes 1.
void gSecant(Root& r) {
  double a = r.g[0], b = r.g[1];
  if (a == 0.0) {
    if (b != 0.0) a = r.g[0] = withSign(D7, b);
  } else if (b == 0.0) {
    b = r.g[1] = withSign(D7, a);
  }
  if (std::fabs(a - b) > T17) {
    const double next = (r.x[1] * a - b * r.x[0]) / (a - b);
    if (std::fabs(a) < std::fabs(b)) r.copy(1, 0);
    r.x[0] = next;
  } else {
    // Equal distances give no slope, so the search jumps to the other side of 0 and four times as
    // far out.
    r.x[0] = -4.0 * r.x[0];
    if (r.x[0] == 0.0) r.x[0] = 16.0;
  }
}

void extrapolate(Root& r, int from) {
  r.phase() = 3;
  double c = 0.0;
  if (from != 0) {
    if (std::fabs(r.f[0]) < std::fabs(r.f[1])) {
      // Averaging lengthens the step to provoke a sign change: f = 4 at 0 and f = 2 at 1 lead to 3
      // instead of 2.
      r.f[1] = (r.f[1] + r.f[0]) / 2.0;
      c = r.x[0];
    } else {
      c = r.x[1];
    }
  }
  if (std::fabs(r.f[0] - r.f[1]) <= T17) {
    gSecant(r);
    return;
  }
  const double xs = (r.f[0] * r.x[1] - r.f[1] * r.x[0]) / (r.f[0] - r.f[1]);
  // Small push past the estimated root, on the side away from both points; it is 0 when called
  // from phase 0.
  const double d = std::fabs(c) * D7;
  const bool down = r.x[1] <= r.x[0];
  if (std::fabs(r.f[0]) < std::fabs(r.f[1])) {
    r.copy(1, 0);
    r.x[0] = down ? xs + d : xs - d;
  } else {
    r.x[0] = down ? xs - d : xs + d;
  }
}

// A move made from phase 3 may not cross the far point X(2).
void limit(Root& r, double oldX0) {
  const double b = r.x[2];
  if (oldX0 <= b && r.x[0] > b) r.x[0] = (r.x[1] + b) / 2.0;
  if (oldX0 > b && r.x[0] < r.x[1]) r.x[0] = (r.x[1] + b) / 2.0;
}

// Orders the ends so that x[1] lies below x[2], which the inside test in bracketed relies on.
void bracket(Root& r) {
  r.phase() = 4;
  const int lower = r.x[0] <= r.x[1] ? 0 : 1;
  const int higher = 1 - lower;
  const double xl = r.x[lower], fl = r.f[lower], gl = r.g[lower];
  r.copy(2, higher);
  r.x[1] = xl, r.f[1] = fl, r.g[1] = gl;
  r.x[0] = r.f[1] == r.f[2] ? (r.x[1] + r.x[2]) / 2.0
                            : (r.x[2] * r.f[1] - r.x[1] * r.f[2]) / (r.f[1] - r.f[2]);
  // From here on s[1] holds the sign of the previous trial point, not of entry 1; 0 means there is
  // none yet.
  r.s[1] = 0;
}

void bracketed(Root& r) {
  bool taken = false;
  double next = 0.0;
  if (r.s[0] == r.s[1]) {
    // Two trials in a row on the same side mean slow progress, so the step halves the gap to the
    // opposite end, e.
    const int e = r.s[0] == r.s[2] ? 1 : 2;
    if (!std::isnan(r.f[0])) {
      next = (r.x[e] + r.x[0]) / 2.0;
      taken = true;
    } else {
      r.f[e] /= 2.0;
    }
  }
  if (!taken) {
    const int c = std::fabs(r.f[1]) <= std::fabs(r.f[2]) ? 1 : 2;
    if (r.f[c] != r.f[0]) {
      const double cand = (r.f[c] * r.x[0] - r.x[c] * r.f[0]) / (r.f[c] - r.f[0]);
      // An interpolated point is accepted only strictly inside the bracket.
      if (r.x[1] < cand && cand < r.x[2]) {
        next = cand;
        taken = true;
      }
    }
  }
  // The new point replaces the end that has its sign, so the two ends keep opposite signs.
  const int own = r.s[0] == r.s[2] ? 2 : 1;
  r.x[own] = r.x[0], r.f[own] = r.f[0], r.g[own] = r.g[0];
  if (!taken) next = (r.x[2] * r.f[1] - r.x[1] * r.f[2]) / (r.f[1] - r.f[2]);
  r.x[0] = next;
  if (std::fabs(r.x[0]) < T17) {
    if (std::fabs(r.x[0] - r.x[2]) <= T17) r.phase() = 0;
    return;
  }
  if (std::fabs(r.x[1] - r.x[2]) <= std::fabs(r.x[0]) * T14) r.phase() = 0;
  r.s[1] = r.s[0];
}

void phaseZero(Root& r, int p) {
  r.g[2] = r.g[1];
  // rooter_ has tested only entry 0, so a root at the second start point is caught here.
  if (r.s[1] != 0 && std::fabs(r.f[1]) <= T17) {
    r.x[0] = r.x[2] = r.x[1];
    r.f[2] = r.f[1];
    r.s[2] = r.s[1];
    r.phase() = 0;
    return;
  }
  if (p == 1) {
    r.x[2] = r.x[1], r.f[2] = r.f[1], r.s[2] = r.s[1];
    extrapolate(r, 0);
  } else if (p == -1) {
    bracket(r);
  } else if (r.s[0] != 0) {
    stepOut(r, 0, 1);
  } else if (r.s[1] != 0) {
    stepOut(r, 1, 0);
  } else {
    r.s[2] = 0;
    r.phase() = 1;
    gSecant(r);
  }
}

void phaseThree(Root& r, int p) {
  const double oldX0 = r.x[0];
  if (p == -1) {
    bracket(r);
    return;
  }
  if (p == 1) {
    extrapolate(r, 3);
  } else if (std::fabs(r.g[0]) + T17 < std::fabs(r.g[2])) {
    // Still outside the domain but closer than the far limit: interpolating g to 0 aims at the
    // domain's edge.
    const double x0 = r.x[0], g0 = r.g[0];
    r.x[0] = r.g[0] == r.g[2] ? x0 : (r.x[2] * g0 - x0 * r.g[2]) / (g0 - r.g[2]);
    r.x[2] = x0;
    r.g[2] = g0;
    return;
  } else {
    retreat(r);
  }
  limit(r, oldX0);
}

}  // namespace

bool rootConverged(double x, double f) { return std::fabs(f) <= (std::fabs(x) + 1.0) * T17 && f <= T14; }

void rooter_(double* x, double* f, double* g, std::int32_t* s) {
  Root r{x, f, g, s};
  // At an invalid point f is no row value, so the test requires a sign.
  if (s[0] != 0 && rootConverged(x[0], f[0])) {
    r.phase() = 0;
    return;
  }
  // 1 for equal signs, -1 for a sign change, 0 when either point is invalid.
  const int p = s[0] * s[1];
  switch (r.phase()) {
    case 0: phaseZero(r, p); return;
    case 1:
      if (s[0] != 0) {
        stepOut(r, 0, 1);
      } else {
        gSecant(r);
      }
      return;
    case 2:
      if (p == -1) {
        bracket(r);
      } else if (p == 1) {
        extrapolate(r, 2);
      } else {
        retreat(r);
      }
      return;
    case 3: phaseThree(r, p); return;
    default: bracketed(r); return;
  }
}

}  // namespace zolma
