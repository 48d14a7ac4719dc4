// Loading libqorda's solver modules on first need: beside libqorda when found there, else
// by the loader's search path. A module stays loaded for the life of the process (the
// solvers keep global state).
#ifndef QORDA_MODULE_LOAD_H
#define QORDA_MODULE_LOAD_H

#include <string>

namespace qorda {

// The address of the module's entry function, or nullptr with the loader's reason in
// error.
void* moduleEntry(const char* file, const char* entry, std::string& error);

}  // namespace qorda

#endif
