// Reading an instruction list into its operands (see list_spans.h).
#include "list_spans.h"

#include <algorithm>
#include <cstddef>

#include "opcodes.h"

namespace qorda {

namespace {

// The operation at code[ip] over the operands on the stack; false when it is unknown or
// the stack is too shallow. ip moves past a count word.
bool readOperation(const int* code, int length, int& ip, std::vector<int>& stack, const std::vector<Span>& out,
                   Span& s) {
  const int op = code[ip];
  const int at = ip;
  int n = arityOf(op);
  if (n == kArityUnsupported) return false;
  if (n == kArityOperand) {
    if (ip + 1 >= length) return false;
    n = code[++ip];
  }
  if (n < 0 || static_cast<std::size_t>(n) > stack.size()) return false;
  s.op = op;
  s.kids.assign(stack.end() - n, stack.end());
  stack.resize(stack.size() - static_cast<std::size_t>(n));
  s.begin = n > 0 ? out[static_cast<std::size_t>(s.kids.front())].begin : at;
  s.end = ip + 1;
  s.constant = op != OP_USER && std::all_of(s.kids.begin(), s.kids.end(), [&](int k) {
                 return out[static_cast<std::size_t>(k)].constant;
               });
  return true;
}

// The operands a list holds (one per word but the count and operand words), so that
// the spans of a long list take their room at once: grown by doubling, a sum of 40,000
// squares held the old and the new room together, 18 MB at the last move.
std::size_t operandCount(const int* code, int length) {
  std::size_t n = 0;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_NOOP) continue;
    if (takesOperand(op)) ++ip;
    if (op != OP_MARK) ++n;
  }
  return n;
}

}  // namespace

bool readSpans(const int* code, int length, std::vector<Span>& out) {
  out.clear();
  out.reserve(operandCount(code, length));
  std::vector<int> stack;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_NOOP) continue;
    if (op == OP_MARK) {
      ++ip;
      continue;
    }
    Span s;
    if (op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV) {
      if (ip + 1 >= length) return false;
      s.begin = ip;
      s.end = ip + 2;
      s.constant = op == OP_PUSHNUM;
      s.col = op == OP_PUSHVAR ? code[ip + 1] : -1;
      ++ip;
    } else if (!readOperation(code, length, ip, stack, out, s)) {
      return false;
    }
    stack.push_back(static_cast<int>(out.size()));
    out.push_back(std::move(s));
  }
  return stack.size() == 1;
}

}  // namespace qorda
