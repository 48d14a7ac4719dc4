// Finding and opening a solver module: beside libqorda first, then by the search path.
#include "module_load.h"

#include <dlfcn.h>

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

std::string lastError() {
  const char* why = dlerror();
  return why ? why : "not found";
}

}  // namespace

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
