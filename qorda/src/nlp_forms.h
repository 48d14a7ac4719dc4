// Terms and rows that the local solver meets badly, solved in equal forms it handles:
// the square root of a square as an absolute value, and a row holding a product of
// powers of columns at or above a positive number as the sum of their logarithms.
// Internal to libqorda.
#ifndef QORDA_NLP_FORMS_H
#define QORDA_NLP_FORMS_H

#include <functional>
#include <vector>

#include "store.h"

namespace qorda {

// The rewritten model solved by solve (its second argument: whether it is proven
// convex, or m was) and its solution taken back as m's own, rc the solve's result.
// A model whose rows set columns to roots is first solved with those rows relaxed
// (solveRootRowsRelaxed). Without such a term or row, a model of Euclidean norms may be
// solved in its data's units instead (solveInDataUnits; status is the one solve sets).
// False, with nothing done, when none applies.
QORDA_INTERNAL bool solveEqualForms(Model& m, bool proven, int& rc, int& status,
                                    const std::function<int(Model&, bool)>& solve);

// code with every square root of a square, sqrt(g^2), sqrt(g*g), as |g|; false when it
// has none (out is then untouched).
QORDA_INTERNAL bool rootsOfSquaresAsAbs(const std::vector<int>& code, const std::vector<double>& numbers,
                                        std::vector<int>& out);

// A power product row as sums of logarithms: its side c, its columns, and the size
// every column needs for the row to hold when all are equal, (c / k)^(1 / sum a_j).
struct LogRow {
  double side = 0.0, level = 0.0;
  std::vector<int> cols;
  std::vector<double> powers;
};

// A row code[] of type 'G' or 'L' that says k * prod x_j^a_j >= c (k, c > 0, every
// a_j > 0, each x_j a column with lower bound >= 0 in lower), written as
// sum a_j ln x_j + ln(k / c) >= 0 in out. False, out untouched, for any other row. The
// new numbers out reads are appended to numbers.
QORDA_INTERNAL bool powerProductAsLogs(const std::vector<int>& code, char type, const std::vector<double>& lower,
                                       std::vector<double>& numbers, std::vector<int>& out, LogRow& row);

}  // namespace qorda

#endif
