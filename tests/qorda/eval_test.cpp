// Values of every instruction code on a table of inputs, checked against values computed
// independently here (closed forms from <cmath>, hand-computed probabilities), and the
// domain errors of the evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../../qorda/src/eval.h"
#include "qorda/qorda.h"

namespace eval_test {

// Pins down the evaluator's results one instruction code at a time. A shared table pairs a code
// and its arguments with an expected value or a domain error; one test compares the values,
// another checks that the table leaves no code out, and a third reuses its points to compare
// partial derivatives with difference quotients. Separate tests cover the caller's own function
// behind code 1054 and the sampler interface, which reaches distributions by other numbers.
constexpr double kErr = NAN;  // expected: a domain error (2019)
const double kE = std::exp(1.0);
const double kPi = M_PI;

// One evaluation: the arguments stand in the order the code takes them, which need not be the
// usual one. Code 1026, for example, takes x before y, so {1, 2} expects atan2(2, 1).
struct Case {
  int code;
  std::vector<double> args;
  double expect;
  // Relative for expected values above 1 in size and absolute below: with 1e-9, a result of 1235
  // may be off by 1.235e-6 and one of 0.5 by 1e-9. A negative value is a mark, not a tolerance:
  // the result is random and only its range is checked.
  double tol = 1e-9;
};

// The standard normal distribution function. Going through erfc rather than 1 - erf keeps the
// digits of small lower-tail values; phi(0) is 0.5 * erfc(0) = 0.5.
double phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }
// Binomial coefficient through logarithms of factorials, so large factorials never appear. The
// result is rounded, not an exact integer, and serves only in comparisons with a tolerance.
double choose(double n, double k) {
  return std::exp(std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1));
}
// The chance of k marked items when 8 are drawn from 50 of which 10 are marked. For k = 2 it is 45
// * 3838380 / 536878650, about 0.3217.
double hyperPmf(double k) { return choose(10, k) * choose(40, 8 - k) / choose(50, 8); }

