#include "platform/window_hub_connection.h"

namespace lumivanta {

// The hub and its client arrive with the overlay windows; until then no child can be started.
std::unique_ptr<WindowHubConnection> connectToWindowHub(const QProcessEnvironment &) { return nullptr; }

} // namespace lumivanta
