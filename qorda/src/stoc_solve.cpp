// The scenario tree of a stochastic program and its deterministic equivalent: stages
// settled for columns and rows, stage-wise independent outcomes (discrete blocks and
// seeded samples of parametric distributions), one copy of each stage's columns per node
// of the tree, and the results split back per scenario.
#include "stoc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>

#include "coin_glue.h"
#include "dist_table.h"
#include "eval.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {

namespace {

// The defaults sit where these are read: sample size 2, seed 1031, limit 40000. The limit is read
// both in overScenarioLimit and in buildTree, so a changed default must go to both places.
constexpr int kParSampleSize = 6601, kParSeed = 6602, kParMaxScenarios = 6613;
constexpr int kParMethod = 6605;  // the deterministic equivalent's LP method, 0..3

// True for the opcodes followed by one operand word. scanList and substituted step over that word
// by this test, so an operand whose value happens to equal an opcode is not taken for one. An
// opcode with an operand that is not listed here would put both walks out of step. OP_POSD has a
// variable length and is handled by the callers.
bool hasOperand(int op) {
  switch (op) {
    case OP_PUSHNUM: case OP_PUSHVAR: case OP_PUSHRNDV: case OP_USER: case OP_MIN:
    case OP_MAX: case OP_MULTINV: case OP_MARK: case 1138: return true;
    default: return false;
  }
}

// The columns and random variables a list names (each occurrence).
void scanList(const int* code, int len, std::vector<int>& cols, std::vector<int>& params) {
  for (int ip = 0; ip < len; ++ip) {
    const int op = code[ip];
    // The word at ip + 2 counts triples that start at ip + 3, each led by its column. With n = 2
    // the columns are at ip + 3 and ip + 6; ip moves on by 8 and the loop's own step lands on ip +
    // 9, the next opcode. A negative count is taken as no triples.
    if (op == OP_POSD && ip + 2 < len) {
      const int n = code[ip + 2];
      for (int k = 0; k < n && ip + 3 + 3 * k < len; ++k) cols.push_back(code[ip + 3 + 3 * k]);
      ip += 2 + 3 * std::max(n, 0);
    } else if (hasOperand(op) && ip + 1 < len) {
      if (op == OP_PUSHVAR) cols.push_back(code[ip + 1]);
      if (op == OP_PUSHRNDV) params.push_back(code[ip + 1]);
      ++ip;
    }
  }
}

// A size given for the stage wins when it is at least 1; a missing, zero or negative one falls
// back to the general parameter. The result is at least 1, which the divisions by n in the
// samplers rely on.
int sampleSize(const Model& m, int stage) {
  const StocData& d = m.stoc;
  const int given = stage < static_cast<int>(d.sampleSizes.size()) ? d.sampleSizes[stage] : 0;
  return given >= 1 ? given : std::max(1, paramInt(m, kParSampleSize, 2));
}

// Takes the list rather than StocData because callers pass the result of treeDistributions, where
// a distribution taken by its exact outcomes has become discrete. On the loaded list it would
// still count as sampled.
bool hasParametric(const std::vector<StocDist>& dists, int stage) {
  return std::any_of(dists.begin(), dists.end(),
                     [stage](const StocDist& x) { return !x.discrete && x.stage == stage; });
}

// Some distribution, discrete or parametric, sets random variables of the stage.
bool hasRandom(const StocData& d, int stage) {
  return std::any_of(d.dists.begin(), d.dists.end(),
                     [stage](const StocDist& x) { return x.stage == stage; });
}

// One sampled value: the inverse distribution at u. Parameters that leave one value
// only (no spread, no trials, a sure first success) give that value at once, since the
// inverse of such a degenerate distribution has no answer.
int sampledValue(const StocDist& x, double u, double& v) {
  // The degenerate case must come first. pointValue may write v even when it returns false, so v
  // has a meaning only once this function has returned QORDA_OK.
  if (pointValue(x, v)) return QORDA_OK;
  return evalDistribution(x.code, 3, x.args.data(), u, v) == QORDA_OK ? QORDA_OK : QORDA_ERR_STOC_DATA;
}

// The independent factors of one stage: each discrete distribution, then one joint
// sample of its parametric ones (Latin hypercube over the inverse distributions, the
// uniforms of correlated ones made dependent first).
int stageFactorList(const Model& m, int stage, std::mt19937_64& rng, std::vector<StageOutcomes>& out) {
  const StocData& d = m.stoc;
  const std::vector<StocDist> dists = treeDistributions(m);
  out.clear();
  for (const StocDist& x : dists) {
    if (!x.discrete || x.stage != stage) continue;
    StageOutcomes f;
    f.prob = x.prob;
    f.sets.resize(x.prob.size());
    for (std::size_t k = 0; k < x.prob.size(); ++k) {
      for (std::size_t i = 0; i < x.params[k].size(); ++i) f.sets[k].emplace_back(x.params[k][i], x.values[k][i]);
    }
    out.push_back(std::move(f));
  }
  // Leaving here draws nothing from rng, so a stage with discrete factors only does not shift the
  // random numbers of the stages after it.
  if (!hasParametric(dists, stage)) return QORDA_OK;
  const int n = sampleSize(m, stage);
  StageOutcomes f;
  f.prob.assign(static_cast<std::size_t>(n), 1.0 / n);
  f.sets.resize(static_cast<std::size_t>(n));
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<std::size_t> sampled;
  std::vector<std::vector<double>> u;
  for (std::size_t i = 0; i < dists.size(); ++i) {
    if (dists[i].discrete || dists[i].stage != stage) continue;
    std::vector<int> perm(static_cast<std::size_t>(n));
    std::iota(perm.begin(), perm.end(), 0);
    std::shuffle(perm.begin(), perm.end(), rng);
    // Entry i of sampled and entry i of u belong together: u[i] holds the n uniforms of
    // dists[sampled[i]]. treeDistributions replaces entries in place, so these positions hold for
    // d.dists as well.
    sampled.push_back(i);
    u.emplace_back(static_cast<std::size_t>(n));
    // Each of the n equal slices of the unit interval gets one draw, in shuffled order. With n = 4
    // and perm[k] = 2 the value lies between 0.5 and 0.75, so even a small sample covers the whole
    // range of a distribution.
    for (int k = 0; k < n; ++k) u.back()[static_cast<std::size_t>(k)] = (perm[static_cast<std::size_t>(k)] + unit(rng)) / n;
  }
  // The dependence has to be put in between drawing and inverting: it works on the uniforms of all
  // the stage's sampled variables together, and the values below are read from the changed
  // uniforms.
  if (int rc = correlateUniforms(d, stage, sampled, u); rc != QORDA_OK) return rc;
  for (std::size_t i = 0; i < sampled.size(); ++i) {
    const StocDist& x = dists[sampled[i]];
    for (int k = 0; k < n; ++k) {
      double v = 0.0;
      if (int rc = sampledValue(x, u[i][static_cast<std::size_t>(k)], v); rc != QORDA_OK) return rc;
      // Draw k of every parametric variable goes into the same set k. Two such variables with n =
      // 4 therefore give 4 joint outcomes, not 16, and the stage's branching grows only with its
      // discrete factors.
      f.sets[static_cast<std::size_t>(k)].emplace_back(x.param, v);
    }
  }
  out.push_back(std::move(f));
  return QORDA_OK;
}

// The outcomes of one stage: the product of its factors.
int stageOutcomes(const Model& m, int stage, std::mt19937_64& rng, StageOutcomes& out) {
  std::vector<StageOutcomes> factors;
  if (int rc = stageFactorList(m, stage, rng, factors); rc != QORDA_OK) return rc;
  // The product starts from one empty outcome of probability 1. A stage without distributions
  // keeps just that, so it has one branch and leaves the scenario probabilities unchanged.
  out.prob.assign(1, 1.0);
  out.sets.assign(1, {});
  for (const StageOutcomes& f : factors) {
    StageOutcomes next;
    for (std::size_t a = 0; a < out.prob.size(); ++a) {
      for (std::size_t b = 0; b < f.prob.size(); ++b) {
        // The factors are independent, so probabilities multiply and value sets are joined.
        // Factors of 2 and 3 outcomes give 6, the later factor varying fastest; outcomes of
        // probability 0.4 and 0.5 combine to one of 0.2.
        next.prob.push_back(out.prob[a] * f.prob[b]);
        auto s = out.sets[a];
        s.insert(s.end(), f.sets[b].begin(), f.sets[b].end());
        next.sets.push_back(std::move(s));
      }
    }
    out = std::move(next);
  }
  return QORDA_OK;
}

// A sample of n equally likely outcomes of one stage, for a tree too large to be
// taken whole: each draw takes one outcome of every factor, by its cumulative
// probabilities at a stratified uniform (a Latin hypercube over the factors).
int sampledStageOutcomes(const Model& m, int stage, std::mt19937_64& rng, StageOutcomes& out) {
  std::vector<StageOutcomes> factors;
  // The parametric factor arrives here as n equally likely joint draws. Its strata below are as
  // wide as its outcomes, so apart from rounding each joint draw is picked once, only in a new
  // order.
  if (int rc = stageFactorList(m, stage, rng, factors); rc != QORDA_OK) return rc;
  const int n = sampleSize(m, stage);
  out.prob.assign(static_cast<std::size_t>(n), 1.0 / n);
  out.sets.assign(static_cast<std::size_t>(n), {});
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (const StageOutcomes& f : factors) {
    std::vector<int> perm(static_cast<std::size_t>(n));
    std::iota(perm.begin(), perm.end(), 0);
    std::shuffle(perm.begin(), perm.end(), rng);
    for (int k = 0; k < n; ++k) {
      const double u = (perm[static_cast<std::size_t>(k)] + unit(rng)) / n;
      std::size_t o = 0;
      // Walks the cumulative probabilities until they reach u. With probabilities 0.2, 0.5, 0.3
      // and u = 0.6, the sum 0.2 is too small and 0.7 is enough, so outcome 1 is taken. The test
      // on o + 1 stops at the last outcome when rounding leaves the total just below u.
      for (double c = f.prob[0]; o + 1 < f.prob.size() && c < u; c += f.prob[++o]) {}
      auto& set = out.sets[static_cast<std::size_t>(k)];
      set.insert(set.end(), f.sets[o].begin(), f.sets[o].end());
    }
  }
  return QORDA_OK;
}

// Every random variable set by exactly the distributions of its own stage, at least once.
int checkCoverage(const StocData& d) {
  // One flag per random variable. Several distributions may set the same variable without an
  // error; what fails is an index out of range or a stage other than the variable's own
  // (QORDA_ERR_STOC_DATA), and a variable that nothing sets (QORDA_ERR_STOC_UNBOUND).
  std::vector<char> bound(d.paramStage.size(), 0);
  auto mark = [&](int p, int stage) {
    // The range tests come before paramStage is read with p. Because a variable that passes is
    // known to exist, buildTree can later use the same indices on the scenario values without
    // testing them.
    if (p < 0 || p >= static_cast<int>(bound.size()) || d.paramStage[p] != stage) return false;
    bound[static_cast<std::size_t>(p)] = 1;
    return true;
  };
  for (const StocDist& x : d.dists) {
    if (!x.discrete) {
      if (!mark(x.param, x.stage)) return QORDA_ERR_STOC_DATA;
      continue;
    }
    for (const auto& ps : x.params)
      for (int p : ps)
        if (!mark(p, x.stage)) return QORDA_ERR_STOC_DATA;
  }
  for (char b : bound)
    if (!b) return QORDA_ERR_STOC_UNBOUND;
  return QORDA_OK;
}

// The list of row i (-1 the objective) with each random variable replaced by a constant
// at numbers.size() + its index.
std::vector<int> substituted(const Model& m, int i) {
  const int begin = i < 0 ? m.objBegin : m.rowBegin[static_cast<std::size_t>(i)];
  const int len = i < 0 ? m.objLength : m.rowLength[static_cast<std::size_t>(i)];
  // Works on a copy, so the model's list keeps its random variables and can be filled in again for
  // the next scenario. The replacement swaps words one for one, so the length stays that of the
  // original.
  std::vector<int> c(m.code.begin() + begin, m.code.begin() + begin + len);
  const int base = static_cast<int>(m.numbers.size());
  for (int ip = 0; ip < len; ++ip) {
    const int op = c[static_cast<std::size_t>(ip)];
    if (op == OP_POSD && ip + 2 < len) {
      // This walk must skip the same words as scanList; otherwise a triple's data could be read as
      // OP_PUSHRNDV and be changed.
      ip += 2 + 3 * std::max(c[static_cast<std::size_t>(ip + 2)], 0);
    } else if (hasOperand(op) && ip + 1 < len) {
      if (op == OP_PUSHRNDV) {
        c[static_cast<std::size_t>(ip)] = OP_PUSHNUM;
        // With 10 numbers in the model, random variable 3 becomes constant 13. The list is
        // therefore valid only with a number table made of m.numbers followed by one value for
        // each random variable in index order, as numbersWith builds it.
        c[static_cast<std::size_t>(ip + 1)] += base;
      }
      ++ip;
    }
  }
  return c;
}

}  // namespace

