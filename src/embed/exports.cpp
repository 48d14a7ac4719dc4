// The shared library's exported functions: environments, each with its own EnvState.
#include <memory>
#include <new>

#include "core/envstate.h"
#include "solverlink/solver_objects.h"

namespace {

struct EnvHandle {
  zolma::EnvState state;
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* KXcreateEnvZlm() {
  auto* h = new (std::nothrow) EnvHandle{};
  if (!h) return nullptr;
  zolma::init_(h->state);
  zolma::createqorda_(h->state);
  return h;
}

__attribute__((visibility("default"))) int KXdeleteEnvZlm(void** env) {
  if (!env || !*env) return 1;
  auto* h = static_cast<EnvHandle*>(*env);
  zolma::deleteqorda_(h->state);
  delete h;
  *env = nullptr;
  return 0;
}

}  // extern "C"
