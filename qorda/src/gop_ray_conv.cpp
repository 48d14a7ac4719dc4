// Unboundedness of a model built of convex compositions of affine forms, by a direction
// of recession. The objective and each inequality row are read as a sum of an affine
// part and convex pieces, each a known function of affine forms: exp(a), log of a sum of
// exponentials (log-sum-exp, softplus log(1 + exp(a))), |a|, a^2, the 2-norm
// sqrt(sum c a^2), and -log(a), -sqrt(a). A convex function f satisfies
// f(x + t d) <= f(x) + t f'(d) for t >= 0, where f'(d) is its rate at infinity along d:
// the affine part's rate plus each piece's (log-sum-exp: the largest rate of its
// exponents; |a|: |rate|; the norm: the norm of the rates; exp(a): 0 when a's rate is
// not above 0; a^2: 0 when a's rate is 0; -log(a), -sqrt(a): 0 when a's rate is not
// below 0, the ray staying in the domain). From a point holding every row, a direction
// with every inequality row's rate at most 0, every equality row (affine only) flat, no
// finite bound crossed and the objective's rate below 0 is then a ray along which every
// point holds the model and the objective falls without end. An LP over the forms'
// rates (the maxima, absolute values and norms in epigraph form, a norm bounded above
// by the sum of its terms' sizes) proposes the direction; exact rational arithmetic over
// the trees' numbers checks it.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "gop_ray.h"
#include "gop_ray_exact.h"
#include "opcodes.h"

namespace qorda::gop {

namespace {

using namespace rays;

// How far along the ray the reported point lies (times the base point's size, at least
// 1; at least one whole step); nearer points are tried where the objective has no
// finite value (exp(-1e15) is 0 to a double, and its logarithm no number).
constexpr double kRayLengths[] = {1e15, 1e6, 1e3, 10.0, 1.0, 0.1, 0.01, 0.001};
// A sum of more parts than this is not read.
constexpr size_t kMaxParts = 4096;
// Nodes the reading of the trees may pass over (each affine form read is a subtree
// copied out of its tree), at most.
constexpr double kMaxNodeWork = 5e7;

enum class Shape {
  kExp,        // exp(a): rate 0 along d when a's rate is at most 0
  kLogSumExp,  // log(c0 + sum c exp(a)), c > 0, c0 >= 0: the largest rate (and 0 with c0 > 0)
  kAbs,        // |a|: |rate|
  kSquare,     // a^2: rate 0 along d when a's rate is 0
  kNorm,       // sqrt(c0 + sum c a^2), c > 0, c0 >= 0: the norm of the weighted rates
  kNegLog,     // -log(a), -sqrt(a): 0 along d when a's rate is at least 0
  kProduct,    // a b, of either sign: a quadratic, affine along d where its matrix times d is 0
};

// A convex piece of a sum, with its weight (> 0) in the sum.
struct Piece {
  Shape shape = Shape::kExp;
  Rational weight;
  std::vector<Terms> inner;     // the affine forms the function reads
  std::vector<Rational> coef;   // kNorm: each square's factor
  bool floor = false;           // kLogSumExp: a positive number beside the exponentials
  std::vector<Rational> constant;  // kProduct: each factor's value where every column is 0
};

// A sum read as an affine part and convex pieces (the sum's sign made convex).
struct ConvexSum {
  Terms affine;
  std::vector<Piece> pieces;
};

// The parts of the sum under node root, with their factors: the operands of sums,
// differences, negations and products and quotients with numbers; numbers add to
// constant. False for a sum too long or a factor that is no finite number.
bool sumParts(const Expr& e, int root, std::vector<std::pair<int, Rational>>& parts, Rational& constant) {
  parts.clear();
  constant = 0;
  std::vector<std::pair<int, Rational>> stack{{root, Rational(1)}};
  while (!stack.empty()) {
    auto [k, f] = std::move(stack.back());
    stack.pop_back();
    const Node& n = e.nodes[k];
    if (n.form == kConst) {
      if (!std::isfinite(n.value)) return false;
      constant += f * Rational(n.value);
      continue;
    }
    const LinearStep step = pushLinearOperands(e, k, f, stack);
    if (step == LinearStep::Bad) return false;
    if (step == LinearStep::Pushed) continue;
    if (parts.size() >= kMaxParts) return false;
    parts.push_back({k, f});
  }
  return true;
}

// Reads the trees with every column as a moving one.
class Reader {
 public:
  explicit Reader(int nVars) : all_(nVars, 1), zero_(nVars, 0.0) {}

