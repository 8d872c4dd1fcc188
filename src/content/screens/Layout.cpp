/*
 * Turns short placing calls into the anchors, size and position of a widget. Those calls end in
 * Anchored, which writes the three values; Row and Column are cases of Grid, which places the
 * children and not the node itself. The arithmetic takes the pivot to be in the middle, so it
 * shifts a node by half its size to bring an edge into place. Children must exist and have their
 * sizes before they are arranged, since nothing here follows later changes.
 */
#include "content/screens/Layout.h"

#include <numeric>

#include "engine/core/FatalError.h"
#include "engine/widgets/Text.h"

namespace stickworks::screens {
namespace {

/// From the start of the first of some tracks to the start of one of them.
float TrackStart(const std::vector<float>& tracks, std::size_t index, float gap) {
    // The full length has one gap too many: tracks of 100 and 50 with a gap of 10 give 170 at
    // index 2, from which Grid takes a gap to get 160.
    return std::accumulate(tracks.begin(), tracks.begin() + index, gap * index);
}

}  // namespace

Node Node::operator[](std::string_view path) const {
    const Transform* found = Object().transform.Find(path);
    if (!found) ThrowLacking(path);
    return found->Object();
}

Node Node::At(const Vector2& point, const Vector2& offset, const Vector2& size) const {
    return Anchored({point, point}, offset + (Align::CENTER - point) * size, size);
}

Node Node::Fill(const Margins& margins) const {
    const Vector2 low(margins.left, margins.bottom);
    const Vector2 high(margins.right, margins.top);
    // A size is relative to the span of the anchors, hence negative: a left margin of 110 alone
    // gives a width of -110 and moves the middle 55 to the right.
    return Anchored({Align::BOTTOM_LEFT, Align::TOP_RIGHT}, (low - high) / 2.f, -low - high);
}

Node Node::Across(const Vector2& point, float offset, float height, float sideMargin) const {
    return Anchored({{0, point.y}, {1, point.y}}, {0, offset + (0.5f - point.y) * height}, {-2 * sideMargin, height});
}

Node Node::Down(const Vector2& point, float offset, float width, float endMargin) const {
    return Anchored({{point.x, 0}, {point.x, 1}}, {offset + (0.5f - point.x) * width, 0}, {width, -2 * endMargin});
}

Node Node::Row(float gap, const Vector2& point) const {
    // At least one column, since Grid divides by the number even when there are no children.
    return Grid(std::max<int>(std::ssize(Children()), 1), {gap, 0}, point);
}

Node Node::Column(float gap, const Vector2& point) const {
    return Grid(1, {0, gap}, point);
}

Node Node::Grid(int columns, const Vector2& gap, const Vector2& point) const {
    const std::vector<Node> cells = Children();
    std::vector<float> widths(columns);
    // Rounded up, so that a last row that isn't full counts: 7 cells in 3 columns make 3 rows.
    std::vector<float> heights((cells.size() + columns - 1) / columns);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vector2 size = cells[i].widget->LocalRect().Size();
        widths[i % columns] = std::max(widths[i % columns], size.x);
        heights[i / columns] = std::max(heights[i / columns], size.y);
    }

    const Vector2 block =
        Vector2(TrackStart(widths, widths.size(), gap.x), TrackStart(heights, heights.size(), gap.y)) - gap;
    const Vector2 topLeft = (Align::TOP_LEFT - point) * block;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t column = i % columns;
        const std::size_t row = i / columns;
        const Vector2 middle(TrackStart(widths, column, gap.x) + widths[column] / 2,
                             -TrackStart(heights, row, gap.y) - heights[row] / 2);
        // With both anchors on one point the size is absolute, so a child that stretched before
        // keeps the size it had.
        cells[i].Anchored({point, point}, topLeft + middle, cells[i].widget->LocalRect().Size());
    }
    return *this;
}

Node Node::FitHeight(float margin) const {
    float lowest = widget->LocalRect().max.y;
    for (const Node& child : Children()) {
        lowest = std::min(lowest, child.Object().transform.LocalPosition().y + child.widget->LocalRect().min.y);
    }
    // Added to Size(), which is relative to the anchors. From a height of 0, a lowest edge at -300
    // and a margin of 20 add 320. Without children the height becomes the margin. The top stays in
    // place when the pivot is there, as in a ScrollList.
    widget->SetSize(widget->Size() + Vector2(0, widget->LocalRect().min.y - lowest + margin));
    return *this;
}

Node Node::Turned(float degrees) const {
    Object().transform.SetLocalRotation(Euler(0, 0, degrees));
    return *this;
}

Node Node::Hidden() const {
    Object().SetActive(false);
    return *this;
}

Node Node::Tinted(const Color& color) const {
    Get<Graphic>().color = color;
    return *this;
}

Node Node::Blocking() const {
    Get<Graphic>().takesTouches = true;
    return *this;
}

Node Node::Aligned(const Vector2& point) const {
    Get<Text>().format.alignment = point;
    return *this;
}

Node Node::Wrapped() const {
    Get<Text>().format.wraps = true;
    return *this;
}

Node Node::Anchored(const Rect& anchors, const Vector2& position, const Vector2& size) const {
    widget->SetAnchors(anchors.min, anchors.max);
    widget->SetSize(size);
    widget->SetAnchoredPosition(position);
    return *this;
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    for (const Transform* child : Object().transform.Children()) children.emplace_back(child->Object());
    return children;
}

void Node::ThrowLacking(std::string_view what) const {
    throw FatalError("The widget \"{}\" has no {}.", Object().name, what);
}

}  // namespace stickworks::screens
