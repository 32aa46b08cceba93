/*
 * Puts a client's icon into the desktop's program menu by writing three text files: the folder's
 * description, a menu fragment that adds the folder, and the desktop entry itself. AddClientIcon
 * first refuses texts an entry cannot carry, then builds each file's text and writes it through
 * WriteTextFile. The files find each other by shared constants: the fragment names the folder file
 * by kFolderId and collects the entries that carry kCategory.
 */
#include <filesystem>
#include <span>

#include "platform/desktop.h"
#include "platform/record_file.h"

namespace kevo {

namespace {

// The menu folder's own files, and the category that puts an icon in it.
constexpr std::string_view kFolderId = "tarrow-accounting";
// Written both in each entry's Categories and in the menu file's Include; if the two differed, the
// folder would not pick up the icons.
constexpr std::string_view kCategory = "X-Tarrow-Accounting";
// The program's icon, as the package installs it in the hicolor theme.
constexpr std::string_view kIconName = "kevo";

// An argument holding one of these characters has to stand in double quotes on an Exec line.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

// Desktop files are UTF-8; a name that is not cannot be written in one.
bool ValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length of the sequence: 0xC3 shifted right by 5 is
    // 6, so two bytes. Zero marks a byte that cannot start one, such as a stray continuation byte.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      // Each following byte must have 10 as its top two bits.
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    }
    i += n;
  }
  return true;
}

// Creates the parent folders first, since a new user may have none of them yet; folders that
// already exist are no error.
Status WriteTextFile(const std::string& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) return {StatusCode::kWriteFailed, "Cannot create the folder of " + path + ": " + ec.message()};
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return ReplaceFile(path, std::span<const std::uint8_t>(bytes, text.size()));
}

}  // namespace

// Escapes in two layers, because a reader undoes the string escapes first and the quoting after.
// The argument /a b$c is quoted to "/a b\$c", and DesktopStringValue then doubles the backslash,
// giving "/a b\\$c". An empty argument becomes a pair of quotes, so it still counts as an
// argument.
std::string DesktopExecArgument(std::string_view argument) {
  std::string quoted;
  const bool quote = argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
  for (char c : argument) {
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
    quoted += c;
    // A single percent sign would start a field code such as %f.
    if (c == '%') quoted += '%';
  }
  if (quote) quoted = '"' + quoted + '"';
  return DesktopStringValue(quoted);
}

std::string DesktopStringValue(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    switch (value[i]) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      // Only a blank at the very start needs the escape, since readers skip blanks after the
      // equals sign; inner and trailing ones are written as they are.
      case ' ': out += i == 0 ? "\\s" : " "; break;
      default: out += value[i];
    }
  }
  return out;
}

// The directory appears twice in different forms: as the program's argument it gets the Exec
// quoting, as the working directory in Path only the string escapes.
std::string ClientDesktopEntry(const ClientIcon& icon) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Version=1.0\n"
         "Name=" + DesktopStringValue(icon.caption) + "\n"
         "Exec=" + DesktopExecArgument(icon.program) + " " + DesktopExecArgument(icon.directory) + "\n"
         "Path=" + DesktopStringValue(icon.directory) + "\n"
         "Icon=" + std::string(kIconName) + "\n"
         "Terminal=false\n"
         "Categories=" + std::string(kCategory) + ";\n";
}

std::string MenuDirectoryEntry(std::string_view group) {
  return "[Desktop Entry]\n"
         "Type=Directory\n"
         "Version=1.0\n"
         "Name=" + DesktopStringValue(group) + "\n";
}

std::string MenuMergeFile(std::string_view group) {
  // The group is the program's own constant text; it holds nothing XML
  // would have to escape. Menu readers know the file by its root element
  // and validate it against no document type, so it declares none.
  return "<Menu>\n"
         "  <Name>Applications</Name>\n"
         "  <Menu>\n"
         "    <Name>" + std::string(group) + "</Name>\n"
         "    <Directory>" + std::string(kFolderId) + ".directory</Directory>\n"
         "    <Include>\n"
         "      <Category>" + std::string(kCategory) + "</Category>\n"
         "    </Include>\n"
         "  </Menu>\n"
         "</Menu>\n";
}

// The id is what tells clients apart here, so a second icon with the same id goes to the same
// file.
std::string FreedesktopMenu::EntryPath(const ClientIcon& icon) const {
  return dataHome_ + "/applications/" + std::string(kFolderId) + "-" + icon.id + ".desktop";
}

std::string FreedesktopMenu::DirectoryPath() const {
  return dataHome_ + "/desktop-directories/" + std::string(kFolderId) + ".directory";
}

std::string FreedesktopMenu::MenuPath() const {
  return configHome_ + "/menus/applications-merged/" + std::string(kFolderId) + ".menu";
}

// Both checks come before the first write, so a refused icon leaves no files behind. The folder
// and menu files are written again for each icon, and the entry comes last, after the folder that
// shows it is in place; the first failed write ends the run.
Status FreedesktopMenu::AddClientIcon(const ClientIcon& icon) {
  for (const std::string* text : {&icon.caption, &icon.program, &icon.directory}) {
    if (!ValidUtf8(*text)) return {StatusCode::kRefused, "A desktop entry cannot name " + *text + "."};
  }
  if (icon.program.find('=') != std::string::npos) {
    return {StatusCode::kRefused, "A desktop entry cannot start a program whose path holds \"=\": " + icon.program};
  }
  if (Status s = WriteTextFile(DirectoryPath(), MenuDirectoryEntry(icon.group)); !s.ok()) return s;
  if (Status s = WriteTextFile(MenuPath(), MenuMergeFile(icon.group)); !s.ok()) return s;
  return WriteTextFile(EntryPath(icon), ClientDesktopEntry(icon));
}

}  // namespace kevo
