// Tokenizer: reads the next token of the model from the ModelTextWindow. The
// caller hands it the list of tokens that its current state allows; the first of
// them that the text matches is taken. Also the scanners of the token classes
// (numbers, integers, names), which other parts use on buffers of their own.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "compiler/token_table.h"
#include "base/types.h"

namespace zolma {

inline constexpr std::int32_t kLargestInteger = 2147483640;
inline constexpr int kMantissaDigits = 128;

// What getsym_ found.
struct Symbol {
  // Position (1..allowed.size()) of the token in the allowed list; 0 when none
  // matched; -1 when the model text is exhausted.
  int match = 0;
  int tokenStart = 0;       // window position of the token's first character
  int status = 0;           // 0, or the reader's include failure 1..4
  std::int32_t intValue = 0;  // "!5"
  double numValue = 0.0;      // "!1"
  std::array<char, kNameWidth> name{};  // "!2": upper-cased, blank-padded
  int nameLength = 0;
  std::array<char, kTextWidth> item{};  // "!3", "!4"
  int itemLength = 0;
};

// For one list of allowed tokens: the positions (0-based, in list order) of the
// tokens that a text starting with given characters can match. A literal token
// is listed under its own first character; a number, integer or quoted text
// under the characters it can start with; a name, a text item and a literal
// that starts with white space under every character. Long lists are split
// again by the literals' second characters.
class LeadIndex {
 public:
  LeadIndex(const TokenTable& table, std::span<const std::int32_t> allowed);
  // first: the token's first character, upper-cased; second: the character right
  // after it, upper-cased, or NUL when that is a blank or a line marker.
  std::span<const std::uint32_t> candidates(char first, char second) const {
    std::size_t j = listOf_[static_cast<unsigned char>(first)];
    if (second != '\0' && splitOf_[j] >= 0) {
      j = splits_[static_cast<std::size_t>(splitOf_[j])][static_cast<unsigned char>(second)];
    }
    return std::span<const std::uint32_t>(positions_).subspan(starts_[j],
                                                               starts_[j + 1] - starts_[j]);
  }

 private:
  using Lists = std::array<std::uint16_t, 256>;  // the list that serves each character
  Lists listOf_{};
  std::vector<int> splitOf_;            // per list: its entry in splits_, -1 when not split
  std::vector<Lists> splits_;
  std::vector<std::uint32_t> positions_;  // the lists back to back
  std::vector<std::size_t> starts_;       // list j: positions_[starts_[j], starts_[j+1])
};

// Reads the next token among `allowed` (token numbers of `table`). A match of the
// boundary token stands only when white space or the end of the text follows it
// (0: no boundary token). `leads`, when given, is the LeadIndex of `allowed`:
// only the tokens it lists for the text's first character are tried.
void getsym_(Workspace& ws, EnvState& st, const TokenTable& table,
             std::span<const std::int32_t> allowed, int boundaryToken, Symbol& symbol,
             const LeadIndex* leads = nullptr);

// Reads one text item ("!3") into buffer; length 0 when none follows or the
// reader failed.
void getmst_(Workspace& ws, EnvState& st, std::span<char> buffer, int& length);

// A number after the position: status 0, 1 no number (position unchanged), 2 read
// but above 1e307 and set to it. The position returns the number's last character.
void txt2nm_(EnvState& st, const char* text, int& position, int end, int& status, double& value);
// An unsigned integer after the position, at most kLargestInteger: status 0, or 1
// when no digit follows. The position returns the last digit read.
void txt2int_(EnvState& st, const char* text, int& position, int end, int& status,
              std::int32_t& value);
// A name at the next non-blank character: upper-cased and blank-padded to 64;
// length 0 (position unchanged) when none starts there.
void enkody_(Workspace& ws, EnvState& st, const char* buffer, int& position, int end,
             std::array<char, kNameWidth>& name, int& length);
// -1 when the window's text after the position reads as the token, else 0.
int findtoken_(EnvState& st, int token, int position);
// Copies n characters.
void cpack_(int n, const char* source, char* destination);

// The exponent form of the listings: "0.", d digits, "E", sign, two exponent
// digits (three when needed), right-aligned in width columns.
std::string formatExponent(double value, int width, int digits);

}  // namespace zolma
