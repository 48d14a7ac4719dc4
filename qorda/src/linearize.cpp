// Linearization of a loaded model: ABS, MAX, MIN, IF and (at level 3) comparisons and
// logical operators over linear arguments become new columns and linear rows with
// binary columns, so that the model can be solved to a proven optimum by Clp or Cbc.
// The linear model is kept beside the original (Model::linearized) and solved in its
// place; its first columns and rows are the original ones, so the solution maps back
// by truncation. A model is linearized only when every row and the objective become
// linear; otherwise it is left as it was.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "eval.h"
#include "nlp.h"
#include "opcodes.h"
#include "sdp.h"
#include "store.h"

namespace qorda {
namespace {

constexpr int kParLinearize = 2514;  // 0 library's choice (all), 1 off, 2 math, 3 math and logic
constexpr int kParBigM = 5338;
constexpr int kParDelta = 5339;

// An affine expression; `boolean` when it only takes the values 0 and 1.
struct Expr {
  double c = 0.0;
  std::map<int, double> lin;
  bool boolean = false;
  bool isConst() const { return lin.empty(); }
};

Expr operator+(Expr e, double k) {
  e.c += k;
  e.boolean = false;
  return e;
}

struct BoolNode;
using BoolPtr = std::shared_ptr<BoolNode>;
// A comparison or logical operator not yet turned into rows: level 2 turns it into
// rows only where an IF asks for its value.
struct BoolNode {
  int op = 0;
  Expr left, right;           // comparison operands
  std::vector<BoolPtr> args;  // logical operands
  std::optional<Expr> value;  // an operand that is already a value
};

struct Value {
  Expr e;
  BoolPtr pending;
};

class Builder {
 public:
  Builder(Model& src, int level) : m_(src), level_(level) {
    bigM_ = paramDouble(src, kParBigM, 1e5);
    delta_ = paramDouble(src, kParDelta, 1e-6);
    if (!(bigM_ > 0)) bigM_ = 1e5;
    if (!(delta_ > 0)) delta_ = 1e-6;
    lower_ = src.lower;
    upper_ = src.upper;
    type_ = src.varType;
  }

  // The linear form of one list; false when some part cannot be made linear.
  bool run(const int* code, int length, RowParts& out) {
    std::vector<Value> stack;
    for (int ip = 0; ip < length; ++ip) {
      if (!step(code, length, ip, stack)) return false;
    }
    if (stack.size() > 1) return false;
    Expr e;
    if (!stack.empty() && !valueOf(stack.back(), false, e)) return false;
    out = RowParts{};
    out.constant = e.c;
    for (const auto& [col, v] : e.lin) {
      if (v == 0.0) continue;
      out.cols.push_back(col);
      out.coefs.push_back(v);
    }
    return true;
  }

  int columns() const { return static_cast<int>(lower_.size()); }
  int added() const { return columns() - m_.nVars; }
  int addedIntegers() const { return ints_; }
  std::vector<RowParts> rows;
  std::vector<char> rowTypes;
  std::vector<double> lower_, upper_;
  std::vector<char> type_;
  mutable std::vector<Expr> clamps;  // arguments whose range M cut
  double bigM() const { return bigM_; }
  double reach() const { return reach_; }

 private:
  Model& m_;
  int level_;
  double bigM_, delta_;
  mutable double reach_ = 0.0;
  int ints_ = 0;

  int column(char type, double lo, double up) {
    type_.push_back(type);
    lower_.push_back(lo);
    upper_.push_back(up);
    if (type == 'B') ++ints_;
    return columns() - 1;
  }

  static Expr var(int j) {
    Expr e;
    e.lin[j] = 1.0;
    return e;
  }
  static Expr constant(double v) {
    Expr e;
    e.c = v;
    e.boolean = v == 0.0 || v == 1.0;
    return e;
  }
  static Expr combine(const Expr& a, double ka, const Expr& b, double kb) {
    Expr r;
    r.c = ka * a.c + kb * b.c;
    for (const auto& [j, v] : a.lin) r.lin[j] += ka * v;
    for (const auto& [j, v] : b.lin) r.lin[j] += kb * v;
    return r;
  }

