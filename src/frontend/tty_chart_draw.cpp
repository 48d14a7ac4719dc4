// The program's chart drawing: each chart kind drawn with PLplot's SVG driver
// into a file. Bars, wedges, bins and bubbles are filled polygons, points are
// symbols, lines are polylines; contour charts are shaded contour maps and
// surface charts a shaded 3-D surface. PLplot writes nothing to the terminal.
#include <plplot.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/chart_draw.h"

namespace zolma {

namespace {

using Series = std::vector<const std::vector<double>*>;

constexpr int kSymbol = 4;  // a circle
constexpr int kSeriesColors = 12;

// Background white, axes and text black, then the series' colours.
constexpr std::array<std::array<int, 3>, 2 + kSeriesColors> kPalette = {{
    {255, 255, 255}, {0, 0, 0}, {31, 119, 180}, {255, 127, 14}, {44, 160, 44},
    {214, 39, 40}, {148, 103, 189}, {140, 86, 75}, {227, 119, 194}, {127, 127, 127},
    {188, 189, 34}, {23, 190, 207}, {57, 59, 121}, {173, 73, 74},
}};

// PLplot reads '#' as the start of an escape sequence.
std::string plainText(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '#') out += '#';
  }
  return out;
}

void seriesColour(std::size_t s) { plcol0(2 + static_cast<int>(s % kSeriesColors)); }
void inkColour() { plcol0(1); }

// Swallows PLplot's own error texts: a chart that cannot be drawn is reported
// by the caller.
void silentAbort(const char*) {}

// PLplot ends the process after calling its exit handler (an output file it cannot
// open, a driver failure). The handler installed here never returns: it jumps back
// to the start of the drawing, which then reports the chart as not drawn.
thread_local std::jmp_buf* gEscape = nullptr;

int escapeFromExit(const char*) {
  if (gEscape) std::longjmp(*gEscape, 1);
  return 1;
}

struct Range {
  double low = 0.0, high = 1.0;
  void widen() {
    if (!(high > low)) {
      low -= 0.5;
      high += 0.5;
    }
    const double margin = 0.05 * (high - low);
    low -= margin;
    high += margin;
  }
};

Range rangeOf(std::initializer_list<const std::vector<double>*> vectors, bool withZero) {
  Range r{withZero ? 0.0 : HUGE_VAL, withZero ? 0.0 : -HUGE_VAL};
  for (const std::vector<double>* v : vectors) {
    for (double x : *v) {
      if (!std::isfinite(x)) continue;
      r.low = std::min(r.low, x);
      r.high = std::max(r.high, x);
    }
  }
  if (r.low > r.high) r = {0.0, 1.0};
  r.widen();
  return r;
}

std::vector<double> positions(std::size_t n) {
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = static_cast<double>(i + 1);
  return x;
}

struct Canvas {
  const ChartData& c;
  std::vector<Series> series;  // the objects of each series

  const std::string& legend(std::size_t s) const {
    static const std::string kNone;
    return s < c.legends.size() ? c.legends[s] : kNone;
  }
  const std::string& label(std::size_t i) const {
    static const std::string kNone;
    return i < c.labels.size() ? c.labels[i] : kNone;
  }
};

// Plot area with room on the right for the legends, the world window, the box
// and the titles.
void frame(const Canvas& k, Range x, Range y, bool numbersOnX = true) {
  // PLplot refuses (and warns about) an empty window.
  for (Range* r : {&x, &y}) {
    if (!(r->high > r->low)) *r = {r->low - 0.5, r->low + 0.5};
    if (!std::isfinite(r->low) || !std::isfinite(r->high)) *r = Range{};
  }
  plvpor(0.1, 0.78, 0.12, 0.9);
  plwind(x.low, x.high, y.low, y.high);
  inkColour();
  plbox(numbersOnX ? "bcnst" : "bc", 0.0, 0, "bcnstv", 0.0, 0);
  pllab(plainText(k.c.xTitle).c_str(), plainText(k.c.yTitle).c_str(),
        plainText(k.c.title).c_str());
}

