// Finding and opening a solver module: beside libqorda first, then by the search path;
// the settings of a module's private OpenBLAS while it is opened.
#include "module_load.h"

#include <dlfcn.h>

#include <cstdlib>

#include "store.h"

namespace qorda {
namespace {

// The folder of the library that holds this code, with its closing slash ("" if unknown).
std::string ownFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&moduleEntry), &info) == 0 || !info.dli_fname) return {};
  const std::string path = info.dli_fname;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

// The variable set, unless the user set it already; whether it was set here.
bool pin(const char* name, const char* value, bool wanted) {
  return wanted && !std::getenv(name) && setenv(name, value, 0) == 0;
}

bool haswellKernels() {
#if defined(__x86_64__)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
  return false;
#endif
}

std::string lastError() {
  const char* why = dlerror();
  return why ? why : "not found";
}

}  // namespace

PrivateBlasPinned::PrivateBlasPinned() : kernelsSet_(pin("OPENBLAS_CORETYPE", "Haswell", haswellKernels())) {
  // OpenBLAS reads its own variable before GOTO_NUM_THREADS and OMP_NUM_THREADS.
  if (const char* user = std::getenv("OPENBLAS_NUM_THREADS")) userThreads_ = user;
  threadsSet_ = setenv("OPENBLAS_NUM_THREADS", "1", 1) == 0;
}

PrivateBlasPinned::~PrivateBlasPinned() {
  if (kernelsSet_) unsetenv("OPENBLAS_CORETYPE");
  if (!threadsSet_) return;
  if (userThreads_) setenv("OPENBLAS_NUM_THREADS", userThreads_->c_str(), 1);
  else unsetenv("OPENBLAS_NUM_THREADS");
}

void* moduleEntry(const char* file, const char* entry, std::string& error) {
  const std::string beside = ownFolder() + file;
  void* handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = lastError();
    return nullptr;
  }
  void* address = dlsym(handle, entry);
  if (!address) error = lastError();
  return address;
}

void logUnloaded(const Model& m, const char* what, const char* file, const std::string& error) {
  if (!m.cb.log) return;
  std::string line = std::string("The ") + what + " module " + file + " cannot be loaded: " + error;
  m.cb.log(m.self, line.data(), m.cb.logData);
}

}  // namespace qorda