const std::vector<Case>& cases() {
  // Built on the first call and shared by the tests that loop over it. Many values can be redone
  // by hand: 638/1024 is the sum 1 + 10 + 45 + 120 + 210 + 252 of the coefficients of 10 up to 5,
  // while 252/1024 is its last term alone. For code 1069 the weights 0.3, 0.4, 0.3 add up to 0.3,
  // 0.7, 1, so 0.5 picks the second value, 20. Code 1089 is no plain floor: it takes -3 to -4.
  static const std::vector<Case> t = {
      {1001, {2, 3}, 5}, {1002, {2, 3}, -1}, {1003, {2, 3}, 6}, {1004, {3, 2}, 1.5},
      {1004, {1, 0.5}, 2}, {1004, {1, 0}, kErr}, {1004, {0, 0}, kErr},
      {1005, {-3, 2}, 9}, {1005, {-2, 3}, -8}, {1005, {-2, 0.5}, kErr}, {1005, {0, 0}, kErr},
      {1005, {0, 2}, 0}, {1005, {2, 0.5}, std::sqrt(2.0)}, {1005, {10, 400}, kErr},
      {1006, {2, 2}, 1}, {1007, {2, 2}, 0}, {1008, {2, 3}, 1}, {1009, {2, 3}, 0},
      {1010, {3, 3}, 0}, {1011, {4, 3}, 1}, {1012, {2, 0}, 0}, {1012, {2, -1}, 1},
      {1013, {0, 0}, 0}, {1013, {0, 5}, 1}, {1014, {0}, 1}, {1014, {3}, 0},
      {1016, {-4}, -4}, {1017, {4}, -4}, {1018, {-2.5}, 2.5}, {1019, {2}, std::sqrt(2.0)},
      {1019, {-1}, kErr}, {1020, {1000}, 3}, {1020, {0}, kErr}, {1021, {kE}, 1},
      {1021, {-1}, kErr}, {1022, {}, kPi}, {1023, {0.7}, std::sin(0.7)},
      {1024, {0.7}, std::cos(0.7)}, {1025, {0.7}, std::tan(0.7)},
      {1026, {1, 2}, std::atan2(2.0, 1.0)}, {1026, {0, 0}, kErr}, {1027, {3}, std::atan(3.0)},
      {1028, {0.5}, std::asin(0.5)}, {1029, {0.5}, std::acos(0.5)}, {1030, {1.5}, std::exp(1.5)},
      {1030, {800}, kErr}, {1030, {-800}, 0}, {1031, {7, 3}, 1}, {1031, {-7, 3}, -1},
      {1031, {1, 0}, kErr}, {1032, {}, kE}, {1033, {}, 1}, {1034, {1, 5, 6}, 5},
      {1034, {0, 5, 6}, 6}, {1035, {0}, 0.50000000065, 1e-10}, {1035, {1.96}, phi(1.96), 1e-6},
      {1036, {1}, 0.3989422803 * std::exp(-0.5) - (1 - phi(1)), 1e-6},
      {1037, {5}, std::log(24.0), 1e-8}, {1037, {0}, kErr}, {1038, {-3}, -1}, {1038, {0}, 0},
      {1039, {-2.5}, -2}, {1039, {2.7}, 2}, {1040, {0.1, 2}, (1 - std::pow(1.1, -2)) / 0.1},
      {1040, {0, 5}, 5}, {1040, {-0.1, 2}, kErr}, {1041, {0.1, 2}, 1 / 1.21},
      {1042, {2, 2}, 0.4, 1e-6}, {1050, {1, 1, 1}, 0.5, 1e-6}, {1053, {0.5}, 0.5, -1},
      {1043, {2, 3}, 4.0 / 9.0, 1e-6},
      {1044, {2, 1}, 3 * std::exp(-2.0), 1e-6}, {1045, {2, 1}, 1 + std::exp(-2.0), 1e-5},
      {1046, {1, 1}, 0.75, 1e-8}, {1046, {2, 1.5}, 0.8638034376, 1e-8},
      {1047, {2, 2}, 0.6321205588, 1e-8}, {1048, {7, 3}, 1}, {1048, {0, 3}, 3},
      {1048, {1, 0}, kErr}, {1049, {10, 0.5, 5}, 638.0 / 1024.0, 1e-12},
      {1051, {2, 2, 1}, 0.5, 1e-6}, {1052, {50, 10, 8, 2}, 0.8122270927, 1e-8},
      {1057, {3, 1, 2}, 1}, {1058, {3, 1, 2}, 3}, {1064, {0}, 0.3989422803, 1e-9},
      {1065, {0.975, 0, 1}, 1.959963985, 1e-6}, {1065, {0.5, 0, -1}, kErr},
      {1066, {0.5, 0, 5, 10}, 5, 1e-9}, {1066, {0.5, 0, 11, 10}, kErr},
      {1067, {0.5, 2}, 2 * std::log(2.0), 1e-9}, {1067, {-0.5, 2}, kErr},
      {1068, {0.25, 2, 6}, 3}, {1068, {0.25, 6, 2}, kErr},
      {1069, {0.5, 0.3, 0.4, 0.3, 10, 20, 30}, 20}, {1069, {0, 0.3, 0.4, 0.3, 10, 20, 30}, 10},
      {1069, {2, 0.3, 0.4, 0.3, 10, 20, 30}, 30}, {1069, {0.5, 1.5, 0.4, 0.3, 10, 20, 30}, kErr},
      {1077, {-3}, 9}, {1078, {0.5}, std::sinh(0.5)}, {1079, {0.5}, std::cosh(0.5)},
      {1080, {0.5}, std::tanh(0.5)}, {1081, {0.5}, std::asinh(0.5)}, {1082, {2}, std::acosh(2.0)},
      {1083, {0.5}, std::atanh(0.5)}, {1084, {8, 2}, 3}, {1084, {8, 1}, kErr},
      {1088, {0.975}, 1.959963985, 1e-6}, {1088, {1.5}, kErr}, {1089, {-2.5}, -3},
      {1089, {-3}, -4}, {1089, {2.7}, 2}, {1089, {3e9}, kErr},
      {1100, {2, 2, 0.5}, 0.5}, {1101, {2, 2, 0.5}, 0.5}, {1102, {10, 0.5, 0.62}, 5},
      {1103, {0, 1, 1}, 0.75}, {1104, {0, 1, 0.75}, 1}, {1105, {2, 1 - std::exp(-1.0)}, 2, 1e-8},
      {1106, {2, 1}, 1 - std::exp(-2.0)}, {1107, {2, 2, 0.5}, 1, 1e-8},
      {1108, {2, 1, 2}, 1 - std::exp(-1.0)}, {1109, {2, 1, 1 - std::exp(-1.0)}, 2, 1e-8},
      {1110, {0.5, 2}, 0.875}, {1111, {0.5, 0.875}, 2}, {1112, {0, 1, 0}, std::exp(-1.0)},
      {1113, {0, 1, std::exp(-1.0)}, 0, 1e-9}, {1114, {50, 10, 8, 0.5}, 2},
      {1115, {0, 1, 0}, 0.5}, {1116, {0, 1, 0.5}, 0},
      {1117, {0.5, 2}, (0.5 + 0.125) / std::log(2.0), 1e-12}, {1118, {0.5, 0.9}, 2},
      {1119, {0, 1, 0}, 0.5}, {1120, {0, 1, 0.5}, 0}, {1121, {0, 1, 1}, 0.5},
      {1122, {0, 1, 0.5}, 1}, {1123, {1, 0.5, 1}, 0.75}, {1124, {1, 0.5, 0.75}, 1},
      {1125, {1, 2, 3}, phi(1), 1e-12}, {1126, {1, 2, 2}, 0.75}, {1127, {1, 2, 0.75}, 2},
      {1128, {2, 0.4}, 1}, {1129, {1, 0.75}, 1, 1e-9}, {1130, {0, 10, 5, 5}, 0.5},
      {1131, {2, 6, 3}, 0.25}, {1132, {2, 1, 2}, 1 - std::exp(-1.0)},
      {1133, {2, 1, 1 - std::exp(-1.0)}, 2, 1e-9}, {1134, {0, 1, 0.975}, 1.959963985, 1e-8},
      {1134, {0, -1, 0.5}, kErr}, {1135, {0, 10, 5, 0.5}, 5}, {1136, {2, 1 - std::exp(-2.0)}, 1},
      {1137, {2, 6, 0.25}, 3}, {1138, {0.5, 0.3, 0.4, 0.3, 10, 20, 30}, 20},
      {1139, {2, 2, 0.5}, 1.5}, {1140, {10, 0.5, 5}, 252.0 / 1024.0},
      {1141, {0, 1, 0}, 1 / kPi}, {1142, {2, 2}, 0.5 * std::exp(-1.0)},
      {1143, {2, 1}, 2 * std::exp(-2.0)}, {1144, {2, 2, 1}, 0.25},
      {1145, {2, 1, 2}, 0.5 * std::exp(-1.0)}, {1146, {0.5, 2}, 0.125},
      {1147, {0, 1, 0}, std::exp(-1.0)}, {1148, {50, 10, 8, 2}, hyperPmf(2), 1e-12},
      {1148, {5, 10, 8, 2}, kErr}, {1149, {0, 1, 0}, 0.5}, {1150, {0.5, 1}, 0.5 / std::log(2.0)},
      {1151, {0, 1, 0}, 0.25}, {1152, {0, 1, 1}, 1 / std::sqrt(2 * kPi)},
      {1153, {1, 0.5, 1}, 0.25}, {1154, {0, 1, 0}, 1 / std::sqrt(2 * kPi)},
      {1155, {1, 2, 2}, 0.25}, {1156, {2, 1}, 2 * std::exp(-2.0)}, {1157, {1, 0}, 1 / kPi},
      {1158, {0, 10, 5, 5}, 0.2}, {1159, {2, 6, 3}, 0.25}, {1160, {2, 1, 2}, 0.5 * std::exp(-1.0)},
      {1161, {180}, kPi}, {1162, {kPi}, 180}, {1163, {2.675, 2}, 2.68}, {1163, {1234.5, 0}, 1235},
      {1164, {1.21, 1}, 1.3}, {1165, {1.29, 1}, 1.2}, {1166, {0.5}, std::erf(0.5)},
      {1167, {0.5, 10, 5}, 638.0 / 1024.0, 1e-9}, {1168, {2, 1, 1, 0}, 1.0 / 3.0},
      {1169, {2, 1, 1, 0.5}, 1}, {1170, {2, 1, 1, 1}, 1.0 / 3.0}, {1171, {2, 0}, 0.5},
      {1171, {1, 1}, 0.75}, {1171, {1.5, 0}, 0.5, 1e-9}, {1172, {1, 0}, 1 / kPi},
      {1172, {2, 0}, 1 / std::sqrt(4 * kPi)},
      {1172, {1.5, 0}, std::tgamma(1 + 1 / 1.5) / kPi, 1e-8},
      {1173, {1, 0.75}, 1, 1e-9}, {1173, {1.5, 0.5}, 0, 1e-8}, {1173, {0, 0.5}, kErr},
  };
  return t;
}

