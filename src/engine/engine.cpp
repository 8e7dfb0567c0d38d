/*
 * Passes touches and frames to the parts of one game; during a scene change new touches are
 * dropped and current ones cancelled.
 */
#include "engine/engine.h"

#include "engine/draw_list.h"

namespace kestrune {

void Engine::touch(TouchPhase phase, Vec2 point) {
    if (!scenes.changing()) stage.touches().deliver(phase, point);
}

void Engine::advance() {
    if (scenes.changing()) stage.touches().cancel();
    platform.network.poll(stage.now());
    stage.advance();
    scenes.advance();
    // Freed only after the frame's other work has run.
    scenes.freeDropped();
    stage.freeRemoved();
}

void Engine::draw(DrawList& list) const {
    list.clear();
    stage.root().draw(list, {});
}

}  // namespace kestrune