// One legend line per series, in the series' colour, right of the plot.
void legends(const Canvas& k) {
  for (std::size_t s = 0; s < k.series.size(); ++s) {
    if (k.legend(s).empty()) continue;
    seriesColour(s);
    plmtex("rv", 1.0, 0.95 - 0.06 * static_cast<double>(s), 0.0, plainText(k.legend(s)).c_str());
  }
  inkColour();
}

// Labels under categories 1..n of the x axis.
void categoryLabels(const Canvas& k, std::size_t n, const Range& x) {
  inkColour();
  for (std::size_t i = 0; i < n; ++i) {
    const double at = (static_cast<double>(i + 1) - x.low) / (x.high - x.low);
    plmtex("b", 1.5, at, 0.5, plainText(k.label(i)).c_str());
  }
}

void fillBox(double x0, double x1, double y0, double y1) {
  std::array<PLFLT, 4> xs = {x0, x1, x1, x0}, ys = {y0, y0, y1, y1};
  plfill(4, xs.data(), ys.data());
}

std::size_t longest(const Canvas& k) {
  std::size_t n = 0;
  for (const Series& s : k.series) n = std::max(n, s.empty() ? 0 : s.front()->size());
  return n;
}

void drawBars(const Canvas& k) {
  const std::size_t n = longest(k), count = k.series.size();
  Range y{0.0, 0.0};
  for (const Series& s : k.series) {
    const Range r = rangeOf({s.front()}, true);
    y.low = std::min(y.low, r.low);
    y.high = std::max(y.high, r.high);
  }
  const Range x{0.5, static_cast<double>(n) + 0.5};
  frame(k, x, y, false);
  const double width = 0.8 / static_cast<double>(std::max<std::size_t>(count, 1));
  for (std::size_t s = 0; s < count; ++s) {
    seriesColour(s);
    const std::vector<double>& v = *k.series[s].front();
    for (std::size_t i = 0; i < v.size(); ++i) {
      const double left = static_cast<double>(i + 1) - 0.4 + width * static_cast<double>(s);
      fillBox(left, left + width, 0.0, std::isfinite(v[i]) ? v[i] : 0.0);
    }
  }
  categoryLabels(k, n, x);
  legends(k);
}

// LINE (over the categories, with points), CURVE (lines) and SCATTER (points):
// a series of one vector is plotted over 1..n, of two as y over x.
void drawLines(const Canvas& k, bool lines, bool points) {
  std::vector<std::vector<double>> xs;
  Range x{HUGE_VAL, -HUGE_VAL}, y{HUGE_VAL, -HUGE_VAL};
  for (const Series& s : k.series) {
    xs.push_back(s.size() >= 2 ? *s[0] : positions(s[0]->size()));
    const Range rx = rangeOf({&xs.back()}, false), ry = rangeOf({s.back()}, false);
    x = {std::min(x.low, rx.low), std::max(x.high, rx.high)};
    y = {std::min(y.low, ry.low), std::max(y.high, ry.high)};
  }
  const bool categories = k.c.kind == "LINE";
  if (categories) x = {0.5, static_cast<double>(longest(k)) + 0.5};
  frame(k, x, y, !categories);
  for (std::size_t s = 0; s < k.series.size(); ++s) {
    seriesColour(s);
    const std::vector<double>& v = *k.series[s].back();
    const auto n = static_cast<PLINT>(std::min(v.size(), xs[s].size()));
    if (lines) plline(n, xs[s].data(), v.data());
    if (points) plpoin(n, xs[s].data(), v.data(), kSymbol);
  }
  if (categories) categoryLabels(k, longest(k), x);
  legends(k);
}

