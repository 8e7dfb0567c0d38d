/*
 * Makes a platform whose tap opens an editor with two turning buttons. They change the rotation of
 * the picture, which is also the editor's opener, while the base class lays out the controls and
 * handles the hit.
 */
#include "levelscene/common/outlines.h"
#include "levelscene/second/platform.h"

namespace kestrune::second {
namespace {

/// A platform that the player turns, a step at a time and without a stop.
class RotatablePlatform : public SingleUsePlatform {
public:
    RotatablePlatform(Board& board, const PlatformRecord& record)
        : SingleUsePlatform(board, record),
          editor_(board),
          picture_(editor_.addOpener({.image = "piatt1.png",
                                      .at = topLeft(record.at),
                                      .box = kPlatformTouchBox,
                                      .action = [this] { edit(); }},
                                     record.rotation)) {
        makeSolid(picture_, record.bounce);
    }

private:
    void edit() {
        // The angle has no limit: three taps on rot1 and one on rot2 leave it two steps up.
        addControls(editor_, picture_, {"rot1", [this] { picture_.rotation += kRotateStep; }},
                    {"rot2", [this] { picture_.rotation -= kRotateStep; }});
    }

    // Stands before picture_, whose initializer already calls addOpener on it.
    Editor editor_;
    Node& picture_;
};

}  // namespace

void addRotatablePlatform(Board& board, const PlatformRecord& record) {
    board.add<RotatablePlatform>(record);
}

}  // namespace kestrune::second
