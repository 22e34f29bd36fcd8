// Inert until the elements are built: what the script zones ask of an element's place.
#include "game/elements/OWElement.h"

uint16_t OWElement::GetSectorNumber() const
{
    return 0xFFFF;
}
