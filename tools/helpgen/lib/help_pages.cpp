#include "tools/helpgen/lib/help_pages.h"

#include <fstream>
#include <stdexcept>

#include "host/dialogs.h"
#include "host/help_launch.h"
#include "host/menu.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/forms/form.h"

namespace helpgen {
namespace {

namespace fs = std::filesystem;
using platform::forms::ControlKind;

std::string page(std::string_view title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escape(title) +
         "</title>\n<style>\nbody { font-family: Tahoma, sans-serif; font-size: 10pt; margin: 1.5em; }\n"
         "h1 { font-size: 14pt; } h2 { font-size: 12pt; }\n[lang=zh] { font-family: SimSun, serif; }\n"
         "nav { margin-bottom: 1em; } ul ul { margin-top: 0; }\n</style>\n</head>\n<body>\n"
         "<nav><a href=\"30001.html\">Contents 目录</a> | <a href=\"30002.html\">FAQ 常见问题解答</a></nav>\n" +
         body + "</body>\n</html>\n";
}

// The heading the Chinese half of a page opens with; the viewer opens a page there (at its
// anchor "zh") when the add-in speaks Chinese.
std::string chineseHalf(std::string_view title) {
  return "<h1 lang=\"zh\" id=\"zh\"><a name=\"zh\"></a>" + Escape(title) + "</h1>\n";
}

// A menu caption as read: without its access key, also the "(&S)" of Chinese captions.
std::string menuText(std::string_view caption) {
  std::string text(caption);
  if (auto at = text.find("(&"); at != std::string::npos && at + 3 < text.size() && text[at + 3] == ')')
    text.erase(at, 4);
  return Escape(platform::cmdbars::captionWithoutAccessKeys(text));
}

// What the commands that open no dialog do.
struct ActionText {
  const char* tag;
  const char* english;
  const char* chinese;
};
constexpr ActionText kActions[] = {
    {"ChangeLang", "switches the language of the menu and the dialogs", "切换菜单和对话框的语言"},
    {"OpenHelpFile", "opens this help", "打开本帮助"},
    {"FAQ", "opens the frequently asked questions", "打开常见问题解答"},
    {"ShowSite", "opens the supporting web site", "打开支持网站"},
    {"ShowForum", "opens the supporting forum", "打开支持论坛"},
    {"ShowfrmToolExplorer", "opens the file manager", "打开文件管理器"},
    {"ShowfrmToolAddinFolder", "opens the add-in's folder in the file manager", "在文件管理器中打开插件文件夹"},
    {"ShowfrmToolCalculator", "starts a calculator", "启动计算器"},
    {"ShowfrmToolPaint", "starts a paint program", "启动画图程序"},
    {"ShowfrmToolNotepad", "starts a text editor", "启动文本编辑器"},
    {"ShowfrmToolWord", "starts the word processor", "启动文字处理程序"},
    {"ShowfrmToolPowerPoint", "starts the presentation program", "启动演示文稿程序"},
    {"ShowfrmToolIE", "starts the web browser", "启动网页浏览器"},
};

const TavoxStat::DialogInfo* dialogOfTag(std::string_view tag) {
  if (tag == "ShowfrmDataDelEmptyRowCol") return TavoxStat::FindDialog("frmDataDelEmptyRow");
  return tag.starts_with("Show") ? TavoxStat::FindDialog(tag.substr(4)) : nullptr;
}

// The captions of a built dialog's labels, check boxes, option buttons and frames;
// the unit labels ("%") beside the boxes say nothing on their own.
std::string controlList(std::string_view dialog, bool chinese) {
  std::string items;
  try {
    auto form = TavoxStat::MakeDialog(dialog);
    if (!form) return {};
    for (const auto& c : form->controls()) {
      ControlKind k = c.kind();
      if (k != ControlKind::Label && k != ControlKind::CheckBox && k != ControlKind::OptionButton &&
          k != ControlKind::Frame)
        continue;
      const std::string& text = chinese ? c.tag() : c.caption();
      if (!text.empty() && text != "%" && text != "％") items += "<li>" + Escape(text) + "</li>\n";
    }
  } catch (const std::exception&) {
    return {};  // a dialog that needs its host to load shows no control list
  }
  if (items.empty()) return {};
  return std::string(chinese ? "<h3 lang=\"zh\">对话框选项</h3>\n" : "<h3>Dialog options</h3>\n") + "<ul>\n" + items +
         "</ul>\n";
}

void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

const Description* FindDescription(std::string_view dialog) {
  for (const auto& d : Descriptions())
    if (dialog == d.dialog) return &d;
  return nullptr;
}

std::string DialogPage(std::string_view dialog) {
  const TavoxStat::DialogInfo* info = TavoxStat::FindDialog(dialog);
  if (!info) throw std::invalid_argument("No dialog " + std::string(dialog));
  const Description* d = FindDescription(dialog);
  std::string body;
  body += "<h1>" + Escape(info->english) + "</h1>\n";
  if (d) body += "<p>" + Escape(d->english) + "</p>\n";
  if (d && d->reportEnglish) body += "<h3>The report</h3>\n<p>" + Escape(d->reportEnglish) + "</p>\n";
  body += controlList(dialog, false);
  body += chineseHalf(info->chinese);
  if (d) body += "<p lang=\"zh\">" + Escape(d->chinese) + "</p>\n";
  if (d && d->reportChinese)
    body += "<h3 lang=\"zh\">报告内容</h3>\n<p lang=\"zh\">" + Escape(d->reportChinese) + "</p>\n";
  body += controlList(dialog, true);
  return page(std::string(info->english) + " - " + info->chinese, body);
}

std::string ContentsPage() {
  std::string body = "<h1>Tavo Statistics Help</h1>\n<h1 lang=\"zh\">Tavo统计帮助</h1>\n";
  body += "<p>Every command of the menu, with both of its captions.</p>\n<p lang=\"zh\">菜单中的全部命令及其中英文名称。</p>\n";
  int depth = 0;
  for (const auto& item : TavoxStat::MenuTable()) {
    int level = 0;
    for (int under = item.under; under >= 0; under = TavoxStat::MenuTable()[under].under) ++level;
    for (; depth > level; --depth) body += "</ul>\n";
    for (; depth < level; ++depth) body += "<ul>\n";
    std::string text = menuText(item.english) + " — <span lang=\"zh\">" + menuText(item.chinese) + "</span>";
    if (item.kind == TavoxStat::MenuKind::Popup) {
      body += (level == 0 ? "<h2>" + text + "</h2>\n" : "<li><b>" + text + "</b></li>\n");
      continue;
    }
    const TavoxStat::DialogInfo* dialog = dialogOfTag(item.tag);
    if (dialog && dialog->helpTopic != 0) {
      body += "<li><a href=\"" + std::to_string(dialog->helpTopic) + ".html\">" + text + "</a></li>\n";
      continue;
    }
    std::string what;
    for (const auto& a : kActions)
      if (std::string_view(item.tag) == a.tag)
        what = std::string(": ") + a.english + " / <span lang=\"zh\">" + a.chinese + "</span>";
    if (dialog) {
      if (const Description* d = FindDescription(dialog->name))
        what = std::string(": ") + Escape(d->english) + " / <span lang=\"zh\">" + Escape(d->chinese) + "</span>";
    }
    body += "<li>" + text + what + "</li>\n";
  }
  for (; depth > 0; --depth) body += "</ul>\n";
  return page("Tavo Statistics Help - Tavo统计帮助", body);
}

std::string FaqPage() {
  struct Qa {
    const char *q, *a, *qz, *az;
  };
  static constexpr Qa kFaq[] = {
      {"A command only says \"There is not any workbook opened!\"",
       "Every command works on the active workbook: open or create a workbook first.",
       "命令只显示“没有当前工作簿！”", "所有命令都作用于当前工作簿：请先打开或新建一个工作簿。"},
      {"How do I switch between English and Chinese?",
       "Use the first command of the menu; the choice is kept in Config.ini for the next start.",
       "如何切换中英文界面？", "使用菜单中的第一个命令；所选语言保存在Config.ini中，下次启动时仍然有效。"},
      {"How do I open the dialog I used last?",
       "Click \"Tavo Historical Operation\" on the Standard toolbar; its tooltip names the dialog it opens.",
       "如何打开上次使用的对话框？", "单击常用工具栏上的“Tavo历史操作”；其提示文字即为将要打开的对话框。"},
      {"Why are the results formulas?",
       "Reports are written as live formulas so that they follow changes of the data; clear \"Include formula\" to get plain values.",
       "为什么结果是公式？", "报告以公式写出，数据改变时结果随之更新；取消“包含公式”即可得到数值。"},
      {"How do I get back what I entered in a dialog last time?",
       "Click \"Read previous enter\" at the top right of the dialog; the entries of each successful run are kept in FormSetting.ini.",
       "如何恢复上次在对话框中的输入？", "单击对话框右上角的“读取前次输入”；每次成功运行的输入都保存在FormSetting.ini中。"},
  };
  std::string body = "<h1>Frequently Asked Questions</h1>\n<dl>\n";
  for (const auto& qa : kFaq) body += "<dt>" + Escape(qa.q) + "</dt>\n<dd>" + Escape(qa.a) + "</dd>\n";
  body += "</dl>\n" + chineseHalf("常见问题解答") + "<dl lang=\"zh\">\n";
  for (const auto& qa : kFaq) body += "<dt>" + Escape(qa.qz) + "</dt>\n<dd>" + Escape(qa.az) + "</dd>\n";
  body += "</dl>\n";
  return page("Frequently Asked Questions - 常见问题解答", body);
}

std::vector<std::string> WriteHelpPages(const fs::path& folder) {
  fs::create_directories(folder);
  std::vector<std::string> written;
  auto write = [&](const std::string& name, const std::string& text) {
    writeFile(folder / name, text);
    written.push_back(name);
  };
  std::string contents = ContentsPage();
  write(std::to_string(TavoxStat::kHelpContentsTopic) + ".html", contents);
  write(std::to_string(TavoxStat::kHelpFAQTopic) + ".html", FaqPage());
  for (const auto& d : TavoxStat::DialogTable())
    if (d.helpTopic != 0) write(std::to_string(d.helpTopic) + ".html", DialogPage(d.name));
  write("index.html", contents);
  return written;
}

}  // namespace helpgen
