// tavostat-mdbread DATABASE COPY [QUERY SQL]...
//
// Copies the ordinary tables of an Access database into a new SQLite file COPY, and makes
// each saved select query (its name and its SQL, as the caller read them) a view of the
// copy when SQLite takes its SQL as one read-only statement. The database is opened for
// reading only. Standard output lists what the copy holds, each field ended by a NUL:
//   T name        a table
//   Q name        a query made a view
//   q name error  a query SQLite did not take, with SQLite's message
//   D name read total  a damaged table, left out of the copy: `read` sound records were
//                 found where its definition holds `total`
//   E reason detail  the file cannot be read (exit status 1): not-access, catalogue (an
//                 .accdb's list of tables unreadable: damaged, or encrypted), damaged-catalogue
//                 (an .mdb's, or one whose records are not all sound; detail: read/total),
//                 table (detail: its name) or copy (SQLite's message)
// libmdb passes over what it cannot make sense of without a word (a row whose offsets leave
// its page, a data page of another table): each table's records are counted against the
// number its definition holds, and each record's values must lie inside the record.
// Values are read from the stored bytes of the row (libmdb's column start and length), not
// from libmdb's text, which keeps 16 digits of a double and 8 of a single. Values keep their stored bits: doubles and singles exactly, currency as the double
// nearest its exact decimal, dates as the sheet's serial numbers, texts in UTF-8; OLE and
// binary columns are left out.

#include <sqlite3.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <mdbtools.h>
}

namespace {

void field(const std::string& text) { std::fwrite(text.c_str(), 1, text.size() + 1, stdout); }

// The reason as a word the caller turns into the user's language, and what the library or
// SQLite said.
[[noreturn]] void fail(const std::string& reason, const std::string& detail = {}) {
  field("E");
  field(reason);
  field(detail);
  std::fflush(stdout);
  std::exit(1);
}

// A name inside double quotes, a double quote doubled: SQLite's quoting of identifiers.
std::string quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

enum class Kind { Integer, Boolean, Real, Single, Money, Date, Text, Decimal, Skip };

Kind KindOf(int type) {
  switch (type) {
    case MDB_BOOL: return Kind::Boolean;
    case MDB_BYTE: case MDB_INT: case MDB_LONGINT: return Kind::Integer;
    case MDB_MONEY: return Kind::Money;
    case MDB_FLOAT: return Kind::Single;
    case MDB_DOUBLE: return Kind::Real;
    case MDB_DATETIME: return Kind::Date;
    case MDB_TEXT: case MDB_MEMO: case MDB_REPID: return Kind::Text;
    case MDB_NUMERIC: return Kind::Decimal;
    default: return Kind::Skip;  // OLE objects, binary data, attachments
  }
}

const char* DeclaredType(Kind kind) {
  switch (kind) {
    case Kind::Integer: return "INTEGER";
    case Kind::Boolean: return "BOOLEAN";
    case Kind::Date: return "DATETIME";
    case Kind::Text: return "TEXT";
    default: return "REAL";
  }
}

template <typename T>
T Stored(const MdbHandle* mdb, const MdbColumn* col) {
  T v;
  std::memcpy(&v, mdb->pg_buf + col->cur_value_start, sizeof v);  // little-endian as stored
  return v;
}

// Access keeps a date before 1899-12-30 as a negative day with a positive time of day;
// the sheet's serial counts on one line.
double Serial(double stored) {
  if (stored >= 0) return stored;
  const double day = std::ceil(stored);
  return day + (day - stored);
}

// Currency is a count of ten-thousandths: its exact decimal text, read correctly rounded.
double Money(std::int64_t units) {
  const bool negative = units < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  char text[48];
  std::snprintf(text, sizeof text, "%s%llu.%04llu", negative ? "-" : "", static_cast<unsigned long long>(magnitude / 10000),
                static_cast<unsigned long long>(magnitude % 10000));
  return std::strtod(text, nullptr);
}

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "SQLite failed";
    sqlite3_free(error);
    fail("copy", message);
  }
}

struct Column {
  MdbColumn* col;
  Kind kind;
  std::vector<char> text;
  int length = 0;
};

