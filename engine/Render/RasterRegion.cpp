/*
 * Builds convex regions from boxes, ellipses and polygons and answers, for one pixel row at a
 * time, how far they reach and how much they cover wholly. Axis-aligned boxes and ellipses are
 * solved from their half sizes through HalfWidth. Turned ones pass through Polygonise, explicit
 * polygons go straight to ToScreenPolygon, and both then intersect rows with screen-space edges in
 * SpanAt. The factories finish all geometry before a region is returned, and Inset builds a new
 * region, so later queries change nothing but the span memo.
 */
#include "engine/Render/RasterRegion.hpp"

#include <algorithm>
#include <numbers>

namespace Engine::Render::Raster {

namespace {
// How far an inscribed polygon may stay inside a curved outline; the spans
// widen by this much so no edge pixel is missed.
constexpr float kCurveError = 0.25f;
}  // namespace

Region Region::Box(const LocalFrame& frame, float hw, float hh, float radius, bool axisAligned) {
    Region r;
    r.form_ = Form::Box;
    r.frame_ = frame;
    r.hw_ = hw;
    r.hh_ = hh;
    r.axisAligned_ = axisAligned;
    // Written as a negated test so that NaN sizes also count as empty, not just zero and negative
    // ones.
    r.empty_ = !(hw > 0.0f && hh > 0.0f);
    r.radius_ = r.empty_ || !(radius > 0.0f) ? 0.0f : std::min({radius, hw, hh});
    if (!r.empty_ && !axisAligned) r.Polygonise();
    return r;
}

Region Region::Ellipse(const LocalFrame& frame, float hw, float hh, bool axisAligned) {
    Region r;
    r.form_ = Form::Ellipse;
    r.frame_ = frame;
    r.hw_ = hw;
    r.hh_ = hh;
    r.axisAligned_ = axisAligned;
    r.empty_ = !(hw > 0.0f && hh > 0.0f);
    if (!r.empty_ && !axisAligned) r.Polygonise();
    return r;
}

// Only this factory fills edges_, which the polygon distance reads from its first element on.
// Turned boxes and ellipses keep their form and half sizes for distances and use a polygon for row
// spans alone.
Region Region::Polygon(const LocalFrame& frame, std::vector<PointF> local) {
    Region r;
    r.form_ = Form::Polygon;
    r.frame_ = frame;
    r.axisAligned_ = false;
    r.local_ = std::move(local);
    float area = 0.0f;
    for (std::size_t i = 0; i < r.local_.size(); ++i) {
        const PointF a = r.local_[i], b = r.local_[(i + 1) % r.local_.size()];
        // The sum is twice the signed area; its sign gives the winding and a value near zero means
        // the points are collinear.
        area += a.X * b.Y - b.X * a.Y;
    }
    r.empty_ = r.local_.size() < 3 || !(std::fabs(area) > 1e-6f);
    if (r.empty_) return r;
    // The sign turns normals outward for either winding. For the square (0,0), (1,0), (1,1), (0,1)
    // the sum is 2, so the edge from (0,0) to (1,0) gets the normal (0,-1), away from the
    // interior.
    const float sign = area > 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < r.local_.size(); ++i) {
        const PointF a = r.local_[i], b = r.local_[(i + 1) % r.local_.size()];
        const float dx = b.X - a.X, dy = b.Y - a.Y, len = Length(dx, dy);
        // Repeated points have no direction to take a normal from, and dividing by their length
        // would give NaN.
        if (!(len > 1e-9f)) continue;
        const float nx = sign * dy / len, ny = -sign * dx / len;
        r.edges_.push_back({nx, ny, nx * a.X + ny * a.Y});
    }
    r.ToScreenPolygon();
    return r;
}

Region Region::Inset(float t) const {
    if (empty_) return *this;
    switch (form_) {
        case Form::Box:
            // The radius shrinks with the sides so the corner arcs keep their centres. If t uses
            // up a half size, the factory returns an empty region.
            return Box(frame_, hw_ - t, hh_ - t, std::max(radius_ - t, 0.0f), axisAligned_);
        case Form::Ellipse:
            return Ellipse(frame_, hw_ - t, hh_ - t, axisAligned_);
        case Form::Polygon: {
            // Polygons here are triangles: inset by scaling about the incentre.
            if (local_.size() != 3) return Empty();
            const PointF a = local_[0], b = local_[1], c = local_[2];
            // Each length belongs to the side opposite the vertex it is named after, which is the
            // weighting the incentre needs. For (0,0), (4,0), (0,3) the lengths are 5, 3 and 4,
            // the area 6, the inradius 1 and the incentre (1,1).
            const float la = Length(b.X - c.X, b.Y - c.Y), lb = Length(a.X - c.X, a.Y - c.Y),
                        lc = Length(a.X - b.X, a.Y - b.Y), perimeter = la + lb + lc;
            const float area = std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) * 0.5f;
            const float inradius = 2.0f * area / perimeter;
            if (!(inradius > t)) return Empty();
            const PointF centre{(la * a.X + lb * b.X + lc * c.X) / perimeter,
                                (la * a.Y + lb * b.Y + lc * c.Y) / perimeter};
            // Scaling about the incentre moves all three sides by the same distance. With inradius
            // 1 and t 0.25, k is 0.75 and (4,0) moves to (3.25,0.25).
            const float k = (inradius - t) / inradius;
            std::vector<PointF> inner;
            for (PointF p : local_)
                inner.push_back({centre.X + (p.X - centre.X) * k, centre.Y + (p.Y - centre.Y) * k});
            return Polygon(frame_, std::move(inner));
        }
    }
    return Empty();
}

