// The proof of unboundedness along a ray that moves columns read nonlinearly, on a
// table of small models worked by hand: rays the proof must find (a term of one column
// without end, affine terms beside bounded ones, a product made affine by a column its
// rows bound, whole steps of integer columns, a row whose interval holds all along) and
// rays it must refuse (a term that returns, a pole on the ray, a row read nonlinearly
// that the ray breaks, a point off the integer lattice). A point found is checked along
// the ray by the rows and the objective's value there.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/gop_ray.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace gop_ray_nonlinear_test {

using qtest::Nlp;

constexpr double kBig = 1e30;

struct Case {
  const char* name;
  Nlp model;
  std::vector<double> base;  // a point holding every row
  bool proof;
};

Nlp integers(Nlp p) {
  p.varTypes.assign(p.lower.size(), 'I');
  return p;
}

std::vector<Case> cases() {
  return {
      // Along (1, 1) from (1, 1) both rows keep 0 and ln x0 + ln x1 = 2 ln(1 + t) has no
      // upper end; each term is at least 0 there.
      {"two logarithms, columns moving together",
       qtest::makeNlp(-1, "x0 ln x1 ln +", {{"x0 x1 - 3 -", 'L'}, {"x1 x0 - 3 -", 'L'}}, {0, 0}, {kBig, kBig}),
       {1, 1}, true},
      // ln x0 - ln x1 = ln((1 + t) / (3 + t)) rises from ln(1/3) along (1, 1) but stays
      // below 0, and x0 <= x1 + 3 with x1 >= 1 bounds it by ln 4 (at x1 = 1): a far point
      // betters the base point, yet the model is bounded.
      {"a difference of logarithms nears an end",
       qtest::makeNlp(-1, "x0 ln x1 ln -", {{"x0 x1 - 3 -", 'L'}, {"x1 x0 - 3 -", 'L'}}, {1, 1}, {kBig, kBig}),
       {1, 3}, false},
      // The rows bound x1 to [1, 2]; held at 1, -x0 x1 = -x0 falls by 1 a step, and sin x0
      // stays in [-1, 1].
      {"a product made affine by a column the rows bound",
       qtest::makeNlp(1, "x0 sin x0 x1 * -", {{"x1 1 -", 'G'}, {"x1 2 -", 'L'}}, {0, 0}, {kBig, kBig}),
       {0, 1}, true},
      // Held at 0 the product does not fall, and x1 may not move (x1 <= 0 and x1 >= 0).
      {"a product held at 0 does not fall",
       qtest::makeNlp(1, "x0 sin x0 x1 * -", {{"x1", 'L'}}, {0, 0}, {kBig, kBig}), {0, 0}, false},
      // 2 x0 - 3 x1 = 1 holds along (3, 2) from (2, 1) in whole steps; x0 + x1 rises by 5
      // a step and 0.01 sin x0 stays within 0.01.
      {"integer columns in whole steps along an equality",
       integers(qtest::makeNlp(-1, "x0 x1 + x0 sin 0.01 * +", {{"2 x0 * 3 x1 * - 1 -", 'E'}}, {-kBig, -kBig},
                               {kBig, kBig})),
       {2, 1}, true},
      // The same from a point off the lattice: no whole steps from there.
      {"integer columns from a point that is not whole",
       integers(qtest::makeNlp(-1, "x0 x1 + x0 sin 0.01 * +", {{"2 x0 * 3 x1 * - 1 -", 'E'}}, {-kBig, -kBig},
                               {kBig, kBig})),
       {2.5, 4.0 / 3.0}, false},
      // 1 / x0 over [1, inf) lies in (0, 1]: an infimum 0 never reached, no ray.
      {"an infimum that is not attained", qtest::makeNlp(1, "1 x0 /", {{"x0 1 -", 'G'}}, {0}, {kBig}), {1}, false},
      // -x0 falls, but x0^2 <= 100 stops it at 10.
      {"a row read nonlinearly stops the ray",
       qtest::makeNlp(1, "x0 neg", {{"x0 sqr 100 -", 'L'}}, {0}, {kBig}), {1}, false},
      // -x0 falls, and sin x0 - 2 <= 0 holds at every x0.
      {"a row read nonlinearly that holds all along",
       qtest::makeNlp(1, "x0 neg", {{"x0 sin 2 -", 'L'}}, {0}, {kBig}), {1}, true},
      // -x0 + 1 / (x0 - 5) has no value at x0 = 5, on the ray from 0: no proof.
      {"a pole on the ray",
       qtest::makeNlp(1, "x0 neg 1 x0 5 - / +", {}, {0}, {kBig}), {0}, false},
      // 3 x0 - 2 ln x1 with x0 fixed by its bounds: only -2 ln x1 may fall, along x1.
      {"a logarithm falling beside a fixed column",
       qtest::makeNlp(1, "3 x0 * 2 x1 ln * -", {}, {1, 0}, {1, kBig}), {1, 1}, true},
      // x0 - x0^0.5 from 1 falls no further than -0.25 as a sum, though its terms run
      // off each way: two unbounded terms prove nothing.
      {"two terms that run off against each other",
       qtest::makeNlp(1, "x0 x0 0.5 ^ -", {}, {0}, {kBig}), {1}, false},
  };
}

