// Every control's place in the window's design, at 96 dots per inch, keyed
// by its design name. The window is built from this table and the layout
// arithmetic works from it. Platform-free.
#pragma once

#include <span>
#include <string_view>

struct DesignRect {
  const char* name;
  const char* parent;  // design name of the containing panel; "" for the window's client area
  int left;
  int top;
  int width;
  int height;
};

// The window's client area and outer width at 96 dots per inch.
inline constexpr int kDesignClientWidth = 486;
inline constexpr int kDesignClientHeight = 282;
inline constexpr int kDesignOuterWidth = 492;

std::span<const DesignRect> DesignGeometry();
// nullptr for a name the design does not have.
const DesignRect* FindDesignRect(std::string_view name);
// Throws std::out_of_range for a name the design does not have.
const DesignRect& DesignPlace(std::string_view name);