int Region::Top() const {
    if (Analytic()) return ToInt(std::floor(frame_.Cy - hh_));
    // An inscribed polygon can fall short of the true curve, so its bounds are widened by error_;
    // the analytic bounds above are exact.
    return ToInt(std::floor(minY_ - error_));
}

int Region::Bottom() const {
    if (Analytic()) return ToInt(std::ceil(frame_.Cy + hh_));
    return ToInt(std::ceil(maxY_ + error_));
}

// Half the region's width at a vertical offset dy from its centre, or -1 beyond its height. With
// hw_ 20, hh_ 10, radius_ 5 and dy 9, the straight part ends at 5, e is 4 and the result is 20 - 5
// + 3 = 18.
float Region::HalfWidth(float dy) const {
    const float ady = std::fabs(dy);
    if (ady > hh_) return -1.0f;
    if (form_ == Form::Ellipse) {
        const float t = ady / hh_;
        return hw_ * std::sqrt(std::max(0.0f, 1.0f - t * t));
    }
    const float straight = hh_ - radius_;
    if (ady <= straight) return hw_;
    const float e = ady - straight;
    return hw_ - radius_ + std::sqrt(std::max(0.0f, radius_ * radius_ - e * e));
}

bool Region::Outer(int y, float& left, float& right) const {
    if (empty_) return false;
    const float y0 = static_cast<float>(y), y1 = y0 + 1.0f;
    if (Analytic()) {
        const float cy = frame_.Cy;
        // The shape is widest where the row comes closest to the centre line: a row spanning
        // offsets 1.5 to 2.5 is measured at 1.5, one spanning -0.5 to 0.5 at 0. The outer clamp
        // gives rows beyond the region the span at its extreme, so it is Top and Bottom that limit
        // the rows.
        const float nearest = std::clamp(std::clamp(0.0f, y0 - cy, y1 - cy), -hh_, hh_);
        const float half = HalfWidth(nearest);
        if (half < 0.0f) return false;
        left = frame_.Cx - half;
        right = frame_.Cx + half;
        return true;
    }
    float l0, r0, l1, r1;
    const bool has0 = SpanAt(y0, l0, r0), has1 = SpanAt(y1, l1, r1);
    left = 1e30f;
    right = -1e30f;
    if (has0) left = std::min(left, l0), right = std::max(right, r0);
    if (has1) left = std::min(left, l1), right = std::max(right, r1);
    // A convex outline is widest within a row either at the row's two borders or at a corner
    // between them, so corners are checked as well. error_ is not added here; Error() exposes it.
    for (PointF p : screen_)
        if (p.Y >= y0 && p.Y <= y1) left = std::min(left, p.X), right = std::max(right, p.X);
    return left <= right;
}

bool Region::Inner(int y, float& left, float& right) const {
    if (empty_) return false;
    const float y0 = static_cast<float>(y), y1 = y0 + 1.0f;
    if (Analytic()) {
        const float cy = frame_.Cy;
        if (y0 - cy < -hh_ || y1 - cy > hh_) return false;
        // By convexity, whatever is inside at both borders of the row is inside throughout it, so
        // the narrower border decides.
        const float half = std::min(HalfWidth(y0 - cy), HalfWidth(y1 - cy));
        if (!(half > 0.0f)) return false;
        left = frame_.Cx - half;
        right = frame_.Cx + half;
        return true;
    }
    float l0, r0, l1, r1;
    if (!SpanAt(y0, l0, r0) || !SpanAt(y1, l1, r1)) return false;
    left = std::max(l0, l1);
    right = std::min(r0, r1);
    return left < right;
}

bool Region::UniformSpan(int y, float& left, float& right, float& distance) const {
    if (!Analytic() || form_ != Form::Box) return false;
    const float ady = std::fabs(static_cast<float>(y) + 0.5f - frame_.Cy);
    // Up to this half width the top or bottom edge decides the box distance, not the sides or
    // corners. With hw_ 20, hh_ 10 and radius_ 4, ady 9.5 gives qy 3.5, half 16 and distance -0.5,
    // while ady 5 gives qy -1, half 15 and distance -5.
    const float qy = ady - hh_ + radius_;
    const float half = hw_ - radius_ + std::min(qy, 0.0f);
    if (half < 0.0f) return false;
    left = frame_.Cx - half;
    right = frame_.Cx + half;
    distance = ady - hh_;
    return true;
}

