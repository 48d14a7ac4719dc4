// The library's chart back end: a host has no use for chart files, so there are
// no charts. The compiler refuses the chart statements already; should one run
// all the same, its first call answers false (@CHART after message 332).
#include "core/charts.h"
#include "core/messages.h"

namespace zolma {

namespace {
constexpr int kChartsNotSupported = 332;
}  // namespace

bool chartcreate_(Workspace& ws, EnvState& st, ChartHandle& h) {
  h = 0;
  errmsh_(&ws, st, kChartsNotSupported);
  return false;
}
bool charttemplatestring_(ChartHandle, std::string_view) { return false; }
bool charttype_(ChartHandle, std::string_view) { return false; }
bool chartheader_(ChartHandle, std::string_view) { return false; }
bool chartlegend_(ChartHandle, int, std::string_view) { return false; }
bool chartaxislabels_(ChartHandle, int, std::string_view) { return false; }
bool charthistobins_(ChartHandle, std::int32_t) { return false; }
bool chartdisplay_(EnvState&, ChartHandle) { return false; }
void chartdelete_(ChartHandle& h) { h = 0; }

bool chart2create_(EnvState&, ChartHandle& h) {
  h = 0;
  return false;
}
bool chart2type_(ChartHandle, std::string_view) { return false; }
bool chart2title_(ChartHandle, std::string_view) { return false; }
bool chart2xaxistitle_(ChartHandle, std::string_view) { return false; }
bool chart2yaxistitle_(ChartHandle, std::string_view) { return false; }
bool chart2zaxistitle_(ChartHandle, std::string_view) { return false; }
bool chart2histobins_(ChartHandle, std::int32_t) { return false; }
bool chart2loaddata_(ChartHandle, std::span<const double>) { return false; }
bool chart2loadobjectdata_(ChartHandle, std::int32_t, std::span<const std::int32_t>) {
  return false;
}
bool chart2loadgroupdata_(ChartHandle, std::int32_t, std::span<const std::int32_t>) {
  return false;
}
bool chart2legends_(ChartHandle, std::int32_t, std::string_view) { return false; }
bool chart2labels_(ChartHandle, std::int32_t, std::string_view) { return false; }
bool chart2show_(EnvState&, ChartHandle& h) {
  h = 0;
  return false;
}
void chart2delete_(ChartHandle& h) { h = 0; }

}  // namespace zolma
