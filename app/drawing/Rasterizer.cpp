/*
 * Draws filled triangles and outlines in software, into the texture last given to SetTarget, which
 * has to be called before any drawing. DrawTriangle finds a first and a last pixel for each row,
 * evaluates two Slope planes at each pixel's centre, samples textures through Sampler, and blends
 * the result into the target. DrawPicture is two such triangles, while DrawOutline works from the
 * texels of another texture. The drawing methods share the target's pixels and one nearness value
 * per pixel. SetTarget sets aside the nearness of the target it leaves, and DrawOutline reads it
 * back through DepthOf.
 */
#include "app/drawing/Rasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace Host {

namespace {

/// Four floats that the compiler keeps in one register: a colour from 0 to 255, or (u, v, 1/w, nearness).
using Lanes = float __attribute__((ext_vector_type(4)));
using ByteLanes = uint8_t __attribute__((ext_vector_type(4)));

// Alpha from here up skips blending and, in DrawTriangle, records depth. It lies just below 255
// because an interpolated full alpha can come out a hair short.
constexpr float OPAQUE = 254;

Lanes ToLanes(Color color)
{
    return Lanes{color.r, color.g, color.b, color.a} * 255;
}

Lanes Unpack(Color32 pixel)
{
    return __builtin_convertvector(std::bit_cast<ByteLanes>(pixel), Lanes);
}

Color32 Pack(Lanes color)
{
    // The conversion cuts off the fraction, so adding a half rounds to the nearest: 127.6 becomes
    // 128.1, then 128. Clamping comes first because a float outside a byte's range has no defined
    // conversion.
    const Lanes inRange = __builtin_elementwise_min(__builtin_elementwise_max(color + 0.5f, Lanes(0)), Lanes(255));
    return std::bit_cast<Color32>(__builtin_convertvector(inRange, ByteLanes));
}

Lanes Over(Lanes below, Lanes above)
{
    // Colours are not premultiplied, so the upper one's share is its part of the joint alpha. Over
    // a clear pixel the share is 1 and the upper colour stays pure. The upper alpha must be above
    // 0, or two clear colours would divide 0 by 0; both callers skip such pixels first.
    const float alpha = above.w + below.w * (1 - above.w / 255);
    Lanes mixed = below + (above - below) * (above.w / alpha);
    mixed.w = alpha;
    return mixed;
}

/// The first pixel whose centre is not before the place.
int PixelFrom(double place, int min, int max)
{
    // Pixel i has its centre at i + 0.5, so 2.5 gives 2 and 2.6 gives 3. The limit is applied
    // before the cast, which keeps huge values within an int, and NaN fails the comparison and
    // gives min.
    return place - 0.5 > min ? static_cast<int>(std::ceil(std::min<double>(place - 0.5, max))) : min;
}

/// How finely a triangle's corners are placed, in parts of a pixel.
constexpr double SUBPIXELS = 256;

Vector2 OnSubpixelGrid(Vector2 position)
{
    const auto snapped = [](float at) { return static_cast<float>(std::round(at * SUBPIXELS) / SUBPIXELS); };
    return {snapped(position.x), snapped(position.y)};
}

/// A value that changes evenly across a triangle.
struct Slope {
    // The area is twice the signed area, the cross product of ab and ac, and must not be zero. Its
    // sign cancels out, so either winding works.
    Slope(const Corner& a, const Corner& b, const Corner& c, double area, Lanes (*valueAt)(const Corner&))
        : origin(a.position)
        , atOrigin(valueAt(a))
    {
        const Vector2 ab = b.position - a.position;
        const Vector2 ac = c.position - a.position;
        const Lanes toB = valueAt(b) - atOrigin;
        const Lanes toC = valueAt(c) - atOrigin;
        // Solves for the change per pixel from the two sides that meet in a. With a at (0, 0), b
        // at (4, 0), c at (0, 4) and values 0, 8, 0, the area is 16 and perX is 8 * 4 / 16 = 2.
        perX = toB * static_cast<float>(ac.y / area) - toC * static_cast<float>(ab.y / area);
        perY = toC * static_cast<float>(ab.x / area) - toB * static_cast<float>(ac.x / area);
    }

