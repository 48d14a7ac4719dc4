// The deterministic equivalent of a stochastic program whose rows or objective stay
// nonlinear once the random values are put in. Every row's instruction list is copied
// once per node of its stage, with its columns mapped to the node's copies and its
// random variables turned into numbers holding the node's values; the objective is the
// probability-weighted sum of each scenario's copy of the objective list (for the solve,
// a nonlinear one is one row per scenario bounding a column of its own). Chance sets
// relax their member rows' copies by big Ms taken from the interval range of each
// copy's list over the columns' bounds (list_range.cpp). The
// equivalent is then solved as a deterministic nonlinear model is (linearized first when
// its nonlinear parts allow, else by the interior-point path and, with integers, branch
// and bound over it), so a nonconvex equivalent gives a local optimum only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "list_range.h"
#include "nlp.h"
#include "opcodes.h"
#include "stoc.h"

namespace qorda {

namespace {

constexpr int kParLinearize = 2514;
constexpr int kParMethod = 6605;  // the stochastic solve method; 7 the global strategy
constexpr int kMethodGlobal = 7;

// The lists of the equivalent under construction; each scenario's random values are
// appended to the numbers once, when a list first needs them.
struct Lists {
  std::vector<int> code;
  std::vector<double> numbers;
  std::vector<int> paramBase;  // per scenario, -1 until its values are appended
};

int scenarioBase(const StocData& d, std::int64_t scen, Lists& out) {
  int& base = out.paramBase[static_cast<std::size_t>(scen)];
  if (base < 0) {
    const auto& vals = d.scenParam[static_cast<std::size_t>(scen)];
    base = static_cast<int>(out.numbers.size());
    out.numbers.insert(out.numbers.end(), vals.begin(), vals.end());
  }
  return base;
}

// Appends m's list [begin, begin + length) for scenario scen: columns to the copies of
// the scenario's nodes, random variables to its values.
int appendList(const Model& m, int begin, int length, const Layout& t, const std::vector<int>& vs,
               std::int64_t scen, Lists& out) {
  const int* code = m.code.data() + begin;
  const int nParams = static_cast<int>(m.stoc.paramStage.size());
  auto column = [&](int c, int& mapped) {
    if (c < 0 || c >= m.nVars) return false;
    mapped = t.column(vs, c, scen);
    return true;
  };
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_POSD) {
      if (ip + 2 >= length) return QORDA_ERR_BAD_INSTRUCTION;
      const int n = code[ip + 2];
      if (n < 0 || ip + 2 + 3LL * n >= length) return QORDA_ERR_BAD_INSTRUCTION;
      out.code.insert(out.code.end(), code + ip, code + ip + 3 + 3 * n);
      const std::size_t at = out.code.size() - 3 * static_cast<std::size_t>(n);
      for (int k = 0; k < n; ++k)
        if (!column(code[ip + 3 + 3 * k], out.code[at + 3 * static_cast<std::size_t>(k)]))
          return QORDA_ERR_BAD_INSTRUCTION;
      ip += 2 + 3 * n;
      continue;
    }
    out.code.push_back(op);
    if (!takesOperand(op)) continue;
    if (ip + 1 >= length) return QORDA_ERR_BAD_INSTRUCTION;
    int arg = code[++ip];
    if (op == OP_PUSHVAR && !column(arg, arg)) return QORDA_ERR_BAD_INSTRUCTION;
    if (op == OP_PUSHRNDV) {
      if (arg < 0 || arg >= nParams) return QORDA_ERR_BAD_INSTRUCTION;
      out.code.back() = OP_PUSHNUM;
      arg += scenarioBase(m.stoc, scen, out);
    }
    out.code.push_back(arg);
  }
  return QORDA_OK;
}

void pushNumber(double v, Lists& out) {
  out.code.push_back(OP_PUSHNUM);
  out.code.push_back(static_cast<int>(out.numbers.size()));
  out.numbers.push_back(v);
}

// The objective: the sum over the scenarios of probability times the scenario's copy.
int appendObjective(const Model& m, const Layout& t, const std::vector<int>& vs, Lists& out) {
  const StocData& d = m.stoc;
  bool first = true;
  for (std::int64_t j = 0; j < t.scenarios && m.objLength > 0; ++j) {
    const double p = d.scenProb[static_cast<std::size_t>(j)];
    if (p == 0.0) continue;
    if (int rc = appendList(m, m.objBegin, m.objLength, t, vs, j, out); rc != QORDA_OK) return rc;
    if (p != 1.0) {
      pushNumber(p, out);
      out.code.push_back(OP_MULTIPLY);
    }
    if (!first) out.code.push_back(OP_PLUS);
    first = false;
  }
  if (first) pushNumber(0.0, out);
  return QORDA_OK;
}