void drawHistogram(const Canvas& k) {
  struct Bins {
    double low = 0, width = 1;
    std::vector<double> counts;
  };
  std::vector<Bins> all;
  Range x{HUGE_VAL, -HUGE_VAL};
  double top = 1.0;
  for (std::size_t s = 0; s < k.series.size(); ++s) {
    const std::vector<double>& v = *k.series[s].front();
    std::int32_t n = s < k.c.bins.size() ? k.c.bins[s] : (k.c.bins.empty() ? 0 : k.c.bins.back());
    if (n <= 0) n = 10;
    n = std::min(n, 1000);
    Range r{HUGE_VAL, -HUGE_VAL};
    for (double d : v) r = {std::min(r.low, d), std::max(r.high, d)};
    if (r.low > r.high) r = {0.0, 1.0};
    if (!(r.high > r.low)) r = {r.low - 0.5, r.high + 0.5};
    Bins b{r.low, (r.high - r.low) / n, std::vector<double>(static_cast<std::size_t>(n), 0.0)};
    for (double d : v) {
      if (!std::isfinite(d)) continue;
      const auto j = std::min<std::size_t>(static_cast<std::size_t>((d - b.low) / b.width),
                                           b.counts.size() - 1);
      top = std::max(top, ++b.counts[j]);
    }
    x = {std::min(x.low, r.low), std::max(x.high, r.high)};
    all.push_back(b);
  }
  x.widen();
  frame(k, x, Range{0.0, top * 1.05});
  for (std::size_t s = 0; s < all.size(); ++s) {
    seriesColour(s);
    for (std::size_t j = 0; j < all[s].counts.size(); ++j) {
      const double left = all[s].low + all[s].width * static_cast<double>(j);
      fillBox(left, left + all[s].width, 0.0, all[s].counts[j]);
    }
  }
  legends(k);
}

void drawPie(const Canvas& k) {
  plvasp(1.0);
  plwind(-1.3, 1.3, -1.3, 1.3);
  inkColour();
  pllab("", "", plainText(k.c.title).c_str());
  const std::vector<double>& v = *k.series.front().front();
  double total = 0.0;
  for (double d : v) total += d > 0.0 ? d : 0.0;
  if (!(total > 0.0)) return;
  double angle = 0.0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!(v[i] > 0.0)) continue;
    const double sweep = 2.0 * std::numbers::pi * v[i] / total;
    std::vector<PLFLT> xs = {0.0}, ys = {0.0};
    for (int j = 0; j <= 48; ++j) {
      const double a = angle + sweep * j / 48.0;
      xs.push_back(std::cos(a));
      ys.push_back(std::sin(a));
    }
    seriesColour(i);
    plfill(static_cast<PLINT>(xs.size()), xs.data(), ys.data());
    inkColour();
    const double mid = angle + sweep / 2.0;
    plptex(1.15 * std::cos(mid), 1.15 * std::sin(mid), 0.0, 0.0, 0.5,
           plainText(k.label(i)).c_str());
    angle += sweep;
  }
  legends(k);
}

void drawRadar(const Canvas& k) {
  const std::size_t n = longest(k);
  double top = 0.0;
  for (const Series& s : k.series) {
    for (double d : *s.front()) top = std::isfinite(d) ? std::max(top, std::fabs(d)) : top;
  }
  if (!(top > 0.0)) top = 1.0;
  plvasp(1.0);
  plwind(-1.3, 1.3, -1.3, 1.3);
  inkColour();
  pllab("", "", plainText(k.c.title).c_str());
  const auto spoke = [&](std::size_t i) {
    return 2.0 * std::numbers::pi * static_cast<double>(i) /
           static_cast<double>(std::max<std::size_t>(n, 1));
  };
  for (std::size_t i = 0; i < n; ++i) {
    pljoin(0.0, 0.0, std::sin(spoke(i)), std::cos(spoke(i)));
    plptex(1.15 * std::sin(spoke(i)), 1.15 * std::cos(spoke(i)), 0.0, 0.0, 0.5,
           plainText(k.label(i)).c_str());
  }
  for (std::size_t s = 0; s < k.series.size(); ++s) {
    const std::vector<double>& v = *k.series[s].front();
    std::vector<PLFLT> xs, ys;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const double r = std::isfinite(v[i]) ? std::fabs(v[i]) / top : 0.0;
      xs.push_back(r * std::sin(spoke(i)));
      ys.push_back(r * std::cos(spoke(i)));
    }
    seriesColour(s);
    plpoin(static_cast<PLINT>(xs.size()), xs.data(), ys.data(), kSymbol);
    if (!xs.empty()) {
      xs.push_back(xs.front());
      ys.push_back(ys.front());
    }
    plline(static_cast<PLINT>(xs.size()), xs.data(), ys.data());
  }
  legends(k);
}

