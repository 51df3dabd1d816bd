// .xlsx output in one pass: every part of the package is written once with its final
// content (cells with the values and types our engine computed, formats, names, merged cells,
// sizes, validation, comments, conditional formats and charts) and packed once on all cores.
// The file is written beside the target and renamed over it at the end, or written into it
// where a rename would change the file's owner or part it from its other names (hard links).

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/chart/chart_objects.h"
#include "platform/formula/address.h"
#include "platform/formula/formula.h"
#include "platform/io/workbook_io.h"
#include "platform/io/xlsx_detail.h"
#include "platform/io/zip_writer.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {

namespace fs = std::filesystem;

namespace {

constexpr const char* kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// A sheet name for the chart constants that no sheet of the book has.
std::string constantsSheetName(const sheet::Workbook& book) {
  auto taken = [&](const std::string& name) {
    for (const auto& ws : book.sheetList())
      if (chart::sameName(ws->name(), name)) return true;
    return false;
  };
  std::string name = "TavoChartData";
  for (int i = 2; taken(name); ++i) name = "TavoChartData" + std::to_string(i);
  return name;
}

std::string definedNames(sheet::Workbook& book) {
  auto& calc = book.application().calculator();
  std::string s;
  for (const sheet::NameDef& d : book.nameTable().all()) {
    if (!d.formula) continue;
    // A sheet's print area and titles are the file's built-in names.
    std::string name = d.name;
    if (d.scope != formula::kNoSheet)
      for (const char* builtIn : {"Print_Area", "Print_Titles"})
        if (sheet::sameName(d.name, builtIn)) name = std::string("_xlnm.") + builtIn;
    s += "<definedName name=\"" + detail::xmlEscape(name) + "\"";
    if (d.scope != formula::kNoSheet) {
      const auto& sheets = book.sheetList();
      for (std::size_t i = 0; i < sheets.size(); ++i)
        if (sheets[i]->id() == d.scope) s += " localSheetId=\"" + std::to_string(i) + "\"";
    }
    if (!d.visible) s += " hidden=\"1\"";
    // A sheet's own name refers to that sheet where its text names none: the file keeps
    // no sheet of its own for a definition.
    const formula::SheetId caller = d.scope != formula::kNoSheet ? d.scope : formula::kCallerSheet;
    std::string text = formula::renderFileFormula(*d.formula, calc, d.origin, caller);
    if (text.starts_with("=")) text.erase(0, 1);
    s += ">" + detail::xmlEscape(text) + "</definedName>";
  }
  return s.empty() ? s : "<definedNames>" + s + "</definedNames>";
}

// The parts of the document's properties a workbook has: core (title, author ...), extended
// (company, manager) and custom, each where it holds something.
struct PropertyParts {
  explicit PropertyParts(const sheet::DocumentProperties& p)
      : core(!(p.title.empty() && p.subject.empty() && p.author.empty() && p.keywords.empty() &&
               p.comments.empty() && p.category.empty())),
        extended(!(p.company.empty() && p.manager.empty())),
        custom(!p.custom.empty()) {}
  bool core, extended, custom;
};

// The package's relationships: the workbook, and the document's properties where it has them.
std::string packageRelationships(const PropertyParts& has) {
  std::vector<detail::PartRelationship> rels = {{"officeDocument", "xl/workbook.xml"}};
  if (has.core) rels.push_back({"core-properties", "docProps/core.xml"});
  if (has.extended) rels.push_back({"extended-properties", "docProps/app.xml"});
  if (has.custom) rels.push_back({"custom-properties", "docProps/custom.xml"});
  std::string xml = detail::relationshipsXml(rels);
  // The core properties' type lies in the package's own schema, not the document's.
  const std::string office = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/core-properties";
  if (const std::size_t at = xml.find(office); at != std::string::npos)
    xml.replace(at, office.size(), "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");
  return xml;
}

std::string extendedPropertiesXml(const sheet::DocumentProperties& props) {
  std::string xml = kXmlHead;
  xml += "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
         "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">";
  if (!props.manager.empty()) xml += "<Manager>" + detail::xmlEscape(props.manager) + "</Manager>";
  if (!props.company.empty()) xml += "<Company>" + detail::xmlEscape(props.company) + "</Company>";
  return xml + "</Properties>";
}

std::string customPropertiesXml(const sheet::DocumentProperties& props) {
  std::string xml = kXmlHead;
  xml += "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties\" "
         "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">";
  int pid = 2;  // the first a property may take
  for (const sheet::CustomProperty& p : props.custom) {
    // A type that is no plain word of the format is written as text.
    const bool word = !p.type.empty() && std::all_of(p.type.begin(), p.type.end(), [](unsigned char c) {
      return std::islower(c) || std::isdigit(c);
    });
    const std::string type = word ? "vt:" + p.type : "vt:lpwstr";
    xml += "<property fmtid=\"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}\" pid=\"" + std::to_string(pid++) +
           "\" name=\"" + detail::xmlEscape(p.name) + "\"><" + type + ">" + detail::xmlEscape(p.value) + "</" + type +
           "></property>";
  }
  return xml + "</Properties>";
}

std::string corePropertiesXml(const sheet::DocumentProperties& props) {
  std::string xml = kXmlHead;
  xml += "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/"
         "core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";
  for (auto [tag, text] : {std::pair{"dc:title", &props.title}, std::pair{"dc:subject", &props.subject},
                           std::pair{"dc:creator", &props.author}, std::pair{"cp:keywords", &props.keywords},
                           std::pair{"dc:description", &props.comments}, std::pair{"cp:category", &props.category}}) {
    if (text->empty()) continue;
    xml += std::string("<") + tag + ">" + detail::xmlEscape(*text) + "</" + tag + ">";
  }
  return xml + "</cp:coreProperties>";
}

// "what 'Report.xlsx' held beyond what this workbook keeps: 3 shapes on the sheet "Data", macros".
LocalText notKeptLine(const sheet::Workbook& book) {
  const std::string file = fs::path(book.openedFrom()).filename().string();
  LocalText line{"“" + file + "”中超出此工作簿所保留的内容：", "what '" + file + "' held beyond what this workbook keeps: "};
  for (std::size_t i = 0; i < book.notKept().size(); ++i) {
    line.zh += (i ? "、" : "") + book.notKept(true)[i];
    line.en += (i ? ", " : "") + book.notKept()[i];
  }
  return line;
}

// The rename of a save made durable: the folder's entry for the target is on the disk too.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a save writes before it replaces its target, beside it so that the rename stays on
// one file system. Where the file system allows it, it has no name until it is whole (a save
// killed before leaves nothing); else it is made under a hidden name of its own, exclusively,
// and that name alone is removed when the save fails. A save touches no other file.
class Temporary {
 public:
  Temporary(const fs::path& target, const std::string& shown) : target_(target), shown_(shown) {
    const fs::path folder = target.parent_path();
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // Named later through /proc; without it, or without O_TMPFILE, a named file from the start.
    if (fd_ >= 0 && ::access(("/proc/self/fd/" + std::to_string(fd_)).c_str(), F_OK) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
    if (fd_ < 0) {
      std::string name = pattern();
      fd_ = ::mkostemp(name.data(), O_CLOEXEC);
      if (fd_ >= 0) name_ = std::move(name);
    }
    if (fd_ < 0)
      throw IoError(LocalText{"无法保存“" + shown + "”：该文件夹不可写入。", "'" + shown + "' cannot be saved: the folder is not writable."});
  }
  ~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int fd() const { return fd_; }

  // The whole file takes the target's place: named (when it has no name yet) and renamed over
  // the target, which is replaced at once or not at all.
  void replaceTarget() {
    if (name_.empty()) {
      const std::string self = "/proc/self/fd/" + std::to_string(fd_);
      for (int attempt = 0; name_.empty(); ++attempt) {
        std::string name = pattern();
        randomName(name);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) name_ = std::move(name);
        else if (errno != EEXIST || attempt > 100) throw failed();
      }
    }
    if (::rename(name_.c_str(), target_.c_str()) != 0) throw failed();
    name_.clear();
  }

