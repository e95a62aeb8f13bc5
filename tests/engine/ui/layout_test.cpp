/*
 * Builds canvases from YAML snippets and checks where widgets land on the screen, what is painted
 * and how text fits. Show wraps a snippet in a ScreenCanvas and steps once so that it is laid out.
 * OnScreen then gives a widget's rectangle in pixels, and PaintedArea measures the triangles the
 * canvas produced. The screen starts at the canvas's reference size, so one canvas unit is one
 * pixel until a test changes it.
 */
#include "engine/platform/files.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

class Widgets : public GameTest {
protected:
    Widgets() { Display::SetSize(ScreenCanvas::kReferenceSize); }

    /// `children` is a YAML map in flow style.
    Canvas& Show(std::string_view children) {
        // The doubled braces are how fmt writes a single one; only the last pair takes `children`.
        Object& root =
            Spawn(fmt::format("{{ components: {{ ScreenCanvas: }}, children: {} }}", children));
        Step();
        return *root.Find<Canvas>();
    }

    // Converts two opposite corners, which describes the whole rectangle only while the widget is
    // not rotated.
    Rect OnScreen(std::string_view name) {
        const Widget& widget = Get<Widget>(fmt::format("~{}", name));
        return {widget.LocalToScreen(widget.LocalRect().min),
                widget.LocalToScreen(widget.LocalRect().max)};
    }

    // Adds up half the cross product of two edges for every three vertices. The winding does not
    // matter, but overlapping shapes are counted twice.
    static float PaintedArea(Canvas& canvas) {
        const std::span<const SpriteVertex> corners = canvas.Picture().Vertices();
        float area = 0;
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 first = corners[i].position;
            area +=
                Length(Cross(corners[i + 1].position - first, corners[i + 2].position - first)) / 2;
        }
        return area;
    }
};

TEST_F(Widgets, KeepToTheirAnchorsWhenTheScreenChangesShape) {
    Show(
        R"({ Corner: { components: { Widget: { anchor: TopRight, at: [-100, -50], size: [200, 100] } } },
              Strip: { components: { Widget: { anchor: FillBottom, pivot: Bottom, size: [0, 80], inset: [20, 0, 40, 0] } } } })");
    // The centre lies 100 left of and 50 below the top right corner, at (1820, 1030), and half the
    // size goes to each side.
    EXPECT_EQ(OnScreen("Corner"), (Rect{{1720, 980}, {1920, 1080}}));
    EXPECT_EQ(OnScreen("Strip"), (Rect{{20, 0}, {1880, 80}}));

    // The width halves (960 / 1920) while the height falls only to two thirds. Everything is
    // scaled by the smaller ratio, so the 200 by 100 corner becomes 100 by 50.
    Display::SetSize({960, 720});
    Step();
    EXPECT_EQ(OnScreen("Corner"), (Rect{{860, 670}, {960, 720}}));
    EXPECT_EQ(OnScreen("Strip"), (Rect{{10, 0}, {940, 40}}));
}

TEST_F(Widgets, StayWhereTheirObjectWasMovedTo) {
    Canvas& canvas =
        Show("{ Box: { components: { Widget: { anchor: Left, at: [100, 0], size: [10, 10] } } } }");
    Object& box = Get("~Box");
    box.SetLocalPosition(box.LocalPosition() + Vec3(30, 5, 0));
    canvas.LayOut();
    // Moving the object shifts its offset from the anchor, 100 + 30 and 0 + 5, and a new layout
    // must not put it back. On screen the left anchor is at half the height, 540, hence 545.
    EXPECT_EQ(Get<Widget>("~Box").AnchoredPosition(), Vec2(130, 5));
    EXPECT_EQ(Get<Widget>("~Box").ScreenPosition(), Vec2(130, 545));
}

TEST_F(Widgets, InARowCloseUpWhenOneIsHidden) {
    Show(
        R"({ Line: { components: { Row: { anchor: Left, pivot: Left, size: [0, 50], spacing: 10, padding: 5 } },
                      children: { A: { components: { Widget: { size: [100, 20] } } },
                                  B: { components: { Widget: { size: [40, 20], pivot: TopLeft } } } } } })");
    // Padding 5, A's 100 and spacing 10 put B at 115. The row centres B by height whatever its
    // pivot: 540 plus or minus 10.
    EXPECT_EQ(OnScreen("B"), (Rect{{115, 530}, {155, 550}}));
    // The row is as wide as its content: 5 + 100 + 10 + 40 + 5.
    EXPECT_EQ(Get<Widget>("~Line").Size().x, 160);

    Get("~A").SetActive(false);
    Step();
    // A hidden widget gives up its spacing as well as its width, leaving B right after the
    // padding.
    EXPECT_EQ(OnScreen("B").min.x, 5);
}

