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

// Relaxes p (the row means p <type> 0) by the indicator column z: for 'L' p + M z - M
// <= 0, for 'G' p - M z + M >= 0. coef and delta receive what was added.
bool relax(RowParts& p, char type, const Model& de, int z, double& coef, double& delta) {
  const int sign = type == 'L' ? 1 : -1;
  double m = 0.0;
  if (!boxExtreme(p, de, sign, m)) return false;
  coef = delta = 0.0;
  if (m <= 0.0) return true;  // the row holds over the whole box
  coef = sign * m;
  delta = -sign * m;
  p.cols.push_back(z);
  p.coefs.push_back(coef);
  p.constant += delta;
  return true;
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

// The parts added to the equivalent besides the relaxed copies: binary columns and
// rows, each with its name.
struct Additions {
  Model& de;
  ChanceLayout& out;
  std::vector<RowParts> rows;
  std::vector<char> types;

  int binary(const std::string& name) {
    de.varType.push_back('B');
    de.lower.push_back(0.0);
    de.upper.push_back(1.0);
    de.start.push_back(0.0);
    de.startSet.push_back(0);
    out.columnNames.push_back(name);
    return de.nVars++;
  }
  void row(RowParts p, char type, const std::string& name) {
    rows.push_back(std::move(p));
    types.push_back(type);
    out.rowNames.push_back(name);
  }
};

// The violation below which a row counts as holding.
double tolerance(const RowParts& p) { return kViolationTolerance * std::max(1.0, std::fabs(p.constant)); }

// An at-least set: copy r of row i in scenario j is relaxed by the scenario's
// indicator z (an equality gets a second copy for its other side).
bool enforceWhenChosen(const Model& m, int i, std::int64_t j, std::size_t r, int z, Additions& a,
                       ChanceLayout::Relaxed& x) {
  Model& de = a.de;
  const char type = m.rowType[static_cast<std::size_t>(i)];
  if (type == 'E') {
    RowParts other = de.rows[r];
    double c = 0.0, dl = 0.0;
    if (!relax(other, 'G', de, z, c, dl)) return false;
    a.row(std::move(other), 'G', rowBase(m, i) + scenarioSuffix(j) + "_G");
  }
  if (type != 'N' && !relax(de.rows[r], type == 'E' ? 'L' : type, de, z, x.coef, x.delta)) return false;
  if (type == 'E') de.rowType[r] = 'L';
  return true;
}

// An at-most set: copy r of row i is not enforced; each side on which it can be broken
// gets a binary u that, at 1, holds it broken by 10 times the tolerance: f >= eps for
// the upper side of a '<=' row (f - eps + M (1 - u) >= 0), f <= -eps for the lower side
// of a '>=' row (f + eps - M (1 - u) <= 0), both sides for an equality. The breaking
// binaries are added to `breaks`.
bool breakWhenChosen(const Model& m, int i, std::int64_t j, std::size_t r, Additions& a,
                     std::vector<int>& breaks) {
  Model& de = a.de;
  const char type = m.rowType[static_cast<std::size_t>(i)];
  const RowParts f = de.rows[r];
  de.rowType[r] = 'N';
  const double eps = 10.0 * tolerance(f);
  for (const char side : {'U', 'D'}) {
    if ((side == 'U' && type == 'G') || (side == 'D' && type == 'L') || type == 'N') continue;
    double extreme = 0.0;  // -min f (upper side) or max f (lower side)
    if (!boxExtreme(f, de, side == 'U' ? -1 : 1, extreme)) return false;
    const double big = std::max(0.0, extreme + eps);
    const std::string name = rowBase(m, i) + scenarioSuffix(j) + (side == 'U' ? "_BU" : "_BD");
    const int u = a.binary(name);
    RowParts b = f;
    b.cols.push_back(u);
    b.coefs.push_back(side == 'U' ? -big : big);
    b.constant += side == 'U' ? big - eps : eps - big;
    a.row(std::move(b), side == 'U' ? 'G' : 'L', name);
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
  a.row(std::move(p), 'G', "_CCP" + std::to_string(k + 1));
  const double w = s.weight * (m.objSense == -1 ? -1.0 : 1.0);
  if (w == 0.0) return;
  a.de.objective.constant += w;
  for (std::int64_t j = 0; j < a.out.scenarios; ++j) {
    a.de.objective.cols.push_back(a.out.column(k, j));
    a.de.objective.coefs.push_back(-w * m.stoc.scenProb[static_cast<std::size_t>(j)]);
  }
}

}  // namespace

int addChanceSets(Model& m, const RowOfScenario& rowOf, std::int64_t scenarios, Model& de,
                  ChanceLayout& out) {
  StocData& d = m.stoc;
  out = ChanceLayout{};
  out.scenarios = scenarios;
  out.firstColumn = de.nVars;
  if (d.chance.empty()) return QORDA_OK;
  std::int64_t added = static_cast<std::int64_t>(d.chance.size()) * scenarios;
  for (const ChanceSet& s : d.chance) {
    if (!validSense(s.sense)) return QORDA_ERR_STOC_DATA;
    if (s.sense == 'L') added += 2 * static_cast<std::int64_t>(s.rows.size()) * scenarios;
  }
  if (de.nVars + added > 100000000) return QORDA_ERR_TOO_MANY_SCENARIOS;
  Additions a{de, out, {}, {}};
  for (std::size_t k = 0; k < d.chance.size(); ++k)
    for (std::int64_t j = 0; j < scenarios; ++j) a.binary("_CCP" + std::to_string(k + 1) + scenarioSuffix(j));
  for (std::size_t k = 0; k < d.chance.size(); ++k) {
    const bool atMost = d.chance[k].sense == 'L';
    std::vector<std::vector<int>> breaks(static_cast<std::size_t>(scenarios));
    for (int i : d.chance[k].rows) {
      for (std::int64_t j = 0; j < scenarios; ++j) {
        const auto r = static_cast<std::size_t>(rowOf(i, j));
        const int z = out.column(static_cast<int>(k), j);
        ChanceLayout::Relaxed x{static_cast<int>(k), i, j, r, 0.0, 0.0, z, tolerance(de.rows[r])};
        const bool ok = atMost ? breakWhenChosen(m, i, j, r, a, breaks[static_cast<std::size_t>(j)])
                               : enforceWhenChosen(m, i, j, r, z, a, x);
        if (!ok) {
          m.errorRow = i;
          return QORDA_ERR_CHANCE_UNBOUNDED;
        }
        out.relaxed.push_back(x);
      }
    }
    // A chosen scenario of an at-most set breaks at least one row: z <= sum of u.
    for (std::int64_t j = 0; atMost && j < scenarios; ++j) {
      RowParts link;
      link.cols.push_back(out.column(static_cast<int>(k), j));
      link.coefs.push_back(1.0);
      for (int u : breaks[static_cast<std::size_t>(j)]) {
        link.cols.push_back(u);
        link.coefs.push_back(-1.0);
      }
      a.row(std::move(link), 'L', "_CCP" + std::to_string(k + 1) + scenarioSuffix(j) + "_BRK");
    }
  }
  for (std::size_t k = 0; k < d.chance.size(); ++k) probabilityRow(m, static_cast<int>(k), a);
  out.firstExtraRow = de.nCons;
  for (std::size_t e = 0; e < a.rows.size(); ++e) {
    de.rows.push_back(std::move(a.rows[e]));
    de.rowType.push_back(a.types[e]);
  }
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
