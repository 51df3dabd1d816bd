#include "analyses/tables/table_dialogs.h"

#include "core/dialog_checks.h"
#include "core/globals.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Table {

void FillColumnsFromSelection(platform::forms::Form& form, std::span<const std::string_view> boxes) {
  using platform::forms::TextBox;
  Dorn_Func::TryStep([&] {
    platform::sheet::Range selection = form.app()->selection();
    const std::int32_t rows = selection.rows().count(), columns = selection.columns().count();
    for (std::size_t c = 0; c < boxes.size(); ++c)
      Dorn_Func::TryStep([&] {
        form.get<TextBox>(boxes[c])
            .setText(selection.cells(1, static_cast<std::int32_t>(c) + 1).resize(rows, 1).address());
      });
    Dorn_Func::TryStep([&] {
      form.get<TextBox>("txtTargetRange").setText(selection.cells(1, columns + 2).address());
    });
  });
}

}  // namespace Dorn_Table
