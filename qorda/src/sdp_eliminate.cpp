// Equality rows of several columns solved for one column each and substituted out of the
// semidefinite solver's problem. An equality row is two opposed entries of the diagonal
// block, so a model with one has no interior point in that form: the solver then stalls
// short of its optimum (a bordered portfolio's budget and border rows left its gap at
// 3e-7 of the objective however tight the tolerance asked). Solved for a column, the row
// leaves the problem and the column becomes an affine form of the variables left.
//
// A row is solved for a column that no earlier solved row holds: the rows' duals are
// then settled from the Lagrangian last to first, each from its own column's reduced
// cost less that column's bound multipliers (sdp_answer.cpp).
#include "sdp_eliminate.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace qorda {
namespace {

using Sum = long double;

// An affine form over the variables: constant + sum terms[var] * x_var.
struct Form {
  Sum constant = 0;
  std::map<int, Sum> terms;
};

// A pivot's coefficient below this share of the row's largest is not solved for: its
// expression's coefficients would be that many times the row's.
constexpr double kPivotShare = 1e-6;

// The value form of each diagonal place (1-based): X_ii = sum F_k x_k - F_0.
std::vector<Form> placeForms(const SdpBlock& b) {
  std::vector<Form> forms(static_cast<size_t>(b.size) + 1);
  for (const SdpEntry& e : b.entries) {
    Form& f = forms[static_cast<size_t>(e.i)];
    if (e.var == 0) f.constant -= e.value;
    else f.terms[e.var] += e.value;
  }
  return forms;
}

// f with each variable that has an expression replaced by it.
Form substituted(const Form& f, const std::map<int, Form>& expr) {
  Form out;
  out.constant = f.constant;
  for (const auto& [v, c] : f.terms) {
    const auto it = expr.find(v);
    if (it == expr.end()) {
      out.terms[v] += c;
      continue;
    }
    out.constant += c * it->second.constant;
    for (const auto& [u, d] : it->second.terms) out.terms[u] += c * d;
  }
  std::erase_if(out.terms, [](const auto& t) { return t.second == 0; });
  return out;
}

// What the choice of a row's column needs to know of the model's columns.
struct Columns {
  std::vector<int> colOf;      // per variable (1-based): its column, -1 for none
  std::vector<char> quad;      // per column: in a quadratic term of the model
  std::vector<char> bounded;   // per column: has a bound entry in the diagonal block
  std::vector<char> touched;   // per column: held by a row solved for already
};

Columns columnsOf(const Model& m, const SdpProblem& p, const SdpLayout& L) {
  Columns c;
  c.colOf.assign(static_cast<size_t>(p.nVars) + 1, -1);
  for (int j = 0; j < m.nVars; ++j)
    if (L.var[j] > 0) c.colOf[L.var[j]] = j;
  c.quad.assign(m.nVars, 0);
  auto mark = [&](const RowParts& r) {
    for (const QTerm& q : r.quad) c.quad[q.a] = c.quad[q.b] = 1;
  };
  mark(m.objective);
  for (int i = 0; i < m.nCons; ++i) mark(m.rows[i]);
  c.bounded.assign(m.nVars, 0);
  for (const LpEntry& e : L.lp)
    if (!e.row) c.bounded[e.index] = 1;
  c.touched.assign(m.nVars, 0);
  return c;
}

// The variable the row's form is solved for: a column's, free of bounds where one
// serves, of the largest coefficient; 0 when none may be.
int pivotOf(const Form& f, const Columns& c) {
  Sum largest = 0;
  for (const auto& t : f.terms) largest = std::max(largest, std::fabs(t.second));
  int best = 0;
  bool bestFree = false;
  Sum bestSize = 0;
  for (const auto& [v, a] : f.terms) {
    const int j = c.colOf[v];
    if (j < 0 || c.quad[j] || c.touched[j] || std::fabs(a) < kPivotShare * largest) continue;
    const bool free = !c.bounded[j];
    if (best == 0 || (free && !bestFree) || (free == bestFree && std::fabs(a) > bestSize)) {
      best = v;
      bestFree = free;
      bestSize = std::fabs(a);
    }
  }
  return best;
}

// One equality row chosen: its places in the diagonal block and its column's form.
struct Solved {
  int row, col, var, plus, minus;
  Form expr;
};

// The equality rows solved for a column each, in the block's order.
std::vector<Solved> chooseRows(const Model& m, const SdpProblem& p, const SdpLayout& L) {
  std::vector<Solved> solved;
  std::map<int, std::pair<int, int>> pairs;  // model row: its 'G' and 'L' places
  for (size_t e = 0; e < L.lp.size(); ++e) {
    const LpEntry& x = L.lp[e];
    if (!x.row || m.rowType[x.index] != 'E') continue;
    auto& pr = pairs.try_emplace(x.index, 0, 0).first->second;
    (x.side > 0 ? pr.first : pr.second) = static_cast<int>(e) + 1;
  }
  const std::vector<Form> forms = placeForms(p.blocks[0]);
  Columns c = columnsOf(m, p, L);
  std::map<int, Form> expr;
  for (const auto& [row, places] : pairs) {
    if (places.first == 0 || places.second == 0) continue;
    const Form f = substituted(forms[static_cast<size_t>(places.first)], expr);
    if (f.terms.size() < 2) continue;
    const int v = pivotOf(f, c);
    if (v == 0) continue;
    const Sum a = f.terms.at(v);
    Form x;  // x_v = -(constant + sum of the others) / a
    x.constant = -f.constant / a;
    for (const auto& [u, d] : f.terms)
      if (u != v) x.terms[u] = -d / a;
    for (int j : m.rows[row].cols) c.touched[j] = 1;
    expr[v] = x;
    solved.push_back({row, c.colOf[v], v, places.first, places.second, std::move(x)});
  }
  return solved;
}

// The block with each solved variable's entries replaced by its form, and the places
// gone (0-based flags; none for other blocks) left out, the rest renumbered.
void substituteBlock(SdpBlock& b, const std::map<int, const Form*>& expr,
                     const std::vector<char>* gone) {
  std::vector<int> place(static_cast<size_t>(b.size) + 1, 0);
  int kept = 0;
  for (int i = 1; i <= b.size; ++i)
    place[i] = gone && (*gone)[i - 1] ? 0 : ++kept;
  std::vector<SdpEntry> out;
  for (const SdpEntry& e : b.entries) {
    const int i = place[e.i], j = place[e.j];
    if (i == 0 || j == 0) continue;
    const auto it = expr.find(e.var);
    if (it == expr.end()) {
      out.push_back({e.var, i, j, e.value});
      continue;
    }
    const Form& x = *it->second;  // value * x_v: its constant moves to F_0 with sign -
    out.push_back({0, i, j, static_cast<double>(-e.value * x.constant)});
    for (const auto& [u, c] : x.terms) out.push_back({u, i, j, static_cast<double>(e.value * c)});
  }
  b.entries = std::move(out);
  b.size = kept;
  mergeEntries(b);
  std::erase_if(b.entries, [](const SdpEntry& e) { return e.value == 0.0; });
}

// Whether every variable but the solved ones is in some block.
bool allPlaced(const SdpProblem& p, const std::map<int, const Form*>& expr) {
  std::vector<char> seen(static_cast<size_t>(p.nVars) + 1, 0);
  for (const SdpBlock& b : p.blocks)
    for (const SdpEntry& e : b.entries) seen[e.var] = 1;
  for (int v = 1; v <= p.nVars; ++v)
    if (!seen[v] && !expr.count(v)) return false;
  return true;
}

// The variables numbered again without the solved ones, in p and the layout.
void renumber(SdpProblem& p, SdpLayout& L, std::vector<Solved>& solved) {
  std::vector<int> to(static_cast<size_t>(p.nVars) + 1, 0);
  for (const Solved& s : solved) to[s.var] = -1;
  int n = 0;
  for (int v = 1; v <= p.nVars; ++v)
    if (to[v] == 0) to[v] = ++n;
  std::vector<double> c;
  for (int v = 1; v <= p.nVars; ++v)
    if (to[v] > 0) c.push_back(p.c[v - 1]);
  p.c = std::move(c);
  p.nVars = n;
  for (SdpBlock& b : p.blocks)
    for (SdpEntry& e : b.entries) e.var = e.var == 0 ? 0 : to[e.var];
  for (int& v : L.var) v = v > 0 ? std::max(0, to[v]) : 0;
  if (L.epigraph > 0) L.epigraph = to[L.epigraph];
  for (const Solved& s : solved) {
    SdpSubstitute sub{s.col, static_cast<double>(s.expr.constant), {}};
    for (const auto& [u, d] : s.expr.terms) sub.terms.emplace_back(to[u], static_cast<double>(d));
    L.substitutes.push_back(std::move(sub));
    L.fixedRows.push_back(s.row);
    L.fixedCols.push_back(s.col);
  }
}

// The diagonal block's places of the solved rows taken out of the layout; the block
// itself when it is left empty.
void dropPlaces(SdpProblem& p, SdpLayout& L, const std::vector<char>& gone) {
  std::vector<LpEntry> lp;
  for (size_t e = 0; e < L.lp.size(); ++e)
    if (!gone[e]) lp.push_back(L.lp[e]);
  L.lp = std::move(lp);
  if (!L.lp.empty()) return;
  p.blocks.erase(p.blocks.begin());
  L.haveLp = false;
  for (int& b : L.posdBlocks) --b;
  for (QuadBlock& q : L.quads) --q.block;
}

}  // namespace

