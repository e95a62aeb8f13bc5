/*
 * Hands out the game's house advertisements in rotation from one shared asset, and fills a
 * poster's widgets from whichever ad the caller got.
 */
#include "services/offline/house_ads.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/template.h"

void HouseAd::Describe(Fields& fields) {
    fields.Require("picture", picture);
    fields.Require("color", color);
    fields.Add("title", title, NameKind::Term);
    fields.Add("slogan", slogan, NameKind::Term);
    fields.Add("smallPrint", smallPrint, NameKind::Term);
    fields.Add("action", action, NameKind::Term);
    fields.Add("excuse", excuse, NameKind::Term);
}

const HouseAd& HouseAds::Next() {
    HouseAds& all = *Assets::Load<HouseAds>("services/house_ads");
    // With three ads and a seed of 7, successive calls pick ads 1, 2 and 0. The list must not be
    // empty, because its size is the divisor.
    return all.ads[(Runtime::Get().Options().seed + all.served++) % all.ads.size()];
}

void Poster::Describe(Fields& fields) {
    fields.Require("background", background);
    fields.Require("picture", picture);
    fields.Require("title", title);
    fields.Require("slogan", slogan);
    fields.Add("smallPrint", smallPrint);
}

void Poster::Show(const HouseAd& ad) {
    background->SetColor(ad.color);
    picture->SetSprite(ad.picture);
    title->SetTerm(ad.title);
    slogan->SetTerm(ad.slogan);
    // A template may leave this widget out, as Describe does not require it.
    if (smallPrint) smallPrint->SetTerm(ad.smallPrint);
}

Object& MakeOverlay(std::string_view templatePath) {
    Object& overlay = Assets::Load<Template>(templatePath)->InstantiateInactive();
    overlay.KeepAcrossScenes();
    return overlay;
}
