// The lookup of a name across every name store (what a name denotes), the
// index-name stack search, and the repair of texts into legal names.
#include <algorithm>
#include <array>
#include <cstring>

#include "base/element.h"
#include "base/envstate.h"
#include "core/names.h"

namespace zolma {

namespace {

// Finds what a name denotes by asking the name stores in a fixed order, and turns arbitrary text
// into legal names. fndnmm_ cuts the name, then tries ksname, the index stack through ndxfn2_, and
// the stores of kLaterStores; the first hit decides the kind, so a name held twice is reported
// under the earlier store. StoreKind pairs a member pointer with the kind to report, so one table
// drives that last stage. The repair side works in place on fixed-width text: fixanametable_ runs
// fixaname_ over a table and writes back the names it altered.
struct StoreKind {
  const NameStore ModelTables::*store;
  std::int32_t kind;
};

// Search order after KSNAME (kind 1) and the index stack (kind 3).
constexpr std::array<StoreKind, 9> kLaterStores = {{
    {&ModelTables::kaname, 4},
    {&ModelTables::scalarVariableNames, 5},
    {&ModelTables::rowNames, 2},
    {&ModelTables::submodelNames, 6},
    {&ModelTables::sosSetNames, 7},
    {&ModelTables::distributionNames, 8},
    {&ModelTables::liveDistributionNames, 9},
    {&ModelTables::chanceSetNames, 10},
    {&ModelTables::procedureNames, 11},
}};

std::int32_t findIn(const Workspace& ws, const EnvState& st, const NameStore& s,
                    std::string_view name) {
  // An empty store answers before its block handles are used, since dropStore leaves released
  // stores with a count of 0.
  if (s.nameCount < 1) return 0;
  std::int32_t r;
  find_name_hash_(ws, st, s.nameBlock, name, static_cast<std::int32_t>(name.size()), s.hashBlock,
                  s.hashSize, r);
  return std::max(r, 0);
}

bool isNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

void fndnmm_(const Workspace& ws, const EnvState& st, std::string_view name, std::int32_t& kind,
             std::int32_t& number) {
  // The name ends at its first blank or NUL, and at most at the name width.
  const std::size_t most = std::min<std::size_t>(name.size(), kNameWidth);
  std::size_t n = 0;
  while (n < most && name[n] != ' ' && name[n] != '\0') ++n;
  name = name.substr(0, n);
  kind = 0;
  number = 0;
  if (name.empty()) return;
  const ModelTables& m = st.model;
  if ((number = findIn(ws, st, m.sets.ksname, name)) > 0) {
    kind = 1;
    return;
  }
  if (m.indexStack.count > 0) {
    std::array<char, kNameWidth> padded;
    padded.fill(' ');
    std::memcpy(padded.data(), name.data(), name.size());
    std::int32_t pos;
    ndxfn2_(std::string_view(padded.data(), padded.size()), m.indexStack.names.data(),
            m.indexStack.count, kNameWidth, pos);
    // A miss comes back as count + 1, so only positions up to count are hits.
    if (pos <= m.indexStack.count) {
      kind = 3;
      number = pos;
      return;
    }
  }
  for (const StoreKind& sk : kLaterStores) {
    if ((number = findIn(ws, st, m.*sk.store, name)) > 0) {
      kind = sk.kind;
      return;
    }
  }
  number = 0;
}

void ndxfn2_(std::string_view name, const char* table, std::int32_t count, std::int32_t width,
             std::int32_t& result) {
  const auto at = [&](std::int32_t j) { return j < std::ssize(name) ? name[j] : ' '; };
  for (std::int32_t k = count; k >= 1; --k) {
    const char* entry = table + std::int64_t{k - 1} * width;
    bool match = true;
    for (std::int32_t j = 0; j < width; ++j) {
      if (entry[j] == ' ' && at(j) == ' ') break;
      if (entry[j] != at(j)) {
        match = false;
        break;
      }
    }
    if (match) {
      result = k;
      return;
    }
  }
  result = count < 1 ? 1 : count + 1;
}

// Works in the order strip, cut, prefix, map. With flags 1, " 2a-b" of length 5 is shifted to
// "2a-b", prefixed to "_2a-b" and mapped to "_2A_B", again of length 5. Removing leading blanks
// alone leaves unchanged at kTrue.
void fixaname_(std::span<char> text, std::int32_t& length, std::int32_t flags,
               std::int32_t& unchanged) {
  unchanged = kTrue;
  length = std::min<std::int32_t>(length, static_cast<std::int32_t>(text.size()));
  if (length < 1) return;
  std::int32_t lead = 0;
  while (lead < length && text[lead] == ' ') ++lead;
  // A text of blanks only keeps its length and counts as unchanged.
  if (lead == length) return;
  if (lead > 0) {
    std::memmove(text.data(), text.data() + lead, static_cast<std::size_t>(length - lead));
    std::memset(text.data() + length - lead, ' ', static_cast<std::size_t>(lead));
    length -= lead;
  }
  if (length > kNameWidth) {
    length = kNameWidth;
    unchanged = kFalse;
  }
  if (text[0] >= '0' && text[0] <= '9' && (flags & 1)) {
    // A name of full width gives up its last character to make room for the underscore.
    if (length == kNameWidth) length = kNameWidth - 1;
    // The text needs room for one more character; a field of exactly `length`
    // characters loses its last one instead of overflowing.
    if (length >= std::ssize(text)) length = static_cast<std::int32_t>(text.size()) - 1;
    std::memmove(text.data() + 1, text.data(), static_cast<std::size_t>(length));
    text[0] = '_';
    ++length;
    unchanged = kFalse;
  }
  for (std::int32_t i = 0; i < length; ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
      unchanged = kFalse;
    }
    if (!isNameChar(c)) {
      c = '_';
      unchanged = kFalse;
    }
    text[i] = c;
  }
}

// Each name is copied out, repaired, and stored only when fixaname_ reports a change, so changed
// counts rewritten entries. Entries of length 0 set empty and are otherwise skipped.
void fixanametable_(Workspace& ws, EnvState& st, BlockHandle nameBlock, std::int32_t count,
                    std::int32_t flags, std::int32_t& empty, std::int32_t& changed) {
  empty = kFalse;
  changed = 0;
  if (count < 1) return;
  std::int32_t* base = BlockRef(ws, st, nameBlock, 7).base();
  std::array<char, kNameWidth> buf;
  for (std::int32_t k = 1; k <= count; ++k) {
    std::int32_t len;
    getnam_(base, k, buf, len);
    if (len == 0) {
      empty = kTrue;
      continue;
    }
    std::int32_t unchanged;
    fixaname_(buf, len, flags, unchanged);
    if (unchanged == kFalse) {
      putnam_(0, base, k, std::string_view(buf.data(), buf.size()), len);
      ++changed;
    }
  }
}

void clntxt_(std::span<char> text, std::int32_t length) {
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), text.size());
  // Everything from the first NUL on is blanked, including real characters behind it. Without a
  // NUL the search ends at n and the fill covers nothing.
  const auto nul = std::find(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), '\0');
  std::fill(nul, text.begin() + static_cast<std::ptrdiff_t>(n), ' ');
}

}  // namespace zolma
