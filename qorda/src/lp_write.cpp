// The LP writer: a linear, integer or quadratic-objective model as an LP file in the
// form CoinLpIO reads (and GLPK's CPLEX LP reader): the sense, the objective with every
// column in column order (so that a reader meets the columns in that order), its
// quadratic part as "[ ... ] / 2" and its constant, one line per row, the bounds that
// differ from 0 <= x < infinity, the integer columns under "Generals", semicontinuous
// columns under "Semi-continuous" (their bounds in Bounds) and SOS1 and SOS2 sets under
// "SOS". Numbers are written exactly. A free row is written with ">= -1e+30". Names are
// made legal for the format (see legalLp). Other models are refused (fileFormHolds).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "coin_glue.h"
#include "file_names.h"
#include "mps_write.h"

using namespace qorda;

namespace {

constexpr int kTermsPerLine = 8;

// Words that readers take as section heads or bound words wherever a line starts with
// them (in any case).
constexpr const char* kKeywords[] = {
    "max",   "maximize", "maximise", "maximum",  "min",     "minimize", "minimise", "minimum",
    "st",    "s.t.",     "st.",      "subject",  "such",    "bound",    "bounds",   "gen",
    "general", "generals", "int",    "integer",  "integers", "bin",     "binary",   "binaries",
    "semi",  "semis",    "semi-continuous", "sos", "end",   "free",     "inf",      "infinity"};

// Characters outside letters, digits and the LP format's own set become '_'; a name
// that begins with a digit or '.', or that reads as a keyword, gets a leading '_'.
// Longer than 100 characters: none.
std::string legalLp(const std::string& name) {
  std::string s = name;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("!\"#$%&()/,.;?@_`'{}|~", c))
      c = '_';
  std::string lower = s;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool keyword = false;
  for (const char* k : kKeywords) keyword = keyword || lower == k;
  if (keyword || std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.') s.insert(0, 1, '_');
  return s.size() > 100 ? std::string() : s;
}

// Terms " + 3 x - 2 y", kTermsPerLine to a line.
class TermLine {
 public:
  explicit TermLine(std::string& text) : text_(text) {}
  void term(double v, const std::string& name) {
    if (count_ > 0 && count_ % kTermsPerLine == 0) text_ += "\n  ";
    text_ += v < 0 ? " - " : (count_ > 0 ? " + " : " ");
    text_ += exactNumber(std::fabs(v)) + " " + name;
    ++count_;
  }
  // Inside a bracket every term carries its sign, the first one too.
  void signedTerm(double v, const std::string& product) {
    if (count_ > 0 && count_ % kTermsPerLine == 0) text_ += "\n  ";
    text_ += (v < 0 ? " - " : " + ") + exactNumber(std::fabs(v)) + " " + product;
    ++count_;
  }
  int count() const { return count_; }

 private:
  std::string& text_;
  int count_ = 0;
};

void objective(const Model& m, const FileNames& n, const LpArrays& a, std::string& t) {
  t += m.objSense == -1 ? "Maximize\n" : "Minimize\n";
  t += " " + n.objective + ":";
  TermLine line(t);
  for (int j = 0; j < m.nVars; ++j) line.term(a.obj[j], n.cols[j]);
  // The quadratic part is 1/2 x'Qx: every coefficient doubled, "[ ... ] / 2".
  const std::vector<QTerm> q = objectiveQuadratic(m);
  if (!q.empty()) {
    t += " + [";
    TermLine bracket(t);
    for (const QTerm& term : q) {
      const std::string& x = n.cols[static_cast<size_t>(term.a)];
      const std::string& y = n.cols[static_cast<size_t>(term.b)];
      bracket.signedTerm(2.0 * term.coef, term.a == term.b ? x + " ^ 2" : x + " * " + y);
    }
    t += " ] / 2";
  }
  if (a.offset != 0.0 || m.nVars == 0)
    t += (a.offset < 0 ? " - " : " + ") + exactNumber(std::fabs(a.offset));
  t += "\n";
}

void constraints(const Model& m, const FileNames& n, std::string& t) {
  t += "Subject To\n";
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    t += " " + n.rows[i] + ":";
    TermLine line(t);
    for (size_t k = 0; k < r.cols.size(); ++k)
      if (r.coefs[k] != 0.0) line.term(r.coefs[k], n.cols[r.cols[k]]);
    if (line.count() == 0) line.term(0.0, n.cols.empty() ? "C1" : n.cols[0]);
    const char type = m.rowType[i];
    if (type == 'N') {
      t += " >= -1e+30\n";
      continue;
    }
    t += type == 'L' ? " <= " : (type == 'G' ? " >= " : " = ");
    t += exactNumber(rhsOf(m, i)) + "\n";
  }
}

