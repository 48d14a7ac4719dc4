// The operands of an instruction list read as a tree: for each operand the words that
// compute it, its operation and its operands, children before parents.
#pragma once

#include <initializer_list>
#include <vector>

#include "eval.h"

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

// Whether any operation of the list is one of ops (numbers, columns and counts skipped):
// a cheap test before reading a long list's spans, which take about 48 bytes an operand.
QORDA_INTERNAL bool listUses(const int* code, int length, std::initializer_list<int> ops);

}  // namespace qorda
