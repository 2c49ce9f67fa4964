// Something the player operates. Its name is that of the handler it calls, with the argument, such as
// "OnClickMenuTab(4)"; the playtest driver finds it by that.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Pointer.h"

class Control : public PointerHandler {
public:
    explicit Control(std::string name = {}) : controlName(std::move(name)) {}

    // Also false inside a CanvasGroup that isn't interactable.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPress() override;
    void OnRelease() override;

    std::string controlName;
    bool interactable = true;
    // Every press that was taken has its release, whatever became of the control meanwhile.
    std::function<void()> onPress, onRelease;

private:
    bool pressed_ = false;
};