  // Whether node k of e is affine in the columns: t its rates.
  bool affine(const Expr& e, int k, Terms& t) {
    std::vector<char> hold(all_.size(), 0);
    t.clear();
    nodeWork_ += static_cast<double>(e.nodes.size());
    if (nodeWork_ > kMaxNodeWork) return ok_ = false;
    if (!readAffine(subtree(e, k), all_, zero_, hold, t, work_)) return ok_ = false;
    return std::find(hold.begin(), hold.end(), 1) == hold.end();
  }

  // Reads e as a sum whose sign times its value is to be convex.
  bool convexSum(const Expr& e, int sign, ConvexSum& out) {
    std::vector<std::pair<int, Rational>> parts;
    Rational constant;
    if (e.nodes.empty() || !sumParts(e, e.root(), parts, constant)) return false;
    for (const auto& [k, f] : parts) {
      const Rational w = f * sign;
      Terms t;
      if (affine(e, k, t)) {
        out.affine = combine(out.affine, scaled(t, w), 1);
        continue;
      }
      Piece piece;
      if (!ok_ || !convexPiece(e, k, w, piece)) return false;
      out.pieces.push_back(std::move(piece));
    }
    return ok_;
  }

 private:
  // Node k, times w, as a convex piece.
  bool convexPiece(const Expr& e, int k, const Rational& w, Piece& piece) {
    const Node& n = e.nodes[k];
    piece.weight = w > 0 ? w : Rational(-w);
    Terms t;
    if (n.form == kProduct && n.count == 2 && sameTree(e, e.children(k)[0], e.children(k)[1])) {
      piece.shape = Shape::kSquare;
      return w > 0 && innerAffine(e, e.children(k)[0], piece);
    }
    if (n.form == kProduct && n.count == 2) {
      piece.shape = Shape::kProduct;
      piece.weight = w;
      return factor(e, e.children(k)[0], piece) && factor(e, e.children(k)[1], piece);
    }
    if (n.form != kUni || n.operand < 0) return false;
    const int a = n.operand;
    switch (n.uni.kind) {
      case OP_EXP: piece.shape = Shape::kExp; return w > 0 && innerAffine(e, a, piece);
      case OP_ABS: piece.shape = Shape::kAbs; return w > 0 && innerAffine(e, a, piece);
      case OP_SQR: piece.shape = Shape::kSquare; return w > 0 && innerAffine(e, a, piece);
      case kUniPow:
        piece.shape = Shape::kSquare;
        return n.uni.p == 2.0 && w > 0 && innerAffine(e, a, piece);
      case OP_LN:
        if (w < 0) return piece.shape = Shape::kNegLog, innerAffine(e, a, piece);
        piece.shape = Shape::kLogSumExp;
        return logSumExp(e, a, piece);
      case OP_SQRT:
        if (w < 0) return piece.shape = Shape::kNegLog, innerAffine(e, a, piece);
        piece.shape = Shape::kNorm;
        return norm(e, a, piece);
      default: return false;
    }
  }

  bool innerAffine(const Expr& e, int k, Piece& piece) {
    Terms t;
    if (!affine(e, k, t)) return false;
    piece.inner.push_back(std::move(t));
    return true;
  }

