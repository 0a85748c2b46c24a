// Passes the contacts of a part of an object (a child with its own collider, such as one end of
// a paddle) on to the component that handles them for the whole.
#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class ContactRelay : public Component {
public:
    ZINTRA_COMPONENT(ContactRelay)
    Ref<Component> target;
    void OnContact(const Contact& contact) override {
        if (Component* handler = target.get()) handler->OnContact(contact);
    }
    ZINTRA_REFS(target)
};

}  // namespace engine
