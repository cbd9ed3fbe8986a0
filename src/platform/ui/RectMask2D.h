#pragma once

#include "platform/engine/Behaviour.h"

// Clips the drawing and the pointer hits of its object's descendants to its object's rect
// (the viewport of a scrolling strip).
class RectMask2D : public Behaviour {};
