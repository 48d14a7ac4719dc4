// chartp_: the procedure charts @CHARTPCURVE, @CHARTPCONTOUR and
// @CHARTPSURFACE. Each series runs its procedure once per point of a regular
// grid (getfncpoints_) and is loaded into the chart back end as sample vectors.
#include <string>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "executor/chart_operands.h"
#include "executor/charts.h"
#include "executor/integral.h"
#include "executor/ops_types.h"
#include "core/charts.h"

namespace zolma {

namespace {

// Draws charts from values that a model procedure computes. gather checks the operands, creates
// the chart, sets the titles and fills a Sampling with the range; series then walks the pairs of
// legend and result variable. For each pair getfncpoints_ runs the procedure over the points and
// appendSeries flattens the samples into the vectors of the shared ProcedureChart. Loading and
// showing wait until the last series is done, so a failed run shows nothing. Results are executor
// error codes, and chartp_ deletes the chart after success and failure alike.
constexpr std::int32_t kCurvePoints = 1000;
// Points per axis: a grid chart runs its procedure 50 * 50 = 2500 times.
constexpr std::int32_t kGridSide = 50;
constexpr std::size_t kLineMax = 800;
constexpr int kDoubleType = 6;

// One series' samples: X, Y and (grid) Z, points along X times along Y.
struct Samples {
  // z stays empty for a curve. After a full sampling the filled vectors have equal length, one
  // entry per point.
  std::vector<double> x, y, z;
};

// A curve reads its result from yVar; a grid sets yVar as a second input and reads the result from
// zVar.
struct Sampling {
  bool grid = false;
  std::int32_t proc = 0, xVar = 0, yVar = 0, zVar = 0;
  double xLower = 0, xUpper = 0, yLower = 0, yUpper = 0;
};

// Keeps the values of the sampled variables and puts them back however the
// sampling ends, so that a failed run leaves the model's values as they were.
class KeptValues {
 public:
  // All values are saved before the sampling writes any, so a variable named twice, say as x and
  // y, still gets its old value back.
  KeptValues(Workspace& ws, EnvState& st, std::vector<std::int32_t> vars)
      : ws_(ws), st_(st), vars_(std::move(vars)) {
    for (std::int32_t v : vars_) kept_.push_back(values().getDouble(v));
  }
  ~KeptValues() {
    for (std::size_t k = 0; k < vars_.size(); ++k) values().putDouble(vars_[k], kept_[k]);
  }
  // A copy would write the kept values back a second time when it ended.
  KeptValues(const KeptValues&) = delete;
  KeptValues& operator=(const KeptValues&) = delete;

