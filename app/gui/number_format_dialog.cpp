#include "app/gui/number_format_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/gui/host_text.h"
#include "app/gui/qt_convert.h"
#include "app/gui/sheet_painter.h"

namespace app::gui {
namespace {

namespace fm = platform::formula;
using fm::FormatCategory;

struct CategoryName {
  FormatCategory category;
  const char* chinese;
  const char* english;
};
constexpr CategoryName kCategories[] = {
    {FormatCategory::General, "常规", "General"},      {FormatCategory::Number, "数值", "Number"},
    {FormatCategory::Percentage, "百分比", "Percentage"}, {FormatCategory::Date, "日期", "Date"},
    {FormatCategory::Time, "时间", "Time"},           {FormatCategory::Text, "文本", "Text"},
    {FormatCategory::Custom, "自定义", "Custom"},
};

std::span<const std::string_view> listedCodes(FormatCategory category) {
  if (category == FormatCategory::Date) return fm::dateFormatCodes();
  if (category == FormatCategory::Time) return fm::timeFormatCodes();
  return {};
}

}  // namespace

NumberFormatDialog::NumberFormatDialog(const QString& code, const fm::Value& sample, QWidget* parent)
    : QDialog(parent), sample_(sample) {
  setObjectName(QStringLiteral("numberFormat"));
  setWindowTitle(hostText("单元格数字格式", "Number Format"));
  auto* grid = new QGridLayout(this);

  grid->addWidget(new QLabel(hostText("分类：", "Category:"), this), 0, 0);
  categories_ = new QListWidget(this);
  categories_->setObjectName(QStringLiteral("category"));
  for (const CategoryName& c : kCategories) categories_->addItem(hostText(c.chinese, c.english));
  grid->addWidget(categories_, 1, 0, 4, 1);

  auto* sampleBox = new QGroupBox(hostText("示例", "Sample"), this);
  auto* sampleLayout = new QVBoxLayout(sampleBox);
  sampleText_ = new QLabel(sampleBox);
  sampleText_->setObjectName(QStringLiteral("sample"));
  sampleLayout->addWidget(sampleText_);
  grid->addWidget(sampleBox, 1, 1, 1, 2);

  decimalsLabel_ = new QLabel(hostText("小数位数：", "Decimal places:"), this);
  decimals_ = new QSpinBox(this);
  decimals_->setObjectName(QStringLiteral("decimals"));
  decimals_->setRange(0, fm::kMaxFormatDecimals);
  decimalsLabel_->setBuddy(decimals_);
  grid->addWidget(decimalsLabel_, 2, 1);
  grid->addWidget(decimals_, 2, 2);
  thousands_ = new QCheckBox(hostText("使用千位分隔符(,)", "Use 1000 separator (,)"), this);
  thousands_->setObjectName(QStringLiteral("thousands"));
  grid->addWidget(thousands_, 3, 1, 1, 2);
  codes_ = new QListWidget(this);
  codes_->setObjectName(QStringLiteral("types"));
  grid->addWidget(codes_, 4, 1, 1, 2);

  auto* codeLabel = new QLabel(hostText("格式代码：", "Format code:"), this);
  code_ = new QLineEdit(this);
  code_->setObjectName(QStringLiteral("code"));
  codeLabel->setBuddy(code_);
  grid->addWidget(codeLabel, 5, 0);
  grid->addWidget(code_, 5, 1, 1, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  nameButtons(*buttons, windowTitle());
  grid->addWidget(buttons, 6, 0, 1, 3);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  connect(categories_, &QListWidget::currentRowChanged, this, [this] { categoryChosen(); });
  connect(decimals_, &QSpinBox::valueChanged, this, [this] { optionChanged(); });
  connect(thousands_, &QCheckBox::toggled, this, [this] { optionChanged(); });
  connect(codes_, &QListWidget::currentRowChanged, this, [this] { optionChanged(); });
  connect(code_, &QLineEdit::textEdited, this, [this] { codeTyped(); });

  code_->setText(code);
  showChoice(fm::formatChoice(us(code)), false);
  categories_->setFocus();
}

QString NumberFormatDialog::code() const { return code_->text().trimmed(); }

fm::FormatChoice NumberFormatDialog::shownChoice() const {
  fm::FormatChoice c;
  const int row = std::max(categories_->currentRow(), 0);
  c.category = kCategories[row].category;
  c.decimals = decimals_->value();
  c.thousands = thousands_->isChecked();
  if (c.category == FormatCategory::Custom) c.code = us(code());
  else if (QListWidgetItem* item = codes_->currentItem()) c.code = us(item->text());
  return c;
}

void NumberFormatDialog::showChoice(const fm::FormatChoice& choice, bool setCode) {
  ++showing_;
  int row = 0;
  while (kCategories[row].category != choice.category) ++row;
  categories_->setCurrentRow(row);
  const bool numeric = choice.category == FormatCategory::Number || choice.category == FormatCategory::Percentage;
  decimalsLabel_->setVisible(numeric);
  decimals_->setVisible(numeric);
  decimals_->setValue(choice.decimals);
  thousands_->setVisible(choice.category == FormatCategory::Number);
  thousands_->setChecked(choice.thousands);
  // The list of codes is filled anew only for another category: a pick in it comes here
  // while the list is telling of that pick.
  const std::span<const std::string_view> listed = listedCodes(choice.category);
  if (choice.category != listedFor_) {
    codes_->clear();
    for (std::string_view c : listed) codes_->addItem(qs(c));
    listedFor_ = choice.category;
  }
  const auto at = std::find(listed.begin(), listed.end(), choice.code);
  codes_->setCurrentRow(at == listed.end() ? -1 : static_cast<int>(at - listed.begin()));
  codes_->setVisible(!listed.empty());
  if (setCode) code_->setText(qs(fm::formatCode(choice)));
  --showing_;
  updateSample();
}

void NumberFormatDialog::categoryChosen() {
  if (showing_) return;
  const FormatCategory category = kCategories[std::max(categories_->currentRow(), 0)].category;
  showChoice(fm::categoryDefault(category, us(code())), true);
}

void NumberFormatDialog::optionChanged() {
  if (showing_) return;
  showChoice(shownChoice(), true);
}

// A code typed by hand shows the category it belongs to, Custom when none.
void NumberFormatDialog::codeTyped() { showChoice(fm::formatChoice(us(code())), false); }

void NumberFormatDialog::updateSample() {
  sampleText_->setText(shownValue(sample_, us(code())).text);
}

}  // namespace app::gui