// Settles the stages by repeated passes over the rows. A column's declared stage is kept as it is,
// while a row's declared stage is only a lower bound. On return both lists are full length and
// free of negative entries; the upper bound is left to the caller.
void settleStages(const Model& m, std::vector<int>& vs, std::vector<int>& rs) {
  const StocData& d = m.stoc;
  const int nv = m.nVars, nc = m.nCons;
  vs = d.varStage;
  rs = d.conStage;
  vs.resize(static_cast<std::size_t>(nv), -1);
  rs.resize(static_cast<std::size_t>(nc), -1);
  // The lists are decoded once here, because the passes below read the contents of each row again
  // and again.
  std::vector<std::vector<int>> cols(static_cast<std::size_t>(nc)), params(static_cast<std::size_t>(nc));
  for (int i = 0; i < nc; ++i) {
    scanList(m.code.data() + m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)],
             cols[static_cast<std::size_t>(i)], params[static_cast<std::size_t>(i)]);
  }
  // The stage row i needs by what is known so far: its declared stage, its columns and its random
  // variables, whichever is highest. It stays -1 while none of them has a stage, and it can rise
  // from one pass to the next as vs does.
  auto content = [&](int i) {
    int s = rs[static_cast<std::size_t>(i)];
    for (int c : cols[static_cast<std::size_t>(i)])
      if (c >= 0 && c < nv) s = std::max(s, vs[static_cast<std::size_t>(c)]);
    for (int p : params[static_cast<std::size_t>(i)])
      if (p >= 0 && p < static_cast<int>(d.paramStage.size())) s = std::max(s, d.paramStage[static_cast<std::size_t>(p)]);
    return s;
  };
  // An unstaged column takes the highest stage of the rows it appears in, a row the
  // highest stage of what it holds. The estimates only grow, so the loop ends.
  const std::vector<int> declared = vs;
  // Stages travel through shared rows, one link for each pass. If unstaged column A shares a row
  // with a random variable of stage 1, A gets stage 1 in the first pass; an unstaged B that shares
  // another row with A gets it in the second. The pass that changes nothing ends the loop.
  for (bool changed = true; changed;) {
    changed = false;
    std::vector<int> best(static_cast<std::size_t>(nv), -1);
    for (int i = 0; i < nc; ++i) {
      const int s = content(i);
      for (int c : cols[static_cast<std::size_t>(i)])
        if (c >= 0 && c < nv) best[static_cast<std::size_t>(c)] = std::max(best[static_cast<std::size_t>(c)], s);
    }
    for (int c = 0; c < nv; ++c) {
      const auto k = static_cast<std::size_t>(c);
      // Only undeclared columns move. When a declared stage 0 column stands in a stage 2 row, the
      // row takes stage 2 and the column stays in stage 0, as a decision made before the outcome
      // is known.
      if (declared[k] < 0 && best[k] > vs[k]) {
        vs[k] = best[k];
        changed = true;
      }
    }
  }
  // What no row could place goes to stage 0. The objective is not scanned, so an unstaged column
  // that appears only there ends up in stage 0 too.
  for (int& s : vs) s = std::max(s, 0);
  for (int i = 0; i < nc; ++i) rs[static_cast<std::size_t>(i)] = std::max(content(i), 0);
}

