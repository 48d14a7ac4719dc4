// A mark, per thread and per kind of rewritten copy, that such a copy is being solved:
// code that rewrites a model into a copy and solves it checks the mark first, so the
// copy is never rewritten the same way again.
#pragma once

namespace qorda {

// Set while an object lives; Kind names the rewriting (each kind has its own mark).
template <class Kind>
class CopyGuard {
 public:
  CopyGuard() { ++depth(); }
  ~CopyGuard() { --depth(); }
  CopyGuard(const CopyGuard&) = delete;
  CopyGuard& operator=(const CopyGuard&) = delete;
  static bool active() { return depth() > 0; }

 private:
  static int& depth() {
    thread_local int d = 0;
    return d;
  }
};

}  // namespace qorda
