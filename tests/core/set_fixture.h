// A small model for the name, set and display-name tests: a Workspace of its
// own and the declarations the compiler would make (set names, index stubs,
// attributes, parents, conditions, primitive members).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "frontend/session.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "core/vararrays.h"

namespace zolma::testing_sets {

// Builds set tables by hand so that tests can run on them without compiling a model. makeWorkspace
// lays out the integer workspace, the EnvState and the list blocks, and declare then appends one
// set at a time. Lists of all sets share one block, and a start table gives set s the entries from
// start[s] up to but excluding start[s + 1], counted from 1. Sets must therefore be declared in
// order, parents before the sets over them. The remaining helpers read tuples back, collect
// printed messages and fill blocks with values.
class SetModel : public ::testing::Test {
 protected:
  void SetUp() override { makeWorkspace(kWords); }

  // May be called again in a test to get another size. It clears the words and replaces the
  // EnvState, so set numbers and block handles from before no longer mean anything. ws.base points
  // into words_, which must not be resized anywhere else.
  void makeWorkspace(std::int64_t words) {
    words_.assign(static_cast<std::size_t>(words), 0);
    ws.base = words_.data();
    ws.words = words;
    st = std::make_unique<EnvState>();
    init_(*st);
    st->mem.handleCapacity = 20000;
    intmem_(ws, *st);
    st->mem.workspaceBase = ws.base;
    // These four lists get a fixed 4096 entries, and declare appends to them without growing them.
    // The totals over all sets of a test must stay within that.
    for (BlockHandle* h : {&t().ndxstb, &t().idownr, &t().dependencyList, &t().conditionCode}) {
      std::int64_t n = 4096;
      int status = 0;
      setblk_(ws, *st, 2, n, *h, status);
      ASSERT_EQ(status, 0);
    }
  }

  SetTables& t() { return st->model.sets; }
  std::int32_t at(BlockHandle h, std::int64_t i) { return intAt(ws, *st, h, i); }
  void put(BlockHandle h, std::int64_t i, std::int32_t v) { putIntAt(ws, *st, h, i, v); }

  std::int32_t addName(NameStore& s, std::string_view name) {
    int status = 0;
    add_name_hash_(ws, *st, s.nameBlock, s.nameCount, s.nameCapacity, name,
                   static_cast<std::int32_t>(name.size()), s.hashBlock, s.hashSize, status);
    EXPECT_EQ(status, 0);
    // The count after adding is also the number of the new name, since names are numbered from 1
    // in order of arrival.
    return s.nameCount;
  }

