#pragma once
// The helper library every dialog and engine of the add-in calls: settings and UI
// language, dialog set-up and wiring and the shared event class, saved dialog entries,
// range checks, references, report tables, the report protocol, chart specs, report and
// chart style, data arrays, statistics and text helpers.

#include "core/Dorn_Class.h"
#include "core/dialog_checks.h"
#include "core/chart_style.h"
#include "core/coef_database.h"
#include "core/data_arrays.h"
#include "core/dialog_setup.h"
#include "core/dialog_wiring.h"
#include "core/form_setting.h"
#include "core/globals.h"
#include "core/host_links.h"
#include "core/range_checks.h"
#include "core/references.h"
#include "core/report_chart.h"
#include "core/report_run.h"
#include "core/report_table.h"
#include "core/report_style.h"
#include "core/settings.h"
#include "core/stat_helpers.h"
#include "core/typed_entry.h"
