// Passes the contacts of a part of an object (a child with its own collider, such as an end of
// the stopper) on to the component that handles them for the whole.
#pragma once

#include "engine/physics/Contact.h"
#include "game/core/Engine.h"

class ContactRelay : public Component {
public:
    ZINTRA_COMPONENT(ContactRelay)
    Ref<Component> target;
    void OnContact(const engine::Contact& contact) override {
        if (Component* handler = target.get()) handler->OnContact(contact);
    }
    void VisitRefs(engine::RefVisitor& visit) override { visit(target); }
};
