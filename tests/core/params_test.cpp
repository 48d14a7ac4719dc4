// The parameter table, the setter, the named copies and the critical-option snapshot.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/envstate.h"
#include "frontend/session.h"
#include "services/param_table.h"
#include "core/params.h"

namespace zolma {
namespace {

// Exercises the parameter table and the ways a value gets in and out of it. The ParamTableTest
// cases need no state, while each ParamsTest case starts from an EnvState that init_ has filled
// with defaults. The values then change through set or a direct store, and the checks read the
// named copies, the intValues and realValues vectors and the error fields. The critical-option
// checks compare the state with the last snapshot taken, so a snapshot has to come before the
// first comparison.
std::unique_ptr<EnvState> freshState() {
  auto st = std::make_unique<EnvState>();
  init_(*st);
  return st;
}

int set(EnvState& st, const char* key, std::int32_t i, double r) {
  // A value the checks never expect, so a setter that leaves status alone cannot pass for accepted
  // (0), unknown key (1) or out of range (2).
  int status = -9;
  setpam_(st, key, i, r, status);
  return status;
}

TEST(ParamTableTest, KeysAreSixCharactersAndUnique) {
  for (int k = 1; k <= kParamCount; ++k) {
    const char* key = paramSpec(k).key;
    // This must stop the test on a wrong length, because the loop below reads key[0] to key[5]
    // without looking for the end.
    ASSERT_EQ(std::strlen(key), 6u) << k;
    for (int j = 0; j < 6; ++j) {
      EXPECT_TRUE((key[j] >= 'A' && key[j] <= 'Z') || (key[j] >= '0' && key[j] <= '9')) << key;
    }
    int found = 0;
    // Looking the key up again is the uniqueness check: if two rows shared a key, one lookup
    // result could not equal both row numbers. Rows count from 1, so a key that is not found
    // leaves 0 and fails as well.
    getparamx_(nullptr, key, found);
    EXPECT_EQ(found, k) << key;
  }
}

TEST(ParamTableTest, DefaultsLieWithinTheirRanges) {
  for (int k = 1; k <= kParamCount; ++k) {
    const ParamSpec& s = paramSpec(k);
    // Upper limits come from a function of the row number, lower limits from the row itself. Rows
    // of a type other than integer or real are passed over.
    if (s.type == kParamInt) {
      EXPECT_GE(s.intDefault, s.intMin) << s.key;
      EXPECT_LE(s.intDefault, paramIntMax(k)) << s.key;
    } else if (s.type == kParamReal) {
      EXPECT_GE(s.realDefault, s.realMin) << s.key;
      EXPECT_LE(s.realDefault, paramRealMax(k)) << s.key;
    }
  }
}

TEST(ParamsTest, DefaultsReachTheNamedCopies) {
  auto st = freshState();
  const ParameterValues& p = st->params;
  EXPECT_EQ(p.linlen, 85);
  EXPECT_EQ(p.lenpag, 0);
  EXPECT_EQ(p.mxmemb, 2048);
  EXPECT_EQ(p.precis, 7);
  EXPECT_EQ(p.baseYear, 2000);
  EXPECT_EQ(p.mtmode, -1);
  EXPECT_DOUBLE_EQ(p.cutoff, 1e-9);
  EXPECT_DOUBLE_EQ(p.ilftol, 3e-6);
  EXPECT_EQ(p.hurdleSet, 0);
  EXPECT_EQ(p.intValues[param::SPSEED], 1031);
}

// Both values are handed over for each key, and the kind of parameter decides which one counts:
// LINLEN is judged by i, ILFTOL by r.
struct SetCase {
  const char* key;
  std::int32_t i;
  double r;
  int status;
};

// Ranges are tried on both sides of their ends: LINLEN takes 64 and 800 but refuses 63 and 801,
// and ILFTOL refuses 0 but takes 1e-16. HURDLE uses both values, where i is a flag limited in
// range and r may be as low as -1e300. Keys are case-sensitive, so linlen is unknown.
TEST(ParamsTest, SetterChecksKeysAndRanges) {
  const SetCase cases[] = {
      {"LINLEN", 63, 0, 2},  {"LINLEN", 64, 0, 0},       {"LINLEN", 800, 0, 0},
      {"LINLEN", 801, 0, 2}, {"LENPAG", -5, 0, 2},       {"ILFTOL", 0, 0.0, 2},
      {"ILFTOL", 0, 1e-16, 0}, {"RELINT", 0, 2.0, 2},    {"RELINT", 0, 1.0, 0},
      {"SPMAXS", -1, 0, 0},  {"BASEYR", -1000000000, 0, 0}, {"ITRLIM", 2147483640, 0, 0},
      {"HURDLE", 2, 5.0, 2}, {"HURDLE", 1, -1e300, 0},   {"ABCDEF", 1, 1, 1},
      {"linlen", 100, 0, 1},
  };
  for (const SetCase& c : cases) {
    // A new state for each row keeps an accepted value from influencing the next row.
    auto st = freshState();
    EXPECT_EQ(set(*st, c.key, c.i, c.r), c.status) << c.key << " " << c.i << " " << c.r;
  }
}

TEST(ParamsTest, RefusedValueChangesNothing) {
  auto st = freshState();
  EXPECT_EQ(set(*st, "LINLEN", 801, 0), 2);
  EXPECT_EQ(st->params.linlen, 85);
  EXPECT_EQ(st->params.intValues[param::LINLEN], 85);
}

TEST(ParamsTest, UnknownKeyIsReportedWithItsText) {
  auto st = freshState();
  EXPECT_EQ(set(*st, "ABCDEF", 1, 1), 1);
  // The seventh byte compared is a blank, so the key text is followed by blank padding and not by
  // a terminating zero.
  EXPECT_EQ(std::memcmp(st->err.t1.data(), "ABCDEF ", 7), 0);
  EXPECT_EQ(st->err.i[0], 0);
  EXPECT_EQ(st->msg.lastMessage, 130);
}

TEST(ParamsTest, DefaultRestoresEveryParameterAndTheHurdleFlag) {
  auto st = freshState();
  set(*st, "HURDLE", 1, 5.0);
  set(*st, "LENPAG", 24, 0);
  EXPECT_EQ(st->params.hurdleSet, 1);
  // DEFAUL goes through the setter like a key but resets the other parameters: LENPAG returns from
  // 24 to 0 and the hurdle flag from 1 to 0.
  EXPECT_EQ(set(*st, "DEFAUL", 0, 0), 0);
  EXPECT_EQ(st->params.hurdleSet, 0);
  EXPECT_EQ(st->params.lenpag, 0);
}

// A named copy changed by a command stays in effect when another parameter is
// set later, and the vectors (what FREEZE writes) follow it.
TEST(ParamsTest, NamedCopiesAndVectorsNeverDrift) {
  auto st = freshState();
  storeIntParam(*st, param::LINLEN, 120);
  EXPECT_EQ(st->params.intValues[param::LINLEN], 120);
  // The vector does not know about this write yet. The next set, although for LENPAG, has to carry
  // the named copy into the vector; copying the other way would lose the change.
  st->params.terseo = 1;  // a direct change of a named copy
  set(*st, "LENPAG", 30, 0);
  EXPECT_EQ(st->params.linlen, 120);
  EXPECT_EQ(st->params.terseo, 1);
  EXPECT_EQ(st->params.intValues[param::TERSEO], 1);
  // The hurdle fills two slots under one index, the flag in intValues and the bound in realValues.
  storeHurdle(*st, -3.0, 1);
  EXPECT_EQ(st->params.intValues[param::HURDLE], 1);
  EXPECT_DOUBLE_EQ(st->params.realValues[param::HURDLE], -3.0);
}

TEST(ParamsTest, CheckdefMarksOnlyValuesThatDiffer) {
  auto st = freshState();
  EXPECT_EQ(checkdef_(*st, param::ILFTOL), ' ');
  set(*st, "ILFTOL", 0, 1e-6);
  EXPECT_EQ(checkdef_(*st, param::ILFTOL), '*');
  set(*st, "ILFTOL", 0, 3e-6);
  // The mark follows the current value and not the fact that it was set, so setting the default
  // again clears it.
  EXPECT_EQ(checkdef_(*st, param::ILFTOL), ' ');
  set(*st, "HURDLE", 1, 0.0);
  // Switching the flag on is enough for the mark, even with a bound of 0.0.
  EXPECT_EQ(checkdef_(*st, param::HURDLE), '*');
  resetaparam_(*st, param::HURDLE);
  EXPECT_EQ(checkdef_(*st, param::HURDLE), ' ');
}

TEST(ParamsTest, CriticalOptionsDetectAChangeThatForcesGeneration) {
  auto st = freshState();
  Workspace ws;
  savecriticalgenopts_(ws, *st);
  EXPECT_EQ(criticalgenoptschanged_(*st), kFalse);
  set(*st, "LENPAG", 30, 0);
  // LENPAG is not among the critical options, so changing it leaves the comparison false. LNBIGM
  // and GLOBAL below are.
  EXPECT_EQ(criticalgenoptschanged_(*st), kFalse);
  set(*st, "LNBIGM", 0, 5.0);
  EXPECT_EQ(criticalgenoptschanged_(*st), kTrue);
  // A new snapshot makes the current values the baseline, which turns the answer back to false
  // without undoing LNBIGM.
  savecriticalgenopts_(ws, *st);
  EXPECT_EQ(criticalgenoptschanged_(*st), kFalse);
  set(*st, "GLOBAL", 1, 0);
  EXPECT_EQ(criticalgenoptschanged_(*st), kTrue);
  savecriticalgenopts_(ws, *st);
  // This flag counts as a change by itself, with every parameter still equal to the snapshot.
  st->solver.apiOverridesChanged = 1;
  EXPECT_EQ(criticalgenoptschanged_(*st), kTrue);
}

}  // namespace
}  // namespace zolma
