// KXgetDualModel: the dual of a linear program, loaded into another model.
//
// The primal is taken in the form: rows 'G', 'L', 'E' (free rows are left out), and each
// column either sign-restricted or free. A column with lower bound 0 is x >= 0, one with
// upper bound 0 (and another lower bound) is x <= 0, any other is free; every finite
// bound not used as the sign restriction becomes a row of its own (x >= lower a 'G' row,
// x <= upper an 'L' row). Each such row r gets a dual column y_r, nonnegative for an
// inequality and free for an equality; its sign is chosen so that every dual column
// reads as a nonnegative price: for a minimisation y_r = +dual of a 'G' row and -dual of
// an 'L' row, for a maximisation the other way round. Each primal column j gives the dual
// row sum_r s_r a_rj y_r  (<=, >=, =)  c_j, where s_r is that sign and the relation is
// '<=' for x >= 0 and '>=' for x <= 0 in a minimisation (the reverse in a
// maximisation) and '=' for a free column. The dual objective is sum_r s_r b_r y_r plus
// the primal objective constant, maximised for a minimisation and minimised for a
// maximisation, so its optimum equals the primal optimum.
//
// Names: the dual column of row r takes the row's name; those of bound rows "LO_" or
// "UP_" and the column's name; the dual row of column j takes the column's name.
#include <cmath>
#include <string>
#include <vector>

#include "coin_glue.h"
#include "linear_lists.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {
namespace {

struct DualRowSource {
  int primalRow;   // the model row, or -1 for a bound row
  int column;      // the bounded column of a bound row
  char type;       // 'G', 'L' or 'E'
  double rhs;
};

std::string nameOf(const std::vector<std::string>& names, int k, char letter) {
  if (k < static_cast<int>(names.size()) && !names[static_cast<size_t>(k)].empty())
    return names[static_cast<size_t>(k)];
  return std::string(1, letter) + std::to_string(k + 1);
}

}  // namespace

int buildDualModel(const Model& m, Model& target) {
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (!modelLinear(m) || integerCount(m) > 0 || !m.sets.empty() || !m.semiIndex.empty())
    return QORDA_ERR_NOT_SUPPORTED;
  LpArrays a;
  if (int rc = buildLpArrays(m, a); rc != QORDA_OK) return rc;
  const bool minimise = m.objSense != -1;
  std::vector<DualRowSource> sources;
  std::vector<int> dualColOfRow(static_cast<size_t>(m.nCons), -1);
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[static_cast<size_t>(i)] == 'N') continue;
    dualColOfRow[static_cast<size_t>(i)] = static_cast<int>(sources.size());
    sources.push_back({i, -1, m.rowType[static_cast<size_t>(i)], rhsOf(m, i)});
  }
  // Sign restriction of each column: +1 x >= 0, -1 x <= 0, 0 free.
  std::vector<int> signOf(static_cast<size_t>(m.nVars), 0);
  for (int j = 0; j < m.nVars; ++j) {
    const double lo = a.collb[static_cast<size_t>(j)], up = a.colub[static_cast<size_t>(j)];
    int& sign = signOf[static_cast<size_t>(j)];
    sign = lo == 0.0 ? 1 : up == 0.0 ? -1 : 0;
    if (sign != 1 && std::fabs(lo) < COIN_DBL_MAX) sources.push_back({-1, j, 'G', lo});
    if (sign != -1 && std::fabs(up) < COIN_DBL_MAX) sources.push_back({-1, j, 'L', up});
  }
  auto signOfSource = [&](const DualRowSource& s) {
    if (s.type == 'E') return 1.0;
    return (s.type == 'G') == minimise ? 1.0 : -1.0;
  };
  const int nDualCols = static_cast<int>(sources.size());
  // Dual rows: one per primal column, terms gathered from the column-ordered matrix.
  std::vector<std::vector<std::pair<int, double>>> rowTerms(static_cast<size_t>(m.nVars));
  const CoinPackedMatrix& mat = a.matrix;
  for (int j = 0; j < m.nVars; ++j) {
    const CoinBigIndex start = mat.getVectorStarts()[j];
    for (CoinBigIndex k = start; k < start + mat.getVectorLengths()[j]; ++k) {
      const int r = dualColOfRow[static_cast<size_t>(mat.getIndices()[k])];
      if (r < 0) continue;
      rowTerms[static_cast<size_t>(j)].emplace_back(
          r, signOfSource(sources[static_cast<size_t>(r)]) * mat.getElements()[k]);
    }
  }
  for (int r = 0; r < nDualCols; ++r) {
    const DualRowSource& s = sources[static_cast<size_t>(r)];
    if (s.primalRow < 0) rowTerms[static_cast<size_t>(s.column)].emplace_back(r, signOfSource(s));
  }
  std::vector<int> code;
  std::vector<double> numbers;
  std::vector<std::pair<int, double>> objTerms;
  for (int r = 0; r < nDualCols; ++r) {
    const DualRowSource& s = sources[static_cast<size_t>(r)];
    if (s.rhs != 0.0) objTerms.emplace_back(r, signOfSource(s) * s.rhs);
  }
  emitLinear(objTerms, m.objective.constant, code, numbers);
  const int objBegin = 0, objLength = static_cast<int>(code.size());
  std::vector<int> rowBegin, rowLength;
  std::string rowTypes;
  for (int j = 0; j < m.nVars; ++j) {
    rowBegin.push_back(static_cast<int>(code.size()));
    emitLinear(rowTerms[static_cast<size_t>(j)], -a.obj[static_cast<size_t>(j)], code, numbers);
    rowLength.push_back(static_cast<int>(code.size()) - rowBegin.back());
    const int sign = signOf[static_cast<size_t>(j)];
    rowTypes.push_back(sign == 0 ? 'E' : (sign == 1) == minimise ? 'L' : 'G');
  }
  std::vector<double> lower(static_cast<size_t>(nDualCols)), upper(static_cast<size_t>(nDualCols), kInf);
  for (int r = 0; r < nDualCols; ++r)
    lower[static_cast<size_t>(r)] = sources[static_cast<size_t>(r)].type == 'E' ? -kInf : 0.0;
  const int sense = minimise ? -1 : 1;
  int rc = KXloadNLPCode(target.self, m.nVars, 1, nDualCols, static_cast<int>(numbers.size()),
                         &sense, rowTypes.data(), nullptr, code.data(),
                         static_cast<int>(code.size()), nullptr, numbers.data(), nullptr,
                         &objBegin, &objLength, rowBegin.data(), rowLength.data(),
                         lower.data(), upper.data());
  if (rc != QORDA_OK) return rc;
  std::vector<std::string> colNames, rowNames;
  for (const DualRowSource& s : sources)
    colNames.push_back(s.primalRow >= 0 ? nameOf(m.rowNames, s.primalRow, 'R')
                                        : (s.type == 'G' ? "LO_" : "UP_") + nameOf(m.varNames, s.column, 'C'));
  for (int j = 0; j < m.nVars; ++j) rowNames.push_back(nameOf(m.varNames, j, 'C'));
  std::vector<char*> colPtr, rowPtr;
  for (std::string& s : colNames) colPtr.push_back(s.data());
  for (std::string& s : rowNames) rowPtr.push_back(s.data());
  return KXloadNameData(target.self, m.title.empty() ? nullptr : m.title.c_str(), nullptr, nullptr,
                        nullptr, nullptr, rowPtr.empty() ? nullptr : rowPtr.data(),
                        colPtr.empty() ? nullptr : colPtr.data());
}

}  // namespace qorda
