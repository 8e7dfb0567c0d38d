/*
 * Declares a node that shows one picture at a time, and a helper that adds such a node to a
 * parent.
 */
#pragma once

#include <string_view>

#include "engine/node.h"

namespace kestrune {

struct Picture;

class Image : public Node {
public:
    Image(Stage& stage, std::string_view name, Place place);

    /// Shows another picture about the same centre.
    void show(std::string_view name);
    std::string_view name() const;

private:
    void paint(DrawList& list, const Brush& brush) const override;

    // Not owned. The constructor sets it through show().
    const Picture* picture_ = nullptr;
};

Image& addImage(Node& parent, std::string_view name, Place place, float rotation = 0);

}  // namespace kestrune