// The loop counter is the output argument itself: on true it holds the first stage with too small
// a sample, on false it equals the number of stages. Distributions taken by their exact outcomes
// do not count, since they draw no sample.
bool sampledBelowTwo(const Model& m, int& stage) {
  const std::vector<StocDist> dists = treeDistributions(m);
  for (stage = 0; stage < m.stoc.stages; ++stage)
    if (hasParametric(dists, stage) && sampleSize(m, stage) < 2) return true;
  return false;
}

// Counts without building any outcomes, by the same rules as stageOutcomes: the joint sample
// counts once per stage and each discrete distribution multiplies. A sample of 4 beside a discrete
// distribution of 3 outcomes gives 12, and two such stages give 144.
std::int64_t scenarioCount(const Model& m) {
  const StocData& d = m.stoc;
  const std::vector<StocDist> dists = treeDistributions(m);
  std::int64_t n = 1;
  for (int s = 0; s < d.stages; ++s) {
    if (s == 0 && !hasRandom(d, 0)) continue;
    std::int64_t k = hasParametric(dists, s) ? sampleSize(m, s) : 1;
    for (const StocDist& x : dists)
      if (x.discrete && x.stage == s) k *= static_cast<std::int64_t>(x.prob.size());
    n *= k;
    // Stopping here keeps the product from growing through further stages. Above 2^40 the result
    // is the product so far rather than the full count, which is enough for comparing it with a
    // limit.
    if (n > (std::int64_t{1} << 40)) return n;
  }
  return n;
}

namespace {

// The scenarios of the tree when every stage with random variables is sampled.
std::int64_t sampledScenarioCount(const Model& m) {
  const StocData& d = m.stoc;
  std::int64_t n = 1;
  for (int s = 0; s < d.stages; ++s) {
    // A sampled stage has sampleSize outcomes however many factors it has: two discrete
    // distributions of 50 outcomes with sample size 2 count as 2 here and as 2500 in
    // scenarioCount.
    if (hasRandom(d, s)) n *= sampleSize(m, s);
    if (n > (std::int64_t{1} << 40)) return n;
  }
  return n;
}

// A negative limit switches the test off and a limit of 0 acts as 1. A tree with exactly as many
// scenarios as the limit is still taken whole.
bool overScenarioLimit(const Model& m) {
  const int limit = paramInt(m, kParMaxScenarios, 40000);
  return limit >= 0 && scenarioCount(m) > std::max(1, limit);
}

}  // namespace

// Makes the same choice between whole and sampled as buildTree, so it tells the size of the tree
// in advance. The sampled count may itself be over the limit, in which case buildTree refuses the
// model.
std::int64_t plannedScenarioCount(const Model& m) {
  return overScenarioLimit(m) ? sampledScenarioCount(m) : scenarioCount(m);
}

