// Data loading: reading a TextDataFile into blocks of names and numbers, and
// storing values and set members into the model's tables by the rules of
// DATA, INIT and fixed values. None of these routines prints anything.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

inline constexpr std::int32_t kCountUnknown = 2147483640;

// Reads the file for n objects whose kinds (4 or 5: names, else numbers) are in
// the kinds block. Status 0 read; 1 cannot open; 2 read error; 3 bad item; 4 the
// count does not fit (I2 read, I3 expected); 5 more items than expected (I1);
// 6 no memory.
void getextd2_(Workspace& ws, EnvState& st, const char* fileName, std::int32_t n,
               std::int32_t expected, BlockHandle kinds, BlockHandle& numbers, BlockHandle& names,
               std::int32_t& count, int& status);
// Stores a value into variable x. mode 0 INIT, 1 DATA, 2 fixed. Status 1 when
// DATA meets a fixed variable (its number in I2).
void putval_(Workspace& ws, EnvState& st, std::int32_t variable, double value, std::int32_t mode,
             int& status);
// kind bit 0: number is one variable; else an attribute with one value per
// member of its owner set. Status 1 (the first conflicting variable in I2).
void loadattr_(Workspace& ws, EnvState& st, std::int32_t number, std::int32_t kind,
               const double* values, std::int32_t mode, int& status);
// Stores a run of values into n objects (kind > 3 an attribute, else a variable).
void loadem2_(Workspace& ws, EnvState& st, BlockHandle objects, BlockHandle kinds, std::int32_t n,
              BlockHandle values, std::int32_t mode, int& status);
// Makes the set's members from names first..first+n-1 of the names block.
// Status 0; 1 no memory; 2 already has members; 3 n not a multiple of the
// dimension; 4 a name is not a member of its parent (T1); 5 parents or the set
// could not be built; 6 a duplicate member.
void loadset_(Workspace& ws, EnvState& st, std::int32_t set, BlockHandle names, std::int32_t first,
              std::int32_t n, int& status);

}  // namespace zolma
