#include "platform/io/zip_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

#include "platform/io/io_error.h"
#include "platform/io/parallel.h"

namespace platform::io::detail {

namespace {

constexpr std::size_t kPiece = std::size_t(1) << 20;
constexpr std::uint64_t kZipLimit = 0xFFFFFFFFu;

// One piece of a part, packed as a raw deflate stream that ends on a byte boundary; the last
// piece of a part ends the stream.
struct Piece {
  std::size_t part = 0;
  std::size_t offset = 0, size = 0;
  bool last = false;
  std::string packed;
  std::uint32_t crc = 0;
};

void packPiece(const std::string& data, Piece& p) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw IoError("the packer cannot start");
  p.packed.resize(deflateBound(&z, p.size) + 16);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + p.offset));
  z.avail_in = static_cast<uInt>(p.size);
  z.next_out = reinterpret_cast<Bytef*>(p.packed.data());
  z.avail_out = static_cast<uInt>(p.packed.size());
  // A piece that is not the last ends with an empty stored block, which aligns the stream to
  // a byte without ending it, so the next piece's stream follows on directly.
  const int rc = deflate(&z, p.last ? Z_FINISH : Z_SYNC_FLUSH);
  const bool ok = p.last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_in == 0;
  p.packed.resize(z.total_out);
  deflateEnd(&z);
  if (!ok) throw IoError("a part cannot be packed");
  p.crc = static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(data.data() + p.offset), p.size));
}

void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// The entries' time stamp, 1980-01-01 00:00 in the zip format's MS-DOS form: a package
// written twice from one workbook is the same bytes.
constexpr std::uint32_t kDosTime = 0, kDosDate = (0 << 9) | (1 << 5) | 1;

}  // namespace

void ZipWriter::add(std::string name, std::string data) { parts_.push_back({std::move(name), std::move(data)}); }

void ZipWriter::write(const std::string& path, const std::string& shownName) {
  auto tooLarge = [&] {
    return IoError("'" + shownName + "' cannot be saved: the workbook is larger than a package can hold (4 GB).");
  };
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const std::size_t size = parts_[i].data.size();
    if (size > kZipLimit) throw tooLarge();
    for (std::size_t at = 0;; at += kPiece) {
      Piece p;
      p.part = i;
      p.offset = at;
      p.size = std::min(kPiece, size - at);
      p.last = at + kPiece >= size;
      pieces.push_back(std::move(p));
      if (pieces.back().last) break;
    }
  }
  try {
    parallelFor(pieces.size(), [&](std::size_t i) { packPiece(parts_[pieces[i].part].data, pieces[i]); });
  } catch (const IoError& e) {
    throw IoError("'" + shownName + "' cannot be saved: " + e.what() + ".");
  }

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw IoError("'" + shownName + "' cannot be saved: the file cannot be created.");
  std::uint64_t offset = 0;
  bool ok = true;
  auto emit = [&](const char* data, std::size_t n) {
    ok = ok && std::fwrite(data, 1, n, file.get()) == n;
    offset += n;
  };
  std::string directory;
  std::size_t piece = 0;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const Part& part = parts_[i];
    std::uint32_t crc = 0;
    std::uint64_t packedSize = 0;
    const std::size_t first = piece;
    for (; piece < pieces.size() && pieces[piece].part == i; ++piece) {
      crc = static_cast<std::uint32_t>(crc32_combine(crc, pieces[piece].crc, static_cast<z_off_t>(pieces[piece].size)));
      packedSize += pieces[piece].packed.size();
    }
    if (packedSize > kZipLimit || offset > kZipLimit) throw tooLarge();
    const auto size = static_cast<std::uint32_t>(part.data.size());
    auto header = [&](std::string& h, bool central) {
      put32(h, central ? 0x02014b50 : 0x04034b50);
      if (central) put16(h, 20);  // made by: version 2.0
      put16(h, 20);               // needed to extract: deflate
      put16(h, 0x0800);           // names are UTF-8
      put16(h, 8);                // deflate
      put16(h, kDosTime);
      put16(h, kDosDate);
      put32(h, crc);
      put32(h, static_cast<std::uint32_t>(packedSize));
      put32(h, size);
      put16(h, static_cast<std::uint32_t>(part.name.size()));
      put16(h, 0);  // extra field
      if (central) {
        put16(h, 0);  // comment
        put16(h, 0);  // disk
        put16(h, 0);  // internal attributes
        put32(h, 0);  // external attributes
        put32(h, static_cast<std::uint32_t>(offset));
      }
      h += part.name;
    };
    header(directory, true);
    std::string local;
    header(local, false);
    emit(local.data(), local.size());
    for (std::size_t k = first; k < piece; ++k) {
      emit(pieces[k].packed.data(), pieces[k].packed.size());
      std::string().swap(pieces[k].packed);
    }
  }
  if (offset > kZipLimit || parts_.size() > 0xFFFF) throw tooLarge();
  std::string end;
  put32(end, 0x06054b50);
  put16(end, 0);
  put16(end, 0);
  put16(end, static_cast<std::uint32_t>(parts_.size()));
  put16(end, static_cast<std::uint32_t>(parts_.size()));
  put32(end, static_cast<std::uint32_t>(directory.size()));
  put32(end, static_cast<std::uint32_t>(offset));
  put16(end, 0);
  emit(directory.data(), directory.size());
  emit(end.data(), end.size());
  ok = ok && std::fflush(file.get()) == 0;
  if (std::fclose(file.release()) != 0) ok = false;
  if (!ok) throw IoError("'" + shownName + "' cannot be saved: the file cannot be written (is the disk full?).");
}

}  // namespace platform::io::detail