// The solver's reading of a loaded model: its trees and its bounds as a box (a bound of
// 1e30 or more is none).
void readModel(qorda::Model& m, qorda::gop::Problem& p, qorda::gop::Box& box) {
  auto tree = [&m](int begin, int length) {
    qorda::gop::Expr e;
    EXPECT_EQ(qorda::gop::buildExpr(m.code.data() + begin, length, m.numbers, e), 0);
    return e;
  };
  p.objective = tree(m.objBegin, m.objLength);
  for (int i = 0; i < m.nCons; ++i) p.rows.push_back(tree(m.rowBegin[i], m.rowLength[i]));
  for (int j = 0; j < m.nVars; ++j) {
    p.integer.push_back(m.varType[j] == 'I' ? 1 : 0);
    p.nonlinear.push_back(1);
    const double inf = qorda::gop::kInfinity;
    box.push_back({m.lower[j] <= -kBig ? -inf : m.lower[j], m.upper[j] >= kBig ? inf : m.upper[j]});
  }
}

class NonlinearRay : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(NonlinearRay, ProvesOnlyWhatHolds) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(c.model.load(model), 0);
  qorda::gop::Problem p(model->m);
  qorda::gop::Box box;
  readModel(model->m, p, box);
  std::vector<double> x;
  double value = 0.0;
  const bool proof = qorda::gop::nonlinearRay(p, box, c.base, x, value);
  ASSERT_EQ(proof, c.proof);
  if (!proof) return;
  // The point reported lies on the ray, holds the rows and betters the base point.
  double atBase = 0.0, there = 0.0;
  ASSERT_TRUE(qorda::gop::objectiveValueAt(p.objective, c.base, atBase));
  ASSERT_TRUE(qorda::gop::objectiveValueAt(p.objective, x, there));
  EXPECT_EQ(there, value);
  EXPECT_LT(c.model.sense * value, c.model.sense * atBase);
  for (size_t i = 0; i < p.rows.size(); ++i) {
    double g = 0.0;
    ASSERT_TRUE(qorda::gop::objectiveValueAt(p.rows[i], x, g));
    const char t = c.model.types[i];
    const double tol = 1e-9 * (1.0 + std::fabs(x[0]) + (x.size() > 1 ? std::fabs(x[1]) : 0.0));
    if (t != 'G') EXPECT_LE(g, tol) << "row " << i;
    if (t != 'L') EXPECT_GE(g, -tol) << "row " << i;
  }
  for (size_t j = 0; j < x.size(); ++j) {
    EXPECT_GE(x[j], c.model.lower[j]);
    EXPECT_LE(x[j], c.model.upper[j]);
    if (!c.model.varTypes.empty()) EXPECT_EQ(x[j], std::round(x[j]));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, NonlinearRay, ::testing::Range<size_t>(0, cases().size()));

}  // namespace gop_ray_nonlinear_test
