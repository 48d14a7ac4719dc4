// The solution accessors: zero tolerance, signed slacks, hidden duals, the
// optimality test against the saved model text, name patterns, right justification.
#include <cmath>

#include "core/modeltext.h"
#include "solution_fixture.h"

namespace zolma {
namespace {

using testing_reports::SolvedModel;

TEST(NamePatterns, Words) {
  const struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      // The star may stand for nothing: x* matches X (case is ignored).
      {"x*", "X", true},
      {"x*", "XY", true},
      {"x*", "X(1,2)", true},
      {"x*", "Y", false},
      {"*(2)", "A(2)", true},
      {"*(2)", "B(2)", true},
      {"*(2)", "A(12)", false},
      // Without a star a pattern matches the name and its subscripted forms.
      {"X", "X(3)", true},
      {"X", "X", true},
      {"X", "XY", false},
      {"X%", "XA", true},
      {"X%", "XB(1)", true},
      {"X%", "X", false},
      // A star pattern ending in a fixed character compares the base part only.
      {"AB*A", "A(1)", false},
      {"*Y", "XY(1)", true},
      {"*Y", "XZ(1)", false},
      {"F*W", "FLOW( P1)", true},
      // Blanks are dropped from both sides.
      {"FLOW(P1)", "FLOW( P1)", true},
      {"", "ANY", true},
  };
  for (const auto& c : cases) {
    int match = 0;
    const std::string_view p(c.pattern), n(c.name);
    cmpnam2_(p, n, static_cast<std::int32_t>(p.size()), static_cast<std::int32_t>(n.size()), match);
    EXPECT_EQ(match, c.match ? kTrue : kFalse) << c.pattern << " / " << c.name;
  }
}

TEST(NamePatterns, Lists) {
  const struct {
    const char* list;
    std::int32_t length;  // -1: the list's own length
    const char* name;
    bool match;
  } cases[] = {
      {"A B", -1, "B", true},   {"A B", -1, "C", false}, {"A  B", -1, "C", true},  // empty word
      {" A", -1, "C", true},    {"", 0, "C", true},      {"A", -2, "A", false},
      {"X*Y* Z", -1, "Z", true},
  };
  for (const auto& c : cases) {
    int match = 0;
    const std::string_view l(c.list), n(c.name);
    const std::int32_t length = c.length == -1 ? static_cast<std::int32_t>(l.size()) : c.length;
    cmpnam_(l, n, length, static_cast<std::int32_t>(n.size()), match);
    EXPECT_EQ(match, c.match ? kTrue : kFalse) << "'" << c.list << "' / " << c.name;
  }
}

TEST(NamePatterns, OverlongTextsNeverMatch) {
  const std::string longName(513, 'A');
  int match = kTrue;
  cmpnam2_("A*", longName, 2, 513, match);
  EXPECT_EQ(match, kFalse);
}

TEST(RightJustify, Field) {
  std::string field = "AB  ";
  rtjust_(field, 4);
  EXPECT_EQ(field, "  AB");
  field = "    ";
  rtjust_(field, 4);
  EXPECT_EQ(field, "    ");
  field = "A B XY";  // only the first width characters move
  rtjust_(field, 4);
  EXPECT_EQ(field, " A BXY");
}

TEST_F(SolvedModel, SlacksAreSignedBySense) {
  setRow(2, 2.0, 0.0);   // "<=": as stored
  setRow(3, -3.0, 4.0);  // ">=": negated
  put(st->model.rows.signCode, 1, 0);
  setRow(1, 2.0, 0.0);   // "=": never positive
  double slack = 0.0, dual = 0.0;
  const struct {
    std::int32_t row;
    double valid, stale;
  } cases[] = {{1, -2.0, 2.0}, {2, 2.0, 2.0}, {3, 3.0, -3.0}};
  for (const auto& c : cases) {
    st->text.modelStatus = 1;
    getrval_(ws, *st, c.row, slack, dual, -1);
    EXPECT_EQ(slack, c.valid) << c.row;
    st->text.modelStatus = 12;  // no solution stored: the values as they are
    getrval_(ws, *st, c.row, slack, dual, -1);
    EXPECT_EQ(slack, c.stale) << c.row;
    // The library refused the values of the last solve (infeasible or
    // unbounded): what the arrays hold is fill, shown as it is.
    st->text.modelStatus = 3;
    st->solver.primalsAvailable = kFalse;
    getrval_(ws, *st, c.row, slack, dual, -1);
    EXPECT_EQ(slack, c.stale) << c.row;
    st->solver.primalsAvailable = kTrue;
  }
}

TEST_F(SolvedModel, DualsHiddenWhileDualComputationsAreOff) {
  setVariable(1, 5.0, 1.5);
  setRow(3, -3.0, 4.0);
  double a = 0.0, b = 0.0;
  st->params.dualco = 0;
  getrval_(ws, *st, 3, a, b, -1);
  EXPECT_EQ(b, 0.0);
  getxval_(ws, *st, 1, a, b, -1);
  EXPECT_EQ(b, 1.5);
  st->params.dualco = 1;
  getrval_(ws, *st, 3, a, b, -1);
  EXPECT_EQ(b, 4.0);
}

TEST_F(SolvedModel, ZeroTolerance) {
  st->params.cutoff = 1e-9;
  setVariable(1, 1e-10, -1e-10);
  setRow(2, 1e-10, 1e-10);
  double a = 1.0, b = 1.0;
  getxval_(ws, *st, 1, a, b, -1);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  getxval_(ws, *st, 1, a, b, 0);
  EXPECT_EQ(a, 1e-10);
  EXPECT_EQ(b, -1e-10);
  getrval_(ws, *st, 2, a, b, -1);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  double nan = std::nan("");
  chopoff_(*st, nan);
  EXPECT_TRUE(std::isnan(nan));
}

TEST_F(SolvedModel, OptimalOnlyForTheTextSolved) {
  ASSERT_TRUE(startModel(ws, *st));  // releases the compiled model: lay out the arrays again
  int status = 0;
  setvarblocks_(ws, *st, 8, status);
  grwrow_(ws, *st, 0, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(storeModelLine(ws, *st, "MIN = X;"), kStored);
  savmod_(ws, *st, st->text.solveCopy);
  int optimal = 0;
  tstopt_(ws, *st, optimal);
  EXPECT_EQ(optimal, kTrue);
  ASSERT_EQ(storeModelLine(ws, *st, "X > 1;"), kStored);
  tstopt_(ws, *st, optimal);
  EXPECT_EQ(optimal, kFalse);
  st->text.lineCount = 1;  // the added line dropped again
  tstopt_(ws, *st, optimal);
  EXPECT_EQ(optimal, kTrue);
  const struct {
    int status, objectiveRow;
    bool optimal;
  } cases[] = {{1, 1, true}, {8, 1, true}, {10, 1, true}, {5, 0, true}, {5, 1, false}, {3, 1, false}, {12, 1, false}};
  for (const auto& c : cases) {
    st->text.modelStatus = c.status;
    st->solver.loaded.objectiveRow = c.objectiveRow;
    tstopt_(ws, *st, optimal);
    EXPECT_EQ(optimal, c.optimal ? kTrue : kFalse) << c.status;
  }
}

}  // namespace
}  // namespace zolma
