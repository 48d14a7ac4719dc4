// Names and numbers of the written model files (see file_names.h).
#include "file_names.h"

#include <charconv>
#include <cstdio>
#include <set>

namespace qorda {

namespace {

// The model's names of one class, or the numbered defaults when one does not fit.
std::vector<std::string> nameClass(const std::vector<std::string>& given, int count, char letter,
                                   const LegalName& legal) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  // Too few given names skip the loop and go straight to the defaults; surplus ones past `count`
  // are ignored.
  bool usable = static_cast<int>(given.size()) >= count;
  for (int k = 0; usable && k < count; ++k) {
    const std::string& s = given[static_cast<size_t>(k)];
    out.push_back(s.empty() ? s : legal(s));
    // Uniqueness is tested on the legal forms, since two different names may become equal once
    // made legal. The first failure ends the loop with `out` partly filled, hence the clear below.
    usable = !out.back().empty() && seen.insert(out.back()).second;
  }
  if (usable) return out;
  out.clear();
  for (int k = 0; k < count; ++k) out.push_back(letter + std::to_string(k + 1));
  return out;
}

}  // namespace

FileNames chooseFileNames(const Model& m, const LegalName& legal) {
  FileNames n;
  n.cols = nameClass(m.varNames, m.nVars, 'C', legal);
  n.rows = nameClass(m.rowNames, m.nCons, 'R', legal);
  const std::set<std::string> rows(n.rows.begin(), n.rows.end());
  n.objective = m.objName.empty() ? std::string() : legal(m.objName);
  if (n.objective.empty()) n.objective = "OBJ";
  while (rows.count(n.objective)) n.objective += '_';
  return n;
}

std::string exactNumber(double v) {
  // Negative zero compares equal too, so it is written without its sign.
  if (v == 0.0) return "0";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating NUL, so the end comes from r.ptr.
  return std::string(buf, r.ptr);
}

std::string fixedNumber(double v) {
  std::string s = exactNumber(v);
  // Each pass prints v itself again, so roundings do not add up. For 1.0/3 the exact text has 18
  // characters, 12 digits give 14, and 10 digits give "0.3333333333", which fits.
  for (int digits = 12; s.size() > 12 && digits >= 1; --digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    s = buf;
  }
  return s;
}

}  // namespace qorda