void drawBubbles(const Canvas& k) {
  std::vector<std::vector<double>> xs;
  Range x{HUGE_VAL, -HUGE_VAL}, y{HUGE_VAL, -HUGE_VAL};
  double biggest = 0.0;
  for (const Series& s : k.series) {
    const std::vector<double>& ys = s.size() >= 3 ? *s[1] : *s[0];
    xs.push_back(s.size() >= 3 ? *s[0] : positions(ys.size()));
    const Range rx = rangeOf({&xs.back()}, false), ry = rangeOf({&ys}, false);
    x = {std::min(x.low, rx.low), std::max(x.high, rx.high)};
    y = {std::min(y.low, ry.low), std::max(y.high, ry.high)};
    if (s.size() >= 3) {
      for (double d : *s[2]) biggest = std::isfinite(d) ? std::max(biggest, std::fabs(d)) : biggest;
    }
  }
  x.widen();
  y.widen();
  frame(k, x, y);
  for (std::size_t s = 0; s < k.series.size(); ++s) {
    const std::vector<double>& ys = k.series[s].size() >= 3 ? *k.series[s][1] : *k.series[s][0];
    seriesColour(s);
    for (std::size_t i = 0; i < ys.size() && i < xs[s].size(); ++i) {
      double size = 1.0;
      if (k.series[s].size() >= 3 && biggest > 0.0) {
        size = std::sqrt(std::fabs((*k.series[s][2])[i]) / biggest);
      }
      const double rx = 0.08 * (x.high - x.low) * size, ry = 0.08 * (y.high - y.low) * size;
      std::vector<PLFLT> px, py;
      for (int j = 0; j < 32; ++j) {
        const double a = 2.0 * std::numbers::pi * j / 32.0;
        px.push_back(xs[s][i] + rx * std::cos(a));
        py.push_back(ys[i] + ry * std::sin(a));
      }
      plfill(static_cast<PLINT>(px.size()), px.data(), py.data());
    }
  }
  legends(k);
}

void nameAt(const Canvas& k, double x, double y, std::size_t label) {
  plptex(x, y, 1.0, 0.0, -0.2, plainText(k.label(label)).c_str());
}

// One NETARC series: arcs from (X1, Y1) to (X2, Y2), labelled at both ends;
// returns the labels used.
std::size_t drawArcs(const Canvas& k, const Series& v, std::size_t labelAt) {
  const std::size_t n = std::min({v[0]->size(), v[1]->size(), v[2]->size(), v[3]->size()});
  for (std::size_t i = 0; i < n; ++i) pljoin((*v[0])[i], (*v[1])[i], (*v[2])[i], (*v[3])[i]);
  plpoin(static_cast<PLINT>(n), v[0]->data(), v[1]->data(), kSymbol);
  plpoin(static_cast<PLINT>(n), v[2]->data(), v[3]->data(), kSymbol);
  inkColour();
  for (std::size_t i = 0; i < n; ++i) {
    nameAt(k, (*v[0])[i], (*v[1])[i], labelAt + i);
    nameAt(k, (*v[2])[i], (*v[3])[i], labelAt + n + i);
  }
  return 2 * n;
}

// One NETNODE series: nodes at (X, Y), labelled, and arcs between the nodes
// numbered I and J; returns the labels used.
std::size_t drawNodes(const Canvas& k, const Series& v, std::size_t labelAt) {
  const std::size_t nodes = std::min(v[0]->size(), v[1]->size());
  const std::size_t links = std::min(v[2]->size(), v[3]->size());
  for (std::size_t j = 0; j < links; ++j) {
    const double a = (*v[2])[j], b = (*v[3])[j];
    if (!(a >= 1 && b >= 1 && a <= static_cast<double>(nodes) &&
          b <= static_cast<double>(nodes))) {
      continue;
    }
    const auto p = static_cast<std::size_t>(a) - 1, q = static_cast<std::size_t>(b) - 1;
    pljoin((*v[0])[p], (*v[1])[p], (*v[0])[q], (*v[1])[q]);
  }
  plpoin(static_cast<PLINT>(nodes), v[0]->data(), v[1]->data(), kSymbol);
  inkColour();
  for (std::size_t i = 0; i < nodes; ++i) nameAt(k, (*v[0])[i], (*v[1])[i], labelAt + i);
  return nodes;
}

