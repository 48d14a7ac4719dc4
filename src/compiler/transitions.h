// The statement compiler's transition table: for each of the 149 recognizer
// states the list of allowed tokens (NSINPT, NSINTX) and, parallel to it, the next
// state of each allowed token (KOD2ST; 0 = the state's action chooses).
//
// The lists are kept in matching order: the tokenizer takes the first token of a
// list that the text matches, so a keyword comes before a class token that would
// also read it ("END" before the name token) and a longer literal before its own
// prefix ("=C=" before "="). Apart from those moves a list keeps the order in
// which the grammar gives it (transitionsAsListed).
#pragma once

#include <cstdint>
#include <span>

namespace zolma {

inline constexpr int kStateCount = 149;

// NSINPT: kStateCount + 1 starts (1-based) into NSINTX; state s owns entries
// NSINPT(s) .. NSINPT(s+1)-1.
std::span<const std::int32_t> nsinpt();
// NSINTX and KOD2ST, in matching order.
std::span<const std::int32_t> nsintx();
std::span<const std::int32_t> kod2st();

// The allowed tokens of state s (1..149) and their next states, in matching order.
std::span<const std::int32_t> stateTokens(int s);
std::span<const std::int32_t> stateNext(int s);

// The same lists in the order the grammar gives them.
std::span<const std::int32_t> stateTokensAsListed(int s);
std::span<const std::int32_t> stateNextAsListed(int s);

// True when the tokenizer, trying `earlier` first, could take text that is meant
// as `later`: a class token that reads the later literal (a name reads "END"), or
// a literal that is a proper prefix of the later one.
bool tokenShadows(int earlier, int later);

}  // namespace zolma
