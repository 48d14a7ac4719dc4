// The stochastic file sets through the KX API: SMPS and SMPI sets written and read
// back solve to the same expected objective, a set written by hand in the implicit
// time layout is read, correlations are kept, SMPS refuses what it cannot express,
// chance-constrained sets are refused by both forms, and a faulty file is reported
// with its line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace smps_test {

constexpr int kPushRandom = 1092;

class SmpsTest : public qtest::ModelFixture {
 protected:
  // The newsvendor with a random price: columns Q (order, stage 0), S (sales), L
  // (leftovers); random variables D (demand, 0) and P (price, 1), both of stage 1.
  // max P S + L - 5Q; S - D <= 0 (or S - D P <= 0 with productRow); S + L - Q = 0.
  void loadNewsvendor(KXmodel m, bool productRow = false) {
    qtest::Lists l;
    const int objBegin = 0;
    l.num(-5);
    l.var(0);
    l.op(1003);
    l.code.insert(l.code.end(), {kPushRandom, 1});
    l.var(1);
    l.op(1003);
    l.op(1001);
    l.num(1);
    l.var(2);
    l.op(1003);
    l.op(1001);
    const int objLength = static_cast<int>(l.code.size());
    std::vector<int> begin{objLength}, length;
    l.var(1);
    l.code.insert(l.code.end(), {kPushRandom, 0});
    if (productRow) l.code.insert(l.code.end(), {kPushRandom, 1, 1003});
    l.op(1002);
    length.push_back(static_cast<int>(l.code.size()) - begin.back());
    begin.push_back(l.linear({{1, 1}, {2, 1}, {0, -1}}, 0));
    length.push_back(static_cast<int>(l.code.size()) - begin.back());
    const int sense = -1;
    const char types[] = {'L', 'E'};
    ASSERT_EQ(KXloadNLPCode(m, 2, 1, 3, static_cast<int>(l.numbers.size()), &sense, types, nullptr,
                            l.code.data(), static_cast<int>(l.code.size()), nullptr,
                            l.numbers.data(), nullptr, &objBegin, &objLength, begin.data(),
                            length.data(), nullptr, nullptr),
              0);
    char q[] = "Q", s[] = "S", lv[] = "L", cap[] = "DEMAND", bal[] = "BALANCE";
    char* cols[] = {q, s, lv};
    char* rows[] = {cap, bal};
    ASSERT_EQ(KXloadNameData(m, "NEWS", "PROFIT", nullptr, nullptr, nullptr, rows, cols), 0);
    ASSERT_EQ(KXsetNumStages(m, 2), 0);
    const int codes[] = {-2, -2, -1};
    const double values[] = {0, 0};
    ASSERT_EQ(KXloadStocParData(m, codes, values), 0);
    const int vs[] = {0, 1, 1}, rs[] = {-1, -1};
    ASSERT_EQ(KXloadVariableStages(m, vs), 0);
    ASSERT_EQ(KXloadConstraintStages(m, rs), 0);
  }

  // Demand 60, 100, 140 (0.3, 0.5, 0.2) or sampled uniform on [50, 150] (4 points);
  // price 8 or 10 at even odds.
  void distributions(KXmodel m, bool sampled) {
    if (sampled) {
      const double uniform[] = {50, 150};
      ASSERT_EQ(KXaddContinuousIndep(m, 0, 816, 2, uniform), 0);
      const int sizes[] = {0, 4};
      ASSERT_EQ(KXloadSampleSizes(m, sizes), 0);
    } else {
      const double probs[] = {0.3, 0.5, 0.2}, values[] = {60, 100, 140};
      const int starts[] = {0, 1, 2, 3}, params[] = {0, 0, 0};
      ASSERT_EQ(KXaddDiscreteBlocks(m, 1, 3, probs, starts, params, values), 0);
    }
    const double probs[] = {0.5, 0.5}, values[] = {8, 10};
    const int starts[] = {0, 1, 2}, params[] = {1, 1};
    ASSERT_EQ(KXaddDiscreteBlocks(m, 1, 2, probs, starts, params, values), 0);
  }

