/*
 * Hands its sprite to the painter; without one it draws nothing.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    painter.state.additive = additive;
    painter.DrawAbout(*sprite, pivot, color);
}
