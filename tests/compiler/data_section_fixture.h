// A compiler session for DATA and INIT sections that shows the values and
// statuses stored in scalar variables and attributes.
#pragma once

#include <cstdio>
#include <string>

#include "base/element.h"
#include "core/names.h"
#include "sets_section_fixture.h"

namespace zolma {

class DataSectionFixture : public SetsSectionFixture {
 protected:
  // The variable's value and status as value/status ("?" for run-time input's infinity).
  std::string variable(std::int32_t v) const {
    const VariableArrays& vars = st_->model.vars;
    const double x = BlockRef(ws_, *st_, vars.value, 6).getDouble(v);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", x);
    const std::string value = x == st_->core.infinity ? "inf" : buffer;
    return value + "/" + std::to_string(at(vars.status, v));
  }

  // A scalar's variable, or every variable of an attribute, separated by " ".
  std::string values(const std::string& name) const {
    std::int32_t kind = 0, number = 0;
    fndnmm_(ws_, *st_, name, kind, number);
    if (kind == 5) return variable(number);
    if (kind != 4) return "?" + name;
    const SetTables& t = st_->model.sets;
    const std::int32_t s = at(t.idownr, number);
    std::string out;
    const std::int32_t stride = at(t.lastub, s + 1) - at(t.lastub, s);
    for (std::int32_t m = 0; m < at(t.ihsmnmems, s); ++m) {
      out += (m > 0 ? " " : "") +
             variable(at(t.inantr, s) + number - at(t.lastub, s) + m * stride);
    }
    return out;
  }
};

}  // namespace zolma
