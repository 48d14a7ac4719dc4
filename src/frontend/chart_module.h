// The interface between the program and its chart module (libzolma_chart.so), which holds
// the drawing routine and PLplot with the libraries PLplot needs. The module is loaded on
// the first chart drawn, so that a session that draws none never loads them.
#pragma once

#include <string>

#include "frontend/chart_draw.h"

namespace zolma {

// Raised whenever the table below or ChartData changes: a module of another version is
// refused.
constexpr int kChartModuleVersion = 1;
// The module's file name, looked for beside the program first.
constexpr const char* kChartModuleFile = "libzolma_chart.so";
// The one symbol the module exports: a function returning its table.
constexpr const char* kChartModuleEntry = "zolma_chart_module";

using DrawChartFn = bool (*)(const ChartData& chart, const std::string& file);

struct ChartModule {
  int version;
  DrawChartFn drawChart;
};

}  // namespace zolma
