/*
 * Joins the canvases to the renderer and to the pointer. Collecting draw lists and looking for
 * widgets at a point both begin with RefreshLayouts, so they work with up-to-date rectangles.
 * Canvases run from back to front, world ones before screen ones; WidgetsAt asks the screen
 * canvases alone and turns the order round.
 */
#include "engine/ui/ui.h"

#include "engine/platform/display.h"
#include "engine/ui/button.h"
#include "engine/ui/confetti.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/integer_field.h"
#include "engine/ui/row.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sway.h"

namespace {

// Climbs from the widget's own object to the root, so a single Group that lets the pointer
// through, or a single clipping frame that misses the point, rules out whatever is below it.
bool CanBeTouchedAt(const Widget& widget, Vec2 screenPoint) {
    if (!widget.ContainsScreenPoint(screenPoint)) return false;
    for (const Object* object = &widget.GetObject(); object; object = object->Parent()) {
        const Group* group = object->Find<Group>();
        if (group && !group->BlocksPointer()) return false;
        const Widget* frame = object->Find<Widget>();
        if (frame && frame->Clips() && !frame->ContainsScreenPoint(screenPoint)) return false;
    }
    return true;
}

}  // namespace

UI::UI() : font(QUILO_FONT_FILE) {
    ComponentTypes::Register<Button, Confetti, Group, Image, IntegerField, KeepOut, KeyFinger,
                             KeyStick, Row, ScreenCanvas, ScrollView, Sway, Text, Widget,
                             WorldCanvas>();
    Graphics::Get().collectingDrawLists.Subscribe(life, this, &UI::CollectDrawLists);
}

std::vector<ScreenCanvas*> UI::ScreenCanvases() const {
    std::vector<ScreenCanvas*> canvases = screenCanvases.All();
    // Stable, so that canvases of equal order keep their places from the roster.
    std::ranges::stable_sort(canvases, {}, &ScreenCanvas::SortOrder);
    return canvases;
}

std::vector<Canvas*> UI::Canvases() const {
    std::vector<Canvas*> canvases;
    std::ranges::copy(worldCanvases.All(), std::back_inserter(canvases));
    std::ranges::copy(ScreenCanvases(), std::back_inserter(canvases));
    return canvases;
}

std::vector<Rect> UI::KeptOut() const {
    std::vector<Rect> rects;
    for (const KeepOut* area : keptOut.All()) {
        if (const std::optional<Rect> rect = area->ScreenRect()) rects.push_back(*rect);
    }
    return rects;
}

void UI::RefreshLayouts() {
    // Both exchanges must run on each call. Joined into one condition with ||, a resize would skip
    // the second and leave laidOutForKeyboard out of date.
    const bool resized = std::exchange(laidOutSize, Display::Size()) != Display::Size();
    const bool changedHands =
        std::exchange(laidOutForKeyboard, Input::UsesKeyboard()) != Input::UsesKeyboard();
    // Text::Paint asks for glyphs by their size in pixels, so a new screen size can call for new
    // ones.
    if (resized) font.ForgetGlyphs();
    for (Canvas* canvas : Canvases()) {
        if (resized || changedHands) canvas->InvalidateLayout();
        canvas->RefreshLayout();
    }
}

std::vector<Widget*> UI::WidgetsAt(Vec2 screenPoint) {
    RefreshLayouts();
    std::vector<Widget*> widgets;
    for (const ScreenCanvas* canvas : ScreenCanvases()) {
        for (Widget* widget : canvas->Touchables()) {
            if (widget && CanBeTouchedAt(*widget, screenPoint)) widgets.push_back(widget);
        }
    }
    // Gathered from back to front until here. With canvases of order 0 and 10, the widgets of the
    // second now come first.
    std::ranges::reverse(widgets);
    return widgets;
}

void UI::CollectDrawLists(std::vector<DrawList>& lists) {
    RefreshLayouts();
    for (Canvas* canvas : Canvases()) {
        const DrawList& picture = canvas->Picture();
        // A canvas with nothing to draw adds no list.
        if (!picture.Runs().empty()) lists.push_back(picture);
    }
}
