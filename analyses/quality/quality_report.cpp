#include "analyses/quality/quality_report.h"

#include "platform/sheet/application.h"

namespace Dorn_QTools {

void PasteOnly(const platform::sheet::Range& source, const platform::sheet::Range& target, std::int32_t paste) {
  source.copy();
  platform::sheet::Range(target).pasteSpecial(paste);
  source.application().setCutCopyMode(0);
}

}  // namespace Dorn_QTools
