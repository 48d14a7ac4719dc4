// Hidden models: writing the enciphered block (SAVE), reading it back (HMODEL,
// HEXT), unscrambling the older block line by line, and the HIDE dialogue.
#include "frontend/hiding.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "frontend/cipher.h"
#include "frontend/cipher_tables.h"
#include "frontend/command_actions.h"
#include "services/console.h"
#include "core/input.h"
#include "core/messages.h"
#include "core/modeltext.h"

namespace zolma {

namespace {

// Turns the model text into hex digits enciphered under a password and back, and switches the
// hidden flag through a password dialogue. Saving joins the lines with carriage returns, enciphers
// them and prints the digits as a block; reading gathers the digits from the model's own lines,
// deciphers them, checks the block's password against the held one and reloads the model. The
// caller owns the held password, kept blank padded, and its length. The older scrambled form is
// undone one line at a time and in order, since each line's bytes feed the next.
constexpr std::int64_t kMinimumHiddenChars = 64;
constexpr std::size_t kDigitsPerLine = 80;

// A work buffer that is wiped when it goes out of scope.
struct Scratch {
  std::vector<char> b;
  ~Scratch() { wipeBytes(b.data(), static_cast<std::int64_t>(b.size())); }
};

// Line ends are not counted, which is why blwfshsave_ adds lineCount for them; a start beyond the
// last line gives 0.
std::int64_t modelCharCount(Workspace& ws, EnvState& st, int from) {
  std::int64_t n = 0;
  for (int k = from; k <= st.text.lineCount; ++k) n += static_cast<std::int64_t>(modelLine(ws, st, k).size());
  return n;
}

// Lines from..to, each followed by a carriage return, appended to `out`.
void appendLines(Workspace& ws, EnvState& st, int from, int to, std::vector<char>& out) {
  for (int k = from; k <= to; ++k) {
    std::string line = modelLine(ws, st, k);
    out.insert(out.end(), line.begin(), line.end());
    out.push_back('\r');
    // This copy of the line lies outside the Scratch buffers, so it is wiped by hand.
    wipeBytes(line.data(), static_cast<std::int64_t>(line.size()));
  }
}

void writeBlock(EnvState& st, const char* hex, std::int64_t length) {
  const StreamUnit out = st.con.currentOutput;
  lprint_(st, out, " HMODEL2:");
  // 200 digits come out as lines of 80, 80 and 40; collectDigits later skips the leading blank of
  // each.
  for (std::int64_t at = 0; at < length; at += kDigitsPerLine) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(kDigitsPerLine, length - at));
    lprint_(st, out, " " + std::string(hex + at, n));
  }
  lprint_(st, out, " END");
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// The digits of lines first..count; false when the buffer cannot be had.
bool collectDigits(Workspace& ws, EnvState& st, int first, std::vector<char>& digits) {
  try {
    // Room for every character at once, so the buffer never moves while it fills and leaves no
    // unwiped copy behind.
    digits.reserve(static_cast<std::size_t>(modelCharCount(ws, st, first) + 1));
    for (int k = first; k <= st.text.lineCount; ++k) {
      for (char c : modelLine(ws, st, k)) {
        if (isHexDigit(c)) digits.push_back(c);
      }
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The block's password against the held one: true when equal, or when none is
// held (the block's then becomes the held one, blank padded).
bool acceptPassword(const char* blockPassword, int blockLength, char* held, int& heldLength) {
  if (heldLength > 0) {
    return heldLength == blockLength &&
           std::memcmp(held, blockPassword, static_cast<std::size_t>(blockLength)) == 0;
  }
  // The padding matters because unhide compares all kCipherKeyMax bytes, not just the password's
  // length.
  std::memset(held, ' ', kCipherKeyMax);
  std::memcpy(held, blockPassword, static_cast<std::size_t>(blockLength));
  heldLength = blockLength;
  return true;
}

int decipherInto(Workspace& ws, EnvState& st, int first, const std::vector<char>& digits,
                 char* password, int& passwordLength) {
  char blockPassword[kCipherKeyMax];
  int blockLength = 0;
  Scratch text;
  // Two digits make one byte, so half the digit count is enough. textLength carries this size into
  // the call and is used afterwards as the length of the text.
  text.b.assign(static_cast<std::size_t>(digits.size() / 2 + 1), '\0');
  std::int64_t textLength = static_cast<std::int64_t>(text.b.size());
  int status = _BFDECHEX(digits.data(), text.b.data(), blockPassword,
                         static_cast<std::int64_t>(digits.size()), textLength, blockLength);
  // The password comes out of the block itself, so it can be compared only after deciphering; a
  // mismatch returns before the model is reloaded.
  if (status == 0 && !acceptPassword(blockPassword, blockLength, password, passwordLength)) {
    errmsh_(&ws, st, 101);
    status = kHidingPasswordMismatch;
  }
  wipeBytes(blockPassword, kCipherKeyMax);
  if (status != 0) return status;
  Scratch whole;
  // The lines before the block are loaded again together with the deciphered text. The closing NUL
  // is left out of the length passed on.
  appendLines(ws, st, 1, first - 1, whole.b);
  whole.b.insert(whole.b.end(), text.b.begin(), text.b.begin() + textLength);
  whole.b.push_back('\0');
  loadmodel_(ws, st, whole.b.data(), static_cast<std::int64_t>(whole.b.size()) - 1);
  return 0;
}

// d adjusted into the scrambler's range as the writer did.
int wrapScrambled(int d) {
  constexpr int kRange = 256 - kScrambleFloor;
  if (d >= 0) return d;
  // One range is added, or two when one is not enough: -1 becomes kRange - 1, and -kRange - 5
  // becomes kRange - 5.
  return d + kRange >= 0 ? d + kRange : d + 2 * kRange;
}

// The HIDE answer as typed; the command line is cleared so no copy stays.
std::string readSecret(EnvState& st, std::string_view prompt) {
  clearCommandLine(st);
  getsecret_(st, prompt, static_cast<int>(prompt.size() + 1) / 2);
  std::string answer = typedRest(st, st.con.scanPos);
  // clearCommandLine resets only the length and scan position, so both line buffers are wiped
  // here, after the answer has been copied out.
  wipeBytes(st.con.typedLine.data(), static_cast<std::int64_t>(st.con.typedLine.size()));
  wipeBytes(st.con.inputLine.data(), static_cast<std::int64_t>(st.con.inputLine.size()));
  clearCommandLine(st);
  return answer;
}

void announce(EnvState& st, std::string_view line) {
  blankl_(st, st.con.currentOutput, 1);
  lprint_(st, st.con.currentOutput, line);
  blankl_(st, st.con.currentOutput, 1);
}

void unhide(Workspace& ws, EnvState& st, const std::string& answer, const char* password) {
  std::string padded = answer;
  padded.resize(kCipherKeyMax, ' ');
  if (std::memcmp(padded.data(), password, kCipherKeyMax) == 0) {
    st.core.hiddenFlag = 0;
    announce(st, " Model is no longer hidden.");
  } else {
    errmsh_(&ws, st, 112);
  }
  wipeBytes(padded.data(), static_cast<std::int64_t>(padded.size()));
}

void hide(Workspace& ws, EnvState& st, const std::string& answer, char* password,
          int& passwordLength) {
  std::memset(password, ' ', kCipherKeyMax);
  // Fits because hideModel passes on only answers of at most kCipherKeyMax characters.
  std::memcpy(password, answer.data(), answer.size());
  std::string again = readSecret(st, "Please reenter password to verify:");
  if (again.empty()) {
    errmsh_(&ws, st, 61);
  } else if (again != answer) {
    errmsh_(&ws, st, 114);
  } else {
    // The flag and the length change only once the second entry equals the first.
    st.core.hiddenFlag = 2;
    passwordLength = static_cast<int>(answer.size());
    announce(st, " Model is now hidden.");
  }
  wipeBytes(again.data(), static_cast<std::int64_t>(again.size()));
}

}  // namespace

// Status 0 means written, 1 no memory or failed enciphering, 2 a model under kMinimumHiddenChars.
// Nothing is printed until the enciphering has succeeded.
void blwfshsave_(Workspace& ws, EnvState& st, const char* password, int passwordLength,
                 int& status) {
  const std::int64_t chars = modelCharCount(ws, st, 1);
  if (chars < kMinimumHiddenChars) {
    status = 2;
    return;
  }
  Scratch text, hex;
  try {
    // The exact size, one carriage return per line included, so appendLines never moves the buffer
    // and leaves plain text behind.
    text.b.reserve(static_cast<std::size_t>(st.text.lineCount + chars));
    appendLines(ws, st, 1, st.text.lineCount, text.b);
    // Two digits per byte plus 256 spare: 10 lines with 300 characters make 310 bytes and a buffer
    // of 876.
    hex.b.assign(static_cast<std::size_t>(2 * (st.text.lineCount + chars) + 256), '\0');
  } catch (const std::bad_alloc&) {
    status = 1;
    return;
  }
  std::int64_t hexLength = static_cast<std::int64_t>(hex.b.size());
  if (_BFENCHEX(text.b.data(), hex.b.data(), password, static_cast<std::int64_t>(text.b.size()),
                hexLength, passwordLength) > 0) {
    status = 1;
    return;
  }
  writeBlock(st, hex.b.data(), hexLength);
  status = 0;
}

void blwfshdecrypt_(Workspace& ws, EnvState& st, int firstLine, char* password,
                    int& passwordLength, int& status) {
  status = 0;
  if (modelCharCount(ws, st, 1) == 0) return;
  Scratch digits;
  if (!collectDigits(ws, st, firstLine, digits.b)) {
    status = 1;
    return;
  }
  // The digits are already copied, so the enciphered lines are dropped here. If deciphering fails,
  // the model keeps just the lines before firstLine; when collectDigits fails, it is left
  // untouched.
  st.text.lineCount = firstLine - 1;
  try {
    status = decipherInto(ws, st, firstLine, digits.b, password, passwordLength);
  } catch (const std::bad_alloc&) {
    status = 1;
  }
  if (!trimModel(ws, st)) errmsh_(&ws, st, 0);
}

// Unscrambles one line in place and shortens it by two. Lines must come in order with the same
// chain variable; one shorter than 2 becomes empty and leaves chain and key as they were.
void ldkryp_(char* line, int& length, int& chain, int& key, int lineNumber) {
  const int len = length;
  if (len < 2) {
    length = 0;
    return;
  }
  const int m = lineNumber - 1;
  // The key byte's place moves with the line number and stays within 1 to len - 2, or is 1 when
  // len is 2. With len 12 and m halfway through the period, k is 1 + 10 / 2 = 6.
  const int k = 1 + (len - 2) * (m % kScramblePeriod) / kScramblePeriod;
  auto byteAt = [&](int i) { return static_cast<unsigned char>(line[i - 1]); };
  const int c = byteAt(k);
  key = wrapScrambled(c - chain - kScrambleFloor) + kScrambleFloor;
  // The last byte but one fills the key byte's place; c was read beforehand because this
  // overwrites it.
  line[k - 1] = line[len - 2];
  int s = chain;
  for (int i = 1; i <= len - 2; ++i) {
    const int b = byteAt(i);
    line[i - 1] = static_cast<char>(wrapScrambled(b - kScrambleFloor - key - s) + kScrambleFloor);
    // The sum runs over the scrambled bytes, so b is taken before its place receives the plain
    // character.
    s = (s + b) % 256;
  }
  // The key byte was left out of the loop's sum and is added here for the next line.
  chain = (s + c) % 256;
  line[len - 2] = ' ';
  line[len - 1] = ' ';
  length = len - 2;
}

void hideModel(Workspace& ws, EnvState& st, char* password, int& passwordLength) {
  if (st.text.lineCount <= 0) {
    errmsh_(&ws, st, 5);
    return;
  }
  std::string answer;
  for (;;) {
    answer = readSecret(st, "Password? ");
    // The end of input also leaves the loop, or an overlong last answer would be asked for again
    // without end; the length is therefore tested once more below.
    if (answer.size() <= static_cast<std::size_t>(kCipherKeyMax) || inputEnded(st)) break;
    wipeBytes(answer.data(), static_cast<std::int64_t>(answer.size()));
    // Set before the call so that the limit is in place for message 110.
    st.err.i[0] = kCipherKeyMax;
    errmsh_(&ws, st, 110);
  }
  if (answer.empty() || answer.size() > static_cast<std::size_t>(kCipherKeyMax)) {
    errmsh_(&ws, st, 61);
  } else if (st.core.hiddenFlag > 0) {
    unhide(ws, st, answer, password);
  } else {
    hide(ws, st, answer, password, passwordLength);
  }
  wipeBytes(answer.data(), static_cast<std::int64_t>(answer.size()));
}

}  // namespace zolma
