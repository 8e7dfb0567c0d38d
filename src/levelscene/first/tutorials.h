#pragma once

#include <span>
#include <vector>

#include "engine/node.h"
#include "levelscene/record/first_level.h"
#include "shell/state/language.h"

namespace kestrune::first {

/// The pictures that explain a level's new piece, and come and go with what the player does.
class Tutorials {
public:
    /// Each picture goes into `front`, or into `back` if its record puts it behind the board.
    Tutorials(std::span<const Tutorial> records, Language language, Node& back, Node& front);

    void answer(Cue cue);
    /// For the rest of the attempt, unless a cue shows a picture again.
    void hide();

private:
    struct Page {
        const Tutorial& record;
        Node& picture;
    };

    std::vector<Page> pages_;
};

}  // namespace kestrune::first
