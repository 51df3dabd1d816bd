#pragma once
// A writer of small Jet 4 database files (the .mdb format), after the format notes of
// mdbtools (HACKING.md): a header page, the catalogue table MSysObjects, and user tables of
// fixed and variable columns, each table one definition page and the data pages its usage map
// lists. No indexes, no long values beyond a row, no queries. Enough for
// libmdb to read, which is all the tests need; nothing in Debian writes Access files.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace jet4 {

enum Type : std::uint8_t {
  Bool = 0x01, Byte = 0x02, Int = 0x03, Long = 0x04, Money = 0x05, Single = 0x06, Double = 0x07,
  DateTime = 0x08, Text = 0x0a, Ole = 0x0b,
};

struct Column {
  std::string name;
  Type type;
};

// A cell: empty for NULL; the stored bytes of a fixed value, UTF-8 text, or a flag.
using Cell = std::optional<std::variant<std::string, bool>>;

template <typename T>
Cell Stored(T value) {
  std::string bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);  // little-endian, as the file keeps it
  return bytes;
}
inline Cell Utf8(std::string text) { return std::variant<std::string, bool>(std::in_place_index<0>, std::move(text)); }
inline Cell Flag(bool on) { return std::variant<std::string, bool>(on); }

struct Table {
  std::string name;
  std::vector<Column> columns;
  std::vector<std::vector<Cell>> rows;
};

namespace detail {

constexpr std::size_t kPage = 4096;
using Page = std::vector<std::uint8_t>;

inline void Put16(Page& p, std::size_t at, std::uint32_t v) {
  p[at] = v & 0xff;
  p[at + 1] = (v >> 8) & 0xff;
}
inline void Put32(Page& p, std::size_t at, std::uint32_t v) {
  Put16(p, at, v & 0xffff);
  Put16(p, at + 2, v >> 16);
}

// UCS-2 little-endian of UTF-8 text (the basic plane).
inline std::string Ucs2(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned c = static_cast<unsigned char>(utf8[i]);
    unsigned cp;
    int n;
    if (c < 0x80) cp = c, n = 1;
    else if (c < 0xe0) cp = c & 0x1f, n = 2;
    else cp = c & 0x0f, n = 3;
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
    i += n;
    out += static_cast<char>(cp & 0xff);
    out += static_cast<char>(cp >> 8);
  }
  return out;
}

inline std::size_t FixedSize(Type t) {
  switch (t) {
    case Bool: return 0;
    case Byte: return 1;
    case Int: return 2;
    case Long: case Single: return 4;
    default: return 8;  // Money, Double, DateTime
  }
}
inline bool Fixed(Type t) { return t != Text && t != Ole; }

// One row as libmdb cracks it: the column count, the fixed values at their offsets, the
// variable values, the end of data, their offsets in reverse, their count, the null mask.
inline std::string Row(const std::vector<Column>& columns, const std::vector<Cell>& cells) {
  std::string row(2, '\0');
  row[0] = static_cast<char>(columns.size() & 0xff);
  row[1] = static_cast<char>(columns.size() >> 8);
  std::string mask((columns.size() + 7) / 8, '\0');
  auto present = [&](std::size_t k) { mask[k / 8] = static_cast<char>(mask[k / 8] | (1 << (k % 8))); };
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (!Fixed(columns[k].type)) continue;
    const Cell& c = cells[k];
    if (columns[k].type == Bool) {
      if (c && std::get<bool>(*c)) present(k);
      continue;
    }
    std::string bytes(FixedSize(columns[k].type), '\0');
    if (c) {
      bytes = std::get<std::string>(*c);
      present(k);
    }
    row += bytes;
  }
  std::vector<std::uint16_t> offsets;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (Fixed(columns[k].type)) continue;
    offsets.push_back(static_cast<std::uint16_t>(row.size()));
    const Cell& c = cells[k];
    if (!c) continue;
    present(k);
    if (columns[k].type == Text) {
      row += Ucs2(std::get<std::string>(*c));
    } else {  // an OLE value held in the row: its length with the in-row flag, 8 bytes more
      const std::string& data = std::get<std::string>(*c);
      std::string header(12, '\0');
      const std::uint32_t length = static_cast<std::uint32_t>(data.size()) | 0x80000000u;
      std::memcpy(header.data(), &length, 4);
      row += header + data;
    }
  }
  if (!offsets.empty()) {
    const std::uint16_t eod = static_cast<std::uint16_t>(row.size());
    row += static_cast<char>(eod & 0xff);
    row += static_cast<char>(eod >> 8);
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) {
      row += static_cast<char>(*it & 0xff);
      row += static_cast<char>(*it >> 8);
    }
    row += static_cast<char>(offsets.size() & 0xff);
    row += static_cast<char>(offsets.size() >> 8);
  }
  return row + mask;
}

