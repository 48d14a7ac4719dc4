// The integer search over the whole coordinates of a model's forms. A convex quadratic
// model over integer columns may read them only through a few linear forms (the square
// of c.y and a row r.y <= 100 over five columns): every direction those forms ignore
// changes no value the model reads, and a search over the columns themselves never
// ends, each node's relaxation sliding along the plateau they leave. The forms'
// coefficients, scaled to whole numbers, are brought to echelon form by unimodular
// column operations (extended greatest common divisors): y = U (u, v) with the forms
// reading u alone. Every whole y is U of a whole (u, v) and back, so the model over whole
// u with v = 0 takes every value the model does; it is solved in place of the model
// over those r columns, and its point mapped back by y = U1 u. The objective's linear
// part may lean on v by rounding only (its data printed to 16 digits): a fall past that
// is a ray, left to the search itself.
#include "minlp_forms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "eval.h"
#include "linear_lists.h"
#include "model_relay.h"
#include "near_fraction.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {

namespace {

using Whole = std::vector<std::int64_t>;
using Dense = std::vector<double>;
using Terms = std::vector<std::pair<int, double>>;

// Columns past which nothing is tried (the forms' echelon is dense).
constexpr int kMaxColumns = 40;
// A coefficient is a fraction of at most this denominator, read within this share of
// its size; the common multiple of a form's denominators stays below the second.
constexpr std::int64_t kMaxDenominator = 1000;
constexpr double kFractionShare = 1e-12;
constexpr std::int64_t kMaxMultiple = 1000000;
// The largest entry of the coordinates' basis U1 the search over u is tried with.
constexpr std::int64_t kMaxBasisEntry = 1000;
// Whole numbers past this are no longer exact in doubles: the echelon gives up.
constexpr std::int64_t kLargestEntry = std::int64_t{1} << 52;
// A form leans on a direction v by rounding when its rate along v is within this share
// of the sum of the rate's terms.
constexpr long double kRoundingShare = 1e-12L;

// v scaled to whole numbers: each entry read as a fraction of small denominator, all
// multiplied by their denominators' common multiple. None when an entry is no such
// fraction or the multiple grows too large.
std::optional<Whole> wholeMultiple(const Dense& v) {
  std::vector<Fraction> f(v.size());
  std::int64_t multiple = 1;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const double whole = std::trunc(v[k]);
    if (!(std::fabs(whole) < static_cast<double>(kLargestEntry))) return std::nullopt;
    const auto part = nearFraction(v[k] - whole, kMaxDenominator, kFractionShare * std::max(1.0, std::fabs(v[k])));
    if (!part) return std::nullopt;
    f[k] = {static_cast<std::int64_t>(whole) * part->den + part->num, part->den};
    multiple = std::lcm(multiple, part->den);
    if (multiple > kMaxMultiple) return std::nullopt;
  }
  Whole out(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) {
    const __int128 x = static_cast<__int128>(f[k].num) * (multiple / f[k].den);
    if (x > kLargestEntry || -x > kLargestEntry) return std::nullopt;
    out[k] = static_cast<std::int64_t>(x);
  }
  return out;
}

bool anyNonzero(const Dense& v) {
  for (const double x : v)
    if (x != 0.0) return true;
  return false;
}

Dense linearPart(const RowParts& r, int n) {
  Dense v(static_cast<std::size_t>(n), 0.0);
  for (std::size_t t = 0; t < r.cols.size(); ++t) v[static_cast<std::size_t>(r.cols[t])] += r.coefs[t];
  return v;
}

// The forms a list reads its columns through: its Hessian's rows (to curved) and its
// linear part (to linear; the objective's is left out: it may lean on the rest by
// rounding).
void addForms(const RowParts& r, int n, bool withLinear, std::vector<Dense>& curved, std::vector<Dense>& linear) {
  if (!r.quad.empty()) {
    std::vector<Dense> h(static_cast<std::size_t>(n), Dense(static_cast<std::size_t>(n), 0.0));
    for (const QTerm& q : r.quad) {
      h[static_cast<std::size_t>(q.a)][static_cast<std::size_t>(q.b)] += q.coef;
      h[static_cast<std::size_t>(q.b)][static_cast<std::size_t>(q.a)] += q.coef;
    }
    for (Dense& row : h)
      if (anyNonzero(row)) curved.push_back(std::move(row));
  }
  if (withLinear) {
    Dense v = linearPart(r, n);
    if (anyNonzero(v)) linear.push_back(std::move(v));
  }
}