  // An affine factor of a product, with its value where every column is 0.
  bool factor(const Expr& e, int k, Piece& piece) {
    Rational c;
    if (!innerAffine(e, k, piece) || !exactValue(subtree(e, k), zero_, c, work_)) return false;
    piece.constant.push_back(std::move(c));
    return true;
  }

  // c0 + sum c exp(a) with c > 0, c0 >= 0.
  bool logSumExp(const Expr& e, int k, Piece& piece) {
    std::vector<std::pair<int, Rational>> parts;
    Rational c0;
    if (!sumParts(e, k, parts, c0) || c0 < 0 || parts.empty()) return false;
    piece.floor = c0 > 0;
    for (const auto& [part, c] : parts) {
      const Node& n = e.nodes[part];
      if (c <= 0 || n.form != kUni || n.uni.kind != OP_EXP || !innerAffine(e, n.operand, piece)) return false;
    }
    return true;
  }

  // c0 + sum c a^2 with c > 0, c0 >= 0.
  bool norm(const Expr& e, int k, Piece& piece) {
    std::vector<std::pair<int, Rational>> parts;
    Rational c0;
    if (!sumParts(e, k, parts, c0) || c0 < 0 || parts.empty()) return false;
    for (const auto& [part, c] : parts) {
      Piece square;
      if (c <= 0 || !convexPiece(e, part, Rational(1), square) || square.shape != Shape::kSquare) return false;
      piece.inner.push_back(std::move(square.inner[0]));
      piece.coef.push_back(c);
    }
    return true;
  }

