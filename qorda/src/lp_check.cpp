// The LP file's grammar, checked in full, and the plain text CoinLpIO is then given.
// CoinLpIO splits words at blanks only, knows only the relations "<=", ">=" and "=",
// throws out of its reader on many faults (losing what it had allocated) after
// printing some of them, and reads some damaged files as other models without a word
// ("x y" as x + y, a set of equal weights as none, a row name given twice as a reason to
// rename every row). A file is taken here by this grammar (words in any case):
//   file      := sense objective subjectTo row* section* "end"
//   sense     := "minimize" | "minimum" | "min" | "maximize" | "maximum" | "max"
//   objective := [label] [[sign] item (sign item)*]    item := term | number
//   subjectTo := "subject" "to" | "such" "that" | "st" | "s.t." | "st."
//   row       := [label] [sign] term (sign term)* relation value
//   term      := [number] name
//   relation  := "<=" | "=<" | "<" | ">=" | "=>" | ">" | "="
//   value     := [sign] (number | "inf" | "infinity")
//   section   := "bounds" bound* | kind name* | "sos" set*
//   kind      := "general(s)" | "integer(s)" | "binary" | "binaries" | "semi(s)" |
//   "semi-continuous" bound     := name "free" | name relation value | value relation name
//   [relation value] set       := [name ":"] ("S1" | "S2") "::" (name ":" value)+ label     := name
//   ":"            sign := "+" | "-"
// A name is a run of letters, digits and !"#$%&'(),./;?@_`{}|~ that starts with none of
// digit, '.' and '/', and is no keyword; a comment runs from '\', or from a '/' that
// starts a word, to the end of the line. A column is named at most once in a row or the
// objective, a row name (a row without one is "cons" and its index) once in the file.
#include "lp_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qorda {

namespace {

enum class Word : char {
  kNone,
  kMin,
  kMax,
  kSubjectTo,
  kSubject,
  kSuch,
  kBounds,
  kGenerals,
  kBinaries,
  kSemis,
  kSos,
  kEnd,
  kFree,
  kInf
};

enum class Tok : char { kEof, kName, kNumber, kSign, kColon, kSetMark, kRelation, kBad };

struct Token {
  Tok kind = Tok::kEof;
  std::string_view text;
  int line = 0;
  double value = 0.0;       // a number's value; +1 or -1 for a sign
  char relation = 0;        // '<', '>' or '='
  Word word = Word::kNone;  // the keyword a name is
  const char* fault = "";   // what is wrong with a bad token
};

constexpr std::array<std::pair<std::string_view, Word>, 27> kWords = {{
    {"min", Word::kMin},           {"minimize", Word::kMin},
    {"minimum", Word::kMin},       {"max", Word::kMax},
    {"maximize", Word::kMax},      {"maximum", Word::kMax},
    {"st", Word::kSubjectTo},      {"s.t.", Word::kSubjectTo},
    {"st.", Word::kSubjectTo},     {"subject", Word::kSubject},
    {"such", Word::kSuch},         {"bound", Word::kBounds},
    {"bounds", Word::kBounds},     {"general", Word::kGenerals},
    {"generals", Word::kGenerals}, {"integer", Word::kGenerals},
    {"integers", Word::kGenerals}, {"binary", Word::kBinaries},
    {"binaries", Word::kBinaries}, {"semi", Word::kSemis},
    {"semis", Word::kSemis},       {"semi-continuous", Word::kSemis},
    {"sos", Word::kSos},           {"end", Word::kEnd},
    {"free", Word::kFree},         {"inf", Word::kInf},
    {"infinity", Word::kInf},
}};

constexpr std::string_view kNamePunct = "!\"#$%&'(),./;?@_`{}|~";
constexpr double kCoinInfinity = 1e30;  // the reader's ends at or past it are none

bool sameWord(std::string_view a, std::string_view lower) {
  return a.size() == lower.size() &&
         std::equal(a.begin(), a.end(), lower.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == y;
         });
}

Word lookupWord(std::string_view name) {
  if (name.size() > 15) return Word::kNone;  // no keyword is longer
  for (const auto& [text, word] : kWords)
    if (sameWord(name, text)) return word;
  return Word::kNone;
}

