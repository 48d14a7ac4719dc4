// Covers over the solver library's parameters, model files, solvers, solutions,
// ranges, callback registrations and callback information.
#include "solverapi/qapicov.h"
#include "solverapi/qapicov_handles.h"

#include "base/types.h"

namespace zolma {

using cover::asEnv;
using cover::asModel;
using cover::InfoScratch;

// ---- Parameters ----------------------------------------------------------------------

int _FKXSETENVINTPARAMETER(void* const& env, const int& id, const int& value) {
  // Like the other covers that only forward, this one tests nothing and hands back the library's
  // return code unchanged, so a failure is noticed only if the caller checks the result.
  return KXsetEnvIntParameter(asEnv(env), id, value);
}
int _FKXSETENVDOUPARAMETER(void* const& env, const int& id, const double& value) {
  return KXsetEnvDouParameter(asEnv(env), id, value);
}
int _FKXSETMODELINTPARAMETER(void* const& model, const int& id, const int& value) {
  return KXsetModelIntParameter(asModel(model), id, value);
}
int _FKXSETMODELDOUPARAMETER(void* const& model, const int& id, const double& value) {
  return KXsetModelDouParameter(asModel(model), id, value);
}
int _FKXSETMODELSTOCINTPARAMETER(void* const& model, const int& id, const int& value) {
  return KXsetModelStocIntParameter(asModel(model), id, value);
}
int _FKXSETMODELSTOCDOUPARAMETER(void* const& model, const int& id, const double& value) {
  return KXsetModelStocDouParameter(asModel(model), id, value);
}
// The address of the caller's own int goes to the library, which writes into it directly. Nothing
// is buffered, so check the return code before using value.
int _FKXGETMODELINTPARAMETER(void* const& model, const int& id, int& value) {
  return KXgetModelIntParameter(asModel(model), id, &value);
}
int _FKXREADMODELPARAMETER(void* const& model, const char* fileName) {
  return KXreadModelParameter(asModel(model), fileName);
}
int _FKXWRITEMODELPARAMETER(void* const& model, const char* fileName) {
  return KXwriteModelParameter(asModel(model), fileName);
}

// ---- Model files ---------------------------------------------------------------------

int _FKXWRITEMPSFILE(void* const& model, const char* name, const int& format) {
  // Only the MPS and SMPS writers carry a format argument; the other writers let the called
  // routine fix the file's form.
  return KXwriteMPSFile(asModel(model), name, format);
}
int _FKXWRITEMPIFILE(void* const& model, const char* name) {
  return KXwriteMPIFile(asModel(model), name);
}
int _FKXWRITEQORDAFILE(void* const& model, const char* name) {
  return KXwriteQORDAFile(asModel(model), name);
}
int _FKXWRITESMPSFILE(void* const& model, const char* core, const char* time, const char* stoc,
                      const int& format) {
  return KXwriteSMPSFile(asModel(model), core, time, stoc, format);
}
int _FKXWRITESMPIFILE(void* const& model, const char* core, const char* time, const char* stoc) {
  return KXwriteSMPIFile(asModel(model), core, time, stoc);
}
int _FKXWRITESCENARIOSOLUTIONFILE(void* const& model, const int& scenario, const char* name) {
  return KXwriteScenarioSolutionFile(asModel(model), scenario, name);
}
int _FKXWRITELPFILE(void* const& model, const char* name) {
  return KXwriteLPFile(asModel(model), name);
}

// ---- Solving -------------------------------------------------------------------------

int _FKXOPTIMIZE(void* const& model, const int& method, int& status) {
  // Two results come back: the return code says how the call itself went, while status receives
  // what the library reports about the model. A zero return alone therefore does not mean that a
  // solution was found.
  return KXoptimize(asModel(model), method, &status);
}
int _FKXOPTIMIZEQP(void* const& model, int& status) {
  return KXoptimizeQP(asModel(model), &status);
}
int _FKXSOLVEMIP(void* const& model, int& status) { return KXsolveMIP(asModel(model), &status); }
int _FKXSOLVEGOP(void* const& model, int& status) { return KXsolveGOP(asModel(model), &status); }
int _FKXSOLVESP(void* const& model, int& status) { return KXsolveSP(asModel(model), &status); }
// The last parameter is unnamed because the caller's int is left as it was. The library's status
// goes into a local that ends with the call, so only the return code reaches the caller. The null
// takes the place of an argument this cover does not offer.
int _FKXSOLVEMIPBNP(void* const& model, const int& blocks, int&) {
  int status = 0;
  return KXsolveMipBnp(asModel(model), blocks, nullptr, &status);
}
int _FKXCHECKCONVEXITY(void* const& model) { return KXcheckConvexity(asModel(model)); }
int _FKXGETNEXTBESTMIPSOL(void* const& model, int& status) {
  return KXgetNextBestMIPSol(asModel(model), &status);
}
int _FKXGETSOLUTIONSTATUS(void* const& model, int& status) {
  return KXgetSolutionStatus(asModel(model), &status);
}
// Built from the library's information items: info[0] the MIP objective,
// info[1] the MIP bound, the rest 0. A search that proves no bound (local solves of a
// nonconvex model) leaves the bound at minus infinity: only the objective is required.
int _FKXGETCURRENTMIPSOLUTIONINFO(void* const& model, double* info) {
  // The caller's array must hold 25 doubles. Clearing it before the first query means that a
  // failed call leaves zeros behind, not figures from an earlier solve.
  for (int k = 0; k < 25; ++k) info[k] = 0.0;
  InfoScratch s{};
  int rc = KXgetInfo(asModel(model), QORDA_INFO_MIP_OBJECTIVE, &s);
  if (rc != 0) return rc;
  // The objective has to be copied out here, because the bound query below writes into the same
  // scratch.
  info[0] = s.d;
  // A refused bound is not an error: with objective 42 and a failing bound query, info[0] is 42,
  // info[1] is -kInfinity and the result is still 0.
  info[1] = KXgetInfo(asModel(model), QORDA_INFO_MIP_BOUND, &s) == 0 ? s.d : -kInfinity;
  return 0;
}

// ---- Solutions and ranges ------------------------------------------------------------

int _FKXGETPRIMALSOLUTION(void* const& model, double* x) {
  // No array length is passed in the solution covers, so the caller must size each array for the
  // loaded model beforehand.
  return KXgetPrimalSolution(asModel(model), x);
}
int _FKXGETDUALSOLUTION(void* const& model, double* y) {
  return KXgetDualSolution(asModel(model), y);
}
int _FKXGETSLACKS(void* const& model, double* s) { return KXgetSlacks(asModel(model), s); }
int _FKXGETREDUCEDCOSTS(void* const& model, double* d) {
  return KXgetReducedCosts(asModel(model), d);
}
int _FKXGETMIPSLACKS(void* const& model, double* s) { return KXgetMIPSlacks(asModel(model), s); }
int _FKXGETMIPSOLUTION(void* const& model, double& objective, double* x) {
  return KXgetMIPSolution(asModel(model), &objective, x);
}
// One library routine serves this cover and the reduced-cost one below; each passes null for the
// outputs it does not want. Duals go in the second output place and reduced costs in the third.
// Both are double pointers, so swapping them would still compile and quietly return the wrong
// figures.
int _FKXGETMIPDUALS(void* const& model, double* duals) {
  return KXgetDualMIPsolution(asModel(model), nullptr, duals, nullptr, nullptr, nullptr);
}
int _FKXGETMIPREDUCEDCOSTS(void* const& model, double* reducedCosts) {
  return KXgetDualMIPsolution(asModel(model), nullptr, nullptr, reducedCosts, nullptr, nullptr);
}
int _FKXGETCONSTRAINTRANGES(void* const& model, double* increase, double* decrease) {
  return KXgetConstraintRanges(asModel(model), increase, decrease);
}
int _FKXGETOBJECTIVERANGES(void* const& model, double* increase, double* decrease) {
  return KXgetObjectiveRanges(asModel(model), increase, decrease);
}
int _FKXGETNLPRANGES(void* const& model, int* second, const int& rhsFlag, double* rhsUp,
                     double* rhsDown, const int& objFlag, double* objUp, double* objDown,
                     const int& boundFlag, double* boundUp, double* boundDown) {
  // Each flag governs a pair of arrays: when it is 0 both pointers become null, whatever the
  // caller passed. With rhsFlag 1 and the other two 0, the library gets rhsUp, rhsDown and four
  // nulls. The array second has no flag and is passed on as given.
  return KXgetNLPRanges(asModel(model), second, rhsFlag ? rhsUp : nullptr,
                        rhsFlag ? rhsDown : nullptr, objFlag ? objUp : nullptr,
                        objFlag ? objDown : nullptr, boundFlag ? boundUp : nullptr,
                        boundFlag ? boundDown : nullptr);
}
int _FKXGETSCENARIOPRIMALSOLUTION(void* const& model, const int& scenario, double* x,
                                  double* slacks) {
  return KXgetScenarioPrimalSolution(asModel(model), scenario, x, slacks);
}
int _FKXGETSCENARIODUALSOLUTION(void* const& model, const int& scenario, double* y) {
  return KXgetScenarioDualSolution(asModel(model), scenario, y);
}
int _FKXGETSCENARIOREDUCEDCOST(void* const& model, const int& scenario, double* d) {
  return KXgetScenarioReducedCost(asModel(model), scenario, d);
}
// A search cut short by a limit or an interrupt still has a set to give.
int _FKXFINDIIS(void* const& model, const int& level, int* sufficientRows, int* rows,
                int* rowList, int* sufficientBounds, int* bounds, int* colList, int* kinds) {
  const int rc = KXfindIIS(asModel(model), level);
  // These four codes do not end the call, since there may still be a set to fetch; any other
  // nonzero code returns before the output arrays are touched.
  if (rc != 0 && rc != 2016 && rc != 2017 && rc != 2023 && rc != 2081) return rc;
  const int got = KXgetIIS(asModel(model), sufficientRows, rows, rowList, sufficientBounds,
                           bounds, colList, kinds);
  // A failed fetch takes precedence; otherwise the search's own code is returned. A search ending
  // with 2016 and a fetch giving 0 return 2016 with the arrays filled, so a nonzero result does
  // not by itself mean that there is no set.
  return got != 0 ? got : rc;
}
int _FKXFINDIUS(void* const& model, const int& level, int* sufficient, int* count, int* cols) {
  const int rc = KXfindIUS(asModel(model), level);
  // Stricter than the search above: any nonzero code stops here and the output arrays keep their
  // old contents.
  if (rc != 0) return rc;
  return KXgetIUS(asModel(model), sufficient, count, cols);
}

// ---- Callbacks -----------------------------------------------------------------------

int _FKXSETCALLBACK(void* const& model, LibraryCallback const& fn, void* const& userData) {
  // The registration is not recorded on this side, so whatever userData points to must stay alive
  // for as long as the library may call fn.
  return KXsetCallback(asModel(model), fn, userData);
}
int _FKXSETMIPCALLBACK(void* const& model, LibraryMipCallback const& fn, void* const& userData) {
  return KXsetMIPCallback(asModel(model), fn, userData);
}
// Takes the same function type as the MIP registration, so one function can be given to both.
int _FKXSETGOPCALLBACK(void* const& model, LibraryMipCallback const& fn, void* const& userData) {
  return KXsetGOPCallback(asModel(model), fn, userData);
}
int _FKXSETMODELLOGFUNC(void* const& model, LibraryLogCallback const& fn,
                        void* const& userData) {
  return KXsetModelLogfunc(asModel(model), fn, userData);
}

int _FKXGETCALLBACKINFOI(void* const& model, const int& location, const int& item, int& value) {
  // The library writes through an untyped pointer and the item decides what it stores there. The
  // scratch takes that write, so an item wider than an int cannot overrun the caller's variable.
  InfoScratch s{};
  const int rc = KXgetCallbackInfo(asModel(model), location, item, &s);
  // On failure value keeps what the caller had in it. The item must be one the library reports as
  // an int, as nothing here checks that; items that are doubles belong to the D form below.
  if (rc == 0) value = s.i;
  return rc;
}
int _FKXGETCALLBACKINFOD(void* const& model, const int& location, const int& item,
                         double& value) {
  InfoScratch s{};
  const int rc = KXgetCallbackInfo(asModel(model), location, item, &s);
  if (rc == 0) value = s.d;
  return rc;
}
// Follows the same pattern as the callback query, with the scratch and the copy on success only,
// but asks through the library's quickback entry.
int _FKXGETQUICKBACKINFOI(void* const& model, const int& location, const int& item,
                          int& value) {
  InfoScratch s{};
  const int rc = KXgetQuickbackInfo(asModel(model), location, item, &s);
  if (rc == 0) value = s.i;
  return rc;
}
int _FKXGETQUICKBACKINFOD(void* const& model, const int& location, const int& item,
                          double& value) {
  InfoScratch s{};
  const int rc = KXgetQuickbackInfo(asModel(model), location, item, &s);
  // Reads the double member, so item must name a double; after a failure value is unchanged.
  if (rc == 0) value = s.d;
  return rc;
}

}  // namespace zolma
