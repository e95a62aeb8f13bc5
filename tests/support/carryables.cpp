/*
 * Tells what can be picked up by making an inactive copy of each item template, bar those named
 * `_base`, asking its ItemBase, and destroying the copy before the next one.
 */
#include "support/carryables.h"

#include "engine/platform/files.h"
#include "engine/scene/template.h"
#include "game/items/item_base.h"

std::vector<std::string> CarryableTemplates() {
    std::vector<std::string> paths;
    for (const std::string& name : Files::ListAssets("templates/items", ".yaml")) {
        if (name.ends_with("_base")) continue;
        const std::string path = "items/" + name;
        Object& sample = Assets::Load<Template>(path)->InstantiateInactive();
        const ItemBase* item = sample.Find<ItemBase>();
        if (item && item->IsPickable()) paths.push_back(path);
        sample.Destroy();
    }
    return paths;
}
