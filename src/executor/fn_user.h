// The @USER function: a value from a registered user function or, in these
// builds, from an answer typed once at the console and kept for the session.
#pragma once

#include <cstdint>

namespace zolma {

struct EnvState;

// The state of @USER that outlives a run: the registered function (none in
// these builds) and the answer typed at the first call, kept for the session.
struct UserFunctionState {
  std::int32_t entry = 0;          // user function entry, 0 none
  std::int32_t library = 0;        // user function library handle, 0 none
  double answer = 0.0;             // the stored answer
  std::int32_t answerStored = 0;   // above 0 once an answer is stored; never cleared
};

// The value of @USER for n arguments args[0..n-1].
double user_(EnvState& st, std::int32_t n, const double* args);
// Looks up the user function library; stores 0 in both in these builds.
void getuserfncptr_(std::int32_t& library, std::int32_t& entry);
// Calls the registered user function; never reached in these builds.
void calluser_(std::int32_t entry, std::int32_t n, const double* args, double& result);
// Unloads the user function library; nothing to do in these builds.
void freelibc_(EnvState& st);

}  // namespace zolma