TEST(EvalTest, EveryCodeOnItsTable) {
  for (const Case& c : cases()) {
    double r = 0.0;
    int rc = qorda::evalOp(c.code, c.args.data(), static_cast<int>(c.args.size()), r);
    // Codes such as 1022 take no arguments, so the first one is read only when there is one.
    SCOPED_TRACE("code " + std::to_string(c.code) + " first argument " +
                 (c.args.empty() ? std::string("-") : std::to_string(c.args[0])));
    // NaN is unequal even to itself, so the mark for an expected error has to be found with isnan.
    // The result r is not looked at in that case.
    if (std::isnan(c.expect)) {
      EXPECT_EQ(rc, QORDA_ERR_NUMERIC);
      continue;
    }
    ASSERT_EQ(rc, 0);
    // Must come before the comparison below, which could not hold with a negative tolerance.
    if (c.tol < 0) {  // a pseudo-random number in (0, 1)
      EXPECT_GT(r, 0.0);
      EXPECT_LT(r, 1.0);
      continue;
    }
    EXPECT_NEAR(r, c.expect, c.tol * std::max(1.0, std::fabs(c.expect)));
  }
}

// Every code the lists may carry is in the table (USER has its own tests); the codes
// that a list may not carry are refused.
TEST(EvalTest, TableCoversEveryCode) {
  // Codes in this range that evalOp must turn down as instructions. A code that gains an
  // evaluation has to leave this set and get an entry in the table.
  const std::set<int> refused = {1015, 1055, 1056, 1059, 1060, 1061, 1071, 1072, 1073, 1074,
                                 1075, 1076, 1085, 1086, 1087, 1090, 1091, 1093, 1094, 1095,
                                 1096, 1097, 1098, 1099};
  // Neither required in the table nor expected to be refused. Code 1054 needs a handler and is
  // tested below; 1062 and 1063 put a number or a column on the stack, so they have no arguments
  // to tabulate.
  const std::set<int> elsewhere = {1054, 1062, 1063, 1070, 1092};
  std::set<int> covered;
  // Entries that expect an error count as well: a code is covered as soon as it appears once.
  for (const Case& c : cases()) covered.insert(c.code);
  // Both ends are included. Codes added past 1173 go unnoticed until this bound is raised.
  for (int code = 1001; code <= 1173; ++code) {
    if (elsewhere.count(code)) continue;
    if (refused.count(code)) {
      double a[2] = {1, 1}, r = 0;
      EXPECT_EQ(qorda::evalOp(code, a, 2, r), QORDA_ERR_BAD_INSTRUCTION) << code;
      continue;
    }
    EXPECT_TRUE(covered.count(code)) << "code " << code << " has no case";
  }
}

