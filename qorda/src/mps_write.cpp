// The MPS writer: a linear, integer or quadratic-objective model as an MPS file, fixed
// (fields in their card columns, names of at most 8 characters, numbers of at most 12)
// or free (fields separated by blanks, names of at most 159 characters, numbers exact,
// "FREE" after the name on the NAME card). Blanks in names become '_'. A maximisation
// gets an OBJSENSE section with MAX after the NAME line; the objective constant is the
// objective row's right-hand side with its sign changed; integer columns stand between
// INTORG and INTEND markers and carry explicit upper bounds; semicontinuous columns get
// an SC bound; SOS1 and SOS2 sets an SOS section; the quadratic objective a QUADOBJ
// section (last, where readers look for it). Other models are refused.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "coin_glue.h"
#include "file_names.h"
#include "mps_write.h"

using namespace qorda;

namespace {

// One data card: an indicator field and up to two (name, number) pairs.
class CardWriter {
 public:
  explicit CardWriter(bool fixed) : fixed_(fixed) {}

  void card(const std::string& code, const std::string& name, const std::string& n1,
            const std::string& v1, const std::string& n2 = "", const std::string& v2 = "") {
    std::string line;
    if (fixed_) {
      line = " " + pad(code, 2) + " " + pad(name, 8) + "  " + pad(n1, 8) + "  " + pad(v1, 12);
      if (!n2.empty()) line += "   " + pad(n2, 8) + "  " + v2;
    } else {
      line = " " + (code.empty() ? std::string() : code + " ") + name;
      for (const std::string* f : {&n1, &v1, &n2, &v2})
        if (!f->empty()) line += " " + *f;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + '\n';
  }
  void raw(const std::string& line) { text += line + '\n'; }
  std::string number(double v) const { return fixed_ ? fixedNumber(v) : exactNumber(v); }

  std::string text;

 private:
  static std::string pad(const std::string& s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
  }
  bool fixed_;
};

// Blanks and control characters become '_'; a leading '*' or '$' (comment marks)
// gets a '_' before it. Too long for the layout: none.
std::string legalMps(const std::string& name, bool fixed) {
  std::string s = (name[0] == '*' || name[0] == '$') ? "_" + name : name;
  for (char& c : s)
    if (c <= ' ' || c > '~') c = '_';
  return s.size() > (fixed ? 8u : 159u) ? std::string() : s;
}

// Semicontinuous columns: 0 or within [l, u] with 0 <= l <= u (finite, by the loader).
bool semiFits(const Model& m) {
  for (size_t k = 0; k < m.semiIndex.size(); ++k)
    if (m.semiLower[k] < 0.0 || m.semiUpper[k] < m.semiLower[k]) return false;
  return true;
}

void rowsSection(const Model& m, const FileNames& n, CardWriter& w) {
  w.raw("ROWS");
  w.card("N", n.objective, "", "");
  for (int i = 0; i < m.nCons; ++i) w.card(std::string(1, m.rowType[i]), n.rows[i], "", "");
}

void columnsSection(const Model& m, const FileNames& n, const LpArrays& a, const MpsKeep& keep,
                    CardWriter& w) {
  w.raw("COLUMNS");
  bool inInteger = false;
  const CoinPackedMatrix& mat = a.matrix;
  std::vector<std::vector<int>> keptRows(static_cast<size_t>(m.nVars));
  for (const auto& [row, col] : keep)
    if (row >= 0 && col >= 0 && col < m.nVars) keptRows[static_cast<size_t>(col)].push_back(row);
  for (int j = 0; j <= m.nVars; ++j) {
    const bool integer = j < m.nVars && isIntegerType(m.varType[j]);
    if (integer != inInteger) {
      w.card("", "MARKER", "'MARKER'", "", "'" + std::string(integer ? "INTORG" : "INTEND") + "'");
      inInteger = integer;
    }
    if (j == m.nVars) break;
    bool written = false;
    std::set<int> rowsWritten;
    if (a.obj[j] != 0.0 || keep.count({-1, j}))
      w.card("", n.cols[j], n.objective, w.number(a.obj[j])), written = true;
    const CoinBigIndex first = mat.getVectorStarts()[j];
    for (CoinBigIndex k = first; k < first + mat.getVectorLengths()[j]; ++k) {
      const double v = mat.getElements()[k];
      const int row = mat.getIndices()[k];
      if (v == 0.0 && !keep.count({row, j})) continue;
      w.card("", n.cols[j], n.rows[row], w.number(v));
      rowsWritten.insert(row);
      written = true;
    }
    // Entries asked for that are 0 here and not in the matrix.
    for (int row : keptRows[static_cast<size_t>(j)]) {
      if (rowsWritten.count(row)) continue;
      w.card("", n.cols[j], n.rows[row], "0");
      written = true;
    }
    // A column in no row and not in the objective is still declared.
    if (!written) w.card("", n.cols[j], n.objective, "0");
  }
}

void rhsSection(const Model& m, const FileNames& n, const LpArrays& a, CardWriter& w) {
  w.raw("RHS");
  if (a.offset != 0.0) w.card("", "RHS", n.objective, w.number(-a.offset));
  for (int i = 0; i < m.nCons; ++i) {
    const double r = rhsOf(m, i);
    if (r != 0.0 && m.rowType[i] != 'N') w.card("", "RHS", n.rows[i], w.number(r));
  }
}

// Bounds of one column. An upper bound is written before a lower one: readers take a
// negative upper bound on a column still at lower bound 0 as a free lower end, which
// the LO card that follows corrects.
void columnBounds(const Model& m, int j, const std::string& name, CardWriter& w) {
  const auto semi = std::find(m.semiIndex.begin(), m.semiIndex.end(), j);
  if (semi != m.semiIndex.end()) {
    // 0 or within [l, u]: the SC card gives u, an LO card that follows l.
    const size_t k = static_cast<size_t>(semi - m.semiIndex.begin());
    w.card("SC", "BND", name, w.number(m.semiUpper[k]));
    if (m.semiLower[k] != 0.0) w.card("LO", "BND", name, w.number(m.semiLower[k]));
    return;
  }
  const double lo = m.lower[j], up = m.upper[j];
  const bool loInf = isInf(lo) && lo < 0, upInf = isInf(up) && up > 0;
  const bool integer = isIntegerType(m.varType[j]);
  if (loInf && upInf) return w.card("FR", "BND", name, "");
  if (!loInf && !upInf && lo == up) return w.card("FX", "BND", name, w.number(lo));
  if (loInf) w.card("MI", "BND", name, "");
  // Readers give an integer column without bounds the upper bound 1; an infinite one is
  // written as a PL card (plus infinity). An upper bound of 1e+30 would do for CoinMpsIO,
  // but glpsol takes it as a finite bound and its search then goes wrong.
  if (!upInf) w.card("UP", "BND", name, w.number(up));
  else if (integer) w.card("PL", "BND", name, "");
  if (!loInf && (lo != 0.0 || (!upInf && up < 0.0))) w.card("LO", "BND", name, w.number(lo));
}

// One S1 or S2 header card a set, then its members with weights 1, 2, ... in the set's
// order (the order an SOS2 follows).
void sosSection(const Model& m, const FileNames& n, CardWriter& w) {
  if (m.sets.empty()) return;
  w.raw("SOS");
  for (size_t s = 0; s < m.sets.size(); ++s) {
    const SosSet& set = m.sets[s];
    const std::string name = "SET" + std::to_string(s + 1);
    w.card(set.type == 1 ? "S1" : "S2", "SOS", name, "1");
    for (size_t k = 0; k < set.members.size(); ++k)
      w.card("", n.cols[static_cast<size_t>(set.members[k])], name, std::to_string(k + 1));
  }
}

// The objective is c'x + 1/2 x'Qx with Q given by its upper triangle: a term q x_a x_b is
// Q_ab = q off the diagonal and Q_aa = 2q on it.
void quadraticSection(const Model& m, const FileNames& n, CardWriter& w) {
  const std::vector<QTerm> q = objectiveQuadratic(m);
  if (q.empty()) return;
  w.raw("QUADOBJ");
  for (const QTerm& t : q)
    w.card("", n.cols[static_cast<size_t>(t.a)], n.cols[static_cast<size_t>(t.b)],
           w.number(t.a == t.b ? 2.0 * t.coef : t.coef));
}

}  // namespace

namespace qorda {

int fileFormHolds(const Model& m) {
  if (m.objective.nonlinear) return QORDA_ERR_FILE_FORM;
  for (const RowParts& r : m.rows)
    if (!r.linear()) return QORDA_ERR_FILE_FORM;
  for (const SosSet& set : m.sets)
    if (set.type != 1 && set.type != 2) return QORDA_ERR_FILE_FORM;
  return semiFits(m) ? QORDA_OK : QORDA_ERR_FILE_FORM;
}

int boundsAreNumbers(const Model& m) {
  for (const auto* v : {&m.lower, &m.upper, &m.semiLower, &m.semiUpper})
    for (const double x : *v)
      if (std::isnan(x)) return QORDA_ERR_NUMBER_RANGE;
  return QORDA_OK;
}

std::vector<QTerm> objectiveQuadratic(const Model& m) {
  std::map<std::pair<int, int>, double> merged;
  for (const QTerm& t : m.objective.quad)
    merged[{std::min(t.a, t.b), std::max(t.a, t.b)}] += t.coef;
  std::vector<QTerm> out;
  for (const auto& [pair, coef] : merged)
    if (coef != 0.0) out.push_back({pair.first, pair.second, coef});
  return out;
}

int mpsText(const Model& m, bool fixed, const MpsKeep& keep, std::string& text, FileNames& names) {
  if (const int rc = fileFormHolds(m); rc != QORDA_OK) return rc;
  if (const int rc = boundsAreNumbers(m); rc != QORDA_OK) return rc;
  LpArrays a;
  const int rc = buildLpArrays(m, a, true);
  if (rc != QORDA_OK) return rc;
  names = chooseFileNames(m, [fixed](const std::string& s) { return legalMps(s, fixed); });
  const FileNames& n = names;
  CardWriter w(fixed);
  std::string title = m.title.empty() ? "QORDA" : m.title;
  for (char& c : title)
    if (c <= ' ') c = '_';
  // "FREE" after the name tells CoinMpsIO to split the cards at blanks.
  w.raw(fixed ? "NAME          " + title : "NAME " + title + " FREE");
  if (m.objSense == -1) w.raw("OBJSENSE\n    MAX");
  rowsSection(m, n, w);
  columnsSection(m, n, a, keep, w);
  rhsSection(m, n, a, w);
  w.raw("BOUNDS");
  for (int j = 0; j < m.nVars; ++j) columnBounds(m, j, n.cols[j], w);
  sosSection(m, n, w);
  quadraticSection(m, n, w);
  w.raw("ENDATA");
  text = std::move(w.text);
  return QORDA_OK;
}

int writeTextFile(const char* fileName, const std::string& text) {
  std::FILE* f = std::fopen(fileName, "w");
  if (!f) return QORDA_ERR_FILE_OPEN;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok ? QORDA_OK : QORDA_ERR_FILE_OPEN;
}

}  // namespace qorda

namespace {

int writeMps(KXmodel h, const char* fileName, int format) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName || (format != 0 && format != 1)) return QORDA_ERR_BAD_ARGUMENT;
  const Model& m = h->m;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  std::string text;
  FileNames names;
  const int rc = mpsText(m, format == 1, {}, text, names);
  return rc == QORDA_OK ? writeTextFile(fileName, text) : rc;
}

}  // namespace

extern "C" int KXwriteMPSFile(KXmodel h, const char* fileName, int format) {
  try {
    return writeMps(h, fileName, format);
  } catch (const std::bad_alloc&) {
    return QORDA_ERR_NO_MEMORY;
  }
}
