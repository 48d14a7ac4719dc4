// Default primitive members, the packing of member names and the
// lower-triangle test, on sets compiled from SETS sections.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compiler/support.h"
#include "base/element.h"
#include "core/mem.h"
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

// Blank entries (all blanks, or a NUL first) are dropped; the others keep
// their order and the old block is released.
TEST_F(CompilerSupportTest, PackingDropsBlankMemberNames) {
  const std::vector<std::string> entries = {"PLANT1", "", "PLANT2", std::string(1, '\0'), "P3"};
  std::int64_t chars = 64 * static_cast<std::int64_t>(entries.size());
  BlockHandle names = 0;
  int status = -1;
  getblk_(ws_, *st_, 1, chars, names, status);
  ASSERT_EQ(status, 0);
  char* base = reinterpret_cast<char*>(blockBase(ws_, *st_, names));
  std::memset(base, ' ', static_cast<std::size_t>(chars));
  for (std::size_t k = 0; k < entries.size(); ++k) {
    std::memcpy(base + 64 * k, entries[k].data(), entries[k].size());
  }
  const BlockHandle old = names;
  std::int32_t n = static_cast<std::int32_t>(entries.size());
  packsetmembers_(ws_, *st_, names, n, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(n, 3);
  EXPECT_NE(names, old);
  EXPECT_LT(st_->mem.blockStart[static_cast<std::size_t>(old)], 1);  // released
  const char* packed = reinterpret_cast<const char*>(blockBase(ws_, *st_, names));
  const char* expected[] = {"PLANT1", "PLANT2", "P3"};
  for (int k = 0; k < 3; ++k) {
    std::string name(packed + 64 * k, 64);
    EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), expected[k]) << k;
  }
  // A count beyond what the block holds is cut to the block.
  n = 40;
  packsetmembers_(ws_, *st_, names, n, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(n, 3);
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
