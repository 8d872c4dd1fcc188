#include "content/art/Solids.h"

#include <numeric>

#include "framework/util/Lists.h"

namespace stickworks {
namespace {

/// A bend of more than this is an edge.
constexpr float CREASE_DEGREES = 50;

Vector2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

/// To the right of the way from one point to the next, and as long as that way.
Vector2 RightOf(const Vector2& from, const Vector2& to) {
    return {to.y - from.y, from.x - to.x};
}

struct RimPoint {
    Vector2 position;
    Vector2 normal;
    /// Moving by this moves both neighbouring edges out by 1.
    Vector2 mitre;
};

/// A line's points with normals to its right. An edge gives two points; at a gentle bend the longer side has the
/// greater say, which keeps a large face flat beside its bevel. A closed line ends with its first point again.
std::vector<RimPoint> Rim(Outline line, bool closed) {
    line.erase(std::unique(line.begin(), line.end(), [](auto a, auto b) { return glm::distance(a, b) < 1e-5f; }),
               line.end());
    if (closed && glm::distance(line.front(), line.back()) < 1e-5f) line.pop_back();

    std::vector<RimPoint> rim;
    const int count = CountOf(line);
    for (int i = 0; i < count; ++i) {
        Vector2 before = RightOf(line[(i + count - 1) % count], line[i]);
        Vector2 after = RightOf(line[i], line[(i + 1) % count]);
        if (!closed && i == 0) before = after;
        if (!closed && i == count - 1) after = before;

        const Vector2 in = glm::normalize(before);
        const Vector2 out = glm::normalize(after);
        const Vector2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.2f);
        if (glm::dot(in, out) > OnCircle(CREASE_DEGREES).x) {
            rim.push_back({line[i], glm::normalize(before + after), mitre});
        } else {
            rim.insert(rim.end(), {{line[i], in, mitre}, {line[i], out, mitre}});
        }
    }
    if (closed) rim.push_back(rim.front());
    return rim;
}

Outline CounterClockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Fills a counter-clockwise outline by cutting off one ear after another. The face looks along +z.
Shape Fill(const Outline& outline) {
    Shape face;
    for (const Vector2& point : outline) face.vertices.push_back({{point, 0}, FORWARD, point});
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    for (std::size_t i = 0, tried = 0; left.size() > 2 && tried < left.size(); i %= left.size()) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const auto isLeftOf = [&](int edge, const Vector2& point) {
            return Cross(outline[ear[(edge + 1) % 3]] - outline[ear[edge]], point - outline[ear[edge]]) > -1e-9f;
        };
        const auto isInside = [&](std::uint32_t other) {
            const Vector2& point = outline[other];
            return !Contains(ear, other) && isLeftOf(0, point) && isLeftOf(1, point) && isLeftOf(2, point);
        };
        if (isLeftOf(0, outline[ear[2]]) && std::ranges::none_of(left, isInside)) {
            face.AddTriangle(ear[0], ear[1], ear[2]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            tried = 0;
        } else {
            ++i;
            ++tried;
        }
    }
    return face;
}

}  // namespace

Shape Box(const Vector3& size) {
    const Shape face = Plane({1, 1}).At(0, 0.5f, 0);
    return (face.Around(4, FORWARD) + face.Turned(90, 0, 0).Mirrored(FORWARD)).Scaled(size);
}

Shape RoundedBox(const Vector3& size, float radius, int steps) {
    // A sphere whose eight octants are pulled apart.
    const Vector3 core = glm::max(size * 0.5f - radius, 0.f);
    const int quarter = steps + 1;
    Shape box;
    box.AddSheet(2 * quarter, 4 * quarter + 1, [&](int row, int column) {
        const int corner = column / quarter % 4;
        const Vector2 pitch = OnCircle(90.f * (row / quarter - 1) + 90.f * (row % quarter) / steps);
        const Vector2 yaw = OnCircle(90.f * corner + 90.f * (column % quarter) / steps);
        const Vector3 normal{yaw.x * pitch.x, pitch.y, yaw.y * pitch.x};
        const Vector3 side{corner == 0 || corner == 3 ? 1 : -1, row < quarter ? -1 : 1, corner < 2 ? 1 : -1};
        return Vertex{core * side + normal * radius, normal};
    });
    return box + Plane({core.x * 2, core.z * 2}).At(0, core.y + radius, 0).Mirrored(UP);
}

Shape Sphere(float radius, int sides) {
    return Lathe(Arc({}, 1, -90, 90, std::max(sides * 2 / 3, 4)), sides).With([radius](Vertex& vertex) {
        vertex.normal = vertex.position;
        vertex.position *= radius;
    });
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    Shape torus;
    torus.AddSheet(tubeSides + 1, sides + 1, [&](int row, int column) {
        const Vector2 tube = OnCircle(360.f * row / tubeSides);
        const Vector2 round = OnCircle(360.f * column / sides);
        const Vector3 outward{round.x, 0, round.y};
        const Vector3 normal = outward * tube.x + UP * tube.y;
        return Vertex{outward * radius + normal * thickness, normal};
    });
    return torus;
}

