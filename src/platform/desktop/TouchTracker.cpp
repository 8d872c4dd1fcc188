/*
 * Press, Move and Release only note what happened to a contact; NextFrame turns these notes into
 * touches, one step per contact and frame, and drops the contacts that have ended.
 */
#include "platform/desktop/TouchTracker.h"

namespace stickworks {

void TouchTracker::Press(Pointer pointer, const Vector2& position) {
    // A pointer has at most one contact that is down, which FindDown relies on; a press without a
    // release before it ends the earlier one.
    Release(pointer);
    contacts.push_back({pointer, {nextFingerId++, TouchPhase::Began, position}, position});
}

void TouchTracker::Move(Pointer pointer, const Vector2& position) {
    if (Contact* contact = FindDown(pointer)) contact->latestPosition = position;
}

void TouchTracker::Release(Pointer pointer) {
    if (Contact* contact = FindDown(pointer)) contact->released = true;
}

void TouchTracker::ReleaseAll() {
    for (Contact& contact : contacts) contact.released = true;
}

TouchTracker::Contact* TouchTracker::FindDown(Pointer pointer) {
    for (Contact& contact : contacts) {
        if (contact.pointer == pointer && !contact.released) return &contact;
    }
    return nullptr;
}

std::vector<Touch> TouchTracker::NextFrame() {
    std::vector<Touch> touches;
    for (Contact& contact : contacts) {
        // Only a pointer's oldest contact is reported. Of two quick clicks, the first takes frames
        // 1 to 3 and the second begins in frame 4.
        if (&contact != &*std::ranges::find(contacts, contact.pointer, &Contact::pointer)) continue;
        if (std::exchange(contact.reported, true)) contact.Advance();
        touches.push_back(contact.touch);
    }
    std::erase_if(contacts, [](const Contact& contact) { return contact.touch.phase == TouchPhase::Ended; });
    return touches;
}

// The game drops what it carries where the touch last moved to, so the last move gets a frame before the end.
void TouchTracker::Contact::Advance() {
    const bool moved = std::exchange(touch.position, latestPosition) != latestPosition;
    // Without the test for Began, a click released before its first frame would end in the second
    // and never be seen as held.
    if (released && !moved && touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Ended;
    } else {
        touch.phase = moved || pointer == MOUSE ? TouchPhase::Moved : TouchPhase::Stationary;
    }
}

}  // namespace stickworks
