// Sets and member tuples: the member hash and its growth, duplicates and
// invalid tuples, dense decoding, member texts.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/sets.h"
#include "set_fixture.h"

namespace zolma {

// Builds small sets in a model state and checks what the hash and decoding routines store, find,
// report and print. The fixture gives A, B and AB, and a test clears AB's itsdns entry to make it
// sparse before adding tuples through add(). Members are numbered from 1 in the order they were
// added, and the later lookups and decodings rely on that numbering. Refused adds are checked
// through their status and the error record left in the shared state.
void shoset_(Workspace& ws, EnvState& st);

namespace {

class SetsTest : public testing_sets::SetModel {
 protected:
  // A: 3 members, B: 4 members, AB over both (sparse unless made dense).
  void SetUp() override {
    // The base model must exist first, because declare and put write into its state.
    SetModel::SetUp();
    a = declare("A", {}, {}, {"A1", "A2", "A3"});
    b = declare("B", {}, {}, {"B1", "B2", "B3", "B4"});
    ab = declare("AB", {a, b}, {"F"});
    // Parents are marked allocated before tuples over them are added, as BIG and AB are in later
    // tests.
    put(t().setAllocated, a, 1);
    put(t().setAllocated, b, 1);
  }
  int add(std::int32_t s, std::vector<std::int32_t> tuple) {
    // Starts at -1, a value no test expects, so a call that leaves the status untouched fails the
    // comparison.
    int status = -1;
    set_hash_add_member_(ws, *st, s, tuple.data(), status);
    return status;
  }
  std::int32_t a = 0, b = 0, ab = 0;
};

TEST_F(SetsTest, MemberHashGrowsAndKeepsEveryMember) {
  put(t().itsdns, ab, 0);
  // Sixty members keep second indexes up to 51 in range, enough to pass the growth point.
  std::vector<std::int32_t> big = {declare("BIG", {}, {}, std::vector<std::string>(60, "M"))};
  put(t().setAllocated, big[0], 1);
  const std::int32_t pairs = declare("P", {a, big[0]}, {});
  put(t().itsdns, pairs, 0);
  ASSERT_EQ(add(pairs, {1, 1}), 0);
  EXPECT_EQ(at(t().tupleCapacity, pairs), 101);
  EXPECT_EQ(at(t().bucketSize, pairs), 409);
  // The first index cycles through A's three members: m = 2 gives (3,2), m = 3 gives (1,3). No
  // pair repeats because m differs.
  for (std::int32_t m = 2; m <= 50; ++m) ASSERT_EQ(add(pairs, {1 + m % 3, m}), 0);
  EXPECT_EQ(at(t().tupleCapacity, pairs), 101);
  const std::int32_t rehashes = t().setRehashes;
  ASSERT_EQ(add(pairs, {1, 51}), 0);  // 50 >= 101 / 2
  EXPECT_EQ(at(t().tupleCapacity, pairs), 211);
  EXPECT_EQ(at(t().bucketSize, pairs), 853);
  EXPECT_EQ(t().setRehashes, rehashes + 1);
  for (std::int32_t m = 2; m <= 50; ++m) {
    std::int32_t tuple[] = {1 + m % 3, m}, result = 0;
    EXPECT_EQ(set_hash_lookup_member_(ws, *st, pairs, tuple, result), kTrue);
    // Growth must keep the member numbers, not just the tuples: the pair added m-th is still found
    // as member m.
    EXPECT_EQ(result, m);
  }
}

TEST_F(SetsTest, AddStatuses) {
  put(t().itsdns, ab, 0);
  ASSERT_EQ(add(ab, {1, 2}), 0);
  const struct {
    std::int32_t set;
    std::vector<std::int32_t> tuple;
    int status;
  } cases[] = {
      {ab, {1, 2}, 2},  // duplicate
      {a, {1}, 5},      // primitive
      {ab, {0, 1}, 4},
      {ab, {1, 5}, 4},
      {ab, {4, 1}, 4},
  };
  // Indexes count from 1, so 0 is too low, 5 exceeds B's 4 members and 4 exceeds A's 3; all three
  // give status 4.
  for (const auto& c : cases) EXPECT_EQ(add(c.set, c.tuple), c.status) << c.tuple[0];
  EXPECT_EQ(at(t().ihsmnmems, ab), 1);
  // The last case above failed on its range, so the duplicate is repeated to leave its own text
  // and numbers in the error record.
  add(ab, {1, 2});
  EXPECT_EQ(std::string(st->err.t1.data(), 7), "(A1,B2)");
  EXPECT_EQ(st->err.i[0], 7);
  EXPECT_EQ(st->err.i[1], ab);
  EXPECT_EQ(st->err.i[2], 7);
}

TEST_F(SetsTest, SparseParentsAreCheckedByLookup) {
  put(t().itsdns, ab, 0);
  ASSERT_EQ(add(ab, {2, 3}), 0);
  put(t().setAllocated, ab, 1);
  const std::int32_t abc = declare("ABC", {ab, a}, {});
  put(t().itsdns, abc, 0);
  // A tuple is spelled out in primitive indexes: two for the parent AB, then one for A.
  EXPECT_EQ(add(abc, {2, 3, 1}), 0);
  EXPECT_EQ(add(abc, {2, 2, 1}), 4);  // (2,2) is not a member of AB
  EXPECT_EQ(tupleOf(abc, 1), (std::vector<std::int32_t>{2, 3, 1}));
}

TEST_F(SetsTest, DenseDecoding) {
  // The last index runs fastest. For member 6, (6-1)/4 = 1 and (6-1)%4 = 1, so adding 1 to both
  // gives (2,2).
  EXPECT_EQ(tupleOf(ab, 6), (std::vector<std::int32_t>{2, 2}));
  EXPECT_EQ(tupleOf(ab, 12), (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(tupleOf(ab, 1), (std::vector<std::int32_t>{1, 1}));
  EXPECT_TRUE(tupleOf(a, 1).empty());
  EXPECT_TRUE(tupleOf(0, 1).empty());
  // A primitive set has dimension 1 although it has no parent indexes to decode.
  EXPECT_EQ(getsetdim_(ws, *st, a), 1);
  EXPECT_EQ(numberofdindices_(ws, *st, a), 0);
  EXPECT_EQ(numberofdindices_(ws, *st, ab), 2);
  EXPECT_EQ(numberofdindices_(ws, *st, 99), -1);
}

TEST_F(SetsTest, MemberTexts) {
  const struct {
    std::int32_t set, member, size;
    std::string text;
  } cases[] = {
      {ab, 6, 100, "(A2,B2)"},
      {ab, 1, 3, "(A1"},
      {ab, 1, 4, "(A1,"},
      {a, 3, 100, "A3"},
      {a, 3, 1, "A"},
  };
  for (const auto& c : cases) {
    std::string text(120, ' ');
    std::int32_t len = c.size, error = -1;
    // len carries the room available on entry and the length written on return, so a room of 3
    // cuts (A1,B1) to (A1.
    printsetmember_(ws, *st, c.set, c.member, text, len, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(text.substr(0, static_cast<std::size_t>(len)), c.text);
  }
  std::string text(10, ' ');
  std::int32_t len = 10, error = 0;
  printsetmember_(ws, *st, 9, 1, text, len, error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(len, 0);
}

TEST_F(SetsTest, LookupInASetWithoutMembersOrHash) {
  put(t().itsdns, ab, 0);
  std::int32_t tuple[] = {1, 1}, result = 0;
  EXPECT_EQ(set_hash_lookup_member_(ws, *st, ab, tuple, result), kFalse);
  EXPECT_EQ(result, -1);
}

TEST(CompareTuplesTest, FirstDifferenceDecides) {
  const std::int32_t x[] = {1, 2, 3}, y[] = {9, 1, 2, 4};
  std::int32_t r = 9;
  // The start positions count from 1, so this compares x from its first element with y from its
  // second: 1,2 against 1,2.
  cmptup_(x, 1, y, 2, 2, r);
  EXPECT_EQ(r, 0);
  cmptup_(x, 1, y, 2, 3, r);
  EXPECT_EQ(r, -1);
  cmptup_(y, 1, x, 1, 1, r);
  EXPECT_EQ(r, 1);
}

TEST_F(SetsTest, FreeReleasesEveryStore) {
  put(t().itsdns, ab, 0);
  add(ab, {1, 1});
  const std::int32_t before = st->mem.freeHandles;
  set_hash_free_(ws, *st);
  EXPECT_EQ(t().ihsmlist, 0);
  EXPECT_EQ(t().bucketBlock, 0);
  EXPECT_EQ(t().ihsmnmems, 0);
  // Ten handles must come back, so a block left allocated shows even when its field already reads
  // 0.
  EXPECT_EQ(st->mem.freeHandles, before + 2 + 8);
}

TEST_F(SetsTest, ParallelLookupsCountEveryProbe) {
  put(t().itsdns, ab, 0);
  ASSERT_EQ(add(ab, {1, 1}), 0);
  ASSERT_EQ(add(ab, {2, 2}), 0);
  // Read after the two adds, so that anything they count stays out of the difference.
  const std::int64_t before = t().setLookups;
  constexpr int kThreads = 8, kEach = 20000;
  std::vector<std::thread> threads;
  for (int k = 0; k < kThreads; ++k) {
    threads.emplace_back([this] {
      // Tuple and result are local to the thread, while the set, the state and the counter are
      // shared.
      std::int32_t tuple[] = {2, 2}, result = 0;
      for (int i = 0; i < kEach; ++i) set_hash_lookup_member_(ws, *st, ab, tuple, result);
    });
  }
  for (auto& th : threads) th.join();
  // 8 threads of 20000 lookups make 160000; an increment lost between threads would leave the
  // difference smaller.
  EXPECT_EQ(t().setLookups - before, std::int64_t{kThreads} * kEach);
}

TEST_F(SetsTest, Listing) {
  const std::int32_t longName = declare("LONGSETNAME", {}, {}, {"M"});
  (void)longName;
  ::testing::internal::CaptureStdout();
  shoset_(ws, *st);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("    SETS=     4 ATTRIBUTES=     1 VARS =       0"), std::string::npos);
  // The table cuts the name to eight characters, while the member listing below prints it in full.
  EXPECT_NE(out.find("       4)   LONGSETN       3           2         1         8         0        -1\n"), std::string::npos);
  EXPECT_NE(out.find("\n    LONGSETNAME\n               M\n"), std::string::npos);
  EXPECT_NE(out.find("       5)   ---            3           2\n"), std::string::npos);
  EXPECT_NE(out.find("       2)             2"), std::string::npos);  // NDXSTB(2) = B
  EXPECT_FALSE(std::regex_search(out, std::regex("[^ \n] +\n")));  // no text line ends in blanks

  // Calls the base version on purpose: the fixture's own SetUp would declare A, B and AB again,
  // and this case needs a model without sets.
  testing_sets::SetModel::SetUp();
  ::testing::internal::CaptureStdout();
  shoset_(ws, *st);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace zolma
