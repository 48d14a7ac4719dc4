// A claimed point's rows held through matrix entries. The solver holds a row only to its
// tolerance in scaled units, so a row that ties one matrix's entries to another's can be
// left missing by its whole term: a Cantelli bound's 5.56 H11 - 272757 F11 = 0 read
// H11 = 0 beside F11 = 7.4e-15, and 0.0107 H21 - 7.85 F21 - 4.5e-8 TAU = 0 missed by
// 4.5e-5 of its terms at H21 = 0. Raising H11 by 3.6e-10 puts the first row back exactly
// and keeps H in the cone (a raised diagonal entry only adds a positive semidefinite
// term); H21 = 7.9e-8 puts back the second where H's diagonal leaves it room. An entry
// that no other row reads moves no other row.
#include "sdp_row_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sdp_face_hold.h"
#include "sdp_polish.h"

namespace qorda {
namespace {

// A row that misses by no more than this share of its terms holds to the rounding of
// its sum: no entry is moved for it.
constexpr double kRounding = 4.0 * std::numeric_limits<double>::epsilon();

struct Place {
  int matrix = -1;
  bool diagonal = false;
};

// Per column: the matrix it is an entry of (the last one read) and whether it lies on a
// diagonal of every matrix it is in.
std::vector<Place> placesOf(const Model& m, std::vector<PosdRow>& mats) {
  std::vector<Place> at(static_cast<size_t>(m.nVars));
  std::vector<char> off(static_cast<size_t>(m.nVars), 0);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    for (size_t k = 0; k < row.cols.size(); ++k) {
      at[row.cols[k]].matrix = static_cast<int>(mats.size());
      if (row.r[k] != row.c[k]) off[row.cols[k]] = 1;
    }
    mats.push_back(row);
  }
  for (size_t j = 0; j < at.size(); ++j) at[j].diagonal = at[j].matrix >= 0 && !off[j];
  return at;
}

// Per column: how many rows other than the @POSD rows and the free rows read it.
std::vector<int> rowReaders(const Model& m) {
  std::vector<int> count(static_cast<size_t>(m.nVars), 0);
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] == 'N' || posdRowOf(m, i)) continue;
    const RowParts& r = m.rows[i];
    std::vector<int> seen(r.cols);
    for (const QTerm& q : r.quad) seen.push_back(q.a), seen.push_back(q.b);
    seen.insert(seen.end(), r.nlCols.begin(), r.nlCols.end());
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    for (int j : seen) ++count[j];
  }
  return count;
}

double costOf(const Model& m, int j) {
  const RowParts& f = m.objective;
  double c = 0.0;
  for (size_t k = 0; k < f.cols.size(); ++k)
    if (f.cols[k] == j) c += f.coefs[k];
  return m.objSense * c;
}

// How much row i's value must move to hold at x (0 when it holds).
double needOf(char type, long double v) {
  if (type == 'E' || (type == 'L' && v > 0.0L) || (type == 'G' && v < 0.0L)) return static_cast<double>(-v);
  return 0.0;
}

// Whether x[j] + d keeps its matrix no farther from the cone than x does (always so for
// a raised diagonal entry).
bool keepsCone(const PosdRow& row, bool diagonal, double d, int j, std::vector<double>& x) {
  if (diagonal) return d > 0.0;
  const double before = std::max(unitDiagonalMiss(row, x), 0.0);
  x[j] += d;
  const double after = unitDiagonalMiss(row, x);
  x[j] -= d;
  return after <= before;
}

// The move of row i's entries that puts it back on its side: its column and step; -1
// when none may.
int entryMove(const Model& m, int i, double need, const std::vector<Place>& at, const std::vector<int>& readers,
              std::vector<PosdRow>& mats, const std::vector<double>& lo, const std::vector<double>& up,
              std::vector<double>& x, bool diagonalOnly, double& step) {
  const RowParts& r = m.rows[i];
  int best = -1;
  double bestCost = std::numeric_limits<double>::infinity();
  bool bestDiagonal = false;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int j = r.cols[k];
    const Place& p = at[j];
    if (p.matrix < 0 || readers[j] != 1 || isIntegerType(m.varType[j]) || r.coefs[k] == 0.0 ||
        (diagonalOnly && !p.diagonal))
      continue;
    const double d = need / r.coefs[k];
    if (!std::isfinite(d) || !(x[j] + d <= up[j] && x[j] + d >= lo[j])) continue;
    const double cost = costOf(m, j) * d;
    const bool better = cost < bestCost || (cost == bestCost && p.diagonal && !bestDiagonal);
    if (!better || !keepsCone(mats[p.matrix], p.diagonal, d, j, x)) continue;
    best = j, step = d, bestCost = cost, bestDiagonal = p.diagonal;
  }
  return best;
}

}  // namespace

void holdRowsOnEntries(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                       std::vector<double>& x) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (x.size() != n || lo.size() != n || up.size() != n) return;
  std::vector<PosdRow> mats;
  const std::vector<Place> at = placesOf(m, mats);
  if (mats.empty()) return;
  const std::vector<int> readers = rowReaders(m);
  // The diagonal entries first: their raises give the off-diagonal entries room.
  for (const bool diagonalOnly : {true, false})
    for (int i = 0; i < m.nCons; ++i) {
      const RowParts& r = m.rows[i];
      if (m.rowType[i] == 'N' || !r.linear() || posdRowOf(m, i)) continue;
      long double size = 0.0L;
      const double need = needOf(m.rowType[i], faceRowValue(r, x, &size));
      if (!std::isfinite(need) || !(std::fabs(need) > kRounding * static_cast<double>(size))) continue;
      double step = 0.0;
      const int j = entryMove(m, i, need, at, readers, mats, lo, up, x, diagonalOnly, step);
      if (j >= 0) x[j] += step;
    }
}

}  // namespace qorda