  // Bounds of an expression from its columns' bounds, infinite ends replaced by -M, M.
  std::pair<double, double> bounds(const Expr& e) const {
    double lo = e.c, hi = e.c;
    for (const auto& [j, v] : e.lin) {
      const double l = lower_[static_cast<std::size_t>(j)], u = upper_[static_cast<std::size_t>(j)];
      lo += v > 0 ? (l <= -kInf ? -kInf : v * l) : (u >= kInf ? -kInf : v * u);
      hi += v > 0 ? (u >= kInf ? kInf : v * u) : (l <= -kInf ? kInf : v * l);
    }
    if (lo < -bigM_ || hi > bigM_) {
      clamps.push_back(e);
      reach_ = std::max({reach_, std::fabs(lo), std::fabs(hi)});
    }
    return {std::max(lo, -bigM_), std::min(hi, bigM_)};
  }

  // Adds the row e <type> 0.
  void row(const Expr& e, char type) {
    RowParts r;
    r.constant = e.c;
    for (const auto& [j, v] : e.lin) {
      if (v == 0.0) continue;
      r.cols.push_back(j);
      r.coefs.push_back(v);
    }
    rows.push_back(std::move(r));
    rowTypes.push_back(type);
  }

  bool step(const int* code, int length, int& ip, std::vector<Value>& stack) {
    const int op = code[ip];
    auto operand = [&](int& v) {
      if (ip + 1 >= length) return false;
      v = code[++ip];
      return true;
    };
    int arg = 0;
    switch (op) {
      case OP_NOOP: return true;
      case OP_MARK: return operand(arg);
      case OP_PUSHNUM:
        if (!operand(arg) || arg < 0 || arg >= static_cast<int>(m_.numbers.size())) return false;
        stack.push_back({constant(m_.numbers[static_cast<std::size_t>(arg)]), nullptr});
        return true;
      case OP_PUSHVAR:
        if (!operand(arg) || arg < 0 || arg >= m_.nVars) return false;
        stack.push_back({var(arg), nullptr});
        return true;
      default: break;
    }
    int n = arityOf(op);
    if (n == kArityUnsupported) return false;
    if (n == kArityOperand && !operand(n)) return false;
    if (n < 0 || static_cast<std::size_t>(n) > stack.size()) return false;
    std::vector<Value> a(stack.end() - n, stack.end());
    stack.resize(stack.size() - static_cast<std::size_t>(n));
    Value r;
    if (!apply(op, a, r)) return false;
    stack.push_back(std::move(r));
    return true;
  }

  // The value of an operand: a pending comparison becomes rows (at level 2 only when
  // `allowed`, i.e. an IF or logical operator asks for it).
  bool valueOf(const Value& v, bool allowed, Expr& out) {
    if (!v.pending) {
      out = v.e;
      return true;
    }
    if (level_ == 2 && !allowed) return false;
    return materialize(v.pending, out);
  }

