#include "analyses/msa/Dorn_MSA.h"
#include "core/globals.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_MSA {

bool RefuseStudy(std::int32_t lang, const std::string& zh, const std::string& en) {
  platform::ui::current().msgBox(Dorn_Func::ByLang(lang, zh, en), platform::ui::vbOKOnly, "^_^");
  return false;
}

}  // namespace Dorn_MSA
