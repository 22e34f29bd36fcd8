// A game button whose picture slides into its place from the right when told to fall: each refresh
// brings it a step closer, and its hit box follows the picture, so that both stand in place once the
// fall is over. It is built over the shifting renderers, whose shift moves the drawn picture.
#pragma once

#include "game/widgets/OWWidgetButton.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/ui/ZEUIRenderer.h"

template <class R> class OWWidgetFallingButton : public OWWidgetButton<R>
{
public:
    // Starts a fall from `offset` pixels right of the button's place, `step` pixels a refresh. A step of
    // 0 never ends: the picture stays shifted until the next fall.
    void SetFall(uint16_t offset, uint16_t step)
    {
        muwFallOffset = offset;
        muwFallStep = step;
        mboxHome = this->mboxWidget;
    }

    bool Refresh() override
    {
        if (muwFallOffset != 0) {
            if (muwFallStep < muwFallOffset) {
                muwFallOffset = static_cast<uint16_t>(muwFallOffset - muwFallStep);
            } else {
                muwFallOffset = 0;
                muwFallStep = 0;
            }
        }
        if (mboxHome.IsSomewhere() && ZEWidthOf(mboxHome) > 0 && ZEHeightOf(mboxHome) > 0) {
            this->mboxWidget = mboxHome;
            this->mboxWidget += ZEGeoVector2D(muwFallOffset, 0);
            if (muwFallOffset == 0)
                mboxHome.Reset();
        }
        this->mRenderer.muwShift = muwFallOffset;
        return this->mRenderer.Render(this->TransformStateIntoID()) != 0;
    }

    // Drawn over on every probe while falling.
    ZEUIRefreshCode GenerateCode(ZEResourceWidgetID state) override
    {
        if (muwFallOffset != 0)
            return ZEUIRefreshCode::Draw;
        return OWWidgetButton<R>::GenerateCode(state);
    }

    uint16_t GetFallOffset() const { return muwFallOffset; }
    uint16_t GetFallStep() const { return muwFallStep; }
    bool IsFalling() const { return mboxHome.IsSomewhere(); }

private:
    uint16_t muwFallOffset = 0;
    uint16_t muwFallStep = 0;
    ZEGeoBoundingBox2D mboxHome;   // the resting box while a fall runs
};