    Lanes At(int x, int y) const
    {
        return atOrigin + perX * (static_cast<float>(x) + 0.5f - origin.x)
               + perY * (static_cast<float>(y) + 0.5f - origin.y);
    }

    Vector2 origin;
    Lanes atOrigin;
    Lanes perX;
    Lanes perY;
};

class Sampler {
public:
    explicit Sampler(const Texture* texture)
    {
        if (!texture)
            return;
        // Only a pointer to the pixels is held, so the texture must keep its storage while the
        // sampler is in use.
        m_pixels = texture->Pixels().data();
        m_size = texture->Size();
        m_repeats = texture->wrap == TextureWrap::Repeat;
        m_isSmooth = texture->filter != TextureFilter::Point;
    }

    explicit operator bool() const { return m_pixels != nullptr; }

    /// From 0 to 1. Pixels are weighted by their alpha, so that clear ones do not darken an edge.
    Lanes At(float u, float v) const
    {
        // The half shifts from texel edges to texel centres. In a texture 4 wide, u = 0.375 gives
        // 2.0: right is 2 and across is 0, so texel 1, whose centre lies there, counts fully.
        const float x = Inside(u) * static_cast<float>(m_size.x) + 0.5f;
        const float y = Inside(v) * static_cast<float>(m_size.y) + 0.5f;
        const int right = static_cast<int>(x);
        const int top = static_cast<int>(y);
        const float across = Share(x - static_cast<float>(right));
        const float up = Share(y - static_cast<float>(top));
        const Lanes sum = (Weighted(right - 1, top - 1) * (1 - across) + Weighted(right, top - 1) * across) * (1 - up)
                          + (Weighted(right - 1, top) * (1 - across) + Weighted(right, top) * across) * up;
        // Dividing by the summed alpha undoes the weighting: halfway between opaque white and
        // clear black the colour is still white, at half alpha. Where all four texels are clear,
        // dividing by 1 avoids NaN.
        Lanes color = sum / (sum.w > 0 ? sum.w : 1);
        color.w = sum.w;
        return color / 255;
    }

private:
    float Inside(float at) const
    {
        // Repeating keeps the fraction, so -0.25 becomes 0.75. NaN fails the comparison below and
        // becomes 0, which keeps the texel index in range.
        at = m_repeats ? at - std::floor(at) : at;
        return at > 0 ? std::min(at, 1.f) : 0;
    }

    // Without smoothing the nearer texel takes the whole weight, so the same four-texel sum serves
    // both filters.
    float Share(float share) const { return m_isSmooth ? share : static_cast<float>(share >= 0.5f); }

    // The index runs from -1 to length, one step outside at either end. Adding the length first
    // keeps the remainder from being negative: -1 wraps to length - 1.
    int Index(int at, int length) const { return m_repeats ? (at + length) % length : std::clamp(at, 0, length - 1); }

    Lanes Weighted(int x, int y) const
    {
        const Lanes pixel = Unpack(m_pixels[Index(y, m_size.y) * m_size.x + Index(x, m_size.x)]);
        return pixel * Lanes{pixel.w, pixel.w, pixel.w, 1};
    }

