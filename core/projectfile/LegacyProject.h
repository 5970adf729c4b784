#pragma once

class CMemStream;
class CProjectData;

// Files of the previous program version (first int 0x18CFEB9B) are not converted yet: they are refused
// with a message that says so. Returns 0.
int ReadLegacyProject(CMemStream& stream, CProjectData& project);
