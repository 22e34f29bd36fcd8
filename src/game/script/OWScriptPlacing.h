// Places as the script interface makes and uses them: a script point's position, the run-time script
// points the interface keeps until the level ends, and an element put down at a position.
#pragma once

#include "game/core/OWScript.h"
#include "game/map/OWposition.h"

class OWElement;
class OWPointScript;

namespace OWScriptPlacing {

OWposition PositionOf(const OWPointScript& point);
// A new script point at the position, kept in the location storage; its handle.
OWscriptHandle NewPoint(const OWposition& position);
// The element's sprite takes the position as its map position, with the move box of its posture
// there; the positions are not recomputed.
void PutSprite(OWElement& element, const OWposition& position);

}   // namespace OWScriptPlacing
