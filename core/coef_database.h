#pragma once
// The coefficient database of the add-in folder ("Coef.dll"), as every coefficient lookup
// reads it: opened read-only on the first lookup and kept open, so an engine that asks for
// many rows does not open the file again for each; opened anew when the add-in folder
// changes. A lookup reads one row by its key, with the key bound as a parameter, and turns
// the row's fields into the comma-joined text the engines split.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/db/recordset.h"

namespace Dorn_Func {

// The open database; a missing or unreadable file throws platform::db::OpenError.
platform::db::Database& CoefDatabase();

// Closes the database (the next lookup opens it again).
void CloseCoefDatabase();

// The fields of the recordset's current row, in the order given, each as its decimal text
// (at most 15 significant digits), joined by "," without blanks. A recordset at its end
// throws platform::db::NoCurrentRecordError, a Null field platform::db::ConversionError.
std::string JoinedFields(const platform::db::Recordset& row, std::initializer_list<std::string_view> fields);

// A number as such a text.
std::string CoefText(double value);

// `column` when `table` of the database has a column of that name (letter case ignored), for
// lookups whose caller names the field: never spliced into a query unchecked. Otherwise throws
// platform::db::QueryError naming table and column.
std::string_view CheckedCoefColumn(std::string_view table, std::string_view column);

// A control-chart factor ("A2", "D3", "D4", ...: a column of tblCtrChartCoef) for subgroup
// size N, unclamped. 0 when the table has no row for N or the field is Null. A Column that
// is not one of the table's columns is refused (CheckedCoefColumn), never put into the query.
double GetCtrChartCoef(std::int32_t N, std::string_view Column);

}  // namespace Dorn_Func
