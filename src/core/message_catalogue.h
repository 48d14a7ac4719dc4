// The message catalogue: the lines of messages 0 to 363, and the two shared
// texts (the unexpected error and the optimizer's serious error).
//
// Notation of an entry's text. Lines are separated by '\n'. A line may begin
// with conditions in brackets, all of which must hold for it to print; inside
// one bracket alternatives are separated by '|'. A condition is a comparison
// (I1..I4 or NUNIQ, then = != > >= < <=, then an integer) or a name:
//   I1row    I1 is a model row (1..row count)       I1attr  I1 is an attribute
//   I2set    I2 is a set number (1..set count)      T1      T1 is not blank
//   caret    the compile-caret flag is set
//   Pint / Preal   parameter I1 holds an integer / a decimal value
//   Pmax / Pnomax  parameter I1 has a maximum / has none
// Then "+" marks the list form (one blank printed first); any other line is
// printed as written. An empty line is a blank line. Values stand in braces:
//   {I1:I12} integer right-aligned in 12 columns (asterisks when too wide)
//   {D1:G24} list-form double       {BIGBOUND:E12.4} exponent form 0.dddd
//   {D1%.16g} {BIGBOUND%.3g} {TRUNCATED%d}   printf conversions
//   {I1:abs} the integer's absolute value in plain digits
//   {T1} whole text   {T1:40} its first 40 characters
//   {T1:nul195} up to its first NUL, at most 195   {T1:cutI3} I3 characters, at most 64
//   {VAR I1} {ROW I1} display names (":n" at most n characters)
//   {ROWNAME I1} {SET I1} {ATTR I1} {ATTR I1,I2} {MEMBER I1} {SOSSET I1} {CCSET I1}
//   {W} line-length limit  {NAMELEN} 64  {NLINES} model lines  {SRCLINE} error line
//   {NUNIQ} fixed rows with non-unique roots; R1..R3 and V1..V3 their pairs
//   {DATALINE} the data reader's line   {WORD} the input line's first word
//   {PMIN} {PMAX} the range of parameter I1
// A line "@caret", "@window", "@source", "@library" prints that tail;
// "@unexpected" stands for the unexpected-error text.
#pragma once

#include <array>
#include <string_view>

namespace zolma {

struct MessageEntry {
  int number;
  std::string_view text;
};

inline constexpr int kMessageLast = 363;
inline constexpr int kSeriousError = 9999;

inline constexpr std::string_view kUnexpectedText =
    "  An unexpected error occurred.  Please contact QORDA.\n"
    "  Systems Technical Support.";
inline constexpr std::string_view kSeriousText =
    "+ The optimizer failed due to a serious error.  Please refer\n"
    "+ to your documentation under Appendix B, \"Error Messages\".";

// Entry k of a part holds message first + k.
template <std::size_t N>
constexpr bool catalogueNumbered(const std::array<MessageEntry, N>& part, int first) {
  for (std::size_t k = 0; k < N; ++k) {
    if (part[k].number != first + static_cast<int>(k) || part[k].text.empty()) return false;
  }
  return true;
}

extern const std::array<MessageEntry, 120> kMessages0;  // 0..119
extern const std::array<MessageEntry, 120> kMessages1;  // 120..239
extern const std::array<MessageEntry, 124> kMessages2;  // 240..363

// The text of message n: its catalogue entry, the serious-error text for 9999
// and above, else the unexpected-error text.
std::string_view messageText(int n);

}  // namespace zolma
