// A host that solves one model in a loop, 150 times, with new objective
// coefficients and right-hand sides in its @POINTER areas before each run: every
// answer is checked against the optimum that the host finds itself by visiting the
// corners of the feasible region, and the process's memory must not grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "zolma.h"

namespace {

// AddressSanitizer keeps freed memory aside for a while: resident memory says
// nothing of leaks there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif

// max C1 X + C2 Y with X + Y <= B1, X + 3Y <= B2, X <= B3, X, Y >= 0.
constexpr const char* kLoopModel =
    "SET TERSEO 3\nMODEL:\nSETS:\nP /1..2/: C, V;\nR /1..3/: B;\nENDSETS\nDATA:\n"
    "C = @POINTER(1);\nB = @POINTER(2);\n@POINTER(3) = V;\n@POINTER(4) = @STATUS();\nENDDATA\n"
    "MAX = @SUM(P(I): C(I) * V(I));\nV(1) + V(2) <= B(1);\nV(1) + 3 * V(2) <= B(2);\n"
    "V(1) <= B(3);\nEND\nGO\nQUIT\n";

struct Optimum {
  double objective = -1;
  double x = 0, y = 0;
  bool unique = true;
};

// The best corner: every crossing of two of the five boundary lines a X + b Y = r
// that satisfies all five constraints. A tie between two corners makes the
// optimum not unique.
Optimum corners(const std::array<double, 2>& c, const std::array<double, 3>& b) {
  const double a[5][3] = {{1, 1, b[0]}, {1, 3, b[1]}, {1, 0, b[2]}, {-1, 0, 0}, {0, -1, 0}};
  Optimum best;
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) {
      const double det = a[i][0] * a[j][1] - a[i][1] * a[j][0];
      if (std::fabs(det) < 1e-12) continue;
      const double x = (a[i][2] * a[j][1] - a[i][1] * a[j][2]) / det;
      const double y = (a[i][0] * a[j][2] - a[i][2] * a[j][0]) / det;
      bool feasible = true;
      for (const auto& row : a) feasible = feasible && row[0] * x + row[1] * y <= row[2] + 1e-9;
      if (!feasible) continue;
      const double z = c[0] * x + c[1] * y;
      const bool sameCorner = std::fabs(x - best.x) < 1e-9 && std::fabs(y - best.y) < 1e-9;
      if (z > best.objective + 1e-9) {
        best = {z, x, y, true};
      } else if (std::fabs(z - best.objective) <= 1e-9 && !sameCorner) {
        best.unique = false;
      }
    }
  }
  return best;
}

// Resident and peak memory of the process in kB.
long statusValue(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key) + 1));
  }
  return -1;
}

TEST(SolveLoopHost, AHundredAndFiftySolvesWithNewDataEachTime) {
  pZolmaEnv env = KXcreateEnvZlm();
  ASSERT_NE(env, nullptr);
  std::array<double, 2> c{};
  std::array<double, 3> b{};
  std::array<double, 2> v{};
  double status = -1;
  int index = 0;
  ASSERT_EQ(KXsetPointerZlm(env, c.data(), &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, b.data(), &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, v.data(), &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, &status, &index), ZOLMA_OK);
  ASSERT_EQ(index, 4);
  ASSERT_EQ(KXopenLogFileZlm(env, "loop.log"), ZOLMA_OK);
  long settled = 0;
  int checked = 0;
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int run = 1; run <= 150; ++run) {
    c = {1.0 + next(9), 1.0 + next(9)};
    b = {2.0 + next(8), 3.0 + next(12), 1.0 + next(6)};
    v = {-1, -1};
    status = -1;
    ASSERT_EQ(KXexecuteScriptZlm(env, kLoopModel), ZOLMA_OK) << "run " << run;
    EXPECT_EQ(status, 0.0) << "run " << run;  // 0: global optimum
    const Optimum want = corners(c, b);
    EXPECT_NEAR(c[0] * v[0] + c[1] * v[1], want.objective, 1e-7) << "run " << run;
    if (want.unique) {
      ++checked;
      EXPECT_NEAR(v[0], want.x, 1e-7) << "run " << run;
      EXPECT_NEAR(v[1], want.y, 1e-7) << "run " << run;
    }
    if (run == 20) settled = statusValue("VmRSS:");
  }
  EXPECT_GT(checked, 100);
  const long last = statusValue("VmRSS:");
  ASSERT_GT(settled, 0);
  // 130 solves after the first twenty: no more than 2 MB more resident memory.
  if (kMemoryMeasurable) {
    EXPECT_LT(last - settled, 2048) << "VmRSS " << settled << " kB after 20 runs, " << last
                                    << " kB after 150";
  }
  EXPECT_EQ(KXcloseLogFileZlm(env), ZOLMA_OK);
  EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
}

