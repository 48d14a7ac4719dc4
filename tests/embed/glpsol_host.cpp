// A host that hands libzolma its data through @POINTER areas and checks each
// optimum against GLPK's glpsol (Debian's glpk-utils), given the same model in
// MathProg: a transportation LP and a multi-dimensional knapsack, with data made
// here from a fixed seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "zolma.h"

namespace {

// A small repeatable generator. Each test starts its own at the same seed, so adding or moving a
// draw changes all the data drawn after it.
struct Data {
  std::vector<double> values;
  int next(int range) {
    seed = seed * 1103515245u + 12345u;
    // Unsigned arithmetic wraps at 32 bits, and the shift drops the weak low bits. The result is 0
    // to range - 1, for a positive range. From seed 2026 the first shifted value is 35688; with
    // range 40 that gives 8, so the first capacity is 68.
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  }
  unsigned seed = 2026;
};

bool haveGlpsol() { return std::system("glpsol --version > /dev/null 2>&1") == 0; }

// Solves the MathProg model with glpsol; the objective it reports, NaN when none.
double glpsolObjective(const std::string& model) {
  std::ofstream("check.mod") << model;
  // A failed run returns before check.out is read, so a report left by an earlier model is not
  // taken for this one's.
  if (std::system("glpsol --math check.mod -o check.out > check.log 2>&1") != 0) return NAN;
  std::ifstream in("check.out");
  std::stringstream text;
  text << in.rdbuf();
  std::smatch m;
  const std::string s = text.str();
  // The pattern needs a name between the colon and the equals sign, which is why both MathProg
  // models call their objective z.
  if (!std::regex_search(s, m, std::regex(R"(Objective:\s+\w+\s+=\s+(\S+))"))) return NAN;
  return std::stod(m[1]);
}

// Each number gets a blank before it, so the result can follow a row number directly. The cast
// drops fractions, so the data must be whole numbers, as all of it here is.
std::string list(const std::vector<double>& v, std::size_t from, std::size_t n) {
  std::string s;
  for (std::size_t k = 0; k < n; ++k) s += " " + std::to_string(static_cast<long>(v[from + k]));
  return s;
}

// Runs the script in a fresh environment with the areas registered in order.
int run(const std::string& script, const std::vector<void*>& areas) {
  pZolmaEnv env = KXcreateEnvZlm();
  if (!env) return -1;
  int index = 0;
  // The place in the list becomes the @POINTER number: the first area is @POINTER(1). Only
  // addresses are handed over, so the areas must outlive the run.
  for (void* area : areas) KXsetPointerZlm(env, area, &index);
  KXopenLogFileZlm(env, "zolma.log");
  const int rc = KXexecuteScriptZlm(env, script.c_str());
  KXdeleteEnvZlm(env);
  return rc;
}

TEST(GlpsolHost, TransportationLp) {
  if (!haveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
  constexpr std::size_t kPlants = 12, kMarkets = 15;
  Data d;
  std::vector<double> cap(kPlants), dem(kMarkets), cost(kPlants * kMarkets);
  // Capacities are 60 to 99 and demands 20 to 49: on average 954 units of supply against about 518
  // of demand.
  for (double& c : cap) c = 60 + d.next(40);
  for (double& m : dem) m = 20 + d.next(30);
  for (double& c : cost) c = 1 + d.next(50);
  double objective = -1, status = -1;
  // The set sizes typed here must match kPlants and kMarkets, or the areas would not fit the
  // attributes. COST is laid out with the market running fastest, so plant i, market j, both from
  // 0, is at i * 15 + j.
  const std::string script =
      "SET TERSEO 3\nMODEL:\nSETS:\nP /1..12/: CAP;\nM /1..15/: DEM;\nR(P,M): COST, F;\n"
      "ENDSETS\nMIN = TOTAL;\nTOTAL = @SUM(R: COST * F);\n"
      "@FOR(P(I): @SUM(M(J): F(I,J)) <= CAP(I));\n@FOR(M(J): @SUM(P(I): F(I,J)) >= DEM(J));\n"
      "DATA:\nCAP = @POINTER(1);\nDEM = @POINTER(2);\nCOST = @POINTER(3);\n"
      "@POINTER(4) = TOTAL;\n@POINTER(5) = @STATUS();\nENDDATA\nEND\nGO\nQUIT\n";
  ASSERT_EQ(run(script, {cap.data(), dem.data(), cost.data(), &objective, &status}), ZOLMA_OK);
  EXPECT_EQ(status, 0.0);
  std::string mod = "param cap{1..12}; param dem{1..15}; param cost{1..12, 1..15};\n"
                    "var f{1..12, 1..15} >= 0;\n"
                    "minimize z: sum{i in 1..12, j in 1..15} cost[i,j] * f[i,j];\n"
                    "s.t. supply{i in 1..12}: sum{j in 1..15} f[i,j] <= cap[i];\n"
                    "s.t. demand{j in 1..15}: sum{i in 1..12} f[i,j] >= dem[j];\ndata;\n";
  mod += "param cap :=";
  for (std::size_t i = 0; i < kPlants; ++i) mod += " " + std::to_string(i + 1) + list(cap, i, 1);
  mod += ";\nparam dem :=";
  for (std::size_t j = 0; j < kMarkets; ++j) mod += " " + std::to_string(j + 1) + list(dem, j, 1);
  // A MathProg table: the column numbers up to the := sign, then each row's number and its values.
  // The rows are cut from the same layout that the script reads.
  mod += ";\nparam cost :";
  for (std::size_t j = 0; j < kMarkets; ++j) mod += " " + std::to_string(j + 1);
  mod += " :=\n";
  for (std::size_t i = 0; i < kPlants; ++i) {
    mod += std::to_string(i + 1) + list(cost, i * kMarkets, kMarkets) + "\n";
  }
  mod += ";\nend;\n";
  const double want = glpsolObjective(mod);
  ASSERT_FALSE(std::isnan(want)) << mod;
  // Only the objective is compared, since several shipping plans can share the least cost. The
  // tolerance grows with the objective and is never below 1e-6.
  EXPECT_NEAR(objective, want, 1e-6 * std::max(1.0, std::fabs(want)));
}

TEST(GlpsolHost, MultiDimensionalKnapsack) {
  if (!haveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
  constexpr std::size_t kItems = 25, kRows = 3;
  Data d;
  std::vector<double> value(kItems), weight(kRows * kItems), limit(kRows), take(kItems, -1);
  for (double& v : value) v = 10 + d.next(90);
  for (double& w : weight) w = 5 + d.next(45);
  for (std::size_t k = 0; k < kRows; ++k) {
    double sum = 0;
    for (std::size_t j = 0; j < kItems; ++j) sum += weight[k * kItems + j];
    // Room for a third of the row's total weight, so not everything can be taken. Weights are 5 to
    // 49, so a limit lies between 41 and 408; rounding down keeps it whole for list().
    limit[k] = std::floor(sum / 3);
  }
  double objective = -1, status = -1;
  const std::string script =
      "SET TERSEO 3\nMODEL:\nSETS:\nI /1..25/: V, X;\nK /1..3/: L;\nKI(K,I): W;\nENDSETS\n"
      "MAX = TOTAL;\nTOTAL = @SUM(I: V * X);\n@FOR(K(R): @SUM(I(J): W(R,J) * X(J)) <= L(R));\n"
      "@FOR(I: @BIN(X));\nDATA:\nV = @POINTER(1);\nW = @POINTER(2);\nL = @POINTER(3);\n"
      "@POINTER(4) = X;\n@POINTER(5) = TOTAL;\n@POINTER(6) = @STATUS();\nENDDATA\nEND\nGO\n"
      "QUIT\n";
  // The first three areas are read by the model and the last three written by it, in the numbering
  // of the script's DATA section.
  ASSERT_EQ(run(script, {value.data(), weight.data(), limit.data(), take.data(), &objective,
                         &status}),
            ZOLMA_OK);
  EXPECT_EQ(status, 0.0);
  // The choice read back is binary, fits every row and is worth the objective.
  double worth = 0;
  for (std::size_t j = 0; j < kItems; ++j) {
    EXPECT_TRUE(take[j] == 0.0 || take[j] == 1.0) << "item " << j + 1;
    worth += value[j] * take[j];
  }
  // Ties the choice to the reported objective: a right total beside a wrong X area would pass the
  // comparison with glpsol but not this.
  EXPECT_NEAR(worth, objective, 1e-9);
  for (std::size_t k = 0; k < kRows; ++k) {
    double used = 0;
    for (std::size_t j = 0; j < kItems; ++j) used += weight[k * kItems + j] * take[j];
    EXPECT_LE(used, limit[k] + 1e-9) << "row " << k + 1;
  }
  std::string mod = "param v{1..25}; param w{1..3, 1..25}; param l{1..3};\n"
                    "var x{1..25} binary;\nmaximize z: sum{j in 1..25} v[j] * x[j];\n"
                    "s.t. cap{k in 1..3}: sum{j in 1..25} w[k,j] * x[j] <= l[k];\ndata;\n";
  mod += "param v :=";
  for (std::size_t j = 0; j < kItems; ++j) mod += " " + std::to_string(j + 1) + list(value, j, 1);
  mod += ";\nparam l :=";
  for (std::size_t k = 0; k < kRows; ++k) mod += " " + std::to_string(k + 1) + list(limit, k, 1);
  mod += ";\nparam w :";
  for (std::size_t j = 0; j < kItems; ++j) mod += " " + std::to_string(j + 1);
  mod += " :=\n";
  for (std::size_t k = 0; k < kRows; ++k) {
    mod += std::to_string(k + 1) + list(weight, k * kItems, kItems) + "\n";
  }
  mod += ";\nend;\n";
  const double want = glpsolObjective(mod);
  ASSERT_FALSE(std::isnan(want)) << mod;
  // Item values are whole, so two different objectives are at least 1 apart and a fixed tolerance
  // is enough.
  EXPECT_NEAR(objective, want, 1e-6);
}

}  // namespace
