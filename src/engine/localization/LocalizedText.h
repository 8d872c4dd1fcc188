#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Attachment.h"

namespace stickworks {

/// Keeps the Text of its object at one entry of a string table, in whichever language is selected.
class LocalizedText : public Attachment {
public:
    LocalizedText(std::string table, std::string key) : table(std::move(table)), key(std::move(key)) {}

protected:
    void OnAttach() override;

private:
    void Renew();

    std::string table;
    std::string key;
    Connection languageChanged;
};

}  // namespace stickworks
