#pragma once
// What every dialog of the add-in calls: settings and UI language, dialog set-up and wiring
// and the shared event class, saved dialog entries, the checks of typed texts and range
// boxes, references, and the report options a dialog hands to its engine. Engines and the
// other sources include the headers they use instead.

#include "core/Dorn_Class.h"
#include "core/dialog_checks.h"
#include "core/dialog_setup.h"
#include "core/dialog_wiring.h"
#include "core/form_setting.h"
#include "core/language.h"
#include "core/output_options.h"
#include "core/range_checks.h"
#include "core/references.h"
#include "core/settings.h"