  bool apply(int op, std::vector<Value>& a, Value& r) {
    switch (op) {
      case OP_EQUAL: case OP_NOTEQUAL: case OP_LTOREQ: case OP_GTOREQ: case OP_LTHAN:
      case OP_GTHAN: {
        Expr x, y;
        if (!valueOf(a[0], false, x) || !valueOf(a[1], false, y)) return false;
        if (x.isConst() && y.isConst()) return fold(op, {x.c, y.c}, r);
        auto node = std::make_shared<BoolNode>();
        node->op = op;
        node->left = x;
        node->right = y;
        r.pending = node;
        return true;
      }
      case OP_AND: case OP_OR: case OP_NOT: {
        auto node = std::make_shared<BoolNode>();
        node->op = op;
        for (Value& v : a) node->args.push_back(v.pending ? v.pending : leaf(v.e));
        r.pending = node;
        return true;
      }
      case OP_IF: {
        Expr c, x, y;
        if (!valueOf(a[0], true, c) || !valueOf(a[1], false, x) || !valueOf(a[2], false, y)) return false;
        if (c.isConst()) {
          r.e = c.c != 0.0 ? x : y;
          return true;
        }
        if (!c.boolean && !truth(c, c)) return false;
        r.e = ifThenElse(c, x, y);
        return true;
      }
      default: break;
    }
    std::vector<Expr> x(a.size());
    for (std::size_t k = 0; k < a.size(); ++k)
      if (!valueOf(a[k], false, x[k])) return false;
    const bool allConst = std::all_of(x.begin(), x.end(), [](const Expr& e) { return e.isConst(); });
    if (allConst && op != OP_USER) {
      std::vector<double> v;
      for (const Expr& e : x) v.push_back(e.c);
      return fold(op, v, r);
    }
    switch (op) {
      case OP_PLUS: r.e = combine(x[0], 1, x[1], 1); return true;
      case OP_MINUS: r.e = combine(x[0], 1, x[1], -1); return true;
      case OP_NEGATE: r.e = combine(x[0], -1, Expr{}, 0); return true;
      case OP_POSATE: r.e = x[0]; return true;
      case OP_MULTIPLY:
        if (x[0].isConst()) r.e = combine(x[1], x[0].c, Expr{}, 0);
        else if (x[1].isConst()) r.e = combine(x[0], x[1].c, Expr{}, 0);
        else return false;
        return true;
      case OP_DIVIDE:
        if (!x[1].isConst() || x[1].c == 0.0) return false;
        r.e = combine(x[0], 1.0 / x[1].c, Expr{}, 0);
        return true;
      case OP_POWER:
        if (!x[1].isConst() || x[1].c != 1.0) return false;
        r.e = x[0];
        return true;
      case OP_ABS: r.e = absolute(x[0]); return true;
      case OP_MAX: r.e = extreme(x, true); return true;
      case OP_MIN: r.e = extreme(x, false); return true;
      default: return false;
    }
  }

  static BoolPtr leaf(const Expr& e) {
    auto node = std::make_shared<BoolNode>();
    node->value = e;
    return node;
  }

  static bool fold(int op, const std::vector<double>& v, Value& r) {
    double out = 0.0;
    if (evalOp(op, v.data(), static_cast<int>(v.size()), out) != QORDA_OK || !std::isfinite(out)) return false;
    r.e = constant(out);
    return true;
  }

  // A binary column equal to the truth of a pending condition.
  bool materialize(const BoolPtr& node, Expr& out) {
    if (node->value) return node->value->boolean || node->value->isConst() ? (out = *node->value, true)
                                                                          : truth(*node->value, out);
    if (node->op == OP_NOT) {
      Expr x;
      if (!materialize(node->args[0], x)) return false;
      out = constant(1.0);
      out = combine(out, 1, x, -1);
      out.boolean = true;
      return true;
    }
    if (node->op == OP_AND || node->op == OP_OR) {
      Expr x, y;
      if (!materialize(node->args[0], x) || !materialize(node->args[1], y)) return false;
      out = logical(node->op == OP_AND, x, y);
      return true;
    }
    return comparison(node->op, node->left, node->right, out);
  }

  // delta = 1 exactly when e != 0.
  bool truth(const Expr& e, Expr& out) { return comparison(OP_NOTEQUAL, e, constant(0.0), out); }

  Expr logical(bool both, const Expr& x, const Expr& y) {
    if (x.isConst()) return both ? (x.c != 0.0 ? y : constant(0.0)) : (x.c != 0.0 ? constant(1.0) : y);
    if (y.isConst()) return logical(both, y, x);
    const Expr d = var(column('B', 0.0, 1.0));
    if (both) {
      row(combine(d, 1, x, -1), 'L');                             // d <= x
      row(combine(d, 1, y, -1), 'L');                             // d <= y
      row(combine(combine(d, 1, x, -1), 1, y, -1) + 1.0, 'G');    // d >= x + y - 1
    } else {
      row(combine(d, 1, x, -1), 'G');                             // d >= x
      row(combine(d, 1, y, -1), 'G');                             // d >= y
      row(combine(combine(d, 1, x, -1), 1, y, -1), 'L');          // d <= x + y
    }
    Expr r = d;
    r.boolean = true;
    return r;
  }

