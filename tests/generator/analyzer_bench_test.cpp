// Benchmark (not run by default): compile and structural analysis of a
// transportation model of n sources and n destinations. Run with
// --gtest_also_run_disabled_tests --gtest_filter='*Bench*'.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/envstate.h"
#include "frontend/session.h"
#include "generator/analyzer.h"
#include "generator/compact.h"
#include "generator/compile_step.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

// Times compile and structural analysis on two generated models and prints the figures; the
// assertions check only that both steps succeeded. SetUp builds the workspace and the session
// state, then each test loads its model, compiles it, compacts the variable arrays and runs the
// analyzer. That order matters, since the steps hand their results on through ws_ and st_.
class AnalyzerBench : public GeneratorFixture {
 protected:
  void SetUp() override {
    // This override does not call the fixture's SetUp, so ws_ and st_ are filled in here; 2^26
    // words of four bytes make the 256 MB.
    words_.assign(std::size_t{1} << 26, 0);  // 256 MB of words
    ws_.base = words_.data();
    ws_.words = static_cast<std::int64_t>(words_.size());
    st_ = std::make_unique<EnvState>();
    init_(*st_);
    st_->mem.workspaceBase = ws_.base;
    intmem_(ws_, *st_);
    createqorda_(*st_);
  }
};

TEST_F(AnalyzerBench, DISABLED_TransportationModel) {
  const std::string n = std::getenv("BENCH_N") ? std::getenv("BENCH_N") : "1000";
  // With n = 1000, LINKS has 1,000,000 members and the model 1 + 1000 + 1000 = 2001 rows.
  model({"SETS:", "SRC /1.." + n + "/: CAP;", "DST /1.." + n + "/: DEM;",
         "LINKS(SRC, DST): X;", "ENDSETS", "DATA:", "CAP = 1000;", "DEM = 900;", "ENDDATA",
         "MIN = @SUM(LINKS(I, J): (I + J) * X(I, J));",
         "@FOR(SRC(I): @SUM(DST(J): X(I, J)) <= CAP(I));",
         "@FOR(DST(J): @SUM(SRC(I): X(I, J)) >= DEM(J));"});
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  const int mode = 0;
  ASSERT_EQ(compile_(ws_, *st_, mode), kTrue);
  // Compaction runs before t1 is taken, so the printed compile time includes it.
  compressvars_(ws_, *st_);
  const auto t1 = Clock::now();
  ErrorRecord err;
  int status = -1;
  const std::int32_t whole = 0;
  struck_p_(ws_, *st_, whole, nullptr, err, status);
  const auto t2 = Clock::now();
  ASSERT_EQ(status, 0);
  const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::printf("variables %d rows %d nonzeros %d: compile %.0f ms, analysis %.0f ms\n",
              st_->model.variableCount, st_->model.rowCount, st_->gen.columnListCount,
              ms(t1 - t0), ms(t2 - t1));
}

TEST_F(AnalyzerBench, DISABLED_RowsThatFixVariables) {
  const std::string n = std::getenv("BENCH_N") ? std::getenv("BENCH_N") : "100000";
  model({"SETS:", "S /1.." + n + "/: X, Y;", "ENDSETS", "@FOR(S(I): X(I) = I);",
         "@FOR(S(I): Y(I) >= X(I) + Y(I) / 2);", "MIN = @SUM(S: Y);"});
  using Clock = std::chrono::steady_clock;
  const int mode = 0;
  ASSERT_EQ(compile_(ws_, *st_, mode), kTrue);
  compressvars_(ws_, *st_);
  // The clock starts after compile and compaction, so only struck_p_ is measured.
  const auto t1 = Clock::now();
  ErrorRecord err;
  int status = -1;
  const std::int32_t whole = 0;
  struck_p_(ws_, *st_, whole, nullptr, err, status);
  const auto t2 = Clock::now();
  ASSERT_EQ(status, 0);
  std::printf("variables %d rows %d solved out %d: analysis %.0f ms\n", st_->model.variableCount,
              st_->model.rowCount, st_->gen.solvedOutCount,
              std::chrono::duration<double, std::milli>(t2 - t1).count());
}

}  // namespace
}  // namespace zolma
