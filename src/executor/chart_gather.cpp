// chart2_: the chart functions @CHARTBAR .. @CHARTSURFACE. It reads titles and
// legends from the operands, gathers the values of the data attributes series
// by series, names the labels, and loads all of it into the chart back end.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/dispnames.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "core/setalloc.h"
#include "executor/chart_operands.h"
#include "executor/charts.h"
#include "executor/fnx_numeric.h"
#include "executor/ops_types.h"
#include "core/charts.h"

namespace zolma {

namespace {

// Turns the operands of one chart function into flat vectors and passes them to the chart back
// end. chart2_ builds a Gathering, the state the steps share, and gather runs them in order:
// create the chart, read the titles, set the type, collect the series with one of three routines
// chosen by kind, then load and show. The cursor k is the last operand used, and a call succeeds
// only if it ends at n. A nonzero code from a step ends the work, and chart2_ deletes the chart
// after success and failure alike.
constexpr std::int32_t kOk = 0, kBadOperand = 1, kBackEnd = 2, kUnreadable = 3;
// Bounds one member name, and also the running length of the legends: a legend text that would
// bring them to 800 is refused, an attribute name is left out.
constexpr std::size_t kLineMax = 800;
constexpr std::size_t kMaxLabelSlots = 32;

// The order is fixed twice: an enumerator's value is the opcode minus kOpChartBar, and it also
// indexes kKindNames. SURFACE, for example, is 267 - 256 = 11.
enum class Kind { kBar, kBubble, kContour, kCurve, kHisto, kLine, kNetArc, kNetNode, kPie,
                  kRadar, kScatter, kSurface };

constexpr std::array<std::string_view, 12> kKindNames = {
    "BAR", "BUBBLE", "CONTOUR", "CURVE", "HISTO", "LINE", "NETARC", "NETNODE", "PIE",
    "RADAR", "SCATTER", "SURFACE"};

// A label slot: the members of a set (set > 0), or `empty` empty labels.
struct LabelSlot {
  std::int32_t set = 0;
  std::int32_t empty = 0;
};

// values and objects run in parallel; starts holds, for each series, the number of objects
// gathered before it, plus one closing entry. A CURVE with one series of two attributes over 3
// members and another of one attribute over 2 members has objects 1 1 1 2 2 2 3 3 and starts 0, 2,
// 3.
struct Gathering {
  Gathering(Workspace& w, EnvState& e, Kind k, ChartOperands ops) : ws(w), st(e), kind(k), o(ops) {}
  Workspace& ws;
  EnvState& st;
  Kind kind;
  ChartOperands o;
  ChartHandle h = 0;
  std::int32_t k = 0;  // operands used so far
  bool titled = false;
  // Set by head for axis titles that were left out; defaultAxisTitles puts X and Y in their place
  // for the kinds that call it.
  bool xOmitted = false, yOmitted = false;
  std::vector<double> values;
  std::vector<std::int32_t> objects;  // object number of each value
  std::int32_t objectCount = 0;
  std::vector<std::int32_t> starts;
  std::string legends;
  bool legendFromNames = false;
  std::vector<LabelSlot> slots;
};

// Tests the bound before the type, so callers may look ahead past the last operand.
bool isAttribute(const Gathering& g, std::int32_t k) {
  return k <= g.o.n && g.o.type(k) == kTypeAttribute;
}

std::int32_t setOf(const Gathering& g, std::int32_t attribute) {
  return intAt(g.ws, g.st, g.st.model.sets.idownr, attribute);
}

std::int32_t membersOf(const Gathering& g, std::int32_t set) {
  return intAt(g.ws, g.st, g.st.model.sets.ihsmnmems, set);
}

// Appends every value of the attribute as the next object; its name joins a
// legend built from names.
std::int32_t gatherAttribute(Gathering& g, std::int32_t attribute, bool last) {
  const std::int32_t s = setOf(g, attribute);
  if (s < 1) return kUnreadable;
  // A set not yet allocated is allocated on demand, before its members are counted and their
  // values read.
  if (intAt(g.ws, g.st, g.st.model.sets.setAllocated, s) <= 0) {
    int status = 0;
    allocset_(g.ws, g.st, s, status);
    if (status != 0) return kUnreadable;
  }
  // Raised even when the set has no members, so starts still counts the attribute.
  ++g.objectCount;
  const BlockRef value(g.ws, g.st, g.st.model.vars.value, 6);
  const std::int32_t members = membersOf(g, s);
  for (std::int32_t m = 1; m <= members; ++m) {
    g.values.push_back(value.getDouble(attributeVariable(g.ws, g.st, attribute, m)));
    g.objects.push_back(g.objectCount);
  }
  if (g.legendFromNames) {
    const std::string_view name = storedName(g.ws, g.st, g.st.model.kaname, attribute);
    // A name that doesn't fit is dropped but its separator stays, so the series still ends in one
    // NUL. Attributes A and B of one series give "A,B" and a NUL.
    if (g.legends.size() + name.size() < kLineMax) g.legends += name;
    g.legends += last ? '\0' : ',';
  }
  return kOk;
}

// The legend operand of a titled series: a text, or omitted for names.
std::int32_t legendOperand(Gathering& g) {
  // Without titles there is no legend operand to use up, so k stays where it is and the attribute
  // names serve.
  g.legendFromNames = !g.titled;
  if (!g.titled) return kOk;
  if (++g.k > g.o.n) return kBadOperand;
  if (g.o.type(g.k) == kTypeDefaultArg) {
    g.legendFromNames = true;
    return kOk;
  }
  if (g.o.type(g.k) != kTypeText) return kBadOperand;
  const std::string text = g.o.text(g.ws, g.st, g.k);
  if (g.legends.size() + text.size() >= kLineMax) return kBadOperand;
  g.legends += text;
  g.legends += '\0';
  return kOk;
}

// An omitted operand takes numbin from the parameters. Types that carry no plain number are
// refused; other values go through limitBins, which cuts 12.7 to 12 and turns -3 into 0.
std::int32_t binsOperand(Gathering& g) {
  if (++g.k > g.o.n) return kBadOperand;
  const std::int32_t t = g.o.type(g.k);
  std::int32_t bins = g.st.params.numbin;
  if (t == kTypeText || t == kTypePending || t == kTypeRowRef || t == kTypeUnfixed ||
      t == kTypeRowFamily || t == kTypeSubmodel) {
    return kBadOperand;
  }
  if (t != kTypeDefaultArg) bins = limitBins(g.o.value(g.k));
  chart2histobins_(g.h, bins);
  return kOk;
}

// The attribute count a series of the kind may have.
bool seriesWidthFits(Kind kind, std::int32_t m) {
  switch (kind) {
    case Kind::kCurve:
    case Kind::kScatter: return m == 1 || m == 2;
    // labelSlot reads the operands after the first without a bound check and relies on this exact
    // width.
    case Kind::kNetArc:
    case Kind::kNetNode: return m == 4;
    default: return m == 1;
  }
}

// Clearing the flags makes later calls do nothing, so seriesKinds can call this after each
// attribute. A title that was given has no flag and is kept.
bool defaultAxisTitles(Gathering& g) {
  if (g.xOmitted && !chart2xaxistitle_(g.h, "X")) return false;
  if (g.yOmitted && !chart2yaxistitle_(g.h, "Y")) return false;
  g.xOmitted = g.yOmitted = false;
  return true;
}

std::int32_t labelSlot(Gathering& g, std::int32_t first) {
  const std::int32_t s = setOf(g, g.o.ref(first));
  switch (g.kind) {
    case Kind::kBar: case Kind::kLine: case Kind::kPie: case Kind::kRadar:
      // Replaces the slot instead of adding one: with several series, the set of the last one
      // names the labels.
      g.slots.assign(1, {s, 0});
      return kOk;
    case Kind::kNetArc: {
      // Arc labels are later split at the comma, so they need a two-dimensional set that all four
      // attributes share. Otherwise the slot holds two empty labels per member, 10 for a set of 5.
      bool same = getsetdim_(g.ws, g.st, s) == 2;
      for (std::int32_t j = 1; j < 4; ++j) same = same && setOf(g, g.o.ref(first + j)) == s;
      g.slots.push_back(same ? LabelSlot{s, 0} : LabelSlot{0, 2 * membersOf(g, s)});
      break;
    }
    case Kind::kNetNode: {
      const bool same = setOf(g, g.o.ref(first + 1)) == s;
      g.slots.push_back(same ? LabelSlot{s, 0} : LabelSlot{0, membersOf(g, s)});
      break;
    }
    default: return kOk;
  }
  // The network kinds add a slot per series, so a 33rd series is refused here.
  return g.slots.size() > kMaxLabelSlots ? kBadOperand : kOk;
}

// BAR, CURVE, HISTO, LINE, NETARC, NETNODE, PIE, RADAR and SCATTER.
std::int32_t seriesKinds(Gathering& g) {
  // PIE takes title, legend and attribute, HISTO title, x title, y title, legend, bins and
  // attribute; without titles both take the attribute alone.
  if (g.kind == Kind::kPie && g.o.n != (g.titled ? 3 : 1)) return kBadOperand;
  if (g.kind == Kind::kHisto && g.o.n != (g.titled ? 6 : 1)) return kBadOperand;
  // Each pass takes one series and moves k by at least one, as an empty run of attributes is
  // refused. For CURVE with title, x, y, legend, A, B, legend, C, the first pass moves k from 3 to
  // 6 and the second to 8. Without titles all the attributes form one run, hence a single series.
  while (g.k < g.o.n) {
    g.starts.push_back(g.objectCount);
    if (const std::int32_t e = legendOperand(g); e != kOk) return e;
    if (g.kind == Kind::kHisto && g.titled) {
      if (const std::int32_t e = binsOperand(g); e != kOk) return e;
    }
    std::int32_t m = 0;
    while (isAttribute(g, g.k + m + 1)) ++m;
    if (m == 0 || !seriesWidthFits(g.kind, m)) return kBadOperand;
    // Kept because k has moved past the attributes by the time labelSlot needs the first one.
    const std::int32_t first = g.k + 1;
    for (std::int32_t j = 0; j < m; ++j) {
      if (const std::int32_t e = gatherAttribute(g, g.o.ref(first + j), j == m - 1); e != kOk) {
        return e;
      }
      const bool xy = g.kind == Kind::kCurve || g.kind == Kind::kNetArc ||
                      g.kind == Kind::kNetNode || g.kind == Kind::kScatter;
      if (xy && !defaultAxisTitles(g)) return kBackEnd;
    }
    g.k += m;
    if (const std::int32_t e = labelSlot(g, first); e != kOk) return e;
  }
  return kOk;
}

// Without titles the attributes are taken in threes, so six make two series. With titles a legend
// is followed by three attributes or by one; two fail, because the first is taken alone and the
// second then stands where a legend must be.
std::int32_t bubbleKind(Gathering& g) {
  while (g.k < g.o.n) {
    g.starts.push_back(g.objectCount);
    if (const std::int32_t e = legendOperand(g); e != kOk) return e;
    const std::int32_t left = g.o.n - g.k;
    std::int32_t m = 1;
    if (!g.titled) {
      if (left < 3) return kBadOperand;
      m = 3;
    } else if (left >= 3 && isAttribute(g, g.k + 1) && isAttribute(g, g.k + 2) &&
               isAttribute(g, g.k + 3)) {
      m = 3;
    }
    for (std::int32_t j = 1; j <= m; ++j) {
      if (!isAttribute(g, g.k + j)) return kBadOperand;
      if (const std::int32_t e = gatherAttribute(g, g.o.ref(g.k + j), j == m); e != kOk) return e;
    }
    g.k += m;
  }
  return defaultAxisTitles(g) ? kOk : kBackEnd;
}

std::int32_t gridKinds(Gathering& g) {
  // Only SURFACE has a z title operand, the fourth, so its legend is the fifth while that of
  // CONTOUR is the fourth.
  if (g.titled && g.kind == Kind::kSurface) {
    if (++g.k > g.o.n) return kBadOperand;
    const std::int32_t t = g.o.type(g.k);
    if (t != kTypeText && t != kTypeDefaultArg) return kBadOperand;
    if (!chart2zaxistitle_(g.h, t == kTypeText ? g.o.text(g.ws, g.st, g.k) : std::string())) {
      return kBackEnd;
    }
  }
  // There is one series only, so whatever follows the legend must be its attributes.
  g.starts.push_back(0);
  if (const std::int32_t e = legendOperand(g); e != kOk) return e;
  const std::int32_t m = g.o.n - g.k;
  if (m != 1 && m != 3) return kBadOperand;
  for (std::int32_t j = 1; j <= m; ++j) {
    // The type is tested first, so setOf is not handed the reference of some other operand. The
    // whole list is checked before any value is gathered.
    if (!isAttribute(g, g.k + j) || setOf(g, g.o.ref(g.k + j)) != setOf(g, g.o.ref(g.k + 1))) {
      return kBadOperand;
    }
  }
  for (std::int32_t j = 1; j <= m; ++j) {
    if (const std::int32_t e = gatherAttribute(g, g.o.ref(g.k + j), j == m); e != kOk) return e;
  }
  // With three attributes their names become the axis titles, even where the operands gave titles.
  if (m == 3) {
    const auto name = [&](std::int32_t j) {
      return storedName(g.ws, g.st, g.st.model.kaname, g.o.ref(g.k + j));
    };
    if (!chart2xaxistitle_(g.h, name(1)) || !chart2yaxistitle_(g.h, name(2)) ||
        !chart2zaxistitle_(g.h, name(3))) {
      return kBackEnd;
    }
  }
  g.k += m;
  return kOk;
}

// The title operands: none before a leading attribute, else title, and for all
// kinds but PIE and RADAR the x and y titles.
std::int32_t head(Gathering& g) {
  // gather has already refused n = 0, so operand 1 exists. A leading attribute leaves k at 0, and
  // the series then begin at operand 1.
  if (g.o.type(1) == kTypeAttribute) {
    if (!chart2xaxistitle_(g.h, "") || !chart2yaxistitle_(g.h, "") ||
        !chart2zaxistitle_(g.h, "")) {
      return kBackEnd;
    }
    g.xOmitted = g.yOmitted = true;
    return kOk;
  }
  g.titled = true;
  if (g.o.type(1) == kTypeText) {
    if (!chart2title_(g.h, g.o.title(g.ws, g.st, 1))) return kBackEnd;
  } else if (g.o.type(1) != kTypeDefaultArg) {
    return kBadOperand;
  }
  g.k = 1;
  if (g.kind == Kind::kPie || g.kind == Kind::kRadar) return kOk;
  // type() checks no bound, so operands 2 and 3 must be known to exist before the loop reads them.
  if (g.o.n < 3) return kBadOperand;
  for (std::int32_t k : {2, 3}) {
    const std::int32_t t = g.o.type(k);
    if (t != kTypeText && t != kTypeDefaultArg) return kBadOperand;
    (k == 2 ? g.xOmitted : g.yOmitted) = t == kTypeDefaultArg;
    if (t == kTypeDefaultArg && k == 2) continue;
    const std::string text = t == kTypeText ? g.o.text(g.ws, g.st, k) : std::string();
    if (!(k == 2 ? chart2xaxistitle_(g.h, text) : chart2yaxistitle_(g.h, text))) return kBackEnd;
  }
  g.k = 3;
  return kOk;
}

// The label texts of the slots, each NUL-ended, and their count.
void labelTexts(Gathering& g, std::string& text, std::int32_t& count) {
  for (const LabelSlot& slot : g.slots) {
    if (slot.set == 0) {
      text.append(static_cast<std::size_t>(slot.empty), '\0');
      continue;
    }
    const std::int32_t members = membersOf(g, slot.set);
    std::vector<std::string> names;
    for (std::int32_t m = 1; m <= members; ++m) {
      std::array<char, kLineMax> buffer{};
      // Holds the buffer size before the call and is used as the name's length after it; a
      // negative length counts as an empty name.
      std::int32_t length = static_cast<std::int32_t>(buffer.size());
      getsetmembername_(g.ws, g.st, slot.set, m, length, buffer);
      std::string name(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
      // Leaves the comma that NETARC splits on: "(A, B)" becomes "A,B".
      std::erase_if(name, [](char c) { return c == ' ' || c == '(' || c == ')'; });
      names.push_back(name);
    }
    // Members "A,B" and "C,D" give the texts A, C, B, D, which is why the count grows by two per
    // member.
    if (g.kind == Kind::kNetArc) {
      // Every member's part before the comma, then every part after it.
      for (int part = 0; part < 2; ++part) {
        for (const std::string& name : names) {
          // A name without a comma goes whole into the first part and leaves its second part
          // empty.
          const std::size_t comma = name.find(',');
          const bool hasComma = comma != std::string::npos;
          text += part == 0 ? name.substr(0, comma) : (hasComma ? name.substr(comma + 1) : "");
          text += '\0';
        }
      }
      count += 2 * members;
    } else {
      for (const std::string& name : names) (text += name) += '\0';
      count += members;
    }
  }
}

// starts has one closing entry, so the number of series is its size less one. The calls stop at
// the first false answer, and the chart is shown only once all its data is in.
std::int32_t load(Gathering& g) {
  if (!chart2loaddata_(g.h, g.values) ||
      !chart2loadobjectdata_(g.h, g.objectCount, g.objects) ||
      !chart2loadgroupdata_(g.h, static_cast<std::int32_t>(g.starts.size()) - 1, g.starts) ||
      !chart2legends_(g.h, static_cast<std::int32_t>(g.starts.size()) - 1, g.legends)) {
    return kBackEnd;
  }
  if (!g.slots.empty()) {
    std::string text;
    std::int32_t count = 0;
    labelTexts(g, text, count);
    if (!chart2labels_(g.h, count, text)) return kBackEnd;
  }
  return chart2show_(g.st, g.h) ? kOk : kBackEnd;
}

std::int32_t gather(Gathering& g) {
  if (!chart2create_(g.st, g.h)) return kBackEnd;
  if (g.o.n == 0) return kBadOperand;
  if (const std::int32_t e = head(g); e != kOk) return e;
  if (!chart2type_(g.h, kKindNames[static_cast<std::size_t>(g.kind)])) return kBackEnd;
  std::int32_t e = kOk;
  switch (g.kind) {
    case Kind::kBubble: e = bubbleKind(g); break;
    case Kind::kContour:
    case Kind::kSurface: e = gridKinds(g); break;
    default: e = seriesKinds(g); break;
  }
  if (e != kOk) return e;
  if (g.k != g.o.n) return kBadOperand;
  // Closes the last series with the total number of objects; load counts on this entry.
  g.starts.push_back(g.objectCount);
  return load(g);
}

}  // namespace

void chart2_(Workspace& ws, EnvState& st, std::int32_t op, std::int32_t n, const double* values,
             const std::int32_t* refs, const std::int32_t* types, std::int32_t& error) {
  // op must lie in 256..267, since neither this cast nor the later name lookup checks the range.
  Gathering g(ws, st, static_cast<Kind>(op - kOpChartBar), {n, values, refs, types});
  error = gather(g);
  chart2delete_(g.h);  // a shown chart has already ended
}

}  // namespace zolma
