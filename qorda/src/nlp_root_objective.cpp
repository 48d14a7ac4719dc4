// The objective c * S^p solved as S (see nlp_root_objective.h): a root is increasing
// wherever it has a value, so S and c * S^p have the same optima, local and global,
// the same rays and the same points.
#include "nlp_root_objective.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "copy_guard.h"
#include "gop_expr.h"
#include "list_spans.h"
#include "model_relay.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {
namespace {

struct RootObjectiveCopy {};
using CopyOfRootObjective = CopyGuard<RootObjectiveCopy>;

// The low end of S's interval may lie this far below 0: the intervals round outwards,
// and a sum of powers of absolute values came to -3.95e-322.
constexpr double kBelowZero = -1e-300;
// Progress figures this large stand for no value yet (1e30, 1e307).
constexpr double kNoValue = 1e29;

// The objective as c * S^p: S's words and the numbers.
struct RootForm {
  int prefix = 0;  // the list's leading marks, kept with S
  int begin = 0, end = 0;
  double c = 1.0, p = 1.0;
};

// The value of a constant span; false when it has none.
bool constantOf(const std::vector<int>& code, const Span& s, const std::vector<double>& numbers, double& v) {
  if (!s.constant) return false;
  Tape tape;
  if (tape.record(code.data() + s.begin, s.end - s.begin, numbers, nullptr, {}, false) != 0) return false;
  v = tape.value();
  return std::isfinite(v);
}

// Whether span k is S^p with 0 < p < 1 (S's words into form).
bool rootSpan(const std::vector<int>& code, const std::vector<Span>& spans, int k,
              const std::vector<double>& numbers, RootForm& form) {
  const Span& s = spans[static_cast<std::size_t>(k)];
  double p = 0.0;
  if (s.op == OP_SQRT && s.kids.size() == 1) p = 0.5;
  else if (s.op != OP_POWER || s.kids.size() != 2 ||
           !constantOf(code, spans[static_cast<std::size_t>(s.kids[1])], numbers, p))
    return false;
  if (!(p > 0.0 && p < 1.0)) return false;
  const Span& base = spans[static_cast<std::size_t>(s.kids[0])];
  if (base.constant) return false;
  form.begin = base.begin;
  form.end = base.end;
  form.p = p;
  return true;
}

// Whether code[begin, end) holds marks only (a list's label words).
bool marksOnly(const std::vector<int>& code, int begin, int end) {
  for (int ip = begin; ip < end; ip += 2)
    if (code[static_cast<std::size_t>(ip)] != OP_MARK || ip + 1 >= end) return false;
  return true;
}

// The objective list as c * S^p (c > 0 a number it is multiplied or divided by).
bool rootForm(const std::vector<int>& code, const std::vector<double>& numbers, RootForm& form) {
  std::vector<Span> spans;
  if (code.empty() || !readSpans(code.data(), static_cast<int>(code.size()), spans) || spans.empty()) return false;
  const int top = static_cast<int>(spans.size()) - 1;
  const Span& s = spans.back();
  if (!marksOnly(code, 0, s.begin) || s.end != static_cast<int>(code.size())) return false;
  form.prefix = s.begin;
  if (rootSpan(code, spans, top, numbers, form)) return true;
  if ((s.op != OP_MULTIPLY && s.op != OP_DIVIDE) || s.kids.size() != 2) return false;
  for (int i = 0; i < 2; ++i) {
    double c = 0.0;
    if ((s.op == OP_DIVIDE && i == 0) || !constantOf(code, spans[static_cast<std::size_t>(s.kids[i])], numbers, c) ||
        !rootSpan(code, spans, s.kids[1 - i], numbers, form))
      continue;
    form.c = s.op == OP_DIVIDE ? 1.0 / c : c;
    return form.c > 0.0 && std::isfinite(form.c);
  }
  return false;
}

// Whether S is at least 0 at every point within the column bounds, by intervals (to
// their rounding).
bool nonnegativeOverBox(const Model& m, const std::vector<int>& code, const RootForm& form) {
  gop::Expr e;
  if (gop::buildExpr(code.data() + form.begin, form.end - form.begin, m.numbers, e) != 0) return false;
  std::vector<gop::Interval> box(static_cast<std::size_t>(m.nVars)), iv;
  for (std::size_t j = 0; j < box.size(); ++j) box[j] = gop::Interval{m.lower[j], m.upper[j]};
  return gop::forwardIntervals(e, box, iv) && !iv.empty() && iv[static_cast<std::size_t>(e.root())].lo >= kBelowZero;
}

// The copy of m with S as its objective.
Model sumCopy(const Model& m, const std::vector<int>& code, const RootForm& form) {
  Model e = solvableCopy(m);
  e.convexity = 0;
  e.objBegin = static_cast<int>(e.code.size());
  e.code.insert(e.code.end(), code.begin(), code.begin() + form.prefix);
  e.code.insert(e.code.end(), code.begin() + form.begin, code.begin() + form.end);
  e.objLength = form.prefix + form.end - form.begin;
  return e;
}

// A value of S as the model's objective (none stays none).
double rootOf(double v, const RootForm& form) {
  if (!std::isfinite(v) || std::fabs(v) >= kNoValue) return v;
  return form.c * std::pow(std::max(v, 0.0), form.p);
}

// The copy's solution and progress as m's: objective values and bounds as c * S^p, the
// rates per unit of a row's side or a column times the root's slope at the point's S.
void mapBack(Model& m, Model& e, const RootForm& form) {
  Solution& s = m.sol;
  s = std::move(e.sol);
  s.haveRanges = false;
  const double sum = s.lpObjective;
  const double slope = sum > 0.0 ? form.c * form.p * std::pow(sum, form.p - 1.0) : 0.0;
  for (double* v : {&s.lpObjective, &s.mipObjective, &s.mipBound, &s.gopBound}) *v = rootOf(*v, form);
  for (auto* rates : {&s.y, &s.d})
    for (double& v : *rates) v = std::isfinite(slope) ? v * slope : 0.0;
  if (s.haveLp) measurePoint(m, s.x, s.slack, s.lpInfeas, s.lpObjective);
  m.progress = e.progress;
  for (double* v : {&m.progress.objective, &m.progress.best, &m.progress.bound}) *v = rootOf(*v, form);
  if (s.haveLp) m.progress.objective = s.lpObjective;
  m.errorRow = e.errorRow;
  m.lp.reset();
  m.rangeSource.reset();
}

}  // namespace

bool solveRootObjective(Model& m, int& rc, const std::function<int(Model&, bool)>& solve) {
  if (CopyOfRootObjective::active() || !m.loaded || m.objLength <= 0 || integerCount(m) > 0 ||
      hasSetsOrSemicontinuous(m))
    return false;
  const std::vector<int> code(m.code.begin() + m.objBegin, m.code.begin() + m.objBegin + m.objLength);
  RootForm form;
  if (!rootForm(code, m.numbers, form) || !nonnegativeOverBox(m, code, form)) return false;

  Model e = sumCopy(m, code, form);
  if (analyzeModel(e, {}) != QORDA_OK) return false;
  // S is convex only where its own rules show it (c * S^p of a convex S need not be).
  const bool convex = checkConvexity(e) == QORDA_OK;
  {
    const auto value = [form](double v) { return rootOf(v, form); };
    const auto point = [](std::vector<double>&) {};
    MappedRelay relay(m, e, value, point, static_cast<std::size_t>(m.nVars));
    CopyOfRootObjective inCopy;
    rc = solve(e, convex);
  }
  mapBack(m, e, form);
  return true;
}

}  // namespace qorda