    const Color32* m_pixels = nullptr;
    Vector2Int m_size;
    bool m_repeats = false;
    bool m_isSmooth = true;
};

Lanes Fogged(Lanes color, float distance, const Fill& fill)
{
    // The surface keeps exp(-thickness²) of its colour: density 0.01 at distance 100 gives
    // thickness 1 and keeps about 37 percent. Alpha stays as it was.
    const float thickness = fill.fogDensity * distance;
    const Lanes fog = ToLanes(fill.fogColor);
    color.xyz = (fog + (color - fog) * std::exp(-thickness * thickness)).xyz;
    return color;
}

/// Whether the colours differ by no more than the tolerance in any of red, green and blue.
bool IsNear(const Lanes& color, const Lanes& key, float tolerance)
{
    return std::fabs(color.x - key.x) <= tolerance && std::fabs(color.y - key.y) <= tolerance
           && std::fabs(color.z - key.z) <= tolerance;
}

double EdgeAt(Vector2 low, Vector2 high, double y)
{
    // Callers pass the lower end first, so two triangles that share a side compute the very same
    // crossing. A level side would divide by zero, but DrawTriangle's choice of rows and sides
    // does not ask for one.
    return low.x + (y - low.y) * (static_cast<double>(high.x) - low.x) / (static_cast<double>(high.y) - low.y);
}

/// How many of the texture's pixels wide an outline is.
constexpr int OUTLINE_TEXELS = 2;
/// The share by which a surface must stand nearer than the outlined one to hide the line: the ground and what lies
/// flat on it do not, a building does.
constexpr float OUTLINE_DEPTH_SHARE = 0.005f;
/// A line behind such a surface still shows through it, faintly, so that a region stays outlined among buildings.
constexpr float OUTLINE_HIDDEN_OPACITY = 1.f / 3;

} // namespace

void Rasterizer::SetTarget(Texture& target)
{
    if (m_target != &target) {
        // Swapping hands the buffer over without copying. The entry of the current target holds
        // only a leftover, since its live depths are in m_nearness.
        if (m_target)
            m_depths[m_target].swap(m_nearness);
        m_target = &target;
        m_nearness.swap(m_depths[&target]);
    }
    // Taken anew on each call, also for the same target, because a resize may have moved the
    // pixels.
    m_pixels = target.WritablePixels();
    m_size = target.Size();
    ClearDepth();
}

void Rasterizer::Clear(Rect area, Color color)
{
    const int left = PixelFrom(area.x, 0, m_size.x);
    // Starting the search at left keeps the width from going negative when the area is empty or
    // lies outside the target.
    const int width = PixelFrom(area.XMax(), left, m_size.x) - left;
    for (int y = PixelFrom(area.y, 0, m_size.y); y < PixelFrom(area.YMax(), 0, m_size.y); ++y)
        std::ranges::fill(m_pixels.subspan(y * m_size.x + left, width), Pack(ToLanes(color)));
}

void Rasterizer::ClearDepth()
{
    // Zero stands for nothing drawn yet: nearness is positive, so any surface passes the test
    // against it.
    m_nearness.assign(m_pixels.size(), 0);
}

