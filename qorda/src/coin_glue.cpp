// The linear arrays of a model for the COIN-OR solvers, the log handler and the
// progress tick shared by the LP and MIP solves.
#include "coin_glue.h"

#include <cstring>
#include <memory>
#include <string>

namespace qorda {

// The column-ordered matrix is filled straight from the rows: one pass counts
// each column's entries, a second places them, rows in increasing order. The arrays
// are handed to the matrix, which keeps them (and frees them with delete[]).
int buildLpArrays(const Model& m, LpArrays& out, bool quadraticObjective) {
  if (!m.objective.linear() && !(quadraticObjective && !m.objective.nonlinear))
    return QORDA_ERR_NOT_SUPPORTED;
  out.rowlb.resize(m.nCons);
  out.rowub.resize(m.nCons);
  const size_t nVars = static_cast<size_t>(m.nVars);
  auto start = std::make_unique<CoinBigIndex[]>(nVars + 1);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    if (!r.linear()) return QORDA_ERR_NOT_SUPPORTED;
    for (int j : r.cols) ++start[static_cast<size_t>(j) + 1];
    const double rhs = rhsOf(m, i);
    const char t = m.rowType[i];
    // A side beyond the limit is relaxed (the answer is checked against it later).
    const bool relaxed = relaxedRow(t, rhs);
    out.rowlb[i] = (t == 'G' || t == 'E') && rhs > -kInf && !relaxed ? rhs : -COIN_DBL_MAX;
    out.rowub[i] = (t == 'L' || t == 'E') && rhs < kInf && !relaxed ? rhs : COIN_DBL_MAX;
  }
  for (size_t j = 0; j < nVars; ++j) start[j + 1] += start[j];
  const CoinBigIndex nz = start[nVars];
  auto index = std::make_unique_for_overwrite<int[]>(static_cast<size_t>(nz));
  auto value = std::make_unique_for_overwrite<double[]>(static_cast<size_t>(nz));
  auto length = std::make_unique_for_overwrite<int[]>(nVars);
  std::vector<CoinBigIndex> next(start.get(), start.get() + nVars);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const CoinBigIndex at = next[r.cols[k]]++;
      index[at] = i;
      value[at] = r.coefs[k];
    }
  }
  for (size_t j = 0; j < nVars; ++j) length[j] = static_cast<int>(start[j + 1] - start[j]);
  double* values = value.release();
  int* indices = index.release();
  CoinBigIndex* starts = start.release();
  int* lengths = length.release();
  out.matrix.assignMatrix(true, m.nCons, m.nVars, nz, values, indices, starts, lengths);
  out.obj.assign(m.nVars, 0.0);
  for (size_t k = 0; k < m.objective.cols.size(); ++k)
    out.obj[m.objective.cols[k]] = m.objective.coefs[k];
  out.offset = m.objective.constant;
  out.collb.resize(m.nVars);
  out.colub.resize(m.nVars);
  for (int j = 0; j < m.nVars; ++j) {
    // A bound beyond the limit on its own side is none (the answer is checked later).
    out.collb[j] = m.lower[j] <= -kNumberLimit ? -COIN_DBL_MAX : m.lower[j];
    out.colub[j] = m.upper[j] >= kNumberLimit ? COIN_DBL_MAX : m.upper[j];
  }
  return QORDA_OK;
}

int LogHandler::print() {
  if (!model_->cb.log) return 0;
  std::string line = messageBuffer();
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  model_->cb.log(model_->self, line.data(), model_->cb.logData);
  return 0;
}

bool SolveRun::tick() {
  if (!model->cb.progress || stopped) return stopped;
  if (model->cb.progress(model->self, location, model->cb.progressData) != 0) stopped = true;
  return stopped;
}

double secondsLimit(int seconds) { return seconds < 0 ? 1e100 : static_cast<double>(seconds); }

double integerSeconds(const Model& m) {
  const double seconds = paramDouble(m, QORDA_PAR_MIP_TIMLIM, -1.0);
  return seconds < 0.0 ? secondsLimit(-1) : seconds;
}

}  // namespace qorda
