// The chart module's one export: the table of its routines.
#include "frontend/chart_module.h"

extern "C" __attribute__((visibility("default"))) const zolma::ChartModule* zolma_chart_module() {
  static const zolma::ChartModule kModule{zolma::kChartModuleVersion, &zolma::drawChart};
  return &kModule;
}