  std::vector<char> all_;
  std::vector<double> zero_;
  double work_ = 0.0;
  double nodeWork_ = 0.0;
  bool ok_ = true;
};

// The model read as convex sums: the objective (minimisation sense) and each row ('E'
// rows affine only).
struct ConvexModel {
  ConvexSum objective;
  std::vector<ConvexSum> rows;
};

bool readModel(const Problem& p, ConvexModel& cm) {
  const Model& m = p.m;
  Reader reader(m.nVars);
  if (!reader.convexSum(p.objective, m.objSense, cm.objective)) return false;
  bool pieces = !cm.objective.pieces.empty();
  cm.rows.assign(m.nCons, ConvexSum{});
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[i];
    if (type == 'N') continue;
    if (!reader.convexSum(p.rows[i], type == 'G' ? -1 : 1, cm.rows[i])) return false;
    if (type == 'E' && !cm.rows[i].pieces.empty()) return false;
    pieces = pieces || !cm.rows[i].pieces.empty();
  }
  return pieces;  // an affine model is the linear rays' to settle
}

// The largest total size of an affine form's rates over the steps of [-1, 1].
double reach(const Terms& t) {
  double s = 0.0;
  for (const auto& [j, v] : t) s += std::fabs(v.convert_to<double>());
  return s;
}

// t without the columns the LP does not move.
Terms movingOnly(const Terms& t, const std::vector<char>& moving) {
  Terms out;
  for (const auto& [j, v] : t)
    if (moving[j]) out.push_back({j, v});
  return out;
}

// The sum's products a b read as a quadratic form x'Qx (plus an affine part): rows
// asking (Q + Q') d = 0 added to lp, one per column the products read, along which the
// form is affine; the rate returned is then that affine part's, the same from every
// point: w (a(0) b + b(0) a) summed over the products.
Terms productRows(const ConvexSum& s, DirectionLp& lp) {
  std::map<int, Terms> byColumn;
  Terms rate;
  for (const Piece& pc : s.pieces) {
    if (pc.shape != Shape::kProduct) continue;
    for (int f = 0; f < 2; ++f) {
      const Terms& mine = pc.inner[f];
      const Terms& other = pc.inner[1 - f];
      for (const auto& [j, v] : mine) byColumn[j] = combine(byColumn[j], scaled(other, Rational(pc.weight * v)), 1);
      rate = combine(rate, scaled(mine, Rational(pc.weight * pc.constant[1 - f])), 1);
    }
  }
  for (auto& [j, t] : byColumn) {
    Terms row = movingOnly(t, lp.moving);
    if (!row.empty()) lp.rows.push_back({std::move(row), 'E'});
  }
  return movingOnly(rate, lp.moving);
}

// The LP's reading of a sum's rate at infinity: its affine rate plus an auxiliary
// column per maximum, absolute value or norm term (each scaled to the reach of its forms,
// so that its value lies in [-1, 1] with the steps), the rows those keep added to lp.
// next is the next auxiliary column.
Terms lpRate(const ConvexSum& s, DirectionLp& lp, int& next) {
  const std::vector<char>& moving = lp.moving;
  Terms rate = combine(movingOnly(s.affine, moving), productRows(s, lp), 1);
  auto aux = [&](double size) {
    const int u = next++;
    return std::pair<int, Rational>{u, Rational(size)};
  };
  for (const Piece& pc : s.pieces) {
    switch (pc.shape) {
      case Shape::kExp: lp.rows.push_back({movingOnly(pc.inner[0], moving), 'L'}); break;
      case Shape::kSquare: lp.rows.push_back({movingOnly(pc.inner[0], moving), 'E'}); break;
      case Shape::kNegLog: lp.rows.push_back({movingOnly(pc.inner[0], moving), 'G'}); break;
      case Shape::kLogSumExp:
      case Shape::kAbs: {
        double size = 0.0;
        for (const Terms& t : pc.inner) size = std::max(size, reach(t));
        if (!(size > 0.0)) break;
        const auto [u, su] = aux(size);
        for (const Terms& t : pc.inner) {
          lp.rows.push_back({combine(movingOnly(t, moving), Terms{{u, su}}, -1), 'L'});
          if (pc.shape == Shape::kAbs) lp.rows.push_back({combine(scaled(movingOnly(t, moving), Rational(-1)), Terms{{u, su}}, -1), 'L'});
        }
        if (pc.floor) lp.rows.push_back({Terms{{u, Rational(-su)}}, 'L'});
        rate = combine(rate, Terms{{u, Rational(pc.weight * su)}}, 1);
        break;
      }
      case Shape::kProduct: break;  // productRows
      case Shape::kNorm:
        for (size_t i = 0; i < pc.inner.size(); ++i) {
          const double size = reach(pc.inner[i]);
          if (!(size > 0.0)) continue;
          const auto [v, sv] = aux(size);
          const Terms t = movingOnly(pc.inner[i], moving);
          lp.rows.push_back({combine(t, Terms{{v, sv}}, -1), 'L'});
          lp.rows.push_back({combine(scaled(t, Rational(-1)), Terms{{v, sv}}, -1), 'L'});
          const double root = std::sqrt(pc.coef[i].convert_to<double>());
          rate = combine(rate, Terms{{v, Rational(pc.weight * sv * Rational(root))}}, 1);
        }
        break;
    }
  }
  return rate;
}

// A rational not below the square root of q >= 0.
Rational rootAbove(const Rational& q) {
  if (q <= 0) return Rational(0);
  Rational r(std::sqrt(q.convert_to<double>()) * (1.0 + 1e-12) + 1e-300);
  while (r * r < q) r *= 2;
  return r;
}

// The affine form t plus constant at base, exactly.
Rational valueAt(const Terms& t, const Rational& constant, const std::vector<double>& base) {
  Rational v = constant;
  for (const auto& [j, c] : t) v += c * Rational(base[j]);
  return v;
}

// An upper end of the sum's rate at infinity along d, exactly (the products' rate taken
// at base, their t^2 term along d at most 0: the sum at base + t d is then at most its
// value at base plus t times that rate, for t >= 0); false when it has none
// (a piece grows without end along d, or d leaves a piece's domain).
bool exactRate(const ConvexSum& s, const std::vector<double>& base, const std::vector<Rational>& d,
               Rational& out) {
  out = rate(s.affine, d);
  Rational curve = 0;  // the products' t^2 coefficient along d
  for (const Piece& pc : s.pieces) {
    Rational r = 0;
    switch (pc.shape) {
      case Shape::kProduct: {
        const Rational ra = rate(pc.inner[0], d), rb = rate(pc.inner[1], d);
        curve += pc.weight * ra * rb;
        out += pc.weight * (ra * valueAt(pc.inner[1], pc.constant[1], base) + rb * valueAt(pc.inner[0], pc.constant[0], base));
        continue;
      }
      case Shape::kExp: if (rate(pc.inner[0], d) > 0) return false; break;
      case Shape::kSquare: if (rate(pc.inner[0], d) != 0) return false; break;
      case Shape::kNegLog: if (rate(pc.inner[0], d) < 0) return false; break;
      case Shape::kLogSumExp: {
        bool first = !pc.floor;
        for (const Terms& t : pc.inner) {
          const Rational v = rate(t, d);
          if (first || v > r) r = v;
          first = false;
        }
        break;
      }
      case Shape::kAbs: r = mp::abs(rate(pc.inner[0], d)); break;
      case Shape::kNorm: {
        Rational q = 0;
        for (size_t i = 0; i < pc.inner.size(); ++i) {
          const Rational v = rate(pc.inner[i], d);
          q += pc.coef[i] * v * v;
        }
        r = rootAbove(q);
        break;
      }
    }
    out += pc.weight * r;
  }
  return curve <= 0;
}

// Whether d (the model's columns) proves the model unbounded: see the file's comment.
bool proves(const Problem& p, const Box& box, const std::vector<double>& base, const ConvexModel& cm,
            const std::vector<char>& moving, const std::vector<Rational>& d, mp::cpp_int& step) {
  const Model& m = p.m;
  if (!keepsBoundsAndSteps(p, box, base, moving, d, step)) return false;
  Rational r;
  if (!exactRate(cm.objective, base, d, r) || !(r < 0)) return false;
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[i];
    if (type == 'N') continue;
    if (!exactRate(cm.rows[i], base, d, r) || r > 0 || (type == 'E' && r != 0)) return false;
  }
  return true;
}

