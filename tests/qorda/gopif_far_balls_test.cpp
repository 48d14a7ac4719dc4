// Balls about far centres whose local solve stops inside them (no row met, no weights
// to fit): the point is moved to where the Lagrangian's least point meets the ball's
// edge and claimed there. MIN X + Y over a ball about (a, d) of radius r, on the axes
// or tilted (Q = [1 .5; .5 1]) and written as <= or as >=: by hand the optimum is
// a + d - r sqrt(c' Q^-1 c), r sqrt 2 on the axes and r sqrt(4/3) tilted, at
// (a, d) - r Q^-1 c / sqrt(c' Q^-1 c).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace gopif_far_balls_test {

using Exact = boost::multiprecision::cpp_rational;
using qtest::Nlp;

std::string number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

class FarBalls : public qtest::ModelFixture {};

TEST_F(FarBalls, StopInsideIsMovedToTheEdgeAndClaimed) {
  struct Case {
    double a, d, r;
    bool tilted, greater;
  };
  // The first three ended "feasible" inside the ball; the >= forms are the same balls.
  const Case cases[] = {
      {1e9, 1e9, 1e3, true, false},   {1e9, -1e9, 1e-2, false, false}, {1e9, -1e9, 1e3, true, false},
      {1e9, 1e9, 1e3, true, true},    {1e9, -1e9, 1e-2, false, true},  {-3e8, 2e8, 5.0, false, true},
  };
  for (const Case& c : cases) {
    const std::string dx = "x0 " + number(c.a) + " - ", dy = "x1 " + number(c.d) + " - ";
    const std::string quad = c.tilted ? dx + dx + "* " + dx + dy + "* + " + dy + dy + "* + "
                                      : dx + "2 ^ " + dy + "2 ^ + ";
    Nlp p;
    p.nVars = 2;
    p.objective = "x0 x1 +";
    if (c.greater) p.row(number(c.r * c.r) + " " + quad + "-", 'G');
    else p.row(quad + number(c.r * c.r) + " -", 'L');
    p.lower = {-1e30, -1e30};
    p.upper = {1e30, 1e30};
    SCOPED_TRACE("a=" + number(c.a) + " d=" + number(c.d) + " r=" + number(c.r) + (c.tilted ? " tilted" : "") +
                 (c.greater ? " >=" : ""));
    KXdeleteModel(&model);
    int err = 0;
    model = KXcreateModel(env, &err);
    ASSERT_EQ(p.load(model), 0);
    int status = 0;
    KXoptimize(model, 0, &status);
    ASSERT_EQ(status, QORDA_STATUS_OPTIMAL);
    std::vector<double> x(2);
    double f = 0.0;
    ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
    ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &f), 0);
    // The row as written, in exact fractions.
    const Exact u = Exact(x[0]) - Exact(c.a), v = Exact(x[1]) - Exact(c.d);
    const Exact lhs = Exact(u * u + v * v) + (c.tilted ? Exact(u * v) : Exact(0));
    EXPECT_LE(static_cast<double>(lhs - Exact(c.r * c.r)), 1e-7 * c.r * c.r);
    // The optimum's point: each coordinate within a millionth of the radius and the
    // doubles' spacing at the centre.
    const double step = c.r * (c.tilted ? 1.0 / std::sqrt(3.0) : 1.0 / std::sqrt(2.0));
    const double room = 1e-6 * c.r + 4.0 * std::ldexp(1.0, std::ilogb(std::fabs(c.a)) - 52);
    EXPECT_NEAR(x[0], c.a - step, room);
    EXPECT_NEAR(x[1], c.d - step, room);
    EXPECT_NEAR(f, c.a + c.d - 2.0 * step, 2.0 * room);
  }
}

}  // namespace gopif_far_balls_test
