#pragma once

namespace lumivanta {

// Registers the main runtime's services in their order; creates none of them.
void setupLocator();

} // namespace lumivanta
