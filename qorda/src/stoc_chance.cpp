// Chance-constrained sets of a stochastic program: the calls that load and report
// them, and their part of the deterministic equivalent. Each set gets one binary
// indicator per scenario. For an at-least set an indicator at 1 enforces the set's
// rows in that scenario, at 0 it relaxes them by a big M taken from the column
// bounds, and the probability-weighted indicators must reach the target; for an
// at-most set an indicator at 1 breaks one of the rows, and the indicators must
// reach one minus the target.
#include <algorithm>
#include <cmath>
#include <string>

#include "guarded.h"
#include "opcodes.h"
#include "stoc.h"

using qorda::ChanceSet;
using qorda::Model;

namespace qorda {

namespace {

constexpr double kViolationTolerance = 1e-6;

bool hasOperandWord(int op) {
  switch (op) {
    case OP_PUSHNUM: case OP_PUSHVAR: case OP_PUSHRNDV: case OP_USER: case OP_MIN:
    case OP_MAX: case OP_MULTINV: case OP_MARK: case 1138: return true;
    default: return false;
  }
}

bool validSense(int sense) { return sense == 'G' || sense == 'L'; }

std::string scenarioSuffix(std::int64_t scenario) {
  std::string digits = std::to_string(scenario);
  if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
  return "_SC" + digits;
}

std::string rowBase(const Model& m, int i) {
  if (i < static_cast<int>(m.rowNames.size()) && !m.rowNames[static_cast<std::size_t>(i)].empty())
    return m.rowNames[static_cast<std::size_t>(i)];
  return "R" + std::to_string(i + 1);
}

// The largest value of p over the columns' box (sign 1) or minus the smallest
// (sign -1); false when an unbounded column lets it grow without end.
bool boxExtreme(const RowParts& p, const Model& de, int sign, double& out) {
  out = sign * p.constant;
  for (std::size_t k = 0; k < p.cols.size(); ++k) {
    const double a = sign * p.coefs[k];
    const auto c = static_cast<std::size_t>(p.cols[k]);
    const double bound = a > 0 ? de.upper[c] : de.lower[c];
    if (a == 0.0) continue;
    if (std::fabs(bound) >= kInf) return false;
    out += a * bound;
  }
  return true;
}

void addTerms(RowParts& p, const RowParts& terms) {
  p.cols.insert(p.cols.end(), terms.cols.begin(), terms.cols.end());
  p.coefs.insert(p.coefs.end(), terms.coefs.begin(), terms.coefs.end());
  p.constant += terms.constant;
}

}  // namespace

std::vector<char> perScenarioRows(const Model& m) {
  std::vector<char> flags(static_cast<std::size_t>(m.nCons), 0);
  for (const ChanceSet& s : m.stoc.chance)
    for (int i : s.rows) flags[static_cast<std::size_t>(i)] = 1;
  // A row with a random variable of stage 0 differs between scenarios of one node.
  const std::vector<int>& ps = m.stoc.paramStage;
  for (int i = 0; i < m.nCons; ++i) {
    const int* code = m.code.data() + m.rowBegin[static_cast<std::size_t>(i)];
    const int len = m.rowLength[static_cast<std::size_t>(i)];
    for (int ip = 0; ip + 1 < len && !flags[static_cast<std::size_t>(i)]; ++ip) {
      if (code[ip] == OP_POSD && ip + 2 < len) {
        ip += 2 + 3 * std::max(code[ip + 2], 0);
        continue;
      }
      if (code[ip] == OP_PUSHRNDV) {
        const int p = code[ip + 1];
        if (p >= 0 && p < static_cast<int>(ps.size()) && ps[static_cast<std::size_t>(p)] == 0)
          flags[static_cast<std::size_t>(i)] = 1;
      }
      if (hasOperandWord(code[ip])) ++ip;
    }
  }
  return flags;
}

namespace {

// What the sets add, gathered in edits, with the binary columns (which go into the
// equivalent at once, so that its box holds them) and the names of both.
struct Additions {
  Model& de;
  ChanceLayout& out;
  ChanceEdits& edits;
  const ChanceExtreme& extreme;

