// Cardinality sets whose members have no bound of their own: the switch rows take the
// bounds the rows imply, so the optimum does not depend on the cap (parameter 5355),
// and an optimum found with a member cut to the cap is claimed only when proven; and
// solutions whose members the search counted but left at 0. Then a table of models with
// every kind of set, each answer (optimum, no point, no end) and each infeasible set
// checked against glpsol over the choices the sets leave.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glpk_check.h"
#include "qorda_fixture.h"

namespace {

constexpr int kParSwitchCap = 5355;
constexpr int kOptimalOrFeasible = -1;  // either status, with the objective given

struct Case {
  const char* name;
  qtest::Lp lp;
  int card;
  double cap;      // parameter 5355, 0: left at its default
  int status;
  double objective;  // for a status with a solution
};

// Columns x0, x1 (bounds [0, inf) unless set), one cardinality set over both.
qtest::Lp two(int sense, qtest::Terms objective) {
  qtest::Lp lp;
  lp.sense = sense;
  lp.nVars = 2;
  lp.objective = std::move(objective);
  return lp;
}

std::vector<Case> cases() {
  std::vector<Case> out;
  {
    // x0 + x1 <= 10 bounds x1 by 10: x1 alone gives 20, x0 alone (x0 <= 4) 12. A cap of
    // 5 once became x1's switch bound and the answer 12.
    qtest::Lp lp = two(-1, {{0, 3}, {1, 2}});
    lp.row({{0, 1}, {1, 1}}, 'L', 10);
    lp.row({{0, 1}}, 'L', 4);
    out.push_back({"bound implied by a row, cap below it", lp, 1, 5, QORDA_STATUS_OPTIMAL, 20});
  }
  {
    // x0 = t, x1 = 0 keeps the set and the row for every t: max x0 has no end.
    qtest::Lp lp = two(-1, {{0, 1}});
    lp.row({{1, 1}}, 'L', 1);
    out.push_back({"member without a bound, objective without end", lp, 1, 0,
                   QORDA_STATUS_UNBOUNDED, 0});
  }
  {
    // x0 + x1 >= 3 with one of them 0: the other is 3, the objective 3.
    qtest::Lp lp = two(1, {{0, 1}, {1, 1}});
    lp.row({{0, 1}, {1, 1}}, 'G', 3);
    out.push_back({"members without a bound, finite optimum", lp, 1, 0, QORDA_STATUS_OPTIMAL, 3});
  }
  {
    // x1 = 0: x0 <= 1 gives 1; x0 = 0 gives 0. Without the set x0 = x1 grows without end.
    qtest::Lp lp = two(-1, {{0, 1}});
    lp.row({{0, 1}, {1, -1}}, 'L', 1);
    out.push_back({"bounded only with the set", lp, 1, 0, kOptimalOrFeasible, 1});
  }
  {
    // x0 free, x1 >= 0, x0 + x1 <= 7 bounds x0 by 7: x0 alone gives 7, x1 alone 3.5. A
    // cap of 1 is below the bound and must not decide.
    qtest::Lp lp = two(-1, {{0, 1}, {1, 0.5}});
    lp.lower = {-1e30, 0};
    lp.row({{0, 1}, {1, 1}}, 'L', 7);
    out.push_back({"free member bounded by a row, cap 1", lp, 1, 1, QORDA_STATUS_OPTIMAL, 7});
  }
  {
    // Integers x0 in 0..2, x1 in -2..1, -3 x0 - 2 x1 <= 1, at most one nonzero. By
    // enumeration: x1 = 1 gives -5; x1 = -1 or -2 needs x0 >= 1 (both nonzero); x1 = 0
    // gives -x0, best 0 at (0, 0). A branch that counted a member left at 0 once threw
    // that point away and the model was called infeasible.
    qtest::Lp lp = two(-1, {{0, -1}, {1, -5}});
    lp.lower = {0, -2};
    lp.upper = {2, 1};
    lp.varTypes = {'I', 'I'};
    lp.row({{0, -3}, {1, -2}}, 'L', 1);
    out.push_back({"every member 0 at the optimum", lp, 1, 0, QORDA_STATUS_OPTIMAL, 0});
  }
  return out;
}

class CardinalityMembers : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(CardinalityMembers, OptimumProvenOrNotClaimed) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(c.lp.load(model), 0);
  const char types[] = {4};
  const int card[] = {c.card}, begin[] = {0, 2}, members[] = {0, 1};
  ASSERT_EQ(KXloadSETSData(model, 1, types, card, begin, members), 0);
  if (c.cap != 0) ASSERT_EQ(KXsetModelDouParameter(model, kParSwitchCap, c.cap), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  if (c.status == kOptimalOrFeasible)
    EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_FEASIBLE) << status;
  else
    EXPECT_EQ(status, c.status);
  if (c.status == QORDA_STATUS_UNBOUNDED) return;
  double objective = 0;
  std::vector<double> x(2);
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
  EXPECT_NEAR(objective, c.objective, 1e-6);
  EXPECT_TRUE(std::fabs(x[0]) <= 1e-9 || std::fabs(x[1]) <= 1e-9) << x[0] << " " << x[1];
}

