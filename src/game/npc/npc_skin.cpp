/*
 * Shows or hides the rim of light by switching the overlay's whole object; a skin without an
 * overlay is left alone.
 */
#include "game/npc/npc_skin.h"

#include "engine/render/renderer.h"

void INPCSkin::SetFresnelActive(bool state) const {
    if (SkinnedMeshRenderer* overlay = FresnelRenderer()) overlay->GetObject().SetActive(state);
}

void NPCSingleSkin::Describe(Fields& fields) {
    fields.Require("activeRenderer", activeRenderer);
    fields.Add("fresnelRenderer", fresnelRenderer);
}
