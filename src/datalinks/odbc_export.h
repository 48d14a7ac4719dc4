// Writing model objects into the columns of a database table (odbcexp_) and
// the export summary of such a write (odbcrep_).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types.h"
#include "datalinks/export_build.h"

namespace zolma {

// odbcexp_ statuses; with the message flag set the routine shows the message.
inline constexpr int kOdbcUnknownName = 1;   // message 126
inline constexpr int kOdbcNoMemory = 3;      // message 0
inline constexpr int kOdbcServer = 4;        // message 38, the driver's text
inline constexpr int kOdbcDualsOff = 5;      // message 140
inline constexpr int kOdbcSubstituted = 6;   // message 141
inline constexpr int kOdbcUnexpected = 7;    // message 142
inline constexpr int kOdbcLengths = 8;       // message 143
inline constexpr int kOdbcRangesOff = 9;     // message 184
inline constexpr int kOdbcTableSmall = 10;   // message 105

// Writes the objects (count -1..-4: one solution statistic) to the table's
// columns, one column per object and one per index position of a set, in the
// data source of the session; columns: the column names in that order.
// values: the integer vector read by code 26 (may be null).
void odbcexp_(Workspace& ws, EnvState& st, std::int32_t count, const std::string& dataSource,
              const std::string& table, const std::vector<ExportObject>& objects,
              const std::vector<std::string>& columns, bool messageFlag,
              const std::int32_t* values, int& status);

void odbcrep_(EnvState& st, const std::string& dataSource, const std::string& table,
              const std::vector<std::string>& columns, std::int32_t length,
              std::int64_t perColumn);

}  // namespace zolma
