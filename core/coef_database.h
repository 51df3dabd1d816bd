#pragma once
// The coefficient database of the add-in folder ("Coef.dll"): the statistical tables without
// a closed form (control-chart factors, d2*, critical values). Each family's lookups open it
// for one query and close it again, so the file is held only while a query runs.

#include <string_view>

#include "platform/db/recordset.h"

namespace Dorn_Func {

// The database file, opened read-only. A missing or unreadable file throws
// platform::db::OpenError naming it, which the calling engine's error exit shows.
platform::db::Database OpenCoefDatabase();

// `column` when `table` of `db` has a column of that name (letter case ignored), for lookups
// whose caller names the field: never spliced into a query unchecked. Otherwise throws
// platform::db::QueryError naming table and column.
std::string_view CheckedCoefColumn(platform::db::Database& db, std::string_view table, std::string_view column);

}  // namespace Dorn_Func
