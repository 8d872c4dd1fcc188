/*
 * Builds the advertisement once, when the script is attached, and from then on derives the moving
 * parts from one clock. Open makes the canvas and puts the script on it, OnAttach builds the parts
 * and keeps pointers to those that change, and OnFrame advances elapsed and sets them from it. The
 * close button only raises a flag, so the owner has to watch HasRunOut and IsClosed.
 */
#include "platform/desktop/overlay/AdCard.h"

#include "engine/Engine.h"
#include "engine/widgets/Slider.h"
#include "platform/desktop/overlay/Overlay.h"

namespace stickworks {

using namespace Overlay;

AdCard& AdCard::Open(bool rewarded, float seconds) {
    return OpenCanvas("adCard", Depth::Ad).Add<AdCard>(rewarded, seconds);
}

void AdCard::OnAttach() {
    AddBackdrop(Object(), Rgb(0x9B6BFF));
    rays = &AddIcon(Object(), "rays", {{}, {2600, 2600}}, Color(1, 1, 1, 0.3f)).GetTransform();

    SceneObject& card = AddCard(Object(), {920, 1380});
    BuildPicture(card);
    AddLabel(card, "Ad_Headline", {{0, -190}, {820, 140}}, 104, INK);
    AddLabel(card, "Ad_Slogan", {{0, -335}, {820, 140}}, 46, Rgb(0x667499));
    BuildCountdown(card);

    SceneObject& tag = AddRounded(card, "tag", {{-330, 595}, {116, 66}}, Rgb(0xFFC933), 22).Object();
    AddLabel(tag, "Ad_Tag", {{}, {96, 58}}, 40, INK);
    Button& close = AddButton(card, "adCloseButton", {{420, 660}, {132, 140}}, Rgb(0xFF5A5F));
    AddIcon(close.Object(), "cross", {{0, 5}, {76, 76}});
    close.onClick.Add([this] { closed = true; });
    // Sets the first stride, charge and number before a frame has passed. It comes last, since
    // OnFrame uses the pointers that are filled above.
    OnFrame(0);
}

void AdCard::BuildPicture(SceneObject& card) {
    SceneObject& picture = AddRounded(card, "picture", {{0, 285}, {840, 730}}, Rgb(0xA9DCFF), 44).Object();
    AddIcon(picture, "workshop", {{}, {840, 730}});
    wheel = &AddIcon(picture, "wheel", {{-125, 5}, {500, 500}}).GetTransform();
    strides = {&AddIcon(picture, "stride_long", {{-125, -52}, {300, 300}}).Object(),
               &AddIcon(picture, "stride_short", {{-125, -52}, {300, 300}}).Object()};

    // A slider fills from left to right, so the battery's lies on its side.
    SceneObject& cell = AddWidget(picture, "battery", {{280, -110}, {236, 110}});
    // The 236 by 110 cell then stands 236 high. The bolt is a child of the picture and not of the
    // cell, so it stays upright.
    cell.transform.SetLocalRotation(Euler(0, 0, 90));
    charge = &cell.Add<Slider>(AddRounded(cell, "charge", {}, Rgb(0x52E06B), 20));
    AddIcon(picture, "bolt", {{280, -110}, {84, 130}});
}

void AdCard::BuildCountdown(SceneObject& card) {
    SceneObject& pill = AddRounded(card, "countdown", {{0, -530}, {700, 130}}, INK, 65).Object();
    countdown = &AddText(pill, "adCountdownText", {{}, {600, 100}}, 58, rewarded ? Rgb(0xFFC933) : WHITE);
}

void AdCard::OnFrame(float deltaTime) {
    constexpr float STRIDES_PER_SECOND = 7;
    // Closing stops the clock, so HasRunOut still tells afterwards whether the time was up when
    // the button was pressed.
    if (!closed) elapsed += deltaTime;

    rays->SetLocalRotation(Euler(0, 0, elapsed * 6));
    wheel->SetLocalRotation(Euler(0, 0, elapsed * -150));
    const bool longStride = static_cast<int>(elapsed * STRIDES_PER_SECOND) % 2 == 0;
    strides[0]->SetActive(longStride);
    strides[1]->SetActive(!longStride);
    charge->SetValue(Lerp(0.15f, 1.f, elapsed / seconds));

    // Rounded up, so 5 seconds start at 5 and the last 0.8 still show 1. It stays at 1 if the card
    // is left standing after the end.
    const int left = std::max(1, static_cast<int>(std::ceil(seconds - elapsed)));
    const StringTable& texts = Engine::Current().localization.Table(TEXT_TABLE);
    countdown->SetText(texts.Format(rewarded ? "Ad_RewardIn" : "Ad_BackIn", left));
}

}  // namespace stickworks