// A data page of `tdef`'s rows, stored from the page's end down.
inline Page DataPage(std::uint32_t tdef, const std::vector<std::string>& rows) {
  Page p(kPage, 0);
  p[0] = 0x01;
  p[1] = 0x01;
  Put32(p, 4, tdef);
  Put16(p, 12, static_cast<std::uint32_t>(rows.size()));
  std::size_t end = kPage;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    end -= rows[r].size();
    std::memcpy(p.data() + end, rows[r].data(), rows[r].size());
    Put16(p, 14 + 2 * r, static_cast<std::uint32_t>(end));
  }
  Put16(p, 2, static_cast<std::uint32_t>(end - 14 - 2 * rows.size()));
  return p;
}

// A table definition page: the header, one 25-byte entry per column, the names.
inline Page DefinitionPage(const std::vector<Column>& columns, std::size_t rows, bool system, std::uint32_t usedMap,
                           std::uint32_t freeMap) {
  Page p(kPage, 0);
  p[0] = 0x02;
  p[1] = 0x01;
  Put32(p, 16, static_cast<std::uint32_t>(rows));
  p[40] = system ? 0x53 : 0x4e;
  std::uint32_t variable = 0;
  for (const Column& c : columns) variable += Fixed(c.type) ? 0 : 1;
  Put16(p, 41, static_cast<std::uint32_t>(columns.size()));
  Put16(p, 43, variable);
  Put16(p, 45, static_cast<std::uint32_t>(columns.size()));
  Put32(p, 55, usedMap);
  Put32(p, 59, freeMap);
  std::size_t at = 63, fixedOffset = 0;
  std::uint32_t varIndex = 0;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const Column& c = columns[k];
    p[at] = c.type;
    Put16(p, at + 5, static_cast<std::uint32_t>(k));
    Put16(p, at + 9, static_cast<std::uint32_t>(k));
    if (Fixed(c.type)) {
      p[at + 15] = 0x01 | 0x02;
      Put16(p, at + 21, static_cast<std::uint32_t>(fixedOffset));
      Put16(p, at + 23, static_cast<std::uint32_t>(FixedSize(c.type)));
      fixedOffset += FixedSize(c.type);
    } else {
      p[at + 15] = 0x02;
      Put16(p, at + 7, varIndex++);
      Put16(p, at + 11, 0x409);  // general sort order
      Put16(p, at + 23, c.type == Text ? 510 : 0);
    }
    at += 25;
  }
  for (const Column& c : columns) {
    const std::string name = Ucs2(c.name);
    Put16(p, at, static_cast<std::uint32_t>(name.size()));
    std::memcpy(p.data() + at + 2, name.data(), name.size());
    at += 2 + name.size();
  }
  Put16(p, at, 0xffff);
  Put32(p, 8, static_cast<std::uint32_t>(at + 2));
  Put16(p, 2, static_cast<std::uint32_t>(kPage - at - 2 - 8));
  return p;
}