void Rasterizer::DrawTriangle(const Corner& a, const Corner& b, const Corner& c, const Fill& fill)
{
    const Vector2 ab = b.position - a.position;
    const Vector2 ac = c.position - a.position;
    const double area = static_cast<double>(ab.x) * ac.y - static_cast<double>(ab.y) * ac.x;
    // Rejects zero, infinite, NaN and vanishingly small areas before Slope divides by them.
    if (!std::isnormal(area))
        return;

    // On the grid, a side that two surfaces reached through sums of their own, a hair apart, is one edge again.
    std::array points{OnSubpixelGrid(a.position), OnSubpixelGrid(b.position), OnSubpixelGrid(c.position)};
    // Sorted by height, the side from low to high spans every row, and the other side changes over
    // at the middle corner.
    std::ranges::sort(points, {}, &Vector2::y);
    const auto [low, middle, high] = points;
    const int minX = PixelFrom(fill.clip.x, 0, m_size.x);
    const int maxX = PixelFrom(fill.clip.XMax(), minX, m_size.x);
    const int minY = PixelFrom(std::max(low.y, fill.clip.y), 0, m_size.y);
    const int maxY = PixelFrom(std::min(high.y, fill.clip.YMax()), minY, m_size.y);

    const Slope tint(a, b, c, area, [](const Corner& at) { return ToLanes(at.color) * at.inverseW; });
    // Texture coordinates are not linear on the screen, but u/w, v/w and 1/w are. Between u = 0 at
    // distance 1 and u = 1 at distance 2, the midpoint has 0.25 / 0.75, so u is a third.
    const Slope place(a, b, c, area, [](const Corner& at) {
        return Lanes{at.uv.x * at.inverseW, at.uv.y * at.inverseW, at.inverseW, at.nearness};
    });
    const Sampler sampler(fill.texture);
    const Sampler keyed(fill.keyed);
    const Sampler states(fill.states);
    std::array<Lanes, 4> stateColors;
    for (size_t i = 0; i < stateColors.size(); ++i)
        stateColors[i] = ToLanes(fill.stateColors[i]) / 255;
    const Lanes key = ToLanes(fill.key) / 255;
    const Fill how = fill;
    for (int y = minY; y < maxY; ++y) {
        const double center = y + 0.5;
        const double longEdge = EdgeAt(low, high, center);
        const double shortEdge = center < middle.y ? EdgeAt(low, middle, center) : EdgeAt(middle, high, center);
        const int end = PixelFrom(std::max(longEdge, shortEdge), minX, maxX);
        Color32* const pixels = &m_pixels[y * m_size.x];
        float* const nearness = &m_nearness[y * m_size.x];
        // The start is included and the end is not, so a pixel centre on a shared side goes to
        // just one of the two triangles.
        for (int x = PixelFrom(std::min(longEdge, shortEdge), minX, maxX); x < end; ++x) {
            const Lanes here = place.At(x, y);
            // Equal nearness passes, so of two surfaces at the same depth the later one wins. With
            // a tolerance of 0.01 over a stored 0.5, anything from 0.495 passes.
            if (how.testsDepth && here.w < nearness[x] * (1 - how.depthTolerance))
                continue;
            const float distance = 1 / here.z;
            Lanes color = tint.At(x, y) * distance;
            if (sampler) {
                Lanes picture = sampler.At(here.x * distance, here.y * distance);
                if (keyed && IsNear(picture, key, how.keyTolerance))
                    picture = keyed.At((static_cast<float>(x) + 0.5f) / static_cast<float>(m_size.x),
                                       (static_cast<float>(y) + 0.5f) / static_cast<float>(m_size.y));
                color *= picture;
            }
            if (how.isStateColored) {
                Lanes tint = stateColors[0];
                if (states) {
                    const Lanes mask = states.At((static_cast<float>(x) + 0.5f) / static_cast<float>(m_size.x),
                                                 (static_cast<float>(y) + 0.5f) / static_cast<float>(m_size.y));
                    // The blends run one after another, so a later one covers the earlier: full
                    // red gives the fourth colour whatever blue and green say. Without a state
                    // texture the first colour stands alone.
                    tint += (stateColors[1] - tint) * mask.z;
                    tint += (stateColors[2] - tint) * mask.y;
                    tint += (stateColors[3] - tint) * mask.x;
                }
                color *= tint;
            }
            // Written as a negation so that NaN is skipped too.
            if (!(color.w >= 0.5f))
                continue;
            if (how.fogDensity > 0)
                color = Fogged(color, distance, how);
            pixels[x] = Pack(color.w >= OPAQUE ? color : Over(Unpack(pixels[x]), color));
            if (how.testsDepth && color.w >= OPAQUE)
                nearness[x] = here.w;
        }
    }
}

void Rasterizer::DrawPicture(const Fill& fill)
{
    const auto corner = [&](Vector2 uv) {
        return Corner{fill.clip.Min() + Scale(uv, fill.clip.Size()), uv, Color::White()};
    };
    // Both halves share the diagonal, so a translucent picture is not blended twice along it. The
    // corners keep nearness 0: with depth testing and a tolerance below 1, the picture shows only
    // where no depth is recorded.
    DrawTriangle(corner({0, 0}), corner({0, 1}), corner({1, 1}), fill);
    DrawTriangle(corner({0, 0}), corner({1, 1}), corner({1, 0}), fill);
}

