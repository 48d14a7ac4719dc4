// Column bounds from the domains of the functions that read a column directly: every
// point of the model has a value in each row and in the objective, so a column under a
// square root, a logarithm or a fractional power lies where that function is defined.
// The local solver then starts and stays where the model has values (a box [-2, 0]
// under a square root is the point 0).
#include <vector>

#include "gop.h"
#include "gop_expr.h"
#include "gop_interval.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {
namespace {

// The nodes of e whose values every evaluation of e takes: those reached from the root
// without passing beneath an @IF, whose branches may be left untaken.
std::vector<char> alwaysTaken(const gop::Expr& e) {
  std::vector<char> taken(e.nodes.size(), 0);
  if (e.nodes.empty()) return taken;
  std::vector<int> stack{e.root()};
  taken[e.root()] = 1;
  while (!stack.empty()) {
    const int k = stack.back();
    stack.pop_back();
    if (e.nodes[k].op == OP_IF) continue;
    const int* c = e.children(k);
    for (int i = 0; i < e.nodes[k].count; ++i)
      if (!taken[c[i]]) taken[c[i]] = 1, stack.push_back(c[i]);
  }
  return taken;
}

// Raises to 0 the lower bound of each column that a function of e defined only from 0
// on reads directly.
void narrowBy(const gop::Expr& e, std::vector<double>& lo, std::vector<double>& up) {
  const std::vector<char> taken = alwaysTaken(e);
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    const gop::Node& n = e.nodes[k];
    if (!taken[k] || n.form != gop::kUni || n.operand < 0) continue;
    const gop::Node& a = e.nodes[n.operand];
    if (a.form != gop::kVar || a.col < 0 || a.col >= static_cast<int>(lo.size())) continue;
    // The domains are [0, inf) or start a hair above 0 (a logarithm's 1e-30): the bound
    // is 0, which the local solver never touches.
    const size_t j = static_cast<size_t>(a.col);
    if (gop::domainOf(n.uni).lo >= 0.0 && lo[j] < 0.0) lo[j] = 0.0;
  }
}

// Raises the bounds by the functions of one row's list (-1 the objective); false when the
// list is not read.
bool narrowByRow(const Model& m, int i, std::vector<double>& lo, std::vector<double>& up) {
  const int begin = i < 0 ? m.objBegin : m.rowBegin[static_cast<size_t>(i)];
  const int length = i < 0 ? m.objLength : m.rowLength[static_cast<size_t>(i)];
  gop::Expr e;
  if (gop::buildExpr(m.code.data() + begin, length, m.numbers, e) != 0) return false;
  narrowBy(e, lo, up);
  return true;
}

}  // namespace

void narrowToDomains(Model& m, std::vector<double>& lo, std::vector<double>& up) {
  // A quadratic model reads no column under a function with a domain.
  if (lo.size() != static_cast<size_t>(m.nVars) || up.size() != lo.size() || modelLinear(m) ||
      modelQuadratic(m))
    return;
  // Nor does a linear or quadratic row: only the nonlinear ones are read, one tree at a
  // time (the two linear rows beside a maximum entropy over 20,000 weights made 14 MB
  // of trees).
  const bool analysed = m.rows.size() == static_cast<size_t>(m.nCons);
  const auto nonlinear = [&](int i) {
    return !analysed || (i < 0 ? m.objective : m.rows[static_cast<size_t>(i)]).nonlinear;
  };
  std::vector<double> nlo = lo, nup = up;
  for (int i = -1; i < m.nCons; ++i)
    if (nonlinear(i) && !narrowByRow(m, i, nlo, nup)) return;
  // Bounds the domains leave no room between are left as they were: that proof is the
  // search's to make, not the start's.
  for (size_t j = 0; j < lo.size(); ++j)
    if (!(nlo[j] <= nup[j])) return;
  lo = std::move(nlo);
  up = std::move(nup);
}

}  // namespace qorda
