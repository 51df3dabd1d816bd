#pragma once
// The Access database import's reading side. The database file is read by the reader program
// (tavostat-mdbread, beside the running program) into a private SQLite copy; the saved select
// queries' SQL comes from mdb-queries. Both run by argument vector under a time limit, so a
// damaged file ends only them. Statements run on the copy opened read-only, one at a time,
// only when SQLite calls them read-only and an authorizer lets them read and nothing else.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formula/value.h"

namespace Dorn_DataProcess {

// A message for the user, in the language of the call that raised it.
class MdbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A table or field name in a statement: [name], or "name" with " doubled when it holds "]".
std::string QuoteName(std::string_view name);

// The reader program in use; empty: tavostat-mdbread beside the running program.
std::filesystem::path& MdbReaderProgram();
// The time each run of the reader or of mdb-queries may take.
int& MdbTimeLimitSeconds();

struct MdbEntry {
  std::string name;
  bool query = false;
  // Why it cannot be read, in the language the database was opened in: a query whose SQL SQLite
  // does not take, a damaged table; empty when it can.
  std::string problem;
};

struct MdbResult {
  std::vector<std::string> fields;
  platform::formula::Array records;  // one row per record
  std::vector<bool> dateColumns;     // the fields holding dates (as serial numbers)
};

// The private copy of one database file, made again when the file or its path changes, and
// removed with its folder when the object goes.
class MdbDatabase {
 public:
  MdbDatabase() = default;
  MdbDatabase(const MdbDatabase&) = delete;
  MdbDatabase& operator=(const MdbDatabase&) = delete;
  ~MdbDatabase();

  // Reads `file` unless the copy in hand is of that file as it is now. MdbError when it
  // cannot be read. Messages, here and of Fields and Run, are in `language` (an LCID).
  void Open(const std::filesystem::path& file, std::int32_t language);
  // The tables and saved select queries, tables first, in the file's order.
  const std::vector<MdbEntry>& Entries() const { return entries_; }
  // The fields of a table or query.
  std::vector<std::string> Fields(const std::string& entry) const;
  // Runs one reading statement; MdbError with SQLite's message or the refusal. More than
  // `maxRecords` records is refused by the caller's message: the result then holds
  // maxRecords + 1 rows and no more is read.
  MdbResult Run(const std::string& sql, std::int64_t maxRecords) const;

 private:
  std::filesystem::path folder_, copy_, source_;
  std::filesystem::file_time_type written_{};
  std::uintmax_t size_ = 0;
  int copies_ = 0;
  std::int32_t language_ = 0;
  std::vector<MdbEntry> entries_;
};

// Whether the path box names an ordinary file that is not hidden; MdbError for a path that
// cannot be tested, in `language`.
bool DatabaseFileExists(const std::string& path, std::int32_t language);

}  // namespace Dorn_DataProcess
