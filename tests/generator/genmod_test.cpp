// The generation driver's change rule: after a generation nothing is done again
// unless one of the listed changes happened.
#include <functional>

#include "base/envstate.h"
#include "services/param_table.h"
#include "core/params.h"
#include "generator/genmod.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

// Starts the tests of the change rule from a state that looks generated, or from a real run of
// genmod_, and then checks what the next request decides.
class ChangeRuleTest : public GeneratorFixture {
 protected:
  // The state a successful generation leaves: copies of the text at the compile
  // and the generate step and a snapshot of the critical options.
  void generated() {
    // Nothing is compiled here; the state is put together by hand. The text and the option must be
    // stored before the snapshot and the two copies are taken, otherwise the rule would already
    // see a difference before a test changes anything.
    model({"MAX = X;", "X <= 4;"});
    storeIntParam(*st_, param::MREGEN, 0);
    savecriticalgenopts_(ws_, *st_);
    savmod_(ws_, *st_, st_->text.compileCopy);
    savmod_(ws_, *st_, st_->text.generateCopy);
  }
};

TEST_F(ChangeRuleTest, UnchangedModelIsNotGeneratedAgain) {
  generated();
  st_->core.traceLevel = 2;
  // Starts at 0 so that the kTrue checked below must have been written by the call. A skipped
  // generation still returns kTrue, so this flag is what tells a skip from a real run.
  int unchanged = 0;
  std::int32_t none = 0;
  const std::string out = captured([&] {
    EXPECT_EQ(genmod_(ws_, *st_, none, nullptr, 0, unchanged, 0), kTrue);
  });
  EXPECT_EQ(unchanged, kTrue);
  EXPECT_EQ(out, " MODELS COMPARE ... SKIPPING MODEL GENERATION...\n");
  EXPECT_GT(st_->text.generateCopy.block, 0);  // the generated model stays
}

TEST_F(ChangeRuleTest, SecondRequestOnAnUnchangedModelDoesNothing) {
  model({"MAX = 2 * X + 3 * Y;", "X + Y <= 4;", "X + 3 * Y <= 6;"});
  storeIntParam(*st_, param::MREGEN, 0);
  std::int32_t none = 0;
  // 7 is neither kTrue nor kFalse, which shows that the first call sets the flag itself.
  int unchanged = 7;
  ASSERT_EQ(genmod_(ws_, *st_, none, nullptr, 0, unchanged, 0), kTrue);
  EXPECT_EQ(unchanged, kFalse);
  // The objective counts as a row: one plus two constraints gives 3, and the line added below
  // makes it 4.
  EXPECT_EQ(st_->model.rowCount, 3);
  const BlockHandle code = st_->comp.codeBlock;
  ASSERT_EQ(genmod_(ws_, *st_, none, nullptr, 0, unchanged, 0), kTrue);
  EXPECT_EQ(unchanged, kTrue);
  // An unchanged block handle shows that the second request did not replace the compiled code.
  EXPECT_EQ(st_->comp.codeBlock, code);
  // An edit makes the next request compile and generate again.
  ASSERT_EQ(storeModelLine(ws_, *st_, "X <= 3;"), kStored);
  ASSERT_EQ(genmod_(ws_, *st_, none, nullptr, 0, unchanged, 0), kTrue);
  EXPECT_EQ(unchanged, kFalse);
  EXPECT_EQ(st_->model.rowCount, 4);
}

// The second relation in X <= 4 <= 5 makes the request fail. Both rules must then still ask for
// work, so that a repeated request cannot pass as unchanged.
TEST_F(ChangeRuleTest, FailedCompileLeavesTheNextRequestToCompileAgain) {
  model({"MAX = X;", "X <= 4 <= 5;"});
  storeIntParam(*st_, param::MREGEN, 0);
  std::int32_t none = 0;
  int unchanged = 7;
  EXPECT_EQ(genmod_(ws_, *st_, none, nullptr, 0, unchanged, 0), kFalse);
  EXPECT_EQ(needtogenerate_(ws_, *st_), kTrue);
  EXPECT_EQ(needtocompile_(ws_, *st_), kTrue);
}

TEST_F(ChangeRuleTest, EachListedChangeForcesGeneration) {
  struct Case {
    const char* change;
    std::function<void(Workspace&, EnvState&)> make;
    int expected;
  };
  // Each case makes one kind of change to the state left by generated(), where MREGEN is 0. The
  // kFalse cases matter as much as the others: they show that an untouched session, a TERSEO
  // change, and external data under MREGEN 0 do not force a new generation.
  const std::vector<Case> cases = {
      {"nothing", [](Workspace&, EnvState&) {}, kFalse},
      {"model text edited",
       [](Workspace& ws, EnvState& st) { storeModelLine(ws, st, "X >= 1;"); }, kTrue},
      {"MREGEN 2", [](Workspace&, EnvState& st) { storeIntParam(st, param::MREGEN, 2); }, kTrue},
      {"LOWMEM 1", [](Workspace&, EnvState& st) { storeIntParam(st, param::LOWMEM, 1); }, kTrue},
      {"critical option SPSEED",
       [](Workspace&, EnvState& st) { storeIntParam(st, param::SPSEED, 7); }, kTrue},
      {"critical option SUBOUT",
       [](Workspace&, EnvState& st) { storeIntParam(st, param::SUBOUT, 0); }, kTrue},
      {"TERSEO is not critical",
       [](Workspace&, EnvState& st) { storeIntParam(st, param::TERSEO, 2); }, kFalse},
      {"APISET override list changed",
       [](Workspace&, EnvState& st) { st.solver.apiOverridesChanged = kTrue; }, kTrue},
      {"last generation failed",
       [](Workspace&, EnvState& st) { rlsblk_(st, st.text.generateCopy.block); }, kTrue},
      {"external data with MREGEN 1",
       [](Workspace&, EnvState& st) {
         storeIntParam(st, param::MREGEN, 1);
         st.text.externalDataRegen = 1;
       },
       kTrue},
      {"external data with MREGEN 0",
       [](Workspace&, EnvState& st) { st.text.externalDataRegen = 1; }, kFalse},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // Runs after SetUp and before the change, so every case starts from matching copies and its
    // own edit is the only difference.
    generated();
    c.make(ws_, *st_);
    EXPECT_EQ(needtogenerate_(ws_, *st_), c.expected) << c.change;
  }
}

// The two rules look at different copies. Releasing the generate copy makes generation necessary,
// while the compile copy still matches the text and so no compile is asked for.
TEST_F(ChangeRuleTest, CompileRuleComparesTheCompiledCopy) {
  generated();
  rlsblk_(*st_, st_->text.generateCopy.block);
  EXPECT_EQ(needtogenerate_(ws_, *st_), kTrue);
  EXPECT_EQ(needtocompile_(ws_, *st_), kFalse);
}

// The first switch to row syntax sets TERSEO to 0 and DUALCO to 2. After the user stores TERSEO 1,
// switching off and on again must turn the flag back on without applying those settings a second
// time.
TEST_F(ChangeRuleTest, RowSyntaxSettingsAreAppliedOnce) {
  setqordamod_(*st_, 1);
  EXPECT_EQ(st_->params.terseo, 0);
  EXPECT_EQ(st_->params.dualco, 2);
  storeIntParam(*st_, param::TERSEO, 1);
  setqordamod_(*st_, 0);
  setqordamod_(*st_, 1);
  EXPECT_EQ(st_->solver.rowSyntaxFlag, 1);
  EXPECT_EQ(st_->params.terseo, 1);  // the user's later setting survives
}

}  // namespace
}  // namespace zolma
