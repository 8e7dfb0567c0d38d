#pragma once

#include "levelscene/second/editor.h"

namespace kestrune::second {

/// The touch box of a tap on a platform. It stays upright however the platform is turned.
constexpr TouchBox kPlatformTouchBox = TouchBox::within({100, 40});

/// What all platforms share: each deflects the ball once, and then gives way.
class SingleUsePlatform : public Gadget {
public:
    void leave() override { board_.app.sounds.stop(record_.hitChannel); }

protected:
    SingleUsePlatform(Board& board, const PlatformRecord& record) : board_(board), record_(record) {}

    /// Gives `picture` its body, where it stands.
    void makeSolid(Node& picture, float bounce);
    bool wasHit() const { return wasHit_; }

    struct EditorButton {
        std::string_view image;
        std::function<void()> action;
    };
    /// Lays two buttons and a confirm out under `picture`, in an editor that has just been opened.
    void addControls(Editor& editor, const Node& picture, EditorButton left, EditorButton right);

    Board& board_;
    const PlatformRecord& record_;

private:
    void onContact(Node& picture);

    bool wasHit_ = false;
};

void addPlatform(Board& board, const PlatformRecord& record);

void addRotatablePlatform(Board& board, const PlatformRecord& record);
void addBouncePlatform(Board& board, const PlatformRecord& record);
void addDraggablePlatform(Board& board, const PlatformRecord& record);
void addPhasePlatform(Board& board, const PlatformRecord& record);

}  // namespace kestrune::second
