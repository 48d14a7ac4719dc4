// The local nonlinear solve, forwarded to the solver module, which is loaded on first
// need: beside libqorda when it is found there, else by the loader's search path. A
// module that cannot be loaded makes each local solve fail with "not supported" and a
// log line that names the module and the loader's reason. While it runs, products with
// a factor 0 read as the number 0, and equality rows implied by others are one-sided;
// a start where the model has no value is moved a little and tried again.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "eval.h"
#include "eval_written.h"
#include "module_load.h"
#include "nlp_dependent.h"
#include "nlp_level_row.h"
#include "nlp_domain_start.h"
#include "nlp_module.h"
#include "nlp.h"
#include "opcodes.h"
#include "qp_equality.h"
#include "qp_large_fit.h"
#include "qp_polish.h"

namespace qorda {
namespace {

bool complete(const NlpModule& t) { return t.solveLocal != nullptr; }

// The module holds its own sparse solver over its own OpenBLAS (the process's BLAS may
// be the reference one, which took most of a dense factorization's time): opened with
// that BLAS's settings pinned.
const LoadedModule<NlpModule>& nlpModule() {
  static const LoadedModule<NlpModule>* const module = [] {
    const PrivateBlasPinned pinned;
    return &loadedModule<NlpModule>(kNlpModuleFile, kNlpModuleEntry, kNlpModuleVersion, complete);
  }();
  return *module;
}

// An operand on the stack of a postfix list: where its words begin, and the index of
// the number 0 when it is one (-1 otherwise).
struct Operand {
  int start;
  int zero;
};

// A word of a list as it was before a rewrite: its index and value.
using SavedWord = std::pair<std::size_t, int>;

// Whether code[begin, begin + length) pushes the number 0: a list that does not has no
// product to fold, and is not walked as a stack.
bool pushesZero(const std::vector<int>& code, int begin, int length, const std::vector<double>& numbers) {
  const int end = begin + length;
  for (int ip = begin; ip < end; ++ip) {
    const int op = code[ip];
    if (op != OP_MARK && op != OP_PUSHNUM && op != OP_PUSHVAR && op != OP_PUSHRNDV) {
      if (op != OP_NOOP && arityOf(op) == kArityOperand) ++ip;  // its count
      continue;
    }
    if (ip + 1 >= end) return true;  // malformed: left to the walk
    const int k = code[++ip];
    if (op == OP_PUSHNUM && k >= 0 && k < static_cast<int>(numbers.size()) && numbers[static_cast<size_t>(k)] == 0.0)
      return true;
  }
  return false;
}

// Rewrites each product with a factor 0 in code[begin, begin + length) as that number
// followed by no-operations (the list keeps its length), each word it changes noted in
// saved first. 0 * e^(x/4) is 0 for every x, but evaluated as written it has no value
// where e^(x/4) overflows: a local solver that runs along x then stops at that wall,
// and spins there, instead of following the model. A list that does not parse is left
// as it is.
void foldZeroProducts(std::vector<int>& code, int begin, int length, const std::vector<double>& numbers,
                      std::vector<SavedWord>& saved) {
  if (begin < 0 || length <= 0 || static_cast<size_t>(begin) + length > code.size()) return;
  if (!pushesZero(code, begin, length, numbers)) return;
  std::vector<Operand> stack;
  const int end = begin + length;
  for (int ip = begin; ip < end; ++ip) {
    const int op = code[ip];
    if (op == OP_NOOP) continue;
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV) {
      if (ip + 1 >= end) return;
      const int k = code[ip + 1];
      const bool zero = op == OP_PUSHNUM && k >= 0 && k < static_cast<int>(numbers.size()) && numbers[k] == 0.0;
      if (op != OP_MARK) stack.push_back({ip, zero ? k : -1});
      ++ip;
      continue;
    }
    int n = arityOf(op);
    const int at = ip;
    if (n == kArityOperand) {
      if (ip + 1 >= end) return;
      n = code[++ip];
    }
    if (n < 0 || n > static_cast<int>(stack.size())) return;
    const int start = n > 0 ? stack[stack.size() - n].start : at;
    int zero = -1;
    if (op == OP_MULTIPLY && n == 2) zero = std::max(stack[stack.size() - 1].zero, stack[stack.size() - 2].zero);
    stack.resize(stack.size() - n);
    if (zero >= 0) {
      auto set = [&](int w, int word) {
        if (code[w] == word) return;
        saved.emplace_back(static_cast<std::size_t>(w), code[w]);
        code[w] = word;
      };
      set(start, OP_PUSHNUM);
      set(start + 1, zero);
      for (int w = start + 2; w <= ip; ++w) set(w, OP_NOOP);
    }
    stack.push_back({start, zero});
  }
}

// The model's instruction lists with their zero products folded while it lives; the
// words it changed come back after (only those are kept: a copy of the whole lists
// was 6 MB of a 400-asset portfolio's peak, for a list with no zero product).
class ZeroProductsFolded {
 public:
  explicit ZeroProductsFolded(Model& m) : m_(m) {
    if (m.objLength > 0) foldZeroProducts(m.code, m.objBegin, m.objLength, m.numbers, saved_);
    for (int i = 0; i < m.nCons; ++i) foldZeroProducts(m.code, m.rowBegin[i], m.rowLength[i], m.numbers, saved_);
  }
  ~ZeroProductsFolded() {
    // Backwards, so that a word changed twice gets its first value.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      if (it->first < m_.code.size()) m_.code[it->first] = it->second;
  }
  ZeroProductsFolded(const ZeroProductsFolded&) = delete;
  ZeroProductsFolded& operator=(const ZeroProductsFolded&) = delete;