void Rasterizer::DrawOutline(const OutlineFill& fill)
{
    const Vector2Int size = fill.outlined ? fill.outlined->Size() : Vector2Int{};
    if (size.x <= 0 || size.y <= 0 || !(fill.color.a > 0))
        return;
    const std::span<const Color32> texels = fill.outlined->Pixels();
    const float least = fill.threshold * 255;
    // Clamping repeats the outermost texels, so an area that runs off the texture gets no line
    // along the texture's own border.
    const auto isInside = [&](int x, int y) {
        return static_cast<float>(texels[std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1)].r)
               >= least;
    };
    const std::vector<float>* outlinedDepth = fill.testsDepth ? DepthOf(*fill.outlined) : nullptr;
    // Depths are looked up by texel index, so they serve only while their count matches the
    // texture's. Otherwise the line is drawn at full strength.
    if (outlinedDepth && outlinedDepth->size() != texels.size())
        outlinedDepth = nullptr;
    const Sampler border(fill.border);
    const float borderWidth = fill.border ? static_cast<float>(std::max(fill.border->Size().x, 1)) : 1;
    const Lanes color = ToLanes(fill.color);
    const Rect area = fill.area;
    const int left = PixelFrom(area.x, 0, m_size.x);
    const int right = PixelFrom(area.XMax(), left, m_size.x);
    for (int y = PixelFrom(area.y, 0, m_size.y); y < PixelFrom(area.YMax(), 0, m_size.y); ++y) {
        const int v = static_cast<int>((static_cast<float>(y) + 0.5f - area.y) / area.height * size.y);
        for (int x = left; x < right; ++x) {
            const int u = static_cast<int>((static_cast<float>(x) + 0.5f - area.x) / area.width * size.x);
            if (!isInside(u, v))
                continue;
            int edge = 0;
            // Looks outward in four directions, one texel further each turn, so edge becomes 1 or
            // 2, the distance to the nearest texel outside. Zero means the pixel lies too deep
            // inside for the line.
            for (int d = 1; d <= OUTLINE_TEXELS && edge == 0; ++d) {
                if (!isInside(u - d, v) || !isInside(u + d, v) || !isInside(u, v - d) || !isInside(u, v + d))
                    edge = d;
            }
            if (edge == 0)
                continue;
            const size_t at = static_cast<size_t>(y) * m_size.x + x;
            Lanes paint = color;
            // The sum x + y + 1 adds up both pixel centres. Across the line, edge 1 samples at
            // 0.25 and edge 2 at 0.75, the middles of its two halves.
            if (border)
                paint *= border.At((static_cast<float>(x + y) + 1) / borderWidth + fill.borderShift,
                                   (static_cast<float>(edge) - 0.5f) / OUTLINE_TEXELS);
            if (outlinedDepth) {
                const float ground =
                    (*outlinedDepth)[std::clamp(v, 0, size.y - 1) * size.x + std::clamp(u, 0, size.x - 1)];
                // A ground of 0 means that no depth was recorded there, so nothing can hide the
                // line. With a ground of 0.2, surfaces nearer than 0.201 make it faint.
                if (ground > 0 && m_nearness[at] > ground * (1 + OUTLINE_DEPTH_SHARE))
                    paint.w *= OUTLINE_HIDDEN_OPACITY;
            }
            if (!(paint.w > 0))
                continue;
            Color32& pixel = m_pixels[at];
            pixel = Pack(paint.w >= OPAQUE ? paint : Over(Unpack(pixel), paint));
        }
    }
}

void Rasterizer::KeepDepthsOf(const std::set<const Texture*>& targets)
{
    // Entries are keyed by address, so one that outlived its texture could pass for the depths of
    // a new texture at the same place. Addresses are only compared, so the set may name textures
    // that are gone.
    std::erase_if(m_depths,
                  [&](const auto& entry) { return entry.first != m_target && !targets.contains(entry.first); });
}

const std::vector<float>* Rasterizer::DepthOf(const Texture& target) const
{
    // Has to come before the lookup, as the map holds no usable depths for the current target. The
    // result is good until the next SetTarget or KeepDepthsOf.
    if (&target == m_target)
        return &m_nearness;
    const auto found = m_depths.find(&target);
    return found == m_depths.end() ? nullptr : &found->second;
}

} // namespace Host