bool Region::SpanAt(float y, float& left, float& right) const {
    // Row y asks for borders y and y + 1, and the next row asks for y + 1 again, so two slots are
    // enough. They start as NaN, which equals no row. Const queries write them, so a region must
    // be queried from one thread at a time.
    for (int i = 0; i < 2; ++i)
        if (memoY_[i] == y) {
            left = memoLeft_[i];
            right = memoRight_[i];
            return memoHas_[i];
        }
    left = 1e30f;
    right = -1e30f;
    for (const ScreenEdge& e : screenEdges_) {
        // Both ends are inclusive, so a row passing exactly through a corner still meets the edges
        // that join there.
        if (y < e.Top || y > e.Bottom) continue;
        if (e.Flat) {
            left = std::min(left, e.Left);
            right = std::max(right, e.Right);
            continue;
        }
        const float x = e.X + (y - e.Top) * e.Slope;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    const bool has = left <= right;
    const int slot = memoNext_;
    memoNext_ ^= 1;
    memoY_[slot] = y;
    memoLeft_[slot] = left;
    memoRight_[slot] = right;
    memoHas_[slot] = has;
    return has;
}

void Region::Polygonise() {
    const float radius = form_ == Form::Ellipse ? std::max(hw_, hh_) : radius_;
    int segments = 8;
    if (radius > kCurveError) {
        // A chord spanning twice this angle strays kCurveError from its arc. For radius 100 the
        // step is about 0.0707, giving 45 segments, rounded up to 48. At very large radii the
        // cosine rounds to 1 and the step to 0, hence the fallback.
        const float step = std::acos(1.0f - kCurveError / radius);
        segments = step > 0.0f ? ToInt(std::ceil(std::min(std::numbers::pi_v<float> / step, 1024.0f))) : 256;
    }
    // A multiple of four lets the four corners share the segments equally.
    segments = std::clamp((segments + 3) / 4 * 4, 8, 256);
    local_.clear();
    if (form_ == Form::Ellipse) {
        for (int i = 0; i < segments; ++i) {
            const float a =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            local_.push_back({hw_ * std::cos(a), hh_ * std::sin(a)});
        }
    } else if (radius_ <= 0.0f) {
        local_ = {{-hw_, -hh_}, {hw_, -hh_}, {hw_, hh_}, {-hw_, hh_}};
    } else {
        const int perCorner = segments / 4;
        const PointF corners[4] = {{hw_ - radius_, hh_ - radius_},
                                   {-(hw_ - radius_), hh_ - radius_},
                                   {-(hw_ - radius_), -(hh_ - radius_)},
                                   {hw_ - radius_, -(hh_ - radius_)}};
        // Each corner includes both ends of its quarter arc; joining one corner's last point to
        // the next one's first forms the straight sides.
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= perCorner; ++i) {
                const float a =
                    (static_cast<float>(c) + static_cast<float>(i) / static_cast<float>(perCorner)) *
                    std::numbers::pi_v<float> * 0.5f;
                local_.push_back(
                    {corners[c].X + radius_ * std::cos(a), corners[c].Y + radius_ * std::sin(a)});
            }
    }
    error_ = radius_ > 0.0f || form_ == Form::Ellipse ? kCurveError : 0.0f;
    ToScreenPolygon();
}

void Region::ToScreenPolygon() {
    screen_.clear();
    screenEdges_.clear();
    minY_ = 1e30f;
    maxY_ = -1e30f;
    for (PointF p : local_) {
        const PointF s = frame_.ToScreen(p);
        screen_.push_back(s);
        minY_ = std::min(minY_, s.Y);
        maxY_ = std::max(maxY_, s.Y);
    }
    const std::size_t n = screen_.size();
    for (std::size_t i = 0; i < n; ++i) {
        PointF a = screen_[i], b = screen_[(i + 1) % n];
        ScreenEdge e{};
        // A level edge has no finite slope, so it stores its x range instead.
        if (a.Y == b.Y) {
            e.Flat = true;
            e.Top = e.Bottom = a.Y;
            e.Left = std::min(a.X, b.X);
            e.Right = std::max(a.X, b.X);
        } else {
            if (a.Y > b.Y) std::swap(a, b);
            e.Top = a.Y;
            e.Bottom = b.Y;
            e.X = a.X;
            e.Slope = (b.X - a.X) / (b.Y - a.Y);
        }
        screenEdges_.push_back(e);
    }
}

}  // namespace Engine::Render::Raster
