// XDETEQ/@GENXDET and SCENE/@GENSCENE: the deterministic equivalent of a stochastic
// program and the model of one of its scenarios, derived by the solver library and
// listed as model text; the user's model comes back afterwards.
#include <cmath>

#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "solve/derived.h"
#include "solve/derived_show.h"
#include "solverapi/model_loading.h"
#include "solverapi/param_pass.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace solveview;

namespace {

constexpr int kParamDerive = 1043, kDeriveValue = 100;
constexpr int kInfoScenarios = 13221;

// The checks every stochastic derived model starts with; false after its message.
bool stochasticAndVisible(Derived& d) {
  if (d.st.solver.highestStage < 0) {
    errmsh_(&d.ws, d.st, 317);
    return false;
  }
  if (d.st.core.hiddenFlag != 0) {
    errmsh_(&d.ws, d.st, 111);
    return false;
  }
  return true;
}

// The model's names and parameter 1043 on the current model; false after its report.
bool prepareDerive(Derived& d) {
  EnvState& st = d.st;
  const int rc = _FKXSETMODELINTPARAMETER(st.solver.handles.model, kParamDerive, kDeriveValue);
  std::int32_t reported = 0;
  paramerror_(st, rc, reported);
  if (reported != 0) return false;
  int status = 0;
  loadnames_(d.ws, st, 0, status);
  if (status == 1) errmsh_(&d.ws, st, 0);
  if (status == 2) errmsh_(&d.ws, st, 191);
  return status != 1 && status != 2;
}

// The library's scenario count of `model`; false after the library error's report.
bool scenarioCountOf(Derived& d, void* model, double& count) {
  count = 0.0;
  const int rc = _FKXGETSTOCDINFO(model, kInfoScenarios, 0, count);
  if (rc == 0) return true;
  libraryError(d.ws, d.st, rc, "KXgetStocInfo");
  return false;
}

void deteq(Derived& d) {
  EnvState& st = d.st;
  if (!stochasticAndVisible(d)) return;
  setpane0lock2_(st, "Generating deterministic equivalent...");
  if (!prepareDerive(d)) return;
  void* model = st.solver.handles.model;
  int err = 0;
  const int variant = st.solver.highestStage > 0 ? 1 : 2;
  void* derived = _FKXGETDETEQMODEL(model, variant, err);
  if (err != 0 || !derived) {
    if (derived) _FKXDELETEMODEL(derived);
    st.err.i[0] = err;
    errmsh_(&d.ws, st, 316);
    return;
  }
  int n = 0, m = 0, x = 0;
  const int rc = _FKXGETDIMENSIONS(derived, n, m, x, x, x, x, x, x, x, x);
  if (rc != 0) {
    _FKXDELETEMODEL(derived);
    libraryError(d.ws, st, rc, "KXgetDimensions");
    return;
  }
  st.solver.loaded.generatedRows = m + 1;
  st.solver.loaded.generatedColumns = n;
  const int dummy = dummyRowFlag(st);
  statupd_(st, -1, n - dummy);
  statupd_(st, -2, m + 1 + (objectiveRow(st) != 0 ? 1 : 0) - dummy - 1);
  makeDerivedCurrent(d, derived);
  double count = 0.0;
  if (!scenarioCountOf(d, model, count) || count <= 0.0) return;
  st.solver.scenarioCount = static_cast<std::int32_t>(std::min(count, 2147483647.0));
  listDerived(d, DerivedBlanks::None);
}

void scenario(Derived& d, int k) {
  EnvState& st = d.st;
  if (!stochasticAndVisible(d)) return;
  void* model = st.solver.handles.model;
  double count = 0.0;
  if (!scenarioCountOf(d, model, count)) return;
  if (count <= 0.0) {
    errmsh_(&d.ws, st, 317);
    return;
  }
  st.solver.scenarioCount = static_cast<std::int32_t>(std::min(count, 2147483647.0));
  if (k < 1 || k > st.solver.scenarioCount) {
    st.err.i[0] = k;
    errmsh_(&d.ws, st, 314);
    return;
  }
  setpane0lock2_(st, "Generating scenario...");
  if (!prepareDerive(d)) return;
  int err = 0;
  void* derived = _FKXGETSCENARIOMODEL(model, k - 1, err);
  if (err != 0 || !derived) {
    if (derived) _FKXDELETEMODEL(derived);
    st.err.i[0] = err;
    errmsh_(&d.ws, st, 321);
    return;
  }
  showDerived(d, derived, DerivedBlanks::AroundListing, k);
}

}  // namespace

void dodeteq_(Workspace& ws, EnvState& st) {
  Derived d{ws, st};
  deteq(d);
  finishDerived(d);
}

void doscenario_(Workspace& ws, EnvState& st, int k) {
  Derived d{ws, st};
  scenario(d, k);
  finishDerived(d);
}

}  // namespace zolma
