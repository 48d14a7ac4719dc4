// The set of live environments and the thread using each. It is the one record
// the environments share; a lock keeps it whole while hosts create, use and
// delete environments on several threads.
#include "embed/handle_registry.h"

#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>

namespace zolma {

namespace {

// The thread inside an export of an environment, and how many of its export
// calls are open (a callback's calls nest in the running script's).
struct Use {
  std::thread::id thread;
  int depth = 0;
};

struct Registry {
  std::mutex lock;
  std::unordered_map<const void*, Use> live;
};

// Never destroyed: a host may delete its environments from its own static
// destructors, which can run after those of the library.
Registry& registry() {
  static Registry* const r = new Registry;
  return *r;
}

// The environment whose callback this thread is running (null outside one).
thread_local const EnvHandle* callbackOf = nullptr;

}  // namespace

bool rememberHandle(EnvHandle* h) {
  Registry& r = registry();
  const std::lock_guard<std::mutex> guard(r.lock);
  try {
    r.live.emplace(h, Use{});
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

HandleUse::HandleUse(pZolmaEnv env) {
  if (!env) return;
  Registry& r = registry();
  const std::lock_guard<std::mutex> guard(r.lock);
  const auto it = r.live.find(env);
  if (it == r.live.end()) return;
  Use& use = it->second;
  const std::thread::id self = std::this_thread::get_id();
  const bool fromCallback = callbackOf == env;
  if (use.depth > 0 && use.thread != self && !fromCallback) {
    status_ = ZOLMA_ERR_BUSY;
    return;
  }
  nested_ = use.depth > 0;
  if (use.depth == 0) use.thread = self;
  ++use.depth;
  handle_ = static_cast<EnvHandle*>(env);
  status_ = ZOLMA_OK;
}

HandleUse::~HandleUse() {
  if (!handle_) return;
  Registry& r = registry();
  const std::lock_guard<std::mutex> guard(r.lock);
  const auto it = r.live.find(handle_);
  if (it != r.live.end() && it->second.depth > 0) --it->second.depth;
}

void HandleUse::forget() {
  if (!handle_) return;
  Registry& r = registry();
  const std::lock_guard<std::mutex> guard(r.lock);
  r.live.erase(handle_);
  handle_ = nullptr;
}

InCallback::InCallback(const EnvHandle* h) : previous_(callbackOf) { callbackOf = h; }

InCallback::~InCallback() { callbackOf = previous_; }

}  // namespace zolma
