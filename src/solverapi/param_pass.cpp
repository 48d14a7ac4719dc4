// Parameter passing: the parameter pass table and the run limits sent to the
// solver library's environment, model and stochastic scopes.
#include "solverapi/param_pass.h"

#include <algorithm>
#include <string_view>

#include "core/clocks.h"
#include "base/envstate.h"
#include "core/messages.h"
#include "solverapi/param_pass_table.h"
#include "solverapi/qapicov.h"

namespace zolma {

namespace {

// Sends the parameters to the library's environment, model or stochastic scope. The table is
// walked in order, rows whose condition fails are skipped, and the run limits go in once at a
// fixed place between rows. A failed send does not stop the rest: the first positive code is
// reported, and a flag local to each pass silences the later ones.
constexpr int kNoIterationLimitWord = 2147483640;

void setT2(EnvState& st, std::string_view text) {
  st.err.t2.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), st.err.t2.size()), st.err.t2.begin());
}

int sendInt(EnvState& st, ParamScope scope, int id, int value) {
  void* env = st.solver.handles.env;
  void* model = st.solver.handles.model;
  switch (scope) {
    case ParamScope::Env: return _FKXSETENVINTPARAMETER(env, id, value);
    case ParamScope::Model: return _FKXSETMODELINTPARAMETER(model, id, value);
    case ParamScope::Stoc: return _FKXSETMODELSTOCINTPARAMETER(model, id, value);
    case ParamScope::EnvModel: break;
  }
  // Both scopes are set even if the first call fails, and the environment's code is returned
  // first.
  const int rc = _FKXSETENVINTPARAMETER(env, id, value);
  const int rc2 = _FKXSETMODELINTPARAMETER(model, id, value);
  return rc != 0 ? rc : rc2;
}

int sendDouble(EnvState& st, ParamScope scope, int id, double value) {
  void* env = st.solver.handles.env;
  void* model = st.solver.handles.model;
  switch (scope) {
    case ParamScope::Env: return _FKXSETENVDOUPARAMETER(env, id, value);
    case ParamScope::Model: return _FKXSETMODELDOUPARAMETER(model, id, value);
    case ParamScope::Stoc: return _FKXSETMODELSTOCDOUPARAMETER(model, id, value);
    case ParamScope::EnvModel: break;
  }
  const int rc = _FKXSETENVDOUPARAMETER(env, id, value);
  const int rc2 = _FKXSETMODELDOUPARAMETER(model, id, value);
  return rc != 0 ? rc : rc2;
}

int sendRow(EnvState& st, const ParamPassRow& r) {
  const double v = r.value(st);
  if (r.type == ParamType::Double) return sendDouble(st, r.scope, r.id, v);
  // The table holds values as doubles; the cast drops a fraction, so 2.9 is sent as 2.
  return sendInt(st, r.scope, r.id, static_cast<int>(v));
}

// The time limit left: -1 (none) when TIMLIM is below 1, else TIMLIM less the
// whole seconds of run time used, at least 1.
int timeLeft(EnvState& st) {
  const int limit = st.params.timlim;
  if (limit < 1) return -1;
  const long long used = static_cast<long long>(clockgetruntime_(st));
  // Without the floor of 1 an overrun could read as no limit: 60 less 61 used seconds is -1.
  return static_cast<int>(std::max<long long>(limit - used, 1));
}

}  // namespace

void paramerror_(EnvState& st, int code, std::int32_t& reported) {
  if (code <= 0 || reported != 0) return;
  st.err.i[0] = code;
  errmsh_(nullptr, st, 191);
  reported = kTrue;
}

void passparamstoapi_(EnvState& st) {
  setT2(st, "KXsetParameter");
  std::int32_t reported = kFalse;
  bool limitsSent = false;
  for (const ParamPassRow& r : kParamPassTable) {
    // Tested before the row's condition, so the limits go in even when this row is skipped. The
    // table must be in ascending row order.
    if (!limitsSent && r.row > kRunLimitsAfterRow) {
      passrunlimitstoapi_(st, kFalse);
      limitsSent = true;
    }
    if (r.when && !r.when(st)) continue;
    paramerror_(st, sendRow(st, r), reported);
  }
}

void passrunlimitstoapi_(EnvState& st, std::int32_t lifted) {
  const int it = st.params.itrlim == 0 ? -1 : st.params.itrlim;
  const int t = timeLeft(st);
  // Parameter 3166 gets this large count in place of -1, and gets it whether or not the limits are
  // lifted.
  const int itWord = it == -1 ? kNoIterationLimitWord : it;
  const bool free = lifted != 0;
  std::int32_t reported = kFalse;
  auto check = [&](int rc) { paramerror_(st, rc, reported); };
  check(sendInt(st, ParamScope::Model, 1030, free ? -1 : it));
  check(sendDouble(st, ParamScope::Model, 5342, free ? -1.0 : it));
  check(sendInt(st, ParamScope::Model, 3166, itWord));
  check(sendInt(st, ParamScope::Model, 2513, free ? -1 : it));
  check(sendInt(st, ParamScope::Stoc, 6606, free ? -1 : it));
  // With lifted set, the limits above go out as -1 and the real values move to 1558 and 1559,
  // which are sent in that case alone.
  if (free) check(sendDouble(st, ParamScope::Model, 1558, it));
  for (int id : {5300, 1252, 6406}) check(sendInt(st, ParamScope::EnvModel, id, free ? -1 : t));
  check(sendDouble(st, ParamScope::Stoc, 6616, free ? -1.0 : t));
  if (free) check(sendInt(st, ParamScope::Env, 1559, t));
}

}  // namespace zolma
