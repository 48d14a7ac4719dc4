// A broken internal invariant: the short upper-case text names the routine
// ("SETBLK", "RLSBLK"). It unwinds to the session driver, which reports it and
// ends the session; in the library the host gets an error instead of a stopped process.
#pragma once

#include <stdexcept>
#include <string>

namespace zolma {

class InvariantError : public std::runtime_error {
 public:
  explicit InvariantError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace zolma
