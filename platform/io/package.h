#pragma once
// Zip packages (.xlsx, .ods) part by part: every reader of a package and the writer's
// finishing pass reach the parts through this one class and, for .xlsx, through one
// relationships reader.
//
// Part names are matched as the package standard says: without regard to case, with
// percent-encoded characters decoded and with or without the leading "/". Every part is
// unpacked within a size cap and checked against its checksum, so a damaged or hostile file
// is refused by name instead of being read past its end or unpacked without bound.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/io/open_budget.h"

struct zip;

namespace platform::io::detail {

class Package {
 public:
  // The package held in `bytes`, for reading; `what` names the file's kind in messages
  // (".xlsx workbook"). Throws IoError("the file is damaged or is not a valid <what>.") when
  // `bytes` is no zip package or its directory cannot be true (an entry stored beyond the
  // end of the file), an IoError naming the part when it is stored twice (also by names
  // differing only by case), and one naming the limit when its parts would unpack beyond
  // partLimits(): the parts of at most `streamAbove` beyond `held` together, a larger one
  // beyond `streamed` or beyond `ratio` times its packed size.
  Package(std::string_view bytes, std::string_view what);
  // The package of the file at `file.path`, for reading, checked as the one held in bytes
  // is; its parts are read from the file as they are asked for, so it is never held whole.
  struct File {
    const std::string& path;
  };
  Package(File file, std::string_view what);
  // The package at `path`, for reading and replacing parts. Throws IoError.
  explicit Package(const std::string& path);
  ~Package();
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  // The name the package stores `part` under; nullopt when it holds no such part.
  std::optional<std::string> find(std::string_view part) const;
  bool has(std::string_view part) const { return find(part).has_value(); }
  // The bytes of `part`; nullopt when the package holds no such part. Throws IoError naming
  // the part when it does not unpack whole with the right checksum, and naming the limit when
  // it is larger than `held`, alone or with the parts held before.
  std::optional<std::string> read(std::string_view part) const;
  // The size `part` unpacks to, as the package's directory says; nullopt when it holds no
  // such part or does not say.
  std::optional<std::uint64_t> unpackedSize(std::string_view part) const;
  // Unpacks `part` a piece at a time (a few megabytes, on a thread of its own while `sink`
  // takes the piece before), handing each piece to `sink` in order: a part of any size within
  // `streamed` is read without being held whole. False when the package holds no such part.
  // Throws IoError naming the part when it does not unpack whole with the right checksum, and
  // whatever `sink` throws.
  bool stream(std::string_view part, const std::function<void(std::string_view)>& sink) const;
  // The stored names of the parts whose names begin with `prefix`, in the package's order.
  std::vector<std::string> partNames(std::string_view prefix = {}) const;
  // The bytes of each of `parts`, unpacked on all cores at once; nullopt for a part the
  // package does not hold. Throws as read does.
  std::vector<std::optional<std::string>> readMany(const std::vector<std::string>& parts) const;
  // Unpacks every part once, for a reader that then unpacks the package on its own.
  // Throws as read does.
  void checkEveryPart() const;
  // Keeps `data` as what read gives for `part` from now on: a reader that has taken what it
  // needs of a large part keeps the rest for the readers after it, so no part is unpacked
  // twice.
  void keep(std::string_view part, std::string data) const;

  // The package again, each part as read (stored, unpacked) and `part` holding `data`
  // instead: for a library that reads the package itself. Throws as read does.
  std::string repackedWith(std::string_view part, const std::string& data) const;

  // Replaces the part stored as `name` with `data` when the package is committed. Throws
  // IoError when the package has no such part.
  void replace(const std::string& name, std::string data);
  // Writes the replaced parts to the file the package was opened from. Throws IoError.
  void commit();

 private:
  std::string readEntry(std::uint64_t index, const std::string& name) const;
  // Refuses the package (as the constructor taking bytes says) by its directory, for a file
  // of `fileSize` bytes, and indexes its parts.
  void checkDirectory(std::uint64_t fileSize);
  // Refuses to hold entry `index` of `size` bytes whole when it passes `held`, alone or with
  // the parts held before it; counts it among them.
  void holdEntry(std::uint64_t index, std::uint64_t size, const std::string& name) const;

  struct zip* zip_ = nullptr;
  std::string what_;
  std::unordered_map<std::string, std::uint64_t> index_;  // by the part name's matching key
  mutable std::unordered_map<std::string, std::string> kept_;  // by the part name's matching key
  // What the parts of at most `streamAbove` unpack to together, and the larger parts held
  // whole since (each counted once, by its entry).
  std::uint64_t smallParts_ = 0;
  mutable std::uint64_t largeHeld_ = 0;
  mutable std::unordered_set<std::uint64_t> largeHeldEntries_;
};

// A relationship of a package part. `target` is the part name it points to (without the
// leading "/"), or for an external relationship its address as written.
struct Relationship {
  std::string id;
  std::string type;
  std::string target;
  bool external = false;
  // Whether the type is `kind` ("worksheet", "officeDocument") in either schema family.
  bool is(std::string_view kind) const;
};

// The part name `target` (a relationship's target, as written) points to from `source` (a
// part name; empty for the package itself): relative to the source's folder, or absolute
// when it begins with "/"; "." and ".." segments folded.
std::string resolvePartName(std::string_view source, std::string_view target);

// The relationships of `source` (empty for the package's own), in the file's order; none
// when the package holds no relationships part for it. Throws IoError when that part is not
// well-formed XML.
std::vector<Relationship> readRelationships(const Package& package, std::string_view source);

// The first relationship of `rels` to a part of the package of type `kind`, if any.
std::optional<Relationship> findRelationship(const std::vector<Relationship>& rels, std::string_view kind);

}  // namespace platform::io::detail