  int binary(const std::string& name) {
    de.varType.push_back('B');
    de.lower.push_back(0.0);
    de.upper.push_back(1.0);
    de.start.push_back(0.0);
    de.startSet.push_back(0);
    out.columnNames.push_back(name);
    return de.nVars++;
  }
  // A new row: row `source` of the equivalent (-1 none), a copy of the model's row
  // `origin` (-1 none), plus terms.
  void row(std::int64_t source, int origin, RowParts terms, char type, const std::string& name) {
    edits.rows.push_back({source, std::move(terms), type});
    out.rowNames.push_back(name);
    out.rowOrigins.push_back(origin);
  }
  // The largest value of sign * (row r + terms) over the box: the row's own and the
  // terms', whose columns (indicators) the row does not hold.
  bool extremeOf(std::size_t r, const RowParts& terms, int sign, double& m) const {
    double more = 0.0;
    if (!extreme(static_cast<std::int64_t>(r), sign, m) || !boxExtreme(terms, de, sign, more)) return false;
    m += more;
    return std::isfinite(m);
  }
};

// The violation below which a row counts as holding.
double tolerance(const RowParts& p) { return kViolationTolerance * std::max(1.0, std::fabs(p.constant)); }

// The terms that relax row r (with `terms` already added; the row means r <type> 0)
// by the indicator column z: for 'L' + M z - M, for 'G' - M z + M, M the extreme of the
// row over the box on the side the type bounds. None when the row holds over the whole
// box; false when it has no finite extreme there.
bool relaxation(const Additions& a, std::size_t r, const RowParts& terms, char type, int z,
                RowParts& out) {
  const int sign = type == 'L' ? 1 : -1;
  double m = 0.0;
  out = RowParts{};
  if (!a.extremeOf(r, terms, sign, m)) return false;
  if (m <= 0.0) return true;
  out.cols.push_back(z);
  out.coefs.push_back(sign * m);
  out.constant = -sign * m;
  return true;
}

// An at-least set: copy r of row i in scenario j is relaxed by the scenario's
// indicator z (an equality gets a second copy for its other side).
bool enforceWhenChosen(const Model& m, int i, std::int64_t j, std::size_t r, int z, Additions& a,
                       ChanceLayout::Relaxed& x) {
  const char type = m.rowType[static_cast<std::size_t>(i)];
  if (type == 'N') return true;
  RowParts& own = a.edits.terms[r];
  if (type == 'E') {
    RowParts other;
    if (!relaxation(a, r, own, 'G', z, other)) return false;
    RowParts copy = own;
    addTerms(copy, other);
    a.row(static_cast<std::int64_t>(r), i, std::move(copy), 'G', rowBase(m, i) + scenarioSuffix(j) + "_G");
    a.edits.types[r] = 'L';
  }
  RowParts relaxed;
  if (!relaxation(a, r, own, type == 'E' ? 'L' : type, z, relaxed)) return false;
  if (!relaxed.cols.empty()) {
    x.coef = relaxed.coefs[0];
    x.delta = relaxed.constant;
  }
  addTerms(own, relaxed);
  return true;
}

// An at-most set: copy r of row i is not enforced; each side on which it can be broken
// gets a binary u that, at 1, holds it broken by 10 times the tolerance: f >= eps for
// the upper side of a '<=' row (f - eps + M (1 - u) >= 0), f <= -eps for the lower side
// of a '>=' row (f + eps - M (1 - u) <= 0), both sides for an equality. The breaking
// binaries are added to `breaks`.
bool breakWhenChosen(const Model& m, int i, std::int64_t j, std::size_t r, Additions& a,
                     std::vector<int>& breaks) {
  const char type = m.rowType[static_cast<std::size_t>(i)];
  const RowParts f = a.edits.terms[r];  // what earlier sets added to the row
  a.edits.types[r] = 'N';
  const double eps = 10.0 * tolerance(a.de.rows[r]);
  for (const char side : {'U', 'D'}) {
    if ((side == 'U' && type == 'G') || (side == 'D' && type == 'L') || type == 'N') continue;
    double extreme = 0.0;  // -min f (upper side) or max f (lower side)
    if (!a.extremeOf(r, f, side == 'U' ? -1 : 1, extreme)) return false;
    const double big = std::max(0.0, extreme + eps);
    const std::string name = rowBase(m, i) + scenarioSuffix(j) + (side == 'U' ? "_BU" : "_BD");
    const int u = a.binary(name);
    RowParts b = f;
    b.cols.push_back(u);
    b.coefs.push_back(side == 'U' ? -big : big);
    b.constant += side == 'U' ? big - eps : eps - big;
    a.row(static_cast<std::int64_t>(r), i, std::move(b), side == 'U' ? 'G' : 'L', name);
    breaks.push_back(u);
  }
  return true;
}

// Row `set`: the probability of the chosen scenarios reaches p (at-least sets) or 1 - p
// (at-most sets, whose chosen scenarios break the set); a weight charges the
// probability of the scenarios not chosen, in the objective's own sense.
void probabilityRow(const Model& m, int k, Additions& a) {
  const ChanceSet& s = m.stoc.chance[static_cast<std::size_t>(k)];
  RowParts p;
  for (std::int64_t j = 0; j < a.out.scenarios; ++j) {
    p.cols.push_back(a.out.column(k, j));
    p.coefs.push_back(m.stoc.scenProb[static_cast<std::size_t>(j)]);
  }
  p.constant = s.sense == 'L' ? -(1.0 - s.probability) : -s.probability;
  a.row(-1, -1, std::move(p), 'G', "_CCP" + std::to_string(k + 1));
  const double w = s.weight * (m.objSense == -1 ? -1.0 : 1.0);
  if (w == 0.0) return;
  RowParts& obj = a.edits.objective;
  obj.constant += w;
  for (std::int64_t j = 0; j < a.out.scenarios; ++j) {
    obj.cols.push_back(a.out.column(k, j));
    obj.coefs.push_back(-w * m.stoc.scenProb[static_cast<std::size_t>(j)]);
  }
}

// A chosen scenario of an at-most set breaks at least one row: z <= sum of u.
void breakingRow(int k, std::int64_t j, const std::vector<int>& breaks, Additions& a) {
  RowParts link;
  link.cols.push_back(a.out.column(k, j));
  link.coefs.push_back(1.0);
  for (int u : breaks) {
    link.cols.push_back(u);
    link.coefs.push_back(-1.0);
  }
  a.row(-1, -1, std::move(link), 'L', "_CCP" + std::to_string(k + 1) + scenarioSuffix(j) + "_BRK");
}

int setEdits(Model& m, std::size_t k, const RowOfScenario& rowOf, Additions& a) {
  const ChanceSet& set = m.stoc.chance[k];
  const bool atMost = set.sense == 'L';
  const std::int64_t scenarios = a.out.scenarios;
  std::vector<std::vector<int>> breaks(static_cast<std::size_t>(scenarios));
  for (int i : set.rows) {
    for (std::int64_t j = 0; j < scenarios; ++j) {
      const auto r = static_cast<std::size_t>(rowOf(i, j));
      const int z = a.out.column(static_cast<int>(k), j);
      ChanceLayout::Relaxed x{static_cast<int>(k), i, j, r, 0.0, 0.0, z, tolerance(a.de.rows[r])};
      const bool ok = atMost ? breakWhenChosen(m, i, j, r, a, breaks[static_cast<std::size_t>(j)])
                             : enforceWhenChosen(m, i, j, r, z, a, x);
      if (!ok) {
        m.errorRow = i;
        return QORDA_ERR_CHANCE_UNBOUNDED;
      }
      a.out.relaxed.push_back(x);
    }
  }
  for (std::int64_t j = 0; atMost && j < scenarios; ++j)
    breakingRow(static_cast<int>(k), j, breaks[static_cast<std::size_t>(j)], a);
  return QORDA_OK;
}

}  // namespace

int chanceEdits(Model& m, const RowOfScenario& rowOf, std::int64_t scenarios, Model& de,
                const ChanceExtreme& extreme, ChanceLayout& out, ChanceEdits& edits) {
  StocData& d = m.stoc;
  out = ChanceLayout{};
  edits = ChanceEdits{};
  out.scenarios = scenarios;
  out.firstColumn = de.nVars;
  out.firstExtraRow = de.nCons;
  if (d.chance.empty()) return QORDA_OK;
  std::int64_t added = static_cast<std::int64_t>(d.chance.size()) * scenarios;
  for (const ChanceSet& s : d.chance) {
    if (!validSense(s.sense)) return QORDA_ERR_STOC_DATA;
    if (s.sense == 'L') added += 2 * static_cast<std::int64_t>(s.rows.size()) * scenarios;
  }
  if (de.nVars + added > 100000000) return QORDA_ERR_TOO_MANY_SCENARIOS;
  Additions a{de, out, edits, extreme};
  for (std::size_t k = 0; k < d.chance.size(); ++k)
    for (std::int64_t j = 0; j < scenarios; ++j) a.binary("_CCP" + std::to_string(k + 1) + scenarioSuffix(j));
  for (std::size_t k = 0; k < d.chance.size(); ++k)
    if (int rc = setEdits(m, k, rowOf, a); rc != QORDA_OK) return rc;
  for (std::size_t k = 0; k < d.chance.size(); ++k) probabilityRow(m, static_cast<int>(k), a);
  return QORDA_OK;
}

int addChanceSets(Model& m, const RowOfScenario& rowOf, std::int64_t scenarios, Model& de,
                  ChanceLayout& out) {
  const ChanceExtreme extreme = [&de](std::int64_t r, int sign, double& v) {
    return boxExtreme(de.rows[static_cast<std::size_t>(r)], de, sign, v);
  };
  ChanceEdits edits;
  if (int rc = chanceEdits(m, rowOf, scenarios, de, extreme, out, edits); rc != QORDA_OK) return rc;
  // The added rows copy the rows as they were, so they are made before the edits.
  for (const ChanceEdits::Row& e : edits.rows) {
    RowParts p = e.source >= 0 ? de.rows[static_cast<std::size_t>(e.source)] : RowParts{};
    addTerms(p, e.terms);
    de.rows.push_back(std::move(p));
    de.rowType.push_back(e.type);
  }
  for (const auto& [r, terms] : edits.terms) addTerms(de.rows[r], terms);
  for (const auto& [r, type] : edits.types) de.rowType[r] = type;
  addTerms(de.objective, edits.objective);
  de.nCons = static_cast<int>(de.rows.size());
  return QORDA_OK;
}

void chanceResults(Model& m, const ChanceLayout& c, const std::vector<double>& x,
                   const std::vector<double>& slack) {
  StocData& d = m.stoc;
  for (ChanceSet& s : d.chance) {
    s.violated.clear();
    s.worst.clear();
  }
  if (x.empty() || slack.empty()) return;  // no values: no figures (2011 when asked)
  for (ChanceSet& s : d.chance) {
    s.violated.assign(static_cast<std::size_t>(c.scenarios), 0);
    s.worst.assign(static_cast<std::size_t>(c.scenarios), 0.0);
  }
  for (const ChanceLayout::Relaxed& r : c.relaxed) {
    const double z = r.coef != 0.0 ? x[static_cast<std::size_t>(r.column)] : 0.0;
    const double own = slack[r.deRow] + r.coef * z + r.delta;  // the row's slack unrelaxed
    const char type = m.rowType[static_cast<std::size_t>(r.row)];
    const double v = type == 'L' ? -own : type == 'G' ? own : type == 'E' ? std::fabs(own) : 0.0;
    auto& sl = d.scenSlack[static_cast<std::size_t>(r.scenario)];
    if (static_cast<std::size_t>(r.row) < sl.size()) sl[static_cast<std::size_t>(r.row)] = own;
    ChanceSet& s = d.chance[static_cast<std::size_t>(r.set)];
    const auto j = static_cast<std::size_t>(r.scenario);
    if (v > r.tolerance) ++s.violated[j];
    s.worst[j] = std::max(s.worst[j], std::max(v, 0.0));
  }
}

}  // namespace qorda

