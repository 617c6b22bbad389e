#include "app/utils/service_locator.h"

namespace lumivanta {

ServiceLocator &getIt()
{
    static ServiceLocator *registry = new ServiceLocator; // never destroyed before exit
    return *registry;
}

} // namespace lumivanta