// The scenario tree: stages settled, every stage's outcomes, each scenario's
// probability and random values (kept in m.stoc).
int buildTree(Model& m, Layout& t, std::vector<int>& vs, std::vector<int>& rs) {
  StocData& d = m.stoc;
  if (d.stages < 1) return QORDA_ERR_STOC_DATA;
  if (int rc = checkCoverage(d); rc != QORDA_OK) return rc;
  if (int rc = checkCorrelations(d); rc != QORDA_OK) return rc;
  // Beyond the scenario limit (a negative limit: none) every stage is sampled instead.
  const bool sampled = overScenarioLimit(m);
  // Sampling every stage is the last resort. If that count is still too large, the build stops
  // here, before any outcome or per-scenario storage is made.
  if (sampled && sampledScenarioCount(m) > std::max(1, paramInt(m, kParMaxScenarios, 40000)))
    return QORDA_ERR_TOO_MANY_SCENARIOS;
  for (const StocDist& x : d.dists)
    if (x.stage < 0 || x.stage >= d.stages) return QORDA_ERR_STOC_DATA;
  settleStages(m, vs, rs);
  // Settled stages index the per-stage arrays of the layout, so they must be below d.stages.
  // settleStages has already raised negative ones to 0, which is why only the upper end is tested.
  for (int s : vs)
    if (s >= d.stages) return QORDA_ERR_STOC_DATA;
  for (int s : rs)
    if (s >= d.stages) return QORDA_ERR_STOC_DATA;

  // Outcomes of each stage and the tree's shape (scenarios in lexicographic order,
  // the outcomes of stage 0 outermost).
  t.stages = d.stages;
  // One generator serves the stages in order, so the draws of a stage depend on those before it. A
  // rebuild with the same data and seed repeats the tree, which lets scenarioModel and
  // deterministicEquivalentModel number the scenarios as the solve does.
  std::mt19937_64 rng(static_cast<std::uint64_t>(paramInt(m, kParSeed, 1031)));
  std::vector<StageOutcomes> outcomes(static_cast<std::size_t>(d.stages));
  t.branches.assign(static_cast<std::size_t>(d.stages), 1);
  for (int s = 0; s < d.stages; ++s) {
    auto& so = outcomes[static_cast<std::size_t>(s)];
    const int rc = sampled && hasRandom(d, s) ? sampledStageOutcomes(m, s, rng, so)
                                              : stageOutcomes(m, s, rng, so);
    if (rc != QORDA_OK) return rc;
    t.branches[static_cast<std::size_t>(s)] = static_cast<std::int64_t>(outcomes[static_cast<std::size_t>(s)].prob.size());
  }
  // nodes[s] counts the distinct nodes of stage s and after[s] the scenarios that follow from one
  // of them. Branches 1, 2, 3 give nodes 1, 2, 6 and after 6, 3, 1. The outcomes of stage 0 enter
  // neither: with 2 of them there are still 6 leaves but 12 scenarios, and the columns are shared
  // between the two halves.
  t.nodes.assign(static_cast<std::size_t>(d.stages), 1);
  t.after.assign(static_cast<std::size_t>(d.stages), 1);
  for (int s = 1; s < d.stages; ++s) t.nodes[static_cast<std::size_t>(s)] = t.nodes[static_cast<std::size_t>(s - 1)] * t.branches[static_cast<std::size_t>(s)];
  for (int s = d.stages - 2; s >= 0; --s) t.after[static_cast<std::size_t>(s)] = t.after[static_cast<std::size_t>(s + 1)] * t.branches[static_cast<std::size_t>(s + 1)];
  t.leaves = t.nodes.back();
  t.scenarios = t.leaves * t.branches[0];
  const std::int64_t nScen = t.scenarios;

  const std::size_t np = d.paramStage.size();
  d.scenProb.assign(static_cast<std::size_t>(nScen), 1.0);
  d.scenParam.assign(static_cast<std::size_t>(nScen), d.paramValue);
  for (std::int64_t j = 0; j < nScen; ++j) {
    auto& vals = d.scenParam[static_cast<std::size_t>(j)];
    vals.resize(np, 0.0);
    for (int s = 0; s < d.stages; ++s) {
      // Reads the scenario number as digits, one for each stage. With branches 1, 2, 3 scenario 4
      // has stage 1 outcome 4 / 3 = 1 and stage 2 outcome 4 % 3 = 1, which is indeed number 1 * 3
      // + 1. The column and row copies rely on this order.
      const std::int64_t pick = s == 0 ? j / t.leaves : (j % t.leaves) / t.after[static_cast<std::size_t>(s)];
      const auto o = static_cast<std::size_t>(pick % t.branches[static_cast<std::size_t>(s)]);
      const StageOutcomes& so = outcomes[static_cast<std::size_t>(s)];
      d.scenProb[static_cast<std::size_t>(j)] *= so.prob[o];
      // The values overwrite those copied from paramValue. When two factors of a stage set the
      // same variable, the later one in the factor order stays.
      for (const auto& [p, v] : so.sets[o]) vals[static_cast<std::size_t>(p)] = v;
    }
  }
  t.perScenario = perScenarioRows(m);

  return QORDA_OK;
}

void equivalentSets(const Model& m, const Layout& t, const std::vector<int>& vs, Model& de) {
  de.sets.clear();
  de.semiIndex.clear();
  de.semiLower.clear();
  de.semiUpper.clear();
  // A semicontinuous column's every copy is semicontinuous.
  for (std::size_t k = 0; k < m.semiIndex.size(); ++k) {
    const int c = m.semiIndex[k];
    const auto s = static_cast<std::size_t>(vs[static_cast<std::size_t>(c)]);
    for (std::int64_t n = 0; n < t.nodes[s]; ++n) {
      // n * after[s] is the first scenario that passes through node n. With after[s] = 3, node 1
      // stands for scenarios 3 to 5, and any of them would lead to the same copy of the column.
      de.semiIndex.push_back(t.column(vs, c, n * t.after[s]));
      de.semiLower.push_back(m.semiLower[k]);
      de.semiUpper.push_back(m.semiUpper[k]);
    }
  }
  // A set holds in every scenario over the copies the scenario uses; scenarios that
  // share those copies (members of earlier stages only) share the set.
  for (const SosSet& set : m.sets) {
    std::set<std::vector<int>> seen;
    for (std::int64_t j = 0; j < t.scenarios; ++j) {
      SosSet copy{set.type, set.card, {}};
      for (int c : set.members) copy.members.push_back(t.column(vs, c, j));
      // The insertion must come before the move, since it copies the member list that the move
      // empties. With 2 nodes in stage 1 and 6 scenarios, a set over stage 1 columns is kept twice
      // and one over stage 0 columns once.
      if (seen.insert(copy.members).second) de.sets.push_back(std::move(copy));
    }
  }
}

