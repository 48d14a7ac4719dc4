// Set allocation: enumeration over the parents, membership conditions through
// the evaluator, dense and sparse results, build order, the work-stack limit,
// attribute-variable layout, data-link loads and the duplicate-name check.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/setalloc.h"
#include "core/sets.h"
#include "set_fixture.h"

namespace zolma {

using XecuteHook = void (*)(const std::int32_t* code, std::int32_t first, std::int32_t last,
                            const std::int32_t* tuple, std::int32_t& status, double& value);
extern XecuteHook xecuteHook;

namespace {

// The condition the current test gives the evaluator: tuple -> (status, value).
std::function<void(const std::int32_t*, std::int32_t&, double&)> condition;
int evaluations = 0;

void evaluate(const std::int32_t*, std::int32_t, std::int32_t, const std::int32_t* tuple,
              std::int32_t& status, double& value) {
  ++evaluations;
  condition(tuple, status, value);
}

class SetAllocTest : public testing_sets::SetModel {
 protected:
  void SetUp() override {
    SetModel::SetUp();
    xecuteHook = evaluate;
    evaluations = 0;
    condition = [](const std::int32_t*, std::int32_t& s, double& v) { s = 0, v = 1.0; };
    a = declare("A", {}, {}, {"A1", "A2", "A3"});
    b = declare("B", {}, {}, {"B1", "B2", "B3", "B4"});
  }
  void TearDown() override { xecuteHook = nullptr; }

