#pragma once

#include "core/host/PlugInInterface.h"

struct UnitPriceRequest;

namespace combination {

// The plug-in's questions to the host. Without a host table each fails.

// The price of one part (host function 10): in the document's price display mode, or with the request's
// price flags. The host's result: 0 the price is stored, 2 the document shows no prices, 1 failure.
int RequestUnitPrice(const ExeInterface* host, bool documentMode, const UnitPriceRequest& request, double* price);

// The document's price display mode (host function 11, get); 0 when the host cannot say.
int RequestPriceMode(const ExeInterface* host);

} // namespace combination
