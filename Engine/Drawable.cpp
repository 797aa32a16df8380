/*
 * The base drawable draws nothing, ignoring position, pivot, scale and rotation.
 */
#include "Drawable.h"

void Drawable::draw(Point, Point, Point, float) {}