void drawNetwork(const Canvas& k, bool arcs) {
  Range x{HUGE_VAL, -HUGE_VAL}, y{HUGE_VAL, -HUGE_VAL};
  for (const Series& s : k.series) {
    const Range rx = arcs ? rangeOf({s[0], s[2]}, false) : rangeOf({s[0]}, false);
    const Range ry = arcs ? rangeOf({s[1], s[3]}, false) : rangeOf({s[1]}, false);
    x = {std::min(x.low, rx.low), std::max(x.high, rx.high)};
    y = {std::min(y.low, ry.low), std::max(y.high, ry.high)};
  }
  frame(k, x, y);
  std::size_t labelAt = 0;
  for (std::size_t s = 0; s < k.series.size(); ++s) {
    seriesColour(s);
    labelAt += arcs ? drawArcs(k, k.series[s], labelAt) : drawNodes(k, k.series[s], labelAt);
  }
  legends(k);
}

// A grid from Z alone (laid out as rows of equal length) or from X, Y and Z
// (the distinct X and Y values; cells without a point take the smallest Z).
struct Grid {
  std::vector<double> x, y;
  std::vector<std::vector<double>> z;  // z[i][j] at x[i], y[j]
};

Grid gridOf(const Series& s) {
  Grid g;
  if (s.size() >= 3) {
    const std::set<double> xs(s[0]->begin(), s[0]->end()), ys(s[1]->begin(), s[1]->end());
    g.x.assign(xs.begin(), xs.end());
    g.y.assign(ys.begin(), ys.end());
    const Range r = rangeOf({s[2]}, false);
    g.z.assign(g.x.size(), std::vector<double>(g.y.size(), r.low));
    for (std::size_t p = 0; p < s[2]->size() && p < s[0]->size() && p < s[1]->size(); ++p) {
      const auto i = std::lower_bound(g.x.begin(), g.x.end(), (*s[0])[p]) - g.x.begin();
      const auto j = std::lower_bound(g.y.begin(), g.y.end(), (*s[1])[p]) - g.y.begin();
      g.z[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = (*s[2])[p];
    }
  } else {
    const std::vector<double>& v = *s[0];
    std::size_t rows = static_cast<std::size_t>(std::sqrt(static_cast<double>(v.size())));
    while (rows > 1 && v.size() % rows != 0) --rows;
    const std::size_t cols = rows == 0 ? 0 : v.size() / rows;
    g.x = positions(cols);
    g.y = positions(rows);
    g.z.assign(cols, std::vector<double>(rows, 0.0));
    for (std::size_t p = 0; p < v.size(); ++p) g.z[p % cols][p / cols] = v[p];
  }
  // A single row or column is stretched into two so that it has an area.
  if (g.x.size() == 1) {
    g.x.push_back(g.x[0] + 1.0);
    g.z.push_back(g.z[0]);
  }
  if (g.y.size() == 1) {
    g.y.push_back(g.y[0] + 1.0);
    for (auto& column : g.z) column.push_back(column[0]);
  }
  return g;
}

std::vector<double> levels(const Grid& g, int n) {
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (const auto& column : g.z) {
    for (double d : column) {
      low = std::min(low, d);
      high = std::max(high, d);
    }
  }
  if (!(high > low)) high = low + 1.0;
  std::vector<double> l(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) l[static_cast<std::size_t>(i)] = low + (high - low) * i / (n - 1);
  return l;
}

void drawGrid(const Canvas& k, bool surface) {
  if (k.series.empty() || k.series[0].empty() || k.series[0][0]->empty()) {
    frame(k, Range{}, Range{});
    return;
  }
  const Grid g = gridOf(k.series[0]);
  std::vector<const PLFLT*> rows;
  for (const auto& column : g.z) rows.push_back(column.data());
  const auto nx = static_cast<PLINT>(g.x.size()), ny = static_cast<PLINT>(g.y.size());
  std::vector<double> clevel = levels(g, 12);
  if (surface) {
    plvpor(0.0, 1.0, 0.0, 0.9);
    plwind(-1.0, 1.0, -0.9, 1.1);
    inkColour();
    plmtex("t", 1.0, 0.5, 0.5, plainText(k.c.title).c_str());
    plw3d(1.0, 1.0, 1.0, g.x.front(), g.x.back(), g.y.front(), g.y.back(), clevel.front(),
          clevel.back(), 30.0, 40.0);
    plbox3("bnstu", plainText(k.c.xTitle).c_str(), 0.0, 0, "bnstu",
           plainText(k.c.yTitle).c_str(), 0.0, 0, "bcdmnstuv", plainText(k.c.zTitle).c_str(),
           0.0, 0);
    plsurf3d(g.x.data(), g.y.data(), rows.data(), nx, ny, MAG_COLOR | FACETED, nullptr, 0);
  } else {
    frame(k, Range{g.x.front(), g.x.back()}, Range{g.y.front(), g.y.back()});
    plshades(rows.data(), nx, ny, nullptr, g.x.front(), g.x.back(), g.y.front(), g.y.back(),
             clevel.data(), static_cast<PLINT>(clevel.size()), 1.0, 1, 0.5, plfill, 1, nullptr,
             nullptr);
    inkColour();
    plbox("bcnst", 0.0, 0, "bcnstv", 0.0, 0);
  }
  legends(k);
}

void drawKind(const Canvas& k) {
  const std::string& kind = k.c.kind;
  if (kind == "BAR") drawBars(k);
  else if (kind == "LINE") drawLines(k, true, true);
  else if (kind == "CURVE") drawLines(k, true, false);
  else if (kind == "SCATTER") drawLines(k, false, true);
  else if (kind == "HISTO") drawHistogram(k);
  else if (kind == "PIE") drawPie(k);
  else if (kind == "RADAR") drawRadar(k);
  else if (kind == "BUBBLE") drawBubbles(k);
  else if (kind == "NETARC") drawNetwork(k, true);
  else if (kind == "NETNODE") drawNetwork(k, false);
  else if (kind == "CONTOUR") drawGrid(k, false);
  else drawGrid(k, true);
}

// Every kind needs its vectors: a series of a kind that needs more than it has
// is not drawn.
bool complete(const ChartData& c, const Series& s) {
  if (s.empty()) return false;
  const std::string& kind = c.kind;
  if (kind == "NETARC" || kind == "NETNODE") return s.size() >= 4;
  return true;
}

}  // namespace

