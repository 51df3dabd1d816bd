#include "platform/db/recordset.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>

#include "platform/formula/number_text.h"

namespace platform::db {

class Connection {
 public:
  explicit Connection(sqlite3* h) : handle(h) {}
  ~Connection() { sqlite3_close_v2(handle); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  sqlite3* handle;
};

namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::shared_ptr<Connection> live(const std::shared_ptr<Connection>& conn) {
  if (!conn) throw Error("The database is closed.");
  return conn;
}

}  // namespace

double Value::asDouble() const {
  if (const auto* d = std::get_if<double>(&v_)) return *d;
  if (const auto* s = std::get_if<std::string>(&v_)) {
    if (auto d = formula::parseDecimal(*s)) return *d;
    throw ConversionError("Type mismatch: the text \"" + *s + "\" is not a number.");
  }
  throw ConversionError("Invalid use of Null.");
}

std::string Value::asText() const {
  if (const auto* s = std::get_if<std::string>(&v_)) return *s;
  if (const auto* d = std::get_if<double>(&v_)) {
    // printf's "%.15g" in the C locale, whatever the process's locale
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, *d, std::chars_format::general, 15).ptr);
  }
  throw ConversionError("Invalid use of Null.");
}

Recordset::Recordset(std::shared_ptr<Connection> conn, sqlite3_stmt* stmt, std::string sql)
    : conn_(std::move(conn)), stmt_(stmt), sql_(std::move(sql)), eof_(false) {
  step();
}

Recordset::Recordset(Recordset&& o) noexcept
    : conn_(std::move(o.conn_)), stmt_(o.stmt_), sql_(std::move(o.sql_)), eof_(o.eof_) {
  o.stmt_ = nullptr;
  o.eof_ = true;
}

Recordset& Recordset::operator=(Recordset&& o) noexcept {
  if (this != &o) {
    close();
    conn_ = std::move(o.conn_);
    stmt_ = o.stmt_;
    sql_ = std::move(o.sql_);
    eof_ = o.eof_;
    o.stmt_ = nullptr;
    o.eof_ = true;
  }
  return *this;
}

Recordset::~Recordset() { close(); }

void Recordset::close() {
  if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  conn_.reset();
  eof_ = true;
}

void Recordset::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return;
  eof_ = true;
  if (rc != SQLITE_DONE)
    throw QueryError(std::string("Reading \"") + sql_ +
                     "\" failed: " + sqlite3_errmsg(conn_->handle));
}

void Recordset::moveNext() {
  if (eof_) throw NoCurrentRecordError();
  step();
}

int Recordset::fieldCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

std::string Recordset::fieldName(int index) const {
  if (index < 0 || index >= fieldCount()) throw FieldError("Item not found in this collection.");
  return sqlite3_column_name(stmt_, index);
}

int Recordset::fieldIndex(std::string_view name) const {
  for (int i = 0; i < fieldCount(); ++i) {
    if (equalsNoCase(sqlite3_column_name(stmt_, i), name)) return i;
  }
  return -1;
}

Value Recordset::field(std::string_view name) const {
  int i = fieldIndex(name);
  if (i < 0)
    throw FieldError("Item not found in this collection: field \"" + std::string(name) + "\".");
  return field(i);
}

Value Recordset::field(int index) const {
  if (index < 0 || index >= fieldCount()) throw FieldError("Item not found in this collection.");
  if (eof_) throw NoCurrentRecordError();
  switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_NULL:
      return Value();
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return Value(sqlite3_column_double(stmt_, index));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
      return Value(std::string(text ? text : ""));
    }
  }
}

Database Database::openReadOnly(const std::string& path) {
  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = handle ? sqlite3_errmsg(handle) : "out of memory";
    sqlite3_close_v2(handle);
    throw OpenError("Could not open the database \"" + path + "\": " + msg);
  }
  auto conn = std::make_shared<Connection>(handle);
  // SQLite opens lazily: read the catalogue now so a file that is not a
  // database fails here rather than at the first query.
  rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK)
    throw OpenError("Could not open the database \"" + path + "\": " + sqlite3_errmsg(handle));
  return Database(std::move(conn));
}

Recordset Database::openRecordset(std::string_view sql, std::initializer_list<Param> params) {
  return openRecordset(sql, std::vector<Param>(params));
}

Recordset Database::openRecordset(std::string_view sql, const std::vector<Param>& params) {
  auto conn = live(conn_);
  sqlite3_stmt* stmt = nullptr;
  std::string text(sql);
  if (sqlite3_prepare_v2(conn->handle, text.c_str(), static_cast<int>(text.size()), &stmt,
                         nullptr) != SQLITE_OK)
    throw QueryError("Invalid query \"" + text + "\": " + sqlite3_errmsg(conn->handle));
  if (!stmt) throw QueryError("Empty query.");
  if (sqlite3_bind_parameter_count(stmt) != static_cast<int>(params.size())) {
    sqlite3_finalize(stmt);
    throw QueryError("The query \"" + text + "\" takes " +
                     std::to_string(sqlite3_bind_parameter_count(stmt)) + " parameters, " +
                     std::to_string(params.size()) + " given.");
  }
  for (size_t i = 0; i < params.size(); ++i) {
    int pos = static_cast<int>(i) + 1;
    const Param& p = params[i];
    if (const auto* n = std::get_if<std::int64_t>(&p)) {
      sqlite3_bind_int64(stmt, pos, *n);
    } else if (const auto* d = std::get_if<double>(&p)) {
      sqlite3_bind_double(stmt, pos, *d);
    } else {
      const auto& s = std::get<std::string>(p);
      sqlite3_bind_text(stmt, pos, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
  }
  return Recordset(std::move(conn), stmt, std::move(text));
}

bool Database::hasTable(std::string_view name) {
  auto rs = openRecordset("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?",
                          {std::string(name)});
  return !rs.eof();
}

bool Database::hasColumn(std::string_view table, std::string_view column) {
  if (!hasTable(table)) return false;
  auto rs = openRecordset("SELECT 1 FROM pragma_table_info(?) WHERE lower(name)=lower(?)",
                          {std::string(table), std::string(column)});
  return !rs.eof();
}

Recordset Database::openTable(std::string_view name) {
  if (!hasTable(name)) throw QueryError("The database has no table \"" + std::string(name) + "\".");
  return openRecordset("SELECT * FROM " + quoteIdentifier(name));
}

void Database::close() { conn_.reset(); }

std::string quoteIdentifier(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace platform::db
