// The quadratic part of an LP file's objective, "[ 2 x ^ 2 + 3 x * y ] / 2", which
// CoinLpIO does not read: taken out of the file before CoinLpIO sees it.
#ifndef QORDA_LP_QUADRATIC_H
#define QORDA_LP_QUADRATIC_H

#include <string>
#include <vector>

namespace qorda {

// One term coef * a * b of the objective (the bracket's coefficient already halved).
struct LpQuadTerm {
  std::string a, b;
  double coef;
};

// The objective's bracket, if any, and the file's text with the bracket (its sign and
// "/ 2" too) blanked out, so that lines keep their numbers. A bracket after the
// objective section, one without "/ 2" or a term that does not parse gives false, with
// the line's number (0 at the end of the file) and a note in line and fault.
struct LpQuadratic {
  std::vector<LpQuadTerm> terms;
  std::string text;
  int line = 0;
  std::string fault;
};
bool takeLpQuadratic(const std::string& file, LpQuadratic& out);

}  // namespace qorda

#endif
