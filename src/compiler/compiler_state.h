// The EnvState's record of the model text window, the compiler's name table and the compiled code.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/types.h"

namespace zolma {

inline constexpr int kWindowCapacity = 3200;
// A refill is due when this many or fewer characters are left unread, so that any
// item of at most 800 characters lies wholly in the window.
inline constexpr int kWindowRefillMark = 809;
inline constexpr int kIncludeLineWidth = 800;

// The window through which the compilers read the model text. Indexes are 1-based:
// character i is characters[i - 1]. Every refill starts with a line marker: NUL,
// the line number as 4 bytes in the machine's order, NUL.
struct ModelTextWindow {
  std::int32_t capacity = 0;     // 3200
  std::int32_t position = 0;     // last character read; 0 before the first
  std::int32_t end = 0;          // last character present
  std::array<char, kWindowCapacity> characters{};
  std::int32_t currentLine = 0;  // model line of the character last read
  std::int32_t lineCounter = 0;  // last model line whose start the source has passed
  // Characters produced but not yet delivered: the next is pending[total - count].
  std::array<char, 7> pending{};
  std::int32_t pendingTotal = 0;
  std::int32_t pendingCount = 0;
  std::int32_t pendingFromInclude = 0;  // 1 when the pending characters came from an include
  char quote = 0;                       // NUL, or the quote character that opened a quote
  std::int64_t textPosition = 0;        // the compiler's read position in the model text
  // The open-file entry of the include being read, 0 while reading model text.
  // Output operations move the open-file table's own current entry, so the
  // reader keeps its entry here.
  std::int32_t includeEntry = 0;
  // Its stream and full path, to tell it from the entry reused by another file.
  StreamUnit includeStream = nullptr;
  std::array<char, 257> includePath{};
  char includeQuote = 0;  // the quote open in the include line, NUL when none
  // The include line read last filled includeLine before its end: the next read goes
  // on with the same line.
  std::int32_t includeLineCut = 0;
  // The line of the include file being read. Its length and read position are
  // the first and second status integers of the include's open-file entry.
  std::array<char, kIncludeLineWidth + 1> includeLine{};
  // An "@FILE(" that failed while the window was being filled: its status and
  // name, given again to the refill that comes once the characters before it
  // are read, so that no caller can pass the failure by.
  int includeFailure = 0;
  std::string includeFailureName{};
};

// One DATA or INIT statement being compiled: its targets (a column each), the
// values read so far, held until the ";", and the sign count of the number
// being read.
struct DataColumn {
  std::int32_t first = 0;   // the column's first variable
  std::int32_t stride = 1;  // variables between two rows of the column
};
// A value is 16 bytes: a data section may hold millions of them until its ";".
// A set member's name is kept beside the values, by its position there.
struct DataValue {
  static constexpr std::int32_t kMember = 4;
  std::int32_t kind = 0;     // NTFIX 1, NTRNT 2, NTOPT 3, kMember a set member
  std::int32_t member = -1;  // a member's name: its position in DataStatement::members
  double number = 0.0;
};
struct DataStatement {
  std::vector<std::int32_t> targets;  // +scalar variable, -attribute, 0 a column of the set target
  std::vector<DataColumn> columns;
  std::vector<DataValue> values;
  std::vector<std::string> members;  // the names of the member values, in their order
  std::int32_t owner = 0;     // the attributes' set, 0 for scalars
  bool mixedOwners = false;
  std::int32_t required = 0;  // values needed, -1 while the owner has no members
  std::int32_t signCount = 0;
  std::int32_t setTarget = 0;  // the set whose members the statement defines
  std::string rangeLast{};     // the last end of a member range "first .. last"
  // A data link: its KIOTYPE position, its text arguments, and for an output
  // its sources (object number, kind code) and the pending output modifier.
  std::int32_t linkKind = 0;
  std::vector<std::string> linkArgs{};
  std::vector<std::int32_t> sourceObjects{};
  std::vector<std::int32_t> sourceKinds{};
  std::int32_t modifier = 0;
  bool linkLoaded = false;  // an input link has stored the values: ";" has nothing left to do
  // An "@TABLE(" output: its object's owner set and position, the owner's
  // index sets, and the further arguments (index set positions, a number).
  bool table = false;
  std::int32_t tableOwner = 0;
  std::int32_t tablePosition = 0;
  std::vector<std::int32_t> tableSets{};
  std::vector<std::int32_t> tableArgs{};
  std::int32_t tableNamed = 0;  // further arguments that name index sets
  bool tableNumber = false;
  // A write list ("@WRITE(" or "@WRITEFOR(" as the source): its code follows
  // CodeStream word writeListMark until ";" moves it to the write-list store.
  bool writeList = false;
  std::int32_t writeListMark = 0;