int equivalentColumns(const Model& m, Layout& t, const std::vector<int>& vs, Model& de) {
  const StocData& d = m.stoc;
  t.stageCols.assign(static_cast<std::size_t>(d.stages), {});
  t.localPos.assign(static_cast<std::size_t>(m.nVars), 0);
  for (int c = 0; c < m.nVars; ++c) {
    auto& list = t.stageCols[static_cast<std::size_t>(vs[static_cast<std::size_t>(c)])];
    t.localPos[static_cast<std::size_t>(c)] = static_cast<int>(list.size());
    list.push_back(c);
  }
  // The equivalent takes over the environment, parameters and callbacks, so its solve obeys the
  // settings made on the program. solveStochastic later replaces the progress callback with its
  // relay.
  de.env = m.env;
  de.self = m.self;
  de.params = m.params;
  de.cb = m.cb;
  // Columns are laid out by stage, then node, then position within the stage. With 2 columns in
  // stage 0 and 3 in stage 1 over 2 nodes, the offsets are 0 and 2 and the total is 8; the last
  // column of node 1 is 2 + 1 * 3 + 2 = 7.
  t.colOffset.assign(static_cast<std::size_t>(d.stages), 0);
  std::int64_t nCols = 0;
  for (int s = 0; s < d.stages; ++s) {
    t.colOffset[static_cast<std::size_t>(s)] = nCols;
    nCols += t.nodes[static_cast<std::size_t>(s)] * static_cast<std::int64_t>(t.stageCols[static_cast<std::size_t>(s)].size());
  }
  // Tested on the 64-bit count before anything is stored for the columns, so that the total also
  // fits the int it is narrowed to below.
  if (nCols > 100000000) return QORDA_ERR_TOO_MANY_SCENARIOS;
  // This nesting has to match the offsets computed above, and deterministicEquivalentModel lists
  // its column names in the same nesting. A change here must be made there too.
  for (int s = 0; s < d.stages; ++s) {
    for (std::int64_t n = 0; n < t.nodes[static_cast<std::size_t>(s)]; ++n) {
      for (int c : t.stageCols[static_cast<std::size_t>(s)]) {
        de.varType.push_back(m.varType[static_cast<std::size_t>(c)]);
        de.lower.push_back(m.lower[static_cast<std::size_t>(c)]);
        de.upper.push_back(m.upper[static_cast<std::size_t>(c)]);
      }
    }
  }
  de.nVars = static_cast<int>(nCols);
  de.start.assign(static_cast<std::size_t>(nCols), 0.0);
  de.startSet.assign(static_cast<std::size_t>(nCols), 0);
  return QORDA_OK;
}

namespace {

// The deterministic equivalent of the tree t as the linear model de (rows analyzed);
// QORDA_ERR_NOT_SUPPORTED when a row or the objective is not linear.
int buildEquivalent(Model& m, Layout& t, const std::vector<int>& vs, const std::vector<int>& rs,
                    Model& de) {
  StocData& d = m.stoc;
  const std::int64_t nScen = t.scenarios;
  if (int rc = equivalentColumns(m, t, vs, de); rc != QORDA_OK) return rc;
  const std::int64_t nCols = de.nVars;

  // Rows: row i of stage s once per node of stage s, with that node's outcomes.
  std::vector<double> numbers;
  auto partsFor = [&](int i, std::int64_t scen, RowParts& p) {
    numbers = m.numbers;
    const auto& vals = d.scenParam[static_cast<std::size_t>(scen)];
    numbers.insert(numbers.end(), vals.begin(), vals.end());
    const std::vector<int> code = substituted(m, i);
    p = RowParts{};
    if (int rc = analyzeList(code.data(), static_cast<int>(code.size()), numbers, m.nVars, p); rc != QORDA_OK) return rc;
    // This code is the callers' signal to build the nonlinear equivalent instead, so it is not a
    // final failure of the solve.
    if (!p.linear()) return static_cast<int>(QORDA_ERR_NOT_SUPPORTED);
    // The columns are renamed last, because analyzeList works with the model's own column numbers.
    // The same row then points to the copies this scenario uses.
    for (int& c : p.cols) c = t.column(vs, c, scen);
    return static_cast<int>(QORDA_OK);
  };
  t.rowOffset.assign(static_cast<std::size_t>(m.nCons), 0);
  for (int i = 0; i < m.nCons; ++i) {
    t.rowOffset[static_cast<std::size_t>(i)] = static_cast<std::int64_t>(de.rows.size());
    // Tested before the copies are made, so that a row with many nodes cannot first fill memory
    // and then be refused.
    if (static_cast<std::int64_t>(de.rows.size()) + t.copies(rs, i) > 100000000) return QORDA_ERR_TOO_MANY_SCENARIOS;
    for (std::int64_t n = 0; n < t.copies(rs, i); ++n) {
      RowParts p;
      if (int rc = partsFor(i, t.scenarioOf(rs, i, n), p); rc != QORDA_OK) {
        m.errorRow = i;
        return rc;
      }
      de.rows.push_back(std::move(p));
      de.rowType.push_back(m.rowType[static_cast<std::size_t>(i)]);
    }
  }
  de.nCons = static_cast<int>(de.rows.size());
  // Objective: the probability-weighted sum of every scenario's objective.
  std::vector<double> obj(static_cast<std::size_t>(nCols), 0.0);
  for (std::int64_t j = 0; j < nScen && m.objLength > 0; ++j) {
    RowParts p;
    if (int rc = partsFor(-1, j, p); rc != QORDA_OK) {
      m.errorRow = -1;
      return rc;
    }
    const double w = d.scenProb[static_cast<std::size_t>(j)];
    de.objective.constant += w * p.constant;
    for (std::size_t k = 0; k < p.cols.size(); ++k) obj[static_cast<std::size_t>(p.cols[k])] += w * p.coefs[k];
  }
  for (int c = 0; c < de.nVars; ++c) {
    if (obj[static_cast<std::size_t>(c)] != 0.0) {
      de.objective.cols.push_back(c);
      de.objective.coefs.push_back(obj[static_cast<std::size_t>(c)]);
    }
  }
  de.objSense = m.objSense;
  const RowOfScenario rowOf = [&t, &rs](int i, std::int64_t j) { return t.deRow(rs, i, j); };
  // The chance sets go in after the scenario rows, so the row numbers that rowOf gives are already
  // fixed. Their names are appended after the others for the same reason.
  if (int rc = addChanceSets(m, rowOf, nScen, de, t.chance); rc != QORDA_OK) return rc;
  de.loaded = true;
  d.deRows = de.nCons;
  d.deCols = de.nVars;
  return QORDA_OK;
}

}  // namespace

// Returns the analysed row in the model's own column numbers and accepts nonlinear ones, unlike
// rowPartsWith. The numbers must already hold the random values behind the model's constants.
int rowWithValues(const Model& m, int i, const std::vector<double>& numbers, RowParts& p) {
  const std::vector<int> code = substituted(m, i);
  p = RowParts{};
  return analyzeList(code.data(), static_cast<int>(code.size()), numbers, m.nVars, p);
}

namespace {

// The equivalent's solve shows its progress through the program's own handle.
struct ProgressRelay {
  Model* owner;
  const Model* equivalent;
};

// The figures are copied before the callback runs, so a callback that asks its own model for
// progress sees those of the equivalent. The callback's answer is handed back unchanged, which
// lets it stop the solve.
int relayProgress(KXmodel, int location, void* data) {
  const auto* r = static_cast<const ProgressRelay*>(data);
  r->owner->progress = r->equivalent->progress;
  return r->owner->cb.progress(r->owner->self, location, r->owner->cb.progressData);
}

}  // namespace

