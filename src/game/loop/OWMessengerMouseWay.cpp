// The trail of a sword gesture: drawn over the view while it is made, and read when it ends.
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/loop/OWMouseWay.h"
#include "zelibng/geometry/ZEGeoIntersection2D.h"
#include "zelibng/geometry/ZEGeoSegment2D.h"
#include "zelibng/graphics/ZEDrawManager.h"

void OWMessenger::DisplayMouseWay(uint16_t colour) const
{
    ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    if (!drawManager || mTrail.size() < 2)
        return;
    // The trail is drawn over the view only, never over the interface around it.
    ZEGeoBoundingBox2D view(0.0f, 0.0f, drawManager->GetScreenWidth(), drawManager->GetScreenHeight());
    if (const OWEngine* engine = OWEngine::mpEngine)
        view = ZEGeoBoundingBox2D(0.0f, 0.0f, engine->mViewSize.x, engine->mViewSize.y);

    for (size_t i = 1; i < mTrail.size(); ++i) {
        const ZEGeoIntersection2D clipped = view.Clip(ZEGeoSegment2D(mTrail[i - 1], mTrail[i]));
        if (clipped.GetType() == ZEintersectionKind::Segment)
            drawManager->DrawLine(ZEDrawManager::kScreen, clipped.GetSegment().p0, clipped.GetSegment().p1,
                                  colour);
    }
}

OWmouseWayPattern OWMessenger::EvaluateMouseWay(const ZEGeoPoint2D& fighterPoint,
                                                const ZEGeoVector2D& facing) const
{
    // The shapes may be drawn anywhere: the fighter's point does not matter, only the way he faces.
    static_cast<void>(fighterPoint);
    return RecogniseMouseWay(std::vector<ZEGeoPoint2D>(mTrail.begin(), mTrail.end()), facing);
}
