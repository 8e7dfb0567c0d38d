#include "levelscene/common/outlines.h"
#include "levelscene/first/gadget.h"

namespace kestrune::first {
namespace {

class FixedPlatform : public Gadget {
public:
    FixedPlatform(Board& board, const Fixed& record) {
        // A button without an action, so that a touch does not reach a platform that was dragged under it.
        Node& platform = addKitButton(board.pieces, {.image = "piatt2.png", .at = record.at});
        platform.rotation = record.rotation;
        board.physics.addBody(platform,
                              platformBody(record.friction, record.bounce, board.singleUse(platform)));
    }
};

}  // namespace

std::unique_ptr<Gadget> makeGadget(Board& board, const Fixed& record) {
    return std::make_unique<FixedPlatform>(board, record);
}

}  // namespace kestrune::first
