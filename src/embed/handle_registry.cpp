// The set of live environments. It is the one record the environments share;
// a lock keeps it whole while hosts create and delete environments on several
// threads.
#include "embed/handle_registry.h"

#include <mutex>
#include <new>
#include <unordered_set>

namespace zolma {

namespace {

struct Registry {
  std::mutex lock;
  std::unordered_set<const void*> live;
};

// Never destroyed: a host may delete its environments from its own static
// destructors, which can run after those of the library.
Registry& registry() {
  static Registry* const r = new Registry;
  return *r;
}

}  // namespace

bool rememberHandle(EnvHandle* h) {
  Registry& r = registry();
  const std::lock_guard<std::mutex> guard(r.lock);
  try {
    r.live.insert(h);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void forgetHandle(EnvHandle* h) {
  Registry& r = registry();
  const std::lock_guard<std::mutex> guard(r.lock);
  r.live.erase(h);
}

EnvHandle* liveHandle(pZolmaEnv env) {
  if (!env) return nullptr;
  Registry& r = registry();
  const std::lock_guard<std::mutex> guard(r.lock);
  return r.live.count(env) != 0 ? static_cast<EnvHandle*>(env) : nullptr;
}

}  // namespace zolma
