// Argument lists of the @OLE and @ODBC links: the objects a link moves and its
// texts (workbook and ranges, or data source, table and columns), checked and
// completed with default names taken from the objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types.h"

namespace zolma {

// One object of a link: its number in its name class, its output object code
// (0..3 scalar variable, 4..7 attribute, 8..11 row, 12 set, 26 a value given
// by position), for a set entry the set (for a spread column, the derived
// set) and its class (4 primitive, 5 derived).
struct LinkObject {
  std::int32_t ref = 0;
  std::int32_t code = 0;
  std::int32_t set = 0;
  std::int32_t setClass = 0;
};

// A link's texts in source order; a text past the end is missing, "" empty.
using LinkTexts = std::vector<std::string>;

// Each derived set entry (code 12, class 5) becomes one entry per parent, with
// the parent as its reference. Status 0.
void expandarglist_(const Workspace& ws, const EnvState& st, const std::vector<LinkObject>& in,
                    std::vector<LinkObject>& out, int& status);

// @OLE members of one set (mode 1). Status 0, 2 wrong number of texts, 6 no
// workbook named and none active.
void ssargs_(Workspace& ws, EnvState& st, std::int32_t mode, std::int32_t set, LinkTexts& texts,
             int& status);
// @OLE link with an object list; read: an input link. columns: the columns
// found. Status 0, 2 wrong text count, 4 no default workbook, 5 a value given
// by position without a range, 6 interface failure, 7 workbook not opened
// (its name in text 2), 8 range not found, 9 range of the wrong width.
void ssargs4_(Workspace& ws, EnvState& st, bool read, const std::vector<LinkObject>& objects,
              LinkTexts& texts, std::int32_t& columns, int& status);
// True when the spreadsheet interface names an active workbook (into name).
bool getopenwbname_(EnvState& st, std::string& name);

// @ODBC input of set members (mode 1, set) or of object values (other modes,
// objects). Status 0, 1 wrong number of texts.
void odbcargs_(const Workspace& ws, EnvState& st, std::int32_t mode, std::int32_t set,
               const std::vector<LinkObject>& objects, LinkTexts& texts, int& status);
// @ODBC input whose table belongs to set s: mode 2 keeps the set columns,
// mode 0 the others; objects becomes the objects kept, texts the data source,
// table and their columns. Status 0, 1 wrong number of texts.
void odbcarg2_(const Workspace& ws, EnvState& st, std::int32_t set, std::int32_t mode,
               std::vector<LinkObject>& objects, LinkTexts& texts, int& status);
// @ODBC output. textCount: the texts the completed list holds. Status 0, 1
// wrong text count or no data source or table to default to, 3 defaulted
// columns of different lengths, 4 a value given by position without a column.
void odbcarg3_(const Workspace& ws, EnvState& st, std::int32_t mode,
               const std::vector<LinkObject>& objects, LinkTexts& texts, std::int32_t& textCount,
               int& status);

// The dimension of set s (0 for a primitive set).
std::int32_t setDimension(const Workspace& ws, const EnvState& st, std::int32_t s);

// The model's title, blanks trimmed (empty without a TITLE).
std::string modelTitle(const Workspace& ws, const EnvState& st);
// The name of an object by its output object code; empty for other codes.
std::string linkObjectName(const Workspace& ws, const EnvState& st, std::int32_t ref,
                           std::int32_t code);

}  // namespace zolma
