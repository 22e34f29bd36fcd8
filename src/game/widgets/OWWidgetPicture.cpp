/*
 * Passes the setting and resetting of the alternate surface straight on to the widget's renderer.
 */
#include "game/widgets/OWWidgetPicture.h"

OWWidgetPicture::~OWWidgetPicture() = default;

void OWWidgetPicture::SetAlternatePicture(uint32_t surface)
{
    mRenderer.SetAlternatePicture(surface);
}

void OWWidgetPicture::ResetAlternatePicture()
{
    mRenderer.ResetAlternatePicture();
}
