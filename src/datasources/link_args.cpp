// The argument builders of the @ODBC links and the spreading of derived sets
// over their index positions: default data source (the model's title), table
// (the set the objects belong to) and column names (the objects' names).
#include "datasources/link_args.h"

#include <algorithm>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"
#include "services/console.h"
#include "services/param_format.h"

namespace zolma {

namespace {

// Completes the texts of a database link: data source, table, then one name per column. The three
// builders share a scheme: accept fewer than 3 texts or exactly two more than the columns, build a
// fresh list that prefers given texts over defaults from the model, and replace the caller's list
// only on success. They differ in their columns: a set's index positions or the objects, one kind
// picked from a mixed list, or a mixed list with its sets spread out.
constexpr std::int32_t kCodeSet = 12, kCodeVector = 26, kClassDerived = 5;

std::int32_t parentOf(const Workspace& ws, const EnvState& st, std::int32_t s, std::int32_t k) {
  const SetTables& t = st.model.sets;
  // k counts from 1. If lxstub holds 5 for s and 7 for s + 1, positions 1 and 2 read ndxstb
  // entries 5 and 6. A primitive set has no entries of its own, so callers test setDimension
  // first.
  return intAt(ws, st, t.ndxstb, intAt(ws, st, t.lxstub, s) + k - 1);
}

std::string setName(const Workspace& ws, const EnvState& st, std::int32_t s) {
  // A number outside the set table, such as 0, gives an empty name instead of a lookup.
  if (s < 1 || s > st.model.setCount) return {};
  return std::string(storedName(ws, st, st.model.sets.ksname, s));
}

// An empty text counts as not given, so a caller can leave gaps for defaults to fill.
bool given(const LinkTexts& texts, std::size_t k) { return k < texts.size() && !texts[k].empty(); }

std::int32_t members(const Workspace& ws, const EnvState& st, std::int32_t s) {
  return s >= 1 && s <= st.model.setCount ? intAt(ws, st, st.model.sets.ihsmnmems, s) : 0;
}

std::int32_t ownerOf(const Workspace& ws, const EnvState& st, std::int32_t attribute) {
  return intAt(ws, st, st.model.sets.idownr, attribute);
}

// Text 1 of an input: the model's title when missing, else as given.
std::string dataSourceText(const Workspace& ws, const EnvState& st, const LinkTexts& texts) {
  // Unlike the other texts, an empty first text is passed on and does not fall back to the
  // default.
  return texts.empty() ? modelTitle(ws, st) : texts[0];
}

constexpr std::int32_t kTraceTexts = 4;

// At trace level 4: the texts a builder leaves.
void traceTexts(EnvState& st, std::string_view builder, const LinkTexts& texts) {
  if (st.core.traceLevel < kTraceTexts) return;
  const StreamUnit out = st.con.currentOutput;
  lprint_(st, out, " LEAVING " + std::string(builder) + ", NTXTLIT = " +
                       formatListInt(static_cast<long long>(texts.size())));
  for (const std::string& t : texts) lprint_(st, out, "    STRING( I)=" + t);
}

}  // namespace

std::int32_t setDimension(const Workspace& ws, const EnvState& st, std::int32_t s) {
  const SetTables& t = st.model.sets;
  // Start positions of neighbouring sets are subtracted, so an entry after the last set is needed
  // too. 0 marks a primitive set.
  return intAt(ws, st, t.lxstub, s + 1) - intAt(ws, st, t.lxstub, s);
}

std::string modelTitle(const Workspace& ws, const EnvState& st) {
  if (st.text.titleLength <= 0 || st.text.title < 1) return {};
  const char* base = reinterpret_cast<const char*>(blockBase(ws, st, st.text.title));
  std::string title(base, static_cast<std::size_t>(st.text.titleLength));
  const std::size_t a = title.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  // Two blanks, TRANS and two blanks give a = 2 and a last index of 6, hence 5 characters.
  return title.substr(a, title.find_last_not_of(' ') - a + 1);
}

std::string linkObjectName(const Workspace& ws, const EnvState& st, std::int32_t ref,
                           std::int32_t code) {
  const ModelTables& m = st.model;
  // The tests run upward, so each needs only its upper bound. Codes from 13 up have no store; of
  // these only 26 yields a name.
  const NameStore* store = code < 0     ? nullptr
                           : code <= 3  ? &m.scalarVariableNames
                           : code <= 7  ? &m.kaname
                           : code <= 11 ? &m.rowNames
                           : code == 12 ? &m.sets.ksname
                                        : nullptr;
  if (code == kCodeVector) return std::to_string(ref);
  return store == nullptr ? std::string() : std::string(storedName(ws, st, *store, ref));
}

void expandarglist_(const Workspace& ws, const EnvState& st, const std::vector<LinkObject>& in,
                    std::vector<LinkObject>& out, int& status) {
  // out is emptied before in is read, so the two must not be the same vector.
  out.clear();
  for (const LinkObject& o : in) {
    if (o.code != kCodeSet || o.setClass != kClassDerived) {
      out.push_back(o);
      continue;
    }
    // A derived set without index positions still yields one entry, which refers to itself.
    const std::int32_t d = std::max(1, setDimension(ws, st, o.ref));
    for (std::int32_t k = 1; k <= d; ++k) {
      const std::int32_t p = setDimension(ws, st, o.ref) > 0 ? parentOf(ws, st, o.ref, k) : o.ref;
      // Derived set 7 over sets 2 and 3 becomes two entries, for 2 and 3, each still carrying 7.
      out.push_back({p, kCodeSet, o.ref, kClassDerived});
    }
  }
  status = 0;
}

void odbcargs_(const Workspace& ws, EnvState& st, std::int32_t mode, std::int32_t set,
               const std::vector<LinkObject>& objects, LinkTexts& texts, int& status) {
  const bool members = mode == 1;
  const std::size_t n = members ? static_cast<std::size_t>(std::max(1, setDimension(ws, st, set)))
                                : objects.size();
  const std::size_t t = texts.size();
  // With 3 columns, 0, 1, 2 or 5 texts pass, while 3, 4 or 6 fail. Refusing an empty object list
  // here is what allows the reads of objects[0] below.
  if (!(t < 3 || t == n + 2) || (!members && objects.empty())) {
    status = 1;
    return;
  }
  LinkTexts out;
  out.push_back(dataSourceText(ws, st, texts));
  out.push_back(given(texts, 1) ? texts[1]
                : members       ? setName(ws, st, set)
                : objects[0].code >= 4 && objects[0].code <= 7
                    ? setName(ws, st, ownerOf(ws, st, objects[0].ref))
                    : std::string());
  // The first object picks the name store for all columns, so the objects need to be of one kind.
  const bool scalars = !members && objects[0].code < 4;
  for (std::size_t i = 1; i <= n; ++i) {
    if (given(texts, i + 1)) {
      out.push_back(texts[i + 1]);
    } else if (members) {
      const bool primitive = setDimension(ws, st, set) == 0;
      out.push_back(setName(ws, st, primitive ? set
                                              : parentOf(ws, st, set, static_cast<std::int32_t>(i))));
    } else {
      out.push_back(linkObjectName(ws, st, objects[i - 1].ref, scalars ? 0 : 4));
    }
  }
  // Replaced last, because the loop above still reads the given texts.
  texts = std::move(out);
  status = 0;
  traceTexts(st, "ODBCARGS", texts);
}

void odbcarg2_(const Workspace& ws, EnvState& st, std::int32_t set, std::int32_t mode,
               std::vector<LinkObject>& objects, LinkTexts& texts, int& status) {
  const std::size_t n = objects.size();
  const std::size_t t = texts.size();
  if (!(t < 3 || t == n + 2) || n == 0) {
    status = 1;
    return;
  }
  LinkTexts out = {dataSourceText(ws, st, texts),
                   given(texts, 1) ? texts[1] : setName(ws, st, set)};
  const bool scalars = objects[0].code < 4;
  const bool primitive = setDimension(ws, st, set) == 0;
  std::vector<LinkObject> kept;
  std::int32_t parent = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const bool isSet = objects[i].code == kCodeSet;
    // Mode 2 keeps only the sets, other modes only the rest.
    if ((mode == 2) != isSet) continue;
    kept.push_back(objects[i]);
    // i counts the objects as they came in, so a dropped object drops its text too. For a set, an
    // attribute and four texts, mode 1 keeps texts 0, 1 and 3.
    if (given(texts, i + 2)) {
      out.push_back(texts[i + 2]);
    } else if (mode == 2) {
      out.push_back(setName(ws, st, primitive ? set : parentOf(ws, st, set, ++parent)));
    } else {
      out.push_back(linkObjectName(ws, st, objects[i].ref, scalars ? 0 : 4));
    }
  }
  // Objects shrink together with the texts, so object i still matches text i + 2.
  objects = std::move(kept);
  texts = std::move(out);
  status = 0;
  traceTexts(st, "ODBCARGS", texts);
}

