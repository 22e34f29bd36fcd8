// Inert until the elements are built: what the script zones ask of an element's place, and the
// steering of walkers of an object.
#include "game/elements/OWElement.h"
#include "game/elements/OWElementObject.h"

uint16_t OWElement::GetSectorNumber() const
{
    return 0xFFFF;
}

float OWElementObject::GetRadius() const
{
    return 0.0f;
}
