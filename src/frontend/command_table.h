// The command table: the 70 commands in their fixed order (the position is the
// command number, which the help texts use), each with its help category, whether
// a hidden model allows it and whether it needs a model; and the category names.
#pragma once

#include <array>

namespace zolma {

// Holds the fixed data the command loop runs on: matchCommand resolves a typed word against these
// rows, and runCommand reads from the chosen row the two tests made before its action. A command
// number is the row's position counted from 1; the same number selects the entry in
// kCommandActions, the help topic and the constant in namespace cmd. Number 0 means no command, so
// it has no row.
struct CommandSpec {
  const char* name;  // 1 to 9 upper-case letters; "x" marks a placeholder no word selects
  int category;      // 1..9; 0 = not shown by COM and CAT
  // Tested first while the hidden flag is above 0; a refusal gives message 111 and the model test
  // is not reached.
  bool allowedHidden;
  bool needsModel;   // message 5 when the model text is empty
};

// Also the bound of matchCommand's scan. A table with fewer rows would still compile, with null
// names at its end for the scan to read.
inline constexpr int kCommandCount = 70;

// Row order decides matches, because a word that begins with a whole name takes the first such
// row. GENL must stay before GEN, and FREEZE before FREE: with GEN first, the word GENL would stop
// there. Placeholders are lower-case so that the word XDETEQ does not stop at row 31.
inline constexpr std::array<CommandSpec, kCommandCount> kCommandTable = {{
    {"MODEL", 2, true, false},  // 1
    {"LOOK", 3, false, true},  // 2
    {"QUIT", 7, true, false},  // 3
    {"COM", 1, true, false},  // 4
    {"CAT", 1, true, false},  // 5
    {"TAKE", 2, true, false},  // 6
    {"GO", 5, true, false},  // 7
    {"DEL", 6, true, true},  // 8
    {"EXT", 6, true, false},  // 9
    {"ALT", 6, true, true},  // 10
    {"DIV", 4, true, false},  // 11
    {"RVRT", 4, true, false},  // 12
    {"REV", 0, true, false},  // 13
    {"TRACE", 0, false, false},  // 14
    {"EDIT", 0, false, false},  // 15
    {"SOLU", 5, true, true},  // 16
    {"NONZ", 5, true, true},  // 17
    {"SAVE", 4, true, true},  // 18
    {"GENL", 0, false, false},  // 19
    {"GEN", 3, false, false},  // 20
    {"HELP", 1, true, false},  // 21
    {"PAGE", 8, true, false},  // 22
    {"IPTOL", 0, true, false},  // 23
    {"RANGE", 5, true, true},  // 24
    {"TERS", 8, true, false},  // 25
    {"VERB", 8, true, false},  // 26
    {"BAT", 0, true, false},  // 27
    {"MEM", 1, true, false},  // 28
    {"CLRMEM", 0, false, false},  // 29
    {"SMPS", 4, false, true},  // 30
    {"x", 0, false, false},  // 31
    {"PAUS", 3, true, false},  // 32
    {"TIME", 9, true, false},  // 33
    {"MIN", 0, true, false},  // 34
    {"MAX", 0, true, false},  // 35
    {"BIP", 0, true, false},  // 36
    {"WIDTH", 8, true, false},  // 37
    {"HMODEL", 0, true, false},  // 38
    {"HIDE", 3, true, true},  // 39
    {"SET", 8, true, false},  // 40
    {"x", 0, false, false},  // 41
    {"x", 0, false, false},  // 42
    {"FREEZE", 8, true, false},  // 43
    {"x", 0, false, false},  // 44
    {"STATS", 3, false, false},  // 45
    {"PICTURE", 3, false, false},  // 46
    {"RMPS", 2, true, false},  // 47
    {"FRMPS", 2, true, false},  // 48
    {"DBUID", 8, true, false},  // 49
    {"DBPWD", 8, true, false},  // 50
    {"DEBUG", 5, true, true},  // 51
    {"SMPI", 4, false, true},  // 52
    {"INT", 0, true, false},  // 53
    {"GIN", 0, true, false},  // 54
    {"FREE", 0, true, false},  // 55
    {"SLB", 0, true, false},  // 56
    {"SUB", 0, true, false},  // 57
    {"APISET", 8, true, false},  // 58
    {"DUAL", 3, false, true},  // 59
    {"VECTOR", 0, false, true},  // 60
    {"XDETEQ", 3, false, true},  // 61
    {"SCENE", 3, false, true},  // 62
    {"RMPI", 2, true, false},  // 63
    {"SHOWNL", 3, false, false},  // 64
    {"HEXT", 0, true, false},  // 65
    {"SLPF", 0, false, true},  // 66
    {"RLPF", 2, false, false},  // 67
    {"SOLVERLOG", 0, true, false},  // 68
    {"SOLVERPAR", 0, true, false},  // 69
    {"LISTFIX", 3, false, false},  // 70
}};

// Category c is at index c - 1, so QUIT's 7 gives "Quit"; category 0 has no name and must be
// skipped before indexing.
inline constexpr std::array<const char*, 9> kCategoryNames = {
    "Information", "Input", "Display", "File Output", "Solution",
    "Problem Editing", "Quit", "System Parameters", "Miscellaneous"};

// Command numbers by name.
namespace cmd {
// Plain int values, so the loop can compare them with a matched number. Moving a table row means
// changing its value here too: commnd_ recognises HELP by 21.
enum : int {
  MODEL = 1,
  LOOK = 2,
  QUIT = 3,
  COM = 4,
  CAT = 5,
  TAKE = 6,
  GO = 7,
  DEL = 8,
  EXT = 9,
  ALT = 10,
  DIV = 11,
  RVRT = 12,
  REV = 13,
  TRACE = 14,
  EDIT = 15,
  SOLU = 16,
  NONZ = 17,
  SAVE = 18,
  GENL = 19,
  GEN = 20,
  HELP = 21,
  PAGE = 22,
  IPTOL = 23,
  RANGE = 24,
  TERS = 25,
  VERB = 26,
  BAT = 27,
  MEM = 28,
  CLRMEM = 29,
  SMPS = 30,
  X31 = 31,
  PAUS = 32,
  TIME = 33,
  MIN = 34,
  MAX = 35,
  BIP = 36,
  WIDTH = 37,
  HMODEL = 38,
  HIDE = 39,
  SET = 40,
  X41 = 41,
  X42 = 42,
  FREEZE = 43,
  X44 = 44,
  STATS = 45,
  PICTURE = 46,
  RMPS = 47,
  FRMPS = 48,
  DBUID = 49,
  DBPWD = 50,
  DEBUG = 51,
  SMPI = 52,
  INT = 53,
  GIN = 54,
  FREE = 55,
  SLB = 56,
  SUB = 57,
  APISET = 58,
  DUAL = 59,
  VECTOR = 60,
  XDETEQ = 61,
  SCENE = 62,
  RMPI = 63,
  SHOWNL = 64,
  HEXT = 65,
  SLPF = 66,
  RLPF = 67,
  SOLVERLOG = 68,
  SOLVERPAR = 69,
  LISTFIX = 70
};
}  // namespace cmd

// k must be 1 to kCommandCount: 21 reads index 20, HELP. There is no range check, so
// matchCommand's 0 has to be handled before the call.
constexpr const CommandSpec& commandSpec(int k) {
  return kCommandTable[static_cast<std::size_t>(k - 1)];
}

}  // namespace zolma
