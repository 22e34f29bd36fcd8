// How the game's buttons hand a prepared message to the game: through the messenger, which updates the
// interface state and delivers it to every subscriber before the call returns.
#pragma once

class OWMessage;

// Fetches the messenger (made on first use), then forwards the message when there is one.
void OWForwardWidgetMessage(const OWMessage* message);