namespace {
thread_local bool solving = false;
}  // namespace

EqualitiesSolved::EqualitiesSolved() : was_(solving) { solving = true; }
EqualitiesSolved::~EqualitiesSolved() { solving = was_; }
bool equalitiesSolved() { return solving; }

bool hasEqualitiesToSolve(const Model& m) {
  for (int i = 0; i < m.nCons; ++i)
    if (m.rowType[i] == 'E' && m.rows[i].quad.empty() && m.rows[i].cols.size() >= 2 && !posdRowOf(m, i))
      return true;
  return false;
}

void eliminateEqualities(const Model& m, SdpProblem& p, SdpLayout& L) {
  if (!solving || !L.haveLp || p.blocks.empty() || !p.blocks[0].diagonal) return;
  std::vector<Solved> solved = chooseRows(m, p, L);
  if (solved.empty()) return;
  std::map<int, const Form*> expr;
  std::vector<char> gone(L.lp.size(), 0);
  for (const Solved& s : solved) {
    expr[s.var] = &s.expr;
    gone[s.plus - 1] = gone[s.minus - 1] = 1;
  }
  SdpProblem q = p;
  for (size_t k = 0; k < q.blocks.size(); ++k) substituteBlock(q.blocks[k], expr, k == 0 ? &gone : nullptr);
  if (!allPlaced(q, expr)) return;
  for (const Solved& s : solved) {  // the cost of x_v goes to the variables of its form
    const double cv = q.c[s.var - 1];
    if (cv == 0.0) continue;
    for (const auto& [u, d] : s.expr.terms) q.c[u - 1] += static_cast<double>(cv * d);
    q.c[s.var - 1] = 0.0;
  }
  p = std::move(q);
  renumber(p, L, solved);
  dropPlaces(p, L, gone);
}

void substitutedValues(const SdpLayout& L, const std::vector<double>& x, std::vector<double>& cols) {
  for (const SdpSubstitute& s : L.substitutes) {
    Sum v = s.constant;
    for (const auto& [u, d] : s.terms)
      v += static_cast<Sum>(d) * (u > 0 && static_cast<size_t>(u) <= x.size() ? x[u - 1] : 0.0);
    cols[s.col] = static_cast<double>(v);
  }
}

}  // namespace qorda