Word wordOf(const Token& t) { return t.word; }

bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         kNamePunct.find(c) != std::string_view::npos;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The words of the text, with a few of them looked at ahead.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : t_(text) {}

  const Token& peek(size_t k = 0) {
    while (ahead_.size() <= k) ahead_.push_back(scan());
    return ahead_[k];
  }

  Token take() {
    Token t = peek();
    ahead_.pop_front();
    return t;
  }

 private:
  char at(size_t k) const { return k < t_.size() ? t_[k] : '\0'; }

  void skipBlanksAndComments() {
    while (at_ < t_.size()) {
      const char c = t_[at_];
      if (c == '\\' || c == '/') {
        while (at_ < t_.size() && t_[at_] != '\n') ++at_;
      } else if (c == '\n') {
        ++line_;
        ++at_;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++at_;
      } else {
        return;
      }
    }
  }

  Token make(Tok kind, size_t begin) {
    Token t;
    t.kind = kind;
    t.text = t_.substr(begin, at_ - begin);
    t.line = line_;
    return t;
  }

  Token scan() {
    skipBlanksAndComments();
    const size_t begin = at_;
    if (at_ >= t_.size()) return make(Tok::kEof, begin);
    const char c = t_[at_];
    if (isDigit(c) || (c == '.' && isDigit(at(at_ + 1)))) return number(begin);
    if (isNameChar(c) && c != '.') return name(begin);
    ++at_;
    if (c == '+' || c == '-') {
      Token t = make(Tok::kSign, begin);
      t.value = c == '-' ? -1.0 : 1.0;
      return t;
    }
    if (c == ':') {
      if (at(at_) == ':') ++at_;
      return make(at_ - begin == 2 ? Tok::kSetMark : Tok::kColon, begin);
    }
    if (c == '<' || c == '>' || c == '=') return relation(begin, c);
    Token bad = make(Tok::kBad, begin);
    bad.fault = "character not allowed here";
    return bad;
  }

  // "<=", "=<" and "<" are one relation, as are ">=", "=>" and ">".
  Token relation(size_t begin, char c) {
    const char next = at(at_);
    char kind = c;
    if (c == '=' && (next == '<' || next == '>'))
      kind = next, ++at_;
    else if (c != '=' && next == '=')
      ++at_;
    Token t = make(Tok::kRelation, begin);
    t.relation = kind;
    return t;
  }

  Token number(size_t begin) {
    while (isDigit(at(at_))) ++at_;
    if (at(at_) == '.') ++at_;
    while (isDigit(at(at_))) ++at_;
    const char e = at(at_);
    if (e == 'e' || e == 'E') {
      size_t k = at_ + 1;
      if (at(k) == '+' || at(k) == '-') ++k;
      if (isDigit(at(k))) {
        at_ = k;
        while (isDigit(at(at_))) ++at_;
      }
    }
    Token t = make(Tok::kNumber, begin);
    const auto [end, error] =
        std::from_chars(t.text.data(), t.text.data() + t.text.size(), t.value);
    if (error == std::errc::result_out_of_range) {
      const std::string text(t.text);  // strtod tells a number too small from one too large
      t.value = std::strtod(text.c_str(), nullptr);
    }
    if (end != t.text.data() + t.text.size() || !std::isfinite(t.value)) {
      t.kind = Tok::kBad;
      t.fault = "number out of range";
    }
    return t;
  }

  // A name; "semi-continuous" is one word although '-' ends names.
  Token name(size_t begin) {
    while (isNameChar(at(at_))) ++at_;
    constexpr std::string_view kRest = "-continuous";
    if (sameWord(t_.substr(begin, at_ - begin), "semi") &&
        sameWord(t_.substr(at_, kRest.size()), kRest) && !isNameChar(at(at_ + kRest.size())))
      at_ += kRest.size();
    Token t = make(Tok::kName, begin);
    t.word = lookupWord(t.text);
    return t;
  }

  std::string_view t_;
  size_t at_ = 0;
  int line_ = 1;
  std::deque<Token> ahead_;
};

