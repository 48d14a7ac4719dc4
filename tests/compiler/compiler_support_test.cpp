// Default primitive members and the lower-triangle test, on sets compiled
// from SETS sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/support.h"
#include "sets_section_fixture.h"

namespace zolma {
namespace {

class CompilerSupportTest : public SetsSectionFixture {};

TEST_F(CompilerSupportTest, DefaultMembersFollowTheStoredOnes) {
  ASSERT_EQ(compile({"SETS:", "A/P Q/;", "S: X;", "ENDSETS"}), 0);
  int status = -1;
  gendefprimset_(ws_, *st_, 2, 3, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(describe(2).substr(0, 6), "S/0/-1");
  EXPECT_EQ(describe(2).substr(6), "/3{1,2,3}:X");
  // The members of the first set are untouched.
  EXPECT_EQ(describe(1), "A/0/0/2{P,Q}:");
  // Its attribute got a variable per member.
  EXPECT_GT(at(st_->model.sets.inantr, 2), 0);
}

struct TriangleCase {
  const char* members;
  std::int32_t expected;
};

const TriangleCase kTriangleCases[] = {
    {"/A A, B A, B B, C A, C B, C C/", kTrue},
    {"/C C, A A, C A, B B, B A, C B/", kTrue},   // any order
    {"/A A, A B, B B, A C, B C, C C/", kFalse},  // upper triangle: the count alone fits
    {"/A A, B A, B B, C A, C B/", kFalse},
    {"", kFalse},                                // dense: nine members
};

TEST_F(CompilerSupportTest, LowerTriangleIsCheckedMemberByMember) {
  bool fresh = true;
  for (const TriangleCase& c : kTriangleCases) {
    if (!fresh) {
      TearDown();
      SetUp();
    }
    fresh = false;
    ASSERT_EQ(compile({"SETS:", "S/A B C/;", std::string("D(S,S)") + c.members + ";",
                       "ENDSETS"}),
              0)
        << c.members;
    EXPECT_EQ(lowertriangular_(ws_, *st_, 2), c.expected) << c.members;
  }
}

TEST_F(CompilerSupportTest, LowerTriangleNeedsTwoEqualParents) {
  ASSERT_EQ(compile({"SETS:", "S/A B/;", "T/A B C/;", "U/A/;", "D(S,T)/A A, B A, B B/;",
                     "E(U)/A/;", "ENDSETS"}),
            0);
  EXPECT_EQ(lowertriangular_(ws_, *st_, 4), kFalse);
  EXPECT_EQ(lowertriangular_(ws_, *st_, 5), kFalse);
}

}  // namespace
}  // namespace zolma