// Whether form's rate along the whole direction v is rounding of its terms.
bool flatAlong(const Dense& form, const Whole& v) {
  long double rate = 0.0L, size = 0.0L;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const long double term = static_cast<long double>(form[k]) * static_cast<long double>(v[k]);
    rate += term;
    size += std::fabs(term);
  }
  return std::fabs(rate) <= kRoundingShare * size;
}

// a, b replaced by s a + t b and p a + q b; false when an entry grows past exactness.
bool mix(Whole& a, Whole& b, std::int64_t s, std::int64_t t, std::int64_t p, std::int64_t q) {
  for (std::size_t k = 0; k < a.size(); ++k) {
    const __int128 x = static_cast<__int128>(s) * a[k] + static_cast<__int128>(t) * b[k];
    const __int128 y = static_cast<__int128>(p) * a[k] + static_cast<__int128>(q) * b[k];
    if (x > kLargestEntry || -x > kLargestEntry || y > kLargestEntry || -y > kLargestEntry) return false;
    a[k] = static_cast<std::int64_t>(x);
    b[k] = static_cast<std::int64_t>(y);
  }
  return true;
}

// g = gcd(a, b) >= 0 with s a + t b = g.
void extendedGcd(std::int64_t a, std::int64_t b, std::int64_t& g, std::int64_t& s, std::int64_t& t) {
  std::int64_t r0 = a, r1 = b, s0 = 1, s1 = 0, t0 = 0, t1 = 1;
  while (r1 != 0) {
    const std::int64_t q = r0 / r1;
    std::tie(r0, r1) = std::make_pair(r1, r0 - q * r1);
    std::tie(s0, s1) = std::make_pair(s1, s0 - q * s1);
    std::tie(t0, t1) = std::make_pair(t1, t0 - q * t1);
  }
  if (r0 < 0) r0 = -r0, s0 = -s0, t0 = -t0;
  g = r0, s = s0, t = t0;
}

// The forms (whole rows) in column echelon form by unimodular column operations: form
// holds the forms' columns and unit the same operations applied to the identity, its
// columns U's. rank: the echelon's pivots, the first columns. False on overflow.
struct Echelon {
  std::vector<Whole> form, unit;
  int rank = 0;
  int curvedRank = 0;  // the pivots of the first `curved` rows
};

bool echelon(const std::vector<Whole>& rows, std::size_t curved, int n, Echelon& e) {
  const std::size_t m = rows.size();
  e.form.assign(static_cast<std::size_t>(n), Whole(m, 0));
  e.unit.assign(static_cast<std::size_t>(n), Whole(static_cast<std::size_t>(n), 0));
  for (int j = 0; j < n; ++j) {
    e.unit[static_cast<std::size_t>(j)][static_cast<std::size_t>(j)] = 1;
    for (std::size_t i = 0; i < m; ++i) e.form[static_cast<std::size_t>(j)][i] = rows[i][static_cast<std::size_t>(j)];
  }
  int p = 0;
  e.curvedRank = -1;
  for (std::size_t i = 0; i < m && p < n; ++i) {
    if (i == curved) e.curvedRank = p;
    auto& fp = e.form[static_cast<std::size_t>(p)];
    for (int j = p + 1; j < n; ++j) {
      auto& fj = e.form[static_cast<std::size_t>(j)];
      const std::int64_t a = fp[i], b = fj[i];
      if (b == 0) continue;
      std::int64_t g = 0, s = 0, t = 0;
      extendedGcd(a, b, g, s, t);
      // Determinant (s a + t b) / g = 1: the pair stays a basis of the same lattice.
      if (!mix(fp, fj, s, t, -b / g, a / g) ||
          !mix(e.unit[static_cast<std::size_t>(p)], e.unit[static_cast<std::size_t>(j)], s, t, -b / g, a / g))
        return false;
    }
    if (fp[i] != 0) ++p;
  }
  if (e.curvedRank < 0) e.curvedRank = p;  // every row read was a curved one
  e.rank = p;
  return true;
}