int solveStochastic(Model& m, int& status) {
  StocData& d = m.stoc;
  status = QORDA_STATUS_UNKNOWN2;
  // Cleared before the first possible return, so a failed attempt does not leave the flags of an
  // earlier solve standing.
  d.solved = d.haveWaitAndSee = d.haveMeanPolicy = false;
  Layout t;
  std::vector<int> vs, rs;
  if (int rc = buildTree(m, t, vs, rs); rc != QORDA_OK) return rc;
  Model de;
  int rc = buildEquivalent(m, t, vs, rs, de);
  const bool nonlinear = rc == QORDA_ERR_NOT_SUPPORTED;
  if (nonlinear) {
    // The linear attempt recorded the row that was not linear. That is no error once the nonlinear
    // form takes over, so the record is wiped before a real one may be set.
    m.errorRow = -1;
    rc = buildNonlinearEquivalent(m, t, vs, rs, de, true);
  }
  if (rc != QORDA_OK) return rc;
  equivalentSets(m, t, vs, de);
  const std::int64_t nScen = t.scenarios;
  if (!nonlinear && (rc = checkSolverNumbers(de)) != QORDA_OK) return rc;
  // Integer columns, sets or semicontinuous columns: a search, whose values are the
  // integer solution's.
  const bool integer = needsBranching(de);
  const int method = paramInt(m, kParMethod, 0);
  ProgressRelay relay{&m, &de};
  // The relay is installed only when the program has a callback, since relayProgress calls it
  // without a test. The relay lives on this stack frame, which outlasts the solve.
  if (m.cb.progress) {
    de.cb.progress = relayProgress;
    de.cb.progressData = &relay;
  }
  if (nonlinear)
    rc = solveNonlinearEquivalent(m, t, de, status);
  else
    rc = integer ? solveMip(de, status)
                 : solveLp(de, method >= 1 && method <= 3 ? method : QORDA_METHOD_AUTO, status);
  m.progress = de.progress;
  m.progress.status = status;
  // The last word of the solve: its final iteration count.
  SolveRun{&m, integer ? QORDA_LOC_MIP : QORDA_LOC_DUAL}.tick();
  d.status = status;
  d.bound = de.sol.mipStatus != QORDA_STATUS_UNKNOWN ? de.sol.mipBound : std::nan("");
  d.deInfo = nonlinearSizes(de, t.objectiveRows);
  // A merge keeps entries that are already present, so where both lists hold the same item the
  // value from nonlinearSizes stands.
  d.deInfo.merge(deteqSizes(de, t));
  // Limits and interrupts are not treated as failures: the best values found so far are still
  // split back per scenario. The function then returns QORDA_OK, and the caller learns of the
  // early stop from status.
  if (rc != QORDA_OK && rc != QORDA_ERR_ITERATION_LIMIT && rc != QORDA_ERR_TIME_LIMIT &&
      rc != QORDA_ERR_INTERRUPTED && rc != QORDA_ERR_STEP_LIMIT)
    return rc;
  const Solution& sol = de.sol;
  const bool values = integer ? sol.haveMip : sol.haveLp;
  if (integer && values && !nonlinear) solveFixedLp(de);
  const std::vector<double>& x = integer ? sol.mx : sol.x;
  const std::vector<double>& slack = integer ? sol.mslack : sol.slack;
  const std::vector<double>& y = integer ? sol.my : sol.y;
  const std::vector<double>& dj = integer ? sol.md : sol.d;
  d.objective = integer ? sol.mipObjective : sol.lpObjective;
  d.infeas = integer ? sol.mipPrimalInfeas : sol.lpInfeas;
  d.scenX.assign(static_cast<std::size_t>(nScen), {});
  d.scenSlack.assign(static_cast<std::size_t>(nScen), {});
  d.scenY.assign(static_cast<std::size_t>(nScen), {});
  d.scenD.assign(static_cast<std::size_t>(nScen), {});
  if (values) {
    // Node probabilities: the sum over the scenarios below the node.
    std::vector<std::vector<double>> nodeProb(static_cast<std::size_t>(d.stages));
    for (int s = 0; s < d.stages; ++s) {
      nodeProb[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(t.nodes[static_cast<std::size_t>(s)]), 0.0);
      // A node's probability is the weight its copies carry in the objective, and it is needed to
      // scale the duals back. Stage 0 has one node, which collects the probabilities of all
      // scenarios.
      for (std::int64_t j = 0; j < nScen; ++j) nodeProb[static_cast<std::size_t>(s)][static_cast<std::size_t>(t.node(s, j))] += d.scenProb[static_cast<std::size_t>(j)];
    }
    // Duals are passed on only when both vectors fit the equivalent; otherwise scenY and scenD
    // keep one empty list for each scenario while the primal values are still filled.
    const bool duals = y.size() == static_cast<std::size_t>(de.nCons) && dj.size() == static_cast<std::size_t>(de.nVars);
    for (std::int64_t j = 0; j < nScen; ++j) {
      auto& sx = d.scenX[static_cast<std::size_t>(j)];
      auto& sd = d.scenD[static_cast<std::size_t>(j)];
      for (int c = 0; c < m.nVars; ++c) {
        const int col = t.column(vs, c, j);
        sx.push_back(x[static_cast<std::size_t>(col)]);
        const int s = vs[static_cast<std::size_t>(c)];
        const double p = nodeProb[static_cast<std::size_t>(s)][static_cast<std::size_t>(t.node(s, j))];
        // The objective weighs each scenario by its probability, so a reduced cost carries its
        // node's weight. Dividing restores the scale of a single scenario: 0.5 at a node of
        // probability 0.25 becomes 2. A node of probability 0 gives 0 in place of a division by
        // zero.
        if (duals) sd.push_back(p > 0 ? dj[static_cast<std::size_t>(col)] / p : 0.0);
      }
      auto& ss = d.scenSlack[static_cast<std::size_t>(j)];
      auto& sy = d.scenY[static_cast<std::size_t>(j)];
      for (int i = 0; i < m.nCons; ++i) {
        const int s = rs[static_cast<std::size_t>(i)];
        const auto row = static_cast<std::size_t>(t.deRow(rs, i, j));
        ss.push_back(slack[row]);
        // A row copied for each scenario belongs to that scenario alone, so its dual is divided by
        // the scenario's own probability and not by that of the node.
        const double p = t.perScenario[static_cast<std::size_t>(i)]
                             ? d.scenProb[static_cast<std::size_t>(j)]
                             : nodeProb[static_cast<std::size_t>(s)][static_cast<std::size_t>(t.node(s, j))];
        if (duals) sy.push_back(p > 0 ? y[row] / p : 0.0);
      }
    }
  }
  chanceResults(m, t.chance, values ? x : std::vector<double>{}, values ? slack : std::vector<double>{});
  // The settled stages replace the declared ones. A later settleStages on this model finds no
  // unstaged columns and takes these as declared.
  d.varStage = vs;
  d.conStage = rs;
  d.solved = true;
  // The figures and the failing scenario come from scenarios solved alone, as linear or
  // integer programs without the sets: not for a model with sets.
  const bool alone = !hasSetsOrSemicontinuous(m);
  if (rc == QORDA_OK && alone && (status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_BASIC_OPT))
    computeStocFigures(m);
  // Reset first, so that a scenario found by an earlier solve does not remain when the search
  // below is skipped.
  d.failingScenario = kScenarioUnknown;
  if (rc == QORDA_OK && !nonlinear && alone &&
      (status == QORDA_STATUS_INFEASIBLE || status == QORDA_STATUS_UNBOUNDED || status == QORDA_STATUS_INFORUNB))
    d.failingScenario = failingScenario(m);
  return QORDA_OK;
}