  int build(std::int32_t s) {
    int status = -1;
    allocset_(ws, *st, s, status);
    return status;
  }
  // Rejects exactly the listed tuples of a two-index set.
  void rejectPairs(std::vector<std::pair<int, int>> rejected) {
    condition = [rejected](const std::int32_t* t, std::int32_t& s, double& v) {
      s = 0;
      v = 1.0;
      for (auto [x, y] : rejected) {
        if (t[0] == x && t[1] == y) v = 0.0;
      }
    };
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
  EXPECT_EQ(at(t().tupleCapacity, ab), 12);
  EXPECT_EQ(BlockRef(ws, *st, at(t().ihsmlist, ab), 2).size(), 24);
  const auto m = members(ab);
  EXPECT_EQ(m.front(), (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(m[1], (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(m.back(), (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(evaluations, 0);
  EXPECT_EQ(at(t().setAllocated, ab), 1);
  EXPECT_EQ(at(t().setAllocated, a), 1);
}

TEST_F(SetAllocTest, ConditionsDecideMembershipAndDensity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    std::vector<std::pair<int, int>> rejected;
    bool nanFor23;
    std::int32_t count, density;
  } cases[] = {
      {{}, false, 12, -1},         // all accepted: dense, hash dropped
      {{{2, 3}}, false, 11, 0},
      {{{3, 4}}, false, 11, 0},    // only the last rejected
      {{}, true, 11, 0},           // NaN rejects
  };
  for (const auto& c : cases) {
    SetUp();
    const std::int32_t ab = declare("AB", {a, b}, {}, {}, true);
    rejectPairs(c.rejected);
    if (c.nanFor23) {
      condition = [nan](const std::int32_t* t, std::int32_t& s, double& v) {
        s = 0;
        v = t[0] == 2 && t[1] == 3 ? nan : 1.0;
      };
    }
    ASSERT_EQ(build(ab), 0);
    EXPECT_EQ(evaluations, 12);
    EXPECT_EQ(at(t().ihsmnmems, ab), c.count);
    EXPECT_EQ(at(t().itsdns, ab), c.density);
    EXPECT_EQ(at(t().bucketBlock, ab) > 0, c.density == 0);
    if (c.density == 0) {
      for (std::int32_t m = 1; m <= c.count; ++m) {
        const auto tuple = tupleOf(ab, m);
        std::int32_t result = 0;
        EXPECT_EQ(set_hash_lookup_member_(ws, *st, ab, tuple.data(), result), kTrue);
        EXPECT_EQ(result, m);
      }
    }
  }
}

TEST_F(SetAllocTest, EmptyParentGivesAnEmptyBuiltSet) {
  const std::int32_t e = declare("E", {}, {});
  const std::int32_t ae = declare("AE", {a, e}, {"X"});
  ASSERT_EQ(build(ae), 0);
  EXPECT_EQ(at(t().ihsmnmems, ae), 0);
  EXPECT_EQ(at(t().setAllocated, ae), 1);
  EXPECT_EQ(st->model.vars.attributeVariables, 0);
}

TEST_F(SetAllocTest, ParentsFirstAndADiamondOnce) {
  // D over (AB, AB2) where AB2 is over AB: AB is reached along two paths.
  const std::int32_t ab = declare("AB", {a, b}, {}, {}, true);
  const std::int32_t ab2 = declare("AB2", {ab}, {}, {}, true);
  const std::int32_t d = declare("D", {ab, ab2}, {});
  rejectPairs({{1, 1}});
  ASSERT_EQ(build(d), 0);
  EXPECT_EQ(at(t().ihsmnmems, ab), 11);
  EXPECT_EQ(at(t().ihsmnmems, ab2), 11);
  EXPECT_EQ(at(t().ihsmnmems, d), 121);
  // AB's 12 candidates and AB2's 11 were each tested once.
  EXPECT_EQ(evaluations, 12 + 11);
  EXPECT_EQ(tupleOf(d, 1), (std::vector<std::int32_t>{1, 2, 1, 2}));
}

TEST_F(SetAllocTest, EvaluatorErrorsAndInterrupts) {
  const struct {
    std::int32_t status;
    int interrupt;
    std::vector<int> messages;
  } cases[] = {
      {1, 0, {69, 43}},  {2, 0, {70, 43}},   {7, 0, {0, 177}}, {9, 0, {}},
      {18, 0, {52, 43}}, {99, 0, {43}},      {0, 1, {73}},     {0, 2, {90}},
  };
  for (const auto& c : cases) {
    SetUp();
    const std::int32_t ab = declare("AB", {a, b}, {}, {}, true);
    const std::int32_t code = c.status;
    condition = [code](const std::int32_t*, std::int32_t& s, double& v) { s = code, v = 1.0; };
    st->solver.interruptCause = c.interrupt;
    int status = 0;
    const auto shown = messagesDuring([&] { status = build(ab); });
    EXPECT_EQ(status, 1) << c.status;
    EXPECT_EQ(shown, c.messages) << c.status;
    EXPECT_EQ(at(t().setAllocated, ab), 0);
    EXPECT_EQ(at(t().setAllocated, a), 1);
    if (!c.messages.empty() && c.messages.back() != 0) {
      EXPECT_EQ(st->err.i[1], ab);
    }
  }
}

TEST_F(SetAllocTest, ChainDeeperThanTheWorkStackFails) {
  std::int32_t prev = declare("C0", {a}, {});
  for (int k = 1; k <= 256; ++k) prev = declare("C" + std::to_string(k), {prev}, {});
  int status = 0;
  const auto shown = messagesDuring([&] { status = build(prev); });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(shown, (std::vector<int>{85, 43}));
}

TEST_F(SetAllocTest, AttributeVariablesFromTheTop) {
  int status = 0;
  grwvr3_(ws, *st, 1000, status);
  ASSERT_EQ(st->model.vars.capacity, 1000);
  st->model.scalarVariableCount = 5;
  const std::int32_t ten = declare("TEN", {}, {"P", "Q"},
                                   {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10"});
  ASSERT_EQ(build(ten), 0);
  EXPECT_EQ(at(t().inantr, ten), 981);
  EXPECT_EQ(st->model.variableCount, 25);
  const std::int32_t more = declare("MORE", {}, {"R"}, {"X", "Y"});
  ASSERT_EQ(build(more), 0);
  EXPECT_EQ(at(t().inantr, more), 979);
}

TEST_F(SetAllocTest, LayoutGrowsTheArraysWhenFull) {
  const std::int32_t ab = declare("AB", {a, b}, {"F", "G"});
  ASSERT_EQ(build(ab), 0);
  const VariableArrays& v = st->model.vars;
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
  EXPECT_EQ(storedName(ws, *st, st->model.kpname, at(t().inxntr, s)), "X1");
  const std::int32_t first = at(t().inantr, s);
  const BlockRef value(ws, *st, st->model.vars.value, 6);
  EXPECT_EQ(value.getDouble(first + 1), 5.0);
  EXPECT_EQ(value.getDouble(first + 3), 6.0);
  EXPECT_EQ(at(st->model.vars.status, first + 3), 6);
  EXPECT_EQ(at(st->model.vars.status, first), 0);
}

TEST_F(SetAllocTest, DuplicateNameCheckReportsThree) {
  // P's members A, B and Q also name sets; A1 and the second B come later.
  declare("P", {}, {}, {"A", "B", "Q", "A1", "B"});
  declare("Q", {}, {});
  const auto shown = messagesDuring([&] { chkdup_(ws, *st); });
  EXPECT_EQ(shown, (std::vector<int>{146}));
  const std::int32_t firstP = at(t().inxntr, 3);
  EXPECT_EQ(st->err.i[0], firstP);
  EXPECT_EQ(st->err.i[1], firstP + 1);
  EXPECT_EQ(st->err.i[2], firstP + 2);
}

// A benchmark, not a timed test: run with --gtest_also_run_disabled_tests.
TEST_F(SetAllocTest, DISABLED_MillionMemberBuild) {
  makeWorkspace(std::int64_t{48} << 20);
  a = declare("A", {}, {}, {"A1"});
  std::vector<std::string> names(1000);
  for (int i = 0; i < 1000; ++i) names[static_cast<std::size_t>(i)] = "M" + std::to_string(i);
  const std::int32_t p = declare("P", {}, {}, names);
  const std::int32_t q = declare("Q", {}, {}, names);
  const std::int32_t dense = declare("PQ", {p, q}, {"X"});
  const std::int32_t sparse = declare("PQS", {p, q}, {"Y"}, {}, true);
  condition = [](const std::int32_t* t, std::int32_t& s, double& v) { s = 0, v = (t[0] + t[1]) % 7 != 0; };
  for (std::int32_t s : {dense, sparse}) {
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(build(s), 0);
    std::int64_t found = 0;
    for (std::int32_t m = 1; m <= at(t().ihsmnmems, s); ++m) {
      const auto tuple = tupleOf(s, m);
      std::int32_t r = 0;
      if (at(t().itsdns, s) < 0 || set_hash_lookup_member_(ws, *st, s, tuple.data(), r) == kTrue) ++found;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("set %d: %d members, %lld looked up, %.0f ms\n", s, at(t().ihsmnmems, s),
                static_cast<long long>(found), ms);
  }
}

}  // namespace
}  // namespace zolma
