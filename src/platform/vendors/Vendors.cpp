/*
 * Keeps the one set of vendor SDKs in the current runtime.
 */
#include "platform/vendors/Vendors.h"

#include "platform/runtime/Runtime.h"

namespace platform {

Vendors& Vendors::current() {
    return Runtime::current().facility<Vendors>();
}

}  // namespace platform
