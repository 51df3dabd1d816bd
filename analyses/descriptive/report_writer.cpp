#include "analyses/descriptive/report_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "core/Dorn_Func.h"
#include "platform/sheet/typed_input.h"

namespace Dorn_DescStat {

std::string Placeholders::fill(std::string_view text) const {
  std::string out;
  out.reserve(text.size() + 64);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') {
      out += text[i];
      continue;
    }
    std::size_t close = text.find('}', i);
    std::string_view key = text.substr(i + 1, close - i - 1);
    auto found = std::find_if(named.begin(), named.end(), [&](const auto& kv) { return kv.first == key; });
    if (found != named.end()) {
      out += found->second;
    } else if (key == "D") {
      out += sample;
    } else if (key == "A") {
      out += extra;
    } else {
      int row = std::stoi(std::string(key));
      out += anchor.offset(row, 1).address(true, true);
    }
    i = close;
  }
  return out;
}

void WriteReportCells(std::span<const ReportCell> cells, const Placeholders& ph) {
  for (const ReportCell& c : cells) {
    Range label = ph.anchor.offset(c.row, 0);
    std::string_view text = Dorn_Func::ByLang<std::string_view>(Dorn_Func::UILanguage, c.chinese, c.english);
    if (!text.empty()) {
      if (text.front() == '=')
        label.setFormula(ph.fill(text));
      else
        label.setValue(platform::formula::Value(std::string(text)));
    }
    if (c.style & kLabelBold) label.font().setBold(true);
    if (c.style & kLabelRight) label.setHorizontalAlignment(-4152);
    if (c.style & kLabelCentre) label.setHorizontalAlignment(-4108);

    Range value = ph.anchor.offset(c.row, 1);
    std::string_view tmpl = c.formulaChinese.empty()
                                ? c.formula
                                : Dorn_Func::ByLang<std::string_view>(Dorn_Func::UILanguage, c.formulaChinese, c.formula);
    switch (c.kind) {
      case CellKind::None:
        break;
      case CellKind::Formula:
        value.setFormula(ph.fill(tmpl));
        break;
      case CellKind::Array:
        value.setFormulaArray(ph.fill(tmpl));
        break;
      case CellKind::Input:
        value.interior().setColorIndex(Dorn_Func::InputCellColorIndex);
        break;
    }
    if (c.style & kPercent) value.setNumberFormat("0.00%");
    if (c.ruleType != 0) {
      std::optional<std::int32_t> alert;
      if (c.ruleAlert != 0) alert = c.ruleAlert;
      std::optional<std::string> f2;
      if (!c.ruleFormula2.empty()) f2 = ph.fill(c.ruleFormula2);
      // A rule left by an earlier report on the same cells would make the host refuse Add.
      value.validation().remove();
      std::optional<std::int32_t> op;
      if (c.ruleOperator != 0) op = c.ruleOperator;
      value.validation().add(c.ruleType, alert, op, ph.fill(c.ruleFormula1), f2);
    }
  }
}

void SetTypedEntry(Range cell, std::string_view text) {
  if (text.empty()) {
    cell.clearContents();
    return;
  }
  platform::sheet::TypedInput in = platform::sheet::parseTypedInput(text);
  if (in.isFormula)
    cell.setFormula(in.formulaText);
  else
    cell.setValue(in.value);
}

}  // namespace Dorn_DescStat
