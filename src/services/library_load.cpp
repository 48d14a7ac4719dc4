// Loading a library on first use: beside our own binary first for our modules, then by the
// loader's search path (the calling binary's run path among it).
#include "services/library_load.h"

#include <dlfcn.h>

namespace zolma {

namespace {

// The folder of the binary that holds this code, with its closing slash ("" if unknown).
std::string ownFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&loadLibrary), &info) == 0 || !info.dli_fname) return {};
  const std::string path = info.dli_fname;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

std::string lastError() {
  const char* why = dlerror();
  return why ? why : "not found";
}

}  // namespace

LoadedLibrary loadLibrary(const char* file, bool besideSelf) {
  LoadedLibrary r;
  if (besideSelf) {
    const std::string folder = ownFolder();
    if (!folder.empty()) r.handle = dlopen((folder + file).c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (!r.handle) r.handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!r.handle) r.reason = lastError();
  return r;
}

void* librarySymbol(LoadedLibrary& library, const char* symbol) {
  if (!library.handle) return nullptr;
  dlerror();
  void* address = dlsym(library.handle, symbol);
  if (!address) library.reason = lastError();
  return address;
}

}  // namespace zolma
