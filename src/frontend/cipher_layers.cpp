// The layers of an enciphered model: padding, the password block and its
// position, running sums, cipher feedback and the hexadecimal text, with the
// two entry points that run them forwards and backwards.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "frontend/cipher.h"
#include "frontend/cipher_tables.h"

namespace zolma {

namespace {

using Bytes = std::vector<unsigned char>;

// The position is stored in M low byte first, at its very end.
constexpr int kPositionBytes = 4;

// Both states are wiped on every path out of the routine that declared them.
struct StateGuard {
  CipherState& cs;
  ~StateGuard() { MemLargestAvailableZ(cs); }
};

// Holds a reference and asks for the size only when it is destroyed, so a vector that grew after
// the guard was made is wiped in full. It must be declared after its vector, so that it runs while
// the bytes still exist.
struct BytesGuard {
  Bytes& b;
  ~BytesGuard() { wipeBytes(b.data(), static_cast<std::int64_t>(b.size())); }
};

// The position of the password block inside C1 (0..n-1).
std::int64_t passwordPosition(unsigned char c1First, unsigned char cwFirst, std::int64_t n) {
  // The two bytes form a number from 0 to 65535 that is scaled to 0..n-1. With bytes 128 and 0 and
  // n = 16, 32768 / 65535 * 15 is just above 7.5 and gives 7; 255 and 255 give n-1.
  const double v = 256.0 * c1First + cwFirst;
  const double f = std::min(std::max(v / 65535.0, 0.0), 1.0);
  return static_cast<std::int64_t>(f * static_cast<double>(n - 1));
}

// W: the password, then one NUL and filler bytes up to 56.
void passwordBlock(const char* password, int length, unsigned char* w) {
  // The length must be 1..56, which MemUnlockHandleZ checks before it calls.
  std::memcpy(w, password, static_cast<std::size_t>(length));
  // A password of 56 bytes fills the block without a NUL; extractPassword takes all 56 bytes when
  // it finds none.
  if (length >= kCipherKeyMax) return;
  w[length] = 0;
  std::srand(kPasswordFillerSeed);
  // The filler may contain zeros, because the reader stops at the first NUL, the one right behind
  // the password.
  for (int i = length + 1; i < kCipherKeyMax; ++i) {
    w[i] = static_cast<unsigned char>((std::rand() + 1) % 256);
  }
}

// Expects the uppercase digits that MemGetStats3Z writes: '7' gives 7 and 'A' gives 10.
int hexDigit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

}  // namespace

int MemWipeCleanZ(const unsigned char* data, std::int64_t length, unsigned char* out,
                  std::int64_t& capacity) {
  // The extra 1 reserves room for the NUL, so data of a full 8 bytes grows to 16. Length 5 gives n
  // = 8 with two filler bytes, length 7 gives n = 8 with none.
  const std::int64_t n = (length + 1 + 7) / 8 * 8;
  if (n > capacity) {
    capacity = n;
    return 2;
  }
  // The seed comes from the first two data bytes, so the same data gets the same filler from the
  // same C library.
  const unsigned seed = length >= 2 ? data[0] + 256u * data[1] : (length == 1 ? data[0] : 0u);
  std::srand(seed);
  const std::int64_t r = n - length - 1;
  for (std::int64_t i = 0; i < r; ++i) {
    const int b = std::rand() % 256;
    // A zero in the filler would be taken for the separator by MemCompactHeapZ, which cuts at the
    // first NUL.
    out[i] = static_cast<unsigned char>(b == 0 ? 1 : b);
  }
  out[r] = 0;
  if (length > 0) std::memmove(out + r + 1, data, static_cast<std::size_t>(length));
  capacity = n;
  return 0;
}

bool MemCompactHeapZ(unsigned char* buffer, std::int64_t& length) {
  const void* nul = std::memchr(buffer, 0, static_cast<std::size_t>(length));
  if (nul == nullptr) return false;
  // The NUL itself is counted: after two filler bytes the cut is 3, and a buffer of 8 shrinks to
  // the 5 data bytes. Later NULs belong to the data and stay.
  const std::int64_t cut = static_cast<const unsigned char*>(nul) - buffer + 1;
  std::memmove(buffer, buffer + cut, static_cast<std::size_t>(length - cut));
  length -= cut;
  return true;
}

// The second pass runs over the sums of the first, so a change in one byte reaches the whole
// buffer. Bytes 1, 2, 3 become 1, 3, 6 and then 10, 9, 6.
void MemGetStats1Z(unsigned char* b, std::int64_t length) {
  for (std::int64_t i = 1; i < length; ++i) b[i] = static_cast<unsigned char>(b[i] + b[i - 1]);
  for (std::int64_t i = length - 2; i >= 0; --i) b[i] = static_cast<unsigned char>(b[i] + b[i + 1]);
}

// Undoes the suffix sums first, upwards, and then the prefix sums, downwards, so that the
// neighbour subtracted is still a sum. Bytes 10, 9, 6 become 1, 3, 6 and then 1, 2, 3.
void MemGetStats2Z(unsigned char* b, std::int64_t length) {
  for (std::int64_t i = 0; i + 1 < length; ++i) b[i] = static_cast<unsigned char>(b[i] - b[i + 1]);
  for (std::int64_t i = length - 1; i >= 1; --i) b[i] = static_cast<unsigned char>(b[i] - b[i - 1]);
}

void MemGetStats3Z(unsigned char byte, char& high, char& low) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  high = kDigits[byte >> 4];
  low = kDigits[byte & 0xF];
}

