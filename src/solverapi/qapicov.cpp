// Covers over the solver library's environment, model, version, error-text,
// sampling and date calls.
#include "solverapi/qapicov.h"
#include "solverapi/qapicov_handles.h"

namespace zolma {

using cover::asEnv;
using cover::asModel;

// Forwards calls on environments, models, error texts, samplers and dates to the solver library,
// turning the caller's untyped handles into the library's types on the way. Functions that return
// a handle report their code through errorCode, the others return it directly. The delete covers
// pass the address of a typed copy and store the copy back, so the caller's variable ends up with
// what the library left there. Date calls other than setting the base date return a fixed code.
int _FKXGETVERSIONINFO(char* version, char* build) { return KXgetVersionInfo(version, build); }

void* _FKXCREATEENVPRODCODE(int& errorCode, int productCode) {
  return KXcreateEnvProdCode(&errorCode, productCode);
}

int _FKXDELETEENV(void*& env) {
  // The library wants the address of a typed handle, which a void* variable cannot supply, hence
  // the local copy.
  KXenv e = asEnv(env);
  int rc = KXdeleteEnv(&e);
  // Copied back whatever rc is, so a failed delete also leaves the caller with the library's view
  // of the handle.
  env = e;
  return rc;
}

void* _FKXCREATEMODEL(void* const& env, int& errorCode) {
  return KXcreateModel(asEnv(env), &errorCode);
}

int _FKXDELETEMODEL(void*& model) {
  KXmodel m = asModel(model);
  int rc = KXdeleteModel(&m);
  model = m;
  return rc;
}

void* _FKXCOPYMODEL(void* const& model, int& errorCode) {
  return KXcopyModel(asModel(model), &errorCode);
}

int _FKXGETDUALMODEL(void* const& model, void* const& target) {
  return KXgetDualModel(asModel(model), asModel(target));
}

void* _FKXGETDETEQMODEL(void* const& model, const int& variant, int& errorCode) {
  return KXgetDeteqModel(asModel(model), variant, &errorCode);
}

// Takes the same arguments as _FKXGETDETEQMODEL but reaches a different library function, so the
// two are not interchangeable.
void* _FKXGETDETEQMODELPTR(void* const& model, const int& variant, int& errorCode) {
  return KXgetDeteqModelPtr(asModel(model), variant, &errorCode);
}

void* _FKXGETSCENARIOMODEL(void* const& model, const int& scenario, int& errorCode) {
  return KXgetScenarioModel(asModel(model), scenario, &errorCode);
}

// No buffer size is passed, so the caller must provide room for the longest text the library can
// write.
int _FKXGETERRORMESSAGE(void* const& env, const int& code, char* text) {
  return KXgetErrorMessage(asEnv(env), code, text);
}

int _FKXGETROWINDEXNUMERICERROR(void* const& model, int& row) {
  return KXgetErrorRowIndex(asModel(model), &row);
}

// ---- Sampling -------------------------------------------------------------------

namespace {
KXsample asSampler(void* p) { return static_cast<KXsample>(p); }
}  // namespace

void* _FKXSAMPCREATE(void* const& env, const int& distribution, int& errorCode) {
  return KXsampCreate(asEnv(env), distribution, &errorCode);
}

int _FKXSAMPSETDISTRPARAM(void* const& sampler, const int& index, const double& value) {
  return KXsampSetDistrParam(asSampler(sampler), index, value);
}

int _FKXSAMPEVALDISTR(void* const& sampler, const int& function, const double& x,
                      double& result) {
  return KXsampEvalDistr(asSampler(sampler), function, x, &result);
}

// Passes its arguments on unchanged, so it gives the same result and code as _FKXSAMPEVALDISTR.
int _FKXSAMPEVALDISTRLI(void* const& sampler, const int& function, const double& x,
                        double& result) {
  return _FKXSAMPEVALDISTR(sampler, function, x, result);
}

// Follows the same copy, delete and store-back steps as _FKXDELETEENV.
int _FKXSAMPDELETE(void*& sampler) {
  KXsample p = asSampler(sampler);
  const int rc = KXsampDelete(&p);
  sampler = p;
  return rc;
}

// ---- Dates ------------------------------------------------------------------------

int _FKXDATETODAY(int*, int*, int*, int*, int*, double*, int*) { return kCoverNotSupported; }

// The outputs are not written, so a caller must check the code before reading them.
int _FKXDATEYMDHMS(const double&, const int&, const int&, const int&, const int&, const int&,
                   const double&, int*, int*, int*, int*, int*, double*, int*) {
  return kCoverNotSupported;
}

int _FKXDATEDIFFSECS(const int&, const int&, const int&, const int&, const int&, const double&,
                     const int&, const int&, const int&, const int&, const int&, const double&,
                     double*) {
  return kCoverNotSupported;
}

// Unlike its neighbours, this date cover does reach the library.
int _FKXDATESETBASEDATE(const int& year, const int& month, const int& day) {
  return KXdateSetBaseDate(year, month, day);
}

int _FKXDATEISLEAPYEAR(const int&) { return kCoverNotSupported; }

}  // namespace zolma