  // delta = 1 exactly when left op right, with d = left - right in [lo, hi]:
  // d >= 0 (delta 1) or d <= -delta (delta 0); d >= delta (1) or d <= 0 (0).
  bool comparison(int op, const Expr& left, const Expr& right, Expr& out) {
    switch (op) {
      case OP_LTOREQ: return comparison(OP_GTOREQ, right, left, out);
      case OP_LTHAN: return comparison(OP_GTHAN, right, left, out);
      case OP_EQUAL: case OP_NOTEQUAL: {
        Expr ge, le;
        if (!comparison(OP_GTOREQ, left, right, ge) || !comparison(OP_GTOREQ, right, left, le)) return false;
        out = logical(true, ge, le);
        if (op == OP_NOTEQUAL) out = combine(constant(1.0), 1, out, -1);
        out.boolean = true;
        return true;
      }
      default: break;
    }
    const Expr d = combine(left, 1, right, -1);
    const auto [lo, hi] = bounds(d);
    const bool strict = op == OP_GTHAN;
    const double threshold = strict ? delta_ : 0.0;
    if (lo >= threshold) return out = constant(1.0), true;
    if (hi < threshold) return out = constant(0.0), true;
    const Expr z = var(column('B', 0.0, 1.0));
    // delta 1: d >= threshold - (threshold - lo)(1 - z).
    row(combine(d, 1, z, -(threshold - lo)) + (-lo), 'G');
    // delta 0: d <= top + (hi - top) z, top = threshold - LNDLTA (-LNDLTA for >=, 0 for >).
    const double top = threshold - delta_;
    row(combine(d, 1, z, -(hi - top)) + (-top), 'L');
    out = z;
    out.boolean = true;
    return true;
  }

  Expr absolute(const Expr& a) {
    const auto [lo, hi] = bounds(a);
    if (lo >= 0) return a;
    if (hi <= 0) return combine(a, -1, Expr{}, 0);
    const Expr p = var(column('C', 0.0, hi)), n = var(column('C', 0.0, -lo)), z = var(column('B', 0.0, 1.0));
    row(combine(combine(a, 1, p, -1), 1, n, 1), 'E');  // a = p - n
    row(combine(p, 1, z, -hi), 'L');                   // p <= hi z
    row(combine(n, 1, z, -lo) + lo, 'L');              // n <= -lo (1 - z)
    return combine(p, 1, n, 1);
  }

  // t = max (or min) of the arguments: t on the right side of each, and equal to the one
  // whose binary is 1.
  Expr extreme(const std::vector<Expr>& a, bool largest) {
    if (a.size() == 1) return a[0];
    double lo = kInf, hi = -kInf;
    for (const Expr& e : a) {
      const auto [l, h] = bounds(e);
      lo = std::min(lo, l);
      hi = std::max(hi, h);
    }
    const Expr t = var(column('C', lo, hi));
    Expr sum;
    for (const Expr& e : a) {
      const auto [l, h] = bounds(e);
      const Expr z = var(column('B', 0.0, 1.0));
      sum = combine(sum, 1, z, 1);
      const Expr gap = largest ? combine(t, 1, e, -1) : combine(e, 1, t, -1);  // >= 0
      const double most = largest ? hi - l : h - lo;
      row(gap, 'G');
      row(combine(gap, 1, z, most) + (-most), 'L');  // gap <= most (1 - z)
    }
    row(sum + (-1.0), 'E');
    return t;
  }

