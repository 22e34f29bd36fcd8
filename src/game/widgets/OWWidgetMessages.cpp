/*
 * Hands a button's prepared message to the messenger by reference, dropping a null one quietly.
 */
#include "game/widgets/OWWidgetMessages.h"

#include "game/core/OWMessage.h"
#include "game/loop/OWMessenger.h"

void OWForwardWidgetMessage(const OWMessage* message)
{
    OWMessenger* messenger = OWMessenger::GetInstance();
    if (message != nullptr)
        messenger->ForwardMessage(*message);
}
