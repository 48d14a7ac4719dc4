// The affine arguments of functions with a domain, read from instruction lists, and a
// local solve's start moved inside those domains. Each expected form is worked by hand
// from the postfix text beside it.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/nlp_domain_start.h"
#include "nlp_fixture.h"

namespace nlp_domain_start_test {

using qorda::DomainArgument;

constexpr double kFree = 1e30;

// A model of n columns whose objective is the postfix text (rows none).
qorda::Model objectiveModel(const std::string& text, int n) {
  qorda::Model m;
  qtest::appendRpn(text, m.code, m.numbers);
  m.nVars = n;
  m.objBegin = 0;
  m.objLength = static_cast<int>(m.code.size());
  return m;
}

double valueAt(const DomainArgument& a, const std::vector<double>& x) {
  double v = a.constant;
  for (size_t i = 0; i < a.cols.size(); ++i) v += a.coefs[i] * x[static_cast<size_t>(a.cols[i])];
  return v;
}

struct ReadCase {
  const char* text;
  int n;
  // Expected arguments, each as its value at x = (1, 10, 100) and whether it is a divisor.
  std::vector<double> values;
  std::vector<bool> divisors;
};

TEST(DomainArguments, AffineArgumentsAreReadAndOthersLeft) {
  const std::vector<ReadCase> cases = {
      // ln(2 - x0 - x1): 2 - 1 - 10 = -9.
      {"2 x0 - x1 - ln", 2, {-9.0}, {false}},
      // sqrt(4 - (x0 + x1)) + (1 - x0)^0.5: -7 and 0.
      {"4 x0 x1 + - sqrt 1 x0 - 0.5 ^ +", 2, {-7.0, 0.0}, {false, false}},
      // 1 / (3 - x0 - x1): a divisor, -8.
      {"1 3 x0 - x1 - /", 2, {-8.0}, {true}},
      // (x0 - x2 / 4)^-2: a negative whole power is a divisor, 1 - 25 = -24.
      {"x0 x2 4 / - -2 ^", 3, {-24.0}, {true}},
      // log10(2 * (x1 - x0) + 1) and x0 / ln(x2): 19 and 100; ln's value is no affine form.
      {"2 x1 x0 - * 1 + log10 x0 x2 ln / +", 3, {19.0, 100.0}, {false, false}},
      // ln(x0 x1), ln(x0 - x0), (x0 + x1)^2, sqrt(2): no affine argument of any column.
      {"x0 x1 * ln x0 x0 - ln + x0 x1 + 2 ^ + 2 sqrt +", 2, {}, {}},
      // asin(x0 - 1): 1 - (x0 - 1) and 1 + (x0 - 1), 1 and 1.
      {"x0 1 - #1028", 1, {1.0, 1.0}, {false, false}},
  };
  const std::vector<double> x = {1.0, 10.0, 100.0};
  for (const ReadCase& c : cases) {
    const qorda::Model m = objectiveModel(c.text, c.n);
    const std::vector<DomainArgument> args = qorda::domainArguments(m);
    ASSERT_EQ(args.size(), c.values.size()) << c.text;
    for (size_t i = 0; i < args.size(); ++i) {
      EXPECT_DOUBLE_EQ(valueAt(args[i], x), c.values[i]) << c.text << " argument " << i;
      EXPECT_EQ(args[i].nonzero, c.divisors[i]) << c.text << " argument " << i;
    }
  }
}

TEST(DomainArguments, AListThatDoesNotParseGivesNone) {
  // ln(x0) with a column past the model's and a dangling operator.
  for (const char* text : {"x5 ln", "x0 ln +", "x0 ln #1062"}) {
    const qorda::Model m = objectiveModel(text, 1);
    EXPECT_TRUE(qorda::domainArguments(m).empty()) << text;
  }
}

// Checks x lies in the box and puts each argument strictly inside its domain (a divisor
// on the side given).
void expectInside(const std::vector<DomainArgument>& args, const std::vector<double>& sides,
                  const std::vector<double>& lo, const std::vector<double>& up,
                  const std::vector<double>& x) {
  for (size_t j = 0; j < x.size(); ++j) {
    EXPECT_GE(x[j], lo[j]) << j;
    EXPECT_LE(x[j], up[j]) << j;
  }
  for (size_t i = 0; i < args.size(); ++i) EXPECT_GT(sides[i] * valueAt(args[i], x), 0.0) << i;
}

TEST(MoveIntoDomains, TheLogBarrierStartMovesInside) {
  // ln x0 + ln(1 - x0) + ln x1 + ln(2 - x0 - x1) from (1.23457, 1.23457), x >= 0.
  const qorda::Model m = objectiveModel("x0 ln 1 x0 - ln + x1 ln + 2 x0 - x1 - ln +", 2);
  const std::vector<DomainArgument> args = qorda::domainArguments(m);
  ASSERT_EQ(args.size(), 4u);
  const std::vector<double> lo = {0, 0}, up = {kFree, kFree};
  std::vector<double> x = {1.23457, 1.23457};
  ASSERT_TRUE(qorda::moveIntoDomains(args, lo, up, x));
  expectInside(args, {1, 1, 1, 1}, lo, up, x);
}

TEST(MoveIntoDomains, AStartInsideStaysAndANarrowDomainIsFound) {
  // ln(2 - x0 - x1) at (0.5, 0.5): inside, untouched.
  const qorda::Model m = objectiveModel("2 x0 - x1 - ln", 2);
  const std::vector<DomainArgument> args = qorda::domainArguments(m);
  std::vector<double> x = {0.5, 0.5};
  EXPECT_FALSE(qorda::moveIntoDomains(args, {0, 0}, {kFree, kFree}, x));
  EXPECT_EQ(x, (std::vector<double>{0.5, 0.5}));
  // sqrt(x0 - 1e6) + sqrt(1e6 + 1e-3 - x0) over [0, 2e6] from 0: a domain 1e-3 wide.
  const qorda::Model narrow = objectiveModel("x0 1e6 - sqrt 1000000.001 x0 - sqrt +", 1);
  const std::vector<DomainArgument> two = qorda::domainArguments(narrow);
  std::vector<double> y = {0.0};
  ASSERT_TRUE(qorda::moveIntoDomains(two, {0}, {2e6}, y));
  expectInside(two, {1, 1}, {0}, {2e6}, y);
}

TEST(MoveIntoDomains, DivisorsKeepTheirSideAndAZeroOneTakesThePositive) {
  // 1 / (3 - x0 - x1) + ln(x0 - 4) over [0, 10]^2: from (5, 0) both are inside; from
  // (4, 0) the divisor is -1 and stays negative while ln's argument leaves 0. With
  // ln(x1 - x0) in place of ln(x0 - 4), from (1.5, 1.5) the divisor is 0 and goes positive.
  const qorda::Model m = objectiveModel("1 3 x0 - x1 - / x0 4 - ln +", 2);
  const std::vector<DomainArgument> args = qorda::domainArguments(m);
  ASSERT_EQ(args.size(), 2u);
  const std::vector<double> lo = {0, 0}, up = {10, 10};
  std::vector<double> x = {5, 0};
  EXPECT_FALSE(qorda::moveIntoDomains(args, lo, up, x));  // both inside already
  x = {4, 0};
  ASSERT_TRUE(qorda::moveIntoDomains(args, lo, up, x));
  expectInside(args, {-1, 1}, lo, up, x);
  const qorda::Model pole = objectiveModel("1 3 x0 - x1 - / x1 x0 - ln +", 2);
  const std::vector<DomainArgument> at = qorda::domainArguments(pole);
  std::vector<double> y = {1.5, 1.5};
  ASSERT_TRUE(qorda::moveIntoDomains(at, lo, up, y));
  expectInside(at, {1, 1}, lo, up, y);
}

TEST(MoveIntoDomains, AFarDomainIsFoundInEachColumnsOwnSize) {
  // ln(x0 - 1e20) over [0, 1e21] and ln x0 + ln(1e20 - x0) + ln(x1 - 1e16) from 0: by
  // hand the domains are (1e20, 1e21], (0, 1e20) and (1e16, inf), numbers past what the
  // LP takes in the model's own units. Each point found holds its arguments above 0 as
  // doubles: 1e20 - x0 is not rounded to a value <= 0.
  const qorda::Model m = objectiveModel("x0 1e20 - ln", 1);
  std::vector<double> x = {0.0};
  ASSERT_TRUE(qorda::moveIntoDomains(qorda::domainArguments(m), {0}, {1e21}, x));
  expectInside(qorda::domainArguments(m), {1}, {0}, {1e21}, x);
  const qorda::Model two = objectiveModel("x0 ln 1e20 x0 - ln + x1 1e16 - ln +", 2);
  const std::vector<DomainArgument> args = qorda::domainArguments(two);
  ASSERT_EQ(args.size(), 3u);
  std::vector<double> y = {0.0, 0.0};
  ASSERT_TRUE(qorda::moveIntoDomains(args, {0, 0}, {kFree, kFree}, y));
  expectInside(args, {1, 1, 1}, {0, 0}, {kFree, kFree}, y);
  EXPECT_GT(y[0], 1e18);  // well inside, not at the edge of either side
  EXPECT_LT(y[0], 9.9e19);
}

TEST(MoveIntoDomains, NoRoomLeavesTheStart) {
  // ln(x0 - 2) + ln(1 - x0): no point; and ln(x0 - 5) with x0 in [0, 4].
  const qorda::Model m = objectiveModel("x0 2 - ln 1 x0 - ln +", 1);
  std::vector<double> x = {0.5};
  EXPECT_FALSE(qorda::moveIntoDomains(qorda::domainArguments(m), {-kFree}, {kFree}, x));
  EXPECT_EQ(x[0], 0.5);
  const qorda::Model out = objectiveModel("x0 5 - ln", 1);
  EXPECT_FALSE(qorda::moveIntoDomains(qorda::domainArguments(out), {0}, {4}, x));
  EXPECT_EQ(x[0], 0.5);
}

}  // namespace nlp_domain_start_test