TEST(EvalTest, UserFunctionThroughItsHandler) {
  // The handler gets the argument count, writes its result through r and returns 0 for success.
  // With two arguments it gives 4 * 10 + 2 = 42, which shows a swapped order (24), and a wrong
  // count would give -1.
  qorda::UserFn user = [](int n, const double* a, double& r) {
    r = n == 2 ? a[0] * 10 + a[1] : -1;
    return 0;
  };
  double a[2] = {4, 2}, r = 0;
  EXPECT_EQ(qorda::evalOp(1054, a, 2, r, user), 0);
  EXPECT_EQ(r, 42);
  qorda::UserFn failing = [](int, const double*, double&) { return 1; };
  // Any failure of the handler comes back as the evaluator's numeric error, not as the handler's
  // own return value 1. Without a handler, as in the next check, the code is unsupported instead.
  EXPECT_EQ(qorda::evalOp(1054, a, 2, r, failing), QORDA_ERR_NUMERIC);
  EXPECT_EQ(qorda::evalOp(1054, a, 2, r), QORDA_ERR_NOT_SUPPORTED);
}

// Gradient of each code against central differences at its table points, where the
// code is differentiable (one-sided differences agree).
TEST(EvalTest, LocalGradientOfEveryCodeMatchesDifferences) {
  for (const Case& c : cases()) {
    const int n = static_cast<int>(c.args.size());
    // Points outside the domain have no slope, and constants have no argument to vary.
    if (std::isnan(c.expect) || n == 0) continue;
    std::vector<double> a = c.args, g(n);
    double r = 0.0;
    ASSERT_EQ(qorda::evalOp(c.code, a.data(), n, r), 0);
    // The partials are taken once, at the untouched table point, before any argument is moved. A
    // nonzero return drops the entry.
    if (qorda::opPartials(c.code, a.data(), n, r, g.data(), nullptr, {}) != 0) continue;
    for (int k = 0; k < n; ++k) {
      // Slope in argument k from one step to either side. It returns false when a side leaves the
      // domain, and d then means nothing. Putting a[k] back at the end matters, because the next
      // argument must be varied with the others at their table values.
      auto central = [&](double h, double& d) {
        double fp = 0, fm = 0;
        a[k] = c.args[k] + h;
        bool ok = qorda::evalOp(c.code, a.data(), n, fp) == 0;
        a[k] = c.args[k] - h;
        ok = ok && qorda::evalOp(c.code, a.data(), n, fm) == 0;
        a[k] = c.args[k];
        d = (fp - fm) / (2 * h);
        return ok;
      };
      // The step grows with the argument: 1e-4 at 0.5 but 0.018 at 180, so it is not lost in
      // rounding for large values.
      const double h = 1e-4 * std::max(1.0, std::fabs(c.args[k]));
      double d1 = 0, d2 = 0;
      // An argument at the edge of its domain, such as 0 for a code that refuses negatives, has no
      // value on one side and is left out.
      if (!central(h, d1) || !central(h / 4, d2)) continue;
      // Two step sizes tell a slope from a jump. Across a step of height 1 the quotient is 5000
      // with h = 1e-4 and 20000 with h / 4, so the pair disagrees and is skipped; on a smooth or
      // flat stretch both agree.
      if (std::fabs(d1 - d2) > 1e-3 * std::max(1.0, std::fabs(d1))) continue;  // a jump
      EXPECT_NEAR(g[k], d1, 5e-4 * std::max(1.0, std::fabs(g[k])))
          << "code " << c.code << " argument " << k;
    }
  }
}

}  // namespace eval_test

