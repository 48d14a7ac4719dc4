// The stack discipline of an instruction list, shared by everything that reads a list
// node by node: which words push a value, which operate on how many, and when a list is
// malformed.
#ifndef QORDA_EVAL_WALK_H
#define QORDA_EVAL_WALK_H

#include "opcodes.h"
#include "qorda/qorda.h"

namespace qorda {

// Walks code[0, length) as a stack machine: leaf(column, k) for each value pushed (a
// column's index, or -1 for the number of index k), apply(code, n) for each operation
// on the top n values. A nonzero return of either ends the walk with it. 0, or 2008
// for a malformed list (an unknown code, a missing operand, a stack too shallow for an
// operation or holding more than one value at the end).
template <class Leaf, class Apply>
int walkList(const int* code, int length, Leaf&& leaf, Apply&& apply) {
  constexpr int kBad = QORDA_ERR_BAD_INSTRUCTION;
  long depth = 0;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_NOOP) continue;
    if (op == OP_MARK) {
      ++ip;
      continue;
    }
    if (op == OP_PUSHNUM || op == OP_PUSHVAR) {
      if (ip + 1 >= length) return kBad;
      const int k = code[++ip];
      if (k < 0) return kBad;
      if (int rc = leaf(op == OP_PUSHVAR ? k : -1, k)) return rc;
      ++depth;
      continue;
    }
    int n = arityOf(op);
    if (n == kArityUnsupported) return kBad;
    if (n == kArityOperand) {
      if (ip + 1 >= length) return kBad;
      n = code[++ip];
    }
    if (n < 0 || n > depth) return kBad;
    if (int rc = apply(op, n)) return rc;
    depth += 1 - n;
  }
  return depth > 1 ? kBad : 0;
}

}  // namespace qorda

#endif
