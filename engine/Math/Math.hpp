#pragma once
// The math module in one include: vectors, rotations, rectangles, bounds,
// colours and the small helpers game code uses every frame.

// Bounds: an axis-aligned box by centre and extents
#include "engine/Math/Bounds.hpp"
// Color: float red, green, blue and alpha
#include "engine/Math/Color.hpp"
// Mathf: clamp, lerp, approximately and friends
#include "engine/Math/Mathf.hpp"
// Quaternion: a rotation as a unit quaternion
#include "engine/Math/Quaternion.hpp"
// Rect: a 2-D rectangle by corner and size
#include "engine/Math/Rect.hpp"
// Vector2: a 2-D vector
#include "engine/Math/Vector2.hpp"
// Vector3: a 3-D vector, left-handed axes
#include "engine/Math/Vector3.hpp"
