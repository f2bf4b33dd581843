#include "catalog/ColorNames.h"

#include "catalog/ColorTables.h"

namespace {

template <std::size_t N>
TRColorArray Expand(const catalog_tables::TableEntry (&table)[N]) {
  TRColorArray out;
  out.reserve(N);
  for (const auto& e : table) out.push_back({e.Name, e.Value});
  return out;
}

}  // namespace

std::span<const RColor> DescriptiveColors() {
  static const TRColorArray table = Expand(catalog_tables::kDescriptive);
  return table;
}

std::span<const RColor> HTMLColors() {
  static const TRColorArray table = Expand(catalog_tables::kHTML);
  return table;
}