 private:
  Model& m_;
  std::vector<SavedWord> saved_;
};

// The equality rows that the other linear equality rows imply (nlp_dependent.h) set
// aside (free rows) while it lives, so that the local solver, which refuses more
// equations than free columns, runs, and its multipliers have one value; their type
// comes back after. Kept as one-sided rows they still met the rows that imply them
// at every iterate: a budget row written twice left a 400-asset portfolio's multipliers
// drifting to +-2e5 over 311 iterations, ended 6e-4 above its optimum.
class ImpliedRowsSetAside {
 public:
  ImpliedRowsSetAside(Model& m, const std::vector<double>& lo, const std::vector<double>& up, bool always)
      : m_(m), rows_(impliedEqualities(m, lo, up, always)) {
    for (int i : rows_) m_.rowType[i] = 'N';
  }
  ~ImpliedRowsSetAside() {
    for (int i : rows_) m_.rowType[i] = 'E';
  }
  ImpliedRowsSetAside(const ImpliedRowsSetAside&) = delete;
  ImpliedRowsSetAside& operator=(const ImpliedRowsSetAside&) = delete;

 private:
  Model& m_;
  std::vector<int> rows_;
};

// A run that ended where the model has no value: at its start, a pole (the start put
// two columns that are subtracted under a divisor at the same bound), the run stopped
// with no point or with that point, whose objective it could not compute.
bool endedWithoutValue(const Model& m, const NlpOutcome& o) {
  if (o.rc != QORDA_OK) return false;
  if (o.x.empty()) return o.status == QORDA_STATUS_NUMERIC;
  if (o.x.size() < static_cast<size_t>(m.nVars)) return false;
  const UserFn user = userOf(m);
  double value = 0.0;
  for (int i = -1; i < m.nCons; ++i) {
    const int begin = i < 0 ? m.objBegin : m.rowBegin[i];
    const int length = i < 0 ? m.objLength : m.rowLength[i];
    if (length > 0 && evaluateList(m.code.data() + begin, length, m.numbers, o.x.data(), user, value) != 0)
      return true;
  }
  return false;
}

// The start moved by a different small step in every column that is not fixed, kept
// within the bounds: steps of up to a tenth of the column's size (at least 0.1), or of
// its range where that is narrower.
std::vector<double> movedStart(std::mt19937& gen, const std::vector<double>& x0,
                               const std::vector<double>& lo, const std::vector<double>& up) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> x = x0;
  for (size_t j = 0; j < x.size() && j < lo.size() && j < up.size(); ++j) {
    if (!(lo[j] < up[j])) continue;
    double w = 0.1 * std::max(1.0, std::fabs(x[j]));
    if (std::isfinite(up[j] - lo[j])) w = std::min(w, 0.5 * (up[j] - lo[j]));
    x[j] = std::clamp(x[j] + w * u(gen), lo[j], up[j]);
  }
  return x;
}

// The point of the box nearest the origin.
std::vector<double> nearestToOrigin(const std::vector<double>& lo, const std::vector<double>& up) {
  std::vector<double> x(lo.size(), 0.0);
  for (size_t j = 0; j < x.size() && j < up.size(); ++j) x[j] = lo[j] > 0.0 ? lo[j] : up[j] < 0.0 ? up[j] : 0.0;
  return x;
}

