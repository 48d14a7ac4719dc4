// The OutputOpStream: appending output-operation and file-name records and
// reading back where a record lies.
#include "compiler/outputops.h"

#include <algorithm>
#include <limits>

#include "compiler/compiler_state.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "base/element.h"
#include "core/sets_access.h"
#include "core/utils.h"

namespace zolma {
namespace {

// Keeps two growing stores in Workspace blocks whose handles and counters sit in st.comp. The
// record stream has its words in one block and the end of each record in another: a record's words
// are written first and appendEnd then closes it, so one record must be complete before the next
// begins. The write lists are copies of compiled code, found through a table of starts instead of
// ends.
constexpr int kIntBlock = 2;
constexpr std::int64_t kWordGrowth = 256;
constexpr std::int32_t kEndGrowth = 16;

// Makes the words block hold at least `need` words (`extra` more when it grows).
int reserveWords(Workspace& ws, EnvState& st, std::int64_t need, std::int64_t extra) {
  CompilerState& c = st.comp;
  // A handle below 1 means that no block exists yet, so the first call makes one whatever the
  // capacity says.
  if (need <= c.outopWordCapacity && c.outopWords >= 1) return 0;
  std::int64_t n = need + extra;
  int status = 0;
  setblk_(ws, st, kIntBlock, n, c.outopWords, status);
  // The new capacity is recorded after success alone, so a refused growth leaves the old limit in
  // force.
  if (status == 0) c.outopWordCapacity = n;
  return status;
}

// Does not check the capacity: the caller must have reserved room. The count goes up before the
// write because words are numbered from 1.
void putWord(Workspace& ws, EnvState& st, std::int32_t word) {
  CompilerState& c = st.comp;
  putIntAt(ws, st, c.outopWords, ++c.outopWordCount, word);
}

// Appends the current word count as the end of a new record.
int appendEnd(Workspace& ws, EnvState& st, std::int32_t extra) {
  CompilerState& c = st.comp;
  // Ends are 32-bit words: a stream beyond that range cannot be recorded.
  if (c.outopWordCount > std::numeric_limits<std::int32_t>::max()) return 1;
  if (c.outopCount + 1 > c.outopEndCapacity || c.outopEnds < 1) {
    std::int32_t n = c.outopCount + 1 + extra;
    int status = 0;
    setblk_(ws, st, kIntBlock, n, c.outopEnds, status);
    if (status != 0) return status;
    c.outopEndCapacity = n;
  }
  // Records of 3 and 2 words give the ends 3 and 5. A record without words repeats the end before
  // it.
  putIntAt(ws, st, c.outopEnds, ++c.outopCount, static_cast<std::int32_t>(c.outopWordCount));
  return 0;
}

// Appends the NUL-terminated text after `position` of block `text`, one
// character per word with its closing 0; position ends on the NUL.
int appendText(Workspace& ws, EnvState& st, BlockHandle text, std::int64_t& position) {
  CompilerState& c = st.comp;
  int status = 0;
  heapstrcpy_(ws, st, text, position, c.outopWords, c.outopWordCount, c.outopWordCapacity,
              status);
  return status;
}

int appendFileName(Workspace& ws, EnvState& st, BlockHandle text, std::int32_t mode) {
  CompilerState& c = st.comp;
  // Two words are what mode 0 writes. Mode 1 reserves again after the name, which may have used up
  // this room.
  if (reserveWords(ws, st, c.outopWordCount + 2, kWordGrowth) != 0) return 1;
  if (mode == 0) {
    putWord(ws, st, 0);
    putWord(ws, st, kWriteMode);
    return 0;
  }
  std::int64_t position = 0;
  if (appendText(ws, st, text, position) != 0) return 1;
  // The text holds no letter in this mode, so the write mode is added here: the name "ab" becomes
  // 97, 98, 0, 87.
  if (mode == 1) {
    if (reserveWords(ws, st, c.outopWordCount + 1, kWordGrowth) != 0) return 1;
    putWord(ws, st, kWriteMode);
    return 0;
  }
  const std::int64_t before = c.outopWordCount;
  if (appendText(ws, st, text, position) != 0) return 1;
  // One letter and its 0 make two words. An empty mode text adds one word and a two-letter text
  // three, and both are refused.
  return c.outopWordCount - before == 2 ? 0 : 2;
}

}  // namespace

void addoutoptostream_(Workspace& ws, EnvState& st, BlockHandle source, std::int32_t n,
                       int& status) {
  CompilerState& c = st.comp;
  status = reserveWords(ws, st, c.outopWordCount + n, 64);
  if (status != 0) return;
  for (std::int32_t k = 1; k <= n; ++k) putWord(ws, st, intAt(ws, st, source, k));
  status = appendEnd(ws, st, 8);
}

void addtfilenametostream_(Workspace& ws, EnvState& st, BlockHandle text, std::int32_t mode,
                           int& status) {
  // Refused before the stream is touched, so nothing has to be taken back.
  if (mode < 0 || mode > 2) {
    status = 2;
    return;
  }
  // A refused record takes its words back, so the next record starts clean.
  const std::int64_t before = st.comp.outopWordCount;
  status = appendFileName(ws, st, text, mode);
  if (status == 0 && appendEnd(ws, st, kEndGrowth) != 0) status = 1;
  if (status != 0) st.comp.outopWordCount = before;
}

void addwritelist_(Workspace& ws, EnvState& st, std::int32_t from, std::int32_t to,
                   std::int32_t& number, int& status) {
  CompilerState& c = st.comp;
  status = 0;
  // The table of starts has one entry more than there are lists, and that last entry is where the
  // next list begins.
  const std::int32_t first =
      c.outputCount < 1 ? 1 : intAt(ws, st, c.outputStarts, c.outputCount + 1);
  // A range with `to` below `from` makes an empty list, which still gets a number.
  const std::int64_t words = std::max<std::int64_t>(std::int64_t{to} - from + 1, 0);
  const std::int64_t need = first - 1 + words;
  if (c.outputCode < 1 || BlockRef(ws, st, c.outputCode, kIntBlock).size() < need) {
    // Doubling keeps regrowth rare: 200 words stored and 100 to add need 300, so 600 are asked
    // for.
    std::int64_t n = std::max<std::int64_t>(2 * need, kWordGrowth);
    setblk_(ws, st, kIntBlock, n, c.outputCode, status);
    if (status != 0) return;
  }
  // Room for the new list's start and for the entry after it, which marks its end.
  std::int64_t starts = c.outputCount + 2;
  if (c.outputStarts < 1 || BlockRef(ws, st, c.outputStarts, kIntBlock).size() < starts) {
    starts = std::max<std::int64_t>(2 * starts, kEndGrowth);
    setblk_(ws, st, kIntBlock, starts, c.outputStarts, status);
    if (status != 0) return;
  }
  for (std::int64_t k = 0; k < words; ++k) {
    putIntAt(ws, st, c.outputCode, first + k, intAt(ws, st, c.codeBlock, from + k));
  }
  // The list is counted once both blocks have room and the code is copied. A first list of 5 words
  // gives starts 1 and 6.
  number = ++c.outputCount;
  putIntAt(ws, st, c.outputStarts, number, first);
  putIntAt(ws, st, c.outputStarts, number + 1, static_cast<std::int32_t>(first + words));
}

// For k out of range this gives 1 and outopRecordLast gives 0, so a loop from first to last does
// not run. With ends 3 and 5, record 2 is words 4..5.
std::int64_t outopRecordFirst(const Workspace& ws, const EnvState& st, std::int32_t k) {
  if (k < 1 || k > st.comp.outopCount) return 1;
  return k == 1 ? 1 : std::int64_t{intAt(ws, st, st.comp.outopEnds, k - 1)} + 1;
}

std::int64_t outopRecordLast(const Workspace& ws, const EnvState& st, std::int32_t k) {
  if (k < 1 || k > st.comp.outopCount) return 0;
  return intAt(ws, st, st.comp.outopEnds, k);
}

}  // namespace zolma