Shape Plane(const Vector2& size, int cells) {
    Shape plane;
    plane.AddSheet(cells + 1, cells + 1, [&](int row, int column) {
        const Vector2 uv = Vector2(column, row) / static_cast<float>(cells);
        return Vertex{{(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, UP, uv};
    });
    return plane;
}

Shape Disc(float radius, int sides) {
    return Lathe({{radius, 0}, {0, 0}}, sides);
}

Shape Decal(const Outline& outline) {
    return Fill(CounterClockwise(outline)).Turned(-90, 0, 0).Scaled({1, 1, -1});
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
    const float inner = radius - bevel;
    return Lathe({{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}}, sides);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, sides);
}

Shape Dome(float radius, int sides) {
    return Lathe(Arc({}, radius, 0, 90, std::max(sides / 3, 2)), sides);
}

Shape Slab(const Vector3& size, float cornerRadius, float bevel) {
    return Extrude(RoundedRectangle({size.x, size.z}, cornerRadius), size.y, bevel)
        .Turned(90, 0, 0)
        .At(0, size.y / 2, 0);
}

Shape Lathe(const Outline& profile, int sides) {
    const std::vector<RimPoint> rim = Rim(profile, false);
    Shape lathe;
    lathe.AddSheet(CountOf(rim), sides + 1, [&](int row, int column) {
        const Vector2 uv{static_cast<float>(column) / sides, static_cast<float>(row) / (CountOf(rim) - 1)};
        const Vector2 round = OnCircle(360 * uv.x);
        const auto spin = [&](const Vector2& flat) { return Vector3(flat.x * round.x, flat.y, flat.x * round.y); };
        return Vertex{spin(rim[row].position), spin(rim[row].normal), uv};
    });
    return lathe;
}

Shape Rod(const Vector3& from, const Vector3& to, float radius, int sides) {
    return Sweep({from, to}, radius, sides);
}

Shape Sweep(const std::vector<Vector3>& path, float radius, int sides) {
    struct Ring {
        Vector3 center;
        Quaternion frame;
        /// 0 on the tube, and toward -90 and 90 on its two ends.
        float tilt;
    };
    const std::vector<float> endTilts = sides > 6 ? std::vector{30.f, 60.f, 90.f} : std::vector{45.f, 90.f};

    std::vector<Ring> rings;
    Quaternion frame = LookRotation(path[1] - path[0]);
    for (auto tilt = endTilts.rbegin(); tilt != endTilts.rend(); ++tilt) rings.push_back({path.front(), frame, -*tilt});
    for (int i = 0; i < CountOf(path); ++i) {
        // Each frame starts from the one before, so that the tube never twists.
        const auto leg = [&](int end) {
            const int last = std::clamp(end, 1, CountOf(path) - 1);
            return LookRotation(path[last] - path[last - 1]) * FORWARD;
        };
        frame = LookRotation(leg(i) + leg(i + 1), frame * UP);
        rings.push_back({path[i], frame, 0});
    }
    for (const float tilt : endTilts) rings.push_back({path.back(), frame, tilt});

    Shape tube;
    tube.AddSheet(CountOf(rings), sides + 1, [&](int row, int column) {
        const Vector2 tilt = OnCircle(rings[row].tilt);
        const Vector3 normal = rings[row].frame * Vector3(OnCircle(360.f * column / sides) * tilt.x, tilt.y);
        return Vertex{rings[row].center + normal * radius, normal};
    });
    return tube;
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
    const std::vector<RimPoint> rim = Rim(CounterClockwise(outline), true);
    const float half = depth / 2;

    Shape wall;
    wall.AddSheet(4, CountOf(rim), [&](int row, int column) {
        const RimPoint& point = rim[column];
        const float side = row < 2 ? -1 : 1;
        if (row == 1 || row == 2) return Vertex{{point.position, side * (half - bevel)}, {point.normal, 0}};
        return Vertex{{point.position - point.mitre * bevel, side * half}, FORWARD * side};
    });

    Outline inset;
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        if (i == 0 || rim[i].position != rim[i - 1].position) inset.push_back(rim[i].position - rim[i].mitre * bevel);
    }
    return wall + Fill(inset).At(0, 0, half).Mirrored(FORWARD);
}

Outline RoundedRectangle(const Vector2& size, float cornerRadius, int steps) {
    Outline outline;
    for (const float start : {0.f, 90.f, 180.f, 270.f}) {
        const Vector2 center = glm::sign(OnCircle(start + 45)) * (size * 0.5f - cornerRadius);
        std::ranges::copy(Arc(center, cornerRadius, start, start + 90, steps), std::back_inserter(outline));
    }
    return outline;
}

Outline Star(int points, float outerRadius, float innerRadius) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        outline.push_back(OnCircle(90 + 180.f * i / points) * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

Outline Gear(int teeth, float outerRadius, float innerRadius) {
    Outline outline;
    for (int i = 0; i < 4 * teeth; ++i)
        outline.push_back(OnCircle(90.f * i / teeth) * (i % 4 < 2 ? outerRadius : innerRadius));
    return outline;
}

Outline Arc(const Vector2& center, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline arc;
    for (int i = 0; i <= steps; ++i) {
        arc.push_back(center + OnCircle(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps)) * radius);
    }
    return arc;
}

std::vector<Vector3> Rounded(const std::vector<Vector3>& path, float radius, int steps) {
    std::vector<Vector3> rounded{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const auto toward = [&](const Vector3& neighbour) {
            return MoveTowards(path[i], neighbour, std::min(radius, glm::distance(path[i], neighbour) * 0.49f));
        };
        for (int step = 0; step <= steps; ++step) {
            const float share = static_cast<float>(step) / steps;
            rounded.push_back(QuadraticBezier(toward(path[i - 1]), path[i], toward(path[i + 1]), share));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

}  // namespace stickworks