// The box with the free columns along which a proven convex quadratic model does not
// change held at their start (flatColumns): the interior-point method's system is
// singular along them, and its iterates drifted to 1e15 there.
void holdFlatColumns(const Model& m, bool proven, const std::vector<double>& x0,
                     std::vector<double>& lo, std::vector<double>& up) {
  if (!proven || m.convexity != 1) return;
  for (const int j : flatColumns(m, lo, up)) {
    const std::size_t js = static_cast<std::size_t>(j);
    const double v = js < x0.size() && std::isfinite(x0[js]) ? x0[js] : 0.0;
    lo[js] = up[js] = v;
  }
}

// Whether some list at x has a value only through a logarithm of exponentials evaluated
// shifted (its terms pass the largest number as written; written: every list has a value
// as written too).
bool pastTheRangeAt(const Model& m, const std::vector<double>& x, bool* written = nullptr) {
  const UserFn user = userOf(m);
  bool past = false;
  if (written) *written = true;
  for (int i = -1; i < m.nCons; ++i) {
    const int begin = i < 0 ? m.objBegin : m.rowBegin[static_cast<size_t>(i)];
    const int length = i < 0 ? m.objLength : m.rowLength[static_cast<size_t>(i)];
    double value = 0.0;
    if (length <= 0 || evaluateListAsWritten(m.code.data() + begin, length, m.numbers, x.data(), user, value) == 0)
      continue;
    if (written) *written = false;
    if (evaluateList(m.code.data() + begin, length, m.numbers, x.data(), user, value) != 0) return false;
    past = true;
  }
  return past;
}

bool valuedAsWrittenAt(const Model& m, const std::vector<double>& x) {
  bool written = true;
  pastTheRangeAt(m, x, &written);
  return written;
}

// A start whose exponentials pass the largest number (a logistic fit's softplus terms
// in units of a thousand at a start of 1.23) is valued only through the shifted
// log-sum-exp, and a run from there walks in from far out (384 iterations where 10 from
// the origin ended at the same optimum): a nearby start within the range, or else the
// origin held within the box and the domains, replaces it. A start past the range with
// none such nearby (exponents of 800 at the origin) stays.
void startWithinRange(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                      std::vector<double>& start) {
  if (!pastTheRangeAt(m, start)) return;
  std::mt19937 gen(7);
  for (int k = 0; k < 3; ++k) {
    std::vector<double> moved = movedStart(gen, start, lo, up);
    if (valuedAsWrittenAt(m, moved)) {
      start = std::move(moved);
      return;
    }
  }
  std::vector<double> origin = nearestToOrigin(lo, up);
  startInsideDomains(m, lo, up, origin);
  if (valuedAsWrittenAt(m, origin))
    start = std::move(origin);
}

// Whether the caller set an iteration limit (else the local solver's own cap holds).
bool callerIterationLimit(const Model& m) {
  return paramInt(m, QORDA_PAR_NLP_ITERLIM, -1) >= 0 || paramInt(m, QORDA_PAR_LP_ITERLIM, -1) >= 0;
}

