#pragma once
// Writes a zip package in one pass: every part is added once with its final content, packed
// once at zlib's fastest level and written once. Parts are packed in pieces of a megabyte on
// all cores (each piece a deflate stream of its own, the pieces joined as one stream), so a
// large sheet costs its share of every core rather than one core's whole time. A large part
// can be handed over piece by piece as it is made: each piece is packed while the next is
// made, and only its packed bytes are kept.

#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace platform::io::detail {

class ZipWriter {
 public:
  ZipWriter();
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Adds part `name` (no leading "/") in the order the package lists it; its content is
  // `data`, or what set() or append() give it later, before write().
  std::size_t add(std::string name, std::string data = {});
  void set(std::size_t part, std::string data);
  // Appends `piece` to the content of `part`, packing it on another core at once.
  void append(std::size_t part, std::string piece);
  // The packed pieces of appended parts go into a file of the writer's own without a name in
  // `folder` (the target's, whose disk takes the package anyway) until write() copies them
  // out, so that a large package is not held in memory until it is written. Where no such
  // file can be made, or one cannot take more, they stay in memory.
  void spillInto(const std::string& folder);

  // Packs what is left and writes the package through `fd`, an empty file opened for writing,
  // and syncs it to the disk; the descriptor stays open. Throws IoError naming `shownName`
  // when the file cannot be written or a part is beyond what a zip package without its 64-bit
  // extension can hold (4 GiB).
  void write(int fd, const std::string& shownName);

  // The size of the pieces parts are packed in.
  static constexpr std::size_t kPiece = std::size_t(1) << 20;

 private:
  struct Piece {
    std::string data;    // what is to be packed; emptied once packed
    std::string packed;  // a raw deflate stream ending on a byte boundary
    std::int64_t spilledAt = -1;  // where the packed bytes lie in the spill file, if there
    std::uint64_t spilledSize = 0;
    std::uint64_t packedSize() const { return spilledAt >= 0 ? spilledSize : packed.size(); }
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    bool last = false;
  };
  struct Part {
    std::string name;
    std::deque<Piece> pieces;  // stable addresses for the packers
  };
  void waitForOne();
  void spill(Piece& p);

  std::deque<Part> parts_;  // stable addresses too: pieces are packed while parts are added
  std::deque<std::future<void>> packing_;  // pieces being packed, oldest first
  int spill_ = -1;
  std::uint64_t spilled_ = 0;
  std::mutex spillMutex_;
};

}  // namespace platform::io::detail
