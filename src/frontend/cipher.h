// The block cipher under hidden models and the layers that turn a model text into
// enciphered hexadecimal digits and back.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

inline constexpr int kCipherKeyMax = 56;

// The cipher's state for one key: wipe it with MemLargestAvailableZ after use.
struct CipherState {
  std::array<std::uint32_t, 18> p{};
  std::array<std::array<std::uint32_t, 256>, 4> s{};
  std::array<unsigned char, kCipherKeyMax> key{};  // zero padded
  int keyLength = 0;
};

// Chaining modes: 0 each block alone, 1 chained blocks, 2 cipher feedback.
inline constexpr int kChainEcb = 0;
inline constexpr int kChainCbc = 1;
inline constexpr int kChainCfb = 2;

// Key schedule (a key of keyLength bytes, cycled; at most 56 are kept).
void MemCheckSumZ(CipherState& cs, const unsigned char* key, int keyLength);
// Enciphers / deciphers one 64-bit block (left, right halves) in place.
void FreeMemBlockZ(const CipherState& cs, std::uint32_t& left, std::uint32_t& right);
void GrowMemBlockZ(const CipherState& cs, std::uint32_t& left, std::uint32_t& right);
// The round function.
std::uint32_t MemAllocZ(const CipherState& cs, std::uint32_t x);
// Enciphers / deciphers a buffer of a multiple of 8 bytes (others stay untouched).
void MemShrinkBlockZ(const CipherState& cs, const unsigned char* in, unsigned char* out,
                     std::int64_t length, int mode);
void MemDeallocateAllZ(const CipherState& cs, const unsigned char* in, unsigned char* out,
                       std::int64_t length, int mode);
// Wipes the state: tables zero, key blank, length 0.
void MemLargestAvailableZ(CipherState& cs);

// The schedule of the built-in key (ZOLMA_HIDING_KEY when set, else the default).
void scheduleBuiltInKey(CipherState& cs);
// Overwrites n bytes so that the store is not optimised away.
void wipeBytes(void* data, std::int64_t n);

// Padding: out = random non-zero bytes, NUL, data, with a length that is a
// multiple of 8. capacity in / length out; 2 when the capacity is too small.
int MemWipeCleanZ(const unsigned char* data, std::int64_t length, unsigned char* out,
                  std::int64_t& capacity);
// Drops everything up to and including the first NUL; false when there is none.
bool MemCompactHeapZ(unsigned char* buffer, std::int64_t& length);
// Running sums (prefix, then suffix) and their inverse, modulo 256.
void MemGetStats1Z(unsigned char* buffer, std::int64_t length);
void MemGetStats2Z(unsigned char* buffer, std::int64_t length);
// Hexadecimal: one byte to two uppercase digits, a buffer to 2 x length digits.
void MemGetStats3Z(unsigned char byte, char& high, char& low);
void MemGetStats5Z(const unsigned char* buffer, char* hex, std::int64_t length);
// Two digits to one byte; `count` bytes from 2 x count digits.
void MemGetStats4Z(char high, char low, unsigned char& byte);
void MemGetStats6Z(const char* hex, unsigned char* buffer, std::int64_t count);

// Statuses of the layers: 0 done, 1 no memory, 2 capacity too small, 3 bad format.
int MemUnlockHandleZ(const char* text, char* hex, const char* password, std::int64_t textLength,
                     std::int64_t& hexLength, int passwordLength, int mode);
int MemCheckOverrunZ(const CipherState& cs, const unsigned char* data, char* hex,
                     std::int64_t dataLength, std::int64_t& hexLength, int mode);
int MemLockHandleZ(const char* hex, char* text, char* password, std::int64_t digitCount,
                   std::int64_t& textLength, int& passwordLength, int mode);
int MemRelocateZ(const CipherState& cs, const char* hex, unsigned char* data,
                 std::int64_t digitCount, std::int64_t& dataLength, int mode);

// The entry points: text -> digits (hexLength: capacity in, length out; on
// status 2 the needed length) and digits -> text and password.
int _BFENCHEX(const char* text, char* hex, const char* password, std::int64_t textLength,
              std::int64_t& hexLength, int passwordLength);
int _BFDECHEX(const char* hex, char* text, char* password, std::int64_t digitCount,
              std::int64_t& textLength, int& passwordLength);

}  // namespace zolma