namespace {

// Code of sum_k coef_k * x[col_k] + constant.
void emitParts(const RowParts& p, std::vector<int>& code, std::vector<double>& numbers) {
  auto number = [&](double v) {
    code.push_back(OP_PUSHNUM);
    code.push_back(static_cast<int>(numbers.size()));
    numbers.push_back(v);
  };
  bool first = true;
  for (std::size_t k = 0; k < p.cols.size(); ++k) {
    number(p.coefs[k]);
    code.push_back(OP_PUSHVAR);
    code.push_back(p.cols[k]);
    code.push_back(OP_MULTIPLY);
    // The list is postfix, so the sum is closed after every term but the first. 2 x0 + 3 x1 + 5
    // becomes 2, x0, times, 3, x1, times, plus, 5, plus, where each constant is an index into
    // numbers.
    if (!first) code.push_back(OP_PLUS);
    first = false;
  }
  // A zero constant is left out unless there are no terms. An empty row still pushes its constant,
  // even 0, because evaluating a list must leave one value.
  if (first || p.constant != 0.0) {
    number(p.constant);
    if (!first) code.push_back(OP_PLUS);
  }
}

// Unnamed entries, and those with an empty name, are numbered from 1: index 0 with letter C gives
// C1.
std::string baseName(const std::vector<std::string>& names, int k, char letter) {
  if (k < static_cast<int>(names.size()) && !names[static_cast<std::size_t>(k)].empty())
    return names[static_cast<std::size_t>(k)];
  return std::string(1, letter) + std::to_string(k + 1);
}

// A copy's name: the original's, "_SC" and the first scenario through its node (0-based,
// eight digits at least).
std::string nodeName(const std::string& base, std::int64_t scenario) {
  // Scenario 3 gives the ending _SC00000003. Numbers of more than eight digits are written in
  // full, so names of different nodes stay distinct.
  std::string digits = std::to_string(scenario);
  if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
  return base + "_SC" + digits;
}

int loadDerived(const Model& from, Model& target, int nCons, const std::vector<char>& varType,
                const std::vector<double>& lower, const std::vector<double>& upper,
                const std::vector<char>& rowType, const std::vector<int>& code,
                const std::vector<double>& numbers, int objBegin, int objLength,
                const std::vector<int>& rowBegin, const std::vector<int>& rowLength,
                std::vector<std::string>& rowNames, std::vector<std::string>& varNames) {
  const int nVars = static_cast<int>(varType.size());
  const int sense = from.objSense == -1 ? -1 : 1;
  const std::string types(rowType.begin(), rowType.end());
  const std::string vtypes(varType.begin(), varType.end());
  int rc = KXloadNLPCode(target.self, nCons, 1, nVars, static_cast<int>(numbers.size()), &sense,
                         types.data(), vtypes.data(), code.data(), static_cast<int>(code.size()),
                         nullptr, numbers.data(), nullptr, &objBegin, &objLength, rowBegin.data(),
                         rowLength.data(), lower.data(), upper.data());
  if (rc != QORDA_OK) return rc;
  // The name call takes writable character pointers, which is why the name lists are not const.
  // The pointers are valid only while those strings are left unchanged.
  std::vector<char*> rowPtr, colPtr;
  for (std::string& s : rowNames) rowPtr.push_back(s.data());
  for (std::string& s : varNames) colPtr.push_back(s.data());
  return KXloadNameData(target.self, from.title.empty() ? nullptr : from.title.c_str(),
                        from.objName.empty() ? nullptr : from.objName.c_str(), nullptr, nullptr,
                        nullptr, rowPtr.empty() ? nullptr : rowPtr.data(),
                        colPtr.empty() ? nullptr : colPtr.data());
}

// The equivalent's sets and semicontinuous columns, loaded as a caller would load them.
int loadDerivedSets(const Model& de, Model& target) {
  if (!de.semiIndex.empty()) {
    const int rc = KXloadSemiContData(target.self, static_cast<int>(de.semiIndex.size()),
                                      de.semiIndex.data(), de.semiLower.data(), de.semiUpper.data());
    if (rc != QORDA_OK) return rc;
  }
  if (de.sets.empty()) return QORDA_OK;
  std::string types;
  // begin has one entry more than there are sets, so the members of set k run from begin[k] up to
  // begin[k + 1]. Sets of 2 and 3 members give 0, 2, 5.
  std::vector<int> card, begin{0}, members;
  for (const SosSet& set : de.sets) {
    types.push_back(static_cast<char>(set.type));
    card.push_back(set.card);
    members.insert(members.end(), set.members.begin(), set.members.end());
    begin.push_back(static_cast<int>(members.size()));
  }
  return KXloadSETSData(target.self, static_cast<int>(de.sets.size()), types.data(), card.data(),
                        begin.data(), members.data());
}

}  // namespace