  // The whole file written over the target's own bytes, which keeps the target itself (its
  // owner, group, mode and links) where a rename could not. What the new file has beyond the
  // old one's size is written first and made durable: where that fails (a full disk, the
  // size limit) the target is cut back to its old size and holds the old workbook whole. Only
  // then are the old bytes overwritten, which takes no more room.
  void writeIntoTarget() {
    const int to = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    if (to < 0) throw failed();
    struct stat made {}, old {};
    if (::fstat(fd_, &made) != 0 || ::fstat(to, &old) != 0) {
      const int why = errno;
      ::close(to);
      errno = why;
      throw failed();
    }
    int why = 0;
    auto copy = [&](off_t from, off_t end) {
      for (off_t at = from, out = from; at < end;) {
        const ssize_t n = ::copy_file_range(fd_, &at, to, &out, static_cast<std::size_t>(end - at), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          why = n < 0 ? errno : ENOSPC;
          return false;
        }
      }
      return true;
    };
    auto synced = [&] {
      if (::fsync(to) == 0) return true;
      why = errno;
      return false;
    };
    if (made.st_size > old.st_size && !(copy(old.st_size, made.st_size) && synced())) {
      [[maybe_unused]] const int cut = ::ftruncate(to, old.st_size);
      ::close(to);
      throw unwritten(shown_, why);
    }
    bool ok = copy(0, std::min(made.st_size, old.st_size));
    if (ok && ::ftruncate(to, made.st_size) != 0) {
      why = errno;
      ok = false;
    }
    ok = ok && synced();
    ok = ::close(to) == 0 && ok;
    if (!ok) {
      // The system's reason exists in English only.
      const std::string reason = std::error_code(why, std::generic_category()).message();
      throw IoError(LocalText{"无法完整保存“" + shown_ + "”：" + reason + "；该文件只写入了一部分，请另存一份。",
                              "'" + shown_ + "' was not saved whole: " + reason +
                                  "; the file holds part of the workbook only: save it under another name."});
    }
  }

