// Correlated sampling of a stochastic program's random variables: the correlation
// pairs in and out (KXloadCorrelationMatrix, KXgetCorrelationMatrix), their check
// against the distributions, and the Gaussian copula that makes the uniforms of a
// stage's sampled distributions dependent before each goes through its own inverse.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <utility>

#include <boost/math/distributions/normal.hpp>

#include "guarded.h"
#include "stoc.h"

namespace qorda {

namespace {

constexpr double kPivotTolerance = 1e-10;

// A coefficient of the given kind as the correlation of the underlying normals:
// Pearson is taken as it is, Kendall's tau as sin(pi tau / 2), Spearman's rho as
// 2 sin(pi rho / 6).
double normalSpace(int type, double c) {
  if (type == 1) return std::sin(std::numbers::pi * c / 2.0);
  if (type == 2) return 2.0 * std::sin(std::numbers::pi * c / 6.0);
  return c;
}

// The random variables of stage that take part in a pair, in increasing order.
std::vector<int> correlatedParams(const StocData& d, int stage) {
  std::vector<int> ps;
  for (std::size_t k = 0; k < d.corrValue.size(); ++k) {
    for (int p : {d.corrFirst[k], d.corrSecond[k]}) {
      if (d.paramStage[static_cast<std::size_t>(p)] == stage) ps.push_back(p);
    }
  }
  std::sort(ps.begin(), ps.end());
  ps.erase(std::unique(ps.begin(), ps.end()), ps.end());
  return ps;
}

// Lower triangle L with L L' = C (row-major n x n), C positive semidefinite: a pivot
// that vanishes leaves its column at zero. False when C is not semidefinite.
bool cholesky(const std::vector<double>& c, std::size_t n, std::vector<double>& l) {
  l.assign(n * n, 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    double pivot = c[j * n + j];
    for (std::size_t k = 0; k < j; ++k) pivot -= l[j * n + k] * l[j * n + k];
    if (pivot < -kPivotTolerance) return false;
    const double root = pivot > kPivotTolerance ? std::sqrt(pivot) : 0.0;
    l[j * n + j] = root;
    for (std::size_t i = j + 1; i < n; ++i) {
      double s = c[i * n + j];
      for (std::size_t k = 0; k < j; ++k) s -= l[i * n + k] * l[j * n + k];
      if (root > 0.0) l[i * n + j] = s / root;
      else if (std::fabs(s) > 1e-8) return false;
    }
  }
  return true;
}

// The Cholesky factor of the normal-space matrix over params (sorted), or false.
bool stageFactor(const StocData& d, const std::vector<int>& params, std::vector<double>& l) {
  const std::size_t n = params.size();
  std::vector<double> c(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) c[i * n + i] = 1.0;
  auto at = [&params](int p) {
    return static_cast<std::size_t>(std::lower_bound(params.begin(), params.end(), p) - params.begin());
  };
  for (std::size_t k = 0; k < d.corrValue.size(); ++k) {
    const int a = d.corrFirst[k], b = d.corrSecond[k];
    if (!std::binary_search(params.begin(), params.end(), a)) continue;
    const double r = normalSpace(d.corrType, d.corrValue[k]);
    c[at(a) * n + at(b)] = r;
    c[at(b) * n + at(a)] = r;
  }
  return cholesky(c, n, l);
}

// Each correlated variable sampled by exactly one parametric distribution and by no
// outcome table, both of a pair in one stage.
int checkBindings(const StocData& d) {
  std::vector<int> sampled(d.paramStage.size(), 0), tabled(d.paramStage.size(), 0);
  for (const StocDist& x : d.dists) {
    if (!x.discrete) {
      if (x.param >= 0 && x.param < static_cast<int>(sampled.size())) ++sampled[static_cast<std::size_t>(x.param)];
      continue;
    }
    for (const auto& ps : x.params)
      for (int p : ps)
        if (p >= 0 && p < static_cast<int>(tabled.size())) tabled[static_cast<std::size_t>(p)] = 1;
  }
  for (std::size_t k = 0; k < d.corrValue.size(); ++k) {
    const auto a = static_cast<std::size_t>(d.corrFirst[k]), b = static_cast<std::size_t>(d.corrSecond[k]);
    if (a >= sampled.size() || b >= sampled.size()) return QORDA_ERR_BAD_INDEX;
    for (std::size_t p : {a, b})
      if (sampled[p] != 1 || tabled[p]) return QORDA_ERR_STOC_DATA;
    if (d.paramStage[a] != d.paramStage[b]) return QORDA_ERR_STOC_DATA;
  }
  return QORDA_OK;
}

double clampUnit(double u) {
  return std::clamp(u, std::numeric_limits<double>::min(), std::nextafter(1.0, 0.0));
}

}  // namespace

int checkCorrelations(const StocData& d) {
  if (d.corrValue.empty()) return QORDA_OK;
  if (int rc = checkBindings(d); rc != QORDA_OK) return rc;
  for (int s = 1; s < d.stages; ++s) {
    const std::vector<int> ps = correlatedParams(d, s);
    std::vector<double> l;
    if (!ps.empty() && !stageFactor(d, ps, l)) return QORDA_ERR_NOT_PSD;
  }
  return QORDA_OK;
}

int correlateUniforms(const StocData& d, int stage, const std::vector<std::size_t>& dists,
                      std::vector<std::vector<double>>& u) {
  const std::vector<int> ps = correlatedParams(d, stage);
  if (ps.empty()) return QORDA_OK;
  std::vector<double> l;
  if (!stageFactor(d, ps, l)) return QORDA_ERR_NOT_PSD;
  // Row of u for each correlated variable.
  std::vector<std::size_t> row(ps.size(), dists.size());
  for (std::size_t i = 0; i < dists.size(); ++i) {
    const int p = d.dists[dists[i]].param;
    const auto it = std::lower_bound(ps.begin(), ps.end(), p);
    if (it != ps.end() && *it == p) row[static_cast<std::size_t>(it - ps.begin())] = i;
  }
  for (std::size_t r : row)
    if (r >= dists.size()) return QORDA_ERR_STOC_DATA;
  const boost::math::normal_distribution<> normal;
  const std::size_t n = ps.size(), samples = u[row[0]].size();
  std::vector<double> z(n);
  for (std::size_t k = 0; k < samples; ++k) {
    for (std::size_t i = 0; i < n; ++i) z[i] = boost::math::quantile(normal, clampUnit(u[row[i]][k]));
    for (std::size_t i = 0; i < n; ++i) {
      double y = 0.0;
      for (std::size_t j = 0; j <= i; ++j) y += l[i * n + j] * z[j];
      u[row[i]][k] = clampUnit(boost::math::cdf(normal, y));
    }
  }
  return QORDA_OK;
}

}  // namespace qorda

