#pragma once

// Symbols of libplatform.so are visible to every module; plug-ins hide their own.
#define PLATFORM_API __attribute__((visibility("default")))
