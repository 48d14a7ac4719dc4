// A compiler session that compiles SETS sections into empty set tables and
// describes the resulting sets (names, dimensions, densities, members and
// attributes) in one line each.
#pragma once

#include <string>
#include <vector>

#include "compiler/stmt.h"
#include "compiler_fixture.h"
#include "core/names.h"
#include "core/sets.h"
#include "core/sets_access.h"

namespace zolma {

class SetsSectionFixture : public CompilerFixture {
 protected:
  // Compiles the lines plus "END"; returns the first compile error, 0 when all compiled.
  int compile(const std::vector<std::string>& lines) {
    std::vector<std::string> text = lines;
    text.push_back("END");
    model(text);
    std::int32_t state = kStartState;
    for (int calls = 0; calls < 100; ++calls) {
      std::int32_t exec = 0, proc = 0, sub = 0, outline = 0, safe = 0, error = 0;
      cmpexpzlm_(ws_, *st_, state, argument_, exec, proc, sub, outline, safe, error);
      if (error != 0) return error;
      if (state == kEndState) return 0;
    }
    return -1;
  }

  std::string messageText() const {
    const auto& t = st_->err.t1;
    return std::string(t.data(), static_cast<std::size_t>(nameLength({t.data(), t.size()})));
  }

  std::int32_t at(BlockHandle h, std::int32_t i) const { return intAt(ws_, *st_, h, i); }

  // Set s as NAME/dimension/density/count{members}:attributes.
  std::string describe(std::int32_t s) const {
    const SetTables& t = st_->model.sets;
    std::string out = std::string(storedName(ws_, *st_, t.ksname, s)) + "/" +
                      std::to_string(numberofdindices_(ws_, *st_, s)) + "/" +
                      std::to_string(at(t.itsdns, s)) + "/" + std::to_string(at(t.ihsmnmems, s)) +
                      "{";
    for (std::int32_t m = 1; m <= at(t.ihsmnmems, s); ++m) out += (m > 1 ? "," : "") + member(s, m);
    out += "}:";
    for (std::int32_t a = at(t.lastub, s); a < at(t.lastub, s + 1); ++a) {
      out += (a > at(t.lastub, s) ? "," : "") +
             std::string(storedName(ws_, *st_, st_->model.kaname, a));
      if (at(t.idownr, a) != s) out += "?owner";
    }
    return out;
  }

  // Every set, separated by "; ".
  std::string describeAll() const {
    std::string out;
    for (std::int32_t s = 1; s <= st_->model.setCount; ++s) {
      out += (s > 1 ? "; " : "") + describe(s);
    }
    return out;
  }

 private:
  // Member m: its name, or for a derived set its components' names as (A,B).
  std::string member(std::int32_t s, std::int32_t m) const {
    const SetTables& t = st_->model.sets;
    if (isprim_(ws_, *st_, s) == kTrue) {
      return std::string(storedName(ws_, *st_, st_->model.kpname, at(t.inxntr, s) + m - 1));
    }
    std::int32_t tuple[kMaxSetDimension], d = 0;
    getderivedsetelement_(ws_, *st_, s, m, d, tuple);
    std::string out = "(";
    for (std::int32_t k = 0; k < d; ++k) {
      const std::int32_t p = at(t.ndxstb, at(t.lxstub, s) + k);
      out += (k > 0 ? "," : "") +
             std::string(storedName(ws_, *st_, st_->model.kpname, at(t.inxntr, p) + tuple[k] - 1));
    }
    return out + ")";
  }

 public:
  std::int32_t argument_ = 0;
};

}  // namespace zolma
