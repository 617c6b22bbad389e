#pragma once
// Whether a compositing manager runs on this display, so translucent windows blend with what lies
// below them (without one, their transparent pixels show black).
namespace lumivanta {

bool compositingManagerRunning();

} // namespace lumivanta