// The loop inside one script instead: a CALC section solves a submodel once per
// right-hand side the host gave and writes the optima to another area.
TEST(SolveLoopHost, ACalcLoopSolvesOncePerValueOfTheArea) {
  double rhs[8] = {1, 2, 3, 4, 5, 6, 0.5, 2.5};
  double optimum[8];
  std::fill(std::begin(optimum), std::end(optimum), -1.0);
  pZolmaEnv env = KXcreateEnvZlm();
  ASSERT_NE(env, nullptr);
  int index = 0;
  ASSERT_EQ(KXsetPointerZlm(env, rhs, &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, optimum, &index), ZOLMA_OK);
  ASSERT_EQ(KXopenLogFileZlm(env, "calc_loop.log"), ZOLMA_OK);
  EXPECT_EQ(KXexecuteScriptZlm(
                env, "SET TERSEO 2\nMODEL:\nSETS:\nRUN /1..8/: B1, BEST;\nENDSETS\nDATA:\n"
                     "B1 = @POINTER(1);\nENDDATA\nSUBMODEL MIX:\nMAX = 3*X + 2*Y;\nX + Y <= B;\n"
                     "X + 3*Y <= 6;\nX <= 3;\nENDSUBMODEL\nCALC:\n"
                     "@FOR(RUN(K): B = B1(K); @SOLVE(MIX); BEST(K) = 3*X + 2*Y);\n"
                     "@POINTER(2) = BEST;\nENDCALC\nEND\nGO\nQUIT\n"),
            ZOLMA_OK);
  EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
  for (int k = 0; k < 8; ++k) {
    EXPECT_NEAR(optimum[k], corners({3, 2}, {rhs[k], 6, 3}).objective, 1e-9) << "B = " << rhs[k];
  }
}

// Environments created, used and deleted 100 times over leave no memory behind.
TEST(SolveLoopHost, CreatingAndDeletingEnvironmentsKeepsMemoryFlat) {
  auto cycle = [] {
    double xy[2] = {-1, -1};
    int index = 0;
    pZolmaEnv env = KXcreateEnvZlm();
    KXsetPointerZlm(env, xy, &index);
    KXopenLogFileZlm(env, "cycle.log");
    const int rc = KXexecuteScriptZlm(
        env, "SET TERSEO 3\nMODEL:\nMAX = 3*X + 2*Y;\nX + Y <= 4;\nX + 3*Y <= 6;\nX <= 3;\n"
             "DATA:\n@POINTER(1) = X, Y;\nENDDATA\nEND\nGO\nQUIT\n");
    KXdeleteEnvZlm(env);
    return rc == ZOLMA_OK && xy[0] == 3.0 && xy[1] == 1.0;  // corners give 0, 9, 11, 4
  };
  for (int k = 0; k < 20; ++k) ASSERT_TRUE(cycle());
  const long settled = statusValue("VmRSS:");
  for (int k = 0; k < 100; ++k) ASSERT_TRUE(cycle()) << "cycle " << k;
  const long last = statusValue("VmRSS:");
  if (kMemoryMeasurable) {
    EXPECT_LT(last - settled, 2048) << "VmRSS " << settled << " kB, then " << last << " kB";
  }
}

}  // namespace
