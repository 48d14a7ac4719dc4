// Set allocation: enumeration over the parents, membership conditions through
// the evaluator, dense and sparse results, build order, the work-stack limit,
// attribute-variable layout, data-link loads and the duplicate-name check.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "compiler/opcodes.h"
#include "core/setalloc.h"
#include "core/sets.h"
#include "core/utils.h"
#include "set_fixture.h"

namespace zolma {
namespace {

// Instruction codes of the conditions written below.
constexpr std::int32_t kAnd = 42, kOr = 43, kNot = 22, kCmpEq = 36, kDiv = 34, kAcos = 113, kIf = 80,
                       kLog = 55, kSolve = 17;

// Every test starts with the primitive sets A (set 1, three members) and B (set 2, four members),
// so a set over both has 12 candidates. A test declares further sets, writes condition code where
// it needs some, calls build and then reads the set tables. Loops over cases call SetUp again to
// start each case from a new model.
class SetAllocTest : public testing_sets::SetModel {
 protected:
  void SetUp() override {
    SetModel::SetUp();
    a = declare("A", {}, {}, {"A1", "A2", "A3"});
    b = declare("B", {}, {}, {"B1", "B2", "B3", "B4"});
  }

  int build(std::int32_t s) {
    // Starts at a value other than 0 so that success has to be reported by allocset_ itself.
    int status = -1;
    allocset_(ws, *st, s, status);
    return status;
  }

