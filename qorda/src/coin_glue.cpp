// The linear arrays of a model for the COIN-OR solvers, the log handler and the
// progress tick shared by the LP and MIP solves.
#include "coin_glue.h"

#include <cstring>
#include <string>

namespace qorda {

int buildLpArrays(const Model& m, LpArrays& out) {
  if (!m.objective.linear()) return QORDA_ERR_NOT_SUPPORTED;
  std::vector<CoinBigIndex> starts(1, 0);
  std::vector<int> index;
  std::vector<double> value;
  out.rowlb.resize(m.nCons);
  out.rowub.resize(m.nCons);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    if (!r.linear()) return QORDA_ERR_NOT_SUPPORTED;
    index.insert(index.end(), r.cols.begin(), r.cols.end());
    value.insert(value.end(), r.coefs.begin(), r.coefs.end());
    starts.push_back(static_cast<CoinBigIndex>(index.size()));
    const double rhs = rhsOf(m, i);
    const char t = m.rowType[i];
    out.rowlb[i] = (t == 'G' || t == 'E') ? rhs : -COIN_DBL_MAX;
    out.rowub[i] = (t == 'L' || t == 'E') ? rhs : COIN_DBL_MAX;
  }
  CoinPackedMatrix byRow(false, m.nVars, m.nCons, static_cast<CoinBigIndex>(index.size()),
                         value.data(), index.data(), starts.data(), nullptr);
  out.matrix.reverseOrderedCopyOf(byRow);
  out.obj.assign(m.nVars, 0.0);
  for (size_t k = 0; k < m.objective.cols.size(); ++k)
    out.obj[m.objective.cols[k]] = m.objective.coefs[k];
  out.offset = m.objective.constant;
  out.collb.resize(m.nVars);
  out.colub.resize(m.nVars);
  for (int j = 0; j < m.nVars; ++j) {
    out.collb[j] = m.lower[j] <= -kInf ? -COIN_DBL_MAX : m.lower[j];
    out.colub[j] = m.upper[j] >= kInf ? COIN_DBL_MAX : m.upper[j];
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

}  // namespace qorda
