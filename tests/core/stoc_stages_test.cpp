// The stochastic model state: setthestage_ growing the stages and making the stage
// blocks, releasesp_ emptying everything, and the statistics over catalogued scenarios.
#include <cmath>

#include "core/vararrays.h"
#include "../solverapi/solver_fixture.h"
#include "solve/stoc_catalog.h"
#include "core/stoc_stages.h"

namespace zolma::solvertest {
namespace {

// Drives the stage and scenario state of a model with four variables and reads back the blocks and
// statistics that result. SetUp makes the variable blocks before any stage exists, and stage()
// then raises the highest stage and returns the status. The statistics test fills the catalogue by
// hand, so its numbers can be worked out without a solver run.
class StocStagesTest : public SolverFixture {
 protected:
  void SetUp() override {
    SolverFixture::SetUp();
    int status = 0;
    // Set together with the block size below, so that the stage blocks made later cover the same
    // four variables.
    st->model.vars.capacity = 4;
    setvarblocks_(ws, *st, 4, status);
    ASSERT_EQ(status, 0);
  }
  std::int32_t stage(std::int32_t s) {
    std::int32_t status = -1;
    setthestage_(ws, *st, s, status);
    return status;
  }
};

TEST_F(StocStagesTest, StagesGrowAndKeepTheirSampleSizes) {
  EXPECT_EQ(stage(-1), 2);
  EXPECT_EQ(st->solver.highestStage, -1);
  ASSERT_EQ(stage(0), 0);
  EXPECT_EQ(st->solver.highestStage, 0);
  EXPECT_EQ(st->solver.stoc.sampleSize, std::vector<std::int32_t>({-1}));
  // The references are made after stage 0 succeeded, since the two handles they read are expected
  // to name blocks from then on.
  const BlockRef vs(ws, *st, st->model.vars.stage, 2), vd(ws, *st, st->model.vars.stage2, 2);
  for (std::int32_t v = 1; v <= 4; ++v) {
    EXPECT_EQ(vs.getInt(v), 2147483640);
    EXPECT_EQ(vd.getInt(v), 0);
  }
  ASSERT_EQ(stage(1), 0);
  // A value other than the initial -1 shows whether growing to stage 2 keeps the existing entries.
  st->solver.stoc.sampleSize[1] = 10;
  ASSERT_EQ(stage(2), 0);
  ASSERT_EQ(stage(1), 0);  // a lower stage changes nothing
  EXPECT_EQ(st->solver.highestStage, 2);
  EXPECT_EQ(st->solver.stoc.sampleSize, std::vector<std::int32_t>({-1, 10, -1}));
}

TEST_F(StocStagesTest, ReleaseEmptiesTheStochasticRecords) {
  // Jumps from no stage straight to stage 3, so the release has stage blocks and records to empty.
  ASSERT_EQ(stage(3), 0);
  st->solver.scenarioCount = 8;
  st->solver.stoc.distParams = {2, 10, 1};
  releasesp_(*st);
  EXPECT_EQ(st->solver.highestStage, -1);
  EXPECT_EQ(st->solver.scenarioCount, -2147483640);
  EXPECT_TRUE(st->solver.stoc.distParams.empty());
  EXPECT_EQ(st->model.vars.stage, 0);
  for (double v : st->solver.spExpectedValues) EXPECT_EQ(v, -1e307);
}

// A variable that is 1 with probability 0.25 and 3 with 0.75: mean 2.5, standard
// deviation sqrt(0.75), minimum 1, maximum 3.
TEST_F(StocStagesTest, StatisticsOverTheCatalogue) {
  double mean = 0, sd = 0, low = 0, high = 0;
  std::int32_t status = -1;
  getspstats_(ws, *st, 1, 1, false, mean, sd, low, high, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(mean, 0.0);
  // With an empty catalogue the minimum stays at its high start value and the maximum at its low
  // one, so low > high although the status is 0.
  EXPECT_EQ(low, 1e307);
  EXPECT_EQ(high, -1e307);
  ASSERT_EQ(stage(1), 0);
  StochasticData& d = st->solver.stoc;
  // One variable and one row give six numbers per scenario: 2 + 2 * 1 + 2 * 1.
  d.catalogScenarios = 2;
  d.catalogVariables = 1;
  d.catalogRows = 1;
  // Per scenario: probability, objective, value, reduced cost, slack, dual.
  d.catalogData = {0.25, 0, 1, 0, 5, 0, 0.75, 0, 3, 0, 7, 0, 0};
  getspstats_(ws, *st, 1, 1, false, mean, sd, low, high, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(mean, 2.5);
  EXPECT_DOUBLE_EQ(sd, std::sqrt(0.75));
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 3);
  getspstats_(ws, *st, 2, 1, false, mean, sd, low, high, status);
  // The first number now selects the slack: 0.25 * 5 + 0.75 * 7 = 6.5.
  EXPECT_DOUBLE_EQ(mean, 6.5);
  // The catalogue has one variable, so index 2 is out of range and gives status 3.
  getspstats_(ws, *st, 1, 2, false, mean, sd, low, high, status);
  EXPECT_EQ(status, 3);
}

}  // namespace
}  // namespace zolma::solvertest