  // Solves m as a stochastic program: expected objective and scenario count.
  static std::pair<double, double> solve(KXmodel m) {
    int status = -1;
    EXPECT_EQ(KXsolveSP(m, &status), 0);
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    double objective = 0, scenarios = 0;
    EXPECT_EQ(KXgetStocDInfo(m, 13201, 0, &objective), 0);
    EXPECT_EQ(KXgetStocDInfo(m, 13221, 0, &scenarios), 0);
    return {objective, scenarios};
  }

  // Writes model's set (SMPS free, SMPS fixed or SMPI) and reads it into a new model.
  KXmodel roundTrip(int form) {
    const char *core = "set.CORE", *time = "set.TIME", *stoc = "set.STOC";
    EXPECT_EQ(form == 2 ? KXwriteSMPIFile(model, core, time, stoc)
                        : KXwriteSMPSFile(model, core, time, stoc, form),
              0);
    int err = -1;
    KXmodel back = KXcreateModel(env, &err);
    EXPECT_EQ(form == 2 ? KXreadSMPIFile(back, core, time, stoc)
                        : KXreadSMPSFile(back, core, time, stoc, form),
              0);
    return back;
  }

  static void write(const char* name, const std::string& text) { std::ofstream(name) << text; }
};

constexpr int kForms[] = {0, 1, 2};  // SMPS free, SMPS fixed, SMPI

// By hand: the price is independent of the demand and every price beats the salvage
// value 1, so sales are min(Q, D) and the expected profit is that at the mean price 9:
// E[9 min(Q, D)] + E[Q - min(Q, D)] - 5Q, largest at Q = 100: 8 x 88 - 400 = 304.
TEST_F(SmpsTest, DiscreteSetsReadBackToTheHandOptimum) {
  for (int form : kForms) {
    SCOPED_TRACE(form);
    loadNewsvendor(model);
    distributions(model, false);
    KXmodel back = roundTrip(form);
    const auto [objective, scenarios] = solve(back);
    EXPECT_NEAR(objective, 304, 1e-7);
    EXPECT_EQ(scenarios, 6);
  }
}

// A sampled demand: the SMPS set holds the sample, the SMPI set the distribution with
// its sample size and seed; either way the read model solves the very same tree.
TEST_F(SmpsTest, SampledSetsSolveTheSameTreeAsTheirModel) {
  for (int form : kForms) {
    SCOPED_TRACE(form);
    loadNewsvendor(model);
    distributions(model, true);
    ASSERT_EQ(KXsetModelStocIntParameter(model, 6602, 77), 0);
    const auto original = solve(model);
    KXmodel back = roundTrip(form);
    const auto read = solve(back);
    EXPECT_NEAR(read.first, original.first, 1e-9 * std::max(1.0, std::abs(original.first)));
    EXPECT_EQ(read.second, 8);
  }
}

// Demand normal (100, 20) and price uniform on [6, 12], both sampled (6 points, seed
// 77) and correlated with the given Pearson coefficient.
void correlatedDistributions(KXmodel m, double coefficient) {
  const double normal[] = {100, 20}, uniform[] = {6, 12};
  ASSERT_EQ(KXaddContinuousIndep(m, 0, 811, 2, normal), 0);
  ASSERT_EQ(KXaddContinuousIndep(m, 1, 816, 2, uniform), 0);
  const int sizes[] = {0, 6};
  ASSERT_EQ(KXloadSampleSizes(m, sizes), 0);
  ASSERT_EQ(KXsetModelStocIntParameter(m, 6602, 77), 0);
  if (coefficient == 0) return;
  const int rows[] = {0}, cols[] = {1};
  ASSERT_EQ(KXloadCorrelationMatrix(m, 2, 0, 1, rows, cols, &coefficient), 0);
}