// The shortest text that reads back as v; infinite ends as the reader's infinity.
void appendNumber(std::string& out, double v) {
  if (v >= kCoinInfinity) v = kCoinInfinity;
  if (v <= -kCoinInfinity) v = -kCoinInfinity;
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, error == std::errc() ? end : buffer);
}

void appendAlias(std::string& out, char kind, long k) {
  char buffer[24];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, k);
  out += 'z';
  out += kind;
  out.append(buffer, error == std::errc() ? end : buffer);
}

// Reads the file by the grammar above and writes the plain text as it goes.
class LpCheck {
 public:
  LpCheck(const std::string& text, LpSource& out) : lex_(text), out_(out) {
    out_.text.reserve(text.size() + text.size() / 2);
  }

  bool run() { return sense() && objective() && constraints() && sections(); }

  int line = 0;
  const char* fault = "";

 private:
  bool fail(const Token& t, const char* why) {
    line = t.kind == Tok::kEof ? 0 : t.line;
    fault = t.kind == Tok::kBad ? t.fault : why;
    return false;
  }

  bool isName(const Token& t) const { return t.kind == Tok::kName && wordOf(t) == Word::kNone; }

  // A word that ends the objective, the rows or a section.
  bool atSectionWord() {
    const Token& t = peek();
    if (t.kind == Tok::kEof) return true;
    switch (wordOf(t)) {
      case Word::kBounds:
      case Word::kGenerals:
      case Word::kBinaries:
      case Word::kSemis:
      case Word::kSos:
      case Word::kEnd:
        return true;
      default:
        return false;
    }
  }

  const Token& peek(size_t k = 0) { return lex_.peek(k); }

  bool sense() {
    const Token t = lex_.take();
    const Word w = wordOf(t);
    if (w != Word::kMin && w != Word::kMax) return fail(t, "objective section expected");
    out_.text += w == Word::kMin ? "Minimize\n" : "Maximize\n";
    return true;
  }

  bool objective() {
    ++statement_;
    if (isName(peek()) && peek(1).kind == Tok::kColon) {
      const Token label = lex_.take();
      lex_.take();
      if (!rowName(label, std::string(label.text), "zo")) return false;
      out_.text += " zo:\n";
    }
    double constant = 0.0;
    for (bool first = true;; first = false) {
      const Word w = wordOf(peek());
      if (atSectionWord() || w == Word::kSubjectTo || w == Word::kSubject || w == Word::kSuch)
        break;
      if (!term(first, &constant)) return false;
    }
    if (constant != 0.0) {
      out_.text += constant < 0 ? " - " : " + ";
      appendNumber(out_.text, std::fabs(constant));
      out_.text += '\n';
    }
    return true;
  }

  // One signed term of the objective or a row; a number alone is the objective's constant
  // (when `constant` is given).
  bool term(bool first, double* constant) {
    const bool signed_ = peek().kind == Tok::kSign;
    const double sign = signed_ ? lex_.take().value : 1.0;
    if (!first && !signed_) return fail(peek(), "sign or relation expected");
    double coef = 1.0;
    if (peek().kind == Tok::kNumber) {
      coef = lex_.take().value;
      if (!isName(peek())) {
        if (!constant) return fail(peek(), "column name expected");
        *constant += sign * coef;
        return true;
      }
    }
    if (!isName(peek())) return fail(peek(), "column name or number expected");
    const Token name = lex_.take();
    const int j = column(name.text);
    if (seen_[static_cast<size_t>(j)] == statement_)
      return fail(name, "column named twice in one row or objective");
    seen_[static_cast<size_t>(j)] = statement_;
    const double v = sign * coef;
    out_.text += std::signbit(v) ? " - " : " + ";
    appendNumber(out_.text, std::fabs(v));
    out_.text += ' ';
    appendColumn(j);
    out_.text += '\n';
    return true;
  }

