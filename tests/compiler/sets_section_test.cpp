// SETS sections compiled into the set tables: primitive and derived sets with
// member lists and ranges, attributes, and the compile errors of faulty sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/opcodes.h"
#include "compiler/support.h"
#include "core/vararrays.h"
#include "sets_section_fixture.h"

namespace zolma {
namespace {

// These tests compile short SETS sections and compare what lands in the compiler's set tables, or
// the error number the compile returns, with a table of expected values. The fixture's compile()
// has to run first, because describeAll(), describe() and messageText() report on the session it
// leaves in st_. Two value-parameterised suites cover the good and the faulty sections. The
// remaining tests read the parent, stub and condition tables directly, or call iterateset_ and
// doubletoint_ without going through a range in the text. Sets are numbered from 1 in the order
// they are defined, and the index arguments in the tests rely on that.
struct SetsCase {
  const char* title;
  std::vector<std::string> lines;
  // In the density place, 0 goes with an explicit member list, -1 with a set given no members and
  // -2 with a range. "S/0/-2/5{1,2,3,4,5}:X" is therefore a primitive set made by 1..5 with the
  // attribute X.
  const char* sets;  // describeAll(): NAME/dimension/density/count{members}:attributes
};

// A derived set's dimension adds up the dimensions of its parents: D(S,S) has 2, so E(D,S) has 3
// and its one member (B,A,A) takes three names from the list. A derived list is cut into members
// by that dimension and not by commas, which is why "A B B A" gives (A,B) and (B,A).
const SetsCase kSetsCases[] = {
    {"primitive list with attributes", {"SETS:", "S / A B C/: X, Y;", "ENDSETS"},
     "S/0/0/3{A,B,C}:X,Y"},
    {"comma-separated members", {"SETS:", "S/A,B/;", "ENDSETS"}, "S/0/0/2{A,B}:"},
    {"numeric range", {"SETS:", "S / 1..5 /: X;", "ENDSETS"}, "S/0/-2/5{1,2,3,4,5}:X"},
    {"range with a letter stem", {"SETS:", "S / W7..W10 /;", "ENDSETS"},
     "S/0/-2/4{W7,W8,W9,W10}:"},
    {"no members: filled later", {"SETS:", "S: X;", "T;", "ENDSETS"}, "S/0/-1/0{}:X; T/0/-1/0{}:"},
    {"derived sparse list",
     {"SETS:", "S / A B/;", "T / 1..2 /;", "D(S,T) / A 1, B 2 / : V;", "ENDSETS"},
     "S/0/0/2{A,B}:; T/0/-2/2{1,2}:; D/2/0/2{(A,1),(B,2)}:V"},
    {"derived members without commas", {"SETS:", "S/A B/;", "D(S,S)/A B B A/;", "ENDSETS"},
     "S/0/0/2{A,B}:; D/2/0/2{(A,B),(B,A)}:"},
    {"derived dense, no list", {"SETS:", "S/A B/: X;", "D(S,S): C;", "ENDSETS"},
     "S/0/0/2{A,B}:X; D/2/-1/0{}:C"},
    {"derived over a derived parent",
     {"SETS:", "S/A B/;", "D(S,S)/A B, B A/;", "E(D,S)/B A A/;", "ENDSETS"},
     "S/0/0/2{A,B}:; D/2/0/2{(A,B),(B,A)}:; E/3/0/1{(B,A,A)}:"},
    {"ENDSETS right after the parents", {"SETS:", "S/A/;", "D(S,S) ENDSETS"},
     "S/0/0/1{A}:; D/2/-1/0{}:"},
    {"two sections", {"SETS:", "S/A/;", "ENDSETS", "SETS:", "T(S)/A/: Z;", "ENDSETS"},
     "S/0/0/1{A}:; T/1/0/1{(A)}:Z"},
};

class SetsSectionCases : public SetsSectionFixture,
                         public ::testing::WithParamInterface<SetsCase> {};

TEST_P(SetsSectionCases, FillsTheSetTables) {
  const SetsCase& c = GetParam();
  // The tables are compared only after a successful compile, so a section that fails shows its
  // error number instead of a misleading table difference.
  ASSERT_EQ(compile(c.lines), 0) << c.title;
  EXPECT_EQ(describeAll(), c.sets) << c.title;
  // The section leaves no code behind.
  EXPECT_EQ(st_->comp.numins, 0) << c.title;
}

INSTANTIATE_TEST_SUITE_P(Sections, SetsSectionCases, ::testing::ValuesIn(kSetsCases));

struct FaultCase {
  const char* title;
  std::vector<std::string> lines;
  int error;
  const char* text;  // the message text, "" when none is asked
};

// Builds a derived set with n parents, all of them S: n = 3 gives "D(S,S,S);". The first name goes
// in without a comma. S must be defined earlier in the section, or the unknown parent would be
// reported instead.
std::string manyParents(int n) {
  std::string s = "D(";
  for (int k = 0; k < n; ++k) s += k > 0 ? ",S" : "S";
  return s + ");";
}

// Each section holds one fault, so the number can come from that fault alone. Error 27 covers
// every name clash, whether between two sets or between a set and an attribute in either order.
// Error 30 arises because five names cannot be divided into pairs, and 180 covers ranges that
// start above 1, follow two members or have ends of different kinds.
const FaultCase kFaultCases[] = {
    {"set named like an attribute", {"SETS:", "S/A/: X;", "X/B/;", "ENDSETS"}, 27, "X"},
    {"set defined twice", {"SETS:", "S/A/;", "S/B/;", "ENDSETS"}, 27, "S"},
    {"attribute named like a set", {"SETS:", "S/A/: S;", "ENDSETS"}, 27, "S"},
    {"unknown parent", {"SETS:", "D(Q);", "ENDSETS"}, 14, "Q"},
    {"five components for dimension 2", {"SETS:", "S/A B/;", "D(S,S)/A B, B A, A/;", "ENDSETS"},
     30, ""},
    {"member not in its parent", {"SETS:", "S/A B/;", "D(S,S)/A C/;", "ENDSETS"}, 29, "C"},
    {"duplicate derived member", {"SETS:", "S/A B/;", "D(S,S)/A B, A B/;", "ENDSETS"}, 305, ""},
    {"member outside a derived parent",
     {"SETS:", "S/A B/;", "D(S,S)/A B/;", "E(D)/B A/;", "ENDSETS"}, 149, ""},
    {"49 parents", {"SETS:", "S/A/;", manyParents(49), "ENDSETS"}, 31, ""},
    {"numeric range not from 1", {"SETS:", "S/2..5/;", "ENDSETS"}, 180, ""},
    {"range after two members", {"SETS:", "S/A B..C/;", "ENDSETS"}, 180, ""},
    {"range of unlike ends", {"SETS:", "S/A..7/;", "ENDSETS"}, 180, ""},
    {"@OLE( in the program", {"SETS:", "S/@OLE('x.xls')/;", "ENDSETS"}, 138, ""},
    // The program reads databases: with no title the data source is empty and cannot open.
    {"@ODBC( with no data source", {"SETS:", "S/@ODBC()/;", "ENDSETS"}, 28, ""},
    {"@ODBC( with more texts than columns", {"SETS:", "S/@ODBC('D', 'T', 'A', 'B')/;", "ENDSETS"},
     35, ""},
    {"@POINTER( with a fraction", {"SETS:", "S/@POINTER(1.5)/;", "ENDSETS"}, 134, ""},
    {"condition on a primitive set", {"SETS:", "S | 1;", "ENDSETS"}, 1, ""},
    {"index reference beyond the dimension", {"SETS:", "S/A/;", "D(S,S) | &3 #GT# 0;", "ENDSETS"},
     1, ""},
    {"index reference that is not whole", {"SETS:", "S/A/;", "D(S,S) | &1.5 #GT# 0;", "ENDSETS"},
     1, ""},
    {"index reference outside a set condition",
     {"SETS:", "S/A/;", "ENDSETS", "MAX= @SUM(S: &1);"}, 1, ""},
};

class SetsSectionFaults : public SetsSectionFixture,
                          public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SetsSectionFaults, GiveTheirCompileError) {
  const FaultCase& c = GetParam();
  EXPECT_EQ(compile(c.lines), c.error) << c.title;
  // An empty text leaves the message unchecked, so such a row tests the error number alone.
  if (c.text[0] != '\0') {
    EXPECT_EQ(messageText(), c.text) << c.title;
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, SetsSectionFaults, ::testing::ValuesIn(kFaultCases));

TEST_F(SetsSectionFixture, DerivedSetRecordsParentsAndPrimitiveStubs) {
  // The sets get the numbers S = 1, T = 2, D = 3 and E = 4, which the expected lists below use.
  ASSERT_EQ(compile({"SETS:", "S/A B/;", "T/1..3/;", "D(S,T);", "E(D,S);", "ENDSETS"}), 0);
  const SetTables& t = st_->model.sets;
  std::vector<std::int32_t> parents, stubs;
  // Start tables hold one entry more than there are sets: the entries of set 4 run from start[4]
  // up to, but not including, start[5].
  for (std::int32_t k = at(t.dependencyStart, 4); k < at(t.dependencyStart, 5); ++k) {
    parents.push_back(at(t.dependencyList, k));
  }
  // Parents are kept as written, so E has {3, 1}. Stubs are resolved down to primitive sets: D
  // becomes S and T, then S follows, giving {1, 2, 1}.
  for (std::int32_t k = at(t.lxstub, 4); k < at(t.lxstub, 5); ++k) stubs.push_back(at(t.ndxstb, k));
  EXPECT_EQ(parents, (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(stubs, (std::vector<std::int32_t>{1, 2, 1}));
}

// Each set has its own name and its own single member, so set 70 must show A70, and an entry lost
// or mixed up while the arrays grow would appear as a different text.
TEST_F(SetsSectionFixture, ManySetsGrowTheSetArrays) {
  std::vector<std::string> lines{"SETS:"};
  for (int k = 1; k <= 70; ++k) {
    lines.push_back("S" + std::to_string(k) + "/A" + std::to_string(k) + "/;");
  }
  lines.push_back("ENDSETS");
  ASSERT_EQ(compile(lines), 0);
  EXPECT_EQ(st_->model.setCount, 70);
  EXPECT_EQ(describe(70), "S70/0/0/1{A70}:");
}

// A status of 0 means the range was expanded and 1 that it was refused; set is compared only in
// the first case.
struct RangeCase {
  const char* first;
  const char* last;
  int status;
  const char* set;  // describe() of the set after a successful expansion
};

// The expansion goes into S, the second set, while Q already holds Z, so the last check shows that
// Q's member survives. B7..B9 gives 9 - 7 + 1 = 3 members. "01" is refused although its value is
// 1.
TEST_F(SetsSectionFixture, IteratesetExpandsAGivenFirstEnd) {
  const RangeCase cases[] = {
      {"1", "4", 0, "S/0/-2/4{1,2,3,4}:"},   {"B7", "B9", 0, "S/0/-2/3{B7,B8,B9}:"},
      {"2", "5", 1, ""},                     {"01", "5", 1, ""},
      {"", "5", 1, ""},                      {"A", "7", 1, ""},
  };
  for (const RangeCase& c : cases) {
    // Compiling anew for each case gives the expansion an empty S, free of members from the case
    // before.
    ASSERT_EQ(compile({"SETS:", "Q/Z/;", "S;", "ENDSETS"}), 0);
    // Starting from -1, which no case expects, exposes a call that leaves the status unset.
    int status = -1;
    const std::string first = c.first, last = c.last;
    iterateset_(ws_, *st_, 2, first.data(), static_cast<std::int32_t>(first.size()), last.data(),
                static_cast<std::int32_t>(last.size()), status);
    EXPECT_EQ(status, c.status) << c.first;
    if (c.status == 0) {
      EXPECT_EQ(describe(2), c.set) << c.first;
    }
    EXPECT_EQ(describe(1), "Q/0/0/1{Z}:") << c.first;
  }
}

// The last end may be the name of a scalar, whose value then closes the range: 1..N with N = 5
// gives five members. Scalar statuses 5 and 6 permit this, while 0 and 4 make the call return 1.
TEST_F(SetsSectionFixture, RangeEndsAtTheValueOfAFixedScalar) {
  const struct {
    std::int32_t status;  // of the scalar N = 5
    int result;
    const char* set;
  } cases[] = {{6, 0, "S/0/-2/5{1,2,3,4,5}:"},
               {5, 0, "S/0/-2/5{1,2,3,4,5}:"},
               {0, 1, ""},
               {4, 1, ""}};
  for (const auto& c : cases) {
    ASSERT_EQ(compile({"SETS:", "S;", "ENDSETS"}), 0);
    NameStore& names = st_->model.scalarVariableNames;
    int status = 0;
    // The section mentions no scalar, so N is entered by hand. setvarblocks_ comes before the
    // writes to vars.status and vars.value, and the assertion stops the test if it fails.
    add_name_hash_(ws_, *st_, names.nameBlock, names.nameCount, names.nameCapacity, "N", 1,
                   names.hashBlock, names.hashSize, status);
    setvarblocks_(ws_, *st_, 4, status);
    ASSERT_EQ(status, 0);
    st_->model.scalarVariableCount = 1;
    putIntAt(ws_, *st_, st_->model.vars.status, 1, c.status);
    BlockRef(ws_, *st_, st_->model.vars.value, 6).putDouble(1, 5.0);
    iterateset_(ws_, *st_, 1, "1", 1, "N", 1, status);
    EXPECT_EQ(status, c.result) << c.status;
    if (c.result == 0) {
      EXPECT_EQ(describe(1), c.set) << c.status;
    }
  }
}

// A result of -1 means the value counts as whole and 0 that it does not; integer is what the
// output argument holds afterwards.
struct WholeCase {
  double value;
  std::int32_t result, integer;
};

// Near-whole values go to the nearest integer, so 2.999999999 gives 3 and not 2. A value that is
// not whole still stores its part before the point: -2.5 returns 0 with -2.
TEST(DoubleToInt, TakesValuesNearAWholeNumberOnBothSides) {
  const WholeCase cases[] = {{3.000000001, -1, 3}, {-3.000000001, -1, -3}, {2.999999999, -1, 3},
                             {-2.999999999, -1, -3}, {2.5, 0, 2},         {-2.5, 0, -2},
                             {7.0, -1, 7},          {3e9, 0, 99}};
  for (const WholeCase& c : cases) {
    // The 99 shows whether the output was written: 3e9 is above the 32-bit limit of 2147483647, so
    // the call returns 0 and leaves it alone.
    std::int32_t n = 99;
    EXPECT_EQ(doubletoint_(c.value, n), c.result) << c.value;
    EXPECT_EQ(n, c.integer) << c.value;
  }
}

TEST_F(SetsSectionFixture, ConditionMovesToTheConditionStore) {
  ASSERT_EQ(compile({"SETS:", "S/A B C/;", "D(S,S) | &1 #LT# &2;", "T/X/;", "ENDSETS"}), 0);
  const SetTables& t = st_->model.sets;
  EXPECT_EQ(st_->comp.numins, 0);
  std::vector<std::int32_t> code;
  // D is set 2, so its condition lies between conditionStart[2] and conditionStart[3].
  for (std::int32_t k = at(t.conditionStart, 2); k < at(t.conditionStart, 3); ++k) {
    code.push_back(at(t.conditionCode, k));
  }
  EXPECT_EQ(code, (std::vector<std::int32_t>{kOpLinemark, 3, kOpPushAtx, 1, kOpPushAtx, 2, 40}));
  // Equal starts mean an empty range, so T, which has no condition, owns no code words.
  EXPECT_EQ(at(t.conditionStart, 4), at(t.conditionStart, 3));
  EXPECT_EQ(describe(3), "T/0/0/1{X}:");
}

}  // namespace
}  // namespace zolma
