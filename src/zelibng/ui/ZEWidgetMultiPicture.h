// A picture widget that shows whichever picture of its resource the program chooses.
#pragma once

#include "zelibng/ui/ZEWidgetPicture.h"

template <class R> class ZEWidgetMultiPicture : public ZEWidgetPicture<R>
{
public:
    ZEResourceWidgetID TransformStateIntoID() override
    {
        return this->mbEnabled ? static_cast<ZEResourceWidgetID>(mulPicture) : ZEResourceWidgetID::None;
    }

    // Shows at the next refresh probe.
    virtual void SelectPicture(uint32_t index) { mulPicture = index; }
    virtual uint32_t GetPicture() { return mulPicture; }

private:
    uint32_t mulPicture = 0;
};
