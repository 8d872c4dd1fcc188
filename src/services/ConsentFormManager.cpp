#include "services/ConsentFormManager.h"

#include "engine/core/Log.h"

namespace stickworks {
namespace {

bool LogIfFailed(const std::optional<std::string>& error) {
    if (error) Log::Error("[ConsentFormManager] {}", *error);
    return error.has_value();
}

}  // namespace

void ConsentFormManager::UpdateInfo(std::function<void()> loadFailed) {
    onLoadFailed = std::move(loadFailed);
    consent.UpdateInfo(/*underAge=*/false,
                       std::bind_front(&ConsentFormManager::OnConsentInfoUpdated, shared_from_this()));
}

void ConsentFormManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (!LogIfFailed(error) && consent.IsFormAvailable()) LoadConsentForm();
}

void ConsentFormManager::LoadConsentForm() {
    consent.LoadForm(std::bind_front(&ConsentFormManager::OnLoadConsentForm, shared_from_this()));
}

void ConsentFormManager::OnLoadConsentForm(const std::optional<std::string>& error) {
    if (LogIfFailed(error)) {
        if (onLoadFailed) onLoadFailed();
    } else if (consent.Status() == ConsentStatus::Required) {
        consent.ShowForm(std::bind_front(&ConsentFormManager::OnShowForm, shared_from_this()));
    }
}

void ConsentFormManager::OnShowForm(const std::optional<std::string>& error) {
    if (!LogIfFailed(error)) LoadConsentForm();
}

}  // namespace stickworks