// The direction's LP: each column's step within [-1, 1] and of the sign its finite
// bound allows (none for a column with two), the objective's rate least.
DirectionLp directionLp(const Problem& p, const Box& box, const ConvexModel& cm) {
  const Model& m = p.m;
  DirectionLp lp;
  lp.moving.assign(m.nVars, 0);
  lp.way.assign(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) {
    const bool lo = std::isfinite(box[j].lo), hi = std::isfinite(box[j].hi);
    lp.moving[j] = !(lo && hi);
    lp.way[j] = lo ? 1 : (hi ? -1 : 0);
  }
  int next = m.nVars;
  lp.objective = lpRate(cm.objective, lp, next);
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[i];
    if (type == 'N') continue;
    Terms t = lpRate(cm.rows[i], lp, next);
    if (!t.empty()) lp.rows.push_back({std::move(t), type == 'E' ? 'E' : 'L'});
  }
  lp.moving.resize(next, 1);
  lp.way.resize(next, 0);
  return lp;
}

// Whether d, an exact direction of the model's columns, proves it unbounded from a base
// point holding every row: x and value are then a point far along it, better than base.
bool pointFar(const Problem& p, const std::vector<double>& base, const std::vector<Rational>& d,
              const mp::cpp_int& step, std::vector<double>& x, double& value) {
  const Model& m = p.m;
  double atBase = 0.0;
  if (!objectiveValueAt(p.objective, base, atBase)) return false;
  for (const double length : kRayLengths) {
    std::vector<double> at = pointAlong(p, base, d, step, length);
    double v = 0.0;
    if (!objectiveValueAt(p.objective, at, v) || !(m.objSense * v < m.objSense * atBase)) continue;
    x = std::move(at);
    value = v;
    return true;
  }
  return false;
}

