#include "analyses/quality/quality_dialog.h"

#include <cstdint>

#include "core/dialog_checks.h"
#include "core/globals.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_QTools {

void FillColumnBox(platform::forms::Form& form, std::string_view box, std::int32_t column) {
  Dorn_Func::TryStep([&] {
    const platform::sheet::Range selection = form.app()->selection();
    const std::int32_t rows = static_cast<std::int32_t>(selection.rows().count());
    const platform::sheet::Range part = selection.cells(1, 1).offset(0, column - 1).resize(rows, 1);
    form.get<platform::forms::TextBox>(box).setText(part.address());
  });
}

void FillColumnBoxes(platform::forms::Form& form, std::span<const std::string_view> boxes) {
  for (std::size_t k = 0; k < boxes.size(); ++k) FillColumnBox(form, boxes[k], static_cast<std::int32_t>(k + 1));
  Dorn_Func::TryStep([&] {
    const platform::sheet::Range selection = form.app()->selection();
    const auto columns = static_cast<std::int32_t>(selection.columns().count());
    form.get<platform::forms::TextBox>("txtTargetRange").setText(selection.cells(1, 1).offset(0, columns + 1).address());
  });
}

}  // namespace Dorn_QTools
