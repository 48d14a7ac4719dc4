// The CodeStream listing of a small hand-made code block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compiler/codelist.h"
#include "compiler/opcodes.h"
#include "compiler_fixture.h"
#include "core/names.h"

namespace zolma {
namespace {

// Builds small CodeStream blocks by hand and compares the text printed for them by intran_, for a
// range of words, and by shoins_, for the whole model. SetUp puts one name in each of four name
// tables, so operand 1 shows as X, CITIES, COST or SUB depending on the opcode. The block helper
// copies words into workspace storage, and list captures what intran_ prints between two word
// positions counted from 1.
class CodeListTest : public CompilerFixture {
 protected:
  void SetUp() override {
    CompilerFixture::SetUp();
    name(st_->model.scalarVariableNames, "X");
    name(st_->model.sets.ksname, "CITIES");
    name(st_->model.kaname, "COST");
    name(st_->model.submodelNames, "SUB");
    st_->model.setCount = 1;
    st_->model.sets.lastub = block({1, 2});  // set 1's attributes start at 1
  }

  // A failed assertion leaves just this helper, so SetUp still goes on to the next name.
  void name(NameStore& s, std::string_view text) {
    int status = -1;
    add_name_hash_(ws_, *st_, s.nameBlock, s.nameCount, s.nameCapacity, text,
                   static_cast<std::int32_t>(text.size()), s.hashBlock, s.hashSize, status);
    ASSERT_EQ(status, 0);
  }

  // The size is passed in 32-bit words, and blockStart counts from 1, hence the subtraction before
  // the copy. The status check uses EXPECT because GoogleTest's ASSERT macros need a function
  // returning void.
  BlockHandle block(const std::vector<std::int32_t>& words) {
    BlockHandle h = 0;
    std::int64_t n = static_cast<std::int64_t>(words.size());
    int status = -1;
    setblk_(ws_, *st_, 2, n, h, status);
    EXPECT_EQ(status, 0);
    std::memcpy(ws_.base + (st_->mem.blockStart[static_cast<std::size_t>(h)] - 1), words.data(),
                4 * words.size());
    return h;
  }

  // The eight bytes of the double fill two words after the opcode, so a PUSHN takes three words.
  std::vector<std::int32_t> pushn(double v) {
    std::vector<std::int32_t> w(2);
    std::memcpy(w.data(), &v, 8);
    return {kOpPushN, w[0], w[1]};
  }

  std::string list(const std::vector<std::int32_t>& code, int first, int last) {
    const BlockHandle h = block(code);
    return captured([&] { intran_(ws_, *st_, h, first, last); });
  }
};

TEST_F(CodeListTest, ListsEachInstructionWithItsOperands) {
  std::vector<std::int32_t> code = {-1, -16, 3, 6, 1, 7, 9, 3, 1, 1, 2, 1, 33};
  for (std::int32_t w : pushn(2.0)) code.push_back(w);
  const std::vector<std::int32_t> rest = {
      13, 5, 0x6c6c6568, 0x6f,              // PUSH STR "hello"
      0, 1, 0, 9,                           // ENDROW "<=", a bad row type
      15, 0, 166, 42, -15, 44,              // PUSHSETN unknown, GENSCEN, NOP )
      143, 1, 1, 3, 1, 0, -16, 7, 2, 4, 1, 12,  // an output "@TEXT(" with a LINEMARK pair
      17, 1, 1, 269, 2, 10};
  code.insert(code.end(), rest.begin(), rest.end());
  // The number in front is the position of the opcode word. PUSH STR at 17 takes its opcode, the
  // length 5 and two words of packed characters, so ENDROW comes at 21. The pair -16, 7 inside the
  // output gets no line and is not counted in RHS=3, but its words still count: the output fills
  // 31 to 42 and SOLVE starts at 43.
  const std::string expected =
      "         1)   BEGROW\n"
      "         2)   LINEMARK           3\n"
      "         4)   SETUP          CITIES\n"
      "         6)   GETNEXT            9\n"
      "         8)   PUSHS          COST\n"
      "        11)   PUSHV          X\n"
      "        13)   MUL\n"
      "        14)   PUSHN             0.20000000E+01\n"
      "        17)   PUSH STR                5\n"
      "        21)   ENDROW               LT\n"
      "        23)   ENDROW         *****>      9\n"
      "        25)   PUSHSETN       <UNKNOWN=0>\n"
      "        27)   GENSCEN             42\n"
      "        29)   NOP )           44\n"
      "        31)   TEXT        OUTPUT     LHS=       1   RHS=       3\n"
      "                 OBJ=1 MOD=0\n"
      "                 OBJ=2 MOD=4\n"
      "                 OBJ=1 MOD=12\n"
      "        43)   SOLVE\n"
      "                    SUB\n"
      "        46)   CHARTPCONTOU       2\n"
      "        48)   POPSET\n";
  EXPECT_EQ(list(code, 1, static_cast<int>(code.size())), expected);
}

// The PUSHN fills words 1 to 3 and is printed whole although the range ends at 2. The ADD in word
// 4 starts beyond the range and stays out.
TEST_F(CodeListTest, RangeEndingInsideAnInstructionListsItWhole) {
  std::vector<std::int32_t> code = pushn(1.5);
  code.push_back(31);
  EXPECT_EQ(list(code, 1, 2), "         1)   PUSHN             0.15000000E+01\n");
}

TEST_F(CodeListTest, UnlistableOpcodeStopsTheListing) {
  const std::string out = list({31, 133, 32}, 1, 3);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The text printed for opcode 133 is left open, but the SUB after it must not appear.
  EXPECT_EQ(out.rfind("         1)   ADD\n", 0), 0u) << out;
  EXPECT_EQ(out.find("SUB"), std::string::npos) << out;
  EXPECT_EQ(st_->msg.lastMessage, 9999);
}

TEST_F(CodeListTest, BadOperandsStopTheListing) {
  // A zero operand yields the message alone, without the position and name of the instruction, and
  // the ADD behind it is not reached.
  EXPECT_EQ(list({2, 0, 31}, 1, 3), " *** HALTING TRANSLATION DUE TO ERROR ***\n");
  EXPECT_EQ(list({3, 1, 0, 31}, 1, 4), "  ********* I LIST BAD **********\n");
}

TEST_F(CodeListTest, WholeModelListing) {
  EXPECT_EQ(captured([&] { shoins_(ws_, *st_); }), "");  // nothing compiled
  st_->comp.codeBlock = block({31, 32, 33});
  // There is one more start than there are expressions: expression 1 covers words 1 to 2 and
  // expression 2 covers word 3 alone. The listing keeps positions of the whole stream, so MUL
  // shows as 3.
  st_->comp.expressionStarts = block({1, 3, 4});
  st_->comp.numexp = 2;
  const std::string expected =
      " \n"
      "    EXPRESSION:      1\n"
      "    ------------------\n"
      "         1)   ADD\n"
      "         2)   SUB\n"
      " \n"
      "    EXPRESSION:      2\n"
      "    ------------------\n"
      "         3)   MUL\n";
  EXPECT_EQ(captured([&] { shoins_(ws_, *st_); }), expected);
}

}  // namespace
}  // namespace zolma
