// The per-state lists of the token loop: built at a state's first use, then
// read without a lock.
#include "compiler/state_lists.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include "compiler/token_table.h"
#include "compiler/transitions.h"

namespace zolma {
namespace {

// Gives each recognizer state one shared, unchanging set of lists: stateLists reads an atomic slot
// without locking, and on a miss buildLists looks again under the mutex, because another thread
// may have filled the slot meanwhile.
const StateLists& buildLists(int s, std::atomic<const StateLists*>& slot) {
  static std::mutex building;
  static std::array<std::unique_ptr<const StateLists>, kStateCount> owned;
  const std::lock_guard<std::mutex> lock(building);
  if (const StateLists* ready = slot.load(std::memory_order_acquire)) return *ready;
  auto& lists = owned[static_cast<std::size_t>(s - 1)];
  lists = std::make_unique<const StateLists>(
      StateLists{stateTokens(s), stateNext(s), LeadIndex(statementTokens(), stateTokens(s))});
  // Published only once complete, so a thread that acquires the pointer sees filled lists; owned
  // keeps them alive.
  slot.store(lists.get(), std::memory_order_release);
  return *lists;
}

const StateLists& emptyLists() {
  static const StateLists kEmpty{{}, {}, LeadIndex(statementTokens(), {})};
  return kEmpty;
}

}  // namespace

const StateLists& stateLists(int s) {
  static std::array<std::atomic<const StateLists*>, kStateCount> built{};
  // States count from 1 and slots from 0, so this check also guards the index s - 1.
  if (s < 1 || s > kStateCount) return emptyLists();
  auto& slot = built[static_cast<std::size_t>(s - 1)];
  if (const StateLists* ready = slot.load(std::memory_order_acquire)) return *ready;
  return buildLists(s, slot);
}

}  // namespace zolma