TEST_F(Widgets, PaintOnlyTheirFillAndWhatAScrollViewShows) {
    for (const char* style : {"Rightward", "Upward", "Clockwise"}) {
        Canvas& canvas = Show(fmt::format(
            "{{ Bar: {{ components: {{ Image: {{ size: [100, 100], fillStyle: {} }} }} }} }}",
            style));
        for (const float fill : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            canvas.FindInChildren<Image>()->SetFillAmount(fill);
            // A full bar covers 100 * 100, so the area is the fill times 10000, whichever shape
            // the style cuts.
            EXPECT_NEAR(PaintedArea(canvas), fill * 10000, 1) << style;
        }
    }
    Canvas& list =
        Show(R"({ View: { components: { ScrollView: { size: [100, 100], content: Wide } },
                                     children: { Wide: { components: { Image: { size: [900, 50] } } } } } })");
    // Of the 900 by 50 image only the 100 units inside the view may be painted.
    EXPECT_NEAR(PaintedArea(list), 5000, 1);
}

TEST_F(Widgets, AreRepaintedWhenAGroupFadesOrAnObjectMoves) {
    Canvas& canvas = Show(R"({ Outer: { components: { Widget: , Group: { alpha: 0.5 } },
                                        children: { Inner: { components: { Image: { size: [20, 20] }, Group: } } } } })");
    EXPECT_EQ(canvas.Picture().Vertices()[0].color.a, 128);
    Get<Group>("~Inner").SetAlpha(0.5f);
    // Nested groups multiply: 0.5 * 0.5 * 255 is about 64. No step comes between, so asking for
    // the picture must notice the change by itself.
    EXPECT_EQ(canvas.Picture().Vertices()[0].color.a, 64);
    Get("~Inner").SetLocalScale(kOne * 2.0f);
    // Doubling both sides of the 20 by 20 image gives 40 * 40.
    EXPECT_NEAR(PaintedArea(canvas), 1600, 1);
    Get("~Inner").Destroy();
    Step();
    EXPECT_EQ(PaintedArea(canvas), 0);
}

TEST_F(Widgets, TextShrinksUntilItFitsWithItsWordsWhole) {
    Show("{ Label: { components: { Text: { size: [300, 100], fontSize: 40 } } } }");
    Text& label = Get<Text>();
    label.SetText("Two lines of words fit");
    EXPECT_EQ(label.ShownFontSize(), 40);
    // Two lines at full size fill the height of 100, so one line takes 50.
    EXPECT_EQ(label.ShownSize().y, 100);

    label.SetText("Incomprehensibilities");
    // One long word cannot be broken, so it must shrink and come out lower than a full-size line
    // instead of wrapping.
    EXPECT_LT(label.ShownSize().y, 50);
    label.SetText("Far more words than two lines of such large letters could ever hope to hold");
    // The rectangle is centred on the widget's origin, so half the text's size is its far corner,
    // and that must lie inside.
    EXPECT_TRUE(label.LocalRect().Contains(label.ShownSize() * 0.5f));
    EXPECT_GT(label.ShownFontSize(), 20);
}

TEST_F(Widgets, TypewriterCountsCharactersAndGrowsItsRectangleAtOnce) {
    Show("{ Label: { components: { Text: { size: [0, 0], fit: Grow, maxWidth: 400 } } } }");
    Text& label = Get<Text>();
    label.SetText("Tiếng");
    const Vec2 firstWord = label.Size();

    label.Typewrite(label, "<color=#ff8800>Tiếng</color> Việt", 1);
    // Nothing is shown yet and the width is already 0, before any step.
    EXPECT_EQ(label.Size().x, 0);
    Run(0.5);
    // Tags do not count, and an accented letter counts as one: the text has 10 characters in 1
    // second, so half the time shows exactly the first word.
    EXPECT_EQ(label.VisibleCount(), 5);
    EXPECT_EQ(label.Size(), firstWord);
    Run(0.6);
    EXPECT_EQ(label.VisibleCount(), 10);
}

TEST_F(Widgets, TextFollowsTheLanguageEvenWhileHidden) {
    WriteAsset("text/trial.yaml", "Otter: { en: Otter, vi: Rái cá }");
    // Starts the game again after the file is written, so that the new term is among the texts it
    // reads.
    Restart();
    Show("{ Label: { components: { Text: { term: Otter } } } }");
    Translations::SetLanguage("Tiếng Việt");
    EXPECT_EQ(Get<Text>().GetText(), "Rái cá");

    Get("~Label").SetActive(false);
    // The label is off during the change, so it has to catch up by the time it is switched on
    // again.
    Translations::SetLanguage("English");
    Get("~Label").SetActive(true);
    EXPECT_EQ(Get<Text>().GetText(), "Otter");
}

TEST_F(Widgets, ATermWrittenTwiceOrInOneLanguageOnlyIsAnError) {
    WriteAsset("text/trial_a.yaml", "Otter: { en: Otter, vi: Rái cá }");
    // The first text repeats a term that trial_a already has; the second lacks a Vietnamese entry.
    // Both must be blamed on trial_b, since trial_a stays valid.
    for (const char* second : {"Otter: { en: Otter, vi: Rái cá }", "Fish: { en: Fish }"}) {
        WriteAsset("text/trial_b.yaml", second);
        EXPECT_THAT([&] { Restart(); },
                    testing::ThrowsMessage<LoadError>(testing::HasSubstr("trial_b.yaml:1")));
    }
}

}  // namespace
