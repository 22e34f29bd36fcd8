// A button that, while idle, alternates between its idle and focused pictures every period, and drags a
// companion widget along in its redraws (a location of the campaign map and its label).
#pragma once

#include "zelibng/ui/ZEWidgetButton.h"

#include <SDL/SDL_timer.h>

#include <cstdint>

template <class R> class OWWidgetBlinkButton : public ZEWidgetButton<R>
{
    using Button = ZEWidgetButton<R>;

public:
    void SetBlinking(bool blinking, uint32_t periodMs)
    {
        mbBlinking = blinking;
        mulPeriod = periodMs;
    }

    uint32_t GetBlinkPeriod() const { return mulPeriod; }

    // Not owned.
    void SetAttachedWidget(ZEWidget* widget) { mpAttached = widget; }

    ZEUIRefresh* ProbeRefresh(uint32_t frame) override
    {
        const uint32_t now = SDL_GetTicks();
        if (mbBlinking && now - mulLastFlip >= mulPeriod) {
            mbPhase = !mbPhase;
            mulLastFlip = now;
        }
        ZEUIRefresh* refresh = Button::ProbeRefresh(frame);
        if (refresh != nullptr && refresh->mCode != ZEUIRefreshCode::Nothing && mpAttached != nullptr)
            mpAttached->Restore();
        return refresh;
    }

    ZEResourceWidgetID TransformStateIntoID() override
    {
        if (mbBlinking && this->mbEnabled && this->mState == Button::kIdle) {
            // Redrawn on every frame while it blinks.
            Button::Restore();
            return mbPhase ? ZEResourceWidgetID::Focused : ZEResourceWidgetID::Idle;
        }
        return Button::TransformStateIntoID();
    }

    void Restore() override
    {
        Button::Restore();
        if (mpAttached != nullptr)
            mpAttached->Restore();
    }

    bool Refresh() override
    {
        const bool drawn = Button::Refresh();
        if (mpAttached != nullptr && mpAttached->mbEnabled)
            mpAttached->Refresh();
        return drawn;
    }

    bool IsBlinking() const { return mbBlinking; }
    bool GetPhase() const { return mbPhase; }

private:
    bool mbBlinking = false;
    bool mbPhase = false;
    uint32_t mulLastFlip = SDL_GetTicks();
    uint32_t mulPeriod = 0;
    ZEWidget* mpAttached = nullptr;   // not owned
};