using qorda::Model;
using qorda::StocData;

namespace {

Model* stocModel(KXmodel h, int& rc) {
  rc = !h ? QORDA_ERR_BAD_HANDLE : !h->m.loaded ? QORDA_ERR_NO_MODEL : QORDA_OK;
  return rc == QORDA_OK ? &h->m : nullptr;
}

// The pairs of the arguments into d (diagonal entries of 1 dropped, a pair given twice
// kept once), or the code of the first fault.
int readPairs(int dimension, int nonzeros, const int* rows, const int* cols, const double* values,
              StocData& d) {
  const int np = static_cast<int>(d.paramStage.size());
  std::map<std::pair<int, int>, double> pairs;
  std::vector<int> named;
  for (int k = 0; k < nonzeros; ++k) {
    const int a = rows[k], b = cols[k];
    const double v = values[k];
    if (a < 0 || a >= np || b < 0 || b >= np) return QORDA_ERR_BAD_INDEX;
    if (!std::isfinite(v) || std::fabs(v) > 1.0) return QORDA_ERR_BAD_ARGUMENT;
    named.push_back(a);
    named.push_back(b);
    if (a == b) {
      if (std::fabs(v - 1.0) > 1e-12) return QORDA_ERR_BAD_ARGUMENT;
      continue;
    }
    const auto key = std::minmax(a, b);
    const auto [it, fresh] = pairs.emplace(key, v);
    if (!fresh && it->second != v) return QORDA_ERR_BAD_ARGUMENT;
  }
  std::sort(named.begin(), named.end());
  named.erase(std::unique(named.begin(), named.end()), named.end());
  if (dimension != static_cast<int>(named.size())) return QORDA_ERR_BAD_ARGUMENT;
  d.corrFirst.clear();
  d.corrSecond.clear();
  d.corrValue.clear();
  for (const auto& [key, v] : pairs) {
    d.corrFirst.push_back(key.first);
    d.corrSecond.push_back(key.second);
    d.corrValue.push_back(v);
  }
  return QORDA_OK;
}

}  // namespace

extern "C" {

int KXloadCorrelationMatrix(KXmodel h, int dimension, int type, int nonzeros, const int* rows,
                            const int* cols, const double* values) {
  int rc = QORDA_OK;
  Model* m = stocModel(h, rc);
  if (!m) return rc;
  if (m->stoc.stages < 1) return QORDA_ERR_STOC_DATA;
  if (type < 0 || type > 2 || nonzeros < 0 || (nonzeros > 0 && (!rows || !cols || !values)))
    return QORDA_ERR_BAD_ARGUMENT;
  return qorda::guarded([&]() -> int {
    StocData d = m->stoc;  // a refused matrix leaves the loaded one as it was
    d.corrType = type;
    if (int e = readPairs(dimension, nonzeros, rows, cols, values, d); e != QORDA_OK) return e;
    if (d.corrValue.empty()) d.corrType = -1;
    if (int e = qorda::checkCorrelations(d); e != QORDA_OK) return e;
    m->stoc.corrType = d.corrType;
    m->stoc.corrFirst = std::move(d.corrFirst);
    m->stoc.corrSecond = std::move(d.corrSecond);
    m->stoc.corrValue = std::move(d.corrValue);
    return QORDA_OK;
  });
}

int KXgetCorrelationMatrix(KXmodel h, int flag, int type, int* nonzeros, int* rows, int* cols,
                           double* values) {
  int rc = QORDA_OK;
  const Model* m = stocModel(h, rc);
  if (!m) return rc;
  const StocData& d = m->stoc;
  if (flag != 0 || !nonzeros) return QORDA_ERR_BAD_ARGUMENT;
  if (d.corrValue.empty()) return QORDA_ERR_NO_CORRELATION;
  if (type != -1 && type != d.corrType) return QORDA_ERR_BAD_ARGUMENT;
  *nonzeros = static_cast<int>(d.corrValue.size());
  if (rows) std::copy(d.corrFirst.begin(), d.corrFirst.end(), rows);
  if (cols) std::copy(d.corrSecond.begin(), d.corrSecond.end(), cols);
  if (values) std::copy(d.corrValue.begin(), d.corrValue.end(), values);
  return QORDA_OK;
}

}  // extern "C"
