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

namespace {

constexpr int kPushNum = 1062, kPushVar = 1063, kPlus = 1001, kMinus = 1002, kMultiply = 1003,
              kNegate = 1017, kNoop = 1000;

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

}  // namespace
