// A semidefinite model's column box narrowed by its linear rows, each end with the size
// of the sums behind it, for the facial reduction's test of diagonal entries held at 0.
#include "sdp_face_box.h"

#include <algorithm>
#include <cmath>

#include "sdp.h"

namespace qorda {

namespace {

// Passes over the rows: enough for a chain of a few rows from a bound to a diagonal entry.
constexpr int kPasses = 3;

// One side of a row's value over the box: the sum of its terms' ends (and the largest of
// their sizes) where finite, the count of terms open that way and the last such column.
struct Side {
  double sum = 0.0, size = 0.0;
  int open = 0, openCol = -1;
};

// The end of term a x toward high (its greatest value) or its least, and that end's size.
bool termEnd(const FaceBox& b, double a, int j, bool high, double& value, double& size) {
  const bool upper = (a > 0.0) == high;
  const double v = upper ? b.up[j] : b.lo[j];
  if (isInf(v)) return false;
  value = a * v;
  size = std::fabs(a * v) + std::fabs(a) * (upper ? b.upSize[j] : b.loSize[j]);
  return true;
}

Side sideOf(const RowParts& r, const FaceBox& b, bool high) {
  Side s;
  s.sum = r.constant;
  s.size = std::fabs(r.constant);
  for (size_t k = 0; k < r.cols.size(); ++k) {
    double v = 0.0, z = 0.0;
    if (r.coefs[k] == 0.0) continue;
    if (!termEnd(b, r.coefs[k], r.cols[k], high, v, z)) {
      ++s.open;
      s.openCol = r.cols[k];
      continue;
    }
    s.sum += v;
    s.size = std::max(s.size, z);
  }
  return s;
}

// Column j's end from a row whose value is held at most 0 (high false: its least value
// without j's term is the side) or at least 0 (high true): a x_j <= -rest, or >= -rest.
bool narrowColumn(const RowParts& r, size_t k, const Side& s, bool high, FaceBox& b) {
  const int j = r.cols[k];
  const double a = r.coefs[k];
  double rest = s.sum, v = 0.0, z = 0.0;
  if (s.open > 1 || (s.open == 1 && s.openCol != j)) return false;
  if (s.open == 0) {
    if (!termEnd(b, a, j, high, v, z)) return false;
    rest -= v;
  }
  const double end = -rest / a, size = s.size / std::fabs(a);
  const bool asUpper = (a > 0.0) != high;
  if (!std::isfinite(end)) return false;
  if (asUpper && end < b.up[j]) {
    b.up[j] = end;
    b.upSize[j] = size;
    return true;
  }
  if (!asUpper && end > b.lo[j]) {
    b.lo[j] = end;
    b.loSize[j] = size;
    return true;
  }
  return false;
}

// One pass over row i; true when an end moved.
bool narrowByRow(const Model& m, int i, FaceBox& b) {
  const RowParts& r = m.rows[i];
  const char t = m.rowType[i];
  bool moved = false;
  for (const bool high : {false, true}) {
    // At most 0 ('L', 'E'): each term at most minus the least of the rest; at least 0
    // ('G', 'E'): at least minus the greatest.
    if ((!high && t != 'L' && t != 'E') || (high && t != 'G' && t != 'E')) continue;
    const Side s = sideOf(r, b, high);
    if (s.open > 1) continue;
    for (size_t k = 0; k < r.cols.size(); ++k)
      if (r.coefs[k] != 0.0 && narrowColumn(r, k, s, high, b)) moved = true;
  }
  return moved;
}

}  // namespace

FaceBox narrowedBox(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                    const std::vector<char>& isDiag) {
  FaceBox b{lo, up, std::vector<double>(lo.size(), 0.0), std::vector<double>(up.size(), 0.0)};
  for (size_t j = 0; j < b.lo.size() && j < isDiag.size(); ++j)
    if (isDiag[j]) b.lo[j] = std::max(b.lo[j], 0.0);
  for (int pass = 0; pass < kPasses; ++pass) {
    bool moved = false;
    for (int i = 0; i < m.nCons; ++i)
      if (m.rowType[i] != 'N' && m.rows[i].linear() && !posdRowOf(m, i)) moved = narrowByRow(m, i, b) || moved;
    if (!moved) break;
  }
  return b;
}

}  // namespace qorda
