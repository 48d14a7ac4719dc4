// The compact form of a semidefinite model: its @POSD matrices become blocks of SDPA's
// matrix Y, the columns outside them nonnegative entries of one diagonal block (x = lo
// + s, x = up - s, or x = s - s' when free), each linear row one constraint F_k.Y = c_k
// (with a slack entry when it is an inequality), each finite bound of a matrix element
// and each upper bound of a column outside them one more. The objective, minimised,
// is -F_0.Y. Back from the run: columns from Y, a row's dual from its constraint's x_k,
// and the matrices' multipliers from SDPA's X = sum F_k x_k - F_0.
#include <algorithm>
#include <cmath>

#include "sdp_build.h"
#include "sdp_compact.h"

namespace qorda {
namespace {

bool linearRow(const Model& m, int i) {
  return m.rowType[i] != 'N' && m.rows[i].quad.empty() && !posdRowOf(m, i);
}

// The constraints as they are written: per block its entries, the right-hand sides.
struct Writer {
  const CompactLayout& L;
  std::vector<SdpBlock> blocks;
  std::vector<double> rhs;
  int lpSize = 0;

  int newLpEntry() { return ++lpSize; }
  int newConstraint(double value) {
    rhs.push_back(value);
    return static_cast<int>(rhs.size());
  }
  void entry(int block, int k, int i, int j, double v) {
    if (v != 0.0) blocks[block].entries.push_back({k, std::min(i, j), std::max(i, j), v});
  }
  void lpEntry(int k, int i, double v) { entry(L.lpBlock, k, i, i, v); }
  // coef * x_j in constraint (or objective, k = 0) k; its shift goes to the right side.
  void term(int k, int j, double coef) {
    const CompactPlace& c = L.col[j];
    if (k > 0) rhs[k - 1] -= coef * c.shift;
    if (c.block < 0) return;
    const double v = coef * c.sign;
    if (c.i2 > 0) {
      lpEntry(k, c.i, coef);
      lpEntry(k, c.i2, -coef);
    } else {
      entry(c.block, k, c.i, c.j, c.i == c.j ? v : 0.5 * v);
    }
  }
};

// Places of the matrix elements; false when a column sits in two places.
bool placeMatrices(const Model& m, CompactLayout& L) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    const int block = static_cast<int>(L.posdRows.size());
    L.posdRows.push_back(i);
    for (size_t e = 0; e < row.cols.size(); ++e) {
      CompactPlace& c = L.col[row.cols[e]];
      if (c.block >= 0) return false;
      c.block = block;
      c.i = std::min(row.r[e], row.c[e]) + 1;
      c.j = std::max(row.r[e], row.c[e]) + 1;
    }
  }
  return true;
}

std::vector<char> columnsInRows(const Model& m) {
  std::vector<char> used(m.nVars, 0);
  for (int i = 0; i < m.nCons; ++i)
    if (linearRow(m, i))
      for (size_t k = 0; k < m.rows[i].cols.size(); ++k)
        if (m.rows[i].coefs[k] != 0.0) used[m.rows[i].cols[k]] = 1;
  return used;
}

// The columns outside the matrices: held, shifted from a bound, or split when free.
void placeOthers(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 CompactLayout& L, Writer& w) {
  const std::vector<char> used = columnsInRows(m);
  for (int j = 0; j < m.nVars; ++j) {
    CompactPlace& c = L.col[j];
    if (c.block >= 0) continue;
    if (!used[j] || lo[j] >= up[j]) {
      c.shift = lo[j] >= up[j] ? lo[j] : std::clamp(0.0, lo[j], up[j]);
      continue;
    }
    c.block = L.lpBlock;
    c.i = c.j = w.newLpEntry();
    if (!isInf(lo[j])) {
      c.shift = lo[j];
    } else if (!isInf(up[j])) {
      c.shift = up[j];
      c.sign = -1.0;
    } else {
      c.i2 = w.newLpEntry();
    }
  }
}

// Each linear row a constraint; false when a row without columns left breaks.
bool writeRows(const Model& m, CompactLayout& L, Writer& w) {
  for (int i = 0; i < m.nCons; ++i) {
    if (!linearRow(m, i)) continue;
    const RowParts& r = m.rows[i];
    bool any = false;
    double value = r.constant, terms = std::fabs(r.constant);
    for (size_t k = 0; k < r.cols.size(); ++k) {
      if (L.col[r.cols[k]].block >= 0 && r.coefs[k] != 0.0) {
        any = true;
      } else {
        value += r.coefs[k] * L.col[r.cols[k]].shift;
        terms += std::fabs(r.coefs[k] * L.col[r.cols[k]].shift);
      }
    }
    if (!any) {
      if (!rowHolds(m.rowType[i], value, terms)) return false;
      continue;
    }
    const int k = w.newConstraint(-r.constant);
    L.rowCon[i] = k;
    for (size_t t = 0; t < r.cols.size(); ++t) w.term(k, r.cols[t], r.coefs[t]);
    if (m.rowType[i] != 'E') w.lpEntry(k, w.newLpEntry(), m.rowType[i] == 'G' ? -1.0 : 1.0);
  }
  return true;
}