// True when the first scenario's copy of the objective is not linear.
bool nonlinearObjective(const Model& m, const Layout& t, const std::vector<int>& vs, int nVars,
                        Lists scratch) {
  if (m.objLength <= 0 || t.scenarios < 1) return false;
  scratch.code.clear();
  RowParts parts;
  return appendList(m, m.objBegin, m.objLength, t, vs, 0, scratch) == QORDA_OK &&
         analyzeList(scratch.code.data(), static_cast<int>(scratch.code.size()), scratch.numbers,
                     nVars, parts) == QORDA_OK &&
         !parts.linear();
}

// The objective as rows: scenario j's copy bounds a new free column z_j from the side
// the objective pushes it (z_j <= copy when maximizing), and the objective is the sum
// of probability times z_j. At an optimum every z_j equals its copy, since each
// probability is positive; each row holds one scenario's columns only, so the second
// derivatives stay as sparse as the tree.
int appendObjectiveRows(const Model& m, const Layout& t, const std::vector<int>& vs,
                        Lists& out, Model& de, std::vector<double>& weights) {
  const StocData& d = m.stoc;
  const char type = m.objSense == -1 ? 'G' : 'L';
  for (std::int64_t j = 0; j < t.scenarios; ++j) {
    const double p = d.scenProb[static_cast<std::size_t>(j)];
    if (p == 0.0) continue;
    const int begin = static_cast<int>(out.code.size());
    if (int rc = appendList(m, m.objBegin, m.objLength, t, vs, j, out); rc != QORDA_OK) return rc;
    out.code.insert(out.code.end(), {OP_PUSHVAR, de.nVars, OP_MINUS});
    de.rowBegin.push_back(begin);
    de.rowLength.push_back(static_cast<int>(out.code.size()) - begin);
    de.rowType.push_back(type);
    de.varType.push_back('C');
    de.lower.push_back(-kInf);
    de.upper.push_back(kInf);
    de.start.push_back(0.0);
    de.startSet.push_back(0);
    ++de.nVars;
    weights.push_back(p);
  }
  return QORDA_OK;
}

// Each copy starts where the model's column starts.
void copyStarts(const Model& m, const Layout& t, const std::vector<int>& vs, Model& de) {
  for (int c = 0; c < m.nVars; ++c) {
    const auto k = static_cast<std::size_t>(c);
    if (k >= m.startSet.size() || k >= m.start.size() || !m.startSet[k]) continue;
    const auto s = static_cast<std::size_t>(vs[k]);
    for (std::int64_t n = 0; n < t.nodes[s]; ++n) {
      const auto col = static_cast<std::size_t>(t.column(vs, c, n * t.after[s]));
      de.start[col] = m.start[k];
      de.startSet[col] = 1;
    }
  }
}

// The model's row that row r of the equivalent copies (-1 none): a tree row, or a row
// the chance sets added.
int originalRow(const Layout& t, int r) {
  const ChanceLayout& c = t.chance;
  if (r >= c.firstExtraRow && static_cast<std::size_t>(r - c.firstExtraRow) < c.rowOrigins.size())
    return c.rowOrigins[static_cast<std::size_t>(r - c.firstExtraRow)];
  const auto it = std::upper_bound(t.rowOffset.begin(), t.rowOffset.end(), static_cast<std::int64_t>(r));
  return static_cast<int>(it - t.rowOffset.begin()) - 1;
}

// Every row of the model once per copy: per node of its stage, or per scenario for the
// rows the scenarios do not share (chance-set members, rows with random values of
// stage 0).
int appendRows(const Model& m, Layout& t, const std::vector<int>& vs, const std::vector<int>& rs,
               Lists& lists, Model& de) {
  t.rowOffset.assign(static_cast<std::size_t>(m.nCons), 0);
  for (int i = 0; i < m.nCons; ++i) {
    const auto k = static_cast<std::size_t>(i);
    t.rowOffset[k] = static_cast<std::int64_t>(de.rowBegin.size());
    if (t.rowOffset[k] + t.copies(rs, i) > 100000000) return QORDA_ERR_TOO_MANY_SCENARIOS;
    for (std::int64_t n = 0; n < t.copies(rs, i); ++n) {
      const int begin = static_cast<int>(lists.code.size());
      if (int rc = appendList(m, m.rowBegin[k], m.rowLength[k], t, vs, t.scenarioOf(rs, i, n), lists);
          rc != QORDA_OK)
        return rc;
      if (lists.code.size() > static_cast<std::size_t>(INT32_MAX)) return QORDA_ERR_TOO_MANY_SCENARIOS;
      de.rowBegin.push_back(begin);
      de.rowLength.push_back(static_cast<int>(lists.code.size()) - begin);
      de.rowType.push_back(m.rowType[k]);
    }
  }
  de.nCons = static_cast<int>(de.rowBegin.size());
  return QORDA_OK;
}

