// The @POINTER primitives: numbers and names moved between the model and the
// memory areas a host registered. The library and the program link their own versions.
#pragma once

#include <cstdint>

namespace zolma {

// Area n is @POINTER(n). Status 0 done, 1 n outside the registered areas.
int putptrvals_(void* const& handleSlot, const int& n, const int& count, const double* values);
int putptrset_(void* const& handleSlot, const int& n, const int& count, const char* text);
int getptrvals_(void* const& handleSlot, const int& n, const int& count, double* values);
// Reads the names written one per line in area n into names (maxNames fields of
// width characters each); found counts every name, stored the ones written.
int getptrnames_(void* const& handleSlot, const int& n, const int& maxNames, const int& width,
                 char* names, int& stored, int& found);

// Splits a NUL-terminated text into names, one per line, blanks dropped, each cut
// or padded to width; shared by the library version of getptrnames_.
void splitptrnames_(const char* text, int maxNames, int width, char* names, int& stored,
                    int& found);

}  // namespace zolma
