#include "core/report_layout.h"

#include "core/language.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "platform/formula/reference.h"

namespace Dorn_Func {

namespace fm = platform::formula;

bool ReportFits(Report& r, const OutputOptions& output, std::int64_t rows, std::int64_t cols) {
  const bool atA1 = output.newSheet || !output.target;
  const std::int64_t row = atA1 ? 1 : output.target->row();
  const std::int64_t col = atA1 ? 1 : output.target->column();
  if (row - 1 + rows <= fm::kMaxRows && col - 1 + cols <= fm::kMaxCols) return true;
  return r.Refuse({"报告超出工作表范围！", "The report does not fit on the sheet!"});
}

std::string LayOutTemplate(const Range& anchor, std::int64_t rows, std::int64_t cols, std::int32_t language,
                           const std::function<void(Report& r, const Range& at)>& write) {
  OutputOptions out;
  out.target = anchor.resize(1, 1);
  out.language = language;
  out.holdCalculation = false;
  std::string address;
  RunReport(out, [&](Report& r) {
    if (rows < 1 || cols < 1 || anchor.row() - 1 + rows > fm::kMaxRows || anchor.column() - 1 + cols > fm::kMaxCols)
      return r.Refuse({"模板超出工作表范围！", "The template does not fit on the sheet!"});
    if (!r.Begin(static_cast<std::int32_t>(rows), static_cast<std::int32_t>(cols))) return false;
    r.Block().unMerge();
    write(r, r.Anchor());
    DrawHighlightFrame(r.Block());
    r.Finish();
    address = r.Block().address();
    return true;
  });
  return address;
}

}  // namespace Dorn_Func
