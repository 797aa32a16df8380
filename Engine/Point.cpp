/*
 * Builds a point from its two coordinates.
 */
#include "Point.h"

Point::Point(float x, float y) : y(y), x(x) {}