// Whether the record just fetched is sound as far as its page shows: every value inside the
// record's bytes, every fixed value of its type's size, every uncompressed text of whole
// UCS-2 characters.
bool SoundRecord(MdbTableDef* table) {
  MdbHandle* mdb = table->entry->mdb;
  int start = 0;
  std::size_t size = 0;
  if (table->cur_row == 0 || mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &start, &size) != 0) return false;
  const std::size_t from = static_cast<std::size_t>(start & 0x1fff), to = from + size;
  const bool ucs2 = mdb->f->jet_version != MDB_VER_JET3;
  for (unsigned i = 0; i < table->num_cols; ++i) {
    auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
    if (col->col_type == MDB_BOOL || col->cur_value_len <= 0) continue;
    const auto at = static_cast<std::size_t>(col->cur_value_start), length = static_cast<std::size_t>(col->cur_value_len);
    if (col->cur_value_start < 0 || at < from || at + length > to) return false;
    if (col->is_fixed && length != static_cast<std::size_t>(col->col_size)) return false;
    const bool compressed = length >= 2 && mdb->pg_buf[at] == 0xff && mdb->pg_buf[at + 1] == 0xfe;
    if (ucs2 && col->col_type == MDB_TEXT && !compressed && length % 2 != 0) return false;
  }
  return true;
}

// The sound records of the table and the number its definition holds.
struct Count {
  std::uint64_t read = 0, total = 0;
  bool whole() const { return read == total; }
};

// Counts the sound records of a table without copying them (the catalogue's).
Count CountRecords(MdbCatalogEntry* entry) {
  Count count;
  MdbTableDef* table = mdb_read_table(entry);
  if (!table) return {0, 1};  // a definition that cannot be read: nothing of it is sound
  mdb_read_columns(table);
  mdb_rewind_table(table);
  count.total = table->num_rows;
  while (mdb_fetch_row(table)) count.read += SoundRecord(table) ? 1 : 0;
  mdb_free_tabledef(table);
  return count;
}

void Damaged(const char* name, const Count& count) {
  field("D");
  field(name);
  field(std::to_string(count.read));
  field(std::to_string(count.total));
}

// Copies the table into the copy; false when it holds nothing to copy or is damaged (then told).
bool CopyTable(MdbHandle* mdb, MdbCatalogEntry* entry, sqlite3* db, std::size_t bindSize) {
  MdbTableDef* table = mdb_read_table(entry);
  if (!table) fail("table", entry->object_name);
  mdb_read_columns(table);
  mdb_rewind_table(table);
  std::vector<Column> columns;
  std::string create = "CREATE TABLE " + quoted(entry->object_name) + " (";
  std::string insert = "INSERT INTO " + quoted(entry->object_name) + " VALUES (";
  for (unsigned i = 0; i < table->num_cols; ++i) {
    auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
    const Kind kind = KindOf(col->col_type);
    if (kind == Kind::Skip) continue;
    Column c{col, kind, {}};
    if (kind == Kind::Text || kind == Kind::Decimal) c.text.assign(bindSize, '\0');
    columns.push_back(std::move(c));
    create += (columns.size() > 1 ? ", " : "") + quoted(col->name) + " " + DeclaredType(kind);
    insert += columns.size() > 1 ? ", ?" : "?";
  }
  for (unsigned i = 0, k = 0; i < table->num_cols; ++i) {
    auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
    if (k < columns.size() && columns[k].col == col) {
      if (!columns[k].text.empty()) mdb_bind_column(table, static_cast<int>(i + 1), columns[k].text.data(), &columns[k].length);
      ++k;
    }
  }
  if (columns.empty()) {
    mdb_free_tabledef(table);
    return false;  // a table of OLE objects alone has nothing to import
  }
  Exec(db, create + ")");
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &st, nullptr) != SQLITE_OK) fail("copy", sqlite3_errmsg(db));
  Count count;
  count.total = table->num_rows;
  bool sound = true;
  while (mdb_fetch_row(table)) {
    if (!SoundRecord(table)) {
      sound = false;
      continue;
    }
    ++count.read;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const Column& c = columns[k];
      const int at = static_cast<int>(k + 1);
      if (c.kind == Kind::Boolean) {
        // A Yes/No value lives in the row's null mask, where a set bit is Yes; libmdb hands
        // over the bit's absence as the value's length.
        sqlite3_bind_int(st, at, c.col->cur_value_len == 0);
        continue;
      }
      if (c.col->cur_value_len == 0) {
        sqlite3_bind_null(st, at);
        continue;
      }
      switch (c.kind) {
        case Kind::Integer:
          if (c.col->col_type == MDB_BYTE) sqlite3_bind_int(st, at, Stored<std::uint8_t>(mdb, c.col));
          else if (c.col->col_type == MDB_INT) sqlite3_bind_int(st, at, Stored<std::int16_t>(mdb, c.col));
          else sqlite3_bind_int(st, at, Stored<std::int32_t>(mdb, c.col));
          break;
        case Kind::Real: sqlite3_bind_double(st, at, Stored<double>(mdb, c.col)); break;
        case Kind::Single: sqlite3_bind_double(st, at, Stored<float>(mdb, c.col)); break;
        case Kind::Money: sqlite3_bind_double(st, at, Money(Stored<std::int64_t>(mdb, c.col))); break;
        case Kind::Date: sqlite3_bind_double(st, at, Serial(Stored<double>(mdb, c.col))); break;
        case Kind::Decimal: sqlite3_bind_double(st, at, std::strtod(c.text.data(), nullptr)); break;
        default: sqlite3_bind_text(st, at, c.text.data(), -1, SQLITE_TRANSIENT); break;
      }
    }
    if (sqlite3_step(st) != SQLITE_DONE) fail("copy", sqlite3_errmsg(db));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  mdb_free_tabledef(table);
  if (!sound || !count.whole()) {
    Exec(db, "DROP TABLE " + quoted(entry->object_name));
    Damaged(entry->object_name, count);
    return false;
  }
  return true;
}

