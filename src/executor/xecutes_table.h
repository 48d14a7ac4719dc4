// The executor's dispatch table: the handler family of each opcode -66..310.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

enum class Handler : std::uint8_t {
  kUnbuilt,      // an instruction whose handler this build does not have yet
  kInvalid,      // not an instruction: " Unsupported function code: ", error 58
  kNone,         // a marker without effect
  kSkipOperand,  // skips itself and one operand word
  kLinemark,     // stores the model line number
  kPush,
  kOperator,
  kControl,      // loops, jumps, conditions, @IN, @INDEX, @SIZE, procedures, references
  kOutput,       // @WRITE, @WRITEFOR, @FORMAT, @STRLEN, @NEWLINE, @NAME (xecuteOutput)
  kFunction,     // the numeric @-functions (xecuteFunction)
};

inline constexpr int kDispatchFirst = -66;
inline constexpr int kDispatchLast = 310;

struct OpcodeRange {
  std::int16_t first;
  std::int16_t last;
  Handler handler;
};

inline constexpr std::array<OpcodeRange, 46> kHandlerRanges = {{
    {51, 66, Handler::kFunction},    {70, 77, Handler::kFunction},
    {80, 84, Handler::kFunction},    {107, 127, Handler::kFunction},
    {280, 288, Handler::kFunction},  {296, 299, Handler::kFunction},
    {-9, -9, Handler::kInvalid},     {12, 12, Handler::kInvalid},
    {18, 20, Handler::kInvalid},     {23, 30, Handler::kInvalid},
    {46, 50, Handler::kInvalid},     {96, 99, Handler::kInvalid},
    {133, 139, Handler::kInvalid},   {144, 149, Handler::kInvalid},
    {157, 158, Handler::kInvalid},   {243, 249, Handler::kInvalid},
    {271, 279, Handler::kInvalid},   {289, 294, Handler::kInvalid},
    {300, 300, Handler::kInvalid},   {305, 310, Handler::kInvalid},
    {-17, -17, Handler::kNone},      {-62, -62, Handler::kNone},
    {-63, -63, Handler::kNone},      {250, 252, Handler::kNone},
    {-15, -15, Handler::kSkipOperand}, {-16, -16, Handler::kLinemark},
    {1, 5, Handler::kPush},          {11, 11, Handler::kPush},
    {13, 13, Handler::kPush},        {15, 15, Handler::kPush},
    {155, 156, Handler::kPush},
    {167, 167, Handler::kPush},      {170, 170, Handler::kPush},
    {21, 22, Handler::kOperator},    {31, 45, Handler::kOperator},
    {-5, -2, Handler::kControl},     {-59, -58, Handler::kControl},
    {6, 10, Handler::kControl},      {140, 140, Handler::kControl},
    {160, 162, Handler::kControl},
    {254, 254, Handler::kControl},   {79, 79, Handler::kControl},
    {95, 95, Handler::kControl},
    {14, 14, Handler::kOutput},      {89, 91, Handler::kOutput},
    {93, 94, Handler::kOutput},
}};

// The handler family of an opcode; kInvalid outside -66..310.
constexpr Handler handlerOf(std::int32_t op) {
  if (op < kDispatchFirst || op > kDispatchLast) return Handler::kInvalid;
  for (const OpcodeRange& r : kHandlerRanges) {
    if (op >= r.first && op <= r.last) return r.handler;
  }
  return Handler::kUnbuilt;
}

}  // namespace zolma