 private:
  // ".Report.xlsx.XXXXXX" beside the target, or a short name where that would be longer than
  // a name the folder takes.
  std::string pattern() const {
    const fs::path folder = target_.parent_path();
    std::string name = "." + target_.filename().string() + ".XXXXXX";
    const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (name.size() > static_cast<std::size_t>(most > 0 ? most : NAME_MAX)) name = ".tavostat.XXXXXX";
    return (folder / name).string();
  }
  // mkostemp's letters made by hand, for a name linkat gives.
  static void randomName(std::string& name) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (std::size_t i = name.size() - 6; i < name.size(); ++i) name[i] = kLetters[random() % (sizeof kLetters - 1)];
  }
  IoError failed() const {
    // The system's reason exists in English only.
    const std::string why = std::error_code(errno, std::generic_category()).message();
    return IoError(LocalText{"无法保存“" + shown_ + "”：" + why + "。", "'" + shown_ + "' cannot be saved: " + why + "."});
  }

  fs::path target_;
  std::string shown_;
  int fd_ = -1;
  std::string name_;  // the name it has in the folder, while it has one there
};

// Where a save of `path` writes: the file itself, or the file a symbolic link there leads to,
// so that the link stays a link and its target takes the workbook.
fs::path saveTarget(const std::string& path) {
  fs::path p = fs::absolute(path);
  for (int links = 0;; ++links) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path to = fs::read_symlink(p, ec);
    if (ec || links == 40)
      throw IoError(LocalText{"无法保存“" + path + "”：无法沿该链接找到其文件。",
                              "'" + path + "' cannot be saved: the link cannot be followed to its file."});
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
}

// Where a save of `path` writes, checked before anything is made: the file a link leads to, in
// a folder that exists, and the file it replaces there, if any, which gives the new one its
// mode, owner and group.
struct SaveTarget {
  fs::path named;  // the path as given, made absolute: the workbook's name once saved
  fs::path file;   // where the workbook goes
  bool replacing = false;
  struct stat previous {};
};

