// The parameter ids the library knows, their type, scope and default value.
#ifndef QORDA_PARAM_TABLE_H
#define QORDA_PARAM_TABLE_H

namespace qorda {

// The values are the letters themselves, so the plain 'M' and 'S' in the table compare equal to
// these names.
enum ParamScope : char { kScopeModel = 'M', kScopeStoc = 'S' };  // 'M' also the environment

// One row of the table; the initialisers below rely on this member order.
struct ParamDef {
  int id;
  bool isInt;
  char scope;
  // Integer parameters keep their default here too. A double holds every 32-bit integer exactly,
  // so 2147483640 converts back to int without loss.
  double def;
};

// Shares its value with ordinary defaults of -1, such as that of 1031, so the number alone does
// not tell that a parameter is a limit.
constexpr double kNoLimit = -1.0;

// Rows are grouped by purpose and not sorted by id (5343 follows 6406), so a binary search would
// not work on them. An id should stand in one row only, since the lookup stops at the first match.
constexpr ParamDef kParamTable[] = {
    // Limits.
    {1030, true, 'M', kNoLimit}, {1252, true, 'M', kNoLimit}, {1558, false, 'M', kNoLimit},
    {1559, true, 'M', kNoLimit}, {2513, true, 'M', kNoLimit}, {3166, true, 'M', 2147483640},
    {5300, true, 'M', kNoLimit}, {5342, false, 'M', kNoLimit}, {6406, true, 'M', kNoLimit},
    {5343, true, 'M', 2000},
    // Tolerances.
    {1254, false, 'M', 1e-7}, {1257, false, 'M', 1e-7}, {2506, false, 'M', 1e-6},
    {2507, false, 'M', 1e-7}, {5305, false, 'M', 1e-6}, {5306, false, 'M', 1e-6},
    {5308, false, 'M', 1e-6}, {5311, false, 'M', 0.0}, {5322, false, 'M', 0.0},
    {5338, false, 'M', 1e5}, {5339, false, 'M', 1e-6}, {5347, false, 'M', 1e-8},
    {5355, false, 'M', 1e8}, {5383, false, 'M', -1.0}, {6400, false, 'M', 1e-6},
    {6404, false, 'M', 1e-7}, {6405, false, 'M', 1e10},
    // Switches and levels.
    {1027, true, 'M', 1}, {1029, true, 'M', 1}, {1031, true, 'M', -1}, {1032, true, 'M', 200},
    {1034, true, 'M', 0}, {1037, true, 'M', -1}, {1041, true, 'M', 126}, {1043, true, 'M', 0},
    {1048, true, 'M', 1}, {1049, true, 'M', 0}, {1251, true, 'M', 1}, {1256, true, 'M', 0},
    {1261, true, 'M', 0}, {1552, true, 'M', 0}, {1553, true, 'M', 0}, {1562, true, 'M', 0},
    {2501, true, 'M', 9}, {2505, true, 'M', 0}, {2508, true, 'M', 0}, {2509, true, 'M', 0},
    {2510, true, 'M', 0}, {2511, true, 'M', 0}, {2514, true, 'M', 0}, {2519, true, 'M', 0},
    {2520, true, 'M', 2}, {2521, true, 'M', 1}, {2524, true, 'M', 0}, {2526, true, 'M', 0},
    {2545, true, 'M', -1}, {2550, true, 'M', 1}, {5301, true, 'M', 0}, {5303, true, 'M', 0},
    {5304, true, 'M', 4}, {5309, true, 'M', 0}, {5310, true, 'M', 0}, {5314, true, 'M', 22526},
    {5315, true, 'M', 18430}, {5317, true, 'M', 0}, {5318, true, 'M', 0}, {5319, true, 'M', 3},
    {5323, true, 'M', 0}, {5324, true, 'M', 0}, {5326, true, 'M', 0}, {5327, true, 'M', 0},
    {5328, true, 'M', 0}, {5334, true, 'M', 0}, {5335, true, 'M', 0}, {5369, true, 'M', 0},
    {5397, true, 'M', 0}, {5409, true, 'M', 0}, {6408, true, 'M', 0}, {6412, true, 'M', 0},
    {6414, true, 'M', 0}, {6417, true, 'M', 0}, {6604, true, 'M', 0}, {6605, true, 'M', 0},
    {6619, true, 'M', 0}, {8016, true, 'M', 0},
    // Stochastic scope.
    {6601, true, 'S', 2}, {6602, true, 'S', 1031}, {6603, true, 'S', -1}, {6606, true, 'S', kNoLimit},
    {6609, true, 'S', 0}, {6611, true, 'S', 0}, {6613, true, 'S', 40000}, {6632, true, 'S', 0},
    {6616, false, 'S', kNoLimit}, {6641, false, 'S', 1e8},
};

// Linear search: 5319 gives the row whose default is 3, while an id without a row, such as 1035,
// gives null, which a caller must test before reading. Being constexpr, it can also serve in
// compile-time checks.
constexpr const ParamDef* findParam(int id) {
  // Bound by reference because the address is returned: it points into the static table and stays
  // valid, where that of a copy would dangle.
  for (const ParamDef& p : kParamTable)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace qorda

#endif
