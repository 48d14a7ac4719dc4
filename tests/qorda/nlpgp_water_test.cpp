// Products of one linear form's powers and absolute values, as water networks write their
// losses (R Q^2 |Q|, R |Q| Q Q): |t|^p with p >= 1 where the signs cancel, convex (each by
// hand), and the signed ones (Q |Q|, Q^3 |Q|) that are not, in the objective and in rows.
#include <gtest/gtest.h>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace nlpgp_water_test {

using qtest::Nlp;

class WaterLossTest : public qtest::ModelFixture {};

constexpr double kFree = 1e30;

struct Case {
  const char* name;
  int sense;
  const char* objective;
  const char* row;  // "" for none
  char type;
  bool convex;
};

TEST_F(WaterLossTest, AbsolutePowersProvenWhereTheSignsCancel) {
  const Case cases[] = {
      {"R Q^2 |Q| / 3", 1, "6.8 x0 sqr * x0 abs * 3 / x1 sqr +", "", 'N', true},
      {"|Q| Q^2 R", 1, "x0 abs x0 2 ^ * 6.8 * x1 abs +", "", 'N', true},
      {"R / 3 Q |Q| Q", 1, "6.8 3 / x0 * x0 abs * x0 * x1 sqr +", "", 'N', true},
      {"|Q| Q Q Q^2 (|Q|^5)", 1, "x0 abs x0 * x0 * x0 sqr *", "", 'N', true},
      {"(Q1 - Q2)^2 |Q1 - Q2|", 1, "x0 x1 - sqr x0 x1 - abs *", "", 'N', true},
      {"|Q|^2.852 |Q| (|Q|^3.852)", 1, "x0 abs 2.852 ^ x0 abs *", "", 'N', true},
      {"-R Q^2 |Q| maximised", -1, "-2 x0 sqr * x0 abs *", "", 'N', true},
      {"loss at most a head", 1, "x1", "2 x0 sqr * x0 abs * x1 -", 'L', true},
      {"Q |Q|: signed", 1, "x0 x0 abs * x1 sqr +", "", 'N', false},
      {"Q^3 |Q| ... Q^2 |Q| Q: signed", 1, "x0 sqr x0 abs * x0 *", "", 'N', false},
      {"-R Q^2 |Q| minimised", 1, "-2 x0 sqr * x0 abs *", "", 'N', false},
      {"Q1^2 |Q2|: two forms", 1, "x0 sqr x1 abs *", "", 'N', false},
      {"head loss equation R Q |Q| = H", 1, "x1 sqr", "3 x0 * x0 abs * x1 -", 'E', false},
      {"loss equation R Q^2 |Q| = H", 1, "x1 sqr", "3 x0 sqr * x0 abs * x1 -", 'E', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.sense = c.sense;
    p.objective = c.objective;
    if (*c.row) p.row(c.row, c.type);
    p.nVars = 2;
    p.lower = {-kFree, -kFree};
    p.upper = {kFree, kFree};
    ASSERT_EQ(p.load(model), 0);
    EXPECT_EQ(KXcheckConvexity(model), c.convex ? 0 : QORDA_ERR_NOT_CONVEX);
  }
}

}  // namespace nlpgp_water_test
