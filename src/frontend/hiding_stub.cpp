// Model hiding, standing in until enciphered and scrambled models are supported:
// no block can be written or read.
#include "frontend/hiding_stub.h"

#include "core/envstate.h"

namespace zolma {

void blwfshsave_(Workspace&, EnvState&, const char*, int, int& status) { status = 1; }

void blwfshdecrypt_(Workspace&, EnvState&, int, char*, int& passwordLength, int& status) {
  passwordLength = 0;
  status = 3;
}

}  // namespace zolma
