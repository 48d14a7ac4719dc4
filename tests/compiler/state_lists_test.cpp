// The per-state lists of the token loop: the transition table's lists, one
// record per state however many threads ask for it first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "compiler/state_lists.h"
#include "compiler/transitions.h"

namespace zolma {
namespace {

// Four threads fetch the lists of every state at the same time, and the test then requires one
// shared record per state whose tokens and next states equal those of the transition table. A
// second test asks for states outside the table.
bool sameList(std::span<const std::int32_t> a, std::span<const std::int32_t> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

TEST(StateListsTest, ThreadsMeetingAStateFirstGetOneRecordOfItsLists) {
  constexpr int kThreads = 4;
  std::array<std::vector<const StateLists*>, kThreads> seen;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&seen, t] {
      // Each thread appends only to its own vector, so no lock is needed, and state s ends up at
      // index s - 1.
      for (int s = 1; s <= kStateCount; ++s) seen[static_cast<std::size_t>(t)].push_back(&stateLists(s));
    });
  }
  for (std::thread& th : threads) th.join();
  for (int s = 1; s <= kStateCount; ++s) {
    const StateLists* lists = seen[0][static_cast<std::size_t>(s - 1)];
    // Addresses are compared, because equal contents in separate records would not prove sharing.
    for (const auto& other : seen) EXPECT_EQ(other[static_cast<std::size_t>(s - 1)], lists) << s;
    EXPECT_TRUE(sameList(lists->tokens, stateTokens(s))) << s;
    EXPECT_TRUE(sameList(lists->next, stateNext(s))) << s;
  }
}

TEST(StateListsTest, AStateOutsideTheTableHasNoTokens) {
  for (const int s : {0, -3, kStateCount + 1}) {
    EXPECT_TRUE(stateLists(s).tokens.empty()) << s;
    EXPECT_TRUE(stateLists(s).leads.candidates('A', '\0').empty()) << s;
  }
}

}  // namespace
}  // namespace zolma
