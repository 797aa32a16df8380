/*
 * Defines the collider base's defaulted destructor out of line.
 */
#include "ColliderBody.h"

ColliderBody::~ColliderBody() = default;
