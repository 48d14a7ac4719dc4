// The dependence classifier's run state and its operators and functions.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "base/types.h"

namespace zolma {

// Operand types of the symbolic stack.
inline constexpr int kLinText = 0;
inline constexpr int kLinConstant = 1;
inline constexpr int kLinOther = 2;      // depends on open variables other than the candidate
inline constexpr int kLinAffine = 3;     // value + coefficient x candidate
inline constexpr int kLinMixed = 4;      // linear in the candidate, coefficient not known
inline constexpr int kLinNonlinear = 5;
inline constexpr int kLinUndefined = 6;  // a constant evaluation failed

inline constexpr int kLinStackSlots = 512;
inline constexpr int kLinMaxLoops = 20;
inline constexpr int kLinMaxIndex = 60;

struct LinSlot {
  int type = kLinConstant;
  double value = 0.0;
  double coefficient = 0.0;
  // For a nonlinear slot: +1 when it is strictly increasing in the candidate over
  // the candidate's whole domain, -1 when strictly decreasing, 0 when not known.
  int direction = 0;
};

// +1 or -1 when the slot is strictly monotone in the candidate, else 0.
int linDirection(const LinSlot& s);

struct LinLoop {
  std::int32_t set = 0;
  std::int32_t count = 0;
  std::int32_t member = 0;
  std::int32_t dimension = 1;
  std::int32_t base = 0;  // index values in use below this level
};

struct LinRun {
  Workspace& ws;
  EnvState& st;
  const std::int32_t* code;  // position p is code[p - 1]; the CodeStream block
  std::int32_t candidate;
  std::array<LinSlot, kLinStackSlots + 1> stack{};  // slots 1..depth
  int depth = 0;
  std::array<std::int32_t, kLinMaxIndex + 1> index{};  // values 1..indexCount
  std::int32_t indexCount = 0;
  std::array<LinLoop, kLinMaxLoops + 1> loops{};
  int loopCount = 0;
  int texts = 0;
  int cls = -1;  // set when the run ends
  int status = 0;
  // Set for the monotonicity test: a function of constants the classifier does not
  // fold gives a constant of unknown value (NaN) instead of ending the run; such a
  // constant may not decide a branch or a subscript.
  bool lenient = false;
  // The candidate's bounds, for the direction of squares and products of affine pieces.
  double lower = -std::numeric_limits<double>::infinity();
  double upper = std::numeric_limits<double>::infinity();

  std::int32_t word(std::int32_t p) const { return code[p - 1]; }
  LinSlot& slot(int k) { return stack[static_cast<std::size_t>(k)]; }
  void push(const LinSlot& s) {
    if (depth >= kLinStackSlots) return end(2);
    stack[static_cast<std::size_t>(++depth)] = s;
  }
  void end(int c) {
    if (cls < 0) cls = c;
  }
};

// True when the run may go on with a constant of unknown value.
inline bool unknownConstant(const LinRun& r, const LinSlot& s) {
  return r.lenient && s.type == kLinConstant && s.value != s.value;
}

// Applies operator or function c (its operand words start after ip; ip is left
// on the instruction's last word).
void linOperate(LinRun& r, std::int32_t c, std::int32_t& ip);

}  // namespace zolma
