// The program's chart back end: it collects what the chart statements hand
// over, then draws the chart into an SVG file in the working folder named after
// the chart's title (tty_chart_draw.cpp) and names the file in one line. A file
// that cannot be written whole is told by name and makes the drawing call answer false.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/names.h"
#include "core/queries.h"
#include "core/sets_access.h"
#include "services/written_file.h"
#include "frontend/chart_draw.h"
#include "core/charts.h"
#include "reports/pending_file.h"
#include "services/console.h"
#include "core/messages.h"

namespace zolma {

namespace {

constexpr std::array<std::string_view, 12> kKinds = {
    "BAR", "BUBBLE", "CONTOUR", "CURVE", "HISTO", "LINE", "NETARC", "NETNODE", "PIE",
    "RADAR", "SCATTER", "SURFACE"};
constexpr std::size_t kMaxFileName = 120;

// A chart between its create call and its end. The @CHART family fills the
// template fields and draws at display; the chart functions fill data.
struct ChartRecord {
  Workspace* ws = nullptr;
  ChartData data;
  std::string templateName;
  int legendMode = 1, axisMode = 1;
  std::string legend, axisLabels;
  std::vector<double> values;
};

ChartRecord* recordOf(ChartHandle h) { return reinterpret_cast<ChartRecord*>(h); }

ChartHandle newChart(Workspace* ws) {
  auto* r = new ChartRecord;
  r->ws = ws;
  return reinterpret_cast<ChartHandle>(r);
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The texts of a NUL-separated list.
std::vector<std::string> splitTexts(std::string_view text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\0', at), text.size());
    out.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// The title as a file name in the working folder: no path separators or other
// characters that file systems (or PLplot) refuse, no leading dots or blanks.
std::string chartFileName(const std::string& title) {
  std::string name;
  for (char c : title) {
    const bool refused = static_cast<unsigned char>(c) < ' ' || c == '/' || c == '\\' ||
                         c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
                         c == '|' || c == '%' || c == 127;  // PLplot reads %n in a name
    name += refused ? '_' : c;
  }
  name.erase(0, name.find_first_not_of(". "));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.size() > kMaxFileName) name.resize(kMaxFileName);
  return (name.empty() ? std::string("chart") : name) + ".svg";
}

// Draws the chart into its file and names the file; a file that could not be written
// whole is told by name.
bool draw(EnvState& st, const ChartData& data) {
  const std::string file = chartFileName(data.title);
  if (const std::string unavailable = chartModuleError_(); !unavailable.empty()) {
    for (std::size_t at = 0; at < unavailable.size();) {
      const std::size_t end = std::min(unavailable.find('\n', at), unavailable.size());
      lprint_(st, st.con.currentOutput, " " + unavailable.substr(at, end - at));
      at = end + 1;
    }
    return false;
  }
  // Drawn beside the file and put in its place only when whole, so that a failed
  // drawing (a full disk or a file size limit stops PLplot's own files as well as the
  // copy) leaves an earlier chart of the same name as it was.
  PendingFile out(file);
  if (!out.created() || !drawChart(data, out.path()) || !out.commit()) {
    setwritefailure_(st, file);
    errmsh_(nullptr, st, 195);
    return false;
  }
  lprint_(st, st.con.currentOutput, " Chart written to file: " + file);
  return true;
}

bool setText(ChartHandle h, std::string ChartData::*field, std::string_view text) {
  if (!h) return false;
  recordOf(h)->data.*field = std::string(text);
  return true;
}

// The members' names of set s, blanks and parentheses dropped.
std::vector<std::string> memberNames(const Workspace& ws, const EnvState& st, std::int32_t s) {
  std::vector<std::string> names;
  const std::int32_t members = intAt(ws, st, st.model.sets.ihsmnmems, s);
  for (std::int32_t m = 1; m <= members; ++m) {
    std::array<char, 800> text{};
    std::int32_t length = static_cast<std::int32_t>(text.size());
    getsetmembername_(ws, st, s, m, length, text);
    std::string name(text.data(), static_cast<std::size_t>(std::max(length, 0)));
    std::erase_if(name, [](char c) { return c == ' ' || c == '(' || c == ')'; });
    names.push_back(name);
  }
  return names;
}

// The values and member names of the template's attribute or scalar variable;
// false for a template that names neither.
bool templateData(const Workspace& ws, const EnvState& st, const std::string& name,
                  std::vector<double>& values, std::vector<std::string>& labels) {
  std::int32_t scalar = 0, attribute = 0;
  if (getvarxfromname_(ws, st, upper(name), scalar, attribute) != 0) return false;
  const BlockRef value(ws, st, st.model.vars.value, 6);
  if (scalar > 0) {
    values.push_back(value.getDouble(scalar));
    labels.push_back(upper(name));
    return true;
  }
  const SetTables& t = st.model.sets;
  const std::int32_t s = intAt(ws, st, t.idownr, attribute);
  if (intAt(ws, st, t.setAllocated, s) <= 0) return false;
  const std::int32_t width = attributesOf(ws, st, s);
  const std::int32_t first = intAt(ws, st, t.inantr, s) + attribute - intAt(ws, st, t.lastub, s);
  const std::int32_t members = intAt(ws, st, t.ihsmnmems, s);
  for (std::int32_t m = 1; m <= members; ++m) {
    values.push_back(value.getDouble(first + std::int64_t{m - 1} * width));
  }
  labels = memberNames(ws, st, s);
  return true;
}

}  // namespace

// --- @CHART ------------------------------------------------------------------

bool chartcreate_(Workspace& ws, EnvState&, ChartHandle& h) {
  h = newChart(&ws);
  return true;
}

bool charttemplatestring_(ChartHandle h, std::string_view text) {
  if (!h) return false;
  recordOf(h)->templateName = std::string(text);
  return true;
}

bool charttype_(ChartHandle h, std::string_view type) {
  const std::string kind = upper(type);
  if (!h || std::find(kKinds.begin(), kKinds.end(), kind) == kKinds.end()) return false;
  recordOf(h)->data.kind = kind;
  return true;
}

bool chartheader_(ChartHandle h, std::string_view text) {
  return setText(h, &ChartData::title, text);
}

bool chartlegend_(ChartHandle h, int mode, std::string_view text) {
  if (!h) return false;
  recordOf(h)->legendMode = mode;
  recordOf(h)->legend = std::string(text);
  return true;
}

bool chartaxislabels_(ChartHandle h, int mode, std::string_view text) {
  if (!h) return false;
  recordOf(h)->axisMode = mode;
  recordOf(h)->axisLabels = std::string(text);
  return true;
}

bool charthistobins_(ChartHandle h, std::int32_t bins) {
  if (!h) return false;
  recordOf(h)->data.bins.assign(1, bins);
  return true;
}

bool chartdisplay_(EnvState& st, ChartHandle h) {
  if (!h) return false;
  ChartRecord& r = *recordOf(h);
  std::vector<double> values;
  std::vector<std::string> labels;
  if (!templateData(*r.ws, st, r.templateName, values, labels)) return false;
  ChartData data = r.data;
  const std::string name = upper(r.templateName);
  if (data.title.empty()) data.title = name;
  data.yTitle = name;
  data.objects = {values};
  data.starts = {0, 1};
  data.legends = {r.legendMode == 1 ? std::string() : r.legend.empty() ? name : r.legend};
  if (r.axisMode == 2 || r.axisMode == 3) data.xTitle = r.axisLabels;
  if (r.axisMode == 2) {
    std::int32_t kind = 0, number = 0;
    fndnmm_(*r.ws, st, upper(r.axisLabels), kind, number);
    if (kind == 1) labels = memberNames(*r.ws, st, number);
  }
  data.labels = labels;
  return draw(st, data);
}

void chartdelete_(ChartHandle& h) {
  delete recordOf(h);
  h = 0;
}

// --- The chart functions -----------------------------------------------------

bool chart2create_(EnvState&, ChartHandle& h) {
  h = newChart(nullptr);
  return true;
}

bool chart2type_(ChartHandle h, std::string_view kind) {
  return setText(h, &ChartData::kind, std::string(kind.substr(0, kind.find('\0'))));
}

bool chart2title_(ChartHandle h, std::string_view text) {
  return setText(h, &ChartData::title, text);
}
bool chart2xaxistitle_(ChartHandle h, std::string_view text) {
  return setText(h, &ChartData::xTitle, text);
}
bool chart2yaxistitle_(ChartHandle h, std::string_view text) {
  return setText(h, &ChartData::yTitle, text);
}
bool chart2zaxistitle_(ChartHandle h, std::string_view text) {
  return setText(h, &ChartData::zTitle, text);
}

bool chart2histobins_(ChartHandle h, std::int32_t bins) {
  if (!h) return false;
  recordOf(h)->data.bins.push_back(bins);
  return true;
}

bool chart2loaddata_(ChartHandle h, std::span<const double> values) {
  if (!h) return false;
  recordOf(h)->values.assign(values.begin(), values.end());
  return true;
}

bool chart2loadobjectdata_(ChartHandle h, std::int32_t objects,
                           std::span<const std::int32_t> numbers) {
  if (!h || objects < 0) return false;
  ChartRecord& r = *recordOf(h);
  r.data.objects.assign(static_cast<std::size_t>(objects), {});
  for (std::size_t i = 0; i < numbers.size() && i < r.values.size(); ++i) {
    if (numbers[i] < 1 || numbers[i] > objects) return false;
    r.data.objects[static_cast<std::size_t>(numbers[i] - 1)].push_back(r.values[i]);
  }
  return true;
}

bool chart2loadgroupdata_(ChartHandle h, std::int32_t series,
                          std::span<const std::int32_t> starts) {
  if (!h || series < 0 || starts.size() < static_cast<std::size_t>(series) + 1) return false;
  recordOf(h)->data.starts.assign(starts.begin(), starts.begin() + series + 1);
  return true;
}

bool chart2legends_(ChartHandle h, std::int32_t, std::string_view legends) {
  if (!h) return false;
  recordOf(h)->data.legends = splitTexts(legends);
  return true;
}

bool chart2labels_(ChartHandle h, std::int32_t, std::string_view labels) {
  if (!h) return false;
  recordOf(h)->data.labels = splitTexts(labels);
  return true;
}

bool chart2show_(EnvState& st, ChartHandle& h) {
  if (!h) return false;
  const bool drawn = draw(st, recordOf(h)->data);
  chart2delete_(h);
  return drawn;
}

void chart2delete_(ChartHandle& h) { chartdelete_(h); }

}  // namespace zolma
