// DUAL and @GENDUAL: the dual of the current linear program, derived by the solver
// library, turned into model text, installed just long enough to be listed, and the
// user's model text and library model put back.
#include <algorithm>

#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/listing.h"
#include "core/messages.h"
#include "reports/installmod.h"
#include "reports/model2text.h"
#include "solve/derived.h"
#include "solve/derived_show.h"
#include "solverapi/model_loading.h"
#include "solverapi/qapicov.h"
#include "solve/solve_ext.h"
#include "solverapi/solve_view.h"
#include "solverapi/solver_objects.h"

namespace zolma {

using namespace solveview;

namespace {

constexpr int kInfoIntegers = 11013, kInfoBinaries = 11014;
// The library's answer to a dual asked of a model with sets or semicontinuous columns.
constexpr int kNotLinearProgram = 2012;

int modelClassOf(int quadratic, int nonlinear, int integers, int columns) {
  const int base = quadratic > 0 ? 4 : nonlinear > 0 ? 7 : 1;
  return base + (integers == 0 ? 0 : integers == columns ? 1 : 2);
}

void dual(Derived& d) {
  EnvState& st = d.st;
  void* model = st.solver.handles.model;
  if (st.core.hiddenFlag != 0) {
    errmsh_(&d.ws, st, 111);
    return;
  }
  int n = 0, m = 0, lin = 0, quad = 0, conic = 0, nl = 0, nlObj = 0, x = 0, ints = 0, bins = 0;
  int rc = _FKXGETDIMENSIONS(model, n, m, lin, quad, conic, nl, nlObj, x, x, x);
  const char* call = "KXgetDimensions";
  if (rc == 0) {
    call = "KXgetInfoI";
    rc = _FKXGETINFOI(model, kInfoBinaries, bins);
    if (rc == 0) rc = _FKXGETINFOI(model, kInfoIntegers, ints);
  }
  if (rc != 0) {
    libraryError(d.ws, st, rc, call);
    return;
  }
  // Only a linear program has this dual: quadratic terms count as nonlinear.
  if (quad > 0 || nl > 0 || nlObj > 0 || ints + bins > 0 || st.solver.highestStage >= 0) {
    errmsh_(&d.ws, st, 272);
    return;
  }
  int status = 0;
  loadnames_(d.ws, st, 0, status);
  if (status == 1) errmsh_(&d.ws, st, 0);
  if (status == 2) errmsh_(&d.ws, st, 191);
  if (status == 1 || status == 2) return;
  int err = 0;
  void* derived = _FKXCREATEMODEL(st.solver.handles.env, err);
  if (err == 0 && derived) err = _FKXGETDUALMODEL(model, derived);
  if (err == kNotLinearProgram && derived) {
    // Special ordered, cardinality or semicontinuous sets: not a linear program either.
    _FKXDELETEMODEL(derived);
    errmsh_(&d.ws, st, 272);
    return;
  }
  if (err != 0 || !derived) {
    if (derived) _FKXDELETEMODEL(derived);
    libraryError(d.ws, st, err != 0 ? err : 2001, derived ? "KXgetDualModel" : "KXcreateModel");
    return;
  }
  showDerived(d, derived, DerivedBlanks::AroundText);
}

}  // namespace

void resetstatuswndusingmodobj_(EnvState& st, int& status) {
  status = 0;
  resetsolverstatus_(st);
  void* model = st.solver.handles.model;
  int n = 0, m = 0, lin = 0, quad = 0, conic = 0, nl = 0, nlObj = 0, x = 0;
  int objNz = 0, ints = 0, bins = 0, nlRows = 0, nlVars = 0, qcVars = 0;
  const char* call = "KXgetDimensions";
  int rc = _FKXGETDIMENSIONS(model, n, m, lin, quad, conic, nl, nlObj, x, x, x);
  if (rc == 0 && (rc = _FKXGETOBJECTIVENZCOUNT(model, objNz)) != 0) call = "KXgetObjectiveNZCount";
  if (rc == 0 && ((rc = _FKXGETINFOI(model, kInfoIntegers, ints)) != 0 ||
                  (rc = _FKXGETINFOI(model, kInfoBinaries, bins)) != 0))
    call = "KXgetInfoI";
  if (rc == 0 && (rc = _FKXGETNLPCONSTRAINTCOUNT(model, nlRows)) != 0) call = "KXgetNLPConstraintCount";
  if (rc == 0 && (rc = _FKXGETNLPVARCOUNT(model, nlVars)) != 0) call = "KXgetNLPVarCount";
  if (rc == 0 && (rc = _FKXGETQCVARCOUNT(model, qcVars)) != 0) call = "KXgetQCVarCount";
  if (rc != 0) {
    setCallName(st, call);
    st.err.i[0] = rc;
    status = 1;
    return;
  }
  const int dummy = dummyRowFlag(st);
  statupd_(st, 1, n - dummy);
  statupd_(st, -2, m - dummy);
  statupd_(st, -3, lin + quad + objNz);
  statupd_(st, -4, ints + bins);
  statupd_(st, -5, quad + nl + nlObj);
  statupd_(st, -6, nlRows + (nlObj > 0 ? 1 : 0));
  statupd_(st, -7, nlVars + qcVars);
  statupd_(st, -8, modelClassOf(quad, nl + nlObj, ints + bins, n));
}

void dodual_(Workspace& ws, EnvState& st) {
  Derived d{ws, st};
  dual(d);
  finishDerived(d);
}

}  // namespace zolma
