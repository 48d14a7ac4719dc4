// The chart back end behind the chart statements: the program draws each chart
// into an SVG file (tty_charts.cpp), the library has no charts (lib_charts.cpp).
// A chart lives from its create call, which sets the handle, to its delete call,
// or to its display or show call, which draws it and ends it. Every operation
// answers true or false; a false answer ends the chart statement.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Pointer-sized; 0 names no chart.
using ChartHandle = std::intptr_t;

// --- @CHART: a chart configured from a template and shown ---------------------
// The template names the object whose values are charted ("*" for none); the
// modes of legend and axis labels: 1 an empty text, 3 a text, 2 (0 for the axis
// labels when the name is empty) the name of a set.
bool chartcreate_(Workspace& ws, EnvState& st, ChartHandle& h);
bool charttemplatestring_(ChartHandle h, std::string_view text);
bool charttype_(ChartHandle h, std::string_view type);
bool chartheader_(ChartHandle h, std::string_view text);
bool chartlegend_(ChartHandle h, int mode, std::string_view text);
bool chartaxislabels_(ChartHandle h, int mode, std::string_view text);
bool charthistobins_(ChartHandle h, std::int32_t bins);
// Draws the chart; the handle stays valid for chartdelete_.
bool chartdisplay_(EnvState& st, ChartHandle h);
void chartdelete_(ChartHandle& h);

// --- The chart functions: data gathered by the executor -------------------------
bool chart2create_(EnvState& st, ChartHandle& h);
// One of BAR, BUBBLE, CONTOUR, CURVE, HISTO, LINE, NETARC, NETNODE, PIE, RADAR,
// SCATTER, SURFACE.
bool chart2type_(ChartHandle h, std::string_view kind);
bool chart2title_(ChartHandle h, std::string_view text);
bool chart2xaxistitle_(ChartHandle h, std::string_view text);
bool chart2yaxistitle_(ChartHandle h, std::string_view text);
bool chart2zaxistitle_(ChartHandle h, std::string_view text);
bool chart2histobins_(ChartHandle h, std::int32_t bins);
bool chart2loaddata_(ChartHandle h, std::span<const double> values);
// One object number (1-based data vector) per value; objects is their count.
bool chart2loadobjectdata_(ChartHandle h, std::int32_t objects,
                           std::span<const std::int32_t> numbers);
// series + 1 entries: entry s is the number of objects before series s.
bool chart2loadgroupdata_(ChartHandle h, std::int32_t series,
                          std::span<const std::int32_t> starts);
// Texts one after another, each NUL-ended.
bool chart2legends_(ChartHandle h, std::int32_t series, std::string_view legends);
bool chart2labels_(ChartHandle h, std::int32_t count, std::string_view labels);
// Draws a loaded chart and ends it (h becomes 0), whatever the answer.
bool chart2show_(EnvState& st, ChartHandle& h);
void chart2delete_(ChartHandle& h);

}  // namespace zolma