// The forms of m's lists scaled to whole numbers, the Hessians' rows first (curved of
// them), with the double forms they came from and the row each linear part is (-1 for a
// Hessian's); false when one is no small fraction.
bool wholeForms(const Model& m, std::vector<Dense>& forms, std::vector<Whole>& rows, std::size_t& curved,
                std::vector<int>& rowOf) {
  std::vector<Dense> linear;
  addForms(m.objective, m.nVars, false, forms, linear);
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[static_cast<std::size_t>(i)] == 'N') continue;
    const std::size_t before = linear.size();
    addForms(m.rows[static_cast<std::size_t>(i)], m.nVars, true, forms, linear);
    if (linear.size() > before) rowOf.push_back(i);
  }
  curved = forms.size();
  rowOf.insert(rowOf.begin(), curved, -1);
  forms.insert(forms.end(), linear.begin(), linear.end());
  for (const Dense& f : forms) {
    std::optional<Whole> w = wholeMultiple(f);
    if (!w) return false;
    rows.push_back(std::move(*w));
  }
  return !rows.empty();
}

// A row that alone holds the one coordinate u_l past the curved ones (no square reads
// it, no other row), when the objective does not fall as u_l steps toward the row's
// limit: a step of u_l moves the row by a fixed amount, so a whole point farther from
// the limit than that gives way to one a step nearer, no worse, and some optimum lies
// within one step of the limit. That slab, written as a row, bounds u_l where the
// objective alone would leave a search sliding along it (a pull of 1e-8 a step).
struct Toward {
  int row = -1;
  double step = 0.0;  // the row's change for a step of u_l
};

std::optional<Toward> rowToward(const Model& m, const Echelon& ech, const std::vector<int>& rowOf,
                                const std::vector<Terms>& of) {
  if (ech.rank - ech.curvedRank != 1) return std::nullopt;
  const auto l = static_cast<std::size_t>(ech.curvedRank);
  Toward t;
  for (std::size_t f = 0; f < rowOf.size(); ++f) {
    if (ech.form[l][f] == 0) continue;
    if (rowOf[f] < 0 || t.row >= 0) return std::nullopt;
    t.row = rowOf[f];
  }
  if (t.row < 0) return std::nullopt;
  const char type = m.rowType[static_cast<std::size_t>(t.row)];
  if (type != 'L' && type != 'G') return std::nullopt;
  auto rateOf = [&](const RowParts& r) {
    long double rate = 0.0L;
    for (std::size_t k = 0; k < r.cols.size(); ++k)
      for (const auto& [u, c] : of[static_cast<std::size_t>(r.cols[k])])
        if (static_cast<std::size_t>(u) == l) rate += static_cast<long double>(r.coefs[k]) * c;
    return rate;
  };
  const long double step = rateOf(m.rows[static_cast<std::size_t>(t.row)]);
  const long double fall = m.objSense * rateOf(m.objective);
  if (step == 0.0L) return std::nullopt;
  // The sign of u_l's step toward the row's limit; the objective may not fall away.
  const int toward = (type == 'L') == (step > 0.0L) ? 1 : -1;
  if (fall * toward > 0.0L) return std::nullopt;
  t.step = static_cast<double>(std::fabs(step));
  return t;
}

bool eligible(const Model& m) {
  if (m.convexity != 1 || !modelQuadratic(m) || m.nVars < 2 || m.nVars > kMaxColumns) return false;
  if (!m.sets.empty() || !m.semiIndex.empty() || !m.excluded.empty() || !m.switchOf.empty()) return false;
  for (int j = 0; j < m.nVars; ++j)
    if (!isIntegerType(m.varType[j]) || m.varType[j] == 'B' || !isInf(m.lower[j]) || !isInf(m.upper[j])) return false;
  return true;
}