INSTANTIATE_TEST_SUITE_P(Table, CardinalityMembers, ::testing::Range<size_t>(0, cases().size()));

}  // namespace

namespace mip_sets_test {

using qtest::Keep;
using qtest::Lp;

constexpr double kInf = 1e30;

struct Set {
  char type;  // 1 SOS1, 2 SOS2, 3 SOS3, 4 cardinality
  int card;
  std::vector<int> members;
};

struct Semi {
  int col;
  double lower, upper;
};

struct SetModel {
  const char* name;
  Lp lp;
  std::vector<Set> sets;
  std::vector<Semi> semis;
};

// What glpsol says of a model: "opt" with its objective, "inf" or "unb".
struct Reference {
  std::string status;
  double objective = 0.0;
};

// Whether the objective falls along some direction d in [-1, 1] that keeps the kept rows
// (a.d <= 0 under 'L', >= 0 under 'G', = 0 under 'E') and bounds (d >= 0 at a lower, <= 0
// at an upper bound): glpsol's optimum of that LP is below 0.
bool falls(const Lp& lp, const Keep& keep) {
  Lp ray = lp;
  ray.varTypes.clear();
  for (size_t j = 0; j < lp.lower.size(); ++j) {
    ray.lower[j] = keep.lower[j] && lp.lower[j] > -kInf ? 0.0 : -1.0;
    ray.upper[j] = keep.upper[j] && lp.upper[j] < kInf ? 0.0 : 1.0;
  }
  for (double& r : ray.rhs) r = 0.0;
  const qtest::GlpAnswer a = qtest::glpsolve(ray, Keep{keep.rows, std::vector<char>(lp.lower.size(), 1),
                                                       std::vector<char>(lp.lower.size(), 1)}, true);
  return a.feasible() && (lp.sense == -1 ? a.objective > 1e-9 : a.objective < -1e-9);
}

// One choice of the sets, as glpsol sees it: unbounded when it has an integral point and
// its relaxation a direction along which the objective falls (with rational data the
// integer points then run off too); else its optimum, or no point.
Reference solveChoice(const Lp& lp, const Keep& keep, bool withObjective) {
  for (size_t j = 0; j < lp.lower.size(); ++j)
    if (keep.lower[j] && keep.upper[j] && lp.lower[j] > lp.upper[j]) return {"inf"};
  if (withObjective && falls(lp, keep))
    return {qtest::glpsolve(lp, keep, false).feasible() ? "unb" : "inf"};
  const qtest::GlpAnswer a = qtest::glpsolve(lp, keep, withObjective);
  if (a.feasible()) return {"opt", a.objective};
  return {"inf"};
}

// Every choice of the sets (members allowed nonzero, the SOS3 member at 1, each
// semicontinuous column off or on) as bounds of a copy of lp; those that leave a
// column no value are left out. A semicontinuous column's range replaces its bounds.
std::vector<Lp> choices(const SetModel& c) {
  std::vector<std::vector<std::vector<int>>> options;
  for (const Set& s : c.sets) {
    std::vector<std::vector<int>> o;
    const std::vector<int>& m = s.members;
    if (s.type == 2)
      for (size_t k = 0; k + 1 < m.size(); ++k) o.push_back({m[k], m[k + 1]});
    else if (s.type == 4)
      for (unsigned mask = 0; mask < (1u << m.size()); ++mask) {
        std::vector<int> pick;
        for (size_t k = 0; k < m.size(); ++k)
          if (mask & (1u << k)) pick.push_back(m[k]);
        if (static_cast<int>(pick.size()) == std::min<int>(s.card, static_cast<int>(m.size())))
          o.push_back(pick);
      }
    else
      for (int j : m) o.push_back({j});
    options.push_back(o);
  }
  std::vector<Lp> out;
  std::vector<size_t> digit(options.size() + c.semis.size(), 0);
  for (;;) {
    Lp lp = c.lp;
    bool empty = false;
    for (size_t k = 0; k < c.semis.size(); ++k) {
      const bool on = digit[options.size() + k] == 1;
      lp.lower[static_cast<size_t>(c.semis[k].col)] = on ? c.semis[k].lower : 0.0;
      lp.upper[static_cast<size_t>(c.semis[k].col)] = on ? c.semis[k].upper : 0.0;
    }
    for (size_t s = 0; s < options.size(); ++s)
      for (int j : c.sets[s].members) {
        const std::vector<int>& allowed = options[s][digit[s]];
        const bool in = std::find(allowed.begin(), allowed.end(), j) != allowed.end();
        if (c.sets[s].type != 3 && in) continue;
        const double v = c.sets[s].type == 3 && in ? 1.0 : 0.0;
        double& lo = lp.lower[static_cast<size_t>(j)];
        double& up = lp.upper[static_cast<size_t>(j)];
        empty = empty || lo > v || up < v;
        lo = up = v;
      }
    if (!empty) out.push_back(lp);
    size_t d = 0;
    while (d < digit.size() &&
           ++digit[d] == (d < options.size() ? options[d].size() : 2)) digit[d++] = 0;
    if (d == digit.size()) return out;
  }
}

// The model over its choices with the rows and bounds kept: the best optimum, or no
// end when a choice runs off, or no point.
Reference reference(const SetModel& c, const Keep& keep, bool withObjective) {
  Reference best{"inf"};
  for (const Lp& lp : choices(c)) {
    const Reference r = solveChoice(lp, keep, withObjective);
    if (r.status == "unb") return r;
    if (r.status != "opt") continue;
    const bool better = best.status != "opt" ||
                        (c.lp.sense == -1 ? r.objective > best.objective : r.objective < best.objective);
    if (better) best = r;
  }
  return best;
}

Lp columns(int sense, int n, std::vector<double> lower, std::vector<double> upper,
           std::vector<char> types, qtest::Terms objective) {
  Lp lp;
  lp.sense = sense;
  lp.nVars = n;
  lp.lower = std::move(lower);
  lp.upper = std::move(upper);
  lp.varTypes = std::move(types);
  lp.objective = std::move(objective);
  return lp;
}

std::vector<SetModel> setModels() {
  std::vector<SetModel> out;
  {
    // Sets run, seed 1, case 43: X2 >= 0 integer with cost -1 (minimised) lies in an SOS2
    // beside X4 and nothing bounds it: the model runs off. The sets' search was left
    // "infeasible or unbounded" and the model called infeasible.
    Lp lp = columns(1, 4, {-20, 0, -kInf, -8}, {7, kInf, kInf, 39}, {'I', 'I', 'I', 'I'},
                    {{0, -2}, {1, -1}, {2, -2}, {3, 3}});
    lp.row({{0, 5}, {2, -2}, {3, -2}}, 'G', 6.5);
    out.push_back({"unbounded SOS2 member beside a cardinality set", lp,
                   {{4, 1, {3, 2}}, {2, 0, {1, 3}}}, {}});
  }
  {
    // Sets run, seed 1, case 66: X1 is 0 or 2, so 3 X1 + 2 X2 + 2 X3 = 3 leaves 2 (X2 +
    // X3) odd: no point, whatever the bounds of X2 and X3. The set once kept X3's.
    Lp lp = columns(1, 4, {0, 0, -2, 0}, {kInf, 3, 2, 2}, {'I', 'I', 'I', 'I'},
                    {{0, 3}, {1, 1}, {2, -5}, {3, -5}});
    lp.row({{0, -3}, {1, -3}, {2, 3}, {3, 1}}, 'G', 0);
    lp.row({{0, 3}, {1, 2}, {2, 2}}, 'E', 3);
    lp.row({{0, 4}, {1, 2}, {2, 1}}, 'G', 2);
    out.push_back({"semicontinuous integer in a parity row", lp, {{1, 0, {3, 0}}}, {{0, 2, 2}}});
  }
  {
    // Sets run, seed 1, case 362: the search with members cut to the cap branched on
    // without end over integer columns cut to 1e8. It ends within its node limit and the
    // choices of the sets settle the model: it runs off.
    Lp lp = columns(-1, 5, {-kInf, 0, -kInf, -kInf, -kInf}, {kInf, kInf, kInf, kInf, kInf},
                    {'I', 'C', 'C', 'C', 'I'}, {{0, 2}, {1, -3}, {2, 2}, {3, -1}, {4, -5}});
    lp.row({{0, 1}, {1, 2}, {2, -1}, {3, -3}, {4, 4}}, 'G', 6.5);
    lp.row({{0, 2}, {1, 3}, {2, -3}, {3, -1}, {4, -1}}, 'E', 1);
    out.push_back({"free members of three sets over one another", lp,
                   {{1, 0, {0, 1, 4, 3}}, {4, 1, {2, 3, 1}}, {2, 0, {4, 2, 0, 3, 1}}}, {}});
  }
  {
    // Sets run, seed 101, case 850: X2 = 2 X1 + 1 with X1 in [-3, 0]. At most one member
    // nonzero: X1 = 0, X2 = 1 gives 4; X2 = 0, X1 = -0.5 gives 2; the optimum is 4. The
    // LP left X1 at 4.5e-9 with its bounds held at 0, the set branched to hold it again
    // and the search never ended.
    Lp lp = columns(-1, 2, {-3, 0}, {1, kInf}, {'C', 'C'}, {{0, -4}, {1, 4}});
    lp.row({{0, 2}, {1, -1}}, 'E', -1);
    lp.row({{0, 2}}, 'L', 0);
    out.push_back({"member a little off its bounds held at 0", lp, {{4, 1, {1, 0}}}, {}});
  }
  {
    // Sets run, seed 101, case 2545: X2 = 3 - 2 X1 over integers, so the objective 12 -
    // 12 X1 runs off as X1 grows (R1 only asks X1 >= -1.25). The search for a point of
    // the SOS2's choice used strong branching, whose hot start over the free integer
    // columns tripped Clp's assertion and ended the process.
    Lp lp = columns(1, 2, {-kInf, -kInf}, {kInf, kInf}, {'I', 'I'}, {{0, -4}, {1, 4}});
    lp.row({{0, -2}}, 'L', 2.5);
    lp.row({{0, 4}, {1, 2}}, 'E', 6);
    out.push_back({"free integer members of an SOS2 running off", lp, {{2, 0, {1, 0}}}, {}});
  }
  {
    // Sets run (semibig), seed 21, case 540, made smaller: 4 X2 <= -3 and X1 + X2 = 5
    // with X2 free and X1 a whole number in [0, 100] hold at X1 = 6, X2 = -1 (the
    // semicontinuous Z in no row is off). The search with its cuts said "no point".
    Lp lp = columns(1, 3, {0, -kInf, 0}, {100, kInf, 2}, {'I', 'C', 'C'}, {});
    lp.row({{1, 4}}, 'L', -3);
    lp.row({{0, 1}, {1, 1}}, 'E', 5);
    out.push_back({"whole and free columns beside a semicontinuous one", lp, {}, {{2, 1, 2}}});
  }
  {
    // Sets run (semibig), seed 101, case 3133: X1 >= 0, X2 and X3 free integers, X4
    // semicontinuous in [1000, 1e10 + 1000], X5 free; at most three columns nonzero, X1
    // or X2 0. With X1 = X4 = 0: X5 = 2 X2 - 5 (R1), 5 X2 - 2 X3 = 21 (R3, X2 odd) and
    // 9 X2 <= -3 (R2), so X2 <= -1; the objective (21 - 31 X2) / 2 + 25 falls as X2
    // grows: 51 at X2 = -1, X3 = -13, X5 = -7. X1 > 0 holds X2 at 0 and then R2 asks X1 <=
    // -0.5; X4 on costs 4000 and more. glpsol's cuts over X2, X3 within 1e11 lost X2 = -1
    // and gave 82: the fuzzer's reference was wrong, not the search.
    Lp lp = columns(1, 5, {0, -kInf, -kInf, 0, -kInf}, {kInf, kInf, kInf, kInf, kInf},
                    {'C', 'I', 'I', 'C', 'C'}, {{0, 3}, {1, -3}, {2, -1}, {3, 4}, {4, -5}});
    lp.row({{0, 3}, {1, 2}, {3, -3}, {4, -1}}, 'E', 5);
    lp.row({{0, 2}, {1, 3}, {2, -1}, {4, 2}}, 'L', -1);
    lp.row({{0, 1}, {1, -1}, {2, -2}, {3, -1}, {4, 3}}, 'E', 6);
    out.push_back({"free integers beside a wide semicontinuous column", lp,
                   {{4, 3, {4, 3, 1, 2, 0}}, {1, 0, {1, 0}}}, {{3, 1000, 10000001000.0}}});
  }
  return out;
}

void loadSets(const SetModel& c, KXmodel model) {
  ASSERT_EQ(c.lp.load(model), 0);
  if (!c.sets.empty()) {
    std::vector<char> types;
    std::vector<int> card, begin{0}, members;
    for (const Set& s : c.sets) {
      types.push_back(s.type);
      card.push_back(s.card);
      members.insert(members.end(), s.members.begin(), s.members.end());
      begin.push_back(static_cast<int>(members.size()));
    }
    ASSERT_EQ(KXloadSETSData(model, static_cast<int>(c.sets.size()), types.data(), card.data(),
                             begin.data(), members.data()), 0);
  }
  if (!c.semis.empty()) {
    std::vector<int> index;
    std::vector<double> lower, upper;
    for (const Semi& s : c.semis) {
      index.push_back(s.col);
      lower.push_back(s.lower);
      upper.push_back(s.upper);
    }
    ASSERT_EQ(KXloadSemiContData(model, static_cast<int>(index.size()), index.data(),
                                 lower.data(), upper.data()), 0);
  }
}

class SetModels : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

// The search's answer is glpsol's over the choices; an infeasible model's set has no
// point in any choice, and dropping any one of its members leaves one.
TEST_P(SetModels, AnswerAndInfeasibleSetMatchGlpsol) {
  if (!qtest::haveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
  const SetModel c = setModels()[GetParam()];
  SCOPED_TRACE(c.name);
  loadSets(c, model);
  const Reference want = reference(c, Keep::all(c.lp), true);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  if (want.status == "unb") {
    EXPECT_EQ(status, QORDA_STATUS_UNBOUNDED);
    return;
  }
  if (want.status == "opt") {
    ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
    double objective = 0;
    std::vector<double> x(static_cast<size_t>(c.lp.nVars));
    ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
    EXPECT_NEAR(objective, want.objective, 1e-6);
    return;
  }
  EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);
  ASSERT_EQ(KXfindIIS(model, 15), 0);
  int nSufRows = 0, nRows = 0, nSufBounds = 0, nBounds = 0;
  std::vector<int> rows(c.lp.rows.size()), cols(2 * c.lp.lower.size()), kinds(cols.size());
  ASSERT_EQ(KXgetIIS(model, &nSufRows, &nRows, rows.data(), &nSufBounds, &nBounds, cols.data(),
                     kinds.data()), 0);
  Keep set{std::vector<char>(c.lp.rows.size(), 0), std::vector<char>(c.lp.lower.size(), 0),
           std::vector<char>(c.lp.lower.size(), 0)};
  for (int k = 0; k < nRows; ++k) set.rows[static_cast<size_t>(rows[static_cast<size_t>(k)])] = 1;
  for (int k = 0; k < nBounds; ++k)
    (kinds[static_cast<size_t>(k)] < 0 ? set.lower : set.upper)[static_cast<size_t>(cols[static_cast<size_t>(k)])] = 1;
  // A semicontinuous column's range is its domain, whatever bounds the set keeps.
  for (const Semi& s : c.semis) set.lower[static_cast<size_t>(s.col)] = set.upper[static_cast<size_t>(s.col)] = 1;
  EXPECT_EQ(reference(c, set, false).status, "inf") << "the set has a point";
  for (int k = 0; k < nRows + nBounds; ++k) {
    SCOPED_TRACE("member " + std::to_string(k));
    Keep less = set;
    if (k < nRows) {
      less.rows[static_cast<size_t>(rows[static_cast<size_t>(k)])] = 0;
    } else {
      const size_t b = static_cast<size_t>(k - nRows);
      (kinds[b] < 0 ? less.lower : less.upper)[static_cast<size_t>(cols[b])] = 0;
    }
    EXPECT_EQ(reference(c, less, false).status, "opt") << "the set is reducible";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SetModels, ::testing::Range<size_t>(0, setModels().size()));

// Sets run, seed 1, case 213: X4 an integer and semicontinuous in [2.5, 1.5e9]. The
// integer branching on X4 left bounds that Cbc's lot-size branching asserted it could
// not meet, and DEBUG ended the process. By hand there is no point: the SOS3 set puts
// X1 or X5 at 1, the cardinality set then holds X2 at 0, and R1 and R2 give X3 = -1.5
// with X4 = -6.5 (X1 = 1) or X4 = -1.5 (X5 = 1), neither a whole number.
class SemicontinuousModels : public qtest::ModelFixture {};

TEST_F(SemicontinuousModels, IntegerColumnIsBranchedWithoutEndingTheProcess) {
  Lp lp = columns(1, 5, {0, 0, -3, 0, 0}, {kInf, kInf, 4, kInf, kInf}, {'I', 'I', 'C', 'I', 'I'},
                  {{0, 5}, {1, -5}, {2, 4}, {3, -1}, {4, -1}});
  lp.row({{0, 2}, {1, 2}, {2, -3}, {3, 1}, {4, -3}}, 'E', 0);
  lp.row({{0, -3}, {1, 4}, {2, 2}, {3, -1}, {4, 2}}, 'E', 0.5);
  lp.row({{0, -2}, {1, 4}, {3, -2}, {4, 1}}, 'L', 2);
  lp.row({{3, 1}}, 'G', 0.5);
  const SetModel c{"integer semicontinuous", lp, {{4, 1, {0, 1, 4}}, {3, 0, {4, 0}}}, {{3, 2.5, 1.5e9}}};
  loadSets(c, model);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_INFEASIBLE);
  EXPECT_EQ(KXfindIIS(model, 15), 0);
}

}  // namespace mip_sets_test