namespace {

// A temporary file of the system's temporary folder for PLplot to write into; its
// name is empty when none can be made.
std::string temporaryFile() {
  const char* dir = std::getenv("TMPDIR");
  std::string name = std::string(dir && *dir ? dir : "/tmp") + "/zolma-chart-XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return {};
  close(fd);
  return name;
}

// Copies the drawn chart into the file given, every write and the close checked.
bool copyInto(const std::string& from, const std::string& to) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return false;
  std::FILE* out = std::fopen(to.c_str(), "wb");
  bool ok = out != nullptr;
  std::array<char, 65536> buffer{};
  while (ok) {
    const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
    if (n > 0 && std::fwrite(buffer.data(), 1, n, out) != n) ok = false;
    if (n < buffer.size()) break;
  }
  ok = ok && !std::ferror(in);
  std::fclose(in);
  if (out && std::fclose(out) != 0) ok = false;
  return ok;
}

// PLplot does not tell of a failed write (a full disk, a file size limit): a drawing
// that reached its file whole ends with the closing tag of the SVG document.
bool wholeSvg(const std::string& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  constexpr long kTail = 16;
  std::array<char, kTail + 1> tail{};
  std::size_t n = 0;
  if (std::fseek(f, -kTail, SEEK_END) == 0) n = std::fread(tail.data(), 1, kTail, f);
  std::fclose(f);
  return std::string_view(tail.data(), n).find("</svg>") != std::string_view::npos;
}