// High demand comes with a high price: the correlated model's expected profit is not
// the independent one's. SMPS holds the sample drawn with the correlation, SMPI the
// pair itself, which the read model loads again (same pair, same kind) and samples
// with; either way the read set solves to the written model's objective.
TEST_F(SmpsTest, CorrelatedSetsKeepTheirCorrelation) {
  loadNewsvendor(model);
  correlatedDistributions(model, 0);
  const double independent = solve(model).first;
  for (int form : kForms) {
    SCOPED_TRACE(form);
    loadNewsvendor(model);
    correlatedDistributions(model, 0.8);
    const double correlated = solve(model).first;
    EXPECT_GT(std::abs(correlated - independent), 1.0);
    KXmodel back = roundTrip(form);
    EXPECT_NEAR(solve(back).first, correlated, 1e-9 * std::max(1.0, std::abs(correlated)));
    int nonzeros = 0, row = -1, col = -1;
    double value = 0;
    if (form != 2) {
      EXPECT_EQ(KXgetCorrelationMatrix(back, 0, -1, &nonzeros, &row, &col, &value),
                QORDA_ERR_NO_CORRELATION);
      continue;
    }
    ASSERT_EQ(KXgetCorrelationMatrix(back, 0, 0, &nonzeros, &row, &col, &value), 0);
    EXPECT_EQ(nonzeros, 1);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(value, 0.8);
  }
}

// Every kind of correlation is written under its own name and read back as that kind.
TEST_F(SmpsTest, SmpiCorrelationKeepsItsKind) {
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    loadNewsvendor(model);
    correlatedDistributions(model, 0);
    const int rows[] = {1}, cols[] = {0};
    const double value = -0.35;
    ASSERT_EQ(KXloadCorrelationMatrix(model, 2, type, 1, rows, cols, &value), 0);
    KXmodel back = roundTrip(2);
    int nonzeros = 0, row = -1, col = -1;
    double read = 0;
    ASSERT_EQ(KXgetCorrelationMatrix(back, 0, type, &nonzeros, &row, &col, &read), 0);
    EXPECT_EQ(std::vector<double>({1.0 * nonzeros, 1.0 * row, 1.0 * col, read}),
              std::vector<double>({1, 0, 1, -0.35}));
  }
  // A kind none of the three is a faulty header.
  std::string text;
  for (std::ifstream in("set.STOC"); in.good();) text += static_cast<char>(in.get());
  text.pop_back();
  const std::size_t at = text.find("CORRELATION   SPEARMAN");
  ASSERT_NE(at, std::string::npos);
  write("set.STOC", text.replace(at + 14, 8, "CAUCHY"));
  int err = -1, line = -1;
  KXmodel back = KXcreateModel(env, &err);
  EXPECT_EQ(KXreadSMPIFile(back, "set.CORE", "set.TIME", "set.STOC"), QORDA_ERR_FILE_FORMAT);
  char bad[1000];
  ASSERT_EQ(KXgetFileError(back, &line, bad), 0);
  EXPECT_STREQ(bad, "CORRELATION   CAUCHY");
}

// Neither form has a place for a chance-constrained set: nothing is written, rather
// than a set that would solve without it.
TEST_F(SmpsTest, ChanceSetsAreRefusedByBothForms) {
  loadNewsvendor(model);
  distributions(model, false);
  const int rows[] = {0};
  ASSERT_EQ(KXaddChanceConstraint(model, 'G', 1, rows, 0.75, 0.0), 0);
  EXPECT_EQ(KXwriteSMPSFile(model, "c.CORE", "c.TIME", "c.STOC", 0), QORDA_ERR_SMPS_CHANCE);
  EXPECT_EQ(KXwriteSMPSFile(model, "c.CORE", "c.TIME", "c.STOC", 1), QORDA_ERR_SMPS_CHANCE);
  EXPECT_EQ(KXwriteSMPIFile(model, "c.CORE", "c.TIME", "c.STOC"), QORDA_ERR_SMPS_CHANCE);
  for (const char* name : {"c.CORE", "c.TIME", "c.STOC"}) EXPECT_EQ(std::fopen(name, "r"), nullptr);
  char text[1000];
  ASSERT_EQ(KXgetErrorMessage(env, QORDA_ERR_SMPS_CHANCE, text), 0);
  EXPECT_NE(std::string(text).find("chance-constrained"), std::string::npos);
}

