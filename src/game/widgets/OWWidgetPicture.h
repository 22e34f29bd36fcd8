// A picture widget that can show a surface made elsewhere in place of its resource's picture: the
// thumbnail of a saved game, or the backgrounds of the information popup.
#pragma once

#include "game/widgets/renderers/OWUIRendererPicture.h"
#include "zelibng/ui/ZEWidgetPicture.h"

class OWWidgetPicture : public ZEWidgetPicture<OWUIRendererPicture>
{
public:
    OWWidgetPicture() = default;
    ~OWWidgetPicture() override;

    // The surface stays its maker's.
    void SetAlternatePicture(uint32_t surface);
    void ResetAlternatePicture();
};
