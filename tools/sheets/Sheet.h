// A grid of captioned cells, each drawn by the game's own engine, for looking over art.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/draw/Bitmap.h"

struct _TTF_Font;

class Sheet {
public:
    // A cell shows `view`, in art units about the world's origin, at `zoom` pixels to the unit.
    Sheet(Rect view, float zoom, int columns, Color background);
    ~Sheet();

    // Shows what `build` puts under the object that it is given, with the camera moved `cameraX` world units on.
    void AddCell(const std::string& caption, const std::function<void(Object&)>& build, float cameraX = 0);
    void Save(const std::filesystem::path& file) const;

    int Columns() const { return columns_; }

private:
    void AimCamera(Object& stage, float cameraX) const;
    Bitmap Caption(const std::string& text, int width) const;

    Rect view_;
    float zoom_;
    int columns_;
    Color background_;
    _TTF_Font* font_;
    std::vector<Bitmap> cells_;
};