  // Declares a set over the parents (none: primitive) with the attributes and,
  // for a primitive set, the members. A condition is one code word.
  std::int32_t declare(std::string_view name, const std::vector<std::int32_t>& parents,
                       const std::vector<std::string>& attributes,
                       const std::vector<std::string>& members = {}, bool condition = false) {
    int status = 0;
    // Room is made before the new set is entered, so tests can declare more sets than the initial
    // capacity.
    if (st->model.setCount >= t().setCapacity) {
      grwset_(ws, *st, status);
      EXPECT_EQ(status, 0);
    }
    const std::int32_t s = st->model.setCount + 1;
    // The first set opens every list at position 1. After that each set writes only entry s + 1,
    // which closes its own range and opens that of the next set.
    if (s == 1) {
      put(t().lxstub, 1, 1);
      put(t().lastub, 1, 1);
      put(t().dependencyStart, 1, 1);
      put(t().conditionStart, 1, 1);
    }
    addName(t().ksname, name);
    st->model.setCount = t().ksname.nameCount;
    std::int32_t stub = at(t().lxstub, s);
    for (std::int32_t p : parents) {
      // An empty stub range marks a primitive parent, which contributes itself. A derived parent
      // contributes its own stubs, so the list holds primitive sets only: with AB over (A, B) and
      // AB2 over AB, a set D over (AB, AB2) gets A, B, A, B.
      if (at(t().lxstub, p + 1) == at(t().lxstub, p)) {
        put(t().ndxstb, stub++, p);
      } else {
        for (std::int32_t k = at(t().lxstub, p); k < at(t().lxstub, p + 1); ++k) {
          put(t().ndxstb, stub++, at(t().ndxstb, k));
        }
      }
    }
    put(t().lxstub, s + 1, stub);
    std::int32_t dep = at(t().dependencyStart, s);
    // Dependencies keep the parents as given, not flattened, so D above lists AB and AB2. The
    // build order can be found from this.
    for (std::int32_t p : parents) put(t().dependencyList, dep++, p);
    put(t().dependencyStart, s + 1, dep);
    for (const std::string& a : attributes) {
      addName(st->model.kaname, a);
      put(t().idownr, st->model.kaname.nameCount, s);
    }
    t().attributeCount = st->model.kaname.nameCount;
    put(t().lastub, s + 1, t().attributeCount + 1);
    // One reserved word makes the range non-empty, which is what shows that the set has a
    // condition. Its content is not written here.
    put(t().conditionStart, s + 1, at(t().conditionStart, s) + (condition ? 1 : 0));
    put(t().itsdns, s, -1);
    for (const std::string& m : members) {
      const std::int32_t k = addName(st->model.kpname, m);
      // Only the first member's number is kept. Members are added one after another, so this
      // number and the count below describe them all; a set without members keeps 0.
      if (at(t().inxntr, s) == 0) put(t().inxntr, s, k);
    }
    // For a derived set this is 0 until the set is built.
    put(t().ihsmnmems, s, static_cast<std::int32_t>(members.size()));
    return s;
  }

  std::vector<std::int32_t> tupleOf(std::int32_t s, std::int32_t m) {
    std::int32_t tuple[kMaxSetDimension], d;
    getderivedsetelement_(ws, *st, s, m, d, tuple);
    // A negative dimension is returned as an empty tuple, so a failed lookup shows up as a
    // mismatch in the caller's comparison.
    return d < 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>(tuple, tuple + d);
  }

  // Messages printed while f runs, in order.
  template <class F>
  std::vector<int> messagesDuring(F f) {
    ::testing::internal::CaptureStdout();
    f();
    const std::string out = ::testing::internal::GetCapturedStdout();
    std::vector<int> numbers;
    // Picks the number out of text such as "Error Code:  69]" and ignores everything else printed.
    // Messages that do not go to standard output are not seen.
    const std::regex code(R"(Error Code: *(\d+)\])");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), code); it != std::sregex_iterator(); ++it) {
      numbers.push_back(std::stoi((*it)[1]));
    }
    return numbers;
  }

  // Makes h a block holding the given integers (type 2) or doubles (type 6).
  void ints(BlockHandle& h, std::initializer_list<std::int32_t> v) {
    std::int64_t n = static_cast<std::int64_t>(v.size());
    int status = 0;
    setblk_(ws, *st, 2, n, h, status);
    ASSERT_EQ(status, 0);
    // Positions in a block count from 1, not 0.
    std::int64_t i = 1;
    for (std::int32_t x : v) BlockRef(ws, *st, h, 2).putInt(i++, x);
  }
  void doubles(BlockHandle& h, std::initializer_list<double> v) {
    std::int64_t n = static_cast<std::int64_t>(v.size());
    int status = 0;
    setblk_(ws, *st, 6, n, h, status);
    ASSERT_EQ(status, 0);
    std::int64_t i = 1;
    for (double x : v) BlockRef(ws, *st, h, 6).putDouble(i++, x);
  }

  // 4,194,304 words of four bytes, which is 16 MiB.
  static constexpr std::int64_t kWords = 1 << 22;
  std::vector<std::int32_t> words_;
  Workspace ws;
  std::unique_ptr<EnvState> st;
};

}  // namespace zolma::testing_sets