// A file the person may not write is refused, as a copy over it would be (the superuser may
// write any).
SaveTarget checkTarget(const std::string& path) {
  SaveTarget t;
  t.named = fs::absolute(path);
  t.file = saveTarget(path);
  std::error_code ec;
  if (!fs::is_directory(t.file.parent_path(), ec))
    throw IoError(LocalText{"无法保存“" + path + "”：该文件夹不存在。", "'" + path + "' cannot be saved: the folder does not exist."});
  t.replacing = ::stat(t.file.c_str(), &t.previous) == 0;
  if (t.replacing && !S_ISREG(t.previous.st_mode))
    throw IoError(LocalText{"无法保存“" + path + "”：已有同名的非文件项。",
                            "'" + path + "' cannot be saved: something that is not a file has that name."});
  if (t.replacing && ::faccessat(AT_FDCWD, t.file.c_str(), W_OK, AT_EACCESS) != 0)
    throw errno == EROFS
        ? IoError(LocalText{"无法保存“" + path + "”：磁盘为只读。", "'" + path + "' cannot be saved: the disk is read-only."})
        : IoError(LocalText{"无法保存“" + path + "”：您无权写入该文件（它为只读，或属于其他用户）。",
                            "'" + path + "' cannot be saved: you may not write to the file (it is read-only, or another user's)."});
  return t;
}

// The parts of one workbook's package, made in the order the package lists them. The parts
// whose content is known only once every sheet is written (the content types, the workbook,
// its relationships, styles and shared texts) are listed first all the same, as programs
// expect them, and filled by finish().
class PackageAssembly {
 public:
  PackageAssembly(sheet::Workbook& book, detail::ZipWriter& zip)
      : book_(book), zip_(zip), styles_(book.normalFont()), constants_(constantsSheetName(book)) {}

