#include "engine/transition.h"

#include "engine/node.h"

namespace kestrune {

void pose(Node& view, Role role, Effect effect, float t) {
    const bool arriving = role == Role::Arriving;
    const Vec2 screen = kContentArea.size();
    // Screens travelled: the arriving view comes from -1 to 0 while the leaving one goes from 0 to 1.
    const float travel = eased(Ease::InOut, t) - (arriving ? 1.0F : 0.0F);

    view.position = {};
    view.scale = {1, 1};
    view.alpha = 1;
    switch (effect) {
        case Effect::None: break;
        case Effect::CrossFade: view.alpha = arriving ? t : 1 - t; break;
        case Effect::SlideLeft: view.position.x = -travel * screen.x; break;
        case Effect::SlideRight: view.position.x = travel * screen.x; break;
        case Effect::SlideUp: view.position.y = -travel * screen.y; break;
        case Effect::SlideDown: view.position.y = travel * screen.y; break;
        case Effect::FlipFade:
            // Two faces of a card that turns about the middle of the screen: each is seen half of the time.
            view.alpha = view.scale.x = std::max(0.0F, 1 - 2 * std::abs(travel));
            view.position.x = screen.x / 2 * (1 - view.scale.x);
            break;
    }
}

}  // namespace kestrune
