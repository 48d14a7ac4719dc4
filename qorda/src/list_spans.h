// The operands of an instruction list read as a tree: for each operand the words that
// compute it, its operation and its operands, children before parents.
#pragma once

#include <vector>

#include "eval.h"
#include "opcodes.h"

namespace qorda {

// One operand of a list: the words [begin, end) that compute it, its operation (0 for a
// number, column or random variable; col is the column or -1) and its operands.
struct Span {
  int op = 0, col = -1;
  int begin = 0, end = 0;
  std::vector<int> kids;
  bool constant = true;  // no column, random variable or user function below
};

// The operands of a list, children before parents; false for a list this reading does
// not know (the matrix row, an unknown code, a malformed list).
QORDA_INTERNAL bool readSpans(const int* code, int length, std::vector<Span>& out);

// Whether visit(ip, previous) holds for some operation of the list, ip its word and
// previous the first word of the instruction before it (-1 for none); numbers, columns
// and counts are skipped. A cheap test before reading a long list's spans, which take
// about 48 bytes an operand.
template <class Visit>
bool anyOperation(const int* code, int length, Visit visit) {
  int previous = -1;
  for (int ip = 0; ip < length; ++ip) {
    const int at = ip, op = code[ip];
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV ||
        arityOf(op) == kArityOperand)
      ++ip;
    if (op == OP_NOOP || op == OP_MARK) continue;
    if (op != OP_PUSHNUM && op != OP_PUSHVAR && op != OP_PUSHRNDV && visit(at, previous)) return true;
    previous = at;
  }
  return false;
}

}  // namespace qorda