void MemGetStats5Z(const unsigned char* buffer, char* hex, std::int64_t length) {
  for (std::int64_t i = 0; i < length; ++i) MemGetStats3Z(buffer[i], hex[2 * i], hex[2 * i + 1]);
}

void MemGetStats4Z(char high, char low, unsigned char& byte) {
  byte = static_cast<unsigned char>(hexDigit(high) * 16 + hexDigit(low));
}

void MemGetStats6Z(const char* hex, unsigned char* buffer, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) MemGetStats4Z(hex[2 * i], hex[2 * i + 1], buffer[i]);
}

// Pads, sums, enciphers and writes digits, in that order; MemRelocateZ undoes the steps in
// reverse. 76 bytes are padded to 80 and need 160 digits. The capacity is tested first, so on
// status 2 no digit has been written.
int MemCheckOverrunZ(const CipherState& cs, const unsigned char* data, char* hex,
                     std::int64_t dataLength, std::int64_t& hexLength, int mode) {
  try {
    std::int64_t n = (dataLength + 8) / 8 * 8;
    if (2 * n > hexLength) {
      hexLength = 2 * n;
      return 2;
    }
    Bytes p2(static_cast<std::size_t>(n));
    BytesGuard g{p2};
    // Its status needs no test, as n is computed by the same rounding and is exactly the size
    // required.
    MemWipeCleanZ(data, dataLength, p2.data(), n);
    MemGetStats1Z(p2.data(), n);
    MemShrinkBlockZ(cs, p2.data(), p2.data(), n, mode);
    MemGetStats5Z(p2.data(), hex, n);
    hexLength = 2 * n;
    return 0;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

// C1 is the padded text enciphered under the password, W the password block enciphered under the
// built-in key. W is placed inside C1, the position is added, and the whole passes through
// MemCheckOverrunZ under the built-in key. MemLockHandleZ can thus recover the password from the
// digits alone.
int MemUnlockHandleZ(const char* text, char* hex, const char* password, std::int64_t textLength,
                     std::int64_t& hexLength, int passwordLength, int mode) {
  if (passwordLength < 1 || passwordLength > kCipherKeyMax || textLength < 1) return 3;
  CipherState user, builtIn;
  StateGuard gu{user}, gb{builtIn};
  try {
    std::int64_t n = (textLength + 8) / 8 * 8;
    Bytes c1(static_cast<std::size_t>(n)), w(kCipherKeyMax), m;
    BytesGuard g1{c1}, gw{w}, gm{m};
    MemWipeCleanZ(reinterpret_cast<const unsigned char*>(text), textLength, c1.data(), n);
    MemCheckSumZ(user, reinterpret_cast<const unsigned char*>(password), passwordLength);
    MemShrinkBlockZ(user, c1.data(), c1.data(), n, mode);
    scheduleBuiltInKey(builtIn);
    passwordBlock(password, passwordLength, w.data());
    MemShrinkBlockZ(builtIn, w.data(), w.data(), kCipherKeyMax, mode);
    // Uses the first bytes of C1 and W after both are enciphered. The reader takes the position
    // from the end of M and does not compute it again.
    const std::int64_t pos = passwordPosition(c1[0], w[0], n);
    // Reserving the full size keeps the vector from reallocating, which would leave an earlier
    // copy that the guard does not wipe.
    m.reserve(static_cast<std::size_t>(n + kCipherKeyMax + kPositionBytes));
    // The bytes 0..pos go before W, so at least one byte of C1 precedes it; with pos = n-1 all of
    // C1 does.
    m.insert(m.end(), c1.begin(), c1.begin() + pos + 1);
    m.insert(m.end(), w.begin(), w.end());
    m.insert(m.end(), c1.begin() + pos + 1, c1.end());
    for (int k = 0; k < kPositionBytes; ++k) m.push_back(static_cast<unsigned char>(pos >> (8 * k)));
    return MemCheckOverrunZ(builtIn, m.data(), hex, static_cast<std::int64_t>(m.size()), hexLength,
                            mode);
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

// The buffer must hold digitCount / 2 bytes, although dataLength comes out smaller once the
// padding is dropped.
int MemRelocateZ(const CipherState& cs, const char* hex, unsigned char* data,
                 std::int64_t digitCount, std::int64_t& dataLength, int mode) {
  const std::int64_t n = digitCount / 2;
  if (n <= 0 || n % 8 != 0) return 3;
  MemGetStats6Z(hex, data, n);
  MemDeallocateAllZ(cs, data, data, n, mode);
  MemGetStats2Z(data, n);
  dataLength = n;
  return MemCompactHeapZ(data, dataLength) ? 0 : 3;
}

// Takes the password block out of M (deciphering it) and leaves C1 in M;
// returns the new length of M, or -1 when M is not laid out as written.
static std::int64_t extractPassword(const CipherState& builtIn, unsigned char* m, std::int64_t len,
                             char* password, int& passwordLength, int mode) {
  if (len < kPositionBytes) return -1;
  std::int64_t pos = 0;
  for (int k = kPositionBytes - 1; k >= 0; --k) pos = pos * 256 + m[len - kPositionBytes + k];
  const std::int64_t body = len - kPositionBytes;
  // Keeps the 56 bytes of the block inside the body. For a body of 72 bytes the highest position
  // accepted is 15.
  if (pos + 1 + kCipherKeyMax > body) return -1;
  unsigned char* w = m + pos + 1;
  // The block was enciphered on its own before it was inserted, so it must be deciphered on its
  // own too, with the chain started afresh.
  MemDeallocateAllZ(builtIn, w, w, kCipherKeyMax, mode);
  const void* nul = std::memchr(w, 0, kCipherKeyMax);
  passwordLength = nul ? static_cast<int>(static_cast<const unsigned char*>(nul) - w) : kCipherKeyMax;
  // The caller's password buffer needs room for 56 bytes; no NUL is added.
  std::memcpy(password, w, static_cast<std::size_t>(passwordLength));
  // Closes the gap, so that C1 lies in one piece again before it is deciphered under the password.
  std::memmove(w, w + kCipherKeyMax, static_cast<std::size_t>(body - (pos + 1 + kCipherKeyMax)));
  return body - kCipherKeyMax;
}

int MemLockHandleZ(const char* hex, char* text, char* password, std::int64_t digitCount,
                   std::int64_t& textLength, int& passwordLength, int mode) {
  CipherState user, builtIn;
  StateGuard gu{user}, gb{builtIn};
  try {
    // At least one byte is allocated, even for no digits; MemRelocateZ then returns status 3.
    Bytes m(static_cast<std::size_t>(std::max<std::int64_t>(digitCount / 2, 1)));
    BytesGuard gm{m};
    std::int64_t len = 0;
    scheduleBuiltInKey(builtIn);
    if (const int s = MemRelocateZ(builtIn, hex, m.data(), digitCount, len, mode); s != 0) return s;
    int pwLength = 0;
    std::int64_t n = extractPassword(builtIn, m.data(), len, password, pwLength, mode);
    // The writer makes C1 a multiple of 8 and refuses an empty password, so other values mean the
    // digits do not have its layout.
    if (n <= 0 || n % 8 != 0 || pwLength == 0) return 3;
    MemCheckSumZ(user, reinterpret_cast<const unsigned char*>(password), pwLength);
    MemDeallocateAllZ(user, m.data(), m.data(), n, mode);
    // The padding is dropped first, so n is the true text length when it is compared with the
    // capacity. A text that does not fit gives 3 here, not 2.
    if (!MemCompactHeapZ(m.data(), n) || n > textLength) return 3;
    std::memcpy(text, m.data(), static_cast<std::size_t>(n));
    textLength = n;
    passwordLength = pwLength;
    return 0;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

int _BFENCHEX(const char* text, char* hex, const char* password, std::int64_t textLength,
              std::int64_t& hexLength, int passwordLength) {
  // Both entry points must use the same mode, or the digits could not be read back.
  return MemUnlockHandleZ(text, hex, password, textLength, hexLength, passwordLength, kChainCfb);
}

int _BFDECHEX(const char* hex, char* text, char* password, std::int64_t digitCount,
              std::int64_t& textLength, int& passwordLength) {
  return MemLockHandleZ(hex, text, password, digitCount, textLength, passwordLength, kChainCfb);
}

}  // namespace zolma