// sum_k coef_k x_k + constant after the list just written, joined to it when `after`.
void appendTerms(const RowParts& p, bool after, Lists& out) {
  bool first = !after;
  for (std::size_t k = 0; k < p.cols.size(); ++k) {
    pushNumber(p.coefs[k], out);
    out.code.insert(out.code.end(), {OP_PUSHVAR, p.cols[k], OP_MULTIPLY});
    if (!first) out.code.push_back(OP_PLUS);
    first = false;
  }
  if (first || p.constant != 0.0) {
    pushNumber(p.constant, out);
    if (!first) out.code.push_back(OP_PLUS);
  }
}

void copyList(int begin, int length, Lists& out) {
  const std::vector<int> piece(out.code.begin() + begin, out.code.begin() + begin + length);
  out.code.insert(out.code.end(), piece.begin(), piece.end());
}

// The chance sets' indicators and relaxations, each member row's big M from the range
// of its list over the equivalent's box; a row whose range has no finite end on the
// side its type bounds cannot be relaxed (QORDA_ERR_CHANCE_UNBOUNDED).
int chanceSetEdits(Model& m, Layout& t, const std::vector<int>& rs, const Lists& lists, Model& de,
                   ChanceEdits& edits) {
  // The rows' constants size the violation below which a copy counts as holding.
  de.rows.assign(static_cast<std::size_t>(de.nCons), RowParts{});
  for (std::size_t r = 0; r < de.rows.size() && !m.stoc.chance.empty(); ++r) {
    const int rc = analyzeList(lists.code.data() + de.rowBegin[r], de.rowLength[r], lists.numbers,
                               de.nVars, de.rows[r]);
    if (rc != QORDA_OK) return rc;
  }
  const ChanceExtreme extreme = [&lists, &de](std::int64_t r, int sign, double& v) {
    const auto k = static_cast<std::size_t>(r);
    double lo = 0.0, hi = 0.0;
    if (!listRange(lists.code.data() + de.rowBegin[k], de.rowLength[k], lists.numbers, de.lower,
                   de.upper, lo, hi))
      return false;
    v = sign > 0 ? hi : -lo;
    return std::isfinite(v);
  };
  const RowOfScenario rowOf = [&t, &rs](int i, std::int64_t j) { return t.deRow(rs, i, j); };
  return chanceEdits(m, rowOf, t.scenarios, de, extreme, t.chance, edits);
}

// The edits written into the lists: new rows after the tree's, terms appended to the
// rows they relax (each such row's list written anew at the end).
void applyChanceEdits(const ChanceEdits& edits, Lists& lists, Model& de) {
  const std::vector<int> begin = de.rowBegin, length = de.rowLength;  // the rows as built
  for (const ChanceEdits::Row& e : edits.rows) {
    const int at = static_cast<int>(lists.code.size());
    const auto source = static_cast<std::size_t>(e.source);
    if (e.source >= 0) copyList(begin[source], length[source], lists);
    appendTerms(e.terms, e.source >= 0, lists);
    de.rowBegin.push_back(at);
    de.rowLength.push_back(static_cast<int>(lists.code.size()) - at);
    de.rowType.push_back(e.type);
  }
  for (const auto& [r, terms] : edits.terms) {
    if (terms.cols.empty() && terms.constant == 0.0) continue;
    const int at = static_cast<int>(lists.code.size());
    copyList(begin[r], length[r], lists);
    appendTerms(terms, true, lists);
    de.rowBegin[r] = at;
    de.rowLength[r] = static_cast<int>(lists.code.size()) - at;
  }
  for (const auto& [r, type] : edits.types) de.rowType[r] = type;
  de.nCons = static_cast<int>(de.rowBegin.size());
}

}  // namespace

