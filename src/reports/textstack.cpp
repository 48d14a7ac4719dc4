// The text-object stack's operations. Each leaves the stack as it was when it
// fails, and at trace level 2 lists the stack before and after its work.
#include "reports/textstack.h"

#include <algorithm>
#include <new>

#include "base/envstate.h"
#include "services/console.h"

namespace zolma {

namespace {

// Bounds the copy of an object's text built for a listing; lprint_ then shows at most LINLEN
// characters of it.
constexpr std::size_t kListedText = 10000;

// Scope guard declared first in each stack operation: the constructor lists the stack before the
// work and the destructor lists it after, on every return path. It refers to the live stack, so
// the second listing shows the changes.
class Trace {
 public:
  Trace(EnvState& st, const TextObjectStack& s, std::string_view name, std::string_view text,
        bool withText)
      : st_(st), s_(s), name_(name), on_(st.core.traceLevel >= 2) {
    if (!on_) return;
    blankl_(st_, st_.con.currentOutput, 1);
    lprint_(st_, st_.con.currentOutput, " ENTER " + name_ + ":");
    // The flag tells an operation that takes no text from one that was given an empty text.
    if (withText) lprint_(st_, st_.con.currentOutput, "    STRING:" + std::string(text));
    showstack_(st_, s_);
  }
  ~Trace() {
    if (!on_) return;
    lprint_(st_, st_.con.currentOutput, " EXIT " + name_ + ":");
    showstack_(st_, s_);
  }
  // A copy would print the EXIT listing a second time.
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

 private:
  EnvState& st_;
  const TextObjectStack& s_;
  std::string name_;
  // Read once from the trace level, so an ENTER listing is matched by an EXIT listing even if the
  // level changes in between.
  bool on_;
};

// Callers treat a number outside 1..count() as nothing to do and return 0, not an error.
bool valid(const TextObjectStack& s, std::int32_t k) { return k >= 1 && k <= s.count(); }

}  // namespace

int pushstring_(EnvState& st, std::string_view text, TextObjectStack& s) {
  Trace trace(st, s, "PUSHSTRING", text, true);
  // Tested before the push: the 2048th object is accepted, the next one gets status 2.
  if (s.count() >= TextObjectStack::kCapacity) return 2;
  try {
    s.objects.emplace_back(text);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

int wraptopwithparens_(EnvState& st, TextObjectStack& s) {
  Trace trace(st, s, "WRAPTOPWITHPARENS", {}, false);
  if (s.count() < 1) return 0;
  try {
    std::string wrapped;
    // Room for the blank and the two parentheses. All allocation happens in this separate string,
    // and the swap below cannot fail, so running out of memory leaves the top untouched.
    wrapped.reserve(s.top().size() + 3);
    wrapped.append(" (").append(s.top()).append(")");
    s.top().swap(wrapped);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

int appendtoptwoobjs_(EnvState& st, TextObjectStack& s) {
  Trace trace(st, s, "APPENDTOPTWOOBJS", {}, false);
  if (s.count() < 2) return 0;
  std::string& a = s.objects[s.objects.size() - 2];
  std::string& b = s.objects.back();
  // The comparison is exact, blanks included: " 0 +" joined with " x" leaves " x", whereas "0 +"
  // would be kept as text. The swap needs no memory.
  if (a == K0PLUS || a == K1MULT) {
    a.swap(b);
  } else {
    try {
      a.append(b);
    } catch (const std::bad_alloc&) {
      return 1;
    }
  }
  // Reached only once the left object holds the result, so a failed append keeps both objects. The
  // reference b is dead from here on.
  s.objects.pop_back();
  return 0;
}

int appendstringtoobj_(EnvState& st, std::int32_t k, std::string_view text, TextObjectStack& s) {
  Trace trace(st, s, "APPENDSTRINGTOOBJ", text, true);
  if (!valid(s, k)) return 0;
  // Only the first character of text is tested, and on a match none of text is stored. With "( "
  // on top, appending ")" lowers the count by one. The object must be the top because pop_back can
  // remove no other.
  if (!text.empty() && text.front() == ')' && k == s.count() && s.top().size() == 2 &&
      s.top().front() == '(') {
    s.objects.pop_back();
    return 0;
  }
  try {
    s.objects[static_cast<std::size_t>(k - 1)].append(text);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

int prependstringtoobj_(EnvState& st, std::int32_t k, std::string_view text, TextObjectStack& s) {
  Trace trace(st, s, "PREPENDSTRINGTOOBJ", text, true);
  if (!valid(s, k)) return 0;
  try {
    std::string& o = s.objects[static_cast<std::size_t>(k - 1)];
    o.insert(0, text);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

// From position 0, " ab  cd" yields " ab " and position 4, then " cd" and position 7. The tokens
// joined together give back the text; an empty token means the end was reached.
void pulltoken_(std::string_view text, std::int64_t& position, std::string& token) {
  token.clear();
  const auto n = static_cast<std::int64_t>(text.size());
  bool word = false;
  while (position < n) {
    const char c = text[static_cast<std::size_t>(position)];
    token.push_back(c);
    ++position;
    // Blanks before the first other character belong to the token, so a blank ends it only after a
    // word has begun.
    if (c != ' ') {
      word = true;
    } else if (word) {
      break;
    }
  }
}

void showstack_(EnvState& st, const TextObjectStack& s) {
  const StreamUnit out = st.con.currentOutput;
  blankl_(st, out, 1);
  lprint_(st, out, " SHOW STACK, NOBJS= " + std::to_string(s.count()));
  lprint_(st, out, " SHOW STACK, nobjhand(2)= " + std::to_string(s.count() >= 2 ? 1 : 0));
  // Lists from the top down, with the same 1-based numbers the operations take.
  for (std::int32_t k = s.count(); k >= 1; --k) {
    const std::string& o = s.objects[static_cast<std::size_t>(k - 1)];
    lprint_(st, out, "   OBJECT #:" + std::to_string(k));
    lprint_(st, out, " " + std::string("   OBJ TEXT:") + o.substr(0, std::min(o.size(), kListedText)));
  }
}

}  // namespace zolma