  Expr ifThenElse(const Expr& c, const Expr& x, const Expr& y) {
    const auto [lx, hx] = bounds(x);
    const auto [ly, hy] = bounds(y);
    const double lo = std::min(lx, ly), hi = std::max(hx, hy);
    const Expr v = var(column('C', lo, hi));
    const Expr dx = combine(v, 1, x, -1), dy = combine(v, 1, y, -1);
    // c = 1: v = x; c = 0: v = y.
    row(combine(dx, 1, c, hi - lx) + (-(hi - lx)), 'L');
    row(combine(dx, 1, c, lo - hx) + (-(lo - hx)), 'G');
    row(combine(dy, 1, c, -(hi - ly)), 'L');
    row(combine(dy, 1, c, -(lo - hy)), 'G');
    return v;
  }
};

// A model with @POSD rows goes to the semidefinite solver whatever its other rows are.
bool worthTrying(const Model& m) {
  if (!m.sets.empty() || !m.semiIndex.empty() || mentionsPosd(m)) return false;
  if (!m.objective.linear()) return true;
  return std::any_of(m.rows.begin(), m.rows.end(), [](const RowParts& r) { return !r.linear(); });
}

}  // namespace

void linearizeOnLoad(Model& m) {
  m.linearized.reset();
  m.linearCounts = {};
  m.linearClamps.clear();
  m.linearClampReach = 0.0;
  const int level = paramInt(m, kParLinearize, 0);
  if (level == 1 || level < 0 || level > 3 || !worthTrying(m)) return;
  Builder b(m, level == 0 ? 3 : level);
  auto lin = std::make_shared<Model>();
  if (!b.run(m.code.data() + m.objBegin, m.objLength, lin->objective)) return;
  lin->rows.resize(static_cast<std::size_t>(m.nCons));
  for (int i = 0; i < m.nCons; ++i) {
    if (!b.run(m.code.data() + m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)],
               lin->rows[static_cast<std::size_t>(i)]))
      return;
  }
  if (b.added() == 0 && b.rows.empty()) return;
  lin->rows.insert(lin->rows.end(), b.rows.begin(), b.rows.end());
  lin->rowType = m.rowType;
  lin->rowType.insert(lin->rowType.end(), b.rowTypes.begin(), b.rowTypes.end());
  lin->nCons = static_cast<int>(lin->rows.size());
  lin->nVars = b.columns();
  lin->varType = b.type_;
  lin->lower = b.lower_;
  lin->upper = b.upper_;
  lin->start.assign(static_cast<std::size_t>(lin->nVars), 0.0);
  lin->startSet.assign(static_cast<std::size_t>(lin->nVars), 0);
  lin->objSense = m.objSense;
  lin->loaded = true;
  m.linearCounts = {static_cast<int>(b.rows.size()), b.added(), b.addedIntegers()};
  m.linearized = std::move(lin);
  m.linearBigM = b.bigM();
  m.linearClampReach = b.reach();
  for (const Expr& e : b.clamps) {
    RowParts r;
    r.constant = e.c;
    for (const auto& [j, v] : e.lin) {
      r.cols.push_back(j);
      r.coefs.push_back(v);
    }
    m.linearClamps.push_back(std::move(r));
  }
}

bool linearizedUsable(const Model& m) {
  return m.linearized && m.sets.empty() && m.semiIndex.empty();
}

namespace {

template <class T>
std::vector<T> head(const std::vector<T>& v, int n) {
  return std::vector<T>(v.begin(), v.begin() + std::min<std::ptrdiff_t>(n, static_cast<std::ptrdiff_t>(v.size())));
}

}  // namespace

// Whether some argument whose range M cut has reached M (within a millionth) at x.
bool clampReached(const Model& m, const std::vector<double>& x) {
  for (const RowParts& r : m.linearClamps) {
    double v = r.constant;
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const auto j = static_cast<size_t>(r.cols[k]);
      v += r.coefs[k] * (j < x.size() ? x[j] : 0.0);
    }
    if (std::fabs(v) >= (1.0 - 1e-6) * m.linearBigM) return true;
  }
  return false;
}

// How much wider M is taken to test an answer found within M.
constexpr double kWiderBigM = 100.0;
// Past this M the linear model is not trusted to stand for the model: the switches'
// integrality tolerance times M would move its answers.
constexpr double kExactBigMLimit = 1e8;
// Arguments reaching this far count as without end.
constexpr double kEndlessReach = 1e10;

// The linear model copied from m's, with m's solver settings and callbacks.
Model prepared(const Model& m, const Model& linear, const Callbacks& cb) {
  Model lin = linear;
  lin.env = m.env;
  lin.self = m.self;
  lin.params = m.params;
  lin.cb = cb;
  return lin;
}

int solveLinear(Model& lin, int& status) {
  return integerCount(lin) > 0 ? solveMip(lin, status) : solveLp(lin, QORDA_METHOD_AUTO, status);
}

