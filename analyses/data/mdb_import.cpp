#include "analyses/data/mdb_import.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <system_error>

#include "core/language.h"
#include "platform/os/system.h"

namespace Dorn_DataProcess {

namespace {

namespace fs = std::filesystem;
using platform::formula::Value;

// A message in the language `lang` (an LCID).
std::string Say(std::int32_t lang, std::string_view zh, std::string_view en) {
  return Dorn_Func::ByLang<std::string>(lang, std::string(zh), std::string(en));
}

// The fields of the reader's output, each ended by a NUL.
std::vector<std::string> Fields0(const std::string& out) {
  std::vector<std::string> fields;
  for (std::size_t start = 0; start < out.size();) {
    std::size_t end = out.find('\0', start);
    if (end == std::string::npos) end = out.size();
    fields.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A saved query that only selects: SELECT first, no INTO (a make-table query).
bool SelectQuery(const std::string& sql) {
  const std::string upper = Upper(Trimmed(sql));
  if (!upper.starts_with("SELECT")) return false;
  for (std::size_t at = upper.find("INTO"); at != std::string::npos; at = upper.find("INTO", at + 1)) {
    const bool before = at == 0 || !std::isalnum(static_cast<unsigned char>(upper[at - 1]));
    const bool after = at + 4 >= upper.size() || !std::isalnum(static_cast<unsigned char>(upper[at + 4]));
    if (before && after) return false;
  }
  return true;
}

platform::os::RunOutcome RunTool(const std::vector<std::string>& argv) {
  platform::os::RunLimits limits;
  limits.seconds = MdbTimeLimitSeconds();
  return platform::os::runProgram(argv, limits);
}

// The saved select queries of `file` with their SQL; none when mdb-queries is missing or fails.
std::vector<std::string> QueryArguments(const fs::path& file) {
  std::vector<std::string> args;
  try {
    const platform::os::RunOutcome list = RunTool({"mdb-queries", "-L", "-1", file.string()});
    if (!list.succeeded()) return args;
    std::size_t start = 0;
    for (std::size_t end; start < list.output.size(); start = end + 1) {
      end = list.output.find('\n', start);
      if (end == std::string::npos) end = list.output.size();
      const std::string name = Trimmed(std::string_view(list.output).substr(start, end - start));
      // A name that begins with "-" would be read as an option: such a query is left out.
      if (name.empty() || name.starts_with('-')) continue;
      const platform::os::RunOutcome sql = RunTool({"mdb-queries", file.string(), name});
      if (!sql.succeeded() || !SelectQuery(sql.output)) continue;
      args.push_back(name);
      args.push_back(Trimmed(sql.output));
    }
  } catch (const std::exception&) {
    // Without mdb-queries the tables are still read.
  }
  return args;
}

// The reader's reason for refusing a file, in the user's language.
// A damaged table, by name: `read` sound records where its definition holds `total`.
std::string DamagedTable(const std::string& name, const std::string& read, const std::string& total,
                         std::int32_t lang) {
  if (read == "0")
    return Say(
        lang, "表“" + name + "”已损坏：其" + total + "条记录都无法读取。",
        "The table \"" + name + "\" is damaged: none of its " + total + " records can be read.");
  return Say(lang,
             "表“" + name + "”已损坏：定义中有" + total + "条记录，能完整读取的有" + read + "条。",
             "The table \"" + name + "\" is damaged: its definition holds " + total +
                 " records, of which " + read + " can be read whole.");
}

std::string ReaderReason(const std::string& reason, const std::string& detail, std::int32_t lang) {
  if (reason == "not-access")
    return Say(lang, "这不是Access数据库。", "It is not an Access database.");
  if (reason == "catalogue")
    return Say(lang,
               "无法读取数据库的目录：文件已损坏，或是用密码加密的.accdb文件（Access "
               "2007起），在此无法读取。",
               "Its list of tables cannot be read: the file is damaged, or it is an .accdb file "
               "encrypted with a "
               "password (Access 2007 on), which cannot be read here.");
  if (reason == "damaged-catalogue") {
    const std::size_t slash = detail.find('/');
    if (slash == std::string::npos)
      return Say(lang, "文件已损坏：无法读取数据库的目录。",
                 "The file is damaged: its list of tables cannot be read.");
    const std::string read = detail.substr(0, slash), total = detail.substr(slash + 1);
    return Say(lang, "文件已损坏：数据库目录的" + total + "条记录中只有" + read + "条可以读取。",
               "The file is damaged: only " + read + " of the " + total +
                   " records of its list of tables can be read.");
  }
  if (reason == "table")
    return Say(lang, "无法读取表“" + detail + "”。",
               "The table \"" + detail + "\" cannot be read.");
  return Say(lang, "无法建立数据库的副本：", "The copy of the database cannot be made: ") + detail;
}

fs::path ReaderProgram() {
  if (!MdbReaderProgram().empty()) return MdbReaderProgram();
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return (ec ? fs::path() : self.parent_path()) / "tavostat-mdbread";
}

struct Connection {
  sqlite3* db = nullptr;
  bool denied = false;
  ~Connection() { sqlite3_close(db); }
};

// Lets a statement read and compute, and nothing else: no writing, attaching, pragma or
// schema change, even where a statement would pass SQLite's own read-only test.
// `denied` (the user data) records a refusal, which is told as such.
int ReadOnlyAuthorizer(void* denied, int action, const char*, const char*, const char*, const char*) {
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    default:
      *static_cast<bool*>(denied) = true;
      return SQLITE_DENY;
  }
}

std::string RefusedText(std::int32_t lang) {
  return Say(lang, "只能运行读取数据的语句（SELECT），数据库不会被修改。",
             "Only a statement that reads data (SELECT) can run; the database is never changed.");
}

void OpenReadOnly(Connection& c, const fs::path& copy) {
  if (sqlite3_open_v2(copy.c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    throw MdbError(c.db ? sqlite3_errmsg(c.db) : "SQLite");
  sqlite3_limit(c.db, SQLITE_LIMIT_ATTACHED, 0);
  sqlite3_set_authorizer(c.db, ReadOnlyAuthorizer, &c.denied);
}

struct Statement {
  sqlite3_stmt* st = nullptr;
  ~Statement() { sqlite3_finalize(st); }
};

// Prepares `sql` as the one reading statement it must be.
void Prepare(Connection& c, const std::string& sql, Statement& s, std::int32_t lang) {
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(c.db, sql.c_str(), -1, &s.st, &tail) != SQLITE_OK) {
    if (c.denied) throw MdbError(RefusedText(lang));
    throw MdbError(sqlite3_errmsg(c.db));
  }
  if (!s.st) throw MdbError(Say(lang, "SQL语句是空的。", "The SQL statement is empty."));
  // Whatever follows must be empty, blanks, semicolons or comments.
  Statement next;
  const char* rest = tail;
  while (rest && *rest) {
    const char* after = nullptr;
    c.denied = false;
    if (sqlite3_prepare_v2(c.db, rest, -1, &next.st, &after) != SQLITE_OK || next.st)
      throw MdbError(
          Say(lang, "一次只能运行一条SQL语句。", "Only one SQL statement can run at a time."));
    if (after == rest) break;
    rest = after;
  }
  if (!sqlite3_stmt_readonly(s.st)) throw MdbError(RefusedText(lang));
}

}  // namespace

std::string QuoteName(std::string_view name) {
  if (name.find(']') == std::string_view::npos) return "[" + std::string(name) + "]";
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

fs::path& MdbReaderProgram() {
  static fs::path program;
  return program;
}

int& MdbTimeLimitSeconds() {
  static int seconds = 600;
  return seconds;
}

bool DatabaseFileExists(const std::string& path, std::int32_t lang) {
  std::error_code ec;
  const fs::path p(path);
  const bool regular = fs::is_regular_file(p, ec);
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
    throw MdbError(Say(lang, "数据库路径无效：", "The database path is not valid: ") +
                   ec.message());
  return regular && !p.filename().string().starts_with('.');
}

MdbDatabase::~MdbDatabase() {
  std::error_code ec;
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

void MdbDatabase::Open(const fs::path& file, std::int32_t language) {
  language_ = language;
  const std::int32_t lang = language;
  std::error_code ec;
  const fs::path source = fs::absolute(file, ec);
  const auto written = fs::last_write_time(file, ec);
  const std::uintmax_t size = fs::file_size(file, ec);
  if (!copy_.empty() && source == source_ && written == written_ && size == size_) return;

  if (folder_.empty()) {
    std::string pattern = (fs::temp_directory_path(ec) / "tavostat-mdb-XXXXXX").string();
    if (!mkdtemp(pattern.data()))  // a folder only this user can enter
      throw MdbError(Say(lang, "无法建立临时文件夹。", "A temporary folder cannot be made."));
    folder_ = pattern;
  }
  if (!copy_.empty()) fs::remove(copy_, ec);
  copy_.clear();
  entries_.clear();
  const fs::path copy = folder_ / ("copy" + std::to_string(++copies_) + ".sqlite");

  std::vector<std::string> argv{ReaderProgram().string(), source.string(), copy.string()};
  for (std::string& a : QueryArguments(source)) argv.push_back(std::move(a));
  platform::os::RunOutcome run;
  try {
    run = RunTool(argv);
  } catch (const platform::os::OsError& e) {
    throw MdbError(Say(lang, "无法启动Access读取程序：", "The Access reader cannot start: ") +
                   e.what());
  }
  const std::vector<std::string> fields = Fields0(run.output);
  if (!run.succeeded()) {
    fs::remove(copy, ec);
    std::string why;
    if (run.timedOut)
      why = Say(lang, "读取超时。", "Reading took too long and was stopped.");
    else if (fields.size() >= 3 && fields.front() == "E")
      why = ReaderReason(fields[1], fields[2], lang);
    else
      why = Say(lang, "文件已损坏。", "The file is damaged.");
    throw MdbError(Say(lang, "无法读取此Access数据库：", "This Access database cannot be read: ") +
                   why);
  }
  for (std::size_t i = 0; i + 1 < fields.size();) {
    const std::string& kind = fields[i];
    if (kind == "T" || kind == "Q") {
      entries_.push_back({fields[i + 1], kind == "Q", {}});
      i += 2;
    } else if (kind == "q" && i + 2 < fields.size()) {
      entries_.push_back(
          {fields[i + 1], true,
           Say(lang, "此查询的SQL在这里无法运行：", "The SQL of this query cannot run here: ") +
               fields[i + 2]});
      i += 3;
    } else if (kind == "D" && i + 3 < fields.size()) {
      entries_.push_back(
          {fields[i + 1], false, DamagedTable(fields[i + 1], fields[i + 2], fields[i + 3], lang)});
      i += 4;
    } else {
      break;
    }
  }
  copy_ = copy;
  source_ = source;
  written_ = written;
  size_ = size;
}

std::vector<std::string> MdbDatabase::Fields(const std::string& entry) const {
  for (const MdbEntry& e : entries_)
    if (e.name == entry && !e.problem.empty()) throw MdbError(e.problem);
  Connection c;
  OpenReadOnly(c, copy_);
  Statement s;
  Prepare(c, "SELECT * FROM " + QuoteName(entry), s, language_);
  std::vector<std::string> names;
  for (int k = 0; k < sqlite3_column_count(s.st); ++k) names.emplace_back(sqlite3_column_name(s.st, k));
  return names;
}

MdbResult MdbDatabase::Run(const std::string& sql, std::int64_t maxRecords) const {
  Connection c;
  OpenReadOnly(c, copy_);
  Statement s;
  try {
    Prepare(c, sql, s, language_);
  } catch (const MdbError& e) {
    // A damaged table is left out of the copy: a statement that reads it is told why.
    for (const MdbEntry& d : entries_)
      if (!d.query && !d.problem.empty() && e.what() == "no such table: " + d.name) throw MdbError(d.problem);
    throw;
  }
  MdbResult result;
  const int n = sqlite3_column_count(s.st);
  std::vector<bool> logical(n);
  for (int k = 0; k < n; ++k) {
    result.fields.emplace_back(sqlite3_column_name(s.st, k));
    const char* type = sqlite3_column_decltype(s.st, k);
    result.dateColumns.push_back(type && std::strcmp(type, "DATETIME") == 0);
    logical[k] = type && std::strcmp(type, "BOOLEAN") == 0;
  }
  std::vector<Value> values;
  std::int64_t rows = 0;
  int rc;
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    ++rows;
    for (int k = 0; k < n; ++k) {
      switch (sqlite3_column_type(s.st, k)) {
        case SQLITE_INTEGER:
          if (logical[k])
            values.push_back(Value::boolean(sqlite3_column_int64(s.st, k) != 0));
          else
            values.emplace_back(static_cast<double>(sqlite3_column_int64(s.st, k)));
          break;
        case SQLITE_FLOAT: {
          const double v = sqlite3_column_double(s.st, k);
          if (std::isfinite(v))
            values.emplace_back(v);
          else
            values.emplace_back(platform::formula::ErrorCode::Num);
          break;
        }
        case SQLITE_TEXT:
          values.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s.st, k)),
                                          static_cast<std::size_t>(sqlite3_column_bytes(s.st, k))));
          break;
        default:
          values.emplace_back();  // NULL, or binary data the sheet cannot hold
      }
    }
    if (rows > maxRecords) break;
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw MdbError(sqlite3_errmsg(c.db));
  result.records = platform::formula::Array(static_cast<std::int32_t>(rows), n);
  result.records.values() = std::move(values);
  return result;
}

}  // namespace Dorn_DataProcess
