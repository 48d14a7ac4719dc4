// Linear rows are taken term by term, past the general analysis of instruction lists:
// every such row must come out exactly as the general analysis gives it (the same
// columns in the same order, the same coefficients and right-hand side to the bit,
// duplicates merged and zeros dropped the same way). A list that begins with a no-op is
// not taken as linear, so each random row is loaded twice, once each way, and compared.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "qorda_fixture.h"

namespace analyze_linear_test {

constexpr int kPushNum = 1062, kPushVar = 1063, kPlus = 1001, kMinus = 1002, kMultiply = 1003,
              kDivide = 1004, kNegate = 1017, kPosate = 1016, kSqrt = 1019, kMark = 1070,
              kNoop = 1000;

class AnalyzeLinearTest : public qtest::ModelFixture {};

// Numbers that test the rounding of the general analysis: powers of two (kept apart as
// a scale there), zeros of both signs, tiny and huge values.
constexpr double kNumbers[] = {0.0,  -0.0, 1.0,      -1.0, 2.0,    0.5,     -0.25, 3.0,
                               -7.5, 0.1,  1e-300,   1e300, -1e-12, 1048576, 3e-5, -1.0 / 3};

struct Lists {
  std::vector<int> code, begin, length;
  std::vector<double> numbers;
  void push(int op, int arg) { code.insert(code.end(), {op, arg}); }
  void number(double v) {
    push(kPushNum, static_cast<int>(numbers.size()));
    numbers.push_back(v);
  }
};

// One random operand: a number, a column, or a product in either order.
void operand(Lists& l, std::mt19937& rng, int nVars) {
  const double v = kNumbers[rng() % std::size(kNumbers)];
  const int col = static_cast<int>(rng() % nVars);
  switch (rng() % 4) {
    case 0: l.number(v); break;
    case 1: l.push(kPushVar, col); break;
    case 2: l.number(v), l.push(kPushVar, col), l.code.push_back(kMultiply); break;
    default: l.push(kPushVar, col), l.number(v), l.code.push_back(kMultiply); break;
  }
}

// A random row list: operands joined by + and -, now and then a product of two columns
// (not linear) or a negated number alone.
void randomRow(Lists& l, std::mt19937& rng, int nVars, bool generalOnly) {
  if (generalOnly) l.code.push_back(kNoop);
  if (rng() % 10 == 0) {
    l.number(kNumbers[rng() % std::size(kNumbers)]);
    l.code.push_back(kNegate);
    return;
  }
  const int terms = 1 + static_cast<int>(rng() % 8);
  for (int k = 0; k < terms; ++k) {
    operand(l, rng, nVars);
    if (rng() % 25 == 0) l.push(kPushVar, 0), l.code.push_back(kMultiply);
    if (k > 0) l.code.push_back(rng() % 2 ? kPlus : kMinus);
  }
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(AnalyzeLinearTest, LinearRowsComeOutAsTheGeneralAnalysisGivesThem) {
  constexpr int kVars = 5, kPairs = 400;
  std::mt19937 rng(20261213);
  Lists l;
  l.number(0.0);  // the objective: 0
  for (int r = 0; r < 2 * kPairs; ++r) {
    const std::mt19937 saved = rng;
    l.begin.push_back(static_cast<int>(l.code.size()));
    randomRow(l, rng, kVars, r % 2 == 1);
    l.length.push_back(static_cast<int>(l.code.size()) - l.begin.back());
    if (r % 2 == 0) rng = saved;  // the pair's second row repeats the first
  }
  const std::vector<char> types(2 * kPairs, 'L');
  const int sense = 1, objBegin = 0, objLength = 2;
  ASSERT_EQ(KXloadNLPCode(model, 2 * kPairs, 1, kVars, static_cast<int>(l.numbers.size()), &sense,
                          types.data(), nullptr, l.code.data(), static_cast<int>(l.code.size()),
                          nullptr, l.numbers.data(), nullptr, &objBegin, &objLength,
                          l.begin.data(), l.length.data(), nullptr, nullptr),
            0);
  for (int r = 0; r < 2 * kPairs; r += 2) {
    SCOPED_TRACE(r);
    char type[2], nonlinear[2];
    double rhs[2];
    int count[2];
    std::vector<int> cols[2];
    std::vector<double> coefs[2];
    for (int k = 0; k < 2; ++k) {
      ASSERT_EQ(KXgetConstraintDatai(model, r + k, &type[k], &nonlinear[k], &rhs[k]), 0);
      if (nonlinear[k]) continue;
      ASSERT_EQ(KXgetLPConstraintDatai(model, r + k, nullptr, nullptr, &count[k], nullptr, nullptr), 0);
      cols[k].resize(static_cast<size_t>(count[k]));
      coefs[k].resize(static_cast<size_t>(count[k]));
      ASSERT_EQ(KXgetLPConstraintDatai(model, r + k, nullptr, nullptr, &count[k], cols[k].data(),
                                       coefs[k].data()), 0);
    }
    EXPECT_EQ(nonlinear[0], nonlinear[1]);
    EXPECT_TRUE(sameBits(rhs[0], rhs[1])) << rhs[0] << " " << rhs[1];
    EXPECT_EQ(cols[0], cols[1]);
    ASSERT_EQ(coefs[0].size(), coefs[1].size());
    for (size_t k = 0; k < coefs[0].size(); ++k)
      EXPECT_TRUE(sameBits(coefs[0][k], coefs[1][k])) << coefs[0][k] << " " << coefs[1][k];
  }
}

// A random expression in postfix, as the generator writes rows: marks, numbers negated,
// sums nested either way, products and quotients with numbers (zero and huge ones among
// them), now and then a product of two expressions or a square root (not linear).
void randomExpression(Lists& l, std::mt19937& rng, int nVars, int depth) {
  const unsigned pick = depth <= 0 ? rng() % 3 : rng() % 12;
  const double v = kNumbers[rng() % std::size(kNumbers)];
  switch (pick) {
    case 0: l.number(v); break;
    case 1: l.push(kPushVar, static_cast<int>(rng() % nVars)); break;
    case 2: l.number(v), l.code.push_back(kNegate); break;
    case 3: case 4: case 5: case 6:
      randomExpression(l, rng, nVars, depth - 1);
      randomExpression(l, rng, nVars, depth - 1);
      l.code.push_back(pick % 2 ? kPlus : kMinus);
      break;
    case 7: l.number(v), randomExpression(l, rng, nVars, depth - 1), l.code.push_back(kMultiply); break;
    case 8: randomExpression(l, rng, nVars, depth - 1), l.number(v), l.code.push_back(kMultiply); break;
    case 9: randomExpression(l, rng, nVars, depth - 1), l.number(v), l.code.push_back(kDivide); break;
    case 10:
      l.push(kMark, -101), randomExpression(l, rng, nVars, depth - 1);
      l.code.push_back(rng() % 2 ? kNegate : kPosate);
      break;
    default:
      randomExpression(l, rng, nVars, depth - 1);
      if (rng() % 4 == 0) {
        l.code.push_back(kSqrt);
      } else {
        randomExpression(l, rng, nVars, depth - 1);
        l.code.push_back(rng() % 2 ? kMultiply : kDivide);
      }
  }
}

// One row alone; its load status and, when linear, its terms and right-hand side.
struct RowOutcome {
  int rc = 0;
  char nonlinear = 0;
  double rhs = 0.0;
  std::vector<int> cols;
  std::vector<double> coefs;
};

RowOutcome loadRow(KXmodel model, const Lists& l, int begin, int length, int nVars) {
  const char type = 'L';
  const int sense = 1, objBegin = 0, objLength = 2;
  RowOutcome r;
  r.rc = KXloadNLPCode(model, 1, 1, nVars, static_cast<int>(l.numbers.size()), &sense, &type,
                       nullptr, l.code.data(), static_cast<int>(l.code.size()), nullptr,
                       l.numbers.data(), nullptr, &objBegin, &objLength, &begin, &length,
                       nullptr, nullptr);
  if (r.rc != 0 || KXgetConstraintDatai(model, 0, nullptr, &r.nonlinear, &r.rhs) != 0 || r.nonlinear)
    return r;
  int count = 0;
  EXPECT_EQ(KXgetLPConstraintDatai(model, 0, nullptr, nullptr, &count, nullptr, nullptr), 0);
  r.cols.resize(static_cast<size_t>(count));
  r.coefs.resize(static_cast<size_t>(count));
  EXPECT_EQ(KXgetLPConstraintDatai(model, 0, nullptr, nullptr, &count, r.cols.data(), r.coefs.data()), 0);
  return r;
}

void expectSame(const RowOutcome& quick, const RowOutcome& general) {
  ASSERT_EQ(quick.rc, general.rc);
  EXPECT_EQ(quick.nonlinear, general.nonlinear);
  EXPECT_TRUE(sameBits(quick.rhs, general.rhs)) << quick.rhs << " " << general.rhs;
  EXPECT_EQ(quick.cols, general.cols);
  ASSERT_EQ(quick.coefs.size(), general.coefs.size());
  for (size_t k = 0; k < quick.coefs.size(); ++k)
    EXPECT_TRUE(sameBits(quick.coefs[k], general.coefs[k])) << quick.coefs[k] << " " << general.coefs[k];
}

// Each random expression is loaded alone twice, as it is and behind a no-op (the general
// analysis): the status, terms and right-hand side must agree to the bit. The table adds
// long sums nested to the right, whose terms the quick road reorders as the general
// analysis keeps them, and one too long for it to reorder.
TEST_F(AnalyzeLinearTest, AnyLinearExpressionComesOutAsTheGeneralAnalysisGivesIt) {
  constexpr int kVars = 6, kRows = 1500;
  std::mt19937 rng(20261214);
  std::vector<Lists> rows(kRows);
  for (Lists& l : rows) {
    l.number(0.0);  // the objective: 0
    randomExpression(l, rng, kVars, 1 + static_cast<int>(rng() % 6));
  }
  for (int terms : {2, 3, 40, 400}) {
    Lists l;
    l.number(0.0);
    for (int k = 0; k < terms; ++k) l.number(1.5 + k), l.push(kPushVar, k % kVars), l.code.push_back(kMultiply);
    for (int k = 1; k < terms; ++k) l.code.push_back(k % 3 ? kPlus : kMinus);
    rows.push_back(l);
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    Lists l = rows[r];
    const int length = static_cast<int>(l.code.size()) - 2;
    const RowOutcome quick = loadRow(model, l, 2, length, kVars);
    l.code.insert(l.code.begin() + 2, kNoop);
    expectSame(quick, loadRow(model, l, 2, length + 1, kVars));
  }
}

// 3x - 2y + x - 4 (x's terms merged, first seen first) and a column out of range, which
// the general analysis refuses.
TEST_F(AnalyzeLinearTest, MergedTermsAndBadColumns) {
  Lists l;
  l.number(0.0);
  l.begin.push_back(static_cast<int>(l.code.size()));
  l.number(3), l.push(kPushVar, 0), l.code.push_back(kMultiply);
  l.push(kPushVar, 1), l.number(2), l.code.insert(l.code.end(), {kMultiply, kMinus});
  l.push(kPushVar, 0), l.code.push_back(kPlus);
  l.number(4), l.code.push_back(kMinus);
  l.length.push_back(static_cast<int>(l.code.size()) - l.begin.back());
  const char type = 'L';
  const int sense = 1, objBegin = 0, objLength = 2;
  auto load = [&] {
    return KXloadNLPCode(model, 1, 1, 2, static_cast<int>(l.numbers.size()), &sense, &type, nullptr,
                         l.code.data(), static_cast<int>(l.code.size()), nullptr, l.numbers.data(),
                         nullptr, &objBegin, &objLength, l.begin.data(), l.length.data(), nullptr,
                         nullptr);
  };
  ASSERT_EQ(load(), 0);
  int count = 0, cols[2];
  double rhs = 0, coefs[2];
  ASSERT_EQ(KXgetLPConstraintDatai(model, 0, nullptr, &rhs, &count, cols, coefs), 0);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(cols[0], 0);
  EXPECT_EQ(coefs[0], 4.0);
  EXPECT_EQ(cols[1], 1);
  EXPECT_EQ(coefs[1], -2.0);
  EXPECT_EQ(rhs, 4.0);
  l.code[static_cast<size_t>(l.begin[0]) + 3] = 2;  // the first column: 2 of 0..1
  EXPECT_EQ(load(), QORDA_ERR_BAD_INSTRUCTION);
}

}  // namespace analyze_linear_test
