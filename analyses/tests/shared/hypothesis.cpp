#include "analyses/tests/shared/hypothesis.h"

namespace Dorn_HypoEsti {

int TestTypeOf(bool twoTailed, bool upperTailed) { return twoTailed ? 1 : upperTailed ? 2 : 3; }

std::string_view TestTypeItem(int type, std::int32_t lang) {
  return kTestTypeItems[type >= 1 && type <= 3 ? type - 1 : 2].in(lang);
}

std::string TestTypeList(std::int32_t lang) {
  std::string list;
  for (const Bilingual& item : kTestTypeItems) {
    if (!list.empty()) list += ',';
    list += item.in(lang);
  }
  return list;
}

}  // namespace Dorn_HypoEsti
