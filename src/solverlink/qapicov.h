// The cover layer: the only code that calls the solver library. Each cover takes
// the caller's variables by reference and passes handles and scalars by value.
#pragma once

#include <cstdint>

namespace zolma {

int _FKXGETVERSIONINFO(char* version, char* build);
void* _FKXCREATEENVPRODCODE(int& errorCode, int productCode);
int _FKXDELETEENV(void*& env);
void* _FKXCREATEMODEL(void* const& env, int& errorCode);
int _FKXDELETEMODEL(void*& model);
int _FKXGETERRORMESSAGE(void* const& env, const int& code, char* text);
int _FKXDATESETBASEDATE(const int& year, const int& month, const int& day);

}  // namespace zolma
