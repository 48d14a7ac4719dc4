// Recovery from a failure that unwinds out of a command: a broken internal
// invariant, a lack of memory the command did not foresee, or an exception of
// a library below. The command is abandoned and reported as a numbered message;
// the session goes on.
#pragma once

#include <new>
#include <stdexcept>
#include <string_view>

#include "base/invariant.h"
#include "base/types.h"

namespace zolma {

// Message of a broken invariant (the unexpected-error text), printed after its
// short text.
inline constexpr int kInternalErrorMessage = 9;
inline constexpr int kNoMemoryMessage = 0;

// Reports the failure (its short text, then the message), counts it in the EnvState and
// brings the session back to a state a new command can start from: the end of a
// solve under way is reported to the status hooks, the solve and procedure
// nesting is cleared and the compiled and generated model is
// released (its text stays, so the next GO compiles it afresh). A failure of
// that release unwinds further, to the session driver.
void abandoncommand_(Workspace& ws, EnvState& st, int message, std::string_view text);

// Runs command(); true when it returned, false when a failure unwound out of it
// and the command was abandoned.
template <class Command>
bool runrecovering_(Workspace& ws, EnvState& st, Command&& command) {
  try {
    command();
    return true;
  } catch (const InvariantError& e) {
    abandoncommand_(ws, st, kInternalErrorMessage, e.what());
  } catch (const std::bad_alloc&) {
    abandoncommand_(ws, st, kNoMemoryMessage, "");
  } catch (const std::exception& e) {
    abandoncommand_(ws, st, kInternalErrorMessage, e.what());
  } catch (...) {
    abandoncommand_(ws, st, kInternalErrorMessage, "UNKNOWN EXCEPTION");
  }
  return false;
}

}  // namespace zolma
