#pragma once

#include <span>

namespace kevo::ui {

// One row of the main window's menu. "&" marks the access key; a caption of
// "-" is a separator line.
struct MenuItemLayout {
  enum class Kind { kMenu, kItem, kBarCommand };
  Kind kind;
  const char* name;
  const char* caption;
  const char* shortcut;  // "" for none
  int helpContext;       // 0 for none
};

// The rows in menu order; kItem rows belong to the kMenu row above them.
std::span<const MenuItemLayout> MenuTree();

}  // namespace kevo::ui