  // Compiled condition code, built word by word.
  struct Code {
    std::vector<std::int32_t> words;
    // Returns the object so that calls can be chained. The code is in postfix order: operands are
    // pushed first and the operator follows them.
    Code& op(std::int32_t w) { return words.push_back(w), *this; }
    // Pushes the k-th index of the candidate tuple under test, counted from 1.
    Code& atx(std::int32_t k) { return op(kOpPushAtx).op(k); }
    Code& number(EnvState& st, double v) {
      // A double takes two integer words after its opcode, so a pushed number is three words long.
      std::int32_t w[2];
      dp2int_(st, v, std::span<std::int32_t>(w, 2));
      return op(kOpPushN).op(w[0]).op(w[1]);
    }
    Code& text(const std::string& t) {
      op(kOpPushStr).op(static_cast<std::int32_t>(t.size()));
      // The text follows its opcode and byte length, packed four bytes to a word and filled up
      // with zeros. "%2" has 2 bytes and takes (2 + 3) / 4 = 1 word.
      std::vector<std::int32_t> w((t.size() + 3) / 4, 0);
      std::memcpy(w.data(), t.data(), t.size());
      words.insert(words.end(), w.begin(), w.end());
      return *this;
    }
  };
  // Gives the last declared set s its condition code.
  void condition(std::int32_t s, const Code& c) {
    const std::int32_t start = at(t().conditionStart, s);
    for (std::size_t k = 0; k < c.words.size(); ++k) {
      put(t().conditionCode, start + static_cast<std::int64_t>(k), c.words[k]);
    }
    // The new end is also where the next set's code starts. If a later set were already declared,
    // its range would still begin at the old position and overlap this code. Calling this again
    // for the same last set simply replaces its code.
    put(t().conditionStart, s + 1, start + static_cast<std::int32_t>(c.words.size()));
  }
  // "first index = x and second index = y" on the stack.
  Code& pairTest(Code& c, int x, int y) {
    return c.atx(1).number(*st, x).op(kCmpEq).atx(2).number(*st, y).op(kCmpEq).op(kAnd);
  }
  // Rejects exactly the listed tuples of a two-index set.
  void rejectPairs(std::int32_t s, std::vector<std::pair<int, int>> rejected) {
    Code c;
    // Starts from 1, meaning accept, and adds "and not this pair" for each entry. An empty list
    // leaves the plain 1, which accepts every candidate; {2, 3} gives 1 and not (first = 2 and
    // second = 3).
    c.number(*st, 1);
    for (auto [x, y] : rejected) pairTest(c, x, y).op(kNot).op(kAnd);
    condition(s, c);
  }
  std::vector<std::vector<std::int32_t>> members(std::int32_t s) {
    std::vector<std::vector<std::int32_t>> r;
    for (std::int32_t m = 1; m <= at(t().ihsmnmems, s); ++m) r.push_back(tupleOf(s, m));
    return r;
  }
  std::int32_t a = 0, b = 0;
};

TEST_F(SetAllocTest, DenseWithoutCondition) {
  const std::int32_t ab = declare("AB", {a, b}, {});
  ASSERT_EQ(build(ab), 0);
  EXPECT_EQ(at(t().ihsmnmems, ab), 12);
  EXPECT_EQ(at(t().itsdns, ab), -1);
  EXPECT_EQ(at(t().bucketBlock, ab), 0);
  // All 3 * 4 = 12 candidates are members. The list holds 24 integers, two for each tuple, and a
  // dense set keeps no hash buckets.
  EXPECT_EQ(at(t().tupleCapacity, ab), 12);
  EXPECT_EQ(BlockRef(ws, *st, at(t().ihsmlist, ab), 2).size(), 24);
  const auto m = members(ab);
  EXPECT_EQ(m.front(), (std::vector<std::int32_t>{1, 1}));
  // The last index runs fastest, so {1, 2} follows {1, 1} and {3, 4} comes last.
  EXPECT_EQ(m[1], (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(m.back(), (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(at(t().setAllocated, ab), 1);
  // Only AB was asked for; its parent was built along the way.
  EXPECT_EQ(at(t().setAllocated, a), 1);
}

TEST_F(SetAllocTest, ConditionsDecideMembershipAndDensity) {
  const struct {
    std::vector<std::pair<int, int>> rejected;
    bool nanFor23;
    // A density of -1 means dense. With 0 the set is sparse and needs its hash to find a tuple.
    std::int32_t count, density;
  } cases[] = {
      {{}, false, 12, -1},         // all accepted: dense, hash dropped
      {{{2, 3}}, false, 11, 0},
      {{{3, 4}}, false, 11, 0},    // only the last rejected
      {{{1, 1}, {2, 2}}, false, 10, 0},
      {{}, true, 11, 0},           // NaN rejects
  };
  for (const auto& c : cases) {
    // Each case needs untouched tables, because AB would otherwise be declared twice and already
    // be built.
    SetUp();
    const std::int32_t ab = declare("AB", {a, b}, {}, {}, true);
    rejectPairs(ab, c.rejected);
    if (c.nanFor23) {
      // @IF(first = 2 and second = 3, @ACOS(2), 1)
      Code code;
      // The operands of @IF are pushed as test, value if true, value if false. The arc cosine of 2
      // is NaN, and only {2, 3} receives it. That candidate is dropped while the build still
      // succeeds, leaving 11 members.
      pairTest(code, 2, 3).number(*st, 2).op(kAcos).number(*st, 1).op(kIf);
      condition(ab, code);
    }
    ASSERT_EQ(build(ab), 0);
    EXPECT_EQ(at(t().ihsmnmems, ab), c.count);
    EXPECT_EQ(at(t().itsdns, ab), c.density);
    EXPECT_EQ(at(t().bucketBlock, ab) > 0, c.density == 0);
    for (const auto& [x, y] : c.rejected) {
      std::int32_t result = 0;
      const std::int32_t tuple[] = {x, y};
      EXPECT_NE(set_hash_lookup_member_(ws, *st, ab, tuple, result), kTrue);
    }
    if (c.density == 0) {
      for (std::int32_t m = 1; m <= c.count; ++m) {
        const auto tuple = tupleOf(ab, m);
        std::int32_t result = 0;
        // Reading tuple m and looking it up must lead back to m, which ties the member list and
        // the hash together. Only sparse sets are checked, as dense ones dropped their hash.
        EXPECT_EQ(set_hash_lookup_member_(ws, *st, ab, tuple.data(), result), kTrue);
        EXPECT_EQ(result, m);
      }
    }
  }
}

TEST_F(SetAllocTest, ConditionComparesMemberNamesWithWildcards) {
  // Members of A whose name matches '%2' or, in any case, 'a3': A2 and A3.
  const std::int32_t sub = declare("SUB", {a}, {}, {}, true);
  Code c;
  // The index and the set number together put a member name on the stack, which is then compared
  // as text. A2 is accepted by this line and A3 by the next one, in spite of its lower-case
  // pattern.
  c.atx(1).op(kOpPushSetN).op(a).text("%2").op(kCmpEq);
  c.atx(1).op(kOpPushSetN).op(a).text("a3").op(kCmpEq).op(kOr);
  condition(sub, c);
  ASSERT_EQ(build(sub), 0);
  ASSERT_EQ(at(t().ihsmnmems, sub), 2);
  // Members are renumbered from 1 in the new set but keep the parent's index in their tuple, so
  // member 1 of SUB is {2}.
  EXPECT_EQ(tupleOf(sub, 1), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(tupleOf(sub, 2), (std::vector<std::int32_t>{3}));
}

TEST_F(SetAllocTest, EmptyParentGivesAnEmptyBuiltSet) {
  const std::int32_t e = declare("E", {}, {});
  const std::int32_t ae = declare("AE", {a, e}, {"X"});
  ASSERT_EQ(build(ae), 0);
  EXPECT_EQ(at(t().ihsmnmems, ae), 0);
  // Having no members is a valid result: the set counts as built, and its attribute X takes no
  // variables.
  EXPECT_EQ(at(t().setAllocated, ae), 1);
  EXPECT_EQ(st->model.vars.attributeVariables, 0);
}

TEST_F(SetAllocTest, ParentsFirstAndADiamondOnce) {
  // D over (AB, AB2) where AB2 is over AB: AB is reached along two paths.
  const std::int32_t ab = declare("AB", {a, b}, {}, {}, true);
  rejectPairs(ab, {{1, 1}});
  const std::int32_t ab2 = declare("AB2", {ab}, {}, {}, true);
  // {1, 1} is already absent from AB, so this condition removes nothing more and AB2 also has 11
  // members.
  rejectPairs(ab2, {{1, 1}});
  const std::int32_t d = declare("D", {ab, ab2}, {});
  ASSERT_EQ(build(d), 0);
  EXPECT_EQ(at(t().ihsmnmems, ab), 11);
  EXPECT_EQ(at(t().ihsmnmems, ab2), 11);
  // 11 * 11 = 121, since D combines members of its parents and not of A and B. The first member of
  // both parents is {1, 2}, which gives {1, 2, 1, 2}.
  EXPECT_EQ(at(t().ihsmnmems, d), 121);
  EXPECT_EQ(tupleOf(d, 1), (std::vector<std::int32_t>{1, 2, 1, 2}));
}

TEST_F(SetAllocTest, EvaluatorErrorsAndInterrupts) {
  // Conditions that fail in the evaluator, and interrupts between candidates.
  enum Kind { kDivideByZero, kLogOfZero, kTextAsNumber, kRefused, kTrue1 };
  const struct {
    Kind kind;
    int interrupt;
    std::vector<int> messages;
  } cases[] = {
      {kDivideByZero, 0, {69, 43}}, {kLogOfZero, 0, {69, 43}}, {kTextAsNumber, 0, {217, 43}},
      {kRefused, 0, {43}},          {kTrue1, 1, {73}},         {kTrue1, 2, {90}},
  };
  for (const auto& c : cases) {
    SetUp();
    const std::int32_t ab = declare("AB", {a, b}, {}, {}, true);
    Code code;
    switch (c.kind) {
      case kDivideByZero: code.number(*st, 1).number(*st, 0).op(kDiv); break;
      case kLogOfZero: code.number(*st, 0).op(kLog); break;
      case kTextAsNumber: code.text("X").op(kLog); break;
      case kRefused: code.op(kSolve); break;
      // This condition accepts every candidate, so only the interrupt can make the build fail.
      case kTrue1: code.number(*st, 1); break;
    }
    condition(ab, code);
    st->solver.interruptCause = c.interrupt;
    int status = 0;
    const auto shown = messagesDuring([&] { status = build(ab); });
    EXPECT_EQ(status, 1) << c.kind;
    EXPECT_EQ(shown, c.messages) << c.kind;
    // A failed set must not be marked as built. Its parent A was finished before the failure and
    // stays marked.
    EXPECT_EQ(at(t().setAllocated, ab), 0);
    EXPECT_EQ(at(t().setAllocated, a), 1);
    if (!c.messages.empty() && c.messages.back() != 0) {
      EXPECT_EQ(st->err.i[1], ab);
    }
  }
}

TEST_F(SetAllocTest, ChainDeeperThanTheWorkStackFails) {
  std::int32_t prev = declare("C0", {a}, {});
  // Nothing is built in between, so building the last set has the whole chain pending: C256 down
  // to C0 and then A, 258 sets on one path.
  for (int k = 1; k <= 256; ++k) prev = declare("C" + std::to_string(k), {prev}, {});
  int status = 0;
  const auto shown = messagesDuring([&] { status = build(prev); });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(shown, (std::vector<int>{85, 43}));
}

TEST_F(SetAllocTest, AttributeVariablesFromTheTop) {
  int status = 0;
  // Fixes the capacity first, because the expected positions below are counted down from it.
  grwvr3_(ws, *st, 1000, status);
  ASSERT_EQ(st->model.vars.capacity, 1000);
  st->model.scalarVariableCount = 5;
  const std::int32_t ten = declare("TEN", {}, {"P", "Q"},
                                   {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10"});
  ASSERT_EQ(build(ten), 0);
  // Two attributes of ten members take 20 variables at the top end: 1000 - 20 + 1 = 981. The five
  // scalar variables are added to the total only, giving 25.
  EXPECT_EQ(at(t().inantr, ten), 981);
  EXPECT_EQ(st->model.variableCount, 25);
  const std::int32_t more = declare("MORE", {}, {"R"}, {"X", "Y"});
  ASSERT_EQ(build(more), 0);
  // The next block goes directly below the previous one: 981 - 2 = 979.
  EXPECT_EQ(at(t().inantr, more), 979);
}

TEST_F(SetAllocTest, LayoutGrowsTheArraysWhenFull) {
  const std::int32_t ab = declare("AB", {a, b}, {"F", "G"});
  ASSERT_EQ(build(ab), 0);
  const VariableArrays& v = st->model.vars;
  // No capacity was requested here, so the layout itself had to grow the arrays to 256. The 2 * 12
  // = 24 variables then start at 233.
  EXPECT_EQ(v.capacity, 256);
  EXPECT_EQ(v.attributeVariables, 24);
  EXPECT_EQ(at(t().inantr, ab), 256 - 24 + 1);
}

TEST_F(SetAllocTest, LoadFromADataLink) {
  // Two rows of a table: new members of primitive set S, and values of its
  // attribute V (DATA mode).
  const std::int32_t s = declare("S", {}, {"U", "V"});
  auto block = [&](int type, std::int64_t n) {
    BlockHandle h = 0;
    int status = 0;
    setblk_(ws, *st, type, n, h, status);
    return h;
  };
  const BlockHandle object = block(2, 2), stride = block(2, 2), kind = block(2, 2),
                    owner = block(2, 2), names = block(7, 16), values = block(6, 2);
  // Entry 1 of these blocks describes the column of member names and entry 2 the column of values.
  put(object, 1, s), put(kind, 1, 4), put(owner, 1, s);
  put(kind, 2, 0), put(owner, 2, 2);  // attribute 2 is V
  putnam_(0, BlockRef(ws, *st, names, 7).base(), 1, "x1", 2);
  putnam_(0, BlockRef(ws, *st, names, 7).base(), 2, "X2", 2);
  BlockRef(ws, *st, values, 6).putDouble(1, 5.0);
  BlockRef(ws, *st, values, 6).putDouble(2, 6.0);
  int status = -1;
  loademx_(ws, *st, object, stride, kind, owner, names, values, 2, 2, 1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(at(t().ihsmnmems, s), 2);
  // The name was given as "x1", so the load stores member names in upper case.
  EXPECT_EQ(storedName(ws, *st, st->model.kpname, at(t().inxntr, s)), "X1");
  const std::int32_t first = at(t().inantr, s);
  const BlockRef value(ws, *st, st->model.vars.value, 6);
  // Values are grouped by member and then by attribute: x1 U, x1 V, X2 U, X2 V. The two V values
  // are therefore at offsets 1 and 3.
  EXPECT_EQ(value.getDouble(first + 1), 5.0);
  EXPECT_EQ(value.getDouble(first + 3), 6.0);
  // A loaded value has status 6. U got no data and keeps 0.
  EXPECT_EQ(at(st->model.vars.status, first + 3), 6);
  EXPECT_EQ(at(st->model.vars.status, first), 0);
}

TEST_F(SetAllocTest, DuplicateNameCheckReportsThree) {
  // P's members A, B and Q also name sets; A1 and the second B come later.
  declare("P", {}, {}, {"A", "B", "Q", "A1", "B"});
  declare("Q", {}, {});
  const auto shown = messagesDuring([&] { chkdup_(ws, *st); });
  EXPECT_EQ(shown, (std::vector<int>{146}));
  // A and B from SetUp are sets 1 and 2, so P is set 3 and its members start at number 8. Q is
  // declared after P and still counts as a clash.
  const std::int32_t firstP = at(t().inxntr, 3);
  EXPECT_EQ(st->err.i[0], firstP);
  EXPECT_EQ(st->err.i[1], firstP + 1);
  // One message carries three names, here the first three clashes in member order.
  EXPECT_EQ(st->err.i[2], firstP + 2);
}

// A benchmark, not a timed test: run with --gtest_also_run_disabled_tests.
TEST_F(SetAllocTest, DISABLED_MillionMemberBuild) {
  // 48 * 2^20 words are 192 MiB; each large set needs about two million words for its tuples
  // alone. The call replaces the model, so the sets from SetUp are gone and A is declared anew.
  makeWorkspace(std::int64_t{48} << 20);
  a = declare("A", {}, {}, {"A1"});
  std::vector<std::string> names(1000);
  for (int i = 0; i < 1000; ++i) names[static_cast<std::size_t>(i)] = "M" + std::to_string(i);
  const std::int32_t p = declare("P", {}, {}, names);
  const std::int32_t q = declare("Q", {}, {}, names);
  const std::int32_t dense = declare("PQ", {p, q}, {"X"});
  const std::int32_t sparse = declare("PQS", {p, q}, {"Y"}, {}, true);
  // Three of the million pairs are rejected, which is enough to make the set sparse with 999,997
  // members.
  rejectPairs(sparse, {{1, 6}, {2, 5}, {3, 4}});
  for (std::int32_t s : {dense, sparse}) {
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(build(s), 0);
    std::int64_t found = 0;
    for (std::int32_t m = 1; m <= at(t().ihsmnmems, s); ++m) {
      const auto tuple = tupleOf(s, m);
      std::int32_t r = 0;
      // A dense set has no hash to search, so its tuples are only read and counted. The measured
      // time covers the build and this pass.
      if (at(t().itsdns, s) < 0 || set_hash_lookup_member_(ws, *st, s, tuple.data(), r) == kTrue) ++found;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("set %d: %d members, %lld looked up, %.0f ms\n", s, at(t().ihsmnmems, s),
                static_cast<long long>(found), ms);
  }
}

}  // namespace
}  // namespace zolma
