// @INSERT on a small model of sets: members added to a derived set at run time,
// with a variable for each of its attributes, and the refusals.
#include <string>

#include "../core/set_fixture.h"
#include "compiler/opcodes.h"
#include "core/queries.h"
#include "core/utils.h"
#include "executor/gen_stmts.h"
#include "executor/xecutes.h"
#include "executor/xerrors.h"
#include "core/message_state.h"

namespace zolma::testing_sets {
namespace {

// Works on a primitive set ITEMS with three members and a derived set PAIRS over ITEMS twice,
// which starts empty and has one attribute. Each insertion is written as code by hand, copied into
// the model's code block and executed as a calculation.
class InsertTest : public SetModel {
 protected:
  void SetUp() override {
    SetModel::SetUp();
    items = declare("ITEMS", {}, {}, {"A", "B", "C"});
    pairs = declare("PAIRS", {items, items}, {"X"});
  }
  // Texts are stored as opcode, length in bytes, then the characters packed four to a word. The
  // word count is rounded up and the rest zero-filled: "B" takes one word, five characters would
  // take two.
  void emitText(const std::string& t) {
    code.push_back(kOpPushStr);
    code.push_back(static_cast<std::int32_t>(t.size()));
    std::vector<std::int32_t> w((t.size() + 3) / 4, 0);
    if (!w.empty()) std::memcpy(w.data(), t.data(), t.size());  // w.data() is null for ""
    code.insert(code.end(), w.begin(), w.end());
  }
  void emitNumber(double v) {
    std::int32_t w[2];
    dp2int_(*st, v, std::span<std::int32_t>(w, 2));
    code.insert(code.end(), {kOpPushN, w[0], w[1]});
  }
  // Runs "@INSERT(set, first, second)" as a CALC statement.
  std::int32_t insert(std::int32_t set, const std::string& first, double second) {
    code.clear();
    emitText(first);
    emitNumber(second);
    code.insert(code.end(), {kOpInsert, set});
    std::int32_t n = static_cast<std::int32_t>(code.size());
    int status = 0;
    setblk_(ws, *st, 2, n, st->comp.codeBlock, status);
    EXPECT_EQ(status, 0);
    // Block positions count from 1, the vector from 0.
    for (std::size_t i = 0; i < code.size(); ++i) {
      put(st->comp.codeBlock, static_cast<std::int64_t>(i) + 1, code[i]);
    }
    std::int32_t ierr = 0;
    execcalc_(ws, *st, 1, static_cast<std::int32_t>(code.size()), ierr);
    return ierr;
  }
  // Finds the variable that belongs to the pair (i, j). The result starts at 0, so a lookup that
  // sets nothing fails the tests' check for a positive index.
  std::int32_t variableOf(double i, double j) {
    const double values[2] = {i, j};
    const std::int32_t flags[2] = {-16000, -16000};
    std::int32_t v = 0;
    getvecvarindex_(ws, *st, 1, pairs, 0, values, flags, 2, v);
    return v;
  }

  std::int32_t items = 0;
  std::int32_t pairs = 0;
  std::vector<std::int32_t> code;
};

// Members are kept in the order of insertion, not sorted: (B, 3) stays first as the tuple 2, 3 and
// (A, 1) follows as 1, 1. A text names its parent member, a number gives the member's position.
TEST_F(InsertTest, MembersJoinTheSetWithNewVariables) {
  ASSERT_EQ(insert(pairs, "B", 3), 0);
  ASSERT_EQ(insert(pairs, "A", 1), 0);
  EXPECT_EQ(at(t().ihsmnmems, pairs), 2);
  EXPECT_EQ(tupleOf(pairs, 1), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(tupleOf(pairs, 2), (std::vector<std::int32_t>{1, 1}));
  const std::int32_t v1 = variableOf(2, 3);
  const std::int32_t v2 = variableOf(1, 1);
  EXPECT_GT(v1, 0);
  EXPECT_GT(v2, 0);
  EXPECT_NE(v1, v2);
  // One attribute times two members.
  EXPECT_EQ(st->model.vars.attributeVariables, 2);
  EXPECT_EQ(BlockRef(ws, *st, st->model.vars.firstReference, 2).getInt(v1), kUnsetMark);
  EXPECT_EQ(BlockRef(ws, *st, st->model.vars.status, 2).getInt(v2), 0);
}

// The pair inserted first is the one the duplicate case runs into. A refused insertion must leave
// the set as it was, so the count is still 1 after all five.
TEST_F(InsertTest, Refusals) {
  ASSERT_EQ(insert(pairs, "B", 3), 0);
  struct {
    std::int32_t set;
    const char* first;
    double second;
    std::int32_t ierr;
  } cases[] = {
      {pairs, "B", 3, 116},    // already a member
      {pairs, "Z", 1, 117},    // not a member of its parent
      {pairs, "A", 4, 117},    // beyond the parent
      {pairs, "A", 1.5, 117},  // not a whole number
      {items, "A", 1, 118},    // a primitive set
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
    EXPECT_EQ(insert(c.set, c.first, c.second), c.ierr);
  }
  EXPECT_EQ(at(t().ihsmnmems, pairs), 1);
}

}  // namespace
}  // namespace zolma::testing_sets
