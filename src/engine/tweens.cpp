/*
 * Moves the properties of nodes along tracks, one optional track for each property. start() fills
 * the tracks from the given values, begin() settles their ends once the delay is over and takes
 * the same properties away from earlier tweens, and advance() writes the eased values each frame.
 * Values and properties are matched by index alone, so propertiesOf() and valuesOf() must keep the
 * same order.
 */
#include "engine/tweens.h"

#include <array>
#include <cmath>

#include "engine/node.h"

namespace kestrune {
namespace {

constexpr std::size_t kProperties = 6;

std::array<float*, kProperties> propertiesOf(Node& node) {
    return {&node.position.x, &node.position.y, &node.rotation, &node.scale.x, &node.scale.y, &node.alpha};
}

std::array<std::optional<float>, kProperties> valuesOf(const Tween& tween) {
    return {tween.x, tween.y, tween.rotation, tween.scale, tween.scale, tween.alpha};
}

struct Track {
    float from;
    float to;
};

}  // namespace

struct Tweens::Running {
    Ref<Node> node;  // null once the tween has ended, by whatever cause
    Mode mode;
    Tween tween;
    Duration startsAt;
    bool begun = false;
    // Empty for a property that was not asked for, or that a later tween has taken over.
    std::array<std::optional<Track>, kProperties> tracks{};

    void show(float way) const {
        const auto properties = propertiesOf(*node);
        for (std::size_t i = 0; i < kProperties; ++i) {
            if (tracks[i]) *properties[i] = std::lerp(tracks[i]->from, tracks[i]->to, way);
        }
    }
};

void Tweens::Handle::cancel() {
    if (const auto running = running_.lock()) running->node = {};
}

Tweens::Handle Tweens::start(Node& node, Mode mode, Tween tween, Duration now) {
    const Duration startsAt = now + tween.delay;
    const auto running = std::make_shared<Running>(Running{node, mode, std::move(tween), startsAt});
    if (!running->node) return {};

    const auto values = valuesOf(running->tween);
    const auto properties = propertiesOf(node);
    for (std::size_t i = 0; i < kProperties; ++i) {
        // For To and By, `from` is not final until begin() reads the object; for By, `to` holds
        // the bare offset until then.
        if (values[i])
            running->tracks[i] = Track{*values[i], mode == Mode::From ? *properties[i] : *values[i]};
    }
    running_.push_back(running);
    // The start values show at once, even while a delay still runs.
    if (mode == Mode::From) running->show(0);
    if (startsAt == now) begin(*running);
    return Handle(running);
}

/// A delayed tween sets out from where the object stands when the delay is over.
void Tweens::begin(Running& running) {
    running.begun = true;
    const auto properties = propertiesOf(*running.node);
    for (std::size_t i = 0; i < kProperties; ++i) {
        auto& track = running.tracks[i];
        if (!track) continue;
        if (running.mode != Mode::From) track->from = *properties[i];
        // An offset of 50 on an object at x = 100 gives a track from 100 to 150.
        if (running.mode == Mode::By) track->to += track->from;
        // The list keeps the order of the start() calls, so stopping at this tween leaves later
        // requests their tracks.
        for (const auto& earlier : running_) {
            if (earlier.get() == &running) break;
            if (earlier->node.get() == running.node.get()) earlier->tracks[i].reset();
        }
    }
}

void Tweens::advance(Duration now) {
    // By index, because a completion may start further tweens. Those wait for the next frame.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& running = *running_[i];
        if (!running.node || now < running.startsAt) continue;
        if (!running.begun) begin(running);
        const Duration elapsed = now - running.startsAt;
        running.show(eased(running.tween.ease, fractionOf(elapsed, running.tween.time)));
        if (elapsed < running.tween.time) continue;
        // Ended before onDone runs, so a tween that onDone starts on the same object passes this
        // one over.
        running.node = {};
        if (running.tween.onDone) running.tween.onDone();
    }
    std::erase_if(running_, [](const auto& running) { return !running->node; });
}

}  // namespace kestrune