  bool constraints() {
    out_.text += "Subject To\n";
    const Token t = peek();
    const Word w = wordOf(t);
    if (w == Word::kSubjectTo) {
      lex_.take();
    } else if (w == Word::kSubject || w == Word::kSuch) {
      lex_.take();
      const Token second = lex_.take();
      if (!sameWord(second.text, w == Word::kSubject ? "to" : "that"))
        return fail(second, w == Word::kSubject ? "\"to\" expected" : "\"that\" expected");
    } else {
      return fail(t, "subject to expected");
    }
    while (!atSectionWord())
      if (!row()) return false;
    return true;
  }

  bool row() {
    ++statement_;
    std::string alias;
    appendAlias(alias, 'r', rows_);
    std::string name = "cons" + std::to_string(rows_);
    Token at = peek();
    if (isName(peek()) && peek(1).kind == Tok::kColon) {
      name = std::string(lex_.take().text);
      lex_.take();
    }
    if (!rowName(at, name, alias)) return false;
    ++rows_;
    out_.text += " " + alias + ":\n";
    bool first = true;
    do {
      if (!term(first, nullptr)) return false;
      first = false;
    } while (peek().kind != Tok::kRelation);
    const Token relation = lex_.take();
    double rhs = 0.0;
    if (!value(rhs)) return false;
    if (!finiteSide(relation, rhs)) return false;
    out_.text += relation.relation == '<' ? " <= " : relation.relation == '>' ? " >= " : " = ";
    appendNumber(out_.text, rhs);
    out_.text += '\n';
    return true;
  }

  // An infinite end must lie on its own side: x <= inf, x >= -inf.
  bool finiteSide(const Token& relation, double v) {
    const bool bad =
        std::isinf(v) && (relation.relation == '=' || (relation.relation == '<') == (v < 0));
    return bad ? fail(relation, "infinite value on the wrong side") : true;
  }

  bool value(double& v) {
    const double sign = peek().kind == Tok::kSign ? lex_.take().value : 1.0;
    const Token t = lex_.take();
    if (t.kind == Tok::kNumber)
      v = sign * t.value;
    else if (wordOf(t) == Word::kInf)
      v = sign * HUGE_VAL;
    else
      return fail(t, "number expected");
    return true;
  }

  bool rowName(const Token& at, const std::string& name, const std::string& alias) {
    if (!rowNames_.insert(name).second) return fail(at, "row name given twice");
    out_.original[alias] = name;
    return true;
  }

  bool sections() {
    for (;;) {
      const Token head = lex_.take();
      bool ok = true;
      switch (wordOf(head)) {
        case Word::kEnd:
          out_.text += "End\n";
          return true;
        case Word::kBounds:
          ok = bounds();
          break;
        case Word::kGenerals:
          ok = columns("Generals\n");
          break;
        case Word::kBinaries:
          ok = columns("Binaries\n");
          break;
        case Word::kSemis:
          ok = columns("Semis\n");
          break;
        case Word::kSos:
          ok = sets();
          break;
        default:
          return head.kind == Tok::kEof ? fail(head, "End line missing")
                                        : fail(head, "section or End expected");
      }
      if (!ok) return false;
    }
  }

  bool bounds() {
    out_.text += "Bounds\n";
    while (!atSectionWord())
      if (!bound()) return false;
    return true;
  }

  // name free | name relation value | value relation name [relation value]
  bool bound() {
    if (isName(peek())) {
      const int j = column(lex_.take().text);
      if (wordOf(peek()) == Word::kFree) {
        lex_.take();
        out_.text += ' ';
        appendColumn(j);
        out_.text += " >= -1e+30\n ";
        appendColumn(j);
        out_.text += " <= 1e+30\n";
        return true;
      }
      const Token relation = lex_.take();
      if (relation.kind != Tok::kRelation) return fail(relation, "relation or free expected");
      double v = 0.0;
      return value(v) && oneBound(j, relation, relation.relation, v);
    }
    double first = 0.0;
    if (!value(first)) return false;
    const Token relation = lex_.take();
    if (relation.kind != Tok::kRelation) return fail(relation, "relation expected");
    if (!isName(peek())) return fail(peek(), "column name expected");
    const int j = column(lex_.take().text);
    const char flipped = relation.relation == '<' ? '>' : relation.relation == '>' ? '<' : '=';
    if (!oneBound(j, relation, flipped, first)) return false;
    if (peek().kind != Tok::kRelation) return true;
    const Token second = lex_.take();
    if (second.relation != relation.relation || second.relation == '=')
      return fail(second, "the two relations of a bound must agree");
    double v = 0.0;
    return value(v) && oneBound(j, second, second.relation, v);
  }

