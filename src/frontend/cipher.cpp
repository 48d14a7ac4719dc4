// The 64-bit block cipher of hidden models: key schedule, block enciphering and
// deciphering, and the three chaining modes over a buffer.
#include "frontend/cipher.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "frontend/cipher_tables.h"

namespace zolma {

namespace {

// Bytes 0..7 of a block: left half first, most significant byte first.
void loadBlock(const unsigned char* b, std::uint32_t& l, std::uint32_t& r) {
  // Each byte is widened to 32 unsigned bits before the shift, since a byte of 128 or more shifted
  // by 24 would not fit a signed int. Bytes 01 02 03 04 give l = 0x01020304.
  l = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
  r = (std::uint32_t{b[4]} << 24) | (std::uint32_t{b[5]} << 16) | (std::uint32_t{b[6]} << 8) | b[7];
}

void storeBlock(std::uint32_t l, std::uint32_t r, unsigned char* b) {
  for (int k = 0; k < 4; ++k) {
    b[k] = static_cast<unsigned char>(l >> (24 - 8 * k));
    b[4 + k] = static_cast<unsigned char>(r >> (24 - 8 * k));
  }
}

void encipherBytes(const CipherState& cs, unsigned char* b) {
  std::uint32_t l = 0, r = 0;
  loadBlock(b, l, r);
  FreeMemBlockZ(cs, l, r);
  storeBlock(l, r, b);
}

void decipherBytes(const CipherState& cs, unsigned char* b) {
  std::uint32_t l = 0, r = 0;
  loadBlock(b, l, r);
  GrowMemBlockZ(cs, l, r);
  storeBlock(l, r, b);
}

void xorBlock(unsigned char* into, const unsigned char* with) {
  for (int k = 0; k < 8; ++k) into[k] ^= with[k];
}

// One pass over the buffer; `encipher` chooses the direction.
void runBlocks(const CipherState& cs, const unsigned char* in, unsigned char* out,
               std::int64_t length, int mode, bool encipher) {
  if (length % 8 != 0 || length <= 0) return;
  // Both directions start the chain from the same zero block; a different start in one of them
  // would garble the first block.
  unsigned char feedback[8] = {};
  for (std::int64_t at = 0; at < length; at += 8) {
    // The input block is copied before anything is written, so in and out may be the same buffer,
    // as the layers call it.
    unsigned char block[8];
    std::memcpy(block, in + at, 8);
    if (mode == kChainCfb) {
      // Cipher feedback enciphers the feedback block in both directions, because the data is only
      // XORed with the result; the deciphering routine is not used in this mode.
      encipherBytes(cs, feedback);
      xorBlock(feedback, block);  // feedback now holds the output block
      std::memcpy(out + at, feedback, 8);
      // The next feedback must be the enciphered block. When enciphering, feedback already holds
      // it; when deciphering, it is the input block.
      if (!encipher) std::memcpy(feedback, block, 8);
    } else if (mode == kChainCbc && encipher) {
      xorBlock(block, feedback);
      encipherBytes(cs, block);
      std::memcpy(feedback, block, 8);
      std::memcpy(out + at, block, 8);
    } else if (mode == kChainCbc) {
      unsigned char plain[8];
      std::memcpy(plain, block, 8);
      decipherBytes(cs, plain);
      xorBlock(plain, feedback);
      // The enciphered input is kept as the next feedback before out is written, which may
      // overwrite in.
      std::memcpy(feedback, block, 8);
      std::memcpy(out + at, plain, 8);
    } else {
      encipher ? encipherBytes(cs, block) : decipherBytes(cs, block);
      std::memcpy(out + at, block, 8);
    }
  }
  wipeBytes(feedback, 8);
}

}  // namespace

// The sums wrap modulo 2^32, and the order add, XOR, add is part of the result. For x = 0x01020304
// the entries used are s[0][1], s[1][2], s[2][3] and s[3][4].
std::uint32_t MemAllocZ(const CipherState& cs, std::uint32_t x) {
  const std::uint32_t a = x >> 24, b = (x >> 16) & 0xFF, c = (x >> 8) & 0xFF, d = x & 0xFF;
  return ((cs.s[0][a] + cs.s[1][b]) ^ cs.s[2][c]) + cs.s[3][d];
}

void FreeMemBlockZ(const CipherState& cs, std::uint32_t& left, std::uint32_t& right) {
  std::uint32_t l = left, r = right;
  for (int i = 0; i < 16; ++i) {
    l ^= cs.p[static_cast<std::size_t>(i)];
    r ^= MemAllocZ(cs, l);
    std::swap(l, r);
  }
  // Undoes the swap of the last round before the two remaining words of p are applied.
  std::swap(l, r);
  r ^= cs.p[16];
  l ^= cs.p[17];
  left = l;
  right = r;
}

// The same rounds as FreeMemBlockZ with p taken from 17 down to 0. The round function needs no
// inverse, since each round only XORs its value into the other half.
void GrowMemBlockZ(const CipherState& cs, std::uint32_t& left, std::uint32_t& right) {
  std::uint32_t l = left, r = right;
  for (int i = 17; i > 1; --i) {
    l ^= cs.p[static_cast<std::size_t>(i)];
    r ^= MemAllocZ(cs, l);
    std::swap(l, r);
  }
  std::swap(l, r);
  r ^= cs.p[1];
  l ^= cs.p[0];
  left = l;
  right = r;
}

// Starts from the fixed tables, mixes the key into p and then replaces p and s with the cipher's
// own output, so a state can be scheduled again without traces of its former key.
void MemCheckSumZ(CipherState& cs, const unsigned char* key, int keyLength) {
  cs.p = kCipherInitialP;
  cs.s = kCipherInitialS;
  cs.key.fill(0);
  cs.keyLength = keyLength < 0 ? 0 : (keyLength > kCipherKeyMax ? kCipherKeyMax : keyLength);
  if (cs.keyLength > 0) std::memcpy(cs.key.data(), key, static_cast<std::size_t>(cs.keyLength));
  int j = 0;
  for (auto& word : cs.p) {
    std::uint32_t packed = 0;
    for (int k = 0; k < 4; ++k) {
      // The 18 words take 72 key bytes, so shorter keys are cycled: key bytes A B C pack as ABCA,
      // then BCAB. A 56-byte key starts over at p[14]. An empty key leaves p as it is and must
      // skip the modulo by zero.
      packed = (packed << 8) | (cs.keyLength > 0 ? cs.key[static_cast<std::size_t>(j)] : 0u);
      if (cs.keyLength > 0) j = (j + 1) % cs.keyLength;
    }
    word ^= packed;
  }
  // l and r are carried from one step to the next, through p and on into s, and each step already
  // uses the entries replaced so far. The order of both loops is therefore part of the schedule.
  std::uint32_t l = 0, r = 0;
  for (std::size_t i = 0; i < cs.p.size(); i += 2) {
    FreeMemBlockZ(cs, l, r);
    cs.p[i] = l;
    cs.p[i + 1] = r;
  }
  for (auto& box : cs.s) {
    for (std::size_t i = 0; i < box.size(); i += 2) {
      FreeMemBlockZ(cs, l, r);
      box[i] = l;
      box[i + 1] = r;
    }
  }
}

void MemShrinkBlockZ(const CipherState& cs, const unsigned char* in, unsigned char* out,
                     std::int64_t length, int mode) {
  runBlocks(cs, in, out, length, mode, true);
}

void MemDeallocateAllZ(const CipherState& cs, const unsigned char* in, unsigned char* out,
                       std::int64_t length, int mode) {
  runBlocks(cs, in, out, length, mode, false);
}

void wipeBytes(void* data, std::int64_t n) {
  volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
  for (std::int64_t i = 0; i < n; ++i) p[i] = 0;
}

void MemLargestAvailableZ(CipherState& cs) {
  wipeBytes(cs.p.data(), static_cast<std::int64_t>(sizeof cs.p));
  wipeBytes(cs.s.data(), static_cast<std::int64_t>(sizeof cs.s));
  volatile unsigned char* k = cs.key.data();
  for (std::size_t i = 0; i < cs.key.size(); ++i) k[i] = ' ';
  cs.keyLength = 0;
}

// The key is read when it is used, so a site may set its own without rebuilding.
void scheduleBuiltInKey(CipherState& cs) {
  unsigned char key[kCipherKeyMax];
  std::memcpy(key, kQordaKeyDefault, kCipherKeyMax);
  // An own key is cycled or cut to 56 bytes: with 5 characters, key[5] is the first again. The
  // test for an empty value also keeps n from being 0. Text enciphered under one setting can be
  // read back only under the same key.
  if (const char* own = std::getenv("ZOLMA_HIDING_KEY"); own != nullptr && own[0] != '\0') {
    const std::size_t n = std::strlen(own);
    for (std::size_t i = 0; i < kCipherKeyMax; ++i) key[i] = static_cast<unsigned char>(own[i % n]);
  }
  MemCheckSumZ(cs, key, kCipherKeyMax);
  // Wipes only the local copy; the state keeps its own until MemLargestAvailableZ.
  wipeBytes(key, kCipherKeyMax);
}

}  // namespace zolma
