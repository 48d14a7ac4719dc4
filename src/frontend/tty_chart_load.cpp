// The program's drawing routine as the chart back end calls it: forwarded to the chart
// module, loaded on the first chart. A module that cannot be loaded makes every drawing
// fail, and chartModuleError_ names the module and the loader's reason.
#include <mutex>

#include "frontend/chart_module.h"
#include "services/library_load.h"

namespace zolma {

namespace {

struct LoadedChartModule {
  const ChartModule* module = nullptr;
  std::string error;
};

// The module stays loaded for the life of the process: PLplot keeps global state.
LoadedChartModule load() {
  LoadedChartModule r;
  LoadedLibrary library = loadLibrary(kChartModuleFile, true);
  using EntryFn = const ChartModule* (*)();
  auto entry = reinterpret_cast<EntryFn>(librarySymbol(library, kChartModuleEntry));
  const ChartModule* module = entry ? entry() : nullptr;
  if (!module || module->version != kChartModuleVersion || !module->drawChart) {
    r.error = std::string("The chart module ") + kChartModuleFile +
              (library.handle ? " is of another version." : " cannot be loaded:\n" + library.reason);
    return r;
  }
  r.module = module;
  return r;
}

const LoadedChartModule& loaded() {
  static std::once_flag once;
  static LoadedChartModule module;
  std::call_once(once, [] { module = load(); });
  return module;
}

}  // namespace

bool drawChart(const ChartData& chart, const std::string& file) {
  const LoadedChartModule& m = loaded();
  return m.module && m.module->drawChart(chart, file);
}

std::string chartModuleError_() { return loaded().error; }

}  // namespace zolma