namespace {

// The default name of column j of an object and the object's length (0:
// unknown). Status 0, or 4 for a value given by position.
int defaultColumn(const Workspace& ws, const EnvState& st, const LinkObject& o, std::int32_t j,
                  std::string& name, std::int32_t& length) {
  length = 0;
  if (o.code == kCodeVector) return 4;
  if (o.code <= 3) {
    // A scalar has one value, so it conflicts with a column from a set of 5 members.
    length = 1;
  } else if (o.code <= 7) {
    length = std::max(members(ws, st, ownerOf(ws, st, o.ref)), 0);
  } else if (o.code == kCodeSet) {
    length = std::max(members(ws, st, o.ref), 0);
    const bool primitive = setDimension(ws, st, o.ref) == 0;
    name = setName(ws, st, primitive ? o.ref : parentOf(ws, st, o.ref, j));
    return 0;
  }
  // Row names arrive here with length 0, which keeps them out of the length comparison.
  name = linkObjectName(ws, st, o.ref, o.code);
  return 0;
}

// The table's set: the first set object's, or the owner of an attribute
// that comes before it.
std::int32_t tableSet(const Workspace& ws, const EnvState& st,
                      const std::vector<LinkObject>& objects) {
  for (const LinkObject& o : objects) {
    if (o.code >= 4 && o.code <= 7) return ownerOf(ws, st, o.ref);
    if (o.code == kCodeSet) return o.ref;
  }
  return 0;
}

}  // namespace

