#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// An advertisement for one of the park's own businesses. Its texts are terms.
struct HouseAd {
    void Describe(Fields& fields);

    Asset<Sprite> picture;
    Color color;
    std::string title;
    std::string slogan;
    std::string smallPrint;
    std::string action;
    /// What the action button says once it has been pressed.
    std::string excuse;
};

class HouseAds final : public DataAsset {
public:
    /// They take turns, from one that the seed picks, which leaves the game's own run of chance
    /// alone.
    static const HouseAd& Next();

    void Describe(Fields& fields) override { fields.Require("ads", ads); }

private:
    std::vector<HouseAd> ads;
    size_t served = 0;
};

/// Lays a house ad out on its widgets, whatever the format.
class Poster final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const HouseAd& ad);

private:
    Ref<Image> background;
    Ref<Image> picture;
    Ref<Text> title;
    Ref<Text> slogan;
    Ref<Text> smallPrint;
};

/// A copy of a template that is a screen canvas of its own, switched off and kept across scenes.
Object& MakeOverlay(std::string_view templatePath);
