// The token table in the tokenizer's form: one string of all token texts and the
// start of each, built at compile time from the list of token texts.
#include "compiler/token_table.h"

namespace zolma {
namespace {

constexpr std::array<char, kTokenTextLength> joinTexts() {
  std::array<char, kTokenTextLength> out{};
  std::size_t n = 0;
  for (int k = 1; k <= kTokenCount; ++k) {
    for (char c : kTokenTexts[k]) out[n++] = c;
  }
  return out;
}

constexpr std::array<std::int32_t, kTokenCount + 1> textStarts() {
  std::array<std::int32_t, kTokenCount + 1> out{};
  std::int32_t at = 1;
  for (int k = 1; k <= kTokenCount; ++k) {
    out[static_cast<std::size_t>(k - 1)] = at;
    at += static_cast<std::int32_t>(kTokenTexts[k].size());
  }
  out[kTokenCount] = at;
  return out;
}

constexpr std::int32_t totalLength() {
  std::int32_t n = 0;
  for (int k = 1; k <= kTokenCount; ++k) n += static_cast<std::int32_t>(kTokenTexts[k].size());
  return n;
}
static_assert(totalLength() == kTokenTextLength);

constexpr std::array<char, kTokenCount> leadCharacters() {
  std::array<char, kTokenCount> out{};
  for (int k = 1; k <= kTokenCount; ++k) out[static_cast<std::size_t>(k - 1)] = tokenLead(kTokenTexts[k]);
  return out;
}

constexpr auto kJoined = joinTexts();
constexpr auto kLeads = leadCharacters();
constexpr auto kStarts = textStarts();
static_assert(kStarts[0] == 1 && kStarts[kTokenCount] == kTokenTextLength + 1);

}  // namespace

const TokenTable& statementTokens() {
  static const TokenTable table{std::string_view(kJoined.data(), kJoined.size()), kStarts,
                                kTokenCount, {}, kLeads};
  return table;
}

}  // namespace zolma
