// Rows read as written: a quadratic row's list evaluated at a point in double-double
// arithmetic, in the form the model wrote it, and the claim of a solution withdrawn when
// its point breaks such a row. The analysed parts expand (X - 1E6)^2 into terms of 1e12
// whose constant rounds, so every check on them reads another row than the model's.
#ifndef QORDA_ROW_WRITTEN_H
#define QORDA_ROW_WRITTEN_H

#include <vector>

#include "dd_arith.h"
#include "store.h"

namespace qorda {

// A list's value at a point as written: its value, the size of its terms (a sum's terms
// add their sizes, a product of columns counts by its value, a multiple by a number
// scales its operand's size) and its reach, what moving each column by its own rounding
// moves the value by (to first order); side, the numbers it adds on their own (the
// right-hand side, as a row's list carries it).
struct WrittenValue {
  double value = 0.0, size = 0.0, reach = 0.0, side = 0.0;
};

// The value of a list of numbers, columns, sums, products, quotients and whole powers
// at x; false for a list with anything else, or one without a value there.
QORDA_INTERNAL bool writtenValue(const int* code, int length, const std::vector<double>& numbers,
                                 const std::vector<double>& x, WrittenValue& out);

// The same list's value at x kept in double-double, with the size of its terms; low,
// when given, holds low parts of the columns (column j is x_j + low_j exactly).
QORDA_INTERNAL bool writtenExact(const int* code, int length, const std::vector<double>& numbers,
                                 const std::vector<double>& x, DD& value, double& size,
                                 const std::vector<double>* low = nullptr);

// The first row with quadratic terms and a constant that x breaks as written by more
// than its tolerance: within its rounding's reach, and beyond that loosen times a share
// of its size (a row of size below 1e-5 with a side of its own is held in its own size,
// as the claims' checks hold it), or -1 when none does.
QORDA_INTERNAL int rowBrokenAsWritten(const Model& m, const std::vector<double>& x, double loosen = 1.0);

// A stored solution whose point breaks a quadratic row as written claims nothing: its
// status (optimal, local optimum or feasible) becomes "feasible" where the point holds
// every such row within 100 times the tolerance, else "numerical error" (rc, when it
// was 0, the numerical error code); status follows the solution's. Never an
// infeasibility: the model may have points the solver missed.
QORDA_INTERNAL void settleWrittenRows(Model& m, int& status, int& rc);

}  // namespace qorda

#endif
