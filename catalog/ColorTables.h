// The raw catalogue tables in catalog/ColorTables.cpp, generated from the
// named-colour data by tools/gen_colornames.py. Use catalog/ColorNames.h.
#pragma once

#include "color/HSVLibrary.h"

namespace catalog_tables {

struct TableEntry {
  const char16_t* Name;
  TColor Value;
};

extern const TableEntry kDescriptive[1417];
extern const TableEntry kHTML[139];

}  // namespace catalog_tables