// The header page: Jet 4, and the scrambled block holding a database key of 0 (no page is
// encrypted), written as the RC4 stream of the fixed key so that it reads back as zeros.
inline Page HeaderPage(std::uint8_t version) {
  Page p(kPage, 0);
  std::memcpy(p.data() + 4, "Standard Jet DB", 15);
  p[0x14] = version;
  std::uint8_t s[256];
  for (int i = 0; i < 256; ++i) s[i] = static_cast<std::uint8_t>(i);
  const std::uint8_t key[4] = {0xc7, 0xda, 0x39, 0x6b};
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + key[i % 4] + s[i]) & 0xff;
    std::swap(s[i], s[j]);
  }
  for (int n = 0, x = 0, y = 0; n < 128; ++n) {
    x = (x + 1) & 0xff;
    y = (y + s[x]) & 0xff;
    std::swap(s[x], s[y]);
    p[0x18 + n] = s[(s[x] + s[y]) & 0xff];
  }
  return p;
}

}  // namespace detail

// Writes `tables` as a Jet 4 file. Page 2 is the catalogue's definition, as libmdb expects;
// a table's rows fill as many data pages as they need, all listed in its usage map.
inline void WriteDatabase(const std::filesystem::path& file, const std::vector<Table>& tables) {
  using namespace detail;
  const std::vector<Column> catalogue = {
      {"Id", Long}, {"Name", Text}, {"Type", Int}, {"Flags", Long}, {"LvProp", Ole}};
  // Pages: 0 header, 1 unused, 2 catalogue definition, 3 catalogue rows, 4 usage maps, then per
  // table its definition and its data pages.
  const std::uint32_t mapsPage = 4;
  std::vector<std::string> maps;
  auto usage = [&](const std::vector<std::uint32_t>& dataPages) {
    std::uint32_t last = 0;
    for (std::uint32_t p : dataPages) last = std::max(last, p);
    std::string map(5 + std::max<std::size_t>(64, last / 8 + 1), '\0');  // type 0, from page 0
    for (std::uint32_t p : dataPages) map[5 + p / 8] = static_cast<char>(map[5 + p / 8] | (1 << (p % 8)));
    maps.push_back(map);
    return (mapsPage << 8) | static_cast<std::uint32_t>(maps.size() - 1);
  };
  std::vector<Page> pages(5);
  pages[0] = HeaderPage(0x01);
  pages[1] = Page(kPage, 0);
  std::vector<std::string> catalogueRows;
  catalogueRows.push_back(Row(catalogue, {Stored<std::int32_t>(2), Utf8("MSysObjects"), Stored<std::int16_t>(1),
                                          Stored<std::int32_t>(static_cast<std::int32_t>(0x80000002u)), {}}));
  for (const Table& t : tables) {
    const std::uint32_t tdef = static_cast<std::uint32_t>(pages.size());
    pages.emplace_back();
    std::vector<std::uint32_t> dataPages;
    std::vector<std::string> onPage;
    std::size_t used = 14;
    auto flush = [&] {
      dataPages.push_back(static_cast<std::uint32_t>(pages.size()));
      pages.push_back(DataPage(tdef, onPage));
      onPage.clear();
      used = 14;
    };
    for (const auto& cells : t.rows) {
      std::string row = Row(t.columns, cells);
      if (used + row.size() + 2 > kPage) flush();
      used += row.size() + 2;
      onPage.push_back(std::move(row));
    }
    if (!onPage.empty() || dataPages.empty()) flush();
    const std::uint32_t map = usage(dataPages);
    pages[tdef] = DefinitionPage(t.columns, t.rows.size(), false, map, map);
    catalogueRows.push_back(Row(catalogue, {Stored<std::int32_t>(static_cast<std::int32_t>(tdef)), Utf8(t.name),
                                            Stored<std::int16_t>(1), Stored<std::int32_t>(0), {}}));
  }
  const std::uint32_t catalogueMap = usage({3});
  pages[2] = DefinitionPage(catalogue, catalogueRows.size(), true, catalogueMap, catalogueMap);
  pages[3] = DataPage(2, catalogueRows);
  pages[4] = DataPage(0, maps);
  std::ofstream out(file, std::ios::binary);
  for (const Page& p : pages) out.write(reinterpret_cast<const char*>(p.data()), static_cast<std::streamsize>(p.size()));
}

}  // namespace jet4
