// The set listing: the set tables, primitive members, derived tuples, the
// index stub list and the attribute stub list, for tracing a compile.
#include "core/shoset.h"

#include <string>
#include <string_view>

#include "core/sets.h"
#include "core/sets_access.h"
#include "services/console.h"

namespace zolma {

namespace {

// Iw: right-aligned in w columns, w asterisks when it does not fit.
std::string iw(std::int64_t v, int w) {
  std::string s = std::to_string(v);
  // The width counts the minus sign as well: -1234567 just fills 8 columns, while 123456789 prints
  // as eight asterisks. Returning here also keeps the unsigned subtraction below from wrapping
  // round.
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// The count must not be negative, since the conversion to an unsigned size would turn it into a
// huge length.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The first 8 characters of a name, blank-padded (8A1).
std::string first8(std::string_view name) {
  std::string s(name.substr(0, 8));
  // An empty name, as storedName gives for a number out of range, becomes eight blanks, so the
  // columns after it keep their place.
  s.resize(8, ' ');
  return s;
}

// Each section method reads the set tables afresh and prints through line() and blank(), which
// look up the current output at every call, so the listing goes wherever output is diverted.
struct Lister {
  Workspace& ws;
  EnvState& st;

  void line(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    lprint_(st, st.con.currentOutput, s);
  }
  void blank(int n) { blankl_(st, st.con.currentOutput, n); }
  std::int32_t at(BlockHandle h, std::int64_t i) const { return intAt(ws, st, h, i); }
  // The view points into the name store's block and holds only while that block stays where it is;
  // callers copy it into a string at once.
  std::string_view setName(std::int32_t s) const { return storedName(ws, st, st.model.sets.ksname, s); }

  void counts() {
    const SetTables& t = st.model.sets;
    blank(2);
    line("    SETS=" + iw(st.model.setCount, 6) + " ATTRIBUTES=" + iw(t.attributeCount, 6) +
         " VARS =" + iw(st.model.variableCount, 8));
    blank(1);
    line("    SET COLLISIONS=" + iw(t.setCollisions, 10) + " LOOKUPS=" + iw(t.setLookups, 12) +
         " SET REHASHES=" + iw(t.setRehashes, 6));
  }

  void setTable() {
    const SetTables& t = st.model.sets;
    const std::int32_t n = st.model.setCount;
    blank(1);
    line("                     PTR TO      PTR TO      NO. OF   START OF  START OF");
    line("    INDEX  SET NAME  INDEX STUB  ATTR STUB   ENTRIES  INDX ENT  ATTR ENT");
    line(blanks(11) + "(KSNAME)" + blanks(2) + "(LXSTUB)" + blanks(4) + "(LASTUB)" + blanks(4) +
         "(IHSMNMEMS)" + blanks(1) + "(INXNTR)" + blanks(2) + "(INANTR)" + blanks(2) + "(ITSDNS)");
    line(blanks(4) + std::string(78, '-'));
    for (std::int32_t s = 1; s <= n; ++s) {
      line(iw(s, 8) + ")" + blanks(3) + first8(setName(s)) + iw(at(t.lxstub, s), 8) +
           iw(at(t.lastub, s), 12) + iw(at(t.ihsmnmems, s), 10) + iw(at(t.inxntr, s), 10) +
           iw(at(t.inantr, s), 10) + iw(at(t.itsdns, s), 10));
    }
    // The stub pointers have one entry more than there are sets, one past the last stub, so that
    // differences give counts: attribute pointers 1, 4, 6 mean 3 attributes for set 1 and 2 for
    // set 2. Three dashes and 13 columns end where an eight-character name and 8 columns end in
    // the rows above.
    line(iw(n + 1, 8) + ")" + blanks(3) + "---" + iw(at(t.lxstub, n + 1), 13) +
         iw(at(t.lastub, n + 1), 12));
  }

  void primitiveMembers() {
    const SetTables& t = st.model.sets;
    blank(1);
    line("    SET        PRIM SET ELEMENTS");
    line(blanks(4) + "(KSNAME)" + blanks(3) + "(KPNAME)");
    line(blanks(4) + std::string(28, '-'));
    for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
      const std::int32_t members = at(t.ihsmnmems, s);
      // A primitive set without members is left out, heading included, whereas derivedTuples()
      // still names an empty derived set.
      if (isprim_(ws, st, s) != kTrue || members < 1) continue;
      line(blanks(4) + std::string(setName(s)));
      // A primitive set's members lie one after another in the name store shared by the sets: with
      // first 5 and 3 members, names 5, 6 and 7 are printed.
      const std::int32_t first = at(t.inxntr, s);
      for (std::int32_t m = 0; m < members; ++m) {
        line(blanks(15) + std::string(storedName(ws, st, st.model.kpname, first + m)));
      }
    }
  }

  void derivedTuples() {
    const SetTables& t = st.model.sets;
    blank(1);
    line("     DERIVED SET ELEMENTS (IHSMLIST)");
    line("     -------------------------------");
    for (std::int32_t s = 1; s <= st.model.setCount; ++s) {
      if (isprim_(ws, st, s) == kTrue) continue;
      line("     " + std::string(setName(s)));
      const BlockHandle store = at(t.ihsmlist, s);
      // One word per member and dimension, so 3 members of a two-dimensional set give 6 lines. The
      // first factor is widened before multiplying, so a large set cannot overflow 32 bits.
      const std::int64_t words = std::int64_t{getsetdim_(ws, st, s)} * at(t.ihsmnmems, s);
      // A set without a tuple store has no positive handle, and the test in the loop condition
      // keeps it from being read.
      for (std::int64_t k = 1; store > 0 && k <= words; ++k) line(iw(k, 8) + ")" + iw(at(store, k), 8));
    }
  }

  void stubLists() {
    const SetTables& t = st.model.sets;
    blank(1);
    line("    INDEX STUB LIST:");
    line("    INDEX     ID OF SET");
    line(blanks(14) + "(NDXSTB)");
    line(blanks(4) + std::string(19, '-'));
    // The closing pointer is one past the last stub, so a value of 7 means 6 stubs; with no stubs
    // it is 1 and the loop prints nothing.
    const std::int32_t stubs = at(t.lxstub, st.model.setCount + 1) - 1;
    for (std::int32_t k = 1; k <= stubs; ++k) line(iw(k, 8) + ")" + iw(at(t.ndxstb, k), 14));
    blank(1);
    line("    ATTRIBUTE STUB LIST:");
    line("    INDEX   NAME     ID OF OWNER");
    line(blanks(12) + "(KANAME)" + blanks(4) + "(IDOWNR)");
    line(blanks(4) + std::string(28, '-'));
    for (std::int32_t a = 1; a <= t.attributeCount; ++a) {
      line(iw(a, 8) + ")" + blanks(3) + first8(storedName(ws, st, st.model.kaname, a)) +
           iw(at(t.idownr, a), 12));
    }
    blank(1);
  }
};

}  // namespace

void shoset_(Workspace& ws, EnvState& st) {
  // Without sets nothing is printed, not even the counts.
  if (st.model.setCount < 1) return;
  Lister l{ws, st};
  l.counts();
  l.setTable();
  l.primitiveMembers();
  l.derivedTuples();
  l.stubLists();
}

}  // namespace zolma
