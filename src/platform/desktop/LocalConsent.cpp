/*
 * Reads the stored answer when constructed, derives the status from it in UpdateInfo, and replaces
 * both when the player answers the form. Results go to the `done` callbacks, from `backstage` or
 * at the end of the Ask routine.
 */
#include "platform/desktop/LocalConsent.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/storage/Files.h"
#include "platform/desktop/overlay/ConsentForm.h"

namespace stickworks {
namespace {

constexpr const char* FILE_NAME = "consent.json";
constexpr const char* ANSWER_KEY = "accepted";

}  // namespace

LocalConsent::LocalConsent(Backstage& backstage) : backstage(backstage) {
    const auto json = nlohmann::json::parse(ReadFile(backstage.dataFolder / FILE_NAME).value_or(""), nullptr, false);
    // Malformed text gives a discarded value instead of an exception, and `contains` is false for
    // whatever is not an object, so `answer` stays empty.
    if (json.contains(ANSWER_KEY) && json[ANSWER_KEY].is_boolean()) answer = json[ANSWER_KEY].get<bool>();
}

void LocalConsent::UpdateInfo(bool underAge, Done done) {
    if (backstage.faults.consentDown) return;
    backstage.Later([this, underAge, done] {
        if (backstage.faults.consentUpdateFails) return done("The consent status could not be updated.");
        // A child cannot consent, so is not asked, and nothing is recorded.
        if (underAge) answer.reset();
        // A refusal also counts as Obtained, because `answer` then holds false, which is still a
        // value; IsGiven tells the two apart.
        status = underAge ? ConsentStatus::NotRequired : answer ? ConsentStatus::Obtained : ConsentStatus::Required;
        done(std::nullopt);
    });
}

void LocalConsent::LoadForm(Done done) {
    backstage.Later([this, done] {
        if (backstage.faults.consentFormFails) return done("The consent form could not be loaded.");
        done(std::nullopt);
    });
}

void LocalConsent::ShowForm(Done done) {
    backstage.Start(Ask(std::move(done)));
}

Routine LocalConsent::Ask(Done done) {
    const ConsentForm& form = ConsentForm::Open();
    while (!form.Answer()) co_await NextStep{};
    answer = form.Answer();
    form.Object().Destroy();

    backstage.Write(FILE_NAME, nlohmann::json{{ANSWER_KEY, *answer}}.dump() + '\n');
    status = ConsentStatus::Obtained;
    // Called last, so that the caller finds the answer written and the status up to date.
    done(std::nullopt);
}

}  // namespace stickworks