void odbcarg3_(const Workspace& ws, EnvState& st, std::int32_t, const std::vector<LinkObject>& objects,
               LinkTexts& texts, std::int32_t& textCount, int& status) {
  std::size_t columns = 0;
  for (const LinkObject& o : objects) {
    columns += o.code == kCodeSet ? static_cast<std::size_t>(std::max(1, setDimension(ws, st, o.ref)))
                                  : 1;
  }
  const std::size_t t = texts.size();
  // Set before the checks, so the caller gets the full count even on failure: a set with two index
  // positions and one attribute give 5.
  textCount = static_cast<std::int32_t>(columns + 2);
  status = 1;
  if (!(t < 3 || t == columns + 2)) return;
  LinkTexts out = {dataSourceText(ws, st, texts)};
  if (t < 1 && out[0].empty()) return;
  const std::int32_t s = tableSet(ws, st, objects);
  if (!given(texts, 1) && s == 0) return;
  out.push_back(given(texts, 1) ? texts[1] : setName(ws, st, s));
  // Runs on across the objects, since one set can use several texts.
  std::size_t k = 2;
  std::int32_t lastLength = 0;
  for (const LinkObject& o : objects) {
    const std::int32_t width = o.code == kCodeSet ? std::max(1, setDimension(ws, st, o.ref)) : 1;
    for (std::int32_t j = 1; j <= width; ++j, ++k) {
      // A given name also skips the length check; only columns named by default are compared.
      if (given(texts, k)) {
        out.push_back(texts[k]);
        continue;
      }
      std::string name;
      std::int32_t length = 0;
      if ((status = defaultColumn(ws, st, o, j, name, length)) != 0) return;
      // An unknown length of 0 neither fails nor replaces the remembered one.
      if (length > 0 && lastLength > 0 && length != lastLength) {
        status = 3;
        return;
      }
      if (length > 0) lastLength = length;
      out.push_back(name);
    }
  }
  texts = std::move(out);
  status = 0;
  traceTexts(st, "ODBCARG3", texts);
}

}  // namespace zolma
