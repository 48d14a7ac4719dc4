// Export tables: a list of named model objects turned into a rectangle of number
// and text cells (buildexporttable_), and written as text lines to a file or to
// the current output (exportf4_).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/types.h"

namespace zolma {

// exportf4_ / buildexporttable_ statuses.
inline constexpr int kExportFileOpen = 1;      // destination will not open (message 48)
inline constexpr int kExportUnknownName = 2;   // not a model object (message 102)
inline constexpr int kExportNoMemory = 3;      // a block could not be had (message 0)
inline constexpr int kExportDualsOff = 4;      // dual value with DUALCO 0 (message 140)
inline constexpr int kExportSubstituted = 5;   // range of a substituted row (message 141)
inline constexpr int kExportBadFamily = 6;     // row family cannot be gathered (message 142)
inline constexpr int kExportLengths = 7;       // objects of different lengths (message 143)
inline constexpr int kExportRangesOff = 8;     // ranges off or integer model (message 184)

// The blocks of one export table; the caller releases them (rlsexporttable_).
struct ExportTable {
  BlockHandle kinds = 0;     // R x C: 1 number, 2 text (row by row)
  BlockHandle indexes = 0;   // R x C: position in numbers, or first character in texts
  BlockHandle objectColumns = 0;
  BlockHandle texts = 0;     // NUL-ended texts, characters one per byte
  BlockHandle numbers = 0;   // doubles, object after object
  BlockHandle widths = 0;    // C entries: longest text of each column
};

// Builds the table of `count` objects (count -1..-4: one special value). names:
// a character block; nameEnds / codes: integer blocks (1-based). values: the
// integer value vector read by code 26 (1-based, may be null when unused).
// rows / columns are set here. Status 0 or 2..8 (above).
void buildexporttable_(Workspace& ws, EnvState& st, std::int32_t count, BlockHandle names,
                       BlockHandle nameEnds, BlockHandle codes, std::string_view unused,
                       ExportTable& table, std::int32_t& rows, std::int32_t& columns,
                       const std::int32_t* values, int& status);

// Releases every block of the table and zeroes its handles.
void rlsexporttable_(Workspace& ws, EnvState& st, ExportTable& table);

// Builds and writes the table. destination: empty or starting with NUL = the
// current output, else a file name, appended to for mode 'A'/'a', replaced
// otherwise. Heading mode -1 and progress flag 0 write no heading;
// headingCount is set to 0. messageFlag bit 0: report failures through errmsh_.
// Status 0, 1 the file will not open, 2..8 from buildexporttable_.
void exportf4_(Workspace& ws, EnvState& st, std::string_view destination, std::int32_t count,
               BlockHandle names, BlockHandle nameEnds, BlockHandle codes, char mode,
               std::int32_t headingMode, std::string_view headingTexts, std::int32_t progress,
               BlockHandle headingLines, std::int32_t& headingCount, std::int32_t& linesWritten,
               std::int32_t messageFlag, const std::int32_t* values, int& status);

// The same table written to an open stream (a file that the output operations
// of the current run already hold open).
void exporttostream_(Workspace& ws, EnvState& st, StreamUnit out, std::int32_t count,
                     BlockHandle names, BlockHandle nameEnds, BlockHandle codes,
                     std::int32_t& linesWritten, std::int32_t messageFlag,
                     const std::int32_t* values, int& status);

}  // namespace zolma
