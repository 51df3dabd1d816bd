/*
 * Formats areas that a chart's report plan has already laid out, keeping no state of its own.
 * SetFirstColumnWidths looks its bands up by name, so the layout passed in needs both "Info" and
 * "Datasheet".
 */
#include "analyses/spc/spc_datasheet.h"

#include "core/language.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_SPC {

void BlueNote(const Range& note) { note.font().setColorIndex(5); }

void DateCells(const Range& dates) { Range(dates).setNumberFormatLocal("yy-m-d h:m"); }

void InputCells(const Range& cells) { cells.interior().setColorIndex(Dorn_Func::InputCellColorIndex); }

void NoteSignalsTitle(const Range& title, std::int32_t lang) {
  if (lang == Dorn_Func::kLangChinese) return;
  // Cleared first, so that repeated calls leave one comment on the title.
  Range(title).clearComments();
  Range(title).addComment("Out-of-control Signals");
}

void SetFirstColumnWidths(const Dorn_Func::ReportLayout& lay, std::int32_t lang, double infoZh, double infoEn) {
  lay.Band("Info").columns(1).entireColumn().setColumnWidth(Dorn_Func::ByLang(lang, infoZh, infoEn));
  lay.Band("Datasheet").columns(1).entireColumn().setColumnWidth(Dorn_Func::ByLang(lang, 7.8, 9.7));
}

}  // namespace Dorn_SPC