// The list at code[begin, begin + length) with each column j replaced by the list of
// of[j] over the new columns; its numbers appended to numbers.
std::vector<int> substituted(const Model& m, int begin, int length, const std::vector<Terms>& of,
                             std::vector<double>& numbers) {
  std::vector<int> out;
  const int* code = m.code.data() + begin;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    const bool operand = op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_MARK || arityOf(op) == kArityOperand;
    if (operand && ip + 1 >= length) return {};
    if (op == OP_PUSHVAR) {
      const int j = code[++ip];
      if (j < 0 || j >= m.nVars) return {};
      emitLinear(of[static_cast<std::size_t>(j)], 0.0, out, numbers);
      continue;
    }
    out.push_back(op);
    if (operand) out.push_back(code[++ip]);
  }
  return out;
}

// The model over the new columns u (whole and free), each column j of m read as of[j].
bool buildOver(const Model& m, int r, const std::vector<Terms>& of, const std::optional<Toward>& toward, Model& e) {
  e = solvableCopy(m);
  e.convexity = 0;
  e.sol = Solution{};
  e.nVars = r;
  const auto width = static_cast<std::size_t>(r);
  e.varType.assign(width, 'I');
  e.lower.assign(width, -kInf);
  e.upper.assign(width, kInf);
  e.start.assign(width, 0.0);
  e.startSet.assign(width, 0);
  e.mipStart.clear();
  e.mipStartSet.clear();
  e.varNames.clear();
  e.priorities.clear();
  e.colBlocks.clear();
  e.rowBlocks.clear();
  e.nBlocks = 0;
  e.linearClamps.clear();
  e.numbers = m.numbers;
  e.code = substituted(m, m.objBegin, m.objLength, of, e.numbers);
  if (m.objLength > 0 && e.code.empty()) return false;
  e.objBegin = 0;
  e.objLength = static_cast<int>(e.code.size());
  for (int i = 0; i < m.nCons; ++i) {
    std::vector<int> list = substituted(m, m.rowBegin[i], m.rowLength[i], of, e.numbers);
    if (m.rowLength[i] > 0 && list.empty()) return false;
    e.rowBegin[static_cast<std::size_t>(i)] = static_cast<int>(e.code.size());
    e.rowLength[static_cast<std::size_t>(i)] = static_cast<int>(list.size());
    e.code.insert(e.code.end(), list.begin(), list.end());
  }
  if (toward) {  // the row within one step of its limit: list + step >= 0 for a row <=
    const char type = m.rowType[static_cast<std::size_t>(toward->row)];
    std::vector<int> list = substituted(m, m.rowBegin[static_cast<std::size_t>(toward->row)],
                                        m.rowLength[static_cast<std::size_t>(toward->row)], of, e.numbers);
    if (list.empty()) return false;
    list.insert(list.end(), {OP_PUSHNUM, static_cast<int>(e.numbers.size()), type == 'L' ? OP_PLUS : OP_MINUS});
    e.numbers.push_back(toward->step);
    e.rowBegin.push_back(static_cast<int>(e.code.size()));
    e.rowLength.push_back(static_cast<int>(list.size()));
    e.code.insert(e.code.end(), list.begin(), list.end());
    e.rowType.push_back(type == 'L' ? 'G' : 'L');
    ++e.nCons;
    if (!e.rowNames.empty()) e.rowNames.emplace_back();
    if (!e.rowProperty.empty()) e.rowProperty.push_back(0);
  }
  return analyzeModel(e, {}) == QORDA_OK && checkConvexity(e) == QORDA_OK && e.convexity == 1;
}

// y = U1 u, rounded to the whole numbers it is (u whole, U1 whole).
std::vector<double> pointOf(const std::vector<Terms>& of, const double* u) {
  std::vector<double> y(of.size(), 0.0);
  for (std::size_t j = 0; j < of.size(); ++j) {
    long double v = 0.0L;
    for (const auto& [k, c] : of[j]) v += static_cast<long double>(c) * static_cast<long double>(u[k]);
    y[j] = std::round(static_cast<double>(v));
  }
  return y;
}

