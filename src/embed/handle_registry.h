// The environments alive in the process, and which thread is using each: an
// export handed an address that KXcreateEnvZlm never returned, or one already
// deleted, refuses it, and so does an export called on one thread while another
// thread is inside an export of the same environment (a running script
// included), unless it comes from one of that environment's callbacks.
#pragma once

#include "embed/envhandle.h"

namespace zolma {

// Records a new environment; false when the record could not be had.
bool rememberHandle(EnvHandle* h);

// One export call's use of an environment, from its start to its end.
class HandleUse {
 public:
  explicit HandleUse(pZolmaEnv env);
  ~HandleUse();
  HandleUse(const HandleUse&) = delete;
  HandleUse& operator=(const HandleUse&) = delete;

  // ZOLMA_OK with the environment, ZOLMA_ERR_NULL for no live environment,
  // ZOLMA_ERR_BUSY while another thread uses it.
  int status() const { return status_; }
  EnvHandle* handle() const { return handle_; }
  // True when the call is nested in another export of the same environment on
  // this thread or comes from one of its callbacks.
  bool nested() const { return nested_; }
  // Forgets the environment, which is being deleted; the use ends with it.
  void forget();

 private:
  EnvHandle* handle_ = nullptr;
  int status_ = ZOLMA_ERR_NULL;
  bool nested_ = false;
};

// Marks the calls made on this thread while a callback of h runs as that
// callback's, which may use h while its script runs.
class InCallback {
 public:
  explicit InCallback(const EnvHandle* h);
  ~InCallback();
  InCallback(const InCallback&) = delete;
  InCallback& operator=(const InCallback&) = delete;

 private:
  const EnvHandle* previous_;
};

}  // namespace zolma
