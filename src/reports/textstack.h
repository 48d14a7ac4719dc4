// The text-object stack: growable texts from which model text is assembled. The
// infix converter pushes one object per operand and joins, wraps and prefixes
// them; the formulation report collects statements in a stack of one object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

namespace zolma {

// Objects are numbered 1..count(); the top is object count(). The texts live on
// the heap, outside the Workspace, so building text never moves model blocks.
struct TextObjectStack {
  static constexpr std::int32_t kCapacity = 2048;
  std::vector<std::string> objects;
  std::int32_t count() const { return static_cast<std::int32_t>(objects.size()); }
  std::string& top() { return objects.back(); }
};

// The two left parts that vanish when joined: a zero being added, a one multiplying.
inline constexpr std::string_view K0PLUS = " 0 +";
inline constexpr std::string_view K1MULT = " 1 *";

// Statuses of the operations: 0 done, 1 no memory (nothing changed), 2 the stack
// is full (push only).
int pushstring_(EnvState& st, std::string_view text, TextObjectStack& s);
// The top becomes " (" + text + ")".
int wraptopwithparens_(EnvState& st, TextObjectStack& s);
// Joins the top two objects; a left part equal to K0PLUS or K1MULT is dropped.
int appendtoptwoobjs_(EnvState& st, TextObjectStack& s);
// Appends text to object k; a ")" appended to a top object "(" + one character
// removes that object instead (an opening never filled goes with its closing).
int appendstringtoobj_(EnvState& st, std::int32_t k, std::string_view text, TextObjectStack& s);
int prependstringtoobj_(EnvState& st, std::int32_t k, std::string_view text, TextObjectStack& s);
// The next token from position (0-based count of characters already read):
// leading blanks, a word and the one blank after it.
void pulltoken_(std::string_view text, std::int64_t& position, std::string& token);
// The trace listing of the stack (trace level 2 and above).
void showstack_(EnvState& st, const TextObjectStack& s);

}  // namespace zolma
