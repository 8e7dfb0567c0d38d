#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"
#include "engine/transition.h"

namespace kestrune {

/// Knows the scenes by name, keeps those that were built, and changes between them.
///
/// Every operation may be called from a handler of the scene that it ends. That scene falls silent at once,
/// but is freed only when the frame ends.
class Scenes {
public:
    using Builder = std::function<std::unique_ptr<Scene>()>;

    explicit Scenes(Stage& stage) : stage_(stage), layer_(stage.root().add()) {}

    void define(std::string name, Builder builder);

    /// Leaves the current scene and builds `name` unless it is cached; enters it when the effect is over.
    /// A change under way is completed first. Going to the current scene does no more than that.
    void go(std::string_view name, Transition transition = {});
    /// Leaves the current scene and enters it again, built anew if it was dropped.
    void restart();
    /// Has the scene built anew on its next visit. If it is on its way out, it is drawn until the effect
    /// ends.
    void drop(std::string_view name);

    /// The scene that is shown, or arriving. Empty before the first change.
    const std::string& current() const { return currentName_; }
    bool changing() const { return change_.has_value(); }
    /// The effect under way, or none.
    Transition transition() const { return change_ ? change_->transition : Transition{}; }

    /// Lets one frame pass for the effect under way, or else for the current scene.
    void advance();
    /// Frees the dropped scenes. Call it only while no handler runs.
    void freeDropped() { dropped_.clear(); }

private:
    struct Change {
        std::shared_ptr<Scene> leaving;
        Transition transition;
        Duration startedAt;
    };

    void change(std::string name, Transition transition);
    std::shared_ptr<Scene> leaveCurrent();
    void show(std::string name);
    void poseViews(float t);
    void completeChange();
    void discard(std::shared_ptr<Scene> scene);

    Stage& stage_;
    Node& layer_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::map<std::string, std::shared_ptr<Scene>, std::less<>> cache_;
    std::string currentName_;
    std::shared_ptr<Scene> current_;
    std::optional<Change> change_;
    std::vector<std::shared_ptr<Scene>> dropped_;
};

}  // namespace kestrune
