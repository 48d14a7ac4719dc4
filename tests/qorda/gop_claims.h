// The claim checker of the global solver's tests: a model written as postfix texts
// (nlp_fixture.h) evaluated here, independently of the library, at points sampled in
// its box (a grid over small continuous boxes, seeded random points over larger ones,
// every combination of the integer columns' values where they are few), and a claim of
// "Global optimal" (or "infeasible") that some point holding every row beats.
#ifndef TESTS_QORDA_GOP_CLAIMS_H
#define TESTS_QORDA_GOP_CLAIMS_H

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "qorda/qorda.h"

namespace qtest {

// The global search run as zolma runs it (best bound first), with a time limit of ten
// minutes as a guard only (searches that end by themselves after 10 s of CPU took over
// two minutes of wall time on a machine loaded three times over); the first failing
// call's code, else KXsolveGOP's.
inline int solveGlobalAsZolma(KXmodel model, int& status) {
  constexpr int kParBestBoundFirst = 6412, kParTimeLimit = 6406;
  if (int rc = KXsetModelIntParameter(model, kParBestBoundFirst, 1)) return rc;
  if (int rc = KXsetModelIntParameter(model, kParTimeLimit, 600)) return rc;
  return KXsolveGOP(model, &status);
}

// Value of a postfix text at x; nullopt where an operation is undefined (a logarithm
// of a value below 1e-30, a square root of a negative, a quotient by 0, an overflow).
inline std::optional<double> evalRpn(const std::string& text, const std::vector<double>& x) {
  std::istringstream in(text);
  std::string t;
  std::vector<double> st;
  auto pop = [&st]() {
    const double v = st.back();
    st.pop_back();
    return v;
  };
  while (in >> t) {
    if (t[0] == 'x') {
      st.push_back(x.at(std::atoi(t.c_str() + 1)));
      continue;
    }
    const bool binary = t == "+" || t == "-" || t == "*" || t == "/" || t == "^";
    if (!binary && t != "neg" && t != "abs" && t != "sqrt" && t != "log10" && t != "ln" &&
        t != "sin" && t != "cos" && t != "exp" && t != "sqr" && t != "tanh") {
      st.push_back(std::strtod(t.c_str(), nullptr));
      continue;
    }
    if (st.size() < (binary ? 2u : 1u)) return std::nullopt;
    double r = 0.0;
    if (binary) {
      const double b = pop(), a = pop();
      if (t == "+") r = a + b;
      else if (t == "-") r = a - b;
      else if (t == "*") r = a * b;
      else if (t == "/") {
        if (b == 0.0) return std::nullopt;
        r = a / b;
      } else {
        if (a == 0.0 && b <= 0.0) return std::nullopt;
        if (a < 0.0 && b != std::trunc(b)) return std::nullopt;
        r = std::pow(a, b);
      }
    } else {
      const double a = pop();
      if (t == "neg") r = -a;
      else if (t == "abs") r = std::fabs(a);
      else if (t == "sqrt") {
        if (a < 0.0) return std::nullopt;
        r = std::sqrt(a);
      } else if (t == "log10" || t == "ln") {
        if (a < 1e-30) return std::nullopt;
        r = t == "ln" ? std::log(a) : std::log10(a);
      } else if (t == "sin") r = std::sin(a);
      else if (t == "cos") r = std::cos(a);
      else if (t == "exp") r = std::exp(a);
      else if (t == "sqr") r = a * a;
      else r = std::tanh(a);
    }
    if (!std::isfinite(r)) return std::nullopt;
    st.push_back(r);
  }
  if (st.size() != 1) return std::nullopt;
  return st.back();
}

// The model's objective (its own sense) at x when every row holds within 1e-6 there.
inline std::optional<double> feasibleValue(const Nlp& p, const std::vector<double>& x) {
  for (size_t i = 0; i < p.rows.size(); ++i) {
    const std::optional<double> v = evalRpn(p.rows[i], x);
    if (!v) return std::nullopt;
    const char t = p.types[i];
    if ((t == 'L' || t == 'E') && *v > 1e-6) return std::nullopt;
    if ((t == 'G' || t == 'E') && *v < -1e-6) return std::nullopt;
  }
  return evalRpn(p.objective, x);
}

// The best sampled point of the box: ("found", value, point).
struct Sampled {
  bool found = false;
  double value = 0.0;
  std::vector<double> x;
};

inline Sampled sampleBox(const Nlp& p, int budget = 100000) {
  Sampled best;
  const int n = p.nVars;
  auto lo = [&](int j) { return p.lower.empty() ? 0.0 : std::max(p.lower[j], -1e12); };
  auto up = [&](int j) { return p.upper.empty() ? 1e12 : std::min(p.upper[j], 1e12); };
  auto integer = [&](int j) { return !p.varTypes.empty() && p.varTypes[j] != 'C'; };
  auto consider = [&](const std::vector<double>& x) {
    const std::optional<double> v = feasibleValue(p, x);
    if (!v) return;
    const double own = p.sense * *v;
    if (!best.found || own < p.sense * best.value) best = {true, *v, x};
  };
  // Axes: every whole value of an integer column (when few), a grid for a continuous
  // one; random points when the product is beyond the budget.
  std::vector<std::vector<double>> axes(n);
  double count = 1.0;
  const int per = n <= 1 ? 20001 : n == 2 ? 301 : n == 3 ? 41 : 11;
  for (int j = 0; j < n; ++j) {
    if (integer(j) && up(j) - lo(j) <= 1000) {
      for (double v = std::ceil(lo(j)); v <= up(j); v += 1.0) axes[j].push_back(v);
    } else {
      for (int k = 0; k < per; ++k) axes[j].push_back(lo(j) + (up(j) - lo(j)) * k / (per - 1));
    }
    count *= static_cast<double>(axes[j].size());
  }
  std::vector<double> x(n);
  if (count <= budget) {
    std::vector<size_t> at(n, 0);
    for (bool more = true; more;) {
      for (int j = 0; j < n; ++j) x[j] = axes[j][at[j]];
      consider(x);
      more = false;
      for (int j = 0; j < n && !more; ++j) {
        if (++at[j] < axes[j].size()) more = true;
        else at[j] = 0;
      }
    }
    return best;
  }
  std::mt19937_64 rng(12345);
  for (int k = 0; k < budget; ++k) {
    for (int j = 0; j < n; ++j) {
      std::uniform_real_distribution<double> u(lo(j), up(j));
      x[j] = integer(j) ? std::round(u(rng)) : u(rng);
    }
    consider(x);
  }
  return best;
}

// Fails when a sampled point holding every row beats the claim by more than the gaps
// (1e-5 relative, 1e-6 absolute), or when the model is called infeasible beside such
// a point. status and objective are the solve's.
inline void expectClaimHolds(const Nlp& p, int status, double objective) {
  const Sampled s = sampleBox(p);
  if (status == QORDA_STATUS_INFEASIBLE) {
    EXPECT_FALSE(s.found) << "called infeasible, but the rows hold at a sampled point of value "
                          << s.value;
    return;
  }
  if (status != QORDA_STATUS_OPTIMAL || !s.found) return;
  const double slack = std::max(1e-6, 1e-5 * std::fabs(objective));
  std::ostringstream at;
  for (double v : s.x) at << ' ' << v;
  EXPECT_GE(p.sense * s.value, p.sense * objective - slack)
      << "claimed global optimum " << objective << ", but a sampled point gives " << s.value
      << " at" << at.str();
}

// Checks a claim of unboundedness by a ray: base + t dir holds every row for t from 0
// to 1e12 (every point a whole step along it, so integer columns stay whole when base
// and dir are), and the objective improves at each step by at least a share of it.
inline void expectRayHolds(const Nlp& p, const std::vector<double>& base,
                           const std::vector<double>& dir) {
  std::optional<double> last;
  for (const double t : {0.0, 1.0, 1e3, 1e6, 1e9, 1e12}) {
    std::vector<double> x = base;
    for (size_t j = 0; j < x.size() && j < dir.size(); ++j) x[j] += t * dir[j];
    const std::optional<double> v = feasibleValue(p, x);
    ASSERT_TRUE(v.has_value()) << "a row fails along the ray at t = " << t;
    if (last) {
      EXPECT_LT(p.sense * *v, p.sense * *last - 1e-9 * std::fabs(*last)) << "at t = " << t;
    }
    last = v;
  }
}

}  // namespace qtest

#endif
