/*
 * Set writes to both components when an object carries both, while Get reads only the TextMesh
 * then.
 */
#include "rewards/ObjectText.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

void ObjectText::Set(const Ref<SceneObject>& object, const std::string& text) {
    if (!object) return;
    if (auto* mesh = object->GetComponent<TextMesh>()) mesh->text = text;
    if (auto* label = object->GetComponent<Text>()) label->text = text;
}

std::string ObjectText::Get(const Ref<SceneObject>& object) {
    if (!object) return {};
    // The TextMesh wins even when its text is empty; the label is not consulted.
    if (auto* mesh = object->GetComponent<TextMesh>()) return mesh->text;
    if (auto* label = object->GetComponent<Text>()) return label->text;
    return {};
}
