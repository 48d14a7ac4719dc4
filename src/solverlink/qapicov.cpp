// Covers over the solver library's environment, model, version, error-text and
// date calls.
#include "solverlink/qapicov.h"

#include <qorda/qorda.h>

namespace zolma {

namespace {
KXenv asEnv(void* p) { return static_cast<KXenv>(p); }
KXmodel asModel(void* p) { return static_cast<KXmodel>(p); }
}  // namespace

int _FKXGETVERSIONINFO(char* version, char* build) { return KXgetVersionInfo(version, build); }

void* _FKXCREATEENVPRODCODE(int& errorCode, int productCode) {
  return KXcreateEnvProdCode(&errorCode, productCode);
}

// The library takes the address of a typed handle, hence the local copy. It is written back
// whatever the result code, so the caller's variable ends up with what the library left there.
int _FKXDELETEENV(void*& env) {
  KXenv e = asEnv(env);
  int rc = KXdeleteEnv(&e);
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

// No buffer length is passed on, so text must already have room for the library's longest message.
int _FKXGETERRORMESSAGE(void* const& env, const int& code, char* text) {
  return KXgetErrorMessage(asEnv(env), code, text);
}

int _FKXDATESETBASEDATE(const int& year, const int& month, const int& day) {
  return KXdateSetBaseDate(year, month, day);
}

}  // namespace zolma
