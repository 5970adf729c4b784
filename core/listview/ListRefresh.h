#pragma once

class CFunctionRegistry;
class HostDocument;

// After a command changed the list: the project is renumbered (without force) and every view refreshed.
void RenumberAndRefresh(HostDocument& document, const CFunctionRegistry& registry);