  void addLeadingParts() {
    contentTypes_ = zip_.add("[Content_Types].xml");
    addProperties();
    workbookPart_ = zip_.add("xl/workbook.xml");
    typed("xl/workbook.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    workbookRelsPart_ = zip_.add("xl/_rels/workbook.xml.rels");
    stylesPart_ = zip_.add("xl/styles.xml");
    typed("xl/styles.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
    stringsPart_ = zip_.add("xl/sharedStrings.xml");
    typed("xl/sharedStrings.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
    workbookRels_.push_back({"styles", "styles.xml"});
    workbookRels_.push_back({"sharedStrings", "sharedStrings.xml"});
  }

  // Every sheet in the book's order, then the hidden sheet of the charts' constants where
  // a chart has any.
  void addSheets(const WorkbookParts* parts, std::vector<LocalText>& notes) {
    const auto& list = book_.sheetList();
    const sheet::Worksheet* shown = openingSheet();
    for (std::size_t i = 0; i < list.size(); ++i) {
      sheet::Worksheet& ws = *list[i];
      const bool active = &ws == shown;
      if (active) activeTab_ = i;
      const char* state = active || ws.visible() == sheet::xlSheetVisible ? ""
                          : ws.visible() == sheet::xlSheetVeryHidden      ? " state=\"veryHidden\""
                                                                           : " state=\"hidden\"";
      const std::size_t part = addSheet(ws.name(), state);
      // A large sheet is packed while it is written, a megabyte at a time, and so is each
      // chart (a cache of every point).
      const detail::PartSink chartParts{[&](std::string name, std::string type) {
                                          typed(name, type);
                                          return zip_.add(std::move(name));
                                        },
                                        [&](std::size_t k, std::string piece) { zip_.append(k, std::move(piece)); }};
      detail::SheetOutput out = detail::writeSheet(
          ws, parts ? parts->find(ws.id()) : nullptr, active, styles_, strings_, counters_, constants_, notes,
          [&](std::string piece) { zip_.append(part, std::move(piece)); }, &chartParts);
      zip_.append(part, std::move(out.xml));
      if (!out.rels.empty())
        zip_.add("xl/worksheets/_rels/sheet" + std::to_string(i + 1) + ".xml.rels", detail::relationshipsXml(out.rels));
      for (auto& p : out.parts) {
        typed(p.name, p.contentType);
        zip_.add(std::move(p.name), std::move(p.data));
      }
    }
    if (!constants_.rows().empty()) {
      const std::size_t part = addSheet(constants_.sheetName(), " state=\"hidden\"");
      zip_.append(part,
                  detail::constantsSheetXml(constants_, strings_, [&](std::string piece) { zip_.append(part, std::move(piece)); }));
    }
  }

  void finish() {
    zip_.set(workbookPart_, workbookXml());
    zip_.set(workbookRelsPart_, detail::relationshipsXml(workbookRels_));
    zip_.set(stylesPart_, styles_.xml());
    zip_.set(stringsPart_, strings_.xml());
    zip_.set(contentTypes_, contentTypesXml());
  }

 private:
  void typed(const std::string& name, const std::string& type) {
    if (!type.empty()) types_.emplace_back(name, type);
  }

  // The package's relationships and the document's properties where the book has them.
  void addProperties() {
    const sheet::DocumentProperties& props = book_.properties();
    const PropertyParts has(props);
    zip_.add("_rels/.rels", packageRelationships(has));
    if (has.core) {
      zip_.add("docProps/core.xml", corePropertiesXml(props));
      typed("docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    }
    if (has.extended) {
      zip_.add("docProps/app.xml", extendedPropertiesXml(props));
      typed("docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml");
    }
    if (has.custom) {
      zip_.add("docProps/custom.xml", customPropertiesXml(props));
      typed("docProps/custom.xml", "application/vnd.openxmlformats-officedocument.custom-properties+xml");
    }
  }

  std::string workbookXml() const {
    std::string xml = kXmlHead;
    xml += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    if (book_.dateSystem() == formula::DateSystem::D1904) xml += "<workbookPr date1904=\"1\"/>";
    xml += "<bookViews><workbookView activeTab=\"";
    xml += std::to_string(activeTab_);
    xml += "\"/></bookViews><sheets>";
    xml += sheets_;
    xml += "</sheets>";
    xml += definedNames(book_);
    // Programs that recalculate do so on opening; the cells keep our values for those that
    // do not.
    xml += "<calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>";
    return xml;
  }

  std::string contentTypesXml() const {
    std::string xml = kXmlHead;
    xml += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Default Extension=\"vml\" ContentType=\"application/vnd.openxmlformats-officedocument.vmlDrawing\"/>";
    for (const auto& [name, type] : types_) {
      xml += "<Override PartName=\"/";
      xml += name;
      xml += "\" ContentType=\"";
      xml += type;
      xml += "\"/>";
    }
    xml += "</Types>";
    return xml;
  }

  std::size_t addSheet(const std::string& name, const char* state) {
    const std::string n = std::to_string(workbookRels_.size() - 1);
    const std::string part = "xl/worksheets/sheet" + n + ".xml";
    typed(part, "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
    workbookRels_.push_back({"worksheet", "worksheets/sheet" + n + ".xml"});
    sheets_ += "<sheet name=\"" + detail::xmlEscape(name) + "\" sheetId=\"" + n + "\"" + state + " r:id=\"rId" +
               std::to_string(workbookRels_.size()) + "\"/>";
    return zip_.add(part);
  }

  // The sheet the file opens on: the active one, unless it is hidden, then the first one shown.
  // A workbook shows at least one sheet: when every sheet is hidden, that one is shown.
  const sheet::Worksheet* openingSheet() const {
    const sheet::Worksheet* shown = book_.activeSheet();
    if (shown && shown->visible() != sheet::xlSheetVisible)
      for (const auto& ws : book_.sheetList())
        if (ws->visible() == sheet::xlSheetVisible) return ws.get();
    return shown;
  }

  sheet::Workbook& book_;
  detail::ZipWriter& zip_;
  detail::StylesPart styles_;
  detail::SharedStringsPart strings_;
  detail::ChartConstants constants_;
  detail::PartCounters counters_;
  std::vector<detail::PartRelationship> workbookRels_;
  std::vector<std::pair<std::string, std::string>> types_;  // part name, content type
  std::string sheets_;
  std::size_t activeTab_ = 0;
  std::size_t contentTypes_ = 0, workbookPart_ = 0, workbookRelsPart_ = 0, stylesPart_ = 0, stringsPart_ = 0;
};

// The package written beside the target and put in its place. A file saved over keeps its
// owner and group: the new file takes them where the saver may give them (the superuser; a
// group the saver belongs to), else the workbook is written into the file itself. The mode
// always. A file of more than one name (hard links) is written into too: every name keeps
// leading to the one file, which holds the new workbook.
void replaceFile(detail::ZipWriter& zip, const SaveTarget& target, const std::string& path) {
  Temporary temp(target.file, path);
  const int fd = temp.fd();
  bool inPlace = false;
  if (target.replacing) {
    const struct stat& previous = target.previous;
    if (::fchown(fd, previous.st_uid, previous.st_gid) != 0) {
      [[maybe_unused]] const int grouped = ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid);
    }
    struct stat made {};
    inPlace = previous.st_nlink > 1 || ::fstat(fd, &made) != 0 || made.st_uid != previous.st_uid ||
              made.st_gid != previous.st_gid;
    ::fchmod(fd, previous.st_mode & 07777);
  } else {
    // A new workbook gets the usual mode under the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  zip.write(fd, path);
  if (inPlace)
    temp.writeIntoTarget();
  else
    temp.replaceTarget();
  syncFolder(target.file.parent_path());
}

// One note per kind of loss: a chart with several such series says it once.
std::vector<LocalText> distinctNotes(std::vector<LocalText> notes, const sheet::Workbook& book) {
  std::vector<LocalText> distinct;
  for (LocalText& n : notes)
    if (std::find(distinct.begin(), distinct.end(), n) == distinct.end()) distinct.push_back(std::move(n));
  if (!book.notKept().empty()) distinct.push_back(notKeptLine(book));
  return distinct;
}

}  // namespace

std::vector<std::string> lossOnSave(const sheet::Workbook& book, const std::string& path, bool chinese) {
  if (book.notKept().empty() || book.openedFrom().empty()) return {};
  std::error_code ec1, ec2;
  const fs::path a = fs::weakly_canonical(fs::absolute(path), ec1);
  const fs::path b = fs::weakly_canonical(book.openedFrom(), ec2);
  if (ec1 || ec2 || a != b) return {};
  return book.notKept(chinese);
}

std::vector<LocalText> saveXlsx(sheet::Workbook& book, const std::string& path, const WorkbookParts* parts) {
  book.application().ensureCalculated();
  const SaveTarget target = checkTarget(path);
  std::vector<LocalText> notes;
  try {
    detail::takeTextsNotUtf8();
    detail::ZipWriter zip;
    zip.spillInto(target.file.parent_path().string());
    PackageAssembly package(book, zip);
    package.addLeadingParts();
    package.addSheets(parts, notes);
    package.finish();
    if (const std::size_t bad = detail::takeTextsNotUtf8())
      notes.push_back({"文本中有 " + std::to_string(bad) + " 处字节序列不是 UTF-8：已写为 U+FFFD（�）",
                       std::to_string(bad) + (bad == 1 ? " sequence" : " sequences") +
                           " of bytes in texts that are not UTF-8: written as U+FFFD (\xEF\xBF\xBD)"});
    replaceFile(zip, target, path);
  } catch (const std::exception& e) {
    // The file saved over is as it was: the package is made beside it.
    if (!outOfMemory(e)) throw;
    throw IoError(LocalText{"内存不足，无法保存“" + path + "”。", "not enough memory to save '" + path + "'."});
  }
  book.setFileName(target.named.parent_path().string(), target.named.filename().string());
  book.setSaved(true);
  return distinctNotes(std::move(notes), book);
}

}  // namespace platform::io