  void addNumber(std::int32_t kind, double number) { values.push_back({kind, -1, number}); }
  void addMember(std::string name) {
    values.push_back({DataValue::kMember, static_cast<std::int32_t>(members.size()), 0.0});
    members.push_back(std::move(name));
  }
  const std::string& memberName(const DataValue& v) const {
    return members[static_cast<std::size_t>(v.member)];
  }
};

struct CompilerState {
  ModelTextWindow window;
  std::int32_t clippedNumbers = 0;  // numbers read above 1e307 and set to it
  // The CodeStream: its block, the last word in use (NUMINS) and the words allocated.
  BlockHandle codeBlock = 0;
  std::int32_t numins = 0;
  std::int32_t codeCapacity = 0;
  // The ExpressionTable: expression k is code start(k) .. start(k+1)-1 (NUMEXP + 1 starts).
  BlockHandle expressionStarts = 0;
  std::int32_t numexp = 0;
  // Output code of DATA sections: entry w is code start(w) .. start(w+1)-1.
  BlockHandle outputCode = 0;
  BlockHandle outputStarts = 0;
  std::int32_t outputCount = 0;
  // The literal block: quoted texts of DATA output lists, each followed by a NUL;
  // a text is named by the position of its first character. The position is the
  // last character used.
  BlockHandle literalBlock = 0;
  std::int64_t literalPosition = 0;
  std::int64_t literalCapacity = 0;
  // Submodel r's first and last expression: entries 2r-1 and 2r.
  BlockHandle submodelExpressions = 0;
  std::int32_t submodelCount = 0;
  // Per (sub)model, the sets it uses: entry 1 for the model outside submodels,
  // entry r+1 for submodel r. Each entry is the handle of an integer block with
  // one flag per set (1: used there) and that block's size.
  BlockHandle submodelSetUse = 0;
  BlockHandle submodelSetUseSizes = 0;
  // Input links compiled in CALC sections (data that comes from outside).
  std::int32_t externalDataCount = 0;
  // The primitive sets indexing the named rows, appended per row name.
  BlockHandle rowIndexSets = 0;
  std::int64_t rowIndexSetCount = 0;
  std::int64_t rowIndexSetCapacity = 0;
  // Per row name (entry r-1 for name r): the position in rowIndexSets of the
  // first index set of its rows, 0 while its rows are not yet compiled.
  std::vector<std::int64_t> rowFirstSet{};
  // "@POSD(" matrices: one attribute number each.
  BlockHandle posdAttributes = 0;
  std::int32_t posdCount = 0;
  // Per IndexStack entry (entry k at k-1): the index slot that PUSHX carries and
  // the IndexStack position of the enclosing index it is bound to (0 when none).
  std::array<std::int32_t, 48> indexSlot{};
  std::array<std::int32_t, 48> indexBound{};
  std::int32_t lastMarkedLine = 0;  // the line of the last LINEMARK emitted
  std::int32_t outputNesting = 0;   // open "@WRITE(" .. "@PAUSE(" and "@WRITEFOR(" calls
  std::int32_t currentActivity = 0; // 11 while the statement compiler runs
  std::int32_t unaryPriority = 7;   // priority of unary minus, from the UNARYM option
  // The set definition being compiled in a SETS section (one call of the
  // statement compiler): its number, the component of the member tuple being
  // read (1..dimension) and the tuple, and whether a member list or condition
  // was given.
  std::int32_t setDefined = 0;
  std::int32_t setComponent = 0;
  std::int32_t setComponentsRead = 0;
  std::array<std::int32_t, 48> setTuple{};
  bool setMemberList = false;
  bool setCondition = false;
  std::int32_t setPointerArea = 0;  // n of a member list "@POINTER(" n ")"
  // The OutputOpStream: the words of the DATA sections' output operations and,
  // per record k, the position of its last word (record k is the words
  // end(k-1)+1 .. end(k), end(0) = 0).
  BlockHandle outopWords = 0;
  std::int64_t outopWordCount = 0;
  std::int64_t outopWordCapacity = 0;
  BlockHandle outopEnds = 0;
  std::int32_t outopCount = 0;
  std::int32_t outopEndCapacity = 0;
  DataStatement data;
};

// The window's defaults for a new record (capacity, current line).
void initModelTextWindow(EnvState& st);

}  // namespace zolma
