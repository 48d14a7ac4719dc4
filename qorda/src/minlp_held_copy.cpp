// The copy of a model whose fixed columns are numbers in its lists and whose free columns
// are measured in units of their bounds. A model not convex as a whole (a quadratic form
// with a negative eigenvalue) can be convex once its integer columns sit at a whole point
// and the rows that point turns into bounds fix more columns: its continuous solve there
// then proves that point's optimum. Held so, a portfolio's weights lie within bounds of
// the budget's size (1e-7), where the continuous solve's absolute tolerances prove
// nothing: in units of a power of two near that size (no digit rounds) the copy's rows
// and objective take the same values, and its proofs are the model's.
#include "minlp_held_copy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "nlp.h"
#include "opcodes.h"

namespace qorda {
namespace {

// A free column whose size lies within [2^-kSpread, 2^kSpread] keeps unit 1.
constexpr int kSpread = 8;
// Sizes past 2^kMostExponent are not taken.
constexpr int kMostExponent = 200;

bool heldAt(const Model& m, std::size_t j) { return m.lower[j] == m.upper[j]; }

// The unit of column j: a power of two near the larger of its bounds' sizes, where
// both are finite and that size lies far from 1; else 1.
double unitOf(const Model& m, std::size_t j) {
  const double lo = m.lower[j], up = m.upper[j];
  if (heldAt(m, j) || isInf(lo) || isInf(up)) return 1.0;
  const double size = std::max(std::fabs(lo), std::fabs(up));
  if (!(size > 0.0) || !std::isfinite(size)) return 1.0;
  const int e = static_cast<int>(std::round(std::log2(size)));
  return std::abs(e) >= kSpread && std::abs(e) <= kMostExponent ? std::ldexp(1.0, e) : 1.0;
}

int numberOf(Model& copy, double v) {
  copy.numbers.push_back(v);
  return static_cast<int>(copy.numbers.size() - 1);
}

// Appends list [begin, begin + length) of m to copy.code, each held column's word read
// as its number and each column of unit u read as u times the copy's column; returns
// the new list's start.
int copyList(const Model& m, int begin, int length, const std::vector<double>& units, Model& copy) {
  const int start = static_cast<int>(copy.code.size());
  const int* code = m.code.data() + begin;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    const bool column = op == OP_PUSHVAR && ip + 1 < length && code[ip + 1] >= 0 && code[ip + 1] < m.nVars;
    if (column) {
      const auto j = static_cast<std::size_t>(code[++ip]);
      if (heldAt(m, j)) {
        copy.code.insert(copy.code.end(), {OP_PUSHNUM, numberOf(copy, m.lower[j])});
        continue;
      }
      copy.code.insert(copy.code.end(), {OP_PUSHVAR, static_cast<int>(j)});
      if (units[j] != 1.0) copy.code.insert(copy.code.end(), {OP_PUSHNUM, numberOf(copy, units[j]), OP_MULTIPLY});
    } else if (takesOperand(op) && ip + 1 < length) {
      copy.code.insert(copy.code.end(), {op, code[ip + 1]});
      ++ip;
    } else {
      copy.code.push_back(op);
    }
  }
  return start;
}

bool listInCode(const Model& m, int begin, int length) {
  return begin >= 0 && length >= 0 && static_cast<std::size_t>(begin) + static_cast<std::size_t>(length) <= m.code.size();
}

bool readable(const Model& m) {
  const auto n = static_cast<std::size_t>(m.nVars), rows = static_cast<std::size_t>(m.nCons);
  if (m.lower.size() < n || m.upper.size() < n || m.rowBegin.size() < rows || m.rowLength.size() < rows) return false;
  if (!listInCode(m, m.objBegin, m.objLength)) return false;
  for (std::size_t i = 0; i < rows; ++i)
    if (!listInCode(m, m.rowBegin[i], m.rowLength[i])) return false;
  return true;
}

}  // namespace

bool convexWithHeldColumns(const Model& fixed, Model& copy, std::vector<double>& units, const Model* sizes) {
  if (!readable(fixed)) return false;
  const auto n = static_cast<std::size_t>(fixed.nVars);
  if (sizes && (sizes->lower.size() < n || sizes->upper.size() < n)) sizes = nullptr;
  units.assign(n, 1.0);
  for (std::size_t j = 0; j < n; ++j) units[j] = heldAt(fixed, j) ? 1.0 : unitOf(sizes ? *sizes : fixed, j);
  copy = fixed;
  copy.code.clear();
  copy.objBegin = copyList(fixed, fixed.objBegin, fixed.objLength, units, copy);
  copy.objLength = static_cast<int>(copy.code.size()) - copy.objBegin;
  for (std::size_t i = 0; i < static_cast<std::size_t>(fixed.nCons); ++i) {
    copy.rowBegin[i] = copyList(fixed, fixed.rowBegin[i], fixed.rowLength[i], units, copy);
    copy.rowLength[i] = static_cast<int>(copy.code.size()) - copy.rowBegin[i];
  }
  for (std::size_t j = 0; j < n; ++j) {
    if (units[j] == 1.0) continue;
    copy.lower[j] /= units[j];
    copy.upper[j] /= units[j];
    if (j < copy.start.size()) copy.start[j] /= units[j];
  }
  copy.convexity = 0;
  if (analyzeModel(copy, {}) != QORDA_OK) return false;
  return checkConvexity(copy) == QORDA_OK && copy.convexity == 1;
}

}  // namespace qorda
