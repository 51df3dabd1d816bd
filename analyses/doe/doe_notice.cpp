#include "analyses/doe/doe_notice.h"

#include "core/language.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_DOE {

void ShowFillNotice(std::int32_t language) {
  platform::ui::current().msgBox(
      Dorn_Func::ByLang<std::string>(language, "请输入您的测试数据到青色区域。\r进行分析时请选择红色框内的区域！",
                                     "Please input your testing data in cyan cells.\rSelect cells in red borders before "
                                     "analysis!"),
      platform::ui::vbOKOnly, "^_^");
}

}  // namespace Dorn_DOE