 private:
  BlockRef values() const { return BlockRef(ws_, st_, st_.model.vars.value, kDoubleType); }
  Workspace& ws_;
  EnvState& st_;
  std::vector<std::int32_t> vars_;
  std::vector<double> kept_;
};

// Samples one series; error 0 or the failed run's code.
void getfncpoints_(Workspace& ws, EnvState& st, const Sampling& p, Samples& out,
                   std::int32_t& error) {
  const std::int32_t alongX = p.grid ? kGridSide : kCurvePoints;
  const std::int32_t alongY = p.grid ? kGridSide : 1;
  std::vector<std::int32_t> vars = {p.xVar, p.yVar};
  if (p.grid) vars.push_back(p.zVar);
  // Must stand before the first putDouble below; its destructor also covers the early return on a
  // failed run.
  KeptValues kept(ws, st, vars);
  const auto values = [&] { return BlockRef(ws, st, st.model.vars.value, kDoubleType); };
  // The points span one step fewer than their number: grid bounds 0 and 98 give 98 / 49 = 2. Equal
  // bounds give step 0 and repeat the same point.
  const double dx = (p.xUpper - p.xLower) / (alongX - 1);
  const double dy = (p.yUpper - p.yLower) / (kGridSide - 1);
  double y = p.yLower;
  // X runs fastest: on a grid the 51st sample is the first x again with the second y.
  for (std::int32_t i = 1; i <= alongY; ++i, y += dy) {
    double x = p.xLower;
    for (std::int32_t j = 1; j <= alongX; ++j, x += dx) {
      // Written anew for each point because the procedure may change the variable. The sample
      // keeps the grid's x, not what the run leaves behind.
      values().putDouble(p.xVar, x);
      out.x.push_back(x);
      if (p.grid) {
        values().putDouble(p.yVar, y);
        out.y.push_back(y);
      }
      runProcedureCall(ws, st, p.proc, error);
      // The vectors are incomplete here; series returns the code without appending them.
      if (error > 0) return;
      (p.grid ? out.z : out.y).push_back(values().getDouble(p.grid ? p.zVar : p.yVar));
    }
  }
  error = 0;
}

struct ProcedureChart {
  ProcedureChart(Workspace& w, EnvState& e, std::int32_t code, ChartOperands ops)
      : ws(w), st(e), op(code), o(ops) {}
  Workspace& ws;
  EnvState& st;
  std::int32_t op;
  ChartOperands o;
  ChartHandle h = 0;
  bool grid = false;
  std::vector<double> values;
  std::vector<std::int32_t> objects;
  std::vector<std::int32_t> starts;
  std::string legends;
};

// A variable may serve as a bound because gather reads the operand's value, not its reference.
bool isBound(std::int32_t t) { return t == kTypeNumber || t == kTypeVariable; }

// Title and axis titles: operands 1 .. 3 (curve) or 1 .. 4 (grid).
std::int32_t titles(ProcedureChart& c) {
  // Relies on gather's count check, which ensures that the title operands exist.
  if (c.o.type(1) == kTypeText) {
    if (!chart2title_(c.h, c.o.title(c.ws, c.st, 1))) return kErrChartBackEnd;
  } else if (c.o.type(1) != kTypeDefaultArg) {
    return kErrChartArgument;
  }
  constexpr std::string_view kDefaults[] = {"X", "Y", "Z"};
  for (std::int32_t k = 2; k <= (c.grid ? 4 : 3); ++k) {
    const std::int32_t t = c.o.type(k);
    if (t != kTypeText && t != kTypeDefaultArg) return kErrChartArgument;
    const std::string text = t == kTypeText ? c.o.text(c.ws, c.st, k)
                                            : std::string(kDefaults[k - 2]);
    const bool ok = k == 2 ? chart2xaxistitle_(c.h, text)
                           : k == 3 ? chart2yaxistitle_(c.h, text) : chart2zaxistitle_(c.h, text);
    if (!ok) return kErrChartBackEnd;
  }
  return 0;
}

// Appends one sampled series: its vectors as consecutive objects.
void appendSeries(ProcedureChart& c, const Samples& s, std::int32_t series) {
  const std::int32_t width = c.grid ? 3 : 2;
  // series counts from 1: the second series of a curve chart gets objects 3 and 4. The width must
  // agree with the steps of starts.
  std::int32_t object = width * (series - 1);
  for (const std::vector<double>* v : {&s.x, &s.y, &s.z}) {
    if (v->empty()) continue;
    ++object;
    c.values.insert(c.values.end(), v->begin(), v->end());
    c.objects.insert(c.objects.end(), v->size(), object);
  }
}

// k arrives as the last operand used, and the rest are pairs. Two curve pairs give starts 0, 2, 4,
// the last entry closing the final series.
std::int32_t series(ProcedureChart& c, Sampling& p, std::int32_t k) {
  std::int32_t count = 0;
  while (k < c.o.n) {
    c.starts.push_back((c.grid ? 3 : 2) * count++);
    // Refuses a single leftover operand before the two increments of k below could read past the
    // end.
    if (c.o.n - k < 2) return kErrChartArgument;
    const std::int32_t t = c.o.type(++k);
    if (t == kTypeText) {
      const std::string text = c.o.text(c.ws, c.st, k);
      if (c.legends.size() + text.size() + 2 > kLineMax) return kErrChartArgument;
      (c.legends += text) += '\0';
    } else if (t != kTypeDefaultArg) {
      return kErrChartArgument;
    }
    // p is reused for each pair: procedure and bounds stay, and only the result variable changes.
    if (c.o.type(++k) != kTypeVariable) return kErrChartArgument;
    (c.grid ? p.zVar : p.yVar) = c.o.ref(k);
    Samples s;
    std::int32_t error = 0;
    getfncpoints_(c.ws, c.st, p, s, error);
    if (error != 0) return error;
    appendSeries(c, s, count);
  }
  c.starts.push_back((c.grid ? 3 : 2) * count);
  return 0;
}

std::int32_t gather(ProcedureChart& c) {
  // A curve needs 3 titles, 4 sampling operands and at least one pair, 9 in all; a grid needs 4, 7
  // and exactly one pair, 13. A curve with 10 operands passes here and is refused in series.
  if (c.grid ? c.o.n != 13 : c.o.n < 9) return kErrChartArgument;
  if (!chart2create_(c.st, c.h)) return kErrChartBackEnd;
  // Indexed by opcode, so the order must follow 268, 269, 270.
  constexpr std::string_view kKinds[] = {"CURVE", "CONTOUR", "SURFACE"};
  if (!chart2type_(c.h, kKinds[c.op - kOpChartPCurve])) return kErrChartBackEnd;
  if (const std::int32_t e = titles(c); e != 0) return e;
  const std::int32_t k = c.grid ? 4 : 3;
  Sampling p;
  p.grid = c.grid;
  if (c.o.type(k + 1) != kTypeProcedure || c.o.type(k + 2) != kTypeVariable ||
      !isBound(c.o.type(k + 3)) || !isBound(c.o.type(k + 4))) {
    return kErrChartArgument;
  }
  p.proc = c.o.ref(k + 1);
  p.xVar = c.o.ref(k + 2);
  p.xLower = c.o.value(k + 3);
  p.xUpper = c.o.value(k + 4);
  std::int32_t used = k + 4;
  if (c.grid) {
    if (c.o.type(k + 5) != kTypeVariable || !isBound(c.o.type(k + 6)) ||
        !isBound(c.o.type(k + 7))) {
      return kErrChartArgument;
    }
    p.yVar = c.o.ref(k + 5);
    p.yLower = c.o.value(k + 6);
    p.yUpper = c.o.value(k + 7);
    used = k + 7;
  }
  if (const std::int32_t e = series(c, p, used); e != 0) return e;
  const std::int32_t count = static_cast<std::int32_t>(c.starts.size()) - 1;
  if (!chart2loaddata_(c.h, c.values) ||
      !chart2loadobjectdata_(c.h, (c.grid ? 3 : 2) * count, c.objects) ||
      !chart2loadgroupdata_(c.h, count, c.starts) || !chart2legends_(c.h, count, c.legends) ||
      !chart2show_(c.st, c.h)) {
    return kErrChartBackEnd;
  }
  return 0;
}

}  // namespace

void chartp_(Workspace& ws, EnvState& st, std::int32_t op, std::int32_t n, const double* values,
             const std::int32_t* refs, const std::int32_t* types, std::int32_t& error) {
  ProcedureChart c(ws, st, op, {n, values, refs, types});
  // Set before gather, where the operand count, the titles and the object width depend on it.
  c.grid = op != kOpChartPCurve;
  error = gather(c);
  // Also reached with h still 0 when gather refuses the operand count.
  chart2delete_(c.h);
}

}  // namespace zolma
