// One chart as the program's back end holds it until it is drawn, and the
// drawing routine that writes it as an SVG file (tty_chart_draw.cpp, in the chart
// module that tty_chart_load.cpp loads on the first chart).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zolma {

struct ChartData {
  std::string kind = "BAR";  // BAR, BUBBLE, CONTOUR, CURVE, HISTO, LINE, NETARC, ...
  std::string title, xTitle, yTitle, zTitle;
  std::vector<std::int32_t> bins;  // histogram bins, one per series as given
  // Data vectors (objects), series by series: series s owns objects
  // starts[s] .. starts[s + 1] - 1 (0-based).
  std::vector<std::vector<double>> objects;
  std::vector<std::int32_t> starts;
  std::vector<std::string> legends;
  std::vector<std::string> labels;
};

// Draws the chart into the file, which must be writable. False when PLplot
// cannot draw it.
bool drawChart(const ChartData& chart, const std::string& file);

// Why charts cannot be drawn at all (the chart module cannot be loaded), naming the
// module, in lines separated by newlines; empty when they can.
std::string chartModuleError_();

}  // namespace zolma
