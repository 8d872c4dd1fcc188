/*
 * Builds the consent form once and records which of its two buttons was pressed last. The answer
 * stays empty until then. A press neither closes the form nor locks the other button, so whoever
 * opened it has to read Answer and destroy the object.
 */
#include "platform/desktop/overlay/ConsentForm.h"

#include "platform/desktop/overlay/Overlay.h"

namespace stickworks {
namespace {

using namespace Overlay;

// One row of the card, with y measured from the card's middle. The text box starts at 66 - 342 =
// -276, just right of the icon, which ends at -298.
void AddFact(SceneObject& card, float y, const std::string& icon, const std::string& key) {
    SceneObject& row = AddRounded(card, "fact", {{0, y}, {860, 170}}, MIST, 36).Object();
    AddIcon(row, icon, {{-350, 0}, {104, 104}});
    AddLabel(row, key, {{66, 0}, {684, 130}}, 36, INK).format.alignment = Align::LEFT;
}

Button& AddChoice(SceneObject& card, float x, const std::string& name, const std::string& key, const Color& color) {
    Button& button = AddButton(card, name, {{x, -460}, {415, 170}}, color);
    AddLabel(button.Object(), key, {{0, 6}, {360, 110}}, 58, WHITE);
    return button;
}

}  // namespace

ConsentForm& ConsentForm::Open() {
    return OpenCanvas("consentForm", Depth::Consent).Add<ConsentForm>();
}

void ConsentForm::OnAttach() {
    AddBackdrop(Object(), Rgb(0xF3DDB0));
    AddIcon(Object(), "rays", {{0, 500}, {1500, 1500}}, Color(1, 1, 1, 0.55f));
    AddIcon(Object(), "crew", {{0, 645}, {720, 330}});

    SceneObject& card = AddCard(Object(), {960, 1260});
    // Lowered by 130, the card has its top edge at 630 - 130 = 500, which is the middle of the
    // rays and 20 above the lower edge of the crew icon.
    card.Get<Widget>()->SetAnchoredPosition({0, -130});
    AddLabel(card, "Consent_Title", {{0, 520}, {860, 120}}, 84, INK);
    AddLabel(card, "Consent_Question", {{0, 375}, {860, 150}}, 50, INK);
    AddFact(card, 170, "notes", "Consent_What");
    AddFact(card, -20, "lock", "Consent_Where");
    AddFact(card, -210, "smile", "Consent_Choice");
    AddChoice(card, -222, "consentDeclineButton", "Consent_Decline", Rgb(0x4FA8FF)).onClick.Add([this] {
        answer = false;
    });
    AddChoice(card, 222, "consentAcceptButton", "Consent_Accept", GREEN).onClick.Add([this] { answer = true; });
}

}  // namespace stickworks