int deterministicEquivalentModel(const Model& m, Model& target) {
  Model work = m;  // the tree is rebuilt on a copy: the solve's results stay as they are
  Layout t;
  std::vector<int> vs, rs;
  if (int rc = buildTree(work, t, vs, rs); rc != QORDA_OK) return rc;
  Model de;
  int rc = buildEquivalent(work, t, vs, rs, de);
  // Rows that stay nonlinear: the equivalent is written with their lists.
  if (rc == QORDA_ERR_NOT_SUPPORTED) rc = buildNonlinearEquivalent(work, t, vs, rs, de, false);
  if (rc != QORDA_OK) return rc;
  equivalentSets(m, t, vs, de);
  // The nonlinear builder leaves finished lists in de, which are used as they are. After the
  // linear one they are empty, and the block below fills them from the analysed rows.
  std::vector<int> code = de.code, rowBegin = de.rowBegin, rowLength = de.rowLength;
  std::vector<double> numbers = de.numbers;
  int objBegin = de.objBegin, objLength = de.objLength;
  if (de.code.empty()) {  // linear: lists of the analysed rows
    emitParts(de.objective, code, numbers);
    objBegin = 0;
    objLength = static_cast<int>(code.size());
    for (const RowParts& p : de.rows) {
      rowBegin.push_back(static_cast<int>(code.size()));
      emitParts(p, code, numbers);
      rowLength.push_back(static_cast<int>(code.size()) - rowBegin.back());
    }
  }
  std::vector<std::string> varNames, rowNames;
  for (int s = 0; s < t.stages; ++s) {
    const auto k = static_cast<std::size_t>(s);
    for (std::int64_t n = 0; n < t.nodes[k]; ++n)
      for (int c : t.stageCols[k]) varNames.push_back(nodeName(baseName(m.varNames, c, 'C'), n * t.after[k]));
  }
  // Names follow the order in which buildEquivalent stored the rows: by original row, then by
  // copy. A different order would attach names to the wrong rows without any error.
  for (int i = 0; i < m.nCons; ++i) {
    for (std::int64_t n = 0; n < t.copies(rs, i); ++n)
      rowNames.push_back(nodeName(baseName(m.rowNames, i, 'R'), t.scenarioOf(rs, i, n)));
  }
  varNames.insert(varNames.end(), t.chance.columnNames.begin(), t.chance.columnNames.end());
  rowNames.insert(rowNames.end(), t.chance.rowNames.begin(), t.chance.rowNames.end());
  rc = loadDerived(m, target, de.nCons, de.varType, de.lower, de.upper, de.rowType, code, numbers,
                   objBegin, objLength, rowBegin, rowLength, rowNames, varNames);
  if (rc != QORDA_OK) return rc;
  return loadDerivedSets(de, target);
}

int scenarioModel(const Model& m, std::int64_t scenario, Model& target) {
  Model work = m;
  Layout t;
  std::vector<int> vs, rs;
  if (int rc = buildTree(work, t, vs, rs); rc != QORDA_OK) return rc;
  // The number of scenarios is known only after the tree is built, so the index is checked here.
  // It counts from 0.
  if (scenario < 0 || scenario >= t.scenarios) return QORDA_ERR_BAD_INDEX;
  // The model's own lists with the scenario's random values as numbers.
  std::vector<double> numbers = m.numbers;
  const auto& vals = work.stoc.scenParam[static_cast<std::size_t>(scenario)];
  numbers.insert(numbers.end(), vals.begin(), vals.end());
  // The objective's list comes first, from position 0, and the rows follow it. All of them share
  // the one number table that holds this scenario's values.
  std::vector<int> code = substituted(m, -1), rowBegin, rowLength;
  const int objLength = static_cast<int>(code.size());
  for (int i = 0; i < m.nCons; ++i) {
    const std::vector<int> row = substituted(m, i);
    rowBegin.push_back(static_cast<int>(code.size()));
    rowLength.push_back(static_cast<int>(row.size()));
    code.insert(code.end(), row.begin(), row.end());
  }
  std::vector<std::string> varNames, rowNames;
  for (int c = 0; c < m.nVars; ++c) varNames.push_back(baseName(m.varNames, c, 'C'));
  for (int i = 0; i < m.nCons; ++i) rowNames.push_back(baseName(m.rowNames, i, 'R'));
  const int rc = loadDerived(m, target, m.nCons, m.varType, m.lower, m.upper, m.rowType, code,
                             numbers, 0, objLength, rowBegin, rowLength, rowNames, varNames);
  // The columns keep their original numbers in a single scenario, so the model's own sets and
  // semicontinuous columns can be loaded without renaming.
  return rc != QORDA_OK ? rc : loadDerivedSets(m, target);
}

int stageFactors(const Model& m, std::vector<std::vector<StageOutcomes>>& factors) {
  const StocData& d = m.stoc;
  if (d.stages < 1) return QORDA_ERR_STOC_DATA;
  if (int rc = checkCoverage(d); rc != QORDA_OK) return rc;
  // Stricter than buildTree: a distribution in stage 0 is refused here, so factors[0] stays empty.
  for (const StocDist& x : d.dists)
    if (x.stage < 1 || x.stage >= d.stages) return QORDA_ERR_STOC_DATA;
  std::mt19937_64 rng(static_cast<std::uint64_t>(paramInt(m, kParSeed, 1031)));
  factors.assign(static_cast<std::size_t>(d.stages), {});
  // The factors are handed out separately, not multiplied, so no scenario limit applies. With the
  // same seed and no draws in stage 0, the samples match those of a tree that buildTree takes
  // whole.
  for (int s = 1; s < d.stages; ++s)
    if (int rc = stageFactorList(m, s, rng, factors[static_cast<std::size_t>(s)]); rc != QORDA_OK) return rc;
  return QORDA_OK;
}

std::vector<int> rowRandomVariables(const Model& m, int row) {
  const int begin = row < 0 ? m.objBegin : m.rowBegin[static_cast<std::size_t>(row)];
  const int len = row < 0 ? m.objLength : m.rowLength[static_cast<std::size_t>(row)];
  std::vector<int> cols, params;
  scanList(m.code.data() + begin, len, cols, params);
  // scanList reports each occurrence, so the list is sorted before unique, which removes only
  // neighbouring duplicates. The caller gets each variable once, in ascending order; a negative
  // row asks for the objective.
  std::sort(params.begin(), params.end());
  params.erase(std::unique(params.begin(), params.end()), params.end());
  return params;
}

// The random values go behind the model's constants, in index order, because that is where the
// lists from substituted look for them.
std::vector<double> numbersWith(const Model& m, const std::vector<double>& params) {
  std::vector<double> numbers = m.numbers;
  numbers.insert(numbers.end(), params.begin(), params.end());
  return numbers;
}

// For callers that need linear rows: out is filled even when the row proves nonlinear, and only
// the return code tells the two cases apart. The columns are the model's own, not those of a tree
// node.
int rowPartsWith(const Model& m, int row, const std::vector<double>& numbers, RowParts& out) {
  const std::vector<int> code = substituted(m, row);
  out = RowParts{};
  if (int rc = analyzeList(code.data(), static_cast<int>(code.size()), numbers, m.nVars, out); rc != QORDA_OK)
    return rc;
  return out.linear() ? QORDA_OK : QORDA_ERR_NOT_SUPPORTED;
}

}  // namespace qorda