// S <= D P: the right-hand side is a product of two independent random variables,
// which the independent entries of an SMPS file cannot give; nothing is written. The
// SMPI set holds the row as it is.
TEST_F(SmpsTest, SmpsRefusesAnEntryOfTwoDistributions) {
  loadNewsvendor(model, true);
  distributions(model, false);
  EXPECT_EQ(KXwriteSMPSFile(model, "p.CORE", "p.TIME", "p.STOC", 0), QORDA_ERR_SMPS_ENTRY);
  for (const char* name : {"p.CORE", "p.TIME", "p.STOC"}) EXPECT_EQ(std::fopen(name, "r"), nullptr);
  const double expected = solve(model).first;
  KXmodel back = roundTrip(2);
  EXPECT_NEAR(solve(back).first, expected, 1e-9 * std::max(1.0, std::abs(expected)));
}

// A set as another program would write it: implicit periods (each period's first
// column and row, the core ordered by period), comments, a free MPS core. By hand:
// the newsvendor as a minimisation under an order cap of 120 (not binding): -304.
TEST_F(SmpsTest, ReadsImplicitPeriodsWrittenByHand) {
  write("h.cor",
        "NAME NEWS\nROWS\n N COST\n L CAP\n L DEMAND\n E BALANCE\nCOLUMNS\n"
        " Q COST 5 CAP 1\n Q BALANCE -1\n S COST -9 DEMAND 1\n S BALANCE 1\n L COST -1\n"
        " L BALANCE 1\nRHS\n RHS CAP 120 DEMAND 60\nENDATA\n");
  write("h.tim",
        "TIME          NEWS\nPERIODS\n    Q         CAP       T1\n    S         DEMAND    "
        "T2\nENDATA\n");
  write("h.sto",
        "STOCH         NEWS\n* the demand\nINDEP         DISCRETE\n"
        "    RHS       DEMAND    60        T2        0.3\n    RHS       DEMAND    100       T2     "
        "   0.5\n"
        "    RHS       DEMAND    140       T2        0.2\nENDATA\n");
  ASSERT_EQ(KXreadSMPSFile(model, "h.cor", "h.tim", "h.sto", 0), 0);
  std::vector<int> vs(3), rs(3);
  const auto [objective, scenarios] = solve(model);
  EXPECT_NEAR(objective, -304, 1e-7);
  EXPECT_EQ(scenarios, 3);
  ASSERT_EQ(KXgetVariableStages(model, vs.data()), 0);
  ASSERT_EQ(KXgetConstraintStages(model, rs.data()), 0);
  EXPECT_EQ(vs, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(rs, (std::vector<int>{0, 1, 1}));
}

// A faulty stochastic file: the code, the line's number and its text.
TEST_F(SmpsTest, FaultyLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* stoc;
    int line;
    const char* text;
  };
  const Case cases[] = {
      {"STOCH X\nINDEP DISCRETE\n RHS DEMAND 60 T9 1\nENDATA\n", 3, " RHS DEMAND 60 T9 1"},
      {"STOCH X\nINDEP DISCRETE\n RHS DEMAND sixty T2 1\nENDATA\n", 3, " RHS DEMAND sixty T2 1"},
      {"STOCH X\nINDEP DISCRETE\n RHS NOROW 60 T2 1\nENDATA\n", 3, " RHS NOROW 60 T2 1"},
      {"STOCH X\nINDEP NORMAL\n RHS DEMAND 100 T2 25\nENDATA\n", 2, "INDEP NORMAL"},
      {"STOCH X\nBLOCKS DISCRETE\n RHS DEMAND 60\nENDATA\n", 3, " RHS DEMAND 60"},
      {"STOCH X\nINDEP DISCRETE\n RHS DEMAND 60 T2 1\n", 0, "No ENDATA line."},
      {"STOCH X\nINDEP DISCRETE\n RHS DEMAND 60 T2 1\n S DEMAND 2 T2 1\n RHS DEMAND 70 T2 "
       "1\nENDATA\n",
       0, "An entry is set by two distributions."},
  };
  write("f.cor",
        "NAME F\nROWS\n N COST\n L DEMAND\nCOLUMNS\n S COST -1 DEMAND 1\nRHS\n RHS DEMAND "
        "1\nENDATA\n");
  write("f.tim", "TIME F\nPERIODS EXPLICIT\n T1\n T2\nCOLUMNS\n S T2\nROWS\n DEMAND T2\nENDATA\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stoc);
    write("f.sto", c.stoc);
    EXPECT_EQ(KXreadSMPSFile(model, "f.cor", "f.tim", "f.sto", 0), QORDA_ERR_FILE_FORMAT);
    int line = -1;
    char text[1000];
    ASSERT_EQ(KXgetFileError(model, &line, text), 0);
    EXPECT_EQ(line, c.line);
    EXPECT_STREQ(text, c.text);
  }
  EXPECT_EQ(KXreadSMPSFile(model, "f.cor", "none.tim", "f.sto", 0), QORDA_ERR_FILE_OPEN);
}

