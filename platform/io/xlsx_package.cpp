// The names of the chart objects a saved package holds, read from its drawings.

#include <string>
#include <vector>

#include "platform/io/package.h"
#include "platform/io/workbook_io.h"
#include "platform/io/xml_scanner.h"

namespace platform::io {

std::vector<std::string> chartObjectNames(const std::string& path) {
  detail::Package pkg(path);
  std::vector<std::string> out;
  for (const auto& part : pkg.partNames("xl/drawings/drawing")) {
    if (!part.ends_with(".xml")) continue;
    std::string xml = pkg.read(part).value_or("");
    // Each chart is a graphic frame; its non-visual properties carry the object's name.
    for (std::size_t at = xml.find("graphicFrame"); at != std::string::npos;
         at = xml.find("graphicFrame", at + 1)) {
      // An opening tag only: after a closing one the next name may be a group's or a picture's.
      std::size_t open = xml.rfind('<', at);
      if (open == std::string::npos || xml[open + 1] == '/') continue;
      std::size_t props = xml.find("cNvPr", at);
      if (props == std::string::npos) break;
      std::size_t name = xml.find("name=\"", props);
      if (name == std::string::npos) break;
      name += 6;
      std::size_t end = xml.find('"', name);
      out.push_back(detail::xmlUnescape(xml.substr(name, end - name)));
      at = end;
    }
  }
  return out;
}

}  // namespace platform::io