// A semicontinuous column is 0 or within the bounds written for it.
void bounds(const Model& m, const FileNames& n, std::string& t) {
  t += "Bounds\n";
  std::vector<int> semi(static_cast<size_t>(m.nVars), -1);
  for (size_t k = 0; k < m.semiIndex.size(); ++k) semi[static_cast<size_t>(m.semiIndex[k])] = static_cast<int>(k);
  for (int j = 0; j < m.nVars; ++j) {
    if (const int k = semi[static_cast<size_t>(j)]; k >= 0) {
      t += " " + exactNumber(m.semiLower[static_cast<size_t>(k)]) + " <= " + n.cols[j] + " <= " +
           exactNumber(m.semiUpper[static_cast<size_t>(k)]) + "\n";
      continue;
    }
    const double lo = m.lower[j], up = m.upper[j];
    const bool loInf = isInf(lo) && lo < 0, upInf = isInf(up) && up > 0;
    const std::string& x = n.cols[j];
    if (loInf && upInf) t += " " + x + " free\n";
    else if (loInf) t += " -inf <= " + x + " <= " + exactNumber(up) + "\n";
    else if (upInf && lo != 0.0) t += " " + x + " >= " + exactNumber(lo) + "\n";
    else if (!upInf && lo == up) t += " " + x + " = " + exactNumber(lo) + "\n";
    else if (!upInf) t += " " + exactNumber(lo) + " <= " + x + " <= " + exactNumber(up) + "\n";
  }
}

void generals(const Model& m, const FileNames& n, std::string& t) {
  if (integerCount(m) == 0) return;
  t += "Generals\n";
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) t += " " + n.cols[j] + "\n";
}

void semicontinuous(const Model& m, const FileNames& n, std::string& t) {
  if (m.semiIndex.empty()) return;
  t += "Semi-continuous\n";
  for (int j : m.semiIndex) t += " " + n.cols[static_cast<size_t>(j)] + "\n";
}

// " SET1: S1:: x:1 y:2": members with weights 1, 2, ... in the set's order.
void sos(const Model& m, const FileNames& n, std::string& t) {
  if (m.sets.empty()) return;
  t += "SOS\n";
  for (size_t s = 0; s < m.sets.size(); ++s) {
    const SosSet& set = m.sets[s];
    t += " SET" + std::to_string(s + 1) + (set.type == 1 ? ": S1::" : ": S2::");
    for (size_t k = 0; k < set.members.size(); ++k)
      t += " " + n.cols[static_cast<size_t>(set.members[k])] + ":" + std::to_string(k + 1);
    t += "\n";
  }
}

int writeLp(KXmodel h, const char* fileName) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName) return QORDA_ERR_BAD_ARGUMENT;
  const Model& m = h->m;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  if (const int rc = fileFormHolds(m); rc != QORDA_OK) return rc;
  if (const int rc = boundsAreNumbers(m); rc != QORDA_OK) return rc;
  LpArrays a;
  const int rc = buildLpArrays(m, a, true);
  if (rc != QORDA_OK) return rc;
  const FileNames n = chooseFileNames(m, legalLp);
  std::string title = m.title;
  for (char& c : title)
    if (c == '\n' || c == '\r') c = ' ';
  std::string t = "\\Problem name: " + title + "\n\n";
  objective(m, n, a, t);
  constraints(m, n, t);
  bounds(m, n, t);
  generals(m, n, t);
  semicontinuous(m, n, t);
  sos(m, n, t);
  t += "End\n";
  std::FILE* f = std::fopen(fileName, "w");
  if (!f) return QORDA_ERR_FILE_OPEN;
  const bool ok = std::fwrite(t.data(), 1, t.size(), f) == t.size();
  return std::fclose(f) == 0 && ok ? QORDA_OK : QORDA_ERR_FILE_OPEN;
}

}  // namespace

extern "C" int KXwriteLPFile(KXmodel h, const char* fileName) {
  try {
    return writeLp(h, fileName);
  } catch (const std::bad_alloc&) {
    return QORDA_ERR_NO_MEMORY;
  }
}
