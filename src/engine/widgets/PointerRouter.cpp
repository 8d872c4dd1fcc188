/*
 * Follows a finger from touch to lift and turns it into enter, exit, down, up, click and drag
 * calls. Route first moves or ends the pointers it knows, then starts new ones, then passes on the
 * wheel. Press and drag have separate targets, found upward from the touched graphic, and the
 * press is given up once a drag begins. Targets are weak, because listeners may destroy objects
 * between steps.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/PointerListener.h"

namespace stickworks {
namespace {

/// In canvas units: a finger that wobbles less than this still clicks.
constexpr float DRAG_THRESHOLD = 24;

/// Put on an object that a pointer holds on to, so that the pointer notices its end.
struct Lifeline : Attachment {
    std::shared_ptr<int> life = std::make_shared<int>();
};

std::weak_ptr<SceneObject> Watch(SceneObject* object) {
    // Shares the count of life but points to the object, so the target empties when the Lifeline
    // goes, without keeping anything alive.
    return object ? std::shared_ptr<SceneObject>(object->GetOrAdd<Lifeline>().life, object) : nullptr;
}

SceneObject* Find(const std::weak_ptr<SceneObject>& target) {
    // The lock is dropped at once, so the pointer is not kept valid across calls to listeners.
    return target.lock().get();
}

bool Answers(const SceneObject* object) {
    return object && object->IsActive() && !object->GetScene().paused;
}

/// The nearest object with such a listener, from a graphic upward.
template <class Listener>
SceneObject* Listening(const Graphic* graphic) {
    for (Transform* at = graphic ? &graphic->GetTransform() : nullptr; at; at = at->Parent()) {
        if (at->Object().Get<Listener>()) return &at->Object();
    }
    return nullptr;
}

template <class Listener, class... Parameters>
void Tell(const SceneObject* object, void (Listener::*call)(Parameters...), const auto&... arguments) {
    if (object) object->ForEach<Listener>([&](Listener& listener) { (listener.*call)(arguments...); });
}

}  // namespace

void PointerRouter::Route(const InputFrame& input) {
    // Goes before the new touches: if a finger id begins again, Follow ends its old pointer and
    // Begin then makes a fresh one.
    for (auto pointer = pointers.begin(); pointer != pointers.end();) {
        pointer = Follow(*pointer, input) ? pointer + 1 : pointers.erase(pointer);
    }
    for (const Touch& touch : input.touches) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
    }
    if (input.wheel != 0)
        Tell(Listening<IDragListener>(GraphicAt(input.wheelPosition)), &IDragListener::OnWheel, input.wheel);
}

void PointerRouter::Begin(const Touch& touch) {
    const Graphic* graphic = GraphicAt(touch.position);
    SceneObject* pressed = Listening<IPointerListener>(graphic);
    SceneObject* draggable = Listening<IDragListener>(graphic);
    // A second finger on a held button or list is ignored. A touch on a graphic without listeners
    // is still followed, as it may slide onto one that has them.
    if (!graphic || IsHeld(pressed) || IsHeld(draggable)) return;

    Pointer& pointer = pointers.emplace_back(Pointer{.fingerId = touch.fingerId,
                                                     .start = touch.position,
                                                     .position = touch.position,
                                                     .pressed = Watch(pressed),
                                                     .draggable = Watch(draggable)});
    Hover(pointer, pressed);
    Tell(pressed, &IPointerListener::OnPointerDown);
}

bool PointerRouter::IsHeld(const SceneObject* object) const {
    return object && std::ranges::any_of(pointers, [object](const Pointer& pointer) {
               return Find(pointer.pressed) == object || Find(pointer.draggable) == object;
           });
}

bool PointerRouter::Follow(Pointer& pointer, const InputFrame& input) {
    const auto touch = std::ranges::find(input.touches, pointer.fingerId, &Touch::fingerId);
    if (touch == input.touches.end() || touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Canceled) {
        End(pointer, false);
        return false;
    }

    // Once the target is hidden, paused or destroyed, letting go of it rules out a later click.
    if (!Answers(Find(pointer.pressed))) Release(pointer);
    const bool lifted = touch->phase == TouchPhase::Ended;
    // A lift is tested even without movement, because End compares what is under the finger with
    // what was pressed.
    if (lifted || touch->position != pointer.position)
        Hover(pointer, Listening<IPointerListener>(GraphicAt(touch->position)));
    // Needs the old position as the start of this step, so that is updated afterwards.
    Drag(pointer, touch->position);
    pointer.position = touch->position;
    if (lifted) End(pointer, true);
    return !lifted;
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* object) {
    const SceneObject* left = Find(std::exchange(pointer.hovered, Watch(object)));
    if (left == object) return;
    Tell(left, &IPointerListener::OnPointerExit);
    Tell(object, &IPointerListener::OnPointerEnter);
}

void PointerRouter::Drag(Pointer& pointer, const Vector2& to) {
    const SceneObject* object = Find(pointer.draggable);
    if (!Answers(object)) return;
    // Measured from the start until the drag begins; at a screen scale of 2 the limit is 48.
    if (!pointer.dragging && glm::distance(pointer.start, to) < DRAG_THRESHOLD * Canvas::ScreenScale()) return;
    pointer.dragging = true;
    // Ends the press, so no click follows; in later frames there is nothing left to release.
    Release(pointer);
    Tell(object, &IDragListener::OnDrag, ScreenToLocal(*object, pointer.position), ScreenToLocal(*object, to));
}

void PointerRouter::Release(Pointer& pointer) {
    // Emptying the target makes a second Release silent, so one press gets at most one
    // OnPointerUp.
    Tell(Find(std::exchange(pointer.pressed, {})), &IPointerListener::OnPointerUp);
}

void PointerRouter::End(Pointer& pointer, bool lifted) {
    // Read before Release empties it.
    const SceneObject* pressed = Find(pointer.pressed);
    Release(pointer);
    if (lifted && pressed == Find(pointer.hovered) && Answers(pressed))
        Tell(pressed, &IPointerListener::OnPointerClick);
    if (pointer.dragging) Tell(Find(pointer.draggable), &IDragListener::OnDragEnd);
    Hover(pointer, nullptr);
}

}  // namespace stickworks
