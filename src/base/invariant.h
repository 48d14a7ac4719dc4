// A broken internal invariant: the short upper-case text names the routine
// ("SETBLK", "RLSBLK"). It unwinds to the command loop, which reports it as a
// numbered message, abandons the command and goes on; one that breaks the
// recovery too unwinds to the session driver, which ends the session. Neither
// stops the process: the library's host gets an error code instead.
#pragma once

#include <stdexcept>
#include <string>

namespace zolma {

class InvariantError : public std::runtime_error {
 public:
  explicit InvariantError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace zolma
