// The handler families of the executor's dispatch table and its opcode range record.
#pragma once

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
  kGeneration,   // rows, bounds and domain declarations (xecuteGeneration)
  kDistribution, // the distribution functions (xecuteDistribution)
  kCalcStatement,   // solve, generate, settings and output control (xecuteCalcStatement)
  kSolutionQuery,   // queries on the last solve (xecuteSolutionQuery)
  kDataLink,        // @TEXT, @OLE, @ODBC and @POINTER transfers (xecuteDataLink)
  kStochastic,      // stochastic declarations (xecuteStochasticDeclaration)
  kScenario,        // scenario and stochastic result functions (xecuteScenarioFunction)
  kChart,           // @CHART, the chart functions and procedure charts (xecuteChart)
  kIntegral,        // @INTEGRAL (xecuteIntegral)
};

struct OpcodeRange {
  std::int16_t first;
  std::int16_t last;
  Handler handler;
};

}  // namespace zolma
