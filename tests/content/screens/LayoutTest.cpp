/*
 * Lays out widgets with the theme's helpers and checks where they end up and which of them is hit
 * at a point on the screen.
 */
#include "content/screens/Theme.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/ScrollView.h"
#include "support/WidgetTest.h"

namespace stickworks::screens {
namespace {

using LayoutTest = WidgetTest;

Vector3 PositionOf(Node node) {
    return node.Get<Transform>().Position();
}

TEST_F(LayoutTest, AGridFillsAScrollListFromItsTop) {
    const Node list = ScrollList(root, "list").At(Align::BOTTOM_LEFT, {100, 100}, {400, 300});
    const Node content = list["content"];
    for (int i = 0; i < 5; ++i) content.Child(std::to_string(i)).Sized({100, 200});
    content.Grid(2, {20, 10}).FitHeight(30);

    // Two cells of 100 with a gap of 20 are centred in 400, so the second has its middle at 100 +
    // 90 + 170 = 360. The list's top is at 400, and half a cell lower is 300.
    EXPECT_THAT(PositionOf(content["1"]), IsAt({360, 300, 0}));
    list.Get<ScrollView>().SetNormalizedPosition(0);
    // Scrolled to the end, the last row stands 30 above the list's foot, so its middle is at 100 +
    // 30 + 100 = 230.
    EXPECT_THAT(PositionOf(content["4"]), IsAt({240, 230, 0}));
    EXPECT_THROW(content["5"], FatalError);
    EXPECT_THROW(content.Get<Button>(), FatalError);
}

TEST_F(LayoutTest, AWindowBlocksTheScreenAndPopsInEachTimeItIsShown) {
    const Node below = ChunkyButton(root, "below", Color(1)).At(Align::BOTTOM, {}, {200, 100});
    const Window window = ModalWindow(root, "window", "Title", Color(1), {800, 800});
    // The second round shows that hiding frees the button again and that the pop starts over.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(GraphicAt({540, 50}), &below.Get<Graphic>());
        window.root.Object().SetActive(true);
        Step();
        EXPECT_EQ(GraphicAt({540, 50}), &window.root.Get<Graphic>());
        EXPECT_LT(window.card.Get<Transform>().LocalScale().x, 0.9f);
        Step(30);
        EXPECT_THAT(window.card.Get<Transform>().LocalScale(), IsAt(ONE));
        window.root.Hidden();
    }
}

}  // namespace
}  // namespace stickworks::screens
