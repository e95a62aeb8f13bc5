#pragma once

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/keep_out.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/translations.h"

/// Keeps the canvases laid out, hands their pictures to the renderer and their fingers to the
/// widgets.
class UI : public System<UI> {
public:
    UI();

    /// The widgets there that take fingers or block them, topmost first.
    std::vector<Widget*> WidgetsAt(Vec2 screenPoint);

    // Until the canvas is next disabled.
    void Add(ScreenCanvas& canvas) { screenCanvases.Add(canvas); }
    void Add(WorldCanvas& canvas) { worldCanvases.Add(canvas); }
    void Add(KeepOut& area) { keptOut.Add(area); }

    std::vector<WorldCanvas*> WorldCanvases() const { return worldCanvases.All(); }
    /// Where the marked parts of the screen show, in pixels.
    std::vector<Rect> KeptOut() const;
    PointerRouter& Router() { return router; }
    Font& GetFont() { return font; }
    Atlas& SpriteAtlas() { return spriteAtlas; }

    /// Lays out whatever has changed.
    void RefreshLayouts();

private:
    /// In the order of drawing.
    std::vector<ScreenCanvas*> ScreenCanvases() const;
    std::vector<Canvas*> Canvases() const;
    void CollectDrawLists(std::vector<DrawList>& lists);

    Scope life;
    Translations translations;
    Font font;
    Atlas spriteAtlas{1536, 4};
    PointerRouter router;
    Roster<ScreenCanvas> screenCanvases;
    Roster<WorldCanvas> worldCanvases;
    Roster<KeepOut> keptOut;
    Vec2 laidOutSize{0};
    bool laidOutForKeyboard = true;
};