namespace eval_test {

// The sampler evaluates the same distributions one value at a time.
TEST(EvalTest, SamplerCalls) {
  int err = -1;
  KXenv env = KXcreateEnvProdCode(&err, 0);
  // The kind selects what is evaluated: in these rows 2 gives the cumulative probability at x, and
  // 3 the inverse, with x as the probability. The last row repeats the table's hypergeometric
  // entry {50, 10, 8, 2}, so both ways in must agree.
  struct { int dist, kind; double p[3], x, expect; } cases[] = {
      {811, 2, {1, 2, 0}, 3, 0.5 * std::erfc(-1 / std::sqrt(2.0))},
      {803, 2, {2, 2, 0}, 2, 1 - std::exp(-1.0)},  // the point also fills parameter 2
      {706, 2, {2, 0, 0}, 1, 3 * std::exp(-2.0)},
      {814, 3, {1, 0, 0}, 0.75, 1},
      {708, 2, {50, 10, 8}, 2, 0.8122270927},
  };
  for (auto& c : cases) {
    KXsample s = KXsampCreate(env, c.dist, &err);
    ASSERT_EQ(err, 0);
    // All three slots are set whatever the distribution uses; the unused ones are given 0.
    for (int k = 0; k < 3; ++k) ASSERT_EQ(KXsampSetDistrParam(s, k, c.p[k]), 0);
    double r = 0;
    ASSERT_EQ(KXsampEvalDistr(s, c.kind, c.x, &r), 0) << c.dist;
    EXPECT_NEAR(r, c.expect, 1e-8) << c.dist;
    EXPECT_EQ(KXsampDelete(&s), 0);
    // Deleting takes the address of the handle and clears it, so the caller is not left with a
    // stale one.
    EXPECT_EQ(s, nullptr);
  }
  EXPECT_EQ(KXsampCreate(env, 813, &err), nullptr);
  EXPECT_EQ(err, QORDA_ERR_BAD_ARGUMENT);
  KXsample s = KXsampCreate(env, 811, &err);
  KXsampSetDistrParam(s, 1, -1.0);  // negative sigma
  double r = 0;
  // The negative sigma is reported when the distribution is evaluated, as a numeric error like the
  // evaluator's own.
  EXPECT_EQ(KXsampEvalDistr(s, 1, 0.0, &r), QORDA_ERR_NUMERIC);
  // Parameters are numbered 0 to 2, so 3 is the first index out of range.
  EXPECT_EQ(KXsampSetDistrParam(s, 3, 1.0), QORDA_ERR_BAD_INDEX);
  // The sample was created from the environment, so it is released first.
  KXsampDelete(&s);
  KXdeleteEnv(&env);
}

}  // namespace eval_test
