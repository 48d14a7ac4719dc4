// The @USER function: without a registered user function, every call explains
// itself (unless output is terse) and asks for the value at the console. No
// answer is kept: each call, with its own arguments, gets the answer typed for it.
// Once the input has ended nothing more can be typed: later calls ask no more and
// give 0, as the call that met the end did.
#include "executor/fn_user.h"

#include <cstdio>
#include <string>

#include "base/envstate.h"
#include "executor/xecute_state.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/input.h"

namespace zolma {

namespace {

constexpr char kPrompt[] = "Please input a value for @USER to return for this run:";
constexpr int kPromptUnits = 27;  // two-character units of the prompt

constexpr const char* kExplanation[] = {
    "   Call To @USER Function",
    "   ----------------------",
    "   The  @USER function may be replaced by a function of your",
    "   own design.  This  provides  you  with the ability to add",
    "   your own custom functions to the ZOLMA language. For more",
    "   information, please see the ZOLMA documentation.",
};

void explain(EnvState& st, std::int32_t n, const double* args) {
  const StreamUnit out = st.con.currentOutput;
  blankl_(st, out, 1);
  for (const char* line : kExplanation) lprint_(st, out, line);
  blankl_(st, out, 1);
  char line[64];
  std::snprintf(line, sizeof line, "   Number of arguments:%4d", n);
  lprint_(st, out, line);
  blankl_(st, out, 1);
  lprint_(st, out, "   Argument Values:");
  for (std::int32_t k = 0; k < n; ++k) {
    std::snprintf(line, sizeof line, "   %12.6g", args[k]);
    lprint_(st, out, line);
  }
  blankl_(st, out, 1);
  printb_(st, out);
}

}  // namespace

double user_(EnvState& st, std::int32_t n, const double* args) {
  UserFunctionState& u = userStateOf(st);
  if (u.entry != 0) {
    double result = 0.0;
    calluser_(u.entry, n, args, result);
    return result;
  }
  if (inputEnded(st)) return 0.0;
  if (st.params.terseo < 1) explain(st, n, args);
  getrsp_(st, kPrompt, kPromptUnits);
  double sign = 0.0;
  getsgn_(st, sign);
  int status = 0;
  double value = 0.0;
  getnum_(st, status, value);
  return status == 0 ? (sign == 0.0 ? 1.0 : sign) * value : 0.0;
}

void getuserfncptr_(std::int32_t& library, std::int32_t& entry) {
  library = 0;
  entry = 0;
}

void calluser_(std::int32_t, std::int32_t, const double*, double& result) { result = 0.0; }

void freelibc_(EnvState&) {}

}  // namespace zolma
