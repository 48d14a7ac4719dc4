// Loading libqorda's solver modules on first need: beside libqorda when found there, else
// by the loader's search path. A module stays loaded for the life of the process (the
// solvers keep global state).
#ifndef QORDA_MODULE_LOAD_H
#define QORDA_MODULE_LOAD_H

#include <mutex>
#include <optional>
#include <string>

namespace qorda {

struct Model;

// The address of the module's entry function, or nullptr with the loader's reason in
// error.
void* moduleEntry(const char* file, const char* entry, std::string& error);

// A module's table of functions, or null with the reason it could not be had.
template <typename Table>
struct LoadedModule {
  const Table* table = nullptr;
  std::string error;
};

// The module's table, loaded on the first call and kept: the entry function gives the
// table, which is refused unless it is of this version and complete.
template <typename Table>
const LoadedModule<Table>& loadedModule(const char* file, const char* entry, int version,
                                        bool (*complete)(const Table&)) {
  static std::once_flag once;
  static LoadedModule<Table> module;
  std::call_once(once, [&] {
    using EntryFn = const Table* (*)();
    auto fn = reinterpret_cast<EntryFn>(moduleEntry(file, entry, module.error));
    const Table* table = fn ? fn() : nullptr;
    if (fn && (!table || table->version != version || !complete(*table)))
      module.error = "the module is of another version";
    else
      module.table = table;
  });
  return module;
}

// While it lives, the settings a module's private OpenBLAS reads once, when the module
// is opened: one thread (else it starts one per core, which no solve here uses), and,
// on every processor with AVX2 and FMA, the Haswell kernels. Each kernel family sums in
// its own order, so an interior-point path (its iterations, its last digits) would
// differ from machine to machine; these give the same answers on all of them, at nearly
// the speed of the newest kernels. A kernel family the user set is left as it is; the
// thread count is one whatever the user set (OPENBLAS_NUM_THREADS=4 started three more
// threads in a solve that runs on one), and the user's value comes back after.
class PrivateBlasPinned {
 public:
  PrivateBlasPinned();
  ~PrivateBlasPinned();
  PrivateBlasPinned(const PrivateBlasPinned&) = delete;
  PrivateBlasPinned& operator=(const PrivateBlasPinned&) = delete;

 private:
  bool kernelsSet_ = false, threadsSet_ = false;
  std::optional<std::string> userThreads_;  // the user's OPENBLAS_NUM_THREADS, if any
};

// Tells the model's log callback, if any, that the module named what (file) cannot be
// loaded and why.
void logUnloaded(const Model& m, const char* what, const char* file, const std::string& error);

}  // namespace qorda

#endif
