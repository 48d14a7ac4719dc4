// The library's @POINTER primitives: transfers through the host's registered areas.
#include <cstring>

#include "datasources/pointer_io.h"
#include "embed/envhandle.h"

namespace zolma {

namespace {

// The area of @POINTER(n); null with status 1 when n is outside the list. With
// no area registered at all, output goes nowhere (null, status 0), while input
// is refused (status 1): data read from no area would be whatever the caller's
// buffer held.
void* areaOf(void* const& handleSlot, int n, bool input, int& status) {
  status = 0;
  EnvHandle* h = handleOf(handleSlot);
  if (!h || h->pointers.empty()) {
    status = input ? 1 : 0;
    return nullptr;
  }
  if (n < 1 || static_cast<std::size_t>(n) > h->pointers.size()) {
    status = 1;
    return nullptr;
  }
  return h->pointers[n - 1];
}

int copyArea(void* const& slot, int n, void* to, const void* from, long long bytes, bool out) {
  int status = 0;
  void* area = areaOf(slot, n, !out, status);
  if (!area || bytes <= 0) return status;
  std::memcpy(out ? area : to, out ? from : area, static_cast<std::size_t>(bytes));
  CLEARFP();
  return 0;
}

}  // namespace

int putptrvals_(void* const& slot, const int& n, const int& count, const double* values) {
  return copyArea(slot, n, nullptr, values, 8LL * count, true);
}

int putptrset_(void* const& slot, const int& n, const int& count, const char* text) {
  return copyArea(slot, n, nullptr, text, count, true);
}

int getptrvals_(void* const& slot, const int& n, const int& count, double* values) {
  return copyArea(slot, n, values, nullptr, 8LL * count, false);
}

int getptrnames_(void* const& slot, const int& n, const int& maxNames, const int& width,
                 char* names, int& stored, int& found) {
  stored = 0;
  found = 0;
  int status = 0;
  void* area = areaOf(slot, n, true, status);
  if (!area) return status;
  splitptrnames_(static_cast<const char*>(area), maxNames, width, names, stored, found);
  CLEARFP();
  return 0;
}

}  // namespace zolma
