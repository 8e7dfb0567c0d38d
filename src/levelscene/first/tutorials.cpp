/*
 * Keeps one picture per tutorial record, each transparent at first. Records with a start time fade
 * in at construction; after that, a cue is matched against the fades of all pages. A page only
 * refers to its record and picture, so both must last as long as cues can arrive.
 */
#include "levelscene/first/tutorials.h"

#include "engine/image.h"

namespace kestrune::first {

Tutorials::Tutorials(std::span<const Tutorial> records, Language language, Node& back, Node& front) {
    for (const Tutorial& record : records) {
        Node& picture =
            addImage(record.behindBoard ? back : front, tutorialImage(record.number, language), record.at);
        picture.alpha = 0;
        if (record.appears) picture.tweenTo({.alpha = 1, .time = *record.appears});
        pages_.push_back({record, picture});
    }
}

void Tutorials::answer(Cue cue) {
    for (const Page& page : pages_) {
        for (const Fade& fade : page.record.fades) {
            if (fade.on != cue) continue;
            if (fade.shows) {
                page.picture.visible = true;
                page.picture.alpha = 0;
            }
            // A fade of no time takes effect here, even if it also has a delay.
            if (fade.time == Duration::zero()) page.picture.alpha = fade.alpha;
            // Even a fade of no time is started, so that it overrules one that is still running.
            page.picture.tweenTo({.alpha = fade.alpha, .time = fade.time, .delay = fade.delay});
        }
    }
}

void Tutorials::hide() {
    for (const Page& page : pages_) page.picture.visible = false;
}

}  // namespace kestrune::first
