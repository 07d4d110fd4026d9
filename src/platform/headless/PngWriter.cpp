/*
 * Encodes the whole PNG in memory, then writes it to the file in one go. The pixels become
 * filtered RGB rows in raw, zlib packs those into one IDAT block, and chunk frames it between IHDR
 * and IEND. Alpha is dropped.
 */
#include "platform/headless/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace tw {

namespace {

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back((unsigned char)(v >> s));
}

// Appends length, type, data and checksum. The length counts the data alone, while the CRC covers
// type and data, so start is taken after the length: IEND has length 0 and a CRC over its 4 type
// bytes.
void chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data,
           std::size_t n) {
  put32(out, std::uint32_t(n));
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + n);
  uLong crc = crc32(0, out.data() + start, uInt(n + 4));
  put32(out, std::uint32_t(crc));
}

}  // namespace

bool writePng(const std::filesystem::path& file, const std::uint32_t* argb, int w, int h,
              int pitch) {
  if (w <= 0 || h <= 0) return false;
  // Each row: filter "Sub" (the difference from the pixel to the left), then RGB bytes.
  const std::size_t rowBytes = std::size_t(w) * 3 + 1;
  std::vector<unsigned char> raw(rowBytes * std::size_t(h));
  for (int y = 0; y < h; ++y) {
    unsigned char* r = raw.data() + rowBytes * std::size_t(y);
    const std::uint32_t* p = argb + std::ptrdiff_t(y) * pitch;
    r[0] = 1;
    // The left neighbour counts as 0 at the start of a row. Differences wrap modulo 256, so 5
    // after 250 is stored as 11 and a reader adds it back.
    unsigned char pr = 0, pg = 0, pb = 0;
    for (int x = 0; x < w; ++x) {
      unsigned char cr = (unsigned char)(p[x] >> 16), cg = (unsigned char)(p[x] >> 8),
                    cb = (unsigned char)p[x];
      r[1 + 3 * x] = (unsigned char)(cr - pr);
      r[2 + 3 * x] = (unsigned char)(cg - pg);
      r[3 + 3 * x] = (unsigned char)(cb - pb);
      pr = cr, pg = cg, pb = cb;
    }
  }
  // compress2 takes the buffer's capacity in packedSize and leaves the real length there, which
  // IDAT then uses.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 1) != Z_OK) return false;

  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char ihdr[13];
  for (int i = 0; i < 4; ++i) {
    ihdr[i] = (unsigned char)(std::uint32_t(w) >> (24 - 8 * i));
    ihdr[4 + i] = (unsigned char)(std::uint32_t(h) >> (24 - 8 * i));
  }
  ihdr[8] = 8;  // bits per channel
  ihdr[9] = 2;  // RGB
  ihdr[10] = ihdr[11] = ihdr[12] = 0;
  chunk(out, "IHDR", ihdr, sizeof ihdr);
  chunk(out, "IDAT", packed.data(), packedSize);
  chunk(out, "IEND", nullptr, 0);

  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.string().c_str(), "wb"), &std::fclose);
  if (!f) return false;
  return std::fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

}  // namespace tw
