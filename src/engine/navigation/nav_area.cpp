/*
 * Turns area names from data files into indices and bit masks. A name's index is its position in
 * the `areas` list of navigation.yaml, so reordering that list changes what each index means,
 * including the fixed ones for plain and unwalkable ground. Named and both Read functions rest on
 * the same lookup, but Named throws a LoadError while Read reports the failure at the field that
 * holds the name.
 */
#include "engine/navigation/nav_area.h"

#include "engine/platform/files.h"
#include "engine/scene/fields.h"

namespace {

std::optional<NavArea> FindArea(std::string_view name) {
    const Data& file = Data::Load("navigation.yaml");
    const Data* areas = file.Find("areas");
    // A mask has 16 bits, one for each index, so a longer list would not fit.
    if (!areas || areas->AsList().size() > NavArea::kMaxCount) {
        file.Fail(fmt::format("expected at most {} areas", NavArea::kMaxCount));
    }
    const std::vector<Data>& names = areas->AsList();
    // If a name is listed twice, the first one counts.
    const auto found = std::ranges::find(names, name, &Data::AsText);
    if (found == names.end()) return std::nullopt;
    return NavArea{static_cast<int>(found - names.begin())};
}

std::string UnknownArea(std::string_view name) {
    return fmt::format("unknown navigation area '{}'", name);
}

}  // namespace

NavArea NavArea::Named(std::string_view name) {
    if (const std::optional<NavArea> area = FindArea(name)) return *area;
    throw LoadError("navigation.yaml: " + UnknownArea(name));
}

void Read(const Field& field, NavArea& area) {
    const std::optional<NavArea> found = FindArea(field.data.AsText());
    if (!found) field.data.Fail(UnknownArea(field.data.AsText()));
    area = *found;
}

void Read(const Field& field, NavAreaMask& mask) {
    if (field.data.IsScalar() && field.data.AsText() == "all") {
        mask = NavAreaMask::All();
        return;
    }
    // Only a map with `except` as its single key is taken as an exception; anything else is read
    // as a list of names.
    const Data* excepted =
        field.data.IsMap() && field.data.AsMap().size() == 1 ? field.data.Find("except") : nullptr;
    std::vector<NavArea> areas;
    Read(excepted ? field.Inner(*excepted) : field, areas);
    mask = {};
    for (NavArea area : areas) mask.bits |= NavAreaMask::Of(area).bits;
    // Excepting the area with index 1 turns 0x0002 into 0xfffd. An empty list of exceptions thus
    // allows all areas, while an empty plain list allows none.
    if (excepted) mask.bits = ~mask.bits;
}