  bool oneBound(int j, const Token& at, char relation, double v) {
    Token side = at;
    side.relation = relation;
    if (!finiteSide(side, v)) return false;
    out_.text += ' ';
    appendColumn(j);
    out_.text += relation == '<' ? " <= " : relation == '>' ? " >= " : " = ";
    appendNumber(out_.text, v);
    out_.text += '\n';
    return true;
  }

  bool columns(const char* head) {
    out_.text += head;
    while (!atSectionWord()) {
      const Token t = lex_.take();
      if (!isName(t)) return fail(t, "column name expected");
      out_.text += ' ';
      appendColumn(column(t.text));
      out_.text += '\n';
    }
    return true;
  }

  bool sets() {
    out_.text += "SOS\n";
    while (!atSectionWord())
      if (!set()) return false;
    return true;
  }

  static bool isSetType(const Token& t) { return sameWord(t.text, "s1") || sameWord(t.text, "s2"); }

  // [name ":"] S1|S2 "::" (name ":" value)+, members of distinct weights.
  bool set() {
    ++statement_;
    if (isName(peek()) && peek(1).kind == Tok::kColon && isSetType(peek(2)) &&
        peek(3).kind == Tok::kSetMark) {
      lex_.take();
      lex_.take();
    }
    const Token type = lex_.take();
    if (type.kind != Tok::kName || !isSetType(type) || lex_.take().kind != Tok::kSetMark)
      return fail(type, "set type S1:: or S2:: expected");
    out_.text += type.text[1] == '1' ? " S1::" : " S2::";
    std::unordered_set<double> weights;
    int members = 0;
    while (isName(peek()) && peek(1).kind == Tok::kColon && !isSetType(peek(2))) {
      const Token name = lex_.take();
      lex_.take();
      double w = 0.0;
      if (!value(w)) return false;
      if (std::isinf(w)) return fail(name, "number expected");
      key_.assign(name.text);
      const auto known = columns_.find(key_);
      if (known == columns_.end()) return fail(name, "set member named nowhere before");
      if (seen_[static_cast<size_t>(known->second)] == statement_)
        return fail(name, "column twice in one set");
      seen_[static_cast<size_t>(known->second)] = statement_;
      if (!weights.insert(w).second) return fail(name, "weights of a set must differ");
      out_.text += ' ';
      appendColumn(known->second);
      out_.text += ':';
      appendNumber(out_.text, w);
      out_.text += '\n';
      ++members;
    }
    return members > 0 ? true : fail(peek(), "set member expected");
  }

  // The index of a column by its name, a new column taking the next.
  int column(std::string_view name) {
    key_.assign(name);
    if (const auto it = columns_.find(key_); it != columns_.end()) return it->second;
    const int j = static_cast<int>(columns_.size());
    columns_.emplace(key_, j);
    seen_.push_back(0);
    std::string alias;
    appendAlias(alias, 'c', j);
    out_.original.emplace(std::move(alias), key_);
    return j;
  }

  void appendColumn(int j) { appendAlias(out_.text, 'c', j); }

  Lexer lex_;
  LpSource& out_;
  std::unordered_map<std::string, int> columns_;
  std::string key_;         // a name looked up, kept to spare an allocation a lookup
  std::vector<long> seen_;  // by column, the last statement that named it
  long statement_ = 0;
  std::unordered_set<std::string> rowNames_;
  long rows_ = 0;
};

}  // namespace

int checkLpText(Model& m, const std::string& text, LpSource& out) {
  out = LpSource{};
  LpCheck check(text, out);
  if (check.run()) return QORDA_OK;
  m.fileErrorLine = check.line;
  m.fileErrorText = check.fault;
  return QORDA_ERR_FILE_FORMAT;
}

}  // namespace qorda
