// Libraries loaded on first use (the ODBC driver manager, the chart module), so that a
// session that never draws a chart or opens a data source does not pay for mapping and
// relocating them at start-up. A library that cannot be loaded is told once, by name and
// with the loader's reason, and the session goes on without it.
#pragma once

#include <string>

namespace zolma {

struct LoadedLibrary {
  void* handle = nullptr;
  std::string reason;  // the loader's reason when it could not be loaded or lacks a symbol
};

// Opens the library, looked for first beside the program or library that holds this code
// when besideSelf is set (a module of ours), then by the loader's own search path. It
// stays loaded for the life of the process.
LoadedLibrary loadLibrary(const char* file, bool besideSelf);

// The address of symbol in the library, or nullptr (with the loader's reason).
void* librarySymbol(LoadedLibrary& library, const char* symbol);

}  // namespace zolma
