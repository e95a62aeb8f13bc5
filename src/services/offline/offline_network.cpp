/*
 * Queues callbacks and runs them when the next frame begins, with a script deciding how each
 * request turns out.
 */
#include "services/offline/offline_network.h"

#include "engine/runtime/runtime.h"

Outcome NoFill(Request request, std::string_view) {
    // Relies on the ad loads standing side by side in Request, from LoadInterstitial to
    // LoadInScene.
    const bool loadsAd = request >= Request::LoadInterstitial && request <= Request::LoadInScene;
    return loadsAd ? Outcome::Fails : Outcome::Succeeds;
}

OfflineNetwork::OfflineNetwork() {
    Runtime::Get().frameBegan.Subscribe(this, &OfflineNetwork::Deliver);
}

OfflineNetwork& OfflineNetwork::Get() {
    static PerRun<OfflineNetwork> network;
    return *network;
}

void OfflineNetwork::SetScript(ServiceScript script) {
    Get().script = std::move(script);
}

void OfflineNetwork::Post(std::function<void()> call) {
    Get().posted.push_back(std::move(call));
}

void OfflineNetwork::Send(Request request, std::string_view unit,
                          std::function<void(bool)> answer) {
    // The outcome is settled when sending, not on delivery.
    const Outcome outcome = Get().Decide(request, unit);
    if (outcome == Outcome::NeverAnswers) return;
    Post(std::bind_front(std::move(answer), outcome == Outcome::Succeeds));
}

bool OfflineNetwork::Allows(Request request, std::string_view unit) {
    return Get().Decide(request, unit) == Outcome::Succeeds;
}

Outcome OfflineNetwork::Decide(Request request, std::string_view unit) const {
    return script ? script(request, unit) : Outcome::Succeeds;
}

void OfflineNetwork::Deliver() {
    // The queue is emptied before anything runs, so a call may post another without disturbing the
    // loop, and that one waits for the next frame.
    for (const std::function<void()>& call : std::exchange(posted, {})) call();
}
