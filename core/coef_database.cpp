#include "core/coef_database.h"

#include <string>

#include "core/globals.h"

namespace Dorn_Func {

platform::db::Database OpenCoefDatabase() {
  return platform::db::Database::openReadOnly(AddinFile("Coef.dll").string());
}

std::string_view CheckedCoefColumn(platform::db::Database& db, std::string_view table, std::string_view column) {
  if (!db.hasColumn(table, column))
    throw platform::db::QueryError("The coefficient table \"" + std::string(table) + "\" has no field \"" +
                                   std::string(column) + "\".");
  return column;
}

}  // namespace Dorn_Func
