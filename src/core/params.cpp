// The parameters: defaults, the setter, the copies between the value vectors and
// the named working copies, and the snapshot of the critical generator options.
#include "core/params.h"

#include <algorithm>
#include <cstring>

#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "services/param_fields.h"
#include "services/param_table.h"

namespace zolma {

namespace {

// Keeps parameter values in two places, numbered vectors and named fields, and moves them between
// the two. setpam_ and the store functions change a value in three steps: loadpvector_ gathers the
// named fields, the vector entry is altered, and loadpscalar_ spreads the vectors out again.
// setpam_ adds the key lookup and the checks, while the store functions take a parameter number
// and rely on their caller for both. savecriticalgenopts_ sets selected values aside, and
// criticalgenoptschanged_ compares the vectors with them later.
void setDefault(ParameterValues& p, int k) {
  const ParamSpec& s = paramSpec(k);
  p.intValues[k] = s.intDefault;
  p.realValues[k] = s.realDefault;
}

void setAllDefaults(ParameterValues& p) {
  for (int k = 1; k <= kParamCount; ++k) setDefault(p, k);
}

// Message 129 and the blank line that follows it; status 2.
void refuseValue(EnvState& st, int& status) {
  errmsh_(nullptr, st, 129);
  blankl_(st, st.con.terminalOutput, 1);
  status = 2;
}

bool intInRange(int k, std::int32_t v) {
  return v >= paramSpec(k).intMin && v <= paramIntMax(k);
}

// Both limits are included. A NaN fails the comparisons and is therefore refused.
bool realInRange(int k, double v) {
  return v >= paramSpec(k).realMin && v <= paramRealMax(k);
}

}  // namespace

void defparam_(EnvState& st) {
  setAllDefaults(st.params);
  loadpscalar_(st);
}

void resetaparam_(EnvState& st, int k) {
  if (k >= 1 && k <= kParamCount) setDefault(st.params, k);
  loadpscalar_(st);
}

// Exactly six bytes are compared, with case, so key must have six readable characters and shorter
// keys need padding.
void getparamx_(const void*, const char* key, int& number) {
  number = 0;
  for (int k = 1; k <= kParamCount; ++k) {
    if (std::memcmp(key, paramSpec(k).key, 6) == 0) {
      number = k;
      return;
    }
  }
}

void loadpscalar_(EnvState& st) {
  ParameterValues& p = st.params;
  for (int k = 1; k <= kParamCount; ++k) {
    // The field table counts from 0, while the vectors and paramSpec count from 1.
    const ParamField& f = kParamFields[k - 1];
    // A null member pointer means that this half of the parameter has no named copy, so its vector
    // entry is the only place it lives.
    if (f.intField) p.*f.intField = p.intValues[k];
    if (f.realField) p.*f.realField = p.realValues[k];
  }
}

void loadpvector_(EnvState& st) {
  ParameterValues& p = st.params;
  for (int k = 1; k <= kParamCount; ++k) {
    const ParamField& f = kParamFields[k - 1];
    if (f.intField) p.intValues[k] = p.*f.intField;
    if (f.realField) p.realValues[k] = p.*f.realField;
  }
}

void setpam_(EnvState& st, const char* key, std::int32_t intValue, double realValue,
             int& status) {
  // A named copy changed directly must not be undone by the copy-back below.
  loadpvector_(st);
  ParameterValues& p = st.params;
  if (std::memcmp(key, "DEFAUL", 6) == 0) {
    setAllDefaults(p);
    loadpscalar_(st);
    status = 0;
    return;
  }
  int k = 0;
  getparamx_(nullptr, key, k);
  // Stored before the key is judged, so both refusals leave the number in the error state, 0 for
  // an unknown key.
  st.err.i[0] = k;
  if (k == 0) {
    st.err.t1.fill(' ');
    std::memcpy(st.err.t1.data(), key, 6);
    errmsh_(nullptr, st, 130);
    status = 1;
    return;
  }
  // For the integer and real types only the matching argument is used; the other one is ignored. A
  // refusal returns before any entry is written.
  switch (paramSpec(k).type) {
    case kParamInt:
      if (!intInRange(k, intValue)) return refuseValue(st, status);
      p.intValues[k] = intValue;
      break;
    case kParamReal:
      if (!realInRange(k, realValue)) return refuseValue(st, status);
      p.realValues[k] = realValue;
      break;
    default:  // the hurdle: a value and a set flag; the value is not range-checked
      if (intValue != 0 && intValue != 1) return refuseValue(st, status);
      p.realValues[k] = realValue;
      p.intValues[k] = intValue;
      break;
  }
  status = 0;
  loadpscalar_(st);
  // These run after loadpscalar_, so the named copies already hold the new value. Restoring all
  // defaults returns earlier and does not reach them.
  if (k == param::STAWIN) showstatuswindow_(st, intValue);
  if (k == param::STABAR) displaystatusbar_(st, intValue);
}

char checkdef_(EnvState& st, int k) {
  if (k < 1 || k > kParamCount) return ' ';
  const ParamSpec& s = paramSpec(k);
  const ParameterValues& p = st.params;
  switch (s.type) {
    case kParamInt: return p.intValues[k] != s.intDefault ? '*' : ' ';
    case kParamReal: return p.realValues[k] != s.realDefault ? '*' : ' ';
    // For the hurdle the set flag alone decides; its value is not compared.
    default: return p.intValues[k] != 0 ? '*' : ' ';
  }
}

void savecriticalgenopts_(Workspace&, EnvState& st) {
  loadpvector_(st);
  ParameterValues& p = st.params;
  // Slot j belongs to the j-th critical option, and only the array of its type is filled. The
  // later test must walk the same list in the same order.
  for (std::size_t j = 0; j < kCriticalGenOpts.size(); ++j) {
    const int k = kCriticalGenOpts[j];
    if (paramSpec(k).type == kParamInt) {
      p.criticalInts[j] = p.intValues[k];
    } else {
      p.criticalReals[j] = p.realValues[k];
    }
  }
}

int criticalgenoptschanged_(EnvState& st) {
  // Bit 0 forces the answer without any comparison.
  if (st.solver.apiOverridesChanged & 1) return kTrue;
  const ParameterValues& p = st.params;
  for (std::size_t j = 0; j < kCriticalGenOpts.size(); ++j) {
    const int k = kCriticalGenOpts[j];
    const bool differs = paramSpec(k).type == kParamInt ? p.intValues[k] != p.criticalInts[j]
                                                        : p.realValues[k] != p.criticalReals[j];
    if (differs) return kTrue;
  }
  return kFalse;
}

void storeIntParam(EnvState& st, int k, std::int32_t value) {
  loadpvector_(st);
  st.params.intValues[k] = value;
  loadpscalar_(st);
}

void storeRealParam(EnvState& st, int k, double value) {
  loadpvector_(st);
  st.params.realValues[k] = value;
  loadpscalar_(st);
}

// Value and flag are both in the vectors before the single copy-out, so the named fields receive
// them as a pair.
void storeHurdle(EnvState& st, double value, std::int32_t setFlag) {
  loadpvector_(st);
  st.params.realValues[param::HURDLE] = value;
  st.params.intValues[param::HURDLE] = setFlag;
  loadpscalar_(st);
}

}  // namespace zolma
