#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kestrune {

/// A point, offset or size in content pixels. x points right and y down.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// An upright rectangle. Its edges count as inside.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }

    constexpr Vec2 size() const { return {right - left, bottom - top}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr std::array<Vec2, 4> corners() const {
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The area that every screen is laid out in. It is stretched to the window in both directions.
constexpr Rect kContentArea{0, 0, 1280, 800};

/// Maps the coordinates of an object to those of something that holds it.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform of(Vec2 position, float degrees, Vec2 scale) {
        const float sine = std::sin(degrees * kRadiansPerDegree);
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + direction(point); }
    constexpr bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// The inverse of apply(). A collapsed transform gives a point that no rectangle contains.
    Vec2 unapply(Vec2 point) const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {INFINITY, INFINITY};
        const Vec2 p = point - origin;
        return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / determinant;
    }

    /// The smallest upright rectangle that holds the image of `rect`.
    Rect bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::around(apply(rect.centre()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                                   std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
    }

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer.apply(inner.origin)};
    }
};

/// Where to make an object: a plain point names its centre, topLeft() the corner of the unturned object.
class Place {
public:
    constexpr Place(Vec2 centre) : point_(centre) {}
    constexpr Place(float x, float y) : point_{x, y} {}

    constexpr Vec2 centreFor(Vec2 size) const { return isCorner_ ? point_ + size / 2 : point_; }

    friend constexpr Place topLeft(Vec2 corner);

private:
    Vec2 point_;
    bool isCorner_ = false;
};

constexpr Place topLeft(Vec2 corner) {
    Place place(corner);
    place.isCorner_ = true;
    return place;
}

}  // namespace kestrune