// The model linearized again with M wide enough that no argument is cut, where the
// arguments' reach over their columns' bounds (narrowed by the linear rows) allows, else
// a hundred times wider; solved quietly.
struct Wider {
  Model lin;
  int status = QORDA_STATUS_UNKNOWN2;
  double bigM = 0.0;
  double reach = kInf;  // of the arguments M cut (kInf: without end, or not known)
  bool exact = false;   // the linear model cuts nothing
};

// The wider solve gets what is left of the time limits that the first solve began
// under; false when nothing is left.
bool timeLeft(const Model& m, ParamMap& params) {
  const double spent =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - m.progress.started).count();
  for (const int id : {QORDA_PAR_LP_TIMLIM, QORDA_PAR_MIP_TIMLIM}) {
    const int limit = paramInt(m, id, -1);
    if (limit <= 0) continue;
    const double left = limit - spent;
    if (left < 1.0) return false;
    setParam(params, id, true, static_cast<int>(left), 0.0);
  }
  return true;
}

Wider solveWider(const Model& m) {
  Wider w;
  Model wide = m;
  // What the linear rows imply holds at every point: an argument they bound needs no M.
  if (!tightenByLinearRows(m, wide.lower, wide.upper)) {
    w.lin = prepared(m, *m.linearized, Callbacks{});
    w.status = QORDA_STATUS_INFEASIBLE;
    w.exact = true;
    return w;
  }
  w.bigM = kWiderBigM * m.linearBigM;
  setParam(wide.params, kParBigM, false, 0, w.bigM);
  linearizeOnLoad(wide);
  if (!wide.linearized) return w;
  w.reach = wide.linearClampReach;
  if (!wide.linearClamps.empty() && w.reach <= kExactBigMLimit) {
    w.bigM = std::max(w.bigM, w.reach * (1.0 + 1e-9) + 1.0);
    setParam(wide.params, kParBigM, false, 0, w.bigM);
    linearizeOnLoad(wide);
    if (!wide.linearized) return w;
  }
  w.lin = prepared(wide, *wide.linearized, Callbacks{});
  // Switches tested more tightly: M times the tolerance is what an answer may move.
  setParam(w.lin.params, QORDA_PAR_MIP_INTTOL, false, 0, 1e-9);
  if (checkSolverNumbers(w.lin) != QORDA_OK || !timeLeft(m, w.lin.params)) return w;
  if (solveLinear(w.lin, w.status) != QORDA_OK) w.status = QORDA_STATUS_UNKNOWN2;
  w.exact = wide.linearClamps.empty();
  return w;
}

// The objective of a solved linear model.
double objectiveOf(const Model& lin) {
  return integerCount(lin) > 0 ? lin.sol.mipObjective : lin.sol.lpObjective;
}

bool infeasibleStatus(int status) {
  return status == QORDA_STATUS_INFEASIBLE || status == QORDA_STATUS_INFORUNB;
}

// An optimum of a linear model, checked on the model itself: a point that breaks its
// rows settles nothing; one whose objective differs from the linear model's (the
// switches' tolerance used) is only a feasible point, its objective the model's own.
int checkedOnModel(const Model& m, Model& lin, int status, bool& settled) {
  if (status != QORDA_STATUS_OPTIMAL) return status;
  Solution& t = lin.sol;
  const bool integer = integerCount(lin) > 0;
  std::vector<double> x = head(integer ? t.mx : t.x, m.nVars);
  x.resize(static_cast<std::size_t>(m.nVars), 0.0);
  std::vector<double> slack;
  double violation = 0.0, size = 1.0;
  rowSlacks(m, x, slack, violation);
  for (const double v : x) size = std::max(size, std::fabs(v));
  if (!(violation <= 1e-6 * size)) {
    settled = false;
    return status;
  }
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), false) != 0)
    return QORDA_STATUS_FEASIBLE;
  double& linear = integer ? t.mipObjective : t.lpObjective;
  if (std::fabs(tape.value() - linear) <= 1e-7 * std::max(1.0, std::fabs(linear))) return status;
  linear = tape.value();
  return QORDA_STATUS_FEASIBLE;
}