int buildNonlinearEquivalent(Model& m, Layout& t, const std::vector<int>& vs,
                             const std::vector<int>& rs, Model& de, bool objectiveRows) {
  de = Model{};
  t.objectiveRows = 0;
  if (int rc = equivalentColumns(m, t, vs, de); rc != QORDA_OK) return rc;
  copyStarts(m, t, vs, de);
  Lists lists;
  lists.numbers = m.numbers;
  lists.paramBase.assign(static_cast<std::size_t>(t.scenarios), -1);
  if (int rc = appendRows(m, t, vs, rs, lists, de); rc != QORDA_OK) return rc;
  ChanceEdits edits;
  if (int rc = chanceSetEdits(m, t, rs, lists, de, edits); rc != QORDA_OK) return rc;
  applyChanceEdits(edits, lists, de);
  de.objBegin = static_cast<int>(lists.code.size());
  if (objectiveRows && nonlinearObjective(m, t, vs, de.nVars, lists)) {
    const int first = de.nVars;
    std::vector<double> weights;
    if (int rc = appendObjectiveRows(m, t, vs, lists, de, weights); rc != QORDA_OK) return rc;
    de.objBegin = static_cast<int>(lists.code.size());
    for (std::size_t k = 0; k < weights.size(); ++k) {
      pushNumber(weights[k], lists);
      lists.code.insert(lists.code.end(), {OP_PUSHVAR, first + static_cast<int>(k), OP_MULTIPLY});
      if (k > 0) lists.code.push_back(OP_PLUS);
    }
    if (weights.empty()) pushNumber(0.0, lists);
    t.objectiveRows = static_cast<int>(weights.size());
  } else if (int rc = appendObjective(m, t, vs, lists); rc != QORDA_OK) {
    return rc;
  }
  appendTerms(edits.objective, true, lists);  // the sets' weights
  if (lists.code.size() > static_cast<std::size_t>(INT32_MAX) ||
      lists.numbers.size() > static_cast<std::size_t>(INT32_MAX))
    return QORDA_ERR_TOO_MANY_SCENARIOS;
  de.objLength = static_cast<int>(lists.code.size()) - de.objBegin;
  de.nCons = static_cast<int>(de.rowBegin.size());
  de.code = std::move(lists.code);
  de.numbers = std::move(lists.numbers);
  de.objSense = m.objSense;
  if (int rc = analyzeModel(de, {}); rc != QORDA_OK) return rc;
  de.loaded = true;
  return QORDA_OK;
}

std::map<int, double> nonlinearSizes(const Model& de, int objectiveRows) {
  std::vector<char> general(static_cast<std::size_t>(de.nVars), 0), quadratic(general), inObjective(general);
  const int treeRows = de.nCons - objectiveRows;
  double rows = 0, quadTerms = 0, rowNonzeros = 0;
  bool objectiveNonlinear = !de.objective.linear();
  auto mark = [&](const RowParts& r, bool objective) {
    for (int c : r.nlCols) {
      general[static_cast<std::size_t>(c)] = 1;
      if (objective) inObjective[static_cast<std::size_t>(c)] = 1;
    }
    for (const QTerm& q : r.quad) quadratic[static_cast<std::size_t>(q.a)] = quadratic[static_cast<std::size_t>(q.b)] = 1;
    quadTerms += static_cast<double>(r.quad.size());
  };
  for (int i = 0; i < de.nCons; ++i) {
    const RowParts& r = de.rows[static_cast<std::size_t>(i)];
    if (r.linear()) continue;
    mark(r, i >= treeRows);
    if (i >= treeRows) {
      objectiveNonlinear = true;
      continue;
    }
    rows += 1;
    rowNonzeros += static_cast<double>(r.nlCols.size());
  }
  mark(de.objective, true);
  double cols = 0, quadOnly = 0, objectiveNonzeros = 0;
  for (std::size_t c = 0; c < general.size(); ++c) {
    cols += general[c];
    quadOnly += quadratic[c] && !general[c] ? 1 : 0;
    objectiveNonzeros += inObjective[c];
  }
  return {{13252, rows},
          {13293, objectiveNonlinear ? 1.0 : 0.0},
          {13256, cols},
          {13292, quadOnly},
          {13263, quadTerms},
          {13264, rowNonzeros},
          {13265, objectiveNonzeros}};
}

int solveNonlinearEquivalent(Model& m, const Layout& t, Model& de, int& status) {
  m.stoc.deRows = de.nCons - t.objectiveRows;
  m.stoc.deCols = de.nVars - t.objectiveRows;
  // The equivalent is linearized at the library's choice: the core model's setting
  // speaks of the core model, whose random variables keep it from being linearized.
  ParamMap saved = de.params;
  de.params.erase(kParLinearize);
  linearizeOnLoad(de);
  de.params = std::move(saved);
  KXmodelRec rec{std::move(de)};
  const bool global = paramInt(m, kParMethod, 0) == kMethodGlobal;
  const int rc = global ? KXsolveGOP(&rec, &status) : KXoptimizeQP(&rec, &status);
  de = std::move(rec.m);
  const int treeRows = de.nCons - t.objectiveRows;
  m.errorRow = de.errorRow < 0 || de.errorRow >= treeRows ? -1 : originalRow(t, de.errorRow);
  const bool stopped = rc != QORDA_OK && rc != QORDA_ERR_ITERATION_LIMIT &&
                       rc != QORDA_ERR_TIME_LIMIT && rc != QORDA_ERR_INTERRUPTED &&
                       rc != QORDA_ERR_STEP_LIMIT;
  if (!stopped && de.sol.haveMip && !de.sol.haveMipDuals) solveFixedNlp(de);
  return rc;
}

}  // namespace qorda
