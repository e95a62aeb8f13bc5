#pragma once

#include "engine/ui/button.h"
#include "services/advertising.h"
#include "services/offline/house_ads.h"

/// A house ad over the whole screen. Both clocks stand still for as long as it is up.
class HouseAdScreen final : public Component {
public:
    struct Style {
        float seconds = 3;
        /// It can then be closed at once, but pays only after `seconds`.
        bool rewarded = false;
        bool sloganShown = true;
        bool smallPrintShown = true;
        bool animated = true;
        bool actionOnTop = false;
        float closeScale = 1;
    };
    using Listener = std::function<void(AdEvent)>;

    /// `listener` hears what happens on later frames. It fails to display over another ad.
    static void Present(const Style& style, std::string_view unit, Listener listener);
    /// Null while no ad is up.
    static HouseAdScreen* Showing();

    void Describe(Fields& fields) override;

    bool HasRunItsCourse() const { return elapsed >= style.seconds; }
    const Button& CloseButton() const { return *closeButton; }

private:
    void OnEnable() override;
    void Begin(const Style& newStyle, Listener newListener);
    /// The clocks are suspended, so this is all that moves it.
    void Advance(float seconds);
    void ShowCountdown();
    void Animate();
    void TakeAction();
    void Close();
    void Report(AdEvent event) const;

    Ref<Poster> poster;
    Ref<Object> rays;
    Ref<Object> picture;
    Ref<Object> slogan;
    Ref<Object> smallPrint;
    Ref<Button> actionButton;
    Ref<Text> actionLabel;
    Ref<Object> pitch;
    Ref<Button> closeButton;
    Ref<Object> earnedMark;
    Ref<Image> progress;
    Ref<Text> countdown;

    const HouseAd* ad = nullptr;
    Style style;
    Listener listener;
    float elapsed = 0;
    int secondsShown = 0;
};