// The linear model stands for the model only within M: where M cut a range, its answer
// proves nothing of the model by itself. An optimum that reaches M may have a better
// point beyond it (or none: the model may be unbounded), no point within M is no proof
// of none, and even an optimum inside M may be beaten beyond it when the model is not
// convex (a convex model's optimum inside M is a local one, so global). Then the model
// is linearized again with an M that cuts nothing, where its columns' bounds allow, and
// that answer is the model's; else an optimum is only a feasible point, and no point
// within M settles nothing. boundHolds tells whether lin's bound (after the call) is
// one of the model's: lin cuts nothing, or its optimum is the model's.
bool settleWithinBigM(Model& m, Model& lin, int& status, bool& boundHolds) {
  boundHolds = true;
  if (m.linearClamps.empty()) return true;
  boundHolds = false;
  const bool integer = integerCount(lin) > 0;
  const bool optimal = status == QORDA_STATUS_OPTIMAL;
  const bool atM = optimal && clampReached(m, integer ? lin.sol.mx : lin.sol.x);
  if (!optimal && !infeasibleStatus(status)) return true;
  const bool inside = optimal && !atM;
  if (inside && convexInEpigraphForm(m)) return boundHolds = true;
  Wider w = solveWider(m);
  const double found = objectiveOf(lin), least = objectiveOf(w.lin);
  bool settled = true;
  const int checked = checkedOnModel(m, w.lin, w.status, settled);
  // The wider model's point beats lin's on the model itself (its objective is now the
  // model's own): a better point M had cut.
  const double near = 1e-6 * std::max(1.0, std::fabs(found));
  const bool beaten =
      settled && w.status == QORDA_STATUS_OPTIMAL && lin.objSense * (found - objectiveOf(w.lin)) > near;
  if (inside && !beaten) {
    // Proven when the wider model cuts nothing and its bound (loosened only by the
    // switches' tolerance times its M) meets lin's optimum. Where a column has no end it
    // stands as found (a better point only past the wider M is not ruled out); where
    // the columns end past what an M may hold, it is only a feasible point.
    const bool proven = w.exact && w.status == QORDA_STATUS_OPTIMAL &&
                        lin.objSense * (found - least) <= std::max(near, 2e-9 * w.bigM);
    if (!proven && (w.exact || w.reach < kEndlessReach)) status = QORDA_STATUS_FEASIBLE;
    boundHolds = proven;
    return true;
  }
  if (settled && (w.exact || beaten)) {
    lin = std::move(w.lin);
    status = w.exact ? checked : QORDA_STATUS_FEASIBLE;
    boundHolds = w.exact;
    return true;
  }
  if (optimal) status = QORDA_STATUS_FEASIBLE;
  return optimal;
}

// How a continuous model convex once its tight kinks are read as epigraphs was solved:
// every switch row of its linear model only lets a kink's column lie above its value
// (p + n >= |a|, t >= each argument), so the relaxation's optimum is the model's and its
// point's own columns give it. Cbc's search on the switch rows is not needed, and not
// trusted: with data of 1e-3 to 1e-6 beside M = 1e5 its nodes, at their tolerances,
// pruned the optimum of minimax and least-absolute fits, and it called points 5% to 68
// times above it optimal. Where the relaxation itself is not settled (Clp's point off
// by its tolerances on such data), the convex path proves the model without switches.
enum class Relaxed { kNotConvex, kSolved, kUnsettled };

Relaxed solvedAsRelaxation(const Model& m, Model& lin, int& status) {
  if (integerCount(m) > 0 || integerCount(lin) == 0 || !convexInEpigraphForm(m)) return Relaxed::kNotConvex;
  Model relaxed = lin;
  for (char& t : relaxed.varType)
    if (isIntegerType(t)) t = 'C';
  int found = QORDA_STATUS_UNKNOWN2;
  if (solveLp(relaxed, QORDA_METHOD_AUTO, found) != QORDA_OK || found != QORDA_STATUS_OPTIMAL)
    return Relaxed::kUnsettled;
  bool settled = true;
  if (checkedOnModel(m, relaxed, found, settled) != QORDA_STATUS_OPTIMAL || !settled) return Relaxed::kUnsettled;
  lin = std::move(relaxed);
  status = found;
  return Relaxed::kSolved;
}