// A saved query becomes a view when its SQL is one statement SQLite reads without writing.
void AddQuery(sqlite3* db, const std::string& name, const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  const char* tail = nullptr;
  std::string error;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, &tail) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
  } else if (!st || !sqlite3_stmt_readonly(st) || std::strspn(tail, " \t\r\n;") != std::strlen(tail) ||
             sqlite3_stmt_isexplain(st)) {
    error = "not a single SELECT statement";
  }
  sqlite3_finalize(st);
  std::string body = sql;
  while (!body.empty() && std::strchr(" \t\r\n;", body.back())) body.pop_back();
  if (error.empty()) {
    char* message = nullptr;
    if (sqlite3_exec(db, ("CREATE VIEW " + quoted(name) + " AS " + body).c_str(), nullptr, nullptr, &message) != SQLITE_OK)
      error = message ? message : "SQLite failed";
    sqlite3_free(message);
  }
  if (error.empty()) {
    field("Q");
    field(name);
  } else {
    field("q");
    field(name);
    field(error);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fputs("usage: tavostat-mdbread DATABASE COPY [QUERY SQL]...\n", stderr);
    return 2;
  }
  // It starts no program and stops at 2 GB, whatever the file makes libmdb do.
  struct rlimit none {0, 0};
  setrlimit(RLIMIT_NPROC, &none);
  struct rlimit memory {rlim_t(2) << 30, rlim_t(2) << 30};
  setrlimit(RLIMIT_AS, &memory);

  MdbHandle* mdb = mdb_open(argv[1], MDB_NOFLAGS);  // read only
  if (!mdb) fail("not-access");
  const std::size_t bindSize = 1 << 18;
  mdb_set_bind_size(mdb, bindSize);
  // An .accdb whose list cannot be read may be encrypted (Access 2007 on); an .mdb's is damaged.
  if (!mdb_read_catalog(mdb, MDB_TABLE)) fail(mdb->f->jet_version >= MDB_VER_ACCDB_2007 ? "catalogue" : "damaged-catalogue");
  for (unsigned i = 0; i < mdb->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (std::strcmp(entry->object_name, "MSysObjects") != 0) continue;
    if (const Count count = CountRecords(entry); !count.whole())
      fail("damaged-catalogue", std::to_string(count.read) + "/" + std::to_string(count.total));
    break;
  }

  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    fail("copy", db ? sqlite3_errmsg(db) : "");
  Exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
  for (unsigned i = 0; i < mdb->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) continue;
    if (!CopyTable(mdb, entry, db, bindSize)) continue;
    field("T");
    field(entry->object_name);
  }
  for (int a = 3; a + 1 < argc; a += 2) AddQuery(db, argv[a], argv[a + 1]);
  Exec(db, "COMMIT");
  if (sqlite3_close(db) != SQLITE_OK) fail("copy", sqlite3_errmsg(db));
  mdb_close(mdb);
  std::fflush(stdout);
  return 0;
}
