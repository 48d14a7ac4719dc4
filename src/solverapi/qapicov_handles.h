// What the cover files share: the library's handle types from the pointer-sized
// handles the rest of the system keeps, and room for an information value.
#pragma once

#include <qorda/qorda.h>

namespace zolma::cover {

inline KXenv asEnv(void* p) { return static_cast<KXenv>(p); }
inline KXmodel asModel(void* p) { return static_cast<KXmodel>(p); }

// Room for whichever type the library writes for an information id, so that an
// int asked of a double item cannot write past the caller's variable.
union InfoScratch {
  int i;
  double d;
  unsigned char bytes[16];
};

}  // namespace zolma::cover