namespace {

// The relaxation ran on a copy whose progress the caller never heard: its iterations,
// and its optimum (the model's, so its own bound), are told once it is done.
void reportRelaxation(Model& m, double objective) {
  m.progress.objective = m.progress.best = m.progress.bound = objective;
  if (m.cb.progress) m.cb.progress(m.self, QORDA_LOC_PRIMAL, m.cb.progressData);
}

}  // namespace

bool solveLinearized(Model& m, int& status, int& rc) {
  Model lin = prepared(m, *m.linearized, m.cb);
  setParam(lin.params, QORDA_PAR_MIP_INTTOL, false, 0, 1e-9);
  m.rangeSource.reset();
  // The linear model goes to Clp or Cbc, which stop the process on numbers too large.
  if (rc = checkSolverNumbers(lin); rc != QORDA_OK) {
    m.errorRow = lin.errorRow < m.nCons ? lin.errorRow : -2;
    return true;
  }
  const Relaxed relaxed = solvedAsRelaxation(m, lin, status);
  if (relaxed == Relaxed::kUnsettled) {
    m.linearCounts = {};  // nothing of the linear model is used
    return false;
  }
  rc = relaxed == Relaxed::kSolved ? QORDA_OK : solveLinear(lin, status);
  bool boundHolds = true;
  if (rc == QORDA_OK && !settleWithinBigM(m, lin, status, boundHolds)) {
    m.sol = Solution{};
    status = QORDA_STATUS_UNKNOWN2;
    return false;
  }
  const bool integer = integerCount(lin) > 0;
  Solution& s = m.sol;
  s = Solution{};
  const Solution& t = lin.sol;
  if (integer && t.haveMip) {
    solveFixedLp(lin);
    s.x = head(t.mx, m.nVars);
    s.slack = head(t.mslack, m.nCons);
    s.y = head(t.my, m.nCons);
    s.d = head(t.md, m.nVars);
    s.lpObjective = t.mipObjective;
    s.lpInfeas = t.mipPrimalInfeas;
    s.haveMip = true;
    s.mx = s.x;
    s.mslack = s.slack;
    s.my = s.y;
    s.md = s.d;
    s.haveMipDuals = t.haveMipDuals;
    s.mipObjective = t.mipObjective;
    // A bound of the linear model within M bounds nothing beyond it.
    s.mipBound = boundHolds ? t.mipBound : std::nan("");
    s.mipNodes = t.mipNodes;
    s.mipIters = t.mipIters;
    s.mipStatus = status;
  } else if (!integer && t.haveLp) {
    s.x = head(t.x, m.nVars);
    s.slack = head(t.slack, m.nCons);
    s.y = head(t.y, m.nCons);
    s.d = head(t.d, m.nVars);
    s.lpObjective = t.lpObjective;
    s.lpInfeas = t.lpInfeas;
  }
  // As after an LP solve, the figures of the solve are there whatever its outcome; the
  // status decides which values may be fetched.
  s.x.resize(static_cast<std::size_t>(m.nVars), 0.0);
  s.d.resize(static_cast<std::size_t>(m.nVars), 0.0);
  s.slack.resize(static_cast<std::size_t>(m.nCons), 0.0);
  s.y.resize(static_cast<std::size_t>(m.nCons), 0.0);
  s.haveLp = true;
  s.lpStatus = status;
  if (integer) s.mipStatus = status;
  s.simplexIters = integer ? t.mipIters : t.simplexIters;
  m.progress = lin.progress;
  m.progress.status = status;
  if (relaxed == Relaxed::kSolved) reportRelaxation(m, s.lpObjective);
  // Ranges of the model are those of the linear model just solved.
  m.rangeSource = std::make_shared<Model>(std::move(lin));
  return true;
}

}  // namespace qorda

using namespace qorda;

int KXgetLinearizationCounts(KXmodel h, int* rows, int* columns, int* integers) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const std::array<int, 3> c = linearizedUsable(h->m) ? h->m.linearCounts : std::array<int, 3>{};
  if (rows) *rows = c[0];
  if (columns) *columns = c[1];
  if (integers) *integers = c[2];
  return QORDA_OK;
}
