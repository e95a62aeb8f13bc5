/*
 * Looks up layer and tag names in the lists of layers.yaml, which one shared table holds. A layer
 * is kept as its position in the list, which is also its bit in a LayerMask.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include "engine/base/per_run.h"
#include "engine/platform/files.h"
#include "engine/scene/fields.h"

namespace {

struct Names {
    Names() {
        const Data& file = Data::Load("layers.yaml");
        const Field field{file};
        Fields fields({&field, 1});
        fields.Require("layers", layers);
        fields.Require("tags", tags);
        // A mask has 32 bits, so the highest index that `Of` can shift by is 31.
        if (layers.size() > Layer::kMaxCount) file.Fail("too many layers");
    }

    std::vector<std::string> layers;
    std::vector<std::string> tags;
};
PerRun<Names> names;

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(names->layers, name);
    if (found == names->layers.end())
        throw LoadError(fmt::format("layers.yaml: there is no layer '{}'", name));
    // The third name listed gets index 2, and so the mask 1u << 2, which is 4.
    return {static_cast<int>(found - names->layers.begin())};
}

const std::string& Layer::Name() const {
    return names->layers[index];
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> layers) {
    LayerMask mask;
    for (const std::string_view name : layers) mask = mask | Of(Layer::Named(name));
    return mask;
}

bool IsKnownTag(std::string_view tag) {
    return std::ranges::count(names->tags, tag) > 0;
}
