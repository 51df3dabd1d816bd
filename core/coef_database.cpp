#include "core/coef_database.h"

#include <charconv>
#include <optional>

#include "core/globals.h"

namespace Dorn_Func {

namespace {

struct OpenDatabase {
  std::string path;
  platform::db::Database db;
};

std::optional<OpenDatabase>& Current() {
  static std::optional<OpenDatabase> current;
  return current;
}

}  // namespace

platform::db::Database& CoefDatabase() {
  const std::string path = AddinFile("Coef.dll").string();
  std::optional<OpenDatabase>& current = Current();
  if (!current || current->path != path) {
    current.reset();
    current.emplace(OpenDatabase{path, platform::db::Database::openReadOnly(path)});
  }
  return current->db;
}

void CloseCoefDatabase() { Current().reset(); }

std::string CoefText(double value) {
  // printf's "%.15g" in the C locale: the point stays a point under any locale
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr);
}

std::string JoinedFields(const platform::db::Recordset& row, std::initializer_list<std::string_view> fields) {
  std::string joined;
  for (std::string_view field : fields) {
    if (!joined.empty()) joined += ',';
    joined += row.field(field).asText();
  }
  return joined;
}

std::string_view CheckedCoefColumn(std::string_view table, std::string_view column) {
  if (!CoefDatabase().hasColumn(table, column))
    throw platform::db::QueryError("The coefficient table \"" + std::string(table) + "\" has no field \"" +
                                   std::string(column) + "\".");
  return column;
}

double GetCtrChartCoef(std::int32_t N, std::string_view Column) {
  const std::string sql = "SELECT " + platform::db::quoteIdentifier(CheckedCoefColumn("tblCtrChartCoef", Column)) +
                          " AS Coef FROM tblCtrChartCoef WHERE N=?";
  platform::db::Recordset rs = CoefDatabase().openRecordset(sql, {std::int64_t{N}});
  if (rs.eof()) return 0;
  platform::db::Value coef = rs.field("Coef");
  return coef.isNull() ? 0 : coef.asDouble();
}

}  // namespace Dorn_Func