// Whole directions near the LP's d (its first n entries scaled to a largest entry of
// 1, then times a few small multiples, rounded): the directions that fall form an open
// set, so a short whole one is often among them. Its steps are then short, where the
// LP's own fractions may have denominators whose common multiple puts the ray's first
// whole point past where the objective has a value (exp(-1e13) is 0 to a double).
std::vector<std::vector<Rational>> wholeNear(const std::vector<double>& d, int n) {
  double most = 0.0;
  for (int j = 0; j < n && j < static_cast<int>(d.size()); ++j) most = std::max(most, std::fabs(d[j]));
  std::vector<std::vector<Rational>> out;
  if (!(most > 0.0) || !std::isfinite(most)) return out;
  for (const double scale : {1.0, 2.0, 3.0, 5.0, 10.0, 20.0, 30.0, 50.0, 100.0, 300.0, 1e3, 1e4, 1e5, 1e6}) {
    std::vector<Rational> w(n);
    for (int j = 0; j < n; ++j) w[j] = Rational(std::round(scale * d[j] / most));
    out.push_back(std::move(w));
  }
  return out;
}

// The exact directions that prove the model unbounded, in the order to try (empty when
// the LP proposes none that its check keeps).
std::vector<std::vector<Rational>> provenDirections(const Problem& p, const Box& box,
                                                    const std::vector<double>& base, const ConvexModel& cm,
                                                    std::vector<mp::cpp_int>& steps) {
  const Model& m = p.m;
  const DirectionLp lp = directionLp(p, box, cm);
  const std::vector<char> moving(lp.moving.begin(), lp.moving.begin() + m.nVars);
  std::vector<std::vector<Rational>> out;
  const std::vector<double> found = solveDirectionLp(lp);
  for (std::vector<Rational> d : wholeNear(found, m.nVars)) {
    mp::cpp_int step;
    if (!proves(p, box, base, cm, moving, d, step)) continue;
    out.push_back(std::move(d));
    steps.push_back(step);
    return out;
  }
  for (std::vector<Rational> d : exactDirections(lp, found)) {
    d.resize(m.nVars);
    mp::cpp_int step;
    if (!proves(p, box, base, cm, moving, d, step)) continue;
    out.push_back(std::move(d));
    steps.push_back(step);
  }
  return out;
}

}  // namespace

bool recessionRay(const Problem& p, const Box& box, const std::vector<double>& base, std::vector<double>& x,
                  double& value) {
  const Model& m = p.m;
  if (base.size() != static_cast<size_t>(m.nVars) || box.size() != base.size()) return false;
  for (double v : base)
    if (!std::isfinite(v)) return false;
  ConvexModel cm;
  if (!readModel(p, cm)) return false;
  std::vector<mp::cpp_int> steps;
  const std::vector<std::vector<Rational>> ds = provenDirections(p, box, base, cm, steps);
  for (size_t k = 0; k < ds.size(); ++k)
    if (pointFar(p, base, ds[k], steps[k], x, value)) return true;
  return false;
}

bool recessionDirection(Model& m) {
  Problem p(m);
  if (buildProblem(p) != 0) return false;
  ConvexModel cm;
  if (!readModel(p, cm)) return false;
  const Box box = boxOf(m.lower, m.upper);
  std::vector<double> base(m.nVars, 0.0);
  for (int j = 0; j < m.nVars; ++j) base[j] = std::isfinite(box[j].lo) ? box[j].lo : (std::isfinite(box[j].hi) ? box[j].hi : 0.0);
  // Integer columns' whole steps are checked from a whole base point.
  for (int j = 0; j < m.nVars; ++j)
    if (p.integer[j]) base[j] = std::round(base[j]);
  std::vector<mp::cpp_int> steps;
  return !provenDirections(p, box, base, cm, steps).empty();
}

}  // namespace qorda::gop
