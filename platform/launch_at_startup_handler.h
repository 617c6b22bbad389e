#pragma once
// The host's answers on the "launch_at_startup" channel, over a login item.
#include "platform/channels/method_channel.h"
#include "platform/login_item.h"

#include <memory>

namespace lumivanta {

// "launchAtStartupIsEnabled" answers a boolean (any argument is ignored).
// "launchAtStartupSetEnabled" {"setEnabledValue": bool} changes the login item and answers
// empty; without a map argument it changes nothing and answers empty; a map without a boolean
// "setEnabledValue" answers "bad_arguments"; a change that fails answers "login_item_failed".
// Other methods are not implemented.
MethodChannel::CallHandler launchAtStartupHandler(std::shared_ptr<LoginItem> item);

} // namespace lumivanta
