/*
 * Turns a binding written in a file into a subscription. Read takes one map or a list of them, and
 * Bind searches the target for a function that matches in name and in having an argument or not.
 * The argument is read once, while binding, and not when the event fires.
 */
#include "engine/ui/widget_event.h"

namespace {

void Bind(const Field& binding, Event<>& event) {
    Ref<Object> target = binding.holder;
    std::string function;
    Fields fields({&binding, 1});
    fields.Add("on", target);
    fields.Require("call", function);
    Actions actions(function, fields.Take("with"));
    fields.Finish("event");
    if (!target) binding.data.Fail("an event needs an object to call");

    actions.Add("SetActive", target.Get(), &Object::SetActive);
    // A later match replaces an earlier one, so a component that lists its own SetActive wins over
    // the object's.
    for (IHasActions* source : target->FindAll<IHasActions>()) source->ListActions(actions);
    if (!actions.Found()) {
        binding.data.Fail(fmt::format("nothing on '{}' has an action '{}' with such an argument",
                                      target->Name(), function));
    }
    event.Subscribe(target, actions.Found());
}

}  // namespace

void Read(const Field& field, Event<>& event) {
    if (field.data.IsMap()) return Bind(field, event);
    for (const Data& binding : field.data.AsList()) Bind(field.Inner(binding), event);
}
