// The writers of the stochastic file sets. SMPS: the core (the first scenario, every
// random variable at its first outcome) as MPS, the time file giving the stage of every
// column and row, and the stochastic file giving each independent factor of a stage as
// the values it puts into the core's entries: INDEP DISCRETE for a factor that changes
// one entry, BLOCKS DISCRETE for one that changes several; a stage's parametric
// distributions are given as the joint sample the solve uses. SMPI: the model's own
// instruction lists as MPI text (random variables and all), the same time file, and
// the distributions of the random variables themselves and their correlations.
// Neither form holds chance-constrained sets: those models are refused (2072).
// README "Stochastic files".
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "guarded.h"
#include "mps_write.h"
#include "sdp.h"
#include "smps_format.h"
#include "stoc.h"

using namespace qorda;

namespace {

// An entry of the core: (row, column); row -1 the objective, column -1 the right-hand
// side (for the objective: minus its constant).
using Position = std::pair<int, int>;
using Entries = std::map<Position, double>;

// One independent factor of a stage and the entries it changes, per outcome.
struct FactorEntries {
  int stage = 0;
  const StageOutcomes* outcomes = nullptr;
  std::vector<int> params;
  std::set<int> rows;
  std::vector<Entries> values;  // per outcome
  std::vector<Position> positions;
};

double valueAt(const Entries& e, const Position& p) {
  const auto it = e.find(p);
  return it == e.end() ? 0.0 : it->second;
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// The entries of `row` with the random variables at the values numbers holds
// (numbersWith).
int rowEntries(const Model& m, int row, const std::vector<double>& numbers, Entries& out) {
  RowParts p;
  if (int rc = rowPartsWith(m, row, numbers, p); rc != QORDA_OK) return rc;
  for (std::size_t k = 0; k < p.cols.size(); ++k) out[{row, p.cols[k]}] += p.coefs[k];
  out[{row, -1}] = -p.constant;
  return QORDA_OK;
}

std::vector<double> withOutcome(std::vector<double> params, const FactorEntries& f, std::size_t k) {
  for (const auto& [p, v] : f.outcomes->sets[k]) params[static_cast<std::size_t>(p)] = v;
  return params;
}

// The core's random values: each factor at its first outcome.
std::vector<double> coreValues(const Model& m, const std::vector<FactorEntries>& factors) {
  std::vector<double> core = m.stoc.paramValue;
  core.resize(m.stoc.paramStage.size(), 0.0);
  for (const FactorEntries& f : factors) core = withOutcome(core, f, 0);
  return core;
}

// Every factor of every stage, with the rows that name its random variables.
std::vector<FactorEntries> listFactors(const Model& m,
                                       const std::vector<std::vector<StageOutcomes>>& all) {
  std::vector<FactorEntries> out;
  std::map<int, std::size_t> owner;
  for (std::size_t s = 0; s < all.size(); ++s) {
    for (const StageOutcomes& o : all[s]) {
      FactorEntries f;
      f.stage = static_cast<int>(s);
      f.outcomes = &o;
      for (const auto& set : o.sets)
        for (const auto& pv : set) f.params.push_back(pv.first);
      for (int p : f.params) owner[p] = out.size();
      out.push_back(std::move(f));
    }
  }
  for (int i = -1; i < m.nCons; ++i)
    for (int p : rowRandomVariables(m, i))
      if (owner.count(p)) out[owner[p]].rows.insert(i);
  return out;
}

// The positions of `row` in any of the entry lists.
std::set<Position> positionsOf(int row, std::initializer_list<const Entries*> lists) {
  std::set<Position> out;
  for (const Entries* e : lists)
    for (const auto& [pos, v] : *e)
      if (pos.first == row) out.insert(pos);
  return out;
}

// The entries each factor changes; 2070 when an entry depends on two factors, which
// independent entries cannot express.
int attribute(Model& m, std::vector<FactorEntries>& factors, const std::vector<double>& coreParams,
              const Entries& core) {
  std::map<Position, std::size_t> owner;
  for (std::size_t fi = 0; fi < factors.size(); ++fi) {
    FactorEntries& f = factors[fi];
    f.values.assign(f.outcomes->prob.size(), {});
    std::set<Position> changed;
    for (std::size_t k = 0; k < f.values.size(); ++k) {
      const std::vector<double> numbers = numbersWith(m, withOutcome(coreParams, f, k));
      for (int row : f.rows) {
        if (int rc = rowEntries(m, row, numbers, f.values[k]); rc != QORDA_OK)
          return m.errorRow = row, rc;
        for (const Position& pos : positionsOf(row, {&f.values[k], &core}))
          if (!near(valueAt(f.values[k], pos), valueAt(core, pos))) changed.insert(pos);
      }
    }
    for (const Position& pos : changed) {
      if (owner.count(pos)) return m.errorRow = pos.first, QORDA_ERR_SMPS_ENTRY;
      owner[pos] = fi;
    }
    f.positions.assign(changed.begin(), changed.end());
  }
  return QORDA_OK;
}

// The rows of factors a and b at outcomes k and l: every entry must be the core's plus
// a's change plus b's change (2070 otherwise).
int additive(Model& m, const std::vector<int>& rows, const FactorEntries& a, std::size_t k,
             const FactorEntries& b, std::size_t l, const std::vector<double>& coreParams,
             const Entries& core) {
  const std::vector<double> numbers =
      numbersWith(m, withOutcome(withOutcome(coreParams, a, k), b, l));
  Entries both;
  for (int row : rows) {
    if (int rc = rowEntries(m, row, numbers, both); rc != QORDA_OK) return m.errorRow = row, rc;
    for (const Position& pos : positionsOf(row, {&both, &core, &a.values[k], &b.values[l]})) {
      const double expect =
          valueAt(a.values[k], pos) + valueAt(b.values[l], pos) - valueAt(core, pos);
      if (!near(valueAt(both, pos), expect)) return m.errorRow = row, QORDA_ERR_SMPS_ENTRY;
    }
  }
  return QORDA_OK;
}

// A row changed by two factors must change as the sum of their changes, for each pair
// of their outcomes: a product of two independent random variables is refused.
int checkSeparable(Model& m, const std::vector<FactorEntries>& factors,
                   const std::vector<double>& coreParams, const Entries& core) {
  for (std::size_t a = 0; a < factors.size(); ++a) {
    for (std::size_t b = a + 1; b < factors.size(); ++b) {
      std::vector<int> shared;
      for (int row : factors[a].rows)
        if (factors[b].rows.count(row)) shared.push_back(row);
      for (std::size_t k = 0; !shared.empty() && k < factors[a].values.size(); ++k)
        for (std::size_t l = 0; l < factors[b].values.size(); ++l)
          if (int rc = additive(m, shared, factors[a], k, factors[b], l, coreParams, core);
              rc != QORDA_OK)
            return rc;
    }
  }
  return QORDA_OK;
}

std::string title(const Model& m) {
  std::string t = m.title.empty() ? "QORDA" : m.title;
  for (char& c : t)
    if (c <= ' ') c = '_';
  return t;
}

// The time file: the stages as periods, then the stage of every column and row.
std::string timeText(const Model& m, const FileNames& n) {
  std::vector<int> vs, rs;
  settleStages(m, vs, rs);
  std::string text = "TIME          " + title(m) + "\nPERIODS       EXPLICIT\n";
  for (int s = 0; s < m.stoc.stages; ++s) text += cardLine("", {stageName(s)}) + "\n";
  text += "COLUMNS\n";
  for (int j = 0; j < m.nVars; ++j)
    text += cardLine("", {n.cols[static_cast<std::size_t>(j)],
                          stageName(vs[static_cast<std::size_t>(j)])}) +
            "\n";
  text += "ROWS\n";
  for (int i = 0; i < m.nCons; ++i)
    text += cardLine("", {n.rows[static_cast<std::size_t>(i)],
                          stageName(rs[static_cast<std::size_t>(i)])}) +
            "\n";
  return text + "ENDATA\n";
}

// The stochastic file of an SMPS set: one-entry factors as INDEP DISCRETE, the others
// as BLOCKS DISCRETE; a factor that changes no entry has no effect and is left out.
std::string stocText(const Model& m, const std::vector<FactorEntries>& factors, const FileNames& n,
                     bool fixed) {
  auto col = [&](int j) {
    return j < 0 ? std::string("RHS") : n.cols[static_cast<std::size_t>(j)];
  };
  auto row = [&](int i) { return i < 0 ? n.objective : n.rows[static_cast<std::size_t>(i)]; };
  auto number = [fixed](double v) { return fixed ? fixedNumber(v) : exactNumber(v); };
  std::string indep, blocks;
  int blockCount = 0;
  for (const FactorEntries& f : factors) {
    const std::vector<double>& prob = f.outcomes->prob;
    if (f.positions.size() == 1) {
      const Position& p = f.positions[0];
      for (std::size_t k = 0; k < prob.size(); ++k)
        indep += cardLine("", {col(p.second), row(p.first), number(valueAt(f.values[k], p)),
                               stageName(f.stage), number(prob[k])}) +
                 "\n";
    } else if (f.positions.size() > 1) {
      const std::string name = "BLOCK" + std::to_string(++blockCount);
      for (std::size_t k = 0; k < prob.size(); ++k) {
        blocks += cardLine("BL", {name, stageName(f.stage), number(prob[k])}) + "\n";
        for (const Position& p : f.positions)
          blocks +=
              cardLine("", {col(p.second), row(p.first), number(valueAt(f.values[k], p))}) + "\n";
      }
    }
  }
  std::string text = "STOCH         " + title(m) + "\n";
  if (!indep.empty()) text += "INDEP         DISCRETE\n" + indep;
  if (!blocks.empty()) text += "BLOCKS        DISCRETE\n" + blocks;
  return text + "ENDATA\n";
}

// The first scenario as an ordinary model of its own (m's environment).
int coreModel(const Model& m, KXmodel& core) {
  int rc = QORDA_OK;
  core = KXcreateModel(reinterpret_cast<KXenv>(m.env), &rc);
  if (!core) return rc;
  return scenarioModel(m, 0, core->m);
}

// The entries each factor changes, checked to be expressible.
int analyseFactors(Model& m, std::vector<FactorEntries>& factors) {
  Entries core;
  const std::vector<double> coreParams = coreValues(m, factors);
  const std::vector<double> numbers = numbersWith(m, coreParams);
  std::set<int> randomRows;  // the rows that name a random variable
  for (const FactorEntries& f : factors) randomRows.insert(f.rows.begin(), f.rows.end());
  for (int i : randomRows)
    if (int rc = rowEntries(m, i, numbers, core); rc != QORDA_OK) return m.errorRow = i, rc;
  if (int rc = attribute(m, factors, coreParams, core); rc != QORDA_OK) return rc;
  return checkSeparable(m, factors, coreParams, core);
}

int writeSmps(Model& m, const char* coreFile, const char* timeFile, const char* stocFile,
              int format) {
  std::vector<std::vector<StageOutcomes>> all;
  if (int rc = stageFactors(m, all); rc != QORDA_OK) return rc;
  std::vector<FactorEntries> factors = listFactors(m, all);
  if (int rc = analyseFactors(m, factors); rc != QORDA_OK) return rc;
  MpsKeep keep;
  for (const FactorEntries& f : factors)
    for (const Position& p : f.positions)
      if (p.second >= 0) keep.insert(p);
  KXmodel scenario = nullptr;
  int rc = coreModel(m, scenario);
  std::string coreText;
  FileNames names;
  if (rc == QORDA_OK) rc = mpsText(scenario->m, format == 1, keep, coreText, names);
  if (scenario) KXdeleteModel(&scenario);
  if (rc != QORDA_OK) return rc;
  if ((rc = writeTextFile(coreFile, coreText)) != QORDA_OK) return rc;
  if ((rc = writeTextFile(timeFile, timeText(m, names))) != QORDA_OK) return rc;
  return writeTextFile(stocFile, stocText(m, factors, names, format == 1));
}

// The correlations of the sampled random variables (a section of our own): the kind
// on the header, then one line per pair.
std::string correlationText(const StocData& d) {
  if (d.corrValue.empty()) return {};
  std::string text = "CORRELATION   " + std::string(correlationKind(d.corrType)) + "\n";
  for (std::size_t k = 0; k < d.corrValue.size(); ++k)
    text += cardLine("", {randomName(d.corrFirst[k]), randomName(d.corrSecond[k]),
                          exactNumber(d.corrValue[k])}) +
            "\n";
  return text;
}

// The stochastic file of an SMPI set: the random variables (stage and core value, that
// of the first scenario), the discrete distributions (INDEP DISCRETE when each outcome
// sets the same single variable, else BLOCKS DISCRETE), the parametric ones (INDEP
// SAMPLED: variable, sampler code, stage, parameters) in the order they are sampled
// and, with those, the sample sizes of their stages, the seed and the correlations.
std::string smpiStocText(const Model& m, const std::vector<double>& core) {
  const StocData& d = m.stoc;
  std::string text = "STOCH         " + title(m) + "\nRANDOM\n";
  for (std::size_t k = 0; k < d.paramStage.size(); ++k)
    text += cardLine("", {randomName(static_cast<int>(k)), stageName(d.paramStage[k]),
                          exactNumber(core[k])}) +
            "\n";
  // The distributions as the tree takes them: discrete parametric ones taken by their
  // outcomes are written as those outcomes, so that the set holds the same tree.
  const std::vector<StocDist> dists = treeDistributions(m);
  std::string indep, blocks, sampled;
  int blockCount = 0;
  for (const StocDist& x : dists) {
    if (!x.discrete) {
      std::vector<std::string> f = {randomName(x.param), std::to_string(x.code),
                                    stageName(x.stage)};
      for (double a : x.args) f.push_back(exactNumber(a));
      sampled += cardLine("", f) + "\n";
      continue;
    }
    bool single = true;
    for (const auto& ps : x.params) single = single && ps.size() == 1 && ps[0] == x.params[0][0];
    const std::string name = "BLOCK" + std::to_string(blockCount + 1);
    if (!single) ++blockCount;
    for (std::size_t k = 0; k < x.prob.size(); ++k) {
      if (single) {
        indep += cardLine("", {randomName(x.params[k][0]), exactNumber(x.values[k][0]),
                               stageName(x.stage), exactNumber(x.prob[k])}) +
                 "\n";
        continue;
      }
      blocks += cardLine("BL", {name, stageName(x.stage), exactNumber(x.prob[k])}) + "\n";
      for (std::size_t i = 0; i < x.params[k].size(); ++i)
        blocks += cardLine("", {randomName(x.params[k][i]), exactNumber(x.values[k][i])}) + "\n";
    }
  }
  if (!indep.empty()) text += "INDEP         DISCRETE\n" + indep;
  if (!blocks.empty()) text += "BLOCKS        DISCRETE\n" + blocks;
  if (!sampled.empty()) text += "INDEP         SAMPLED\n" + sampled;
  if (sampled.empty()) return text + "ENDATA\n";
  text += "SAMPLES\n";
  for (int s = 1; s < d.stages; ++s) {
    const bool any = std::any_of(dists.begin(), dists.end(),
                                 [s](const StocDist& x) { return !x.discrete && x.stage == s; });
    const int given =
        s < static_cast<int>(d.sampleSizes.size()) ? d.sampleSizes[static_cast<std::size_t>(s)] : 0;
    const int size = given >= 1 ? given : std::max(1, paramInt(m, kStocParSampleSize, 2));
    if (any) text += cardLine("", {stageName(s), std::to_string(size)}) + "\n";
  }
  text += "SEED          " + std::to_string(paramInt(m, kStocParSeed, 1031)) + "\n";
  return text + correlationText(d) + "ENDATA\n";
}

int writeSmpi(Model& m, const char* coreFile, const char* timeFile, const char* stocFile) {
  std::vector<std::vector<StageOutcomes>> all;
  // The same checks as the solve's: every random variable set by its own stage.
  if (int rc = stageFactors(m, all); rc != QORDA_OK) return rc;
  if (int rc = KXwriteMPIFile(m.self, coreFile); rc != QORDA_OK) return rc;
  if (int rc = writeTextFile(timeFile, timeText(m, smpiNames(m))); rc != QORDA_OK) return rc;
  return writeTextFile(stocFile, smpiStocText(m, coreValues(m, listFactors(m, all))));
}

// The model behind h when it is a loaded stochastic program and the names are given;
// chance-constrained sets have no place in either form and are refused, not dropped.
Model* stochasticModel(KXmodel h, const char* core, const char* time, const char* stoc, int& rc) {
  rc = !h                          ? QORDA_ERR_BAD_HANDLE
       : !core || !time || !stoc   ? QORDA_ERR_BAD_ARGUMENT
       : !h->m.loaded              ? QORDA_ERR_NO_MODEL
       : h->m.stoc.stages < 1      ? QORDA_ERR_STOC_DATA
       : !h->m.stoc.chance.empty() ? QORDA_ERR_SMPS_CHANCE
       : mentionsPosd(h->m)        ? QORDA_ERR_POSD_STOC
                                   : QORDA_OK;
  return rc == QORDA_OK ? &h->m : nullptr;
}

}  // namespace

extern "C" {

int KXwriteSMPSFile(KXmodel h, const char* core, const char* time, const char* stoc, int format) {
  int rc = QORDA_OK;
  Model* m = stochasticModel(h, core, time, stoc, rc);
  if (!m) return rc;
  if (format != 0 && format != 1) return QORDA_ERR_BAD_ARGUMENT;
  return guarded([&] { return writeSmps(*m, core, time, stoc, format); });
}

int KXwriteSMPIFile(KXmodel h, const char* core, const char* time, const char* stoc) {
  int rc = QORDA_OK;
  Model* m = stochasticModel(h, core, time, stoc, rc);
  if (!m) return rc;
  return guarded([&] { return writeSmpi(*m, core, time, stoc); });
}

}  // extern "C"
