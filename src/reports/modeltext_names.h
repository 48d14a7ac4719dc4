// Names and numbers of the model text that zolma writes: the legal-name rule of
// the generated-model listing, the name lists of a translated library model
// (generated names, patched names, scenario suffixes) and the form in which
// numbers are written so that they read back to the same value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

namespace zolma {

// A list of names in order (variables, rows or the one objective name).
using NameList = std::vector<std::string>;

// |value| (sign = false) or the value with its sign, in the fewest significant
// digits (15 to 17) that read back to the same double; a zero is "0".
std::string modelNumber(double value, bool sign = false);
// The same text written at out, which has room for kModelNumberChars characters;
// returns the end of the text.
inline constexpr std::size_t kModelNumberChars = 32;
char* writeModelNumber(double value, bool sign, char* out);

// The legal form of a display name: "_" before a leading digit; A-Z and 0-9
// kept; blanks and ")" dropped; every other character "_".
void legalname_(std::string_view name, std::string& result);

// True when a name written first in a row, without a sign, would read back as a word
// that opens a statement: MAX or MIN before "=" as an objective, END as the model's
// end, TITLE, DATA, SETS, CALC and the other section words. Such a row is written
// with a "+" before its first name.
bool opensStatement(std::string_view name);
// The same for the text of a row after its label: true when the text starts with
// such a name.
bool startsWithStatementWord(std::string_view text);

// Makes the names distinct: a name whose entry in `changed` is false keeps its
// form; a changed name that meets a name already taken gets "_2", "_3", ...
// (its stem cut so that the result stays within `width` characters). Names
// from `rowsFrom` on are rows: a row may not share a variable's name either,
// so a row that does counts as changed. Returns how many names were numbered.
std::size_t uniqueNames(NameList& names, std::vector<char> changed, std::size_t width,
                        std::size_t rowsFrom = std::string::npos);

// Generated names: the letter and the 1-based number, zero-padded to the digits
// of the count (C001..C120).
void usendx_(std::int32_t count, NameList& names, char letter);
// Rewrites every name into a legal model name (cut to 64 characters, "_" before
// a leading digit, upper case, other characters "_"), keeps them distinct and
// returns how many changed in more than the case of their letters.
void patchnames_(NameList& names, std::int32_t& patched);
// The same over the variables and the rows (the objective among them) of one
// model, so that no row takes a variable's name; numbered (when given) receives how
// many names met another and were numbered.
void patchmodelnames_(NameList& variables, NameList& rows, std::int32_t& variablesPatched,
                      std::int32_t& rowsPatched, std::int32_t* numbered = nullptr);
// Scenario suffixes of a stochastic model's names: the number after the last
// "_" plus one, with `digits` digits; the list is left as it was when a name
// does not have that form.
void spnamecompact_(NameList& names, std::int32_t digits);
// The title of scenario s of a stochastic model.
std::string scenarioTitle(std::string_view modelTitle, std::int32_t scenario);

}  // namespace zolma
