// The copy of a model whose fixed columns are numbers in its lists. A model not convex as
// a whole (a quadratic form with a negative eigenvalue) can be convex once its integer
// columns sit at a whole point and the rows that point turns into bounds fix more columns:
// its continuous solve there then proves that point's optimum.
#include "minlp_held_copy.h"

#include <cstddef>
#include <vector>

#include "nlp.h"
#include "opcodes.h"

namespace qorda {
namespace {

bool heldAt(const Model& m, int j) {
  const auto k = static_cast<std::size_t>(j);
  return j >= 0 && k < m.lower.size() && k < m.upper.size() && m.lower[k] == m.upper[k];
}

// Appends list [begin, begin + length) of m to copy.code, each held column's word read
// as its number; returns the new list's start.
int copyList(const Model& m, int begin, int length, Model& copy) {
  const int start = static_cast<int>(copy.code.size());
  const int* code = m.code.data() + begin;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_PUSHVAR && ip + 1 < length && heldAt(m, code[ip + 1])) {
      copy.numbers.push_back(m.lower[static_cast<std::size_t>(code[ip + 1])]);
      copy.code.insert(copy.code.end(), {OP_PUSHNUM, static_cast<int>(copy.numbers.size() - 1)});
      ++ip;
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

}  // namespace

bool convexWithHeldColumns(const Model& fixed, Model& copy) {
  if (!listInCode(fixed, fixed.objBegin, fixed.objLength) || fixed.rowBegin.size() < static_cast<std::size_t>(fixed.nCons) ||
      fixed.rowLength.size() < static_cast<std::size_t>(fixed.nCons))
    return false;
  copy = fixed;
  copy.code.clear();
  copy.objBegin = copyList(fixed, fixed.objBegin, fixed.objLength, copy);
  copy.objLength = static_cast<int>(copy.code.size()) - copy.objBegin;
  for (std::size_t i = 0; i < static_cast<std::size_t>(fixed.nCons); ++i) {
    if (!listInCode(fixed, fixed.rowBegin[i], fixed.rowLength[i])) return false;
    copy.rowBegin[i] = copyList(fixed, fixed.rowBegin[i], fixed.rowLength[i], copy);
    copy.rowLength[i] = static_cast<int>(copy.code.size()) - copy.rowBegin[i];
  }
  copy.convexity = 0;
  if (analyzeModel(copy, {}) != QORDA_OK) return false;
  return checkConvexity(copy) == QORDA_OK && copy.convexity == 1;
}

}  // namespace qorda
