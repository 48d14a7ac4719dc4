// An answer that does not come from libqorda: a model of the test fixture (or a part
// of it) written as a CPLEX LP file and solved by GLPK's glpsol.
#ifndef TESTS_QORDA_GLPK_CHECK_H
#define TESTS_QORDA_GLPK_CHECK_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace qtest {

inline bool haveGlpsol() { return std::system("glpsol --version >/dev/null 2>&1") == 0; }

// Which rows and bounds of an Lp a check keeps; a bound not kept is infinite.
struct Keep {
  std::vector<char> rows, lower, upper;
  static Keep all(const Lp& lp) {
    const size_t n = static_cast<size_t>(lp.nVars);
    return {std::vector<char>(lp.rows.size(), 1), std::vector<char>(n, 1), std::vector<char>(n, 1)};
  }
};

struct GlpAnswer {
  std::string status;  // glpsol's status line: OPTIMAL, INTEGER OPTIMAL, UNBOUNDED, ...
  double objective = 0.0;
  bool feasible() const { return status.find("OPTIMAL") != std::string::npos; }
};

inline double lowerOf(const Lp& lp, int j) { return lp.lower.empty() ? 0.0 : lp.lower[static_cast<size_t>(j)]; }
inline double upperOf(const Lp& lp, int j) { return lp.upper.empty() ? 1e30 : lp.upper[static_cast<size_t>(j)]; }

// Writes the kept part of lp (with its objective when withObjective) and solves it.
// glpsol cannot prove that free integer columns have no point (it branches for ever on
// 2x + 2y = 3), so integer columns are kept within [-integerBox, integerBox]; the test
// models are small enough that their points, where they have any, lie well inside.
inline GlpAnswer glpsolve(const Lp& lp, const Keep& keep, bool withObjective,
                          double integerBox = 1000) {
  std::ostringstream f;
  f.precision(17);
  f << (lp.sense == -1 ? "Maximize\n" : "Minimize\n") << " obj: 0 z";
  std::vector<char> named(static_cast<size_t>(lp.nVars), 0);
  if (withObjective)
    for (auto [j, c] : lp.objective) {
      f << (c < 0 ? " - " : " + ") << std::abs(c) << " x" << j;
      named[static_cast<size_t>(j)] = 1;
    }
  for (int j = 0; j < lp.nVars; ++j)  // every column is known to glpsol
    if (!named[static_cast<size_t>(j)]) f << " + 0 x" << j;
  f << "\nSubject To\n zero: z = 0\n";
  for (size_t i = 0; i < lp.rows.size(); ++i) {
    if (!keep.rows[i] || lp.types[i] == 'N') continue;  // a free row binds nothing
    f << " r" << i << ":";
    for (auto [j, c] : lp.rows[i]) f << (c < 0 ? " - " : " + ") << std::abs(c) << " x" << j;
    if (lp.rows[i].empty()) f << " 0 z";
    f << (lp.types[i] == 'L' ? " <= " : lp.types[i] == 'G' ? " >= " : " = ") << lp.rhs[i] << "\n";
  }
  f << "Bounds\n";
  for (int j = 0; j < lp.nVars; ++j) {
    const bool integer = !lp.varTypes.empty() && lp.varTypes[static_cast<size_t>(j)] != 'C';
    double lo = keep.lower[static_cast<size_t>(j)] ? lowerOf(lp, j) : -1e30;
    double up = keep.upper[static_cast<size_t>(j)] ? upperOf(lp, j) : 1e30;
    if (integer) {  // glpsol takes only integral bounds on integer columns
      lo = std::ceil(std::max(lo, -integerBox) - 1e-9);
      up = std::floor(std::min(up, integerBox) + 1e-9);
    }
    const bool hasLo = lo > -1e30, hasUp = up < 1e30;
    f << " ";
    if (hasLo) f << lo; else f << "-inf";
    f << " <= x" << j << " <= ";
    if (hasUp) f << up; else f << "+inf";
    f << "\n";
  }
  bool general = false;
  for (int j = 0; j < lp.nVars; ++j) {
    if (lp.varTypes.empty() || lp.varTypes[static_cast<size_t>(j)] == 'C') continue;
    if (!general) f << "General\n";
    general = true;
    f << " x" << j << "\n";
  }
  f << "End\n";
  std::ofstream("check.lp") << f.str();
  GlpAnswer a;
  if (std::system("glpsol --cpxlp check.lp --cuts -o check.out >/dev/null 2>&1") != 0) return a;
  std::ifstream out("check.out");
  for (std::string line; std::getline(out, line);) {
    if (line.rfind("Status:", 0) == 0) a.status = line.substr(7);
    if (line.rfind("Objective:", 0) == 0) {
      const size_t eq = line.find('=');
      if (eq != std::string::npos) a.objective = std::atof(line.c_str() + eq + 1);
    }
  }
  return a;
}

}  // namespace qtest

#endif