// Lives while the model over the forms is solved for m: its incumbents reach m's
// callback as points of m, and its progress is m's.
class FormsRelay {
 public:
  FormsRelay(Model& outer, Model& inner, const std::vector<Terms>& of)
      : outer_(outer), inner_(inner), of_(of), cb_(outer.cb) {
    if (cb_.progress) {
      inner.cb.progress = progress;
      inner.cb.progressData = this;
    }
    inner.cb.mip = cb_.mip ? mip : nullptr;
    inner.cb.mipData = this;
  }
  FormsRelay(const FormsRelay&) = delete;
  FormsRelay& operator=(const FormsRelay&) = delete;

 private:
  static int progress(KXmodel h, int location, void* data) {
    auto* r = static_cast<FormsRelay*>(data);
    r->outer_.progress = r->inner_.progress;
    return r->cb_.progress(h, location, r->cb_.progressData);
  }
  static int mip(KXmodel h, void* data, double objective, double* u) {
    auto* r = static_cast<FormsRelay*>(data);
    r->outer_.progress = r->inner_.progress;
    std::vector<double> y = pointOf(r->of_, u);
    return r->cb_.mip(h, r->cb_.mipData, objective, y.data());
  }
  Model& outer_;
  const Model& inner_;
  const std::vector<Terms>& of_;
  Callbacks cb_;
};

// The search's answer over the forms as m's: its point mapped back, the rows' slacks
// and the objective taken from m's own lists there.
void mapBack(Model& m, const Model& e, const std::vector<Terms>& of) {
  Solution& s = m.sol;
  const Solution& f = e.sol;
  s.mipStatus = f.mipStatus;
  s.mipNodes = f.mipNodes;
  s.mipIters = f.mipIters;
  s.mipSeconds = f.mipSeconds;
  s.mipBound = f.mipBound;
  s.haveGopBound = f.haveGopBound;
  s.gopBound = f.gopBound;
  s.haveMip = f.haveMip && f.mx.size() == static_cast<std::size_t>(e.nVars);
  s.haveMipDuals = false;
  m.progress = e.progress;
  if (!s.haveMip) return;
  s.mx = pointOf(of, f.mx.data());
  rowSlacks(m, s.mx, s.mslack, s.mipPrimalInfeas);
  s.mipObjective = f.mipObjective;
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, s.mx.data(), {}, false) == 0 &&
      std::isfinite(tape.value()))
    s.mipObjective = tape.value();
  m.progress.objective = s.mipObjective;
}

}  // namespace

bool solveOverWholeForms(Model& m, bool proven, int& status, int& rc) {
  if (!eligible(m)) return false;
  std::vector<Dense> forms;
  std::vector<Whole> rows;
  std::size_t curved = 0;
  std::vector<int> rowOf;
  Echelon ech;
  if (!wholeForms(m, forms, rows, curved, rowOf) || !echelon(rows, curved, m.nVars, ech)) return false;
  // Worth it when the Hessians leave a flat direction: over u the coordinates past the
  // curved ones are linear, and a node's bound along them is exact.
  const int r = ech.rank;
  if (r <= 0 || ech.curvedRank >= m.nVars) return false;
  // Along each direction the forms ignore, every form and the objective's linear part
  // stay flat by more than their rounding: else it is a ray, not a plateau.
  forms.push_back(linearPart(m.objective, m.nVars));
  for (int j = r; j < m.nVars; ++j)
    for (const Dense& f : forms)
      if (!flatAlong(f, ech.unit[static_cast<std::size_t>(j)])) return false;
  std::vector<Terms> of(static_cast<std::size_t>(m.nVars));
  for (int k = 0; k < r; ++k)
    for (int j = 0; j < m.nVars; ++j)
      if (const std::int64_t c = ech.unit[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)]; c != 0) {
        // A basis of long steps makes the relaxations over u ill-conditioned (a column
        // 11284 u1 beside 178 u0 left each node's run at its iteration cap): the search
        // over the columns themselves is kept then.
        if (std::llabs(c) > kMaxBasisEntry) return false;
        of[static_cast<std::size_t>(j)].emplace_back(k, static_cast<double>(c));
      }
  Model e;
  if (!buildOver(m, r, of, rowToward(m, ech, rowOf, of), e)) return false;
  {
    FormsRelay relay(m, e, of);
    rc = searchMinlp(e, proven, status, solveLocal, false);
  }
  mapBack(m, e, of);
  return true;
}

}  // namespace qorda