// An SMPI core whose rows name a random variable that the RANDOM section leaves out.
TEST_F(SmpsTest, SmpiRefusesACoreWithAnUndeclaredRandomVariable) {
  loadNewsvendor(model);
  distributions(model, false);
  ASSERT_EQ(KXwriteSMPIFile(model, "u.CORE", "u.TIME", "u.STOC"), 0);
  write("u.STOC", "STOCH NEWS\nRANDOM\n RV1 STAGE1 60\nINDEP DISCRETE\n RV1 60 STAGE1 1\nENDATA\n");
  int err = -1;
  KXmodel back = KXcreateModel(env, &err);
  EXPECT_EQ(KXreadSMPIFile(back, "u.CORE", "u.TIME", "u.STOC"), QORDA_ERR_FILE_FORMAT);
  int line = -1;
  char text[1000];
  ASSERT_EQ(KXgetFileError(back, &line, text), 0);
  EXPECT_STREQ(text, "The core names a random variable that RANDOM does not give.");
}

}  // namespace smps_test

namespace smps_test {

// Numbers of an SMPI stochastic file beyond what their fields can hold are faulty lines,
// never wrapped or converted out of range.
TEST_F(SmpsTest, SmpiRefusesNumbersOutOfRange) {
  loadNewsvendor(model);
  distributions(model, false);
  ASSERT_EQ(KXwriteSMPIFile(model, "o.CORE", "o.TIME", "o.STOC"), 0);
  const struct {
    const char* stoc;
    const char* text;
  } cases[] = {
      {"STOCH NEWS\nRANDOM\n RV99999999999 STAGE1 60\nENDATA\n", " RV99999999999 STAGE1 60"},
      {"STOCH NEWS\nRANDOM\n RV1 STAGE1 60\nINDEP DISCRETE\n RV0 60 STAGE1 1\nENDATA\n",
       " RV0 60 STAGE1 1"},
      {"STOCH NEWS\nRANDOM\n RV1 STAGE1 60\nSAMPLES\n STAGE1 1e300\nENDATA\n", " STAGE1 1e300"},
      {"STOCH NEWS\nRANDOM\n RV1 STAGE1 60\nSAMPLES\n STAGE1 2.5\nENDATA\n", " STAGE1 2.5"},
      {"STOCH NEWS\nSEED 1e300\nENDATA\n", "SEED 1e300"},
      {"STOCH NEWS\nRANDOM\n RV1 STAGE1 60\nINDEP SAMPLED\n RV1 1e30 STAGE1 0 1\nENDATA\n",
       " RV1 1e30 STAGE1 0 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stoc);
    write("o.STOC", c.stoc);
    int err = -1;
    KXmodel back = KXcreateModel(env, &err);
    EXPECT_EQ(KXreadSMPIFile(back, "o.CORE", "o.TIME", "o.STOC"), QORDA_ERR_FILE_FORMAT);
    int line = -1;
    char text[1000];
    ASSERT_EQ(KXgetFileError(back, &line, text), 0);
    EXPECT_STREQ(text, c.text);
    KXdeleteModel(&back);
  }
}

}  // namespace smps_test
