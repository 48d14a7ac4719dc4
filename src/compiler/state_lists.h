// The lists the statement compiler's token loop reads for one recognizer state:
// the allowed tokens, their next states and the index of those tokens by the
// characters they can start with, gathered once per state.
#pragma once

#include <cstdint>
#include <span>

#include "compiler/tokenizer.h"

namespace zolma {

struct StateLists {
  std::span<const std::int32_t> tokens;  // stateTokens(s)
  std::span<const std::int32_t> next;    // stateNext(s)
  LeadIndex leads;                       // of tokens, over statementTokens()
};

// The lists of state s, built when the state is first met (by whichever thread
// meets it first); a state outside 1..kStateCount has empty lists.
const StateLists& stateLists(int s);

}  // namespace zolma