// One local solve of the model as it stands (solveLocal less the level row).
void solveAsWritten(Model& m, const std::vector<double>& boxLo, const std::vector<double>& boxUp,
                    const std::vector<double>& x0, bool proven, NlpOutcome& out) {
  const LoadedModule<NlpModule>& lm = nlpModule();
  if (lm.table) {
    std::vector<double> lo = boxLo, up = boxUp;
    holdFlatColumns(m, proven, x0, lo, up);
    // A proven convex model of linear equations over free columns is solved directly;
    // a fit with residual rows too large for that by its regressors alone.
    if (proven && (solveEqualityQp(m, lo, up, out) || solveLargeFit(m, lo, up, x0, out))) return;
    ZeroProductsFolded folded(m);
    // A proven model's optimum is one only by multipliers the run can settle: a
    // budget row written twice leaves them no single value, and the run ended at a
    // point no test passed.
    std::optional<ImpliedRowsSetAside> setAside(std::in_place, m, lo, up, proven && m.convexity == 1);
    // A start where an affine argument of a logarithm, root or divisor has no value
    // gives the run no first point: it starts inside their domains instead.
    std::vector<double> start = x0;
    startInsideDomains(m, lo, up, start);
    startWithinRange(m, lo, up, start);
    lm.table->solveLocal(m, lo, up, start, proven, out);
    // A start without a value gives no run at all: a few nearby starts are tried, and
    // the first that ends with a value (or is stopped by a limit) replaces it.
    // (Each run's point is evaluated once: the lists of a large form are long.)
    std::mt19937 gen(7);
    bool noValue = endedWithoutValue(m, out);
    for (int k = 0; k < 3 && noValue; ++k) {
      NlpOutcome again;
      lm.table->solveLocal(m, lo, up, movedStart(gen, start, lo, up), proven, again);
      if (again.rc != QORDA_OK || !endedWithoutValue(m, again)) {
        out = std::move(again);
        noValue = false;
      }
    }
    // A start far out (a logistic fit's exponentials past the largest number) has no
    // value nearby either: the origin, held within the box and the domains, is tried last.
    if (noValue) {
      std::vector<double> origin = nearestToOrigin(lo, up);
      startInsideDomains(m, lo, up, origin);
      NlpOutcome again;
      lm.table->solveLocal(m, lo, up, origin, proven, again);
      if (again.rc != QORDA_OK || !endedWithoutValue(m, again)) out = std::move(again);
    }
    if (out.rc == QORDA_ERR_ITERATION_LIMIT && !callerIterationLimit(m)) ++m.progress.ownCapRuns;
    // The rows set aside are equations again: the point is made to hold them all.
    setAside.reset();
    if (proven) holdEquationsTight(m, lo, up, out);
    return;
  }
  out = NlpOutcome{};
  out.rc = QORDA_ERR_NOT_SUPPORTED;
  logUnloaded(m, "nonlinear solver", kNlpModuleFile, lm.error);
}

// The point of a run on the level row's value taken to the model: T at the value that
// meets the row, the rest as the run left it. False where the run left no point or the
// row has no value there.
bool levelPoint(const Model& m, const LevelRow& level, const NlpOutcome& inner, const std::vector<double>& lo,
                const std::vector<double>& up, std::vector<double>& x) {
  if (inner.x.size() < static_cast<std::size_t>(m.nVars)) return false;
  x = inner.x;
  double t = 0.0;
  if (!levelValue(m, level, x, lo, up, t)) return false;
  x[static_cast<std::size_t>(level.col)] = t;
  return true;
}

// The level run's point as the outcome when the model's own run from it ended with no
// point holding the rows: a point, claimed as nothing, measured in the model's units.
void levelOutcome(const Model& m, const NlpOutcome& inner, std::vector<double> x, NlpOutcome& out) {
  NlpOutcome o;
  o.rc = inner.rc;
  o.iterations = out.iterations;
  rowSlacks(m, x, o.slack, o.infeas);
  double value = 0.0;
  if (evaluateList(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), value) != 0) return;
  o.objective = value;
  o.feasible = o.infeas <= 1e-6 * std::max(1.0, std::fabs(value));
  if (!o.feasible) return;
  o.status = QORDA_STATUS_FEASIBLE;
  o.x = std::move(x);
  o.y.assign(static_cast<std::size_t>(m.nCons), 0.0);
  o.d.assign(static_cast<std::size_t>(m.nVars), 0.0);
  out = std::move(o);
}

}  // namespace

void solveLocal(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                const std::vector<double>& x0, bool proven, NlpOutcome& out) {
  LevelRow level;
  if (!levelRowOf(m, lo, up, level)) {
    solveAsWritten(m, lo, up, x0, proven, out);
    return;
  }
  // The row's value minimised over the other columns, T held (at 0: it only shifts
  // the row's value), then the model itself from there with T meeting the row.
  NlpOutcome inner;
  {
    std::vector<double> l = lo, u = up;
    const auto j = static_cast<std::size_t>(level.col);
    l[j] = u[j] = 0.0;
    std::vector<double> start = x0;
    if (start.size() > j) start[j] = 0.0;
    LevelRowAsObjective asObjective(m, level);
    solveAsWritten(m, l, u, start, proven, inner);
  }
  std::vector<double> x;
  if (inner.rc == QORDA_ERR_INTERRUPTED || !levelPoint(m, level, inner, lo, up, x)) {
    solveAsWritten(m, lo, up, x0, proven, out);
    out.iterations += inner.iterations;
    return;
  }
  solveAsWritten(m, lo, up, x, proven, out);
  out.iterations += inner.iterations;
  if (out.rc != QORDA_ERR_INTERRUPTED && !out.feasible) levelOutcome(m, inner, std::move(x), out);
}

}  // namespace qorda
