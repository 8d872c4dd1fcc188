/*
 * Checks that a SystemList returns the very object it added, and that asking for a type not added
 * throws a FatalError whose message contains the type's name.
 */
#include "boot/SystemList.h"
#include "engine/core/FatalError.h"

namespace stickworks {
namespace {

struct PresentSystem : AGameSystem {};
struct AbsentSystem : AGameSystem {};

TEST(SystemList, AMissingSystemStopsTheStartWithItsName) {
    SystemList list;
    PresentSystem& present = list.Add<PresentSystem>();
    EXPECT_EQ(&list.Get<PresentSystem>(), &present);
    EXPECT_THAT([&] { list.Get<AbsentSystem>(); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("AbsentSystem")));
}

}  // namespace
}  // namespace stickworks
