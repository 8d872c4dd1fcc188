/*
 * Writes the selected language's entry into the object's Text on attaching and again at each
 * change of language, adding a Text if there is none.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/Engine.h"
#include "engine/widgets/Text.h"

namespace stickworks {

void LocalizedText::OnAttach() {
    languageChanged = Engine::Current().localization.onLanguageChanged.Connect(this, &LocalizedText::Renew);
    Renew();
}

void LocalizedText::Renew() {
    Object().GetOrAdd<Text>().SetText(Engine::Current().localization.Table(table).Get(key));
}

}  // namespace stickworks