namespace {

Model* loaded(KXmodel h, int& rc) {
  rc = !h ? QORDA_ERR_BAD_HANDLE : !h->m.loaded ? QORDA_ERR_NO_MODEL : QORDA_OK;
  return rc == QORDA_OK ? &h->m : nullptr;
}

}  // namespace

extern "C" {

int KXaddChanceConstraint(KXmodel h, int sense, int nRows, const int* rows, double probability,
                          double weight) {
  int rc = QORDA_OK;
  Model* m = loaded(h, rc);
  if (!m) return rc;
  if (m->stoc.stages < 1) return QORDA_ERR_STOC_DATA;
  if ((sense != 'G' && sense != 'L') || nRows < 1 || !rows || !(probability >= 0.0 && probability <= 1.0) ||
      !std::isfinite(weight))
    return QORDA_ERR_BAD_ARGUMENT;
  for (int k = 0; k < nRows; ++k)
    if (rows[k] < 0 || rows[k] >= m->nCons) return QORDA_ERR_BAD_INDEX;
  return qorda::guarded([&] {
    ChanceSet s;
    s.sense = static_cast<char>(sense);
    s.rows.assign(rows, rows + nRows);
    s.probability = probability;
    s.weight = weight;
    m->stoc.chance.push_back(std::move(s));
    return QORDA_OK;
  });
}

int KXgetChanceConstraint(KXmodel h, int set, int* sense, int* nRows, int* rows,
                          double* probability, double* weight) {
  int rc = QORDA_OK;
  Model* m = loaded(h, rc);
  if (!m) return rc;
  if (set < 0 || set >= static_cast<int>(m->stoc.chance.size())) return QORDA_ERR_BAD_INDEX;
  const ChanceSet& s = m->stoc.chance[static_cast<std::size_t>(set)];
  if (sense) *sense = s.sense;
  if (nRows) *nRows = static_cast<int>(s.rows.size());
  if (rows) std::copy(s.rows.begin(), s.rows.end(), rows);
  if (probability) *probability = s.probability;
  if (weight) *weight = s.weight;
  return QORDA_OK;
}

int KXgetStocCCPInfo(KXmodel h, int id, int set, int scenario, void* result) {
  int rc = QORDA_OK;
  Model* m = loaded(h, rc);
  if (!m) return rc;
  if (!result) return QORDA_ERR_BAD_ARGUMENT;
  const qorda::StocData& d = m->stoc;
  if (id != QORDA_CCP_VIOLATED_ROWS && id != QORDA_CCP_VIOLATION) return QORDA_ERR_UNKNOWN_INFO;
  if (set < 0 || set >= static_cast<int>(d.chance.size())) return QORDA_ERR_BAD_INDEX;
  const ChanceSet& s = d.chance[static_cast<std::size_t>(set)];
  if (!d.solved || s.violated.empty()) return QORDA_ERR_NO_SOLUTION;
  if (scenario < 0 || scenario >= static_cast<int>(s.violated.size())) return QORDA_ERR_BAD_INDEX;
  if (id == QORDA_CCP_VIOLATED_ROWS) *static_cast<int*>(result) = s.violated[static_cast<std::size_t>(scenario)];
  else *static_cast<double*>(result) = s.worst[static_cast<std::size_t>(scenario)];
  return QORDA_OK;
}

}  // extern "C"
