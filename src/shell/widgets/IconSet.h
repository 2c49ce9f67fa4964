// An image that shows one of a family of sprites: "icons/skill/" + id, or "ui/grade_" + grade for the grade frames.
#pragma once

#include <string>

#include "engine/ui/Image.h"

class IconSet : public Image {
public:
    explicit IconSet(std::string prefix) : Image(std::string_view()), prefix_(std::move(prefix)) { keepAspect = true; }

    // An empty id shows nothing.
    void Show(std::string_view id) {
        if (id == id_) return;
        id_ = id;
        SetSprite(id.empty() ? std::string() : prefix_ + id_);
    }
    // The frame of grade 0 is the empty slot.
    void Show(int number) { Show(std::to_string(number)); }
    const std::string& ShownId() const { return id_; }

private:
    std::string prefix_;
    std::string id_;
};
