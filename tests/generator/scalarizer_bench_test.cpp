// Benchmark (run on demand with --gtest_also_run_disabled_tests): a
// transportation model of n x n routes compiled, generated and loaded, on the
// whole-model path and on the row-by-row path; prints the times.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/clocks.h"
#include "base/envstate.h"
#include "frontend/session.h"
#include "core/mem.h"
#include "core/modeltext.h"
#include "generator/compile_step.h"
#include "generator/generate_step.h"
#include "generator/scalarizer.h"
#include "solverapi/solver_objects.h"
#include <gtest/gtest.h>

namespace zolma {
namespace {

// Times the path from model text to loaded solver model on a transportation problem whose size and
// LINEAR setting are parameters. transport() builds its own workspace and environment without the
// shared fixture, stores the lines, then compiles and generates between clock readings. The steps
// are asserted to succeed, but the times are just printed, so a slow run does not fail.
double seconds(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void transport(int n, int linear) {
  // The workspace grows with the number of routes but has a floor of 2097152 words: n = 30 needs
  // 43200 and gets the floor, n = 1000 gets 48000000. The vector must outlive ws, which holds a
  // bare pointer into it.
  std::vector<std::int32_t> words(std::max<std::size_t>(std::size_t{1} << 21, std::size_t{48} * n * n), 0);
  Workspace ws{words.data(), static_cast<std::int64_t>(words.size())};
  auto st = std::make_unique<EnvState>();
  init_(*st);
  st->mem.workspaceBase = ws.base;
  intmem_(ws, *st);
  createqorda_(*st);
  const std::string size = std::to_string(n);
  // Costs run from 1 to 97. Each warehouse ships at most n and each customer needs n - 1, so the
  // model is feasible: for n = 30, demand 870 against supply 900.
  const std::vector<std::string> lines = {
      "MODEL:",
      "SETS: W /1.." + size + "/; C /1.." + size + "/; L(W, C): X; ENDSETS",
      "MIN = @SUM(L(I, J): (@MOD(I * J, 97) + 1) * X(I, J));",
      "@FOR(W(I): @SUM(C(J): X(I, J)) <= " + size + ");",
      "@FOR(C(J): @SUM(W(I): X(I, J)) >= " + std::to_string(n - 1) + ");",
      "END"};
  ASSERT_TRUE(startModel(ws, *st));
  for (const std::string& l : lines) ASSERT_EQ(storeModelLine(ws, *st, l), kStored);
  st->params.linear = linear;
  const auto t0 = std::chrono::steady_clock::now();
  const int mode = 0;
  ASSERT_EQ(compile_(ws, *st, mode), kTrue);
  // Set again so that the generate step sees the requested value whatever compile left there.
  st->params.linear = linear;
  const double compiled = seconds(t0);
  std::int32_t none = 0;
  ASSERT_EQ(generate_(ws, *st, none, nullptr), kTrue);
  // The second time is the total since t0 less the compile time.
  std::printf("transport %d x %d, LINEAR %d: compile %.2f s, generate and load %.2f s, "
              "%d columns, %lld nonzeros\n",
              n, n, linear, compiled, seconds(t0) - compiled,
              st->gen.scalar.figures.generatedColumnCount,
              static_cast<long long>(st->gen.scalar.figures.nonzeros));
  // Repeats just the scalarizer on the model already generated, which separates its cost from
  // loading; its status is printed, not asserted.
  if (linear == 0) {
    const auto t1 = std::chrono::steady_clock::now();
    int status = 0;
    scalarizemodel_p_(ws, *st, status);
    std::printf("  scalarizer alone: %.2f s (status %d, %lld words, %lld constants)\n",
                seconds(t1), status, static_cast<long long>(st->gen.scalar.codeCount),
                static_cast<long long>(st->gen.scalar.constantCount));
  }
  deleteqorda_(*st);
}

TEST(ScalarizerBench, DISABLED_Transport1000x1000) {
  transport(1000, 0);
  transport(1000, 1);
}

// Small enough for the default run, where it checks that both settings get through every step.
TEST(ScalarizerBench, Transport30x30) {
  transport(30, 0);
  transport(30, 1);
}

}  // namespace
}  // namespace zolma
