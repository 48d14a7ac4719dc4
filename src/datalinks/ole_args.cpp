// The argument builders of the @OLE links: the workbook (the active one when
// none is named) and one range per column, defaulted to the objects' names.
// A single range for several columns is split through the spreadsheet layer.
#include <algorithm>

#include "base/envstate.h"
#include "core/sets_access.h"
#include "datasources/link_args.h"
#include "datasources/link_texts.h"
#include "datasources/spreadsheet_layer.h"

namespace zolma {

namespace {

constexpr std::int32_t kCodeSet = 12, kCodeVector = 26, kClassDerived = 5;

bool given(const LinkTexts& texts, std::size_t k) { return k < texts.size() && !texts[k].empty(); }

struct Column {
  std::int32_t ref = 0;
  std::int32_t code = 0;
};

}  // namespace

bool getopenwbname_(EnvState& st, std::string& name) {
  if (xlxinit_(st.links.spreadsheet) == 0) return false;
  name = xlxgetnameofactiveworkbook_();
  return !name.empty();
}

void ssargs_(Workspace& ws, EnvState& st, std::int32_t, std::int32_t set, LinkTexts& texts,
             int& status) {
  const std::size_t n = static_cast<std::size_t>(std::max(1, setDimension(ws, st, set)));
  if (texts.empty()) {
    std::string workbook;
    if (!getopenwbname_(st, workbook)) {
      status = 6;
      return;
    }
    texts.push_back(workbook);
  }
  const std::size_t t = texts.size();
  if (t != 1 && t != 2 && t != n + 1) {
    status = 2;
    return;
  }
  const std::string name(storedName(ws, st, st.model.sets.ksname, set));
  LinkTexts out = {texts[0]};
  if (t == 2) {
    out.push_back(texts[1]);
  } else if (t == 1) {
    out.push_back(name);
  } else {
    for (std::size_t k = 1; k <= n; ++k) out.push_back(given(texts, k) ? texts[k] : name);
  }
  texts = std::move(out);
  status = 0;
}

void ssargs4_(Workspace& ws, EnvState& st, bool read, const std::vector<LinkObject>& objects,
              LinkTexts& texts, std::int32_t& columns, int& status) {
  // Columns: a spread derived set is one column as wide as its dimension.
  std::vector<Column> cols;
  std::size_t lastSpread = 0;
  for (std::size_t i = 0; i < objects.size();) {
    const LinkObject& o = objects[i];
    std::size_t width = 1;
    if (o.code == kCodeSet && o.setClass == kClassDerived) {
      width = static_cast<std::size_t>(std::max(1, setDimension(ws, st, o.set)));
      cols.push_back({o.set, o.code});
      lastSpread = cols.size();
    } else {
      cols.push_back({o.ref, o.code});
    }
    i += width;
  }
  columns = static_cast<std::int32_t>(cols.size());
  const std::size_t n = objects.size(), c = cols.size();
  if (texts.empty()) texts.emplace_back();
  if (texts[0].empty()) {
    std::string workbook;
    if (!getopenwbname_(st, workbook)) {
      status = 4;
      return;
    }
    texts[0] = workbook;
  }
  const std::size_t t = texts.size();
  if (t != 1 && t != 2 && t != c + 1 && t != n + 1) {
    status = 2;
    return;
  }
  if (t == 2 && c >= 2) {
    // One range for several columns: split through the spreadsheet layer.
    if (read && lastSpread > 1) {
      status = 2;
      return;
    }
    if (xlxinit_(st.links.spreadsheet) == 0) {
      status = 6;
      return;
    }
    if ((xlxopenfile_(st.links.spreadsheet, texts[0]) & 1) == 0) {
      putErrorText(st.err.t2, texts[0]);
      status = 7;
      return;
    }
    putErrorText(st.err.t1, texts[1]);
    status = 8;  // the layer names no ranges
    return;
  }
  const std::size_t m = t == n + 1 && t != c + 1 ? n : c;
  LinkTexts out = {texts[0]};
  for (std::size_t i = 1; i <= m; ++i) {
    if (given(texts, i)) {
      out.push_back(texts[i]);
      continue;
    }
    const Column col = i <= c ? cols[i - 1] : Column{objects[i - 1].ref, objects[i - 1].code};
    if (col.code == kCodeVector) {
      status = 5;
      return;
    }
    out.push_back(linkObjectName(ws, st, col.ref, col.code));
  }
  texts = std::move(out);
  status = 0;
}

}  // namespace zolma
