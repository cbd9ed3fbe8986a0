/*
 * Passes a click on to onClick only while the button is interactable.
 */
#include "platform/ui/Button.h"

void Button::HandleClick() {
    if (IsInteractable()) onClick.Invoke();
}
