// The chart instructions of the executor: @CHART (configured from a template
// and shown at once), and the frames of the chart functions and procedure charts
// around their gatherers chart2_ and chartp_.
#include "executor/charts.h"

#include <array>
#include <cmath>
#include <string>

#include "core/dispnames.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"
#include "datasources/literals.h"
#include "executor/chart_operands.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"
#include "core/charts.h"

namespace zolma {

namespace {

constexpr std::int32_t kErrNoMemory = 22;
constexpr std::int32_t kErrProcedureRun = 18;  // message 225

// Raises the largest pending error among the n operands from `first`.
Step raisePending(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t first,
                  std::int32_t n) {
  if (f.pend.count == 0 || n <= 0) return Step::kNext;
  std::int32_t worst = first;
  for (std::int32_t k = first; k < first + n; ++k) {
    if (f.stack.pending[k] > f.stack.pending[worst]) worst = k;
  }
  if (f.stack.pending[worst] <= 0) return Step::kNext;
  std::int32_t code = 0, stop = 0;
  unpackpenderr3_(ws, st, *f.eerr, f.lineno, code, f.pend, f.stack.pending.data(), worst, stop);
  return stopWith(f, code);
}

// A finished chart statement leaves nothing behind: its operands leave the
// stack and the run's heap texts are released, so that a chart in a loop
// neither fills the stack nor the text list.
void dropOperands(EnvState& st, ExecutorFrame& f, std::int32_t n) {
  for (std::int32_t k = 0; k < f.textCount; ++k) rlsblk_(st, f.texts[static_cast<std::size_t>(k)]);
  f.textCount = 0;
  f.stack.depth -= n;
}

// Deletes a @CHART chart unless it was handed on.
struct ChartGuard {
  ChartHandle h = 0;
  ~ChartGuard() { chartdelete_(h); }
};

// The template: "*", a text, or the name of an attribute, row family or variable.
std::int32_t chartTemplate(Workspace& ws, EnvState& st, const ChartOperands& o, ChartHandle h) {
  std::string name = "*";
  if (o.n >= 1 && o.type(1) != kTypeDefaultArg) {
    switch (o.type(1)) {
      case kTypeText: name = o.text(ws, st, 1); break;
      case kTypeAttribute: name = storedName(ws, st, st.model.kaname, o.ref(1)); break;
      case kTypeRowFamily: name = storedName(ws, st, st.model.rowNames, o.ref(1)); break;
      case kTypeVariable: {
        std::array<char, 800> text{};
        std::int32_t length = static_cast<std::int32_t>(text.size());
        vdx2nh_(ws, st, o.ref(1), text, length);
        name.assign(text.data(), static_cast<std::size_t>(std::max(length, 0)));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        break;
      }
      default: return kErrChartArgument;
    }
    if (name.empty()) return kErrChartBackEnd;
  }
  return charttemplatestring_(h, name) ? 0 : kErrChartBackEnd;
}

// The legend (k = 4) or the axis labels (k = 5): a text, or a set's name.
std::int32_t chartNames(Workspace& ws, EnvState& st, const ChartOperands& o, ChartHandle h,
                        std::int32_t k) {
  if (o.n < k || o.type(k) == kTypeDefaultArg) return 0;
  int mode = 0;
  std::string text;
  if (o.type(k) == kTypeText) {
    text = o.title(ws, st, k);
    mode = text.empty() ? 1 : 3;
  } else if (o.type(k) == kTypeSet) {
    text = storedName(ws, st, st.model.sets.ksname, o.ref(k));
    mode = k == 5 && text.empty() ? 0 : 2;
  } else {
    return kErrChartArgument;
  }
  const bool ok = k == 4 ? chartlegend_(h, mode, text) : chartaxislabels_(h, mode, text);
  return ok ? 0 : kErrChartBackEnd;
}

std::int32_t chartBins(const EnvState& st, const ChartOperands& o) {
  if (o.n < 6) return st.params.numbin;
  return limitBins(o.value(6));
}

std::int32_t runChart(Workspace& ws, EnvState& st, const ChartOperands& o) {
  ChartGuard chart;
  if (!chartcreate_(ws, st, chart.h)) return kErrChartBackEnd;
  if (const std::int32_t e = chartTemplate(ws, st, o, chart.h); e != 0) return e;
  if (o.n >= 2 && o.type(2) != kTypeDefaultArg) {
    if (o.type(2) != kTypeText) return kErrChartArgument;
    if (!charttype_(chart.h, o.text(ws, st, 2))) return kErrChartType;
  }
  if (o.n >= 3 && o.type(3) != kTypeDefaultArg) {
    if (o.type(3) != kTypeText) return kErrChartArgument;
    if (!chartheader_(chart.h, o.title(ws, st, 3))) return kErrChartBackEnd;
  }
  for (std::int32_t k : {4, 5}) {
    if (const std::int32_t e = chartNames(ws, st, o, chart.h, k); e != 0) return e;
  }
  if (o.n >= 6 && o.type(6) == kTypeText) return kErrChartArgument;
  charthistobins_(chart.h, chartBins(st, o));
  return chartdisplay_(st, chart.h) ? 0 : kErrChartBackEnd;
}

Step chartStatement(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t n) {
  const ChartOperands o = operandsOf(f, n);
  const std::int32_t e = runChart(ws, st, o);
  refreshCodeBase(st, f);
  if (e != 0) return stopWith(f, e);
  dropOperands(st, f, n);
  return Step::kNext;
}

Step chartFunction(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op,
                   std::int32_t n) {
  const std::int32_t first = f.stack.depth - n + 1;
  std::int32_t error = 0;
  chart2_(ws, st, op, n, &f.stack.value[first], &f.stack.ref[first], &f.stack.type[first], error);
  refreshCodeBase(st, f);
  switch (error) {
    case 0: dropOperands(st, f, n); return Step::kNext;
    case 2: return stopWith(f, kErrChartBackEnd);
    case 3: return stopWith(f, kErrNoMemory);
    default: return stopWith(f, kErrChartArgument);
  }
}

Step procedureChart(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op,
                    std::int32_t n) {
  const std::int32_t first = f.stack.depth - n + 1;
  std::int32_t error = 0;
  chartp_(ws, st, op, n, &f.stack.value[first], &f.stack.ref[first], &f.stack.type[first], error);
  refreshCodeBase(st, f);
  if (error == 0) {
    dropOperands(st, f, n);
    return Step::kNext;
  }
  const bool own = error == kErrNoMemory || error == kErrChartBackEnd || error == kErrChartArgument;
  return stopWith(f, own ? error : kErrProcedureRun);
}

}  // namespace

std::int32_t limitBins(double v) {
  constexpr double kLimit = 2147483640.0;
  if (!(v <= kLimit)) v = kLimit;  // not a number counts as the limit
  return v < 0.0 ? 0 : static_cast<std::int32_t>(std::trunc(v));
}

Step xecuteChart(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  const std::int32_t n = codeAt(ws, f, ++f.ip);
  if (n < 0 || n > f.stack.depth) return stopWith(f, kErrChartArgument);
  const bool procedure = op >= kOpChartPCurve && op <= kOpChartPSurface;
  if (procedure && n < 9) return stopWith(f, kErrChartArgument);
  if (raisePending(ws, st, f, f.stack.depth - n + 1, n) == Step::kStop) return Step::kStop;
  if (op == kOpChart) return chartStatement(ws, st, f, n);
  if (procedure) return procedureChart(ws, st, f, op, n);
  return chartFunction(ws, st, f, op, n);
}

}  // namespace zolma
