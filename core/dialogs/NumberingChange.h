#pragma once

class CFunctionRegistry;
class HostDocument;

// What follows a change of a project's numbering rules: the project is modified and renumbered, so that
// positions whose numbers changed are rebuilt by their plug-ins, and its views show the new numbers.
void ApplyNumberingChange(HostDocument& document, const CFunctionRegistry& registry);