// Bounds of matrix elements and upper bounds of shifted columns. A diagonal element
// needs no negative lower bound: the matrix keeps it at least 0. A lower bound of 0 is
// kept, so that its multiplier, not the matrix's, prices it as the other form does.
void writeBounds(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 const CompactLayout& L, Writer& w) {
  for (int j = 0; j < m.nVars; ++j) {
    const CompactPlace& c = L.col[j];
    if (c.block < 0) continue;
    if (c.block == L.lpBlock) {
      if (c.i2 == 0 && !isInf(lo[j]) && !isInf(up[j])) {
        const int k = w.newConstraint(up[j] - lo[j]);
        w.lpEntry(k, c.i, 1.0);
        w.lpEntry(k, w.newLpEntry(), 1.0);
      }
      continue;
    }
    if (!isInf(lo[j]) && lo[j] >= up[j]) {
      w.term(w.newConstraint(lo[j]), j, 1.0);
      continue;
    }
    if (!isInf(lo[j]) && !(c.i == c.j && lo[j] < 0.0)) {
      const int k = w.newConstraint(lo[j]);
      w.term(k, j, 1.0);
      w.lpEntry(k, w.newLpEntry(), -1.0);
    }
    if (!isInf(up[j])) {
      const int k = w.newConstraint(up[j]);
      w.term(k, j, 1.0);
      w.lpEntry(k, w.newLpEntry(), 1.0);
    }
  }
}

// Every block must hold an entry, else SDPA's system is singular there.
bool everyBlockUsed(const std::vector<SdpBlock>& blocks) {
  return std::all_of(blocks.begin(), blocks.end(),
                     [](const SdpBlock& b) { return !b.entries.empty(); });
}

}  // namespace

bool compactFits(const Model& m) {
  if (!m.objective.quad.empty()) return false;
  for (int i = 0; i < m.nCons; ++i)
    if (m.rowType[i] != 'N' && !m.rows[i].quad.empty() && !posdRowOf(m, i)) return false;
  CompactLayout L;
  L.col.assign(m.nVars, CompactPlace{});
  if (!placeMatrices(m, L)) return false;
  const std::vector<char> used = columnsInRows(m);
  for (size_t k = 0; k < m.objective.cols.size(); ++k) {
    const int j = m.objective.cols[k];
    if (L.col[j].block < 0 && !used[j] && m.objective.coefs[k] != 0.0) return false;
  }
  return true;
}

bool buildCompact(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  SdpProblem& p, CompactLayout& L) {
  L = CompactLayout{};
  L.col.assign(m.nVars, CompactPlace{});
  L.rowCon.assign(m.nCons, 0);
  for (int j = 0; j < m.nVars; ++j)
    if (lo[j] > up[j] + 1e-9 * std::max(1.0, std::fabs(lo[j]))) return false;
  placeMatrices(m, L);
  L.lpBlock = static_cast<int>(L.posdRows.size());
  Writer w{L, {}, {}, 0};
  PosdRow row;
  for (int i : L.posdRows) {
    posdRowOf(m, i, &row);
    L.posdSizes.push_back(row.n);
    w.blocks.push_back(SdpBlock{row.n, false, {}});
  }
  w.blocks.push_back(SdpBlock{0, true, {}});
  placeOthers(m, lo, up, L, w);
  if (!writeRows(m, L, w)) return false;
  writeBounds(m, lo, up, L, w);
  for (size_t k = 0; k < m.objective.cols.size(); ++k)
    w.term(0, m.objective.cols[k], -m.objSense * m.objective.coefs[k]);
  w.blocks[L.lpBlock].size = w.lpSize;
  if (w.lpSize == 0) {
    w.blocks.pop_back();
    L.lpBlock = -1;
  }
  for (SdpBlock& b : w.blocks) mergeEntries(b);
  p.nVars = static_cast<int>(w.rhs.size());
  p.c = w.rhs;
  p.blocks = std::move(w.blocks);
  if (!everyBlockUsed(p.blocks)) p.nVars = 0;
  return true;
}

void compactAnswer(const Model& m, const CompactLayout& L, const SdpResult& r,
                   NlpOutcome& out, SdpPricing* pricing) {
  out.x.assign(m.nVars, 0.0);
  for (int j = 0; j < m.nVars; ++j) {
    const CompactPlace& c = L.col[j];
    double v = 0.0;
    if (c.block == L.lpBlock && c.block >= 0) {
      v = r.y[c.block][c.i - 1] - (c.i2 > 0 ? r.y[c.block][c.i2 - 1] : 0.0);
    } else if (c.block >= 0) {
      const size_t n = L.posdSizes[c.block];
      v = r.y[c.block][(c.i - 1) * n + (c.j - 1)];
    }
    out.x[j] = c.shift + c.sign * v;
  }
  SdpMultipliers mu;
  mu.y.assign(m.nCons, 0.0);
  // SDPA's x_k is the derivative of max F_0.Y in c_k; the model minimises -F_0.Y.
  for (int i = 0; i < m.nCons; ++i)
    if (L.rowCon[i] > 0) mu.y[i] = -r.x[L.rowCon[i] - 1];
  mu.posdRows = L.posdRows;
  for (size_t k = 0; k < L.posdRows.size(); ++k) mu.z.push_back(&r.xMat[k]);
  mu.pricing = pricing;
  finishAnswer(m, mu, out);
}

}  // namespace qorda
