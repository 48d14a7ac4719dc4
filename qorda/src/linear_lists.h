// Linear instruction lists: the quick road through their analysis (a list that is linear
// is taken term by term into the form the general analysis, analyze.cpp, would give it),
// and the writing of one.
#ifndef QORDA_LINEAR_LISTS_H
#define QORDA_LINEAR_LISTS_H

#include <cmath>
#include <utility>
#include <vector>

namespace qorda {

// True for a power of two or its negative: multiplying and dividing by it is exact.
inline bool exactFactor(double k) {
  int exponent = 0;
  return std::fabs(std::frexp(k, &exponent)) == 0.5;
}

// A linear list's value: constant + scale * sum(coef * column), the terms in the order
// the general analysis keeps them (duplicates not yet merged).
struct LinearForm {
  double c = 0.0;
  double scale = 1.0;
  std::vector<std::pair<int, double>> lin;
};

// True when the list is linear and well formed, with its form in out, to the bit as the
// general analysis gives it. False sends the list to the general analysis, which also
// reports what is wrong with it: a list that is not linear, is malformed, or meets a
// value that is not finite, and a list that begins with a no-op (which no reader or
// generator writes; the tests use it to compare both roads).
bool linearForm(const int* code, int length, const std::vector<double>& numbers, int nVars,
                LinearForm& out);

// Appends the list of sum_k coef_k * x[col_k] + constant to code, its numbers to numbers
// (the constant left out when 0 and terms exist).
void emitLinear(const std::vector<std::pair<int, double>>& terms, double constant,
                std::vector<int>& code, std::vector<double>& numbers);

}  // namespace qorda

#endif
