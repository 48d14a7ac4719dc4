// The one database session of a program session: opened for a data source by
// initdbs_, kept while the same data source is asked for, ended by exitdbs_.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Status 0 session ready, 1 no session object (text 1 says so) or no memory to
// remember the name, 2 the data source cannot be opened (the driver's text, or why
// the ODBC driver manager cannot be loaded, in ErrorRecord text 1).
void initdbs_(Workspace& ws, EnvState& st, std::string_view name, int& status);
// Ends the session and forgets its data source.
void exitdbs_(EnvState& st);
// Fills the data links' fields of a new session record: no credentials.
void initDataLinkState(EnvState& st);
// Blanks the first n characters of a credential field and zeroes its length.
void clrdbs_(char* text, std::int32_t& length, std::int32_t n);

}  // namespace zolma