// Ends the stream that PLplot gave up on, so that the next chart starts afresh; a
// second failure there is left alone.
void endAfterEscape() {
  std::jmp_buf escape;
  gEscape = &escape;
  if (setjmp(escape) == 0) plend();
  gEscape = nullptr;
  plsexit(nullptr);
}

// Whether PLplot has its SVG driver. PLplot builds its table of drivers through a
// temporary file, which a full disk or a file size limit cuts; a device missing from
// the table makes plinit ask for another on standard input, which holds the session's
// commands.
bool svgDriverFound() {
  std::array<const char*, 128> menus{}, names{};
  const char** menu = menus.data();
  const char** name = names.data();
  int count = static_cast<int>(names.size());
  plgDevs(&menu, &name, &count);
  for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i) {
    if (names[static_cast<std::size_t>(i)] &&
        std::string_view(names[static_cast<std::size_t>(i)]) == "svg") {
      return true;
    }
  }
  return false;
}

// Draws with PLplot into the file; false when PLplot gave up through its exit
// handler (the stream is then ended and the chart not drawn) or has no SVG driver.
bool plotGuarded(const Canvas& k, const std::string& file) {
  std::jmp_buf escape;
  gEscape = &escape;
  if (setjmp(escape) != 0) {
    endAfterEscape();
    return false;
  }
  plsexit(escapeFromExit);
  plsabort(silentAbort);
  if (!svgDriverFound()) {
    gEscape = nullptr;
    plsexit(nullptr);
    return false;
  }
  plsdev("svg");
  plsfnam(file.c_str());
  plsetopt("geometry", "800x600");
  std::array<PLINT, kPalette.size()> r{}, g{}, b{};
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    r[i] = kPalette[i][0];
    g[i] = kPalette[i][1];
    b[i] = kPalette[i][2];
  }
  plscmap0(r.data(), g.data(), b.data(), static_cast<PLINT>(kPalette.size()));
  // Shading from dark blue through teal to yellow.
  std::array<PLFLT, 3> at = {0.0, 0.5, 1.0}, red = {0.27, 0.13, 0.99}, green = {0.0, 0.57, 0.91},
                       blue = {0.33, 0.55, 0.14};
  plscmap1l(1, 3, at.data(), red.data(), green.data(), blue.data(), nullptr);
  plinit();
  pladv(0);
  plschr(0.0, 0.8);
  if (k.series.empty()) {
    frame(k, Range{}, Range{});
  } else {
    drawKind(k);
  }
  plend();
  gEscape = nullptr;
  plsexit(nullptr);
  return true;
}

}  // namespace

bool drawChart(const ChartData& given, const std::string& file) {
  // Values that are not finite numbers are drawn at 0.
  ChartData chart = given;
  for (std::vector<double>& object : chart.objects) {
    for (double& v : object) v = std::isfinite(v) ? v : 0.0;
  }
  Canvas k{chart, {}};
  for (std::size_t s = 0; s + 1 < chart.starts.size(); ++s) {
    Series series;
    for (std::int32_t o = chart.starts[s]; o < chart.starts[s + 1]; ++o) {
      if (o >= 0 && static_cast<std::size_t>(o) < chart.objects.size()) {
        series.push_back(&chart.objects[static_cast<std::size_t>(o)]);
      }
    }
    if (complete(chart, series)) k.series.push_back(series);
  }
  // PLplot writes into a temporary file, which is then copied into the file given
  // with every write checked: PLplot's driver does not check its own writes, so the
  // temporary file is copied only when it holds the whole document.
  const std::string scratch = temporaryFile();
  if (scratch.empty()) return false;
  const bool drawn = plotGuarded(k, scratch) && wholeSvg(scratch) && copyInto(scratch, file);
  std::remove(scratch.c_str());
  return drawn;
}

}  // namespace zolma
